// The works' second level in the room itself: the shut-in that acts once, the alarm, the floors' displays and
// hatches, the acid climbing, the flooded floor's waves, the elite arena's elites and what they split into, the
// bubbles an elite rises from, the room left without acid, walls or displays at the end, and the way back east
// over the hall that gives the view its reach again.
#include "combat/artifacts.hpp"
#include "combat/monster_activator.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/levels/elite_acid_emerge.hpp"
#include "content/toxic/levels/toxic2_arenas.hpp"
#include "content/toxic/levels/toxic2_covers.hpp"
#include "content/toxic/levels/toxic2_rising_acid.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "core/global_stats.hpp"
#include "core/hold.hpp"
#include "core/music.hpp"
#include "core/progress_tables.hpp"
#include "monsters/beast/cheshire.hpp"
#include "works_level.hpp"
#include "world/moving_pieces.hpp"
#include "world/pit_plane.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class Toxic2 : public toxic::WorksLevel {
public:
    void SetUp() override
    {
        WorksLevel::SetUp();
        enter_level("room_toxic2");
        hero().hp = 1000;
        pool = the<toxic2_rising_acid>().place<toxic_acid>(toxic2_rising_acid::pool_x, toxic2_rising_acid::acid_y[0]);
        ASSERT_TRUE(pool.get());
    }
    void TearDown() override
    {
        if (g::item_active.size() > 19) g::item_active[19] = 0;
        WorksLevel::TearDown();
    }
    rt::Ref<toxic_acid> pool;
    /// The pool the shut-in's trigger finds at the sump's mouth.
    toxic_acid& rising_pool() { return *pool.get(); }
    toxic2_event_contamination& display(int n)
    {
        return *static_cast<toxic2_event_contamination*>(
            rt::Class::of<toxic2_event_contamination>().list()[static_cast<std::size_t>(n - 1)]);
    }
    /// Walks the hero into the shaft's trigger from the hall and on past it, as far as `x`.
    void walk_in(double x = 340)
    {
        auto& trigger = the<toxic2_rising_acid>();
        put(trigger.x + 16, 784);
        h.steps(2);
        put(x, 784);
    }
};

TEST_F(Toxic2, TheShutInActsOnceAndHoldsTheRunWithOneMarker)
{
    auto& trigger = the<toxic2_rising_acid>();
    auto* door = trigger.place<wall_moving>(trigger.x, trigger.y);
    ASSERT_NE(door, nullptr);
    const double seat = door->y + toxic2_rising_acid::door_drop;
    // Touched and left to the right: the door stays up.
    put(trigger.x + 20, 784);
    h.steps(1);
    put(trigger.x + 80, 784);
    h.steps(4);
    EXPECT_FALSE(trigger.shut);
    walk_in();
    h.steps(4);
    ASSERT_TRUE(trigger.shut);
    // Touched again while the door comes down: it neither drives the door on past its seat nor starts again.
    for (int i = 0; i < 30; ++i) {
        put(trigger.x + 20, 784);
        h.steps(1);
    }
    put(300, 784);
    h.steps(200);
    EXPECT_EQ(door->y, seat);
    EXPECT_EQ(rt::count<player_pause_marker>(), 1);
    EXPECT_EQ(rising_pool().y_speed, 1);
}

TEST_F(Toxic2, TheAlarmSoundsFourTimesFiftyStepsApartThenTheFirstFloorCountsDown)
{
    auto& trigger = the<toxic2_rising_acid>();
    walk_in();
    h.steps(3);
    ASSERT_TRUE(trigger.shut);
    EXPECT_FALSE(display(1).show_warning) << "the first floor's sign is dark until the alarm";
    until([&] { return trigger.timers[toxic2_rising_acid::alarm_again].running(); }, 120);
    ASSERT_TRUE(display(1).show_warning);
    std::vector<int> left;
    for (int i = 0; i < 200; ++i) {
        const int before = trigger.alarms;
        h.steps(1);
        if (trigger.alarms != before) left.push_back(i);
    }
    ASSERT_EQ(left.size(), 3u) << "three more after the first";
    EXPECT_EQ(left[1] - left[0], 50);
    EXPECT_EQ(left[2] - left[1], 50);
    until([&] { return display(1).show_level; }, 200);
    EXPECT_TRUE(display(1).show_level);
    EXPECT_FALSE(display(2).show_level);
    EXPECT_TRUE(the<monster_activator>().follow);
    EXPECT_FALSE(core::run_held());
}

