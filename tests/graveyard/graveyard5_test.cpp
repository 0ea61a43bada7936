// The flooded crypt through the driver: the second start, the levers whose sliding walls pass over the openers of
// the closed doors, the sixth lever taking away the nave's two zones, and the finds under bone piles.
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/graveyard/levels/grave4_cult_hall.hpp"
#include "content/graveyard/levels/grave4_necromancer_spirits.hpp"
#include "content/graveyard/levels/grave4_rising_coffins.hpp"
#include "content/graveyard/levels/grave4_torch_arena.hpp"
#include "content/graveyard/levels/grave4_wall_cultists.hpp"
#include "content/graveyard/levels/graveyard5.hpp"
#include "content/graveyard/levels/graveyard5_arenas.hpp"
#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/hell/hell_lava.hpp"
#include "content/hell/hell_portal.hpp"
#include "grave_yard.hpp"
#include "monsters/ghost/banshee.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "world/chests.hpp"
#include "world/collectibles.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/moving_pieces.hpp"
#include "world/props.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

class Graveyard5 : public grave::GraveYard {
public:
    void TearDown() override
    {
        g::mid_start = {};
        GraveYard::TearDown();
    }
    template <class T> T* only() { return rt::first<T>(); }
    /// The crypt without its keepers, for the tests of its furniture.
    void quiet()
    {
        std::vector<rt::Ref<>> all;
        rt::each<monster>([&](monster& m) { all.emplace_back(&m); });
        for (auto& r : all)
            if (rt::Instance* i = r.get()) i->destroy();
    }
    exit_door* door(const char* name) { return static_cast<exit_door*>(rt::Class::find(name).first()); }
    void pull(lever_active& l)
    {
        put(l.x + 24, l.y); // on the lever's floor, in its sight
        h.steps(2);
        l.invul = false;
        l.deliver(1, breakable::plain);
    }
};

TEST_F(Graveyard5, TheWellMouthsGratingAndTheCultistsShelfBearTheHero)
{
    enter("room_graveyard5", 4);
    quiet();
    // Set down over the well-mouth he stands on its grating, not at the shaft's foot; set down over the cultists'
    // hall he stands on the shelf its top row hangs at, which its ladder climbs to.
    struct Spot {
        double x, y;
        int feet;
    };
    for (const Spot& s : {Spot{1968, 600, 640}, Spot{4448, 1560, 1600}}) {
        put(s.x, s.y);
        EXPECT_NEAR(hero().box().bottom, s.feet, 32) << "set down at " << s.x; // not a floor further down
    }
    EXPECT_NE(rt::collision_point<ladder>(4328, 1632), nullptr) << "the shelf's ladder";
}

// A knight lurches after the hero's x through rock at his own height; one on a floor level with the cultists'
// hall would walk into its fight and stand in the bounds its end waits to see empty.
TEST_F(Graveyard5, NoKnightWalksIntoTheCultistsHall)
{
    enter("room_graveyard5", 4);
    const rt::Box hall{4208, 1472, 4864, 1696};
    put(4600, 1648);
    for (int i = 0; i < 2400; ++i) {
        player* me = the_hero();
        ASSERT_NE(me, nullptr) << "he fell in the hall after " << i << " steps";
        me->invul = true;
        me->hp = me->hp_max;
        if (i % 20 == 0) put(4600, 1648); // held where the fight is, whatever comes at him
        h.steps(1);
    }
    std::vector<std::string> inside;
    rt::each<death_knight>([&](death_knight& k) {
        if (k.hp > 0 && k.x >= hall.left && k.x < hall.right && k.y >= hall.top && k.y < hall.bottom)
            inside.push_back(std::to_string(int(k.x)) + "," + std::to_string(int(k.y)));
    });
    EXPECT_TRUE(inside.empty()) << "knights in the hall at " << ::testing::PrintToString(inside);
    EXPECT_GT(rt::world().count(rt::Class::of<death_knight_inactive>()), 0) << "the crypt keeps its knights";
}

