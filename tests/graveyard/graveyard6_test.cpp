// The descent's scripts on yards built in code: the great arena's cultist streams, its gate between waves, its
// opening pan and its whole run to the open doors; the knights' pit; the green-fire gallery and its lever pair;
// the lift lever, the vault and its door.
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave5_great_arena.hpp"
#include "content/graveyard/levels/grave5_hidden_vault.hpp"
#include "content/graveyard/levels/grave5_knights_pit.hpp"
#include "content/graveyard/levels/grave5_vault_unlock.hpp"
#include "content/graveyard/levels/graveyard5.hpp"
#include "content/graveyard/levels/graveyard6.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/graveyard/monsters/vamp_lord_entrance.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "grave_yard.hpp"
#include "monsters/ghost/spirit.hpp"
#include "monsters/imp/imp.hpp"
#include "rooms/room_graveyard6.hpp"
#include "world/exit_door.hpp"
#include "world/pit_plane.hpp"
#include "world/shuttles.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using grave::door;
namespace area = rooms::room_graveyard6;

class Graveyard6 : public grave::GraveYard {
public:
    void TearDown() override
    {
        g::monster_pause = false;
        GraveYard::TearDown();
    }
    /// The arena with its centre at x 288 and its floor on the ground; the hero stands at `hero_x`.
    grave5_great_arena& arena(double hero_x = 300)
    {
        lay("room_grave6_arena", 800, hero_x, [](fixture::Plan& p) {
            p.put("grave5_great_arena", 288, 240, 1, 10);
            p.put("grave5_door1_2", 520, 352);
            p.put("grave_door_exit2", 64, 352);
        });
        return *rt::first<grave5_great_arena>();
    }
    static std::vector<rt::Ref<monster_appear>> markers()
    {
        std::vector<rt::Ref<monster_appear>> found;
        rt::each<monster_appear>([&](monster_appear& m) { found.emplace_back(&m); });
        return found;
    }
    static void clear_markers()
    {
        for (auto& m : markers()) m.destroy();
    }
    static bool door_open(const char* name)
    {
        const auto* d = static_cast<const exit_door*>(rt::Class::find(name).first());
        return d && d->active;
    }
};

// The first stream climbs the tiers two at a time from the second, alternating sides, each cultist on the tier's
// own height; later streams step by 1 to 17, always landing on a tier.
TEST_F(Graveyard6, CultistStreamVisitsTheTiersInItsFixedOrderOnAlternateSides)
{
    auto& ev = arena();
    ev.next_wave = 1;
    const int expected[15] = {2, 4, 6, 8, 10, 12, 14, 16, 1, 3, 5, 7, 9, 11, 13};
    int side = 1;
    for (int i = 0; i < 15; ++i) {
        clear_markers();
        ev.timers[grave5_great_arena::cultist_stream].cancel();
        ev.on_timer(grave5_great_arena::cultist_stream);
        EXPECT_EQ(ev.cultist_spawn_random, expected[i]) << i;
        auto made = markers();
        ASSERT_EQ(made.size(), 1u) << i;
        const grave6::SpawnPoint& p = grave6::cultist_spawn[expected[i] - 1];
        const double dx = (made[0]->x - ev.x) * side;
        EXPECT_GE(dx, p.dx - 32) << i;
        EXPECT_LE(dx, p.dx + 32) << i;
        const double line = ev.cultist_spawn_y - p.dy;
        EXPECT_LT(made[0]->y, line) << i;
        side = -side;
    }
    EXPECT_EQ(ev.cultist_wave, 0) << "the stream ends after its fifteenth";
    EXPECT_FALSE(ev.timers[grave5_great_arena::cultist_stream].running());
    ev.next_wave = 2;
    std::set<int> steps;
    for (int i = 0; i < 200; ++i) {
        const int before = ev.cultist_spawn_random, at = ev.next_spawn_point();
        ASSERT_GE(at, 1);
        ASSERT_LE(at, 17);
        steps.insert((at - before + 17) % 17);
    }
    EXPECT_GT(steps.size(), 10u) << "later streams step at random";
}