TEST_F(Toxic2, AFloorsHatchOpensOnlyOnceNothingStrikableOrWaitingIsLeftInView)
{
    auto& trigger = the<toxic2_rising_acid>();
    walk_in();
    until([&] { return display(1).show_level; }, 600);
    wall_moving* hatch = nullptr;
    rt::each<wall_moving>([&](wall_moving& w) {
        if (w.y == 608) hatch = &w;
    });
    ASSERT_NE(hatch, nullptr);
    const double x0 = hatch->x;
    h.steps(60);
    EXPECT_EQ(hatch->x, x0) << "the floor's monsters are still about";
    sweep();
    // A marker still waiting in view holds the hatch too.
    auto* marker = rt::Class::of<slime_s_appear>().create(200, 780, rt::layer_or_create("Monsters", 100));
    static_cast<slime_appear*>(marker)->auto_rise = false;
    h.steps(60);
    EXPECT_EQ(hatch->x, x0);
    marker->destroy();
    until([&] { return std::abs(hatch->x - x0) >= 80; }, 300);
    EXPECT_EQ(std::abs(hatch->x - x0), 80);
    EXPECT_EQ(trigger.acid_level, 0);
}

TEST_F(Toxic2, AGaugeRevealsStandsStillInAPauseAndRaisesTheAcidOnceAtItsTop)
{
    auto& trigger = the<toxic2_rising_acid>();
    trigger.acid = &rising_pool();
    auto& d = display(1);
    d.show_level = true;
    h.steps(25);
    EXPECT_EQ(d.level_index, 4) << "the reveal takes 24 steps";
    h.steps(130);
    const int index = d.level_index, frame = d.level_frame;
    g::monster_pause = true;
    h.steps(40);
    EXPECT_EQ(d.level_frame, frame);
    EXPECT_EQ(d.level_index, index);
    g::monster_pause = false;
    until([&] { return d.level_index == d.level_images - 1; }, 120 * 16);
    ASSERT_EQ(d.level_index, d.level_images - 1);
    h.steps(2);
    EXPECT_TRUE(d.level_raised);
    EXPECT_EQ(trigger.acid_level, 1);
    EXPECT_EQ(rising_pool().y_dest, 624);
    d.raise();
    EXPECT_EQ(trigger.acid_level, 1) << "a display raises the acid once";
}

TEST_F(Toxic2, ReachingTheNextFloorRaisesTheAcidOntoTheOneLeftAndMarksItsDisplay)
{
    auto& trigger = the<toxic2_rising_acid>();
    trigger.acid = &rising_pool();
    sweep();
    const rt::Ref<> floor2 = rt::Class::find("toxic2_floor_trigger").first(); // its memory goes with it
    ASSERT_TRUE(floor2);
    const rt::Box b = floor2->box();
    // Up the first floor's ladder, the view on the shaft.
    g::view_l = 16, g::view_r = 400, g::view_top = 416, g::view_bot = 640;
    put(100, 784);
    h.steps(40);
    put((b.left + b.right) / 2.0, b.bottom - 16);
    h.steps(3);
    EXPECT_TRUE(g::monster_pause) << "15 steps of pause as he reaches the floor";
    EXPECT_EQ(trigger.acid_level, 1);
    EXPECT_TRUE(display(1).level_raised);
    EXPECT_TRUE(display(2).show_level);
    h.steps(16);
    EXPECT_FALSE(g::monster_pause);
    EXPECT_FALSE(floor2);
    // The first floor's gauge, still running, raises nothing more.
    display(1).show_level = true;
    display(1).level_index = display(1).level_images - 2;
    h.steps(200);
    EXPECT_EQ(trigger.acid_level, 1);
    // And past the fourth level the acid goes no higher.
    for (int i = 0; i < 5; ++i) trigger.raise_acid();
    EXPECT_EQ(rising_pool().y_dest, 144);
}

TEST_F(Toxic2, TheFloodedFloorStopsKillingAndItsSlimesLeapAwayFromTheHero)
{
    auto& arena = the<toxic2_flooded_arena>();
    sweep();
    auto& pool = rising_pool();
    const rt::Box b = arena.box();
    g::view_l = 16, g::view_r = 400, g::view_top = 16, g::view_bot = 256;
    put(b.left + 40, 112);
    pool.float_y = pool.y = 150;
    pool.y_dest = 150;
    h.steps(2);
    ASSERT_TRUE(arena.active);
    EXPECT_FALSE(pool.deadly_hazard);
    h.steps(2);
    EXPECT_TRUE(pool.plane.get()) << "from now on a fall in carries him back";
    until([&] { return rt::exists<slime_s>(); }, 320);
    ASSERT_TRUE(rt::exists<slime_s>());
    rt::each<slime_s>([&](slime_s& s) { EXPECT_GE(s.x, hero().x + 64) << "away from a hero by the left end"; });
}