// A knight walks after the hero's x through rock, so one awake where the hero cannot follow him walks out of his
// hall and is lost in the rock for good. The crypt's knights sleep as statues that the hero wakes as he passes; the
// hero's way through here is the one a whole visit takes: the landing, the shaft's foot, the low hall from its
// door, the necromancer's arena (won), the hall beyond it, back to the low hall's west end and into the hell area.
TEST_F(Graveyard5, TheCryptsKnightsWakeWhereTheHeroIsAndNeverWalkIntoRock)
{
    enter("room_graveyard5", 4);
    // The view bounds of the room's areas he stands in (top, bottom, left, right).
    const world::Bounds arrival{256, 672, 1472, 2544}, well{1024, 1632, 1504, 2496}, crypt{1696, 2128, 1616, 2432},
        hell{2224, 2544, 1776, 2288};
    struct Sleeper {
        double x;
        rt::Ref<> knight;
    };
    std::vector<Sleeper> sleepers;
    rt::each<death_knight_inactive>([&](death_knight_inactive& s) { sleepers.push_back({s.x, {}}); });
    rt::each<death_knight>([&](death_knight& k) { sleepers.push_back({k.x, {}}); });
    ASSERT_EQ(sleepers.size(), 7u) << "the low hall's knights";
    EXPECT_EQ(rt::world().count(rt::Class::of<death_knight>()), 0) << "none awake before the hero comes";

    std::vector<std::string> faults;
    const auto look = [&](const char* where) {
        rt::each<death_knight>([&](death_knight& k) {
            if (k.hp > 0 && k.place<wall>(k.x, k.y) && faults.size() < 8)
                faults.push_back(std::string(where) + ": a knight in the rock at " + std::to_string(int(k.x)));
            for (Sleeper& s : sleepers)
                if (!s.knight.get() && std::abs(k.x - s.x) < 1 && k.y < 2096) s.knight = &k;
        });
    };
    const auto hold = [&](const world::Bounds& b) {
        g::view_top = b.top, g::view_bot = b.bot, g::view_l = b.l, g::view_r = b.r;
    };
    const auto stay = [&](const char* where, double x, double y, int steps) {
        for (int i = 0; i < steps; ++i) {
            player* me = the_hero();
            ASSERT_NE(me, nullptr) << where << ", " << i << " steps in, room " << rt::world().room().name();
            me->invul = true;
            me->hp = me->hp_check = me->hp_max = 100;
            if (i % 10 == 0) put(x, y);
            h.steps(1);
            look(where);
        }
    };
    const auto walk = [&](const char* where, double from, double to, double y) {
        for (double x = from; from < to ? x <= to : x >= to; x += from < to ? 2 : -2) stay(where, x, y, 1);
    };
    const double low = 2096 - 16;
    hold(arrival);
    stay("the landing", 1520, 624, 3000);
    hold(well);
    stay("the shaft's foot", 1700, 1584, 600);
    hold(crypt);
    walk("the low hall", 1688, 2568, low);
    // The arena's fight, won: its dead are laid as they come, until its walls go up again.
    for (int i = 0; i < 8000 && rt::exists<grave4_necromancer_spirits>(); ++i) {
        std::vector<rt::Ref<>> foes;
        rt::each<monster>([&](monster& m) {
            if (!m.is<death_knight>()) foes.emplace_back(&m);
        });
        for (auto& f : foes)
            if (rt::Instance* m = f.get()) m->destroy();
        stay("the arena", 2600, low, 1);
    }
    // A knight that has walked in after the hero stands on screen and keeps it from ending.
    const bool won = !rt::exists<grave4_necromancer_spirits>();
    EXPECT_TRUE(won) << "the arena is won";
    if (won) {
        for (int i = 0; i < 600 && rt::collision_point<wall_moving>(2808, 2072); ++i)
            stay("the bar going up", 2600, low, 1);
        walk("the hall beyond the arena", 2600, 3060, low);
        stay("by the orb", 3060, low, 600);
        walk("back west", 3060, 1660, low);
        stay("the low hall's west end", 1660, low, 900);
        hold(hell);
        stay("the hell area", 1840, 2480, 600);
    }

    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    for (const Sleeper& s : sleepers)
        EXPECT_NE(s.knight.get(), nullptr) << "the statue at " << s.x << " woke where it stood";
    EXPECT_EQ(rt::world().count(rt::Class::of<death_knight_inactive>()), 0) << "every statue woken on the way";
    EXPECT_FALSE(rt::exists<bone_spawner>()) << "each waking stone gone once its knight is out";
}