// A cultist of the stream comes out of his marker with his feet on his tier's line, where its plank is, not
// with his middle in it.
TEST_F(Graveyard6, StreamedCultistStandsOnHisTiersLine)
{
    auto& ev = arena(100);
    ev.next_wave = 1;
    ev.on_timer(grave5_great_arena::cultist_stream);
    ev.timers[grave5_great_arena::cultist_stream].cancel();
    auto made = markers();
    ASSERT_EQ(made.size(), 1u);
    const double line = ev.cultist_spawn_y - grave6::cultist_spawn[ev.cultist_spawn_random - 1].dy;
    until([&] { return !made[0]; }, 300);
    ASSERT_FALSE(made[0]) << "the marker turns into its cultist";
    const monster* cultist = nullptr;
    rt::each<monster>([&](monster& m) { cultist = &m; });
    ASSERT_NE(cultist, nullptr);
    EXPECT_NEAR(cultist->box().bottom, line, 1);
}

// What walks comes out of the waves' markers onto its tier's plank with its feet on it, not its middle in it: the
// first imps, the fiends, the high imps, the spitters and the liches.
TEST_F(Graveyard6, WaveWalkersStandOnTheirTiersPlanks)
{
    struct Case {
        grave5_great_arena::Wave wave;
        int call;
        std::multiset<double> heights; // of the planks, up from the arena's floor
    };
    for (const Case& c :
         {Case{grave5_great_arena::wave_a, 0, {112}}, Case{grave5_great_arena::wave_a, 4, {272}},
          Case{grave5_great_arena::wave_a, 8, {240}}, Case{grave5_great_arena::wave_b, 15, {208, 208, 240, 240}},
          Case{grave5_great_arena::wave_c, 1, {80, 208}}}) {
        auto& ev = arena(100);
        ev.monster_wave = c.call;
        ev.on_timer(c.wave);
        ev.timers[c.wave].cancel();
        ev.timers[grave5_great_arena::next_gate].cancel();
        auto made = markers();
        ASSERT_FALSE(made.empty()) << c.call;
        until([&] { return std::ranges::none_of(made, [](const auto& m) { return bool(m); }); }, 600);
        std::multiset<double> heights;
        rt::each<monster>([&](monster& m) {
            if (!m.is<spirit>()) heights.insert(ev.cultist_spawn_y - m.box().bottom);
        });
        EXPECT_EQ(heights, c.heights) << "wave " << c.wave << " call " << c.call;
    }
}

// The gate between waves counts monsters in the view bounds only: three let the next wave in, four hold it, and
// one outside the bounds holds nothing.
TEST_F(Graveyard6, GateStartsTheNextWaveUnderFourMonstersInTheBounds)
{
    struct Case {
        int inside, outside;
        bool starts;
    };
    for (const Case c : {Case{3, 0, true}, Case{4, 0, false}, Case{3, 2, true}}) {
        auto& ev = arena(700);
        g::view_l = 0, g::view_r = 576, g::view_top = 0, g::view_bot = 600;
        for (int i = 0; i < c.inside; ++i) make<imp>(100 + 100 * i, grave::GraveYard::ground - 20);
        for (int i = 0; i < c.outside; ++i) make<imp>(640 + 60 * i, grave::GraveYard::ground - 20);
        ev.on_timer(grave5_great_arena::next_gate);
        EXPECT_EQ(ev.next_wave, c.starts ? 1 : 0) << c.inside << " " << c.outside;
        EXPECT_EQ(ev.timers[grave5_great_arena::wave_a].running(), c.starts);
        EXPECT_EQ(ev.timers[grave5_great_arena::next_gate].running(), !c.starts) << "a waiting gate looks again";
    }
}

// Wave B puts each spirit beside the hero, on his left by the view's right edge and on his right by its left.
TEST_F(Graveyard6, WaveBSpiritsKeepAwayFromTheNearerEdge)
{
    struct Case {
        double hero_x;
        int side;
    };
    for (const Case c : {Case{520, -1}, Case{60, 1}}) {
        auto& ev = arena(c.hero_x);
        g::view_l = 0, g::view_r = 576;
        for (int n = 0; n < 15; ++n) {
            std::vector<rt::Ref<>> before;
            ev.monster_wave = n;
            ev.on_timer(grave5_great_arena::wave_b);
            rt::each<spirit_spawn>([&](spirit_spawn& s) {
                const double dx = (s.x - hero().x) * c.side;
                EXPECT_GE(dx, 20) << c.hero_x << " call " << n;
                EXPECT_LE(dx, 80) << c.hero_x << " call " << n;
                EXPECT_TRUE(s.forced_spawn);
                before.emplace_back(&s);
            });
            for (auto& s : before) s.destroy();
        }
    }
}

