// The sepulcher's pieces and scripts on yards built in code: the timed lever pairs, the saving zones, the
// two-floor hall's opening and its cultists, a spider nest, and the hilltop arena from its first coffin to the
// doors it rewrites.
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/levels/grave3_hilltop_arena.hpp"
#include "content/graveyard/levels/grave3_ram_cell.hpp"
#include "content/graveyard/levels/grave3_spider_nest.hpp"
#include "content/graveyard/levels/grave3_two_floor_hall.hpp"
#include "content/graveyard/levels/graveyard3.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "core/globals.hpp"
#include "grave_yard.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/crawler/spider1.hpp"
#include "world/exit_door.hpp"
#include "world/level_totals.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using grave::door;

class Graveyard3 : public grave::GraveYard {
public:
    void TearDown() override
    {
        g::mid_start = {};
        GraveYard::TearDown();
    }
    template <class T> static std::vector<T*> every()
    {
        std::vector<T*> found;
        rt::each<T>([&](T& t) { found.push_back(&t); });
        return found;
    }
    template <class T> static void strike()
    {
        if (auto* l = rt::first<T>()) l->destroy();
    }
};

// Pair 3 keeps a lid at its start spot and, after the first hit, one where it was sent until the next hit,
// which takes that one away at once, even while it is still riding.
TEST_F(Graveyard3, PairThreeSendsItsLidAndTheNextHitTakesTheOldOneAway)
{
    lay("room_grave3_pair3", 1200, 150, [](fixture::Plan& p) { p.put("grave3_lever3_1", 400, 300); });
    ASSERT_EQ(every<grave_platform_movable2>().size(), 1u);
    const rt::Ref<> first = every<grave_platform_movable2>()[0];
    EXPECT_DOUBLE_EQ(first->x, 304);
    EXPECT_DOUBLE_EQ(first->y, 348);
    strike<grave3_lever3_1>();
    h.steps(1);
    EXPECT_TRUE(rt::exists<grave3_lever3_2>());
    EXPECT_FALSE(rt::exists<grave3_lever3_1>());
    h.steps(298);
    EXPECT_FALSE(rt::exists<grave3_lever3_1>()) << "the spent lever stands its 300 steps";
    h.steps(2);
    ASSERT_TRUE(rt::exists<grave3_lever3_1>());
    EXPECT_EQ(every<grave_platform_movable2>().size(), 2u) << "a fresh lid waits at the start spot";
    h.steps(600);
    EXPECT_DOUBLE_EQ(first->x, 304 + 448) << "the first lid has arrived and stays";
    strike<grave3_lever3_1>();
    h.steps(1);
    EXPECT_FALSE(first) << "the arrived lid goes with the next hit";
    ASSERT_EQ(every<grave_platform_movable2>().size(), 1u);
    const rt::Ref<> second = every<grave_platform_movable2>()[0];
    // Struck again while its lid is still on its way, the lever takes that one off the track at once.
    h.steps(300);
    ASSERT_TRUE(rt::exists<grave3_lever3_1>());
    EXPECT_LT(second->x, 304 + 448);
    strike<grave3_lever3_1>();
    h.steps(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(every<grave_platform_movable2>().size(), 1u);
}

// Pair 5's lid falls away 600 steps after the hit wherever it is; pair 4's wall is back down before its lever is.
TEST_F(Graveyard3, PairsFiveAndFourKeepTheirTimes)
{
    lay("room_grave3_pair5", 1200, 150, [](fixture::Plan& p) {
        p.put("grave3_lever5_1", 400, 300);
        p.put("grave3_lever4_1", 800, 200).put("wall_moving", 800, 352, 2, 2);
    });
    const rt::Ref<> lid = rt::first<grave_platform_movable1>();
    ASSERT_TRUE(lid);
    EXPECT_DOUBLE_EQ(lid->x, 816);
    const rt::Ref<> wall = rt::first<wall_moving>();
    strike<grave3_lever5_1>();
    strike<grave3_lever4_1>();
    h.steps(300);
    EXPECT_LT(wall->y, 352) << "the wall rises";
    h.steps(298);
    EXPECT_TRUE(lid);
    h.steps(2);
    EXPECT_FALSE(lid);
    EXPECT_TRUE(rt::exists<grave3_lever5_1>());
    ASSERT_NE(rt::first<grave_platform_movable1>(), nullptr);
    EXPECT_DOUBLE_EQ(rt::first<grave_platform_movable1>()->x, 816) << "a new lid at the start spot";
    h.steps(280);
    EXPECT_DOUBLE_EQ(wall->y, 352) << "the wall is back down";
    EXPECT_FALSE(rt::exists<grave3_lever4_1>());
    h.steps(25);
    EXPECT_TRUE(rt::exists<grave3_lever4_1>());
}

// A hero below the drop's line gets the hall's bounds. One who only brushes it from above keeps the view he has:
// the zone has saved nothing, and writing back its blank fields would pin the view to the room's corner.
TEST_F(Graveyard3, TheDropsZoneWritesBackOnlyWhatItSaved)
{
    struct Case {
        double zone_y;
        bool below;
    };
    for (const Case c : {Case{360, true}, Case{392, false}}) {
        lay("room_grave3_drop", 1200, 150, [&](fixture::Plan& p) { p.put("grave3_camera_change1", 600, c.zone_y); });
        g::view_top = 40, g::view_bot = 560, g::view_l = 16, g::view_r = 1100;
        hero_at(606);
        h.steps(3);
        if (c.below) {
            EXPECT_EQ(g::view_l, 1232);
            EXPECT_EQ(g::view_r, 1648);
            EXPECT_EQ(g::view_bot, 576);
        } else {
            EXPECT_EQ(g::view_l, 16);
        }
        put(200, 300); // away, above the line
        h.steps(4);
        EXPECT_NE(g::view_l, 0) << c.zone_y;
        EXPECT_NE(g::view_bot, 0) << c.zone_y;
        if (!c.below) {
            EXPECT_EQ(g::view_r, 1100);
            EXPECT_EQ(g::view_bot, 560);
        }
    }
}

// The hall opens five steps after the hero's last touch above its line, once: coming back after both fiends
// have come brings no second opening, which would send a third and leave the hall waiting for ever.
TEST_F(Graveyard3, TheTwoFloorHallOpensOnce)
{
    lay("room_grave3_hall", 1600, 150, [](fixture::Plan& p) { p.put("grave3_two_floor_hall", 800, 392, 4, 1); });
    auto* hall = rt::first<grave3_two_floor_hall>();
    ASSERT_NE(hall, nullptr);
    const auto visit = [&] {
        hero_at(820);
        h.steps(10);
        hero_at(300);
        h.steps(10);
    };
    const auto fight = [&](int steps) {
        for (int i = 0; i < steps; i += 10) {
            fixture::cut_down();
            hero().hp = hero().hp_check = hero().hp_max = 1000;
            h.steps(10);
        }
    };
    visit();
    EXPECT_TRUE(hall->opened);
    fight(1900);
    EXPECT_EQ(hall->fiends, 0);
    EXPECT_EQ(hall->cultists, 0);
    hero_at(820);
    h.steps(3);
    EXPECT_FALSE(hall->timers[grave3_two_floor_hall::opening].running()) << "a second touch arms nothing";
    hero_at(300);
    for (int i = 0; i < 300 && rt::exists<grave3_two_floor_hall>(); ++i) fight(10);
    EXPECT_FALSE(rt::exists<grave3_two_floor_hall>()) << "the mutants and mages come and the hall ends";
}

// The stream's twelve cultists come in their fixed order of kinds, 120 steps apart, 210 while a totem stands.
TEST_F(Graveyard3, TheCultistStreamKeepsItsOrderAndSlowsForATotem)
{
    const std::vector<std::string> order{"cultist3_appear0", "cultist2_appear0", "cultist1_appear0",
                                         "cultist2_appear0", "cultist1_appear0", "cultist2_appear0",
                                         "cultist3_appear0", "cultist4_appear0", "cultist1_appear0",
                                         "cultist2_appear0", "cultist1_appear0", "cultist2_appear0"};
    for (const bool totem : {false, true}) {
        lay("room_grave3_stream", 1600, 150, [&](fixture::Plan& p) {
            p.put("grave3_two_floor_hall", 800, 200);
            if (totem) p.put("buff_totem_inactive", 1400, 384);
        });
        auto* hall = rt::first<grave3_two_floor_hall>();
        std::vector<std::string> seen;
        for (int i = 0; i < 12; ++i) {
            for (auto* m : every<monster_appear>()) m->destroy();
            hall->on_timer(grave3_two_floor_hall::cultist_stream);
            ASSERT_NE(rt::first<monster_appear>(), nullptr);
            seen.push_back(rt::first<monster_appear>()->cls().name());
            if (i < 11) {
                EXPECT_EQ(int(hall->timers[grave3_two_floor_hall::cultist_stream]), totem ? 210 : 120);
            }
        }
        EXPECT_EQ(seen, order);
    }
}

// The hall's summons face the way each is written: left, right, or toward the hero, and right where nothing is
// said, as a marker stands of itself. A hero far west of the hall tells the last two apart.
TEST_F(Graveyard3, TheHallsSummonsFaceTheWayTheyAreWritten)
{
    lay("room_grave3_facing", 1600, 150, [](fixture::Plan& p) { p.put("grave3_two_floor_hall", 800, 200); });
    auto* hall = rt::first<grave3_two_floor_hall>();
    ASSERT_NE(hall, nullptr);
    hero_at(100);
    const struct {
        int wave;
        std::vector<std::pair<double, int>> facing; // each marker's x, and its facing
    } waves[] = {
        {grave3_two_floor_hall::opening, {{848, -1}, {752, 1}, {760, -1}, {840, 1}}},
        {grave3_two_floor_hall::mutants, {{800, -1}, {860, -1}, {740, 1}}},
        {grave3_two_floor_hall::more_mutants, {{720, 1}, {880, -1}, {960, -1}, {640, -1}}},
    };
    for (const auto& w : waves) {
        SCOPED_TRACE(w.wave);
        for (auto* m : every<monster_appear>()) m->destroy();
        h.steps(1);
        hall->on_timer(w.wave);
        const auto made = every<monster_appear>();
        ASSERT_EQ(made.size(), w.facing.size());
        for (const auto& [x, facing] : w.facing) {
            const auto m = std::find_if(made.begin(), made.end(), [x](monster_appear* a) { return a->x == x; });
            ASSERT_NE(m, made.end()) << x;
            EXPECT_EQ((*m)->xscale, facing) << x;
        }
    }
}

// A nest sends its fifteen spiders, and once its area is empty the door it keeps opens.
TEST_F(Graveyard3, ANestOpensItsDoorOnceItsSpidersAreDown)
{
    lay("room_grave3_nest", 1200, 150, [](fixture::Plan& p) {
        p.put("grave3_spider_nest", 300, 392, 2, 1);
        p.put("grave3_door1_1", 900, 352).put("grave3_door1_2", 100, 352);
    });
    ASSERT_NE(door("grave3_door1_1"), nullptr);
    EXPECT_FALSE(door("grave3_door1_1")->active);
    hero_at(310);
    h.steps(5);
    hero_at(700);
    int spiders = 0;
    for (int i = 0; i < 600 && rt::exists<grave3_spider_nest>(); ++i) {
        rt::each<spider1_appear0>([&](spider1_appear0& s) {
            if (s.timers[0].running()) return;
            ++spiders;
            s.destroy();
        });
        fixture::cut_down();
        h.steps(5);
    }
    EXPECT_FALSE(rt::exists<grave3_spider_nest>());
    EXPECT_GE(spiders, 12);
    EXPECT_LE(spiders, 15);
    h.steps(30);
    EXPECT_TRUE(door("grave3_door1_1")->active);
}

// The hilltop arena for a hero who strikes down all that comes: every stage passes, the statues wake, and at its
// end the doors and the hill's zone it rewrites reach across the whole room.
TEST_F(Graveyard3, TheHilltopArenaRunsToTheEndAndOpensTheHill)
{
    lay("room_grave3_hill", 2000, 900, [](fixture::Plan& p) {
        p.put("grave3_hilltop_arena", 1000, 240, 1, 10);
        for (double dx : {-192.0, -64.0, 64.0, 192.0}) p.put("wyvern_appear1", 1000 + dx, dx * dx > 9000 ? 272 : 256);
        p.put("grave3_door8_1", 200, 352).put("grave3_door8_2", 1500, 352);
        p.put("grave3_door10_2", 100, 352).put("grave3_door10_1", 1800, 352);
        p.put("grave3_camera_change13", 50, 300);
    });
    g::view_l = 696, g::view_r = 1304, g::view_top = 0, g::view_bot = 600;
    hero_at(1010);
    h.steps(2);
    hero_at(1100); // past the line: the arena shuts five steps later
    int statues = 0;
    const int steps = until(
        [&] {
            statues = std::max(statues, 4 - static_cast<int>(every<wyvern_appear1>().size()));
            fixture::cut_down();
            rt::each<breakable>([](breakable& b) { b.destroy(); });
            return !rt::exists<grave3_hilltop_arena>();
        },
        20000);
    ASSERT_LT(steps, 20000) << "stuck at stage " << rt::first<grave3_hilltop_arena>()->wave;
    EXPECT_EQ(statues, 4);
    EXPECT_EQ(g::view_l, 0);
    EXPECT_EQ(g::view_r, 2000);
    EXPECT_EQ(door("grave3_door8_1")->camera_view_r, 2000);
    EXPECT_EQ(door("grave3_door10_2")->camera_view_r, 2000);
    EXPECT_EQ(static_cast<camera_change*>(rt::Class::find("grave3_camera_change13").first())->right_side, 2000);
}

// Start point 1 opens in the deep crypt at its door's view with the tunnel's wall and lever gone; an ordinary
// start keeps both, and the starter does not stay.
TEST_F(Graveyard3, TheFirstStartOpensTheDeepCryptWithItsTunnelOpen)
{
    for (const bool mid : {true, false}) {
        g::mid_start = mid ? rt::Class::of<grave_mid_starter1>() : rt::Class{};
        enter("room_graveyard3", 4);
        EXPECT_EQ(rt::exists<grave_mid_starter1>(), mid);
        EXPECT_EQ(rt::exists<grave3_lever8>(), !mid);
        EXPECT_EQ(rt::collision_point<wall_moving>(2768, 1648) != nullptr, !mid);
        if (mid) {
            const exit_door* d = door("grave3_door10_1");
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(g::view_top, 1296);
            EXPECT_EQ(g::view_l, 1840);
            EXPECT_EQ(g::view_r, 3104);
            EXPECT_EQ(g::view_bot, d->camera_view_bot);
            EXPECT_EQ(hero().x, rt::first<grave_mid_starter1>()->x);
            h.steps(90);
            shot("graveyard3_first_start.png");
        } else {
            EXPECT_EQ(g::view_r, 976);
            EXPECT_EQ(g::view_bot, 352);
            h.steps(60);
            shot("graveyard3_arrival.png");
        }
    }
}

// The ram cell's ram stays on its ledge across the west shaft from a beast, who has no shot; he is not held there:
// dropping into the shaft leaves the ram out of the view, which ends the fight.
TEST_F(Graveyard3, TheRamAcrossTheShaftCannotHoldItsCell)
{
    h.run_line("hero werewolf"); // a real hero, whom the level's camera follows down the shaft
    enter("room_graveyard3", 30);
    const grave3_ram_cell* cell = rt::first<grave3_ram_cell>();
    ASSERT_NE(cell, nullptr);
    h.run_line(fmt::format("at {:.0f} {:.0f}", cell->x + 4, cell->floor()));
    ASSERT_LT(until([] { return rt::exists<ram>(); }, 400), 400) << "the elite ram comes";
    h.steps(600);
    ASSERT_TRUE(rt::exists<grave3_ram_cell>()) << "the ram across the shaft keeps the fight on";
    hold_for("right", 60);
    EXPECT_LT(until([] { return !rt::exists<grave3_ram_cell>(); }, 1200), 1200) << "down the shaft, the fight ends";
}

} // namespace