TEST_F(Graveyard5, TheSecondStartOpensTheHallAtItsDoorsViewWithTheFifthLeversWayOpen)
{
    g::mid_start = rt::Class::of<grave_mid_starter2>();
    enter("room_graveyard5", 4);
    const exit_door* d = door("grave4_door1_1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(g::view_top, 0);
    EXPECT_EQ(g::view_bot, 624);
    EXPECT_EQ(g::view_l, 16);
    EXPECT_EQ(g::view_r, 1280);
    EXPECT_EQ(d->camera_view_r, 1280);
    EXPECT_FALSE(rt::exists<grave4_lever5>());
    EXPECT_EQ(rt::collision_point<wall_moving>(928, 368), nullptr);
    const auto* start = only<grave_mid_starter2>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(hero().x, start->x);
    h.steps(90);
    shot("graveyard5_second_start.png");
}

TEST_F(Graveyard5, AnOrdinaryStartKeepsTheFifthLeverAndItsWall)
{
    enter("room_graveyard5", 4);
    EXPECT_FALSE(rt::exists<grave_mid_starter2>());
    EXPECT_TRUE(rt::exists<grave4_lever5>());
    EXPECT_NE(rt::collision_point<wall_moving>(928, 368), nullptr);
    EXPECT_EQ(g::view_top, 256);
    EXPECT_EQ(g::view_l, 1472);
    h.steps(90);
    shot("graveyard5_arrival.png");
}

TEST_F(Graveyard5, AClosedDoorOpensFiveStepsAfterItsLeversWallHasPassedItsOpener)
{
    enter("room_graveyard5", 4);
    quiet();
    struct Case {
        rt::Class lever;
        std::vector<const char*> doors;
    };
    for (const Case& c : {Case{rt::Class::of<grave4_lever1>(), {"grave4_door8_1"}},
                          Case{rt::Class::of<grave4_lever3>(), {"grave4_door14_1", "grave4_door14_2"}}}) {
        auto* l = static_cast<lever_active*>(c.lever.first());
        ASSERT_NE(l, nullptr);
        for (const char* name : c.doors) EXPECT_FALSE(door(name)->active) << name;
        pull(*l);
        h.steps(20);
        ASSERT_TRUE(rt::exists<grave4_opener>()) << "the opener waits for the wall";
        for (const char* name : c.doors)
            EXPECT_FALSE(door(name)->active) << name << " opened before the wall had passed";
        const int waited = until([] { return !rt::exists<grave4_opener>(); }, 600);
        EXPECT_LT(waited, 600);
        h.steps(60); // the door's own opening
        for (const char* name : c.doors) EXPECT_TRUE(door(name)->active) << name;
    }
}

TEST_F(Graveyard5, TheSecondFourthAndSixthLeversSlideTheirWallsTheirWholeWay)
{
    enter("room_graveyard5", 4);
    quiet();
    struct Case {
        rt::Class lever;
        double find_dx, find_dy, move_x, move_y;
    };
    for (const Case& c :
         {Case{rt::Class::of<grave4_lever2>(), -16, 32, 0, -48}, Case{rt::Class::of<grave4_lever4>(), -48, -48, 64, 0},
          Case{rt::Class::of<grave4_lever6>(), -16, 32, 0, -64}}) {
        auto* l = static_cast<lever_active*>(c.lever.first());
        ASSERT_NE(l, nullptr);
        const std::string name = c.lever.name();
        auto* w = l->place<wall_moving>(l->x + c.find_dx, l->y + c.find_dy);
        ASSERT_NE(w, nullptr) << name << " has no wall where it slides one";
        const rt::Ref<> wall(w);
        const double wx = w->x, wy = w->y;
        pull(*l);
        h.steps(600); // a quarter pixel a step, and its run-up
        ASSERT_TRUE(wall.get()) << name << "'s wall must slide, not vanish";
        EXPECT_DOUBLE_EQ(w->x, wx + c.move_x) << name;
        EXPECT_DOUBLE_EQ(w->y, wy + c.move_y) << name;
    }
    EXPECT_EQ(rt::collision_point<wall_moving>(2432, 1024), nullptr) << "the second lever drops the stones behind";
}

TEST_F(Graveyard5, EveryLeverCanBeStruckNoneIsShutByAWallItTouches)
{
    enter("room_graveyard5", 4);
    quiet();
    h.steps(120); // past the levers' guard at creation
    int levers = 0;
    rt::each<lever_active>([&](lever_active& l) {
        ++levers;
        EXPECT_FALSE(l.invul) << l.cls().name() << " at " << l.x << ", " << l.y << " is held shut";
    });
    EXPECT_EQ(levers, 10) << "the crypt's six and the hell area's four";
}

TEST_F(Graveyard5, TheFirstHallsEastEndClimbsBackOverTheApseInSteps)
{
    enter("room_graveyard5", 4);
    const auto floor_at = [](double x) {
        double y = 448;
        while (y < 624 && !rt::collision_point<wall>(x, y)) ++y;
        return y;
    };
    double last = floor_at(1248);
    for (double x = 1232; x >= 912; x -= 8) {
        const double here = floor_at(x);
        EXPECT_LE(last - here, 32) << "a rise he cannot jump at x " << x;
        last = here;
    }
}

TEST_F(Graveyard5, TheSecondLeversAlcoveIsTheWayFromTheShaftIntoTheLeverStair)
{
    enter("room_graveyard5", 4);
    quiet();
    EXPECT_TRUE(rt::collision_rectangle<wall>(2424, 1040, 2472, 1064)) << "shut until the lever is struck";
    pull(*only<grave4_lever2>());
    h.steps(600);
    EXPECT_FALSE(rt::collision_rectangle<wall>(2424, 1026, 2512, 1070)) << "nothing left between shaft and stair";
    put(2448, 1072 - 16);
    g::view_l = 1472, g::view_r = 2544;
    hold_for("right", 90);
    EXPECT_GT(hero().x, 2500) << "he walks through the alcove on to the stair's landing";
    EXPECT_EQ(g::view_l, 2480);
    EXPECT_EQ(g::view_r, 2960) << "and the view goes with him";
    h.steps(60);
    shot("graveyard5_lever_stair.png");
    hold_for("down", 240);
    EXPECT_GT(hero().y, 1300) << "the ladder takes him down to the stair's floor";
}

TEST_F(Graveyard5, TheSixthLeverTakesAwayTheNavesTwoWideningZones)
{
    enter("room_graveyard5", 4);
    quiet();
    ASSERT_TRUE(rt::Class::find("grave4_camera_change2").first());
    pull(*only<grave4_lever6>());
    h.steps(10);
    EXPECT_FALSE(rt::Class::find("grave4_camera_change2").first());
    EXPECT_FALSE(rt::Class::find("grave4_camera_change3").first());
    EXPECT_TRUE(rt::Class::find("grave4_camera_change13").first());
}

TEST_F(Graveyard5, TheWellMouthsZoneGivesTheShaftItsViewDownAndTheLandingItsViewBackUp)
{
    enter("room_graveyard5", 4);
    quiet();
    const auto touch = [&](double y) {
        for (int i = 0; i < 4; ++i) put(1960, y), h.steps(1);
    };
    touch(714); // climbing down through the grating
    EXPECT_EQ(g::view_top, 704);
    EXPECT_EQ(g::view_bot, 1632) << "the view follows him down the shaft";
    touch(700); // and back up
    EXPECT_EQ(g::view_top, 0);
    EXPECT_EQ(g::view_bot, 672);
}

class BoneFinds : public grave::GraveYard {};

TEST_F(BoneFinds, AFindStaysHiddenUntilTheLastPileOverItBreaksHoweverLate)
{
    lay("room_bone_find_yard", 1600, 200);
    auto& find = make<grave4_event12>(300, ground - 16);
    auto& a = make<breakable_bone>(300, ground);
    auto& b = make<breakable_bone>(304, ground);
    h.steps(30);
    ASSERT_TRUE(find.activated) << "the monsters' box has reached it";
    a.destroy();
    h.steps(200);
    EXPECT_FALSE(rt::exists<bonus_chest_score_closed>()) << "one pile still lies over it";
    b.destroy();
    h.steps(3);
    EXPECT_TRUE(rt::exists<bonus_chest_score_closed>());
    EXPECT_FALSE(rt::exists<grave4_event12>());
}

} // namespace