// The pan holds the view's floor still for its first forty steps, with the hero in view, then sinks it to the
// room's bottom while the run stands still; the arena starts 45 steps after and takes the hold away.
TEST_F(Graveyard6, OpeningPanHoldsThenSinksAndHandsOverToTheArena)
{
    g::view_top = 0, g::view_bot = 2480, g::view_l = 0, g::view_r = 800;
    fixture::Plan p("room_grave6_pan", 800, 2480);
    p.wall(0, 2464, 800, 16).wall(0, 0, 16, 2464).wall(784, 0, 16, 2464);
    p.put("game_controller", 32, 16).hero(700, 2448);
    p.put("grave5_great_arena", 288, 2304, 1, 10);
    p.define();
    enter("room_grave6_pan", 30);
    put(290, 2448);
    h.steps(1);
    ASSERT_TRUE(rt::exists<grave5_camera_change1>()) << "his arrival in the zone starts the pan";
    EXPECT_EQ(g::view_l, 96);
    EXPECT_EQ(g::view_r, 480);
    // Its floor holds over the tiers, low enough that he, who may be struck, is still in view.
    const double floor = g::view_bot;
    EXPECT_GE(floor, 2416);
    EXPECT_GE(floor, hero().box().top + grave5_camera_change1::hero_in_view);
    const int still = until([&] { return g::view_bot != floor; }, 200);
    EXPECT_GE(still, 36);
    EXPECT_LE(still, 44);
    EXPECT_TRUE(core::run_held());
    EXPECT_FALSE(rt::first<player_pause_marker>()->still) << "he keeps his controls";
    const int sink = until([] { return !rt::exists<grave5_camera_change1>(); }, 400);
    EXPECT_EQ(g::view_bot, 2480);
    EXPECT_LT(sink, 100);
    EXPECT_TRUE(core::run_held());
    h.steps(46);
    EXPECT_FALSE(core::run_held());
    EXPECT_EQ(g::view_l, area::arena.l);
    EXPECT_EQ(g::view_r, area::arena.r);
}

// A hero who strikes down everything as it comes sees the whole arena: three waves, four streams, the vampire
// lord; then the door back up opens, and the level's exit after it.
TEST_F(Graveyard6, ArenaRunsToTheVampireLordAndOpensBothDoors)
{
    auto& ev = arena();
    (void)ev;
    EXPECT_FALSE(door_open("grave5_door1_2"));
    EXPECT_FALSE(door_open("grave_door_exit2"));
    int killed = 0;
    bool lord_came = false;
    const int steps = until(
        [&] {
            lord_came = lord_came || rt::exists<elite_vamp_appear_control>();
            std::vector<rt::Ref<>> down;
            rt::each<monster>([&](monster& m) { down.emplace_back(&m); });
            for (auto& m : down) m.destroy(), ++killed;
            return door_open("grave_door_exit2");
        },
        20000);
    ASSERT_LT(steps, 20000) << "stuck at " << rt::first<grave5_great_arena>()->wave;
    EXPECT_TRUE(lord_came);
    EXPECT_TRUE(door_open("grave5_door1_2"));
    EXPECT_EQ(killed, 97) << "15 cultists in each of four streams, 10, 20 and 6 in the waves, and the lord";
    EXPECT_TRUE(rt::exists<grave5_great_arena>()) << "it stays, spent";
}

// The pit's knights dig out one after another; the walls open once none stands, without waiting for a knight
// whose turn has not come when the first look is taken.
TEST_F(Graveyard6, KnightsPitOpensItsWallsOnceNoKnightStands)
{
    lay("room_grave6_pit", 1200, 540, [](fixture::Plan& p) {
        p.put("grave5_knights_pit", 512, 336, 4, 4); // centre 544
        p.put("wall_moving", 504, 336, 1, 4).put("wall_moving", 568, 336, 1, 4);
        for (const double kx : {400, 700, 800}) p.put("death_knight_inactive", kx, 400);
    });
    std::vector<double> wall_x;
    rt::each<wall_moving>([&](wall_moving& w) { wall_x.push_back(w.x); });
    ASSERT_EQ(wall_x.size(), 2u);
    h.steps(5);
    const auto* pit = rt::first<grave5_knights_pit>();
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->x_center, 544);
    // The first two wake 90 and 450 steps in; the third's turn (810) comes after the first look at 600.
    ASSERT_LT(until([] { return rt::count<death_knight>() == 1; }, 200), 200);
    rt::first<death_knight>()->destroy();
    ASSERT_LT(until([] { return rt::count<death_knight>() == 1; }, 500), 500);
    rt::first<death_knight>()->destroy();
    ASSERT_LT(until([] { return !rt::exists<grave5_knights_pit>(); }, 400), 400);
    EXPECT_EQ(g::view_bot, area::upper.bot);
    h.steps(200);
    std::vector<double> moved;
    rt::each<wall_moving>([&](wall_moving& w) { moved.push_back(w.x); });
    EXPECT_EQ(moved[0], wall_x[0] - 64);
    EXPECT_EQ(moved[1], wall_x[1] + 64);
}