// The support slimes rise where the arena's rows lie and never fall: wherever the draw puts one, a floor must be
// under its feet, or it hangs over the acid out of reach and the phase never ends.
TEST_F(Toxic2, TheEliteArenasSupportSlimesRiseOnAFloor)
{
    auto& arena = the<toxic2_elite_arena>();
    auto& slime = *arena.place(rt::Class::of<slime_s>(), arena.x_mid, arena.slime_y1);
    std::vector<std::string> adrift;
    for (const double row : {arena.slime_y1, arena.slime_y2})
        for (const int side : {-1, 1})
            for (int off = 24; off <= 88; ++off) {
                slime.x = arena.x_mid + side * off, slime.y = row;
                const rt::Box b = slime.box();
                const bool floor =
                    rt::collision_point<platform>(slime.x, b.bottom) || rt::collision_point<wall>(slime.x, b.bottom);
                const bool sunk = rt::collision_point<platform>(slime.x, b.bottom - 1);
                if (!floor || sunk) adrift.push_back(fmt::format("{},{}", slime.x, slime.y));
            }
    EXPECT_TRUE(adrift.empty()) << fmt::format("{}", fmt::join(adrift, "; "));
}

TEST_F(Toxic2, ElitesRiseWithTheirHealthAndSplitIntoTwoSummonedSlimes)
{
    auto& arena = the<toxic2_elite_arena>();
    for (int weakened : {0, 1}) {
        SCOPED_TRACE(weakened);
        if (g::item_active.size() <= 19) g::item_active.resize(69, 0);
        g::item_active[19] = weakened;
        sweep();
        g::view_l = 944, g::view_r = 1328, g::view_top = 160, g::view_bot = 416;
        arena.elites = 1;
        auto& cat = *static_cast<cheshire*>(arena.place(rt::Class::of<cheshire>(), arena.x_mid, 260));
        arena.then(toxic2_elite_arena::make_elites, 1);
        h.steps(2);
        EXPECT_EQ(cat.hp, 18 - 7 * weakened);
        EXPECT_EQ(cat.my_speed, toxic2_elite_arena::made_speed);
        EXPECT_EQ(cat.bomb_timer_activate, 180);
        ASSERT_TRUE(rt::exists<toxic2_event_elite_spawner>());
        cat.deliver(1000, breakable::plain);
        until([] { return !rt::exists<toxic2_event_elite_spawner>(); }, 30);
        int summoned = 0;
        rt::each<slime_s>([&](slime_s& s) { summoned += s.summoned && !s.merging; });
        EXPECT_EQ(summoned, 2);
    }
}

TEST_F(Toxic2, AnEliteGathersFromSevenRingsOfBubblesAndRisesNinetyStepsAfterTheLast)
{
    sweep();
    const double spot_x = 1136, spot_y = 248;
    for (int late : {0, 40}) {
        SCOPED_TRACE(late);
        const rt::Ref<monster_appear> marker(static_cast<monster_appear*>(
            rt::Class::of<cheshire_appear0>().create(spot_x, spot_y, rt::layer_or_create("Monsters", 100))));
        marker.get()->timers[0].cancel();
        auto& e = *static_cast<elite_acid_emerge_control*>(
            rt::Class::of<elite_acid_emerge_control>().create_at_depth(spot_x, spot_y, 115));
        e.acid_y = 306;
        if (late) e.delay(late);
        const rt::Ref<elite_acid_emerge_control> control(&e);
        int last_bubble = -1, woken = -1;
        std::size_t made = 0;
        std::vector<double> ring1, ring7;
        for (int step = 0; step < 900 && control.get(); ++step) {
            h.steps(1);
            if (!control.get()) break;
            if (control.get()->bubble_list.size() != made) {
                made = control.get()->bubble_list.size();
                last_bubble = step;
            }
            if (woken < 0 && marker.get() && marker.get()->timers[0].running()) woken = step;
        }
        ASSERT_EQ(made, 84u);
        EXPECT_GE(last_bubble, 150 + late + 200);
        EXPECT_EQ(woken - last_bubble, 90);
        EXPECT_FALSE(rt::exists<elite_acid_emerge_particle>());
        sweep();
    }
}