namespace {

class CryptHell : public Graveyard5 {
public:
    void SetUp() override
    {
        Graveyard5::SetUp();
        enter("room_graveyard5", 4);
        quiet();
    }
};

TEST_F(CryptHell, NoDoorLeadsIntoTheWalledHellArea)
{
    const world::Bounds a = grave5::hell_area;
    int doors = 0;
    rt::each<exit_door>([&](exit_door& d) {
        if (d.is<hell_portal_door2>()) return;
        ++doors;
        const bool into = d.dest_x >= a.l && d.dest_x < a.r && d.dest_y >= a.top && d.dest_y < a.bot;
        EXPECT_FALSE(into) << d.cls().name() << " leads into the hell area";
    });
    EXPECT_GE(doors, 29);
}

TEST_F(CryptHell, TheAreaIsCrossedFromItsArrivalToItsWayOutAStrideAtATime)
{
    // The footholds from the beacon's pocket over the pillars, the pits and the levers' ledge to the way out: each
    // is the first floor or board under the hero's head room, and none lies higher than a jump above the highest
    // he stood on within a leap's length before it (a gap between two is leapt, not climbed out of).
    const auto top_at = [](double x, double from) {
        double y = from;
        while (y < grave5::hell_area.bot && !rt::collision_point<wall>(x, y) && !rt::collision_point<platform>(x, y))
            ++y;
        return y;
    };
    const auto* beacon = only<hell_portal_beacon>();
    const auto* out = only<hell_portal_door2>();
    ASSERT_TRUE(beacon && out);
    std::vector<double> tops{top_at(beacon->x, beacon->y - 8)};
    constexpr int stride = 8, leap = 64 / stride;
    for (double x = beacon->x + stride; x <= out->x + 8; x += stride) {
        const double here = top_at(x, tops.back() - 40);
        const auto from = tops.end() - std::min<std::ptrdiff_t>(leap, std::ssize(tops));
        EXPECT_LE(*std::min_element(from, tops.end()) - here, 32) << "a climb he cannot make at x " << x;
        tops.push_back(here);
    }
}

TEST_F(CryptHell, TheBrokenOrbsPortalLeadsIntoTheWalledHellAreaWhoseFourLeversGiveTheScroll)
{
    auto* orb = only<hell_portal_pearl>();
    ASSERT_NE(orb, nullptr);
    put(orb->x + 40, orb->y + 5);
    g::view_top = 1696, g::view_bot = 2128, g::view_l = 1856, g::view_r = 3232; // the cultists' hall's view
    h.steps(90);
    shot("graveyard5_orb.png");
    for (int i = 0; i < hell_portal_pearl::hits; ++i) {
        orb->deliver(1, breakable::plain);
        h.steps(6);
    }
    ASSERT_LT(until([] { return rt::exists<hell_portal_door1>(); }, 200), 200);
    const hell_portal_door1& portal = *only<hell_portal_door1>();
    put(portal.x + 8, portal.y + 16);
    h.steps(2); // the saving touch
    put(portal.x - 30, portal.y + 16);
    h.steps(40);
    shot("graveyard5_portal.png");
    put(portal.x + 8, portal.y + 16);
    h.steps(1);
    hold_for("up", 4);
    ASSERT_LT(until([&] { return hero().y > grave5::hell_area.top; }, 200), 200) << "the hero went through";
    h.steps(60);
    EXPECT_GE(hero().x, grave5::hell_area.l);
    EXPECT_LE(hero().x, grave5::hell_area.r);
    EXPECT_EQ(g::view_l, grave5::hell_area.l);
    EXPECT_EQ(g::view_r, grave5::hell_area.r);
    EXPECT_EQ(rt::Class::of<hell_lava1>().count(), 12);
    EXPECT_EQ(g::level_type, 2);
    shot("graveyard5_hell.png");

    const hell_portal_head& head = *only<hell_portal_head>();
    EXPECT_EQ(head.my_item, 2);
    EXPECT_EQ(head.fire_number, 4);
    std::vector<hell_portal_lever*> levers;
    rt::each<hell_portal_lever>([&](hell_portal_lever& l) { levers.push_back(&l); });
    ASSERT_EQ(levers.size(), 4u);
    for (hell_portal_lever* l : levers) {
        ASSERT_TRUE(l->portal_fire.get()) << "every lever has its own bowl";
        put(l->x + (l->x < 2032 ? 24 : -24), l->y); // on its floor, toward the middle of the area
        h.steps(2);
        l->invul = false;
        l->deliver(1, breakable::plain);
        h.steps(8);
    }
    EXPECT_EQ(head.fire_activated, 4);
    ASSERT_TRUE(rt::exists<bonus_scroll_map>());
    EXPECT_EQ(rt::first<bonus_scroll_map>()->item_n, 2);
    h.steps(30);
    shot("graveyard5_hell_scroll.png");
}

} // namespace