// Only the first knight to walk in is slowed.
TEST_F(Graveyard6, KnightMarkerSlowsTheFirstKnightOnly)
{
    lay("room_grave6_marker", 1200, 200, [](fixture::Plan& p) { p.put("grave5_event_knight", 600, 336, 2, 4); });
    auto& first = stand<death_knight>(600, -1);
    auto& second = stand<death_knight>(610, -1);
    const double second_attack = second.attack_cd_max;
    h.steps(2);
    EXPECT_FALSE(rt::exists<grave5_event_knight>());
    const death_knight& slowed = first.shield_cd_max == 800 ? first : second;
    const death_knight& other = &slowed == &first ? second : first;
    EXPECT_EQ(slowed.shield_cycles_max, 15);
    EXPECT_EQ(slowed.shield_cycles, 15);
    EXPECT_EQ(slowed.attack_cd_max, 450);
    EXPECT_EQ(other.shield_cd_max, 480);
    EXPECT_EQ(other.attack_cd_max, second_attack);
}

// The gallery: the first lever lights the columns west to east, one a beat, while the run stands still and the
// view shows them; the lever it leaves puts them out. Put out while still lighting, nothing lights after it and
// the run and the view come back.
TEST_F(Graveyard6, GreenFireLightsWestToEastAndGoesOutCleanly)
{
    for (const bool early_off : {false, true}) {
        lay("room_grave6_gallery", 1200, 200, [](fixture::Plan& p) {
            p.put("grave5_event5", 300, 360, 1, 1);
            for (const double fx : {700, 400, 550, 400}) p.put("grave_green_fire", fx, 352);
            p.put("grave5_lever2_1", 200, 360);
        });
        g::view_l = 16, g::view_top = 4;
        std::vector<grave_green_fire*> fires;
        rt::each<grave_green_fire>([&](grave_green_fire& f) { fires.push_back(&f); });
        rt::first<grave5_lever2_1>()->destroy();
        EXPECT_EQ(g::view_l, grave6::fire_l);
        EXPECT_EQ(g::view_top, grave6::fire_top);
        EXPECT_EQ(g::view_bot, grave6::fire_bot);
        EXPECT_TRUE(core::run_held());
        EXPECT_TRUE(core::hero_held_still() && core::hero_sheltered())
            << "nothing can strike him while the view is away";
        ASSERT_TRUE(rt::exists<retract_plane>());
        auto* next = rt::first<grave5_lever2_2>();
        ASSERT_NE(next, nullptr) << "the other lever takes its place";
        EXPECT_TRUE(next->invul);
        EXPECT_FALSE(rt::exists<lever_inactive>());
        // Columns light in order of x; the two at the same x go in placing order.
        std::vector<grave_green_fire*> order;
        const int limit = early_off ? 2 : 4;
        until(
            [&] {
                for (auto* f : fires)
                    if (f->active && std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
                return static_cast<int>(order.size()) >= limit;
            },
            100);
        ASSERT_EQ(static_cast<int>(order.size()), limit);
        EXPECT_EQ(order[0], fires[1]);
        EXPECT_EQ(order[1], fires[3]);
        if (!early_off) {
            EXPECT_EQ(order[2], fires[2]);
            EXPECT_EQ(order[3], fires[0]);
            h.steps(12);
            EXPECT_FALSE(core::run_held()) << "the run goes on once all are lit";
            EXPECT_FALSE(core::hero_sheltered());
            EXPECT_EQ(g::view_l, 16);
            EXPECT_EQ(g::view_top, 4);
        }
        // Put out early, while the third column is still to come, the lighting stops where it is.
        if (!early_off) h.steps(90);
        rt::first<grave5_lever2_2>()->destroy();
        EXPECT_TRUE(rt::exists<grave5_lever2_1>());
        EXPECT_FALSE(rt::exists<retract_plane>());
        EXPECT_EQ(g::view_bot, area::upper.bot);
        EXPECT_FALSE(core::run_held());
        EXPECT_FALSE(core::hero_sheltered());
        EXPECT_EQ(g::view_l, 16);
        EXPECT_EQ(g::view_top, 4);
        h.steps(60);
        for (auto* f : fires) EXPECT_FALSE(f->active) << "nothing lights again once it is out";
    }
}

// The sluice walls go down 64 px while the gallery burns and back up when it is out, every time.
TEST_F(Graveyard6, SluiceWallsGoDownAndComeBack)
{
    fixture::Plan p("room_grave6_sluice", 1200, 1800);
    p.wall(0, 1760, 1200, 40).wall(0, 0, 16, 1760).wall(1184, 0, 16, 1760);
    p.put("game_controller", 32, 16).hero(200, 1744);
    p.put("grave5_event5", 300, 1700).put("grave_green_fire", 400, 1690);
    p.put("wall_moving", grave6::sluice1_x, grave6::sluice_y, 1, 2)
        .put("wall_moving", grave6::sluice2_x, grave6::sluice_y, 1, 2);
    p.define();
    enter("room_grave6_sluice", 30);
    std::vector<wall_moving*> w;
    rt::each<wall_moving>([&](wall_moving& m) { w.push_back(&m); });
    ASSERT_EQ(w.size(), 2u);
    wall_moving *w1 = w[0], *w2 = w[1];
    auto* gallery = rt::first<grave5_event5>();
    for (int round = 0; round < 2; ++round) {
        gallery->fire_on();
        h.steps(100);
        EXPECT_EQ(w1->y, grave6::sluice_y + 64) << round;
        EXPECT_EQ(w2->y, grave6::sluice_y + 64) << round;
        gallery->fire_off();
        h.steps(100);
        EXPECT_EQ(w1->y, grave6::sluice_y) << round;
        EXPECT_EQ(w2->y, grave6::sluice_y) << round;
    }
}

// The lift lever leaves its spent form and sets a rising lift and a sliding one going west of it.
TEST_F(Graveyard6, LiftLeverSetsBothLiftsGoing)
{
    lay("room_grave6_lifts", 1200, 200, [](fixture::Plan& p) { p.put("grave5_lever1", 900, 160); });
    rt::first<grave5_lever1>()->destroy();
    EXPECT_TRUE(rt::exists<lever_inactive>());
    auto* rise = rt::first<grave_platform_movable1>();
    auto* slide = rt::first<grave_platform_movable2>();
    ASSERT_NE(rise, nullptr);
    ASSERT_NE(slide, nullptr);
    const double y0 = rise->y, x0 = slide->x;
    h.steps(60 + 470); // just before the second leg
    EXPECT_EQ(rise->y, y0 - 128);
    EXPECT_EQ(slide->x, x0 + 160);
    h.steps(480);
    EXPECT_EQ(rise->y, y0);
    EXPECT_EQ(slide->x, x0);
}

// The vault's door opens on a touch; the vault's zone takes its cover and its false floor away.
TEST_F(Graveyard6, VaultDoorAndHiddenVault)
{
    lay("room_grave6_vault", 1200, 200, [](fixture::Plan& p) {
        p.put("grave5_door2_1", 900, 352).put("grave5_door2_2", 1000, 352);
        p.put("grave5_vault_unlock", 400, 336, 2, 4);
        p.put("grave5_hidden_vault", 600, 336, 2, 4);
        p.put("grave1_dkgray_cover1", 700, 200, 4, 4).put("grave5_fake_floor", 700, 300, 4, 1);
    });
    EXPECT_FALSE(door_open("grave5_door2_1"));
    EXPECT_TRUE(door_open("grave5_door2_2"));
    hero_at(410);
    h.steps(3);
    EXPECT_TRUE(door_open("grave5_door2_1"));
    EXPECT_FALSE(rt::exists<grave5_vault_unlock>());
    EXPECT_TRUE(rt::exists<grave5_fake_floor>());
    hero_at(610);
    h.steps(2);
    EXPECT_FALSE(rt::exists<grave1_dkgray_cover1>());
    EXPECT_FALSE(rt::exists<grave5_fake_floor>());
    EXPECT_FALSE(rt::exists<grave5_hidden_vault>());
}

// ---- In the room itself

class Graveyard6Room : public grave::BurialRoom {
public:
    Graveyard6Room() : BurialRoom("room_graveyard6", 30) {}
};

// He comes down onto the ossuary's landing; the arena's doors and the vault door start shut, the others open; every
// cultist spawn point of the arena has a plank under it on both sides.
TEST_F(Graveyard6Room, ArrivalDoorsAndTheArenasTiers)
{
    EXPECT_LT(hero().x, 656);
    EXPECT_NEAR(hero().y, 160 - 16, 2) << "on the landing";
    EXPECT_LE(g::view_bot, 576);
    for (const auto& [name, open] :
         {std::pair{"grave5_door1_1", true}, std::pair{"grave5_door1_2", false}, std::pair{"grave5_door2_1", false},
          std::pair{"grave5_door2_2", true}, std::pair{"grave_door_exit2", false}}) {
        ASSERT_NE(door(name), nullptr) << name;
        EXPECT_EQ(door(name)->active, open) << name;
    }
    const auto* arena = rt::first<grave5_great_arena>();
    ASSERT_NE(arena, nullptr);
    for (const auto& p : grave6::cultist_spawn)
        for (const int side : {-1, 1})
            EXPECT_NE(rt::collision_point<platform>(arena->x + side * p.dx, arena->cultist_spawn_y - p.dy), nullptr)
                << p.dx << " " << p.dy << " side " << side;
}

// The knights dig out at the stair's foot, inside the view he starts in; once both are down the trapdoor opens
// under him, the view reaches down the descent, and he drops into the well.
TEST_F(Graveyard6Room, KnightsPitOpensTheWayDown)
{
    const auto* found = rt::first<grave5_knights_pit>();
    ASSERT_NE(found, nullptr);
    const double centre = found->x_center;
    EXPECT_LE(found->box().bottom, 576) << "inside the start bounds";
    put(centre, found->box().bottom - 16);
    int downed = 0;
    int steps = 0;
    for (; steps < 3000; ++steps) {
        std::vector<rt::Ref<>> k;
        rt::each<death_knight>([&](death_knight& d) { k.emplace_back(&d); });
        for (auto& d : k) d.destroy(), ++downed;
        if (!rt::exists<grave5_knights_pit>()) break;
        hero().hp = hero().hp_check = hero().hp_max = 1000; // the knights strike back
        h.steps(1);
    }
    std::string slabs;
    rt::each<wall_moving>([&](wall_moving& w) { slabs += std::to_string(w.x) + "," + std::to_string(w.y) + " "; });
    ASSERT_LT(steps, 3000) << "downed " << downed << " pit " << rt::exists<grave5_knights_pit>() << " hero " << hero().x
                           << "," << hero().y << " slabs " << slabs;
    EXPECT_EQ(downed, 2);
    EXPECT_EQ(g::view_bot, area::upper.bot);
    h.steps(200);
    put(centre, 528);
    h.steps(60);
    EXPECT_GT(hero().y, 600) << "the trapdoor is open";
}

// The sluice lever finds the room's two sluice walls and sends them down, lights the gallery's four columns and
// puts them out again through the lever it leaves.
TEST_F(Graveyard6Room, SluiceLeverWorksTheRoomsWallsAndFires)
{
    std::vector<wall_moving*> sluices;
    rt::each<wall_moving>([&](wall_moving& w) {
        if (w.y == grave6::sluice_y) sluices.push_back(&w);
    });
    ASSERT_EQ(sluices.size(), 2u);
    put(440, 1616);
    rt::first<grave5_lever2_1>()->destroy();
    h.steps(100);
    for (auto* w : sluices) EXPECT_EQ(w->y, grave6::sluice_y + 64);
    int lit = 0;
    rt::each<grave_green_fire>([&](grave_green_fire& f) { lit += f.active; });
    EXPECT_EQ(lit, 4);
    EXPECT_FALSE(core::run_held());
    rt::first<grave5_lever2_2>()->destroy();
    h.steps(100);
    for (auto* w : sluices) EXPECT_EQ(w->y, grave6::sluice_y);
}

} // namespace