TEST_F(Toxic2, DroppingIntoTheTankHallLocksTheViewOnTheEliteArena)
{
    sweep();
    put(1120, 170); // falling through the drop from the corridor
    h.steps(60);
    ASSERT_TRUE(the<toxic2_elite_arena>().active);
    EXPECT_EQ(g::view_l, 944);
    EXPECT_EQ(g::view_r, 1328);
    EXPECT_EQ(g::view_top, 160);
    EXPECT_EQ(g::view_bot, 416);
}

// The drop he came down by stays open over the tank hall's middle ledge, and its zone widens the view over the
// hall whenever he touches it; a jump up into it mid-fight must not hand the arena a monster beyond its shut
// doors to wait for.
TEST_F(Toxic2, AJumpBackUpIntoTheDropKeepsTheEliteArenasViewAndItsCount)
{
    auto& arena = the<toxic2_elite_arena>();
    sweep();
    put(1120, 170);
    h.steps(60);
    ASSERT_TRUE(arena.active);
    // Beyond the east door, out of his reach but inside the bounds the drop's zone writes.
    auto* beyond = rt::create<slime_s>(1400, 384, rt::layer_or_create("Monsters", 100));
    ASSERT_NE(beyond, nullptr);
    beyond->merging = false;
    put(1120, 200); // his head up in the drop
    h.steps(1);
    EXPECT_EQ(g::view_l, toxic2_elite_arena::lock_l);
    EXPECT_EQ(g::view_r, toxic2_elite_arena::lock_r);
    EXPECT_EQ(g::view_top, toxic2_elite_arena::lock_top);
    EXPECT_EQ(g::view_bot, toxic2_elite_arena::lock_bot);
    until([] { return rt::exists<cheshire_appear0>(); }, 600);
    EXPECT_TRUE(rt::exists<cheshire_appear0>()) << "the first elite is raised though a slime waits beyond the door";
    EXPECT_TRUE(beyond->exists());
}

// The arena counts what stands in its view, and its view reaches 64 px above the tank hall's ceiling: that band
// is rock but for the drop he came down by, so that nothing on the corridor over it keeps the arena from ending
// while the hero is shut in below.
TEST_F(Toxic2, NoCatStandsInTheRoomBeforeTheEliteArenaRaisesItsOwn)
{
    // The arena's support wave counts every cat in the room, wherever it stands: one placed elsewhere would count
    // as an elite and hold the slimes back.
    EXPECT_EQ(rt::count<cheshire>(), 0);
    EXPECT_EQ(rt::count<cheshire_appear0>(), 0);
}

TEST_F(Toxic2, NothingStandsInTheEliteArenasViewWhereTheHeroCannotFollow)
{
    std::vector<int> open;
    for (int x = 944; x < 1328; x += 8) {
        if (x >= 1088 && x < 1152) continue; // the drop
        for (int y = 160; y < 224; y += 8)
            if (!rt::collision_point<wall>(x, y)) {
                open.push_back(x);
                break;
            }
    }
    EXPECT_TRUE(open.empty()) << "open above the ceiling at x " << (open.empty() ? 0 : open.front());
}

TEST_F(Toxic2, TheElitesEndLeavesNoAcidWallOrDisplayAnywhere)
{
    auto& arena = the<toxic2_elite_arena>();
    sweep();
    arena.active = true;
    g::view_l = 944, g::view_r = 1328, g::view_top = 160, g::view_bot = 416;
    arena.then(toxic2_elite_arena::doors, 1);
    h.steps(250);
    EXPECT_EQ(rt::count<toxic_acid>(), 0);
    EXPECT_EQ(rt::count<wall_moving>(), 0);
    EXPECT_EQ(rt::count<toxic2_event_contamination>(), 0);
    EXPECT_TRUE(rt::Class::find("toxic2_camera_change9").first()) << "the way east is opened to the view";
    EXPECT_FALSE(rt::exists<toxic2_elite_arena>());
}