namespace {

class TorchArena : public Graveyard5 {
public:
    void SetUp() override
    {
        Graveyard5::SetUp();
        enter("room_graveyard5", 4);
        quiet();
    }
};

TEST_F(TorchArena, ItsSpiritsComeInTheirOrderAndItsTorchGoesOutForGoodBeforeTheDoorOpens)
{
    auto* t = static_cast<ghost_torch*>(rt::Class::find("ghost_torch").first());
    rt::each<ghost_torch>([&](ghost_torch& g) {
        if (!g.on_timer_) t = &g;
    });
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(t->on_timer_) << "the arena's torch burns until the arena ends";
    exit_door* out = door("grave4_door10_2");
    ASSERT_FALSE(out->active);
    put(t->x + 8, t->y + 24);
    h.steps(2);
    hold_for("up", 3);
    int eyes = 0, ghosts = 0, banshees = 0;
    std::set<rt::Id> seen;
    int put_out_at = -1, opened_at = -1;
    for (int step = 0; step < 6000 && opened_at < 0; ++step) {
        h.steps(1);
        rt::each<eyemouth_spawn>([&](eyemouth_spawn& e) { eyes += seen.insert(e.id()).second; });
        rt::each<ghost_appear>([&](ghost_appear& e) { ghosts += seen.insert(e.id()).second; });
        rt::each<banshee_appear>([&](banshee_appear& e) { banshees += seen.insert(e.id()).second; });
        quiet();
        if (put_out_at < 0 && int(t->image) == ghost_torch::switching && !t->on) put_out_at = step;
        if (out->active || out->animating()) opened_at = step;
    }
    EXPECT_EQ(eyes, 8);
    EXPECT_EQ(ghosts, 7);
    EXPECT_EQ(banshees, 3);
    ASSERT_GE(put_out_at, 0) << "the torch went out";
    ASSERT_GE(opened_at, 0) << "the door opened";
    EXPECT_NEAR(opened_at - put_out_at, 120, 6);
    h.steps(200);
    EXPECT_FALSE(t->on);
    EXPECT_FALSE(t->active) << "a spent torch cannot be lit again";
    hold_for("up", 3);
    h.steps(20);
    EXPECT_FALSE(t->on);
}

} // namespace

namespace {

class CryptClear : public Graveyard5 {
public:
    void SetUp() override
    {
        Graveyard5::SetUp();
        enter("room_graveyard5", 4);
        g::current_score = g::current_kills = 0;
    }
    /// One step with every monster in the room struck down, the hero kept whole.
    void fell_step()
    {
        hero().invul = true;
        hero().hp = hero().hp_max;
        std::vector<rt::Ref<monster>> all;
        rt::each<monster>([&](monster& m) { all.emplace_back(&m); });
        for (auto& r : all)
            if (monster* m = r.get(); m && m->hp > 0) m->deliver(999, breakable::plain);
        h.steps(1);
    }
    /// Runs a fight from its trigger until its event has gone.
    int fight(rt::Class event, int limit = 12000)
    {
        int n = 0;
        while (event.first() && n < limit) fell_step(), ++n;
        return n;
    }
};

// The necromancer's arena is a room of its own while he and his ghosts are fought: its east passage is barred
// from the start, its west one shuts behind the hero, and both stand open once the fight is won.
TEST_F(CryptClear, TheNecromancersArenaShutsBothWaysUntilItIsWon)
{
    auto* arena = rt::first<grave4_necromancer_spirits>();
    ASSERT_NE(arena, nullptr);
    const double feet = arena->box().bottom - 16, west = arena->x - 144, east = arena->x + 240;
    // Set down at `from` and walked `key`-ward for `n` steps, whatever comes at him struck down.
    const auto walk = [&](double from, const char* key, int n) {
        put(from, feet);
        h.hold(key);
        for (int i = 0; i < n; ++i) fell_step();
        h.release(key);
        return hero().box();
    };
    EXPECT_GE(walk(east + 100, "left", 120).left, east + 16) << "the cultists' hall is no way in";
    walk(arena->x + 8, "right", 1);
    for (int i = 0; i < 60; ++i) fell_step(); // the west wall let down
    ASSERT_NE(rt::first<grave4_necromancer_spirits>(), nullptr) << "the fight still runs";
    EXPECT_GE(walk(west + 60, "left", 120).left, west + 16) << "out under the west wall";
    shot("necromancer_arena_shut.png");
    EXPECT_LE(walk(east - 60, "right", 120).right, east) << "out under the east wall";
    EXPECT_LT(fight(rt::Class::of<grave4_necromancer_spirits>()), 12000);
    for (int i = 0; i < 300; ++i) fell_step(); // both walls drawn up
    EXPECT_LT(walk(west + 60, "left", 120).right, west) << "the crypt's way back";
    EXPECT_GT(walk(east - 60, "right", 120).left, east + 32) << "the way on into the cultists' hall";
}

TEST_F(CryptClear, ClearingTheCryptYieldsItsScoreAndKillTotals)
{
    for (int i = 0; i < 40; ++i) fell_step(); // what stands in the rooms
    // The ambush springs as the hero climbs out of its zone.
    auto* ambush = rt::first<grave4_wall_cultists>();
    ASSERT_NE(ambush, nullptr);
    put(ambush->x + 100, ambush->box().bottom - 16);
    h.steps(3);
    put(ambush->x + 100, ambush->y - 40);
    EXPECT_LT(fight(rt::Class::of<grave4_wall_cultists>(), 30), 30);
    for (int i = 0; i < 600; ++i) fell_step();
    auto* east_gate = only<gate>();
    ASSERT_NE(east_gate, nullptr);
    EXPECT_FALSE(east_gate->active) << "the way east is shut";
    struct Fight {
        rt::Class event;
        double dx;
    };
    for (const Fight& f :
         {Fight{rt::Class::of<grave4_necromancer_spirits>(), 8}, Fight{rt::Class::of<grave4_rising_coffins>(), 40},
          Fight{rt::Class::of<grave4_cult_hall>(), 240}}) {
        rt::Instance* e = f.event.first();
        ASSERT_NE(e, nullptr);
        put(e->x + f.dx, e->box().bottom - 16);
        EXPECT_LT(fight(f.event), 12000) << f.event.name();
        for (int i = 0; i < 120; ++i) fell_step();
    }
    EXPECT_TRUE(east_gate->active) << "the cultists' fight opened the gate";
    rt::Instance* torch = rt::Class::find("grave4_arena_torch").first();
    if (!torch)
        rt::each<ghost_torch>([&](ghost_torch& t) {
            if (!t.on_timer_) torch = &t;
        });
    ASSERT_NE(torch, nullptr);
    put(torch->x + 8, torch->y + 24);
    h.steps(2);
    hold_for("up", 3);
    EXPECT_LT(fight(rt::Class::of<grave4_torch_arena>()), 12000);
    // The zombie under the bones.
    rt::each<breakable_bone>([](breakable_bone& b) { b.destroy(); });
    // The low hall's knights, woken as he walks it, the arena's bar up.
    std::vector<rt::Box> steps;
    rt::each<bone_spawner>([&](bone_spawner& s) { steps.push_back(s.box()); });
    for (const rt::Box& b : steps) {
        put(b.left + 8, b.bottom - 16);
        fell_step();
        put(b.left - 32, b.bottom - 16); // and on, off it: a statue digs out once he has left its stone
        for (int i = 0; i < 120; ++i) fell_step();
    }
    rt::each<death_knight_inactive>([](death_knight_inactive& k) { ADD_FAILURE() << "a knight asleep at " << k.x; });
    for (int i = 0; i < 600; ++i) fell_step();
    RecordProperty("score", std::to_string(g::current_score));
    RecordProperty("kills", std::to_string(g::current_kills));
    EXPECT_GE(g::current_kills, 195);
    EXPECT_GE(g::current_score, 3100);
    EXPECT_LE(g::current_kills, 195 * 1.08) << "a few per cent to spare, no more";
    EXPECT_LE(g::current_score, 3100 * 1.1);
}

} // namespace

namespace {

class CryptFights : public Graveyard5 {
public:
    void SetUp() override
    {
        Graveyard5::SetUp();
        enter("room_graveyard5", 4);
        quiet();
    }
};

TEST_F(CryptFights, TheAmbushSpringsOnlyWhenTheHeroClimbsOutOfItsZone)
{
    auto* ambush = rt::first<grave4_wall_cultists>();
    ASSERT_NE(ambush, nullptr);
    const rt::Box b = ambush->box();
    const double inside_y = b.bottom - 16;
    struct Leave {
        const char* way;
        double x, y;
    };
    for (const Leave& l : {Leave{"east", b.right + 40.0, inside_y}, Leave{"west", b.left - 40.0, inside_y}}) {
        put(b.left + 100, inside_y);
        h.steps(3);
        put(l.x, l.y);
        h.steps(10);
        EXPECT_TRUE(rt::exists<grave4_wall_cultists>()) << "left " << l.way;
    }
    put(b.left + 100, inside_y);
    h.steps(3);
    put(b.left + 100, b.top - 40);
    h.steps(10);
    EXPECT_FALSE(rt::exists<grave4_wall_cultists>());
    EXPECT_EQ(rt::Class::find("cultist4_appear0").count(), 2);
    EXPECT_EQ(rt::Class::find("imp_appear0").count(), 2);
    // The cultists come on boards, never on air: a walker has nothing to bring it down to a floor.
    for (const char* kind : {"cultist1_appear0", "cultist2_appear0", "cultist4_appear0"})
        rt::world().each(rt::Class::find(kind), [&](rt::Instance& m) {
            EXPECT_TRUE(rt::collision_point<wall>(m.x, b.top + 1) || rt::collision_point<platform>(m.x, b.top + 1))
                << kind << " at " << m.x << " stands on nothing";
        });
}

// Each door stands on a floor, so that the hero who comes out of it lands where it shows him, and the arena
// beyond it is the one he comes out into.
TEST_F(CryptFights, EveryDoorStandsOnAFloor)
{
    int doors = 0;
    rt::each<exit_door>([&](exit_door& d) {
        if (d.cls().name().rfind("grave4_door", 0) != 0) return;
        ++doors;
        const rt::Box b = d.box();
        const double x = (b.left + b.right) / 2, under = b.bottom + 1;
        EXPECT_TRUE(rt::collision_point<wall>(x, under) || rt::collision_point<platform>(x, under)) << d.cls().name();
    });
    EXPECT_EQ(doors, 29);
}

// The coffin nave's east end opens into the bell loft, whose arena the hero walks in to start.
TEST_F(CryptFights, TheHeroWalksFromTheCoffinNaveIntoTheBellLoft)
{
    put(4250, 1280);
    hold_for("right", 150);
    EXPECT_GT(the_hero()->x, 4432.0);
}

TEST_F(CryptFights, TheCoffinArenasDoorStaysShutFromItsFirstWaveToItsEnd)
{
    auto* arena = rt::first<grave4_rising_coffins>();
    exit_door* d = door("grave4_door11_2");
    ASSERT_TRUE(arena && d && d->active);
    put(arena->x + 24, arena->box().bottom - 16);
    h.steps(100);
    EXPECT_FALSE(d->active);
    EXPECT_EQ(g::view_l, 4416);
    int shut_steps = 0;
    for (int i = 0; i < 12000 && rt::exists<grave4_rising_coffins>(); ++i) {
        hero().invul = true;
        quiet();
        h.steps(1);
        if (rt::exists<grave4_rising_coffins>()) shut_steps += !d->active;
    }
    EXPECT_FALSE(rt::exists<grave4_rising_coffins>());
    EXPECT_GT(shut_steps, 1000) << "nine waves and two banshee pairs";
    h.steps(60);
    EXPECT_TRUE(d->active) << "its end opens the door again";
}

} // namespace