// After the elite arena the hero may go back west over the hall, whose zone by the shaft door narrows the view to
// the hall again. The zone the arena leaves behind gives the view back its reach east, so every way from the
// hall's floor to the tank hall's west door must pass through it: no hero, however he climbs, leaves the view
// behind on his way east again.
class Toxic2WayBack : public Toxic2 {
public:
    void SetUp() override
    {
        Toxic2::SetUp();
        auto& arena = the<toxic2_elite_arena>();
        sweep();
        arena.active = true;
        // The bounds it gives back are those the drop into the tank hall wrote as he came down.
        arena.view_l_temp = 400, arena.view_r_temp = 1728, arena.view_top_temp = 176, arena.view_bot_temp = 832;
        g::view_l = 944, g::view_r = 1328, g::view_top = 160, g::view_bot = 416;
        arena.then(toxic2_elite_arena::doors, 1);
        h.steps(250);
        zone = rt::Class::find("toxic2_camera_change9").first();
        ASSERT_NE(zone, nullptr);
        // Back on the hall's floor by the shaft door, as a hero who went back west has it.
        put(412, 784);
        h.steps(5);
        ASSERT_EQ(g::view_r, 944) << "the shaft door's zone keeps the view to the hall";
    }
    rt::Instance* zone = nullptr;
};

TEST_F(Toxic2WayBack, EveryWayFromTheHallsFloorToTheTankHallPassesTheZoneThatWidensTheView)
{
    // Every point of open air the hero could pass through, whatever his leaps, from the hall's floor; the zone's
    // box is left out, as if it were rock.
    const rt::Box z = zone->box();
    const int l = static_cast<int>(g::view_l), r = static_cast<int>(g::view_r);
    const int top = static_cast<int>(g::view_top), bot = static_cast<int>(g::view_bot);
    constexpr int cell = 4;
    const int w = (r - l) / cell, rows = (bot - top) / cell;
    const auto open = [&](int i, int j) {
        const double x = l + i * cell + 2, y = top + j * cell + 2;
        const bool in_zone = x >= z.left && x < z.right && y >= z.top && y < z.bottom;
        return !in_zone && !rt::collision_point<wall>(x, y);
    };
    std::vector<char> seen(static_cast<std::size_t>(w * rows), 0);
    std::vector<std::pair<int, int>> todo{{(700 - l) / cell, (790 - top) / cell}};
    ASSERT_TRUE(open(todo[0].first, todo[0].second));
    std::string door;
    while (!todo.empty() && door.empty()) {
        const auto [i, j] = todo.back();
        todo.pop_back();
        if (i < 0 || j < 0 || i >= w || j >= rows || seen[static_cast<std::size_t>(j * w + i)] || !open(i, j)) continue;
        seen[static_cast<std::size_t>(j * w + i)] = 1;
        const int x = l + i * cell, y = top + j * cell;
        if (x >= 928 && y >= 352 && y < 400) door = std::to_string(x) + ", " + std::to_string(y);
        for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) todo.emplace_back(i + di, j + dj);
    }
    EXPECT_EQ(door, "") << "the west door reached past the zone";
}

TEST_F(Toxic2WayBack, FromTheTopOfTheClimbHeWalksIntoTheTankHallInView)
{
    put(600, 400); // on the climb's last grating, under the gallery's high end
    until([&] { return std::abs(rt::view().x + 192 - hero().x) < 8; }, 600); // the view has come over to him
    h.hold("right");
    int left_behind = -1;
    for (int i = 0; i < 420 && hero().x < 1000; ++i) {
        if (i == 4) h.hold("z"); // up onto the gallery
        if (i == 24) h.release("z");
        h.steps(1);
        const double vx = rt::view().x;
        if (left_behind < 0 && (hero().x < vx || hero().x >= vx + 384)) left_behind = static_cast<int>(hero().x);
    }
    h.release("right");
    EXPECT_GE(hero().x, 1000) << "through the west door";
    EXPECT_EQ(g::view_r, 1728);
    EXPECT_EQ(left_behind, -1) << "out of view at x " << left_behind;
}

TEST_F(Toxic2, ALoosePanelBeatenInLiftsItsCoverAndWidensTheRoofsView)
{
    auto& cover = the<toxic2_cover_black1>();
    const double edge = cover.box().right;
    toxic_fake_wall* panel = nullptr;
    rt::each<toxic_fake_wall>([&](toxic_fake_wall& w) {
        if (w.overlaps(cover) || std::abs(w.x - cover.x) <= 16) panel = &w;
    });
    ASSERT_NE(panel, nullptr);
    h.steps(10);
    EXPECT_TRUE(rt::exists<toxic2_cover_black1>()) << "it lies on its panel";
    panel->deliver(100, breakable::plain);
    h.steps(10);
    EXPECT_FALSE(rt::exists<toxic2_cover_black1>());
    EXPECT_EQ(g::view_r, edge);
    auto* zone7 = static_cast<camera_change*>(rt::Class::find("toxic2_camera_change7").first());
    ASSERT_NE(zone7, nullptr);
    EXPECT_EQ(zone7->right_side, edge);
}

} // namespace