namespace {

class CryptZones : public CryptFights {};

// The low hall's zone east of the crypt's middle holds the view to the necromancer's arena until the arena is won,
// whatever bounds the view had when the room was laid out; the win widens it to the hall beyond.
TEST_F(CryptZones, TheNecromancersZoneKeepsTheViewToTheArenaUntilItIsWon)
{
    auto* zone = static_cast<camera_change*>(rt::Class::find("grave4_camera_change1").first());
    auto* arena = rt::first<grave4_necromancer_spirits>();
    ASSERT_TRUE(zone && arena);
    const auto east_of_zone = [&] {
        for (int i = 0; i < 3; ++i) put(zone->x + 8, zone->box().bottom - 16), h.steps(1);
        return std::array{g::view_top, g::view_l, g::view_r};
    };
    g::view_top = 1696, g::view_bot = 2128, g::view_l = 1616, g::view_r = 2432; // the low hall's, from its door
    EXPECT_EQ(east_of_zone(), (std::array{1840.0, 1888.0, 2800.0}));
    for (int i = 0; i < 120; ++i) put(zone->x + 8, zone->box().bottom - 16), h.steps(1);
    EXPECT_LT(hero().x, rt::view_x() + 384) << "the hero stays in the picture";
    shot("graveyard5_low_hall_east.png");
    put(zone->x - 4, zone->box().bottom - 16); // still on it, his origin west of its own
    h.steps(2);
    EXPECT_EQ(g::view_r, 2432) << "west of it, the low hall's own view";
    arena->on_timer(grave4_necromancer_spirits::open_up); // the arena's last wave, nothing left on screen
    ASSERT_FALSE(rt::exists<grave4_necromancer_spirits>());
    EXPECT_EQ(east_of_zone(), (std::array{1840.0, 1888.0, 3232.0}));
}

class CoffinArena : public CryptFights {};

// Each wave's coffin on the side away from the hero opens 60 to 120 steps after the near one, so the two never
// close in at once; the last pair, later still, brings phantom elites.
TEST_F(CoffinArena, TheFarCoffinOpensLaterAndTheLastPairBringsPhantoms)
{
    auto* arena = rt::first<grave4_rising_coffins>();
    ASSERT_NE(arena, nullptr);
    const double left_side = arena->zombie_left, right_side = arena->zombie_right;
    g::view_top = 944, g::view_bot = 1328, g::view_l = 4400, g::view_r = 4896; // the bell loft's view
    put(arena->x + 24, arena->box().bottom - 16); // nearer the view's left than its right: the right coffin is far
    struct Coffin {
        double x;
        int wake;
        bool phantom;
    };
    std::vector<Coffin> coffins;
    std::set<rt::Id> seen;
    const rt::Class coffin = rt::Class::find("zombie_coffin1_appear");
    for (int i = 0; i < 12000 && rt::exists<grave4_rising_coffins>(); ++i) {
        hero().invul = true;
        h.steps(1);
        rt::world().each(coffin, [&](rt::Instance& c) {
            if (!seen.insert(c.id()).second) return;
            const bool phantom = std::abs(c.x - left_side + 40) < 1 || std::abs(c.x - right_side - 40) < 1;
            coffins.push_back({c.x, int(c.timers[monster_appear::wake]),
                               phantom && rt::collision_point<trigger_elite_phantom>(c.x, c.y) != nullptr});
        });
        quiet();
    }
    ASSERT_EQ(coffins.size(), 20u) << "nine waves of two and the last pair";
    for (std::size_t i = 0; i + 2 < coffins.size(); i += 2) {
        const Coffin &l = coffins[i], &r = coffins[i + 1];
        EXPECT_NEAR(l.x, left_side, 48) << "wave " << i / 2;
        EXPECT_NEAR(r.x, right_side, 48) << "wave " << i / 2;
        EXPECT_EQ(l.wake, 10) << "the near coffin, wave " << i / 2;
        EXPECT_GE(r.wake - l.wake, 60) << "wave " << i / 2;
        EXPECT_LE(r.wake - l.wake, 120) << "wave " << i / 2;
        EXPECT_FALSE(l.phantom || r.phantom);
    }
    const Coffin &l = coffins[18], &r = coffins[19];
    EXPECT_TRUE(l.phantom && r.phantom) << "the last two are phantom elites";
    EXPECT_GE(l.wake, 60);
    EXPECT_LE(l.wake, 120);
    EXPECT_GE(r.wake, 120);
    EXPECT_LE(r.wake, 240);
}

// A banshee still hovering at a side's spot sends that side's next one to its second spot.
TEST_F(CoffinArena, AHoveringBansheeSendsTheNextToTheSidesSecondSpot)
{
    auto* arena = rt::first<grave4_rising_coffins>();
    ASSERT_NE(arena, nullptr);
    const double y = arena->monster_y;
    const auto newest = [] {
        rt::Instance* last = nullptr;
        rt::each<banshee_appear>([&](banshee_appear& b) { last = &b; });
        return last;
    };
    rt::Class::of<banshee>().create(arena->zombie_left + 48, y - 48, rt::layer_or_create("Monsters", 60));
    arena->on_timer(grave4_rising_coffins::banshees); // the left one
    rt::Instance* b = newest();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, arena->zombie_left + 96);
    EXPECT_EQ(b->y, y - 40);
    arena->on_timer(grave4_rising_coffins::banshees); // the right one, its spot free
    b = newest();
    EXPECT_EQ(b->x, arena->zombie_right - 48);
    EXPECT_EQ(b->y, y - 48);
}

class CultistHall : public CryptFights {};

// The hall's stream of cultists, imps and fiends holds back while more than five monsters stand within its bounds,
// seen or not, and comes on again once one of them falls.
TEST_F(CultistHall, NoSpawnComesWhileMoreThanFiveStandWithinTheBounds)
{
    auto* arena = rt::first<grave4_cult_hall>();
    ASSERT_NE(arena, nullptr);
    g::view_top = 1472, g::view_bot = 1696, g::view_l = 2496, g::view_r = 4688; // the coffin floor's view
    put(arena->x + 240, arena->box().bottom - 16);
    h.steps(2);
    ASSERT_EQ(g::view_l, 4208);
    std::vector<rt::Ref<>> crowd;
    for (int i = 0; i < 6; ++i) // in the bounds, at the hall's far end from the hero
        crowd.emplace_back(
            rt::Class::find("cultist1").create(4620 - 8 * i, arena->y - 1, rt::layer_or_create("Monsters", 60)));
    const auto markers = [] {
        int n = 0;
        for (const char* kind : {"cultist1_appear0", "cultist2_appear0", "imp_appear0", "fiend_appear0"})
            n += rt::Class::find(kind).count();
        return n;
    };
    for (int i = 0; i < 400; ++i) {
        hero().invul = true;
        h.steps(1);
    }
    EXPECT_EQ(markers(), 0) << "six stand in the bounds";
    crowd.back().destroy();
    int waited = 0;
    while (markers() == 0 && waited < 30) hero().invul = true, h.steps(1), ++waited;
    EXPECT_LE(waited, 12) << "the next test, ten steps on, finds five and spawns";
}

class NecromancerArena : public CryptFights {};

// While the necromancer lives, each spirit waits for him to have bled another 1.5 hp; once he is dead they come on
// a fixed beat, 90 steps after a ghost and 150 after a banshee.
TEST_F(NecromancerArena, SpiritsWaitOnTheNecromancersBloodUntilHeDiesThenKeepABeat)
{
    auto* arena = rt::first<grave4_necromancer_spirits>();
    ASSERT_NE(arena, nullptr);
    put(arena->x + 8, arena->box().bottom - 16);
    const auto step = [&] {
        test_hero* me = rt::first<test_hero>();
        ASSERT_NE(me, nullptr);
        me->invul = true;
        me->hp = me->hp_check = me->hp_max = 100;
        h.steps(1);
        std::vector<rt::Ref<monster>> spirits; // struck down as they come, the necromancer spared
        rt::each<monster>([&](monster& m) {
            if (!m.is<necromancer>()) spirits.emplace_back(&m);
        });
        for (auto& r : spirits)
            if (monster* m = r.get(); m && m->hp > 0) m->deliver(999, breakable::plain);
    };
    for (int i = 0; i < 600 && !rt::exists<necromancer>(); ++i) step();
    ASSERT_TRUE(rt::exists<necromancer>());
    const rt::Ref<necromancer> necro(rt::first<necromancer>());
    for (int i = 0; i < 600 && necro.get(); ++i) necro->hp = necro->hp_max, step();
    ASSERT_TRUE(necro.get());
    EXPECT_EQ(arena->ghosts, 8) << "unhurt, he keeps his spirits";
    necro->hp = necro->hp_max - 1.5;
    for (int i = 0; i < 12 && arena->ghosts == 8; ++i) step();
    EXPECT_EQ(arena->ghosts, 7) << "a ghost for his first 1.5 hp";
    necro->destroy();
    std::vector<int> beat;
    int last = arena->ghosts, since = 0;
    for (int i = 0; i < 2000 && last > 0; ++i) {
        step(), ++since;
        if (arena->ghosts != last) beat.push_back(since), since = 0, last = arena->ghosts;
    }
    // From the first beat after his death: banshee at 6, ghosts at 5 and 4, banshee at 3, ghosts at 2 and 1.
    ASSERT_EQ(beat.size(), 7u);
    EXPECT_EQ(std::vector(beat.begin() + 1, beat.end()), (std::vector{90, 150, 90, 90, 150, 90}));
}

} // namespace
