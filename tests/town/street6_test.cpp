// The Screening Chamber through the driver: its doors and gates, the zones and levers that open them, the levers
// 3 and the holy sword, the grate puzzles' guards, levers, crossings and resets, the serpent's bridge, and the
// final arena's pan, spawn points, tracks, elite and way out.
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/town/levels/street6.hpp"
#include "content/town/levels/street6_final_arena.hpp"
#include "content/town/levels/street6_grate_puzzle.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "content/town/serpent/serpent.hpp"
#include "content/town/sewer_gates.hpp"
#include "content/town/street_pieces.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "kind_tally.hpp"
#include "level_yard.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/undead/gorgon.hpp"
#include "rooms/room_street6.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"
#include "world/holy_pickups.hpp"
#include "world/pit_plane.hpp"

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {
namespace area = rooms::room_street6;

constexpr double street = 224; // the street's feet line
constexpr double works = 576;  // the works' floor

class Street6 : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_street6");
    }
    exit_door& door(const char* name) { return *static_cast<exit_door*>(named(name)); }
    template <class T> T& only()
    {
        T* t = rt::first<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    /// The one instance of exactly class T (not a child's).
    template <class T> T& exactly()
    {
        T* found = nullptr;
        rt::each<T>([&](T& t) {
            if (t.cls() == rt::Class::of<T>()) found = &t;
        });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void kill_all()
    {
        for (monster* m : all<monster>()) m->deliver(m->hp + 10, 0);
    }
    /// Brings a markers' monsters out at once and kills everything in the room.
    void clear_room()
    {
        for (int i = 0; i < 3; ++i) {
            for (monster_appear* a : all<monster_appear>())
                if (a->timers[monster_appear::wake].running()) a->timers[monster_appear::wake] = 1;
            steps(80);
            kill_all();
        }
    }
    street6_gate_zone& gate_zone(double right_view)
    {
        street6_gate_zone* found = nullptr;
        rt::each<street6_gate_zone>([&](street6_gate_zone& z) {
            if (z.right_view == right_view) found = &z;
        });
        EXPECT_NE(found, nullptr) << right_view;
        return *found;
    }
    /// The hero walked past the puzzle's start line and its guards' fight over, the lever risen and ready.
    street6_lever2& lever_ready(street6_grate_puzzle& p)
    {
        if (p.y < area::street_all.bot) g::view_r = area::street_all.r;
        put_hero(p.x_spawn + 8, p.floor());
        steps(10);
        clear_room();
        until([&] { return p.lever && !p.lever->invul; }, 600);
        EXPECT_TRUE(p.lever);
        return *p.lever;
    }
    static int summoned_ghosts()
    {
        int n = 0;
        rt::each<ghost_appear>([&](ghost_appear& s) { n += s.summoned; });
        rt::each<eyemouth_spawn>([&](eyemouth_spawn& s) { n += s.summoned; });
        rt::each<ghost>([&](ghost& s) { n += s.summoned; });
        rt::each<eyemouth>([&](eyemouth& s) { n += s.summoned; });
        return n;
    }
    static bool solid_at(double x, double y)
    {
        return rt::collision_point<wall>(x, y) || rt::collision_point<platform>(x, y);
    }
};

TEST_F(Street6, EveryDoorLeadsOntoAFloorInsideItsViewAndOnlyTheArenasWayOutStartsShut)
{
    EXPECT_EQ(check_arrivals(), 10);
    for (int pair = 1; pair <= 5; ++pair)
        for (int end = 1; end <= 2; ++end) {
            const std::string name = "street6_door" + std::to_string(pair) + "_" + std::to_string(end);
            EXPECT_EQ(door(name.c_str()).active, name != "street6_door5_2") << name;
        }
    EXPECT_FALSE(door("street_door_exit").active);
    EXPECT_TRUE(door("street6_door5_1").quick_save == false && door("street6_door5_2").quick_save);
    // Three narrow sewer gates start shut; the duct's walls it from its own height down.
    int shut = 0, own_height = 0;
    rt::each<street_sewer_gate1>([&](street_sewer_gate1& g) {
        shut += !g.active && g.wall_x_scale == 1;
        own_height += g.wall_y_shift == 0;
    });
    EXPECT_EQ(shut, 3);
    EXPECT_EQ(own_height, 1);
    // The puzzles count these over the whole room: none waits anywhere before they send their own.
    EXPECT_EQ(rt::count<gorgon>() + rt::count<cacodemon>() + rt::count<tentacle>() + rt::count<serpent>(), 0);
}

TEST_F(Street6, TheGateZonesOpenTheirGateAndWidenTheStreetForTheHeroAndTheDoorsBackUp)
{
    struct Case {
        double right_view;
        bool door2_too;
    };
    for (const Case c : {Case{area::street_mid.r, false}, Case{area::street_all.r, true}}) {
        SCOPED_TRACE(c.right_view);
        auto& zone = gate_zone(c.right_view);
        street_sewer_gate1* nearest = nullptr;
        rt::each<street_sewer_gate1>([&](street_sewer_gate1& g) {
            if (!nearest || std::abs(g.x - zone.x) < std::abs(nearest->x - zone.x)) nearest = &g;
        });
        ASSERT_NE(nearest, nullptr);
        const double door2_before = door("street6_door2_2").camera_view_r;
        put_hero(zone.x + 8, zone.box().bottom);
        steps(29);
        EXPECT_FALSE(nearest->active || nearest->image_speed != 0) << "the gate waits 30 steps";
        steps(4);
        EXPECT_TRUE(nearest->active || nearest->image_speed != 0);
        EXPECT_EQ(g::view_r, c.right_view);
        EXPECT_EQ(door("street6_door1_2").camera_view_r, c.right_view);
        EXPECT_EQ(door("street6_door2_2").camera_view_r, c.door2_too ? c.right_view : door2_before);
    }
}

TEST_F(Street6, LeverOneOpensTheDuctsGateAndMovesTheHallsCameraZoneWest)
{
    rt::Instance& zone = *named("street6_camera_change_main");
    const double zone_x = zone.x;
    street_sewer_gate1* duct = nullptr;
    rt::each<street_sewer_gate1>([&](street_sewer_gate1& g) {
        if (g.wall_y_shift == 0) duct = &g;
    });
    ASSERT_NE(duct, nullptr);
    put_hero(200, works);
    steps(2);
    only<street6_lever1>().destroy();
    steps(2);
    EXPECT_TRUE(duct->active || duct->image_speed != 0);
    EXPECT_EQ(zone.x, zone_x - street6::camera_zone_shift);
    // Past the moved zone the hero sees the second hall through the open gate.
    put_hero(zone.x + 8, works);
    steps(3);
    EXPECT_EQ(g::view_r, area::works2.r);
}

TEST_F(Street6, OnlyTheBreakThatLeavesNoLeverThreeRaisesTheHolySword)
{
    auto levers = all<street6_lever3>();
    ASSERT_EQ(levers.size(), 3u);
    auto& spring = only<street6_sword_spring>();
    const double spring_x = spring.x, spring_foot = spring.box().bottom;
    put_hero(spring_x - 160, works); // out of the sword's reach
    // The spring's pool stands over it until the sword comes up through it.
    const auto pool = [] { return rt::layer_data(rt::find_layer("Water_Tiles_3")); };
    ASSERT_NE(pool(), nullptr);
    EXPECT_FALSE(pool()->stills.empty());
    for (std::size_t i = 0; i < levers.size(); ++i) {
        levers[i]->destroy();
        steps(i + 1 < levers.size() ? 120 : 29);
        EXPECT_FALSE(rt::exists<holy_sword>()) << i;
        EXPECT_TRUE(pool()->visible) << i;
    }
    // A burst of water 30 steps after the last break, the sword 15 steps after that; then the spring goes.
    steps(17);
    auto* sword = rt::first<holy_sword>();
    ASSERT_NE(sword, nullptr);
    EXPECT_FALSE(pool()->visible);
    EXPECT_EQ(sword->x, spring_x);
    EXPECT_LE(std::abs(sword->y - spring_foot), 16);
    until([&] { return !rt::exists<street6_sword_spring>(); }, 2000);
    EXPECT_FALSE(rt::exists<street6_sword_spring>());
}

TEST_F(Street6, EachPuzzleHasAGrateAtEveryTablePointAndItsLeverIsNearestToIt)
{
    std::set<rt::Id> grates;
    int rows = 0;
    for (street6_grate_puzzle* p : all<street6_grate_puzzle>()) {
        for (const GrateRow& r : p->platform) {
            auto* g = street6_grate_puzzle::grate_under(*p, r);
            ASSERT_NE(g, nullptr) << p->cls().name() << " " << r.dx << "," << r.dy;
            grates.insert(g->id());
            ++rows;
        }
        // The lever's break finds the timed trigger nearest it: its own puzzle.
        const timed_trigger* nearest = nullptr;
        double best = 1e18;
        rt::each<timed_trigger>([&](timed_trigger& t) {
            const double d = std::hypot(t.x - p->lever_x, t.y - p->lever_y1);
            if (d < best) best = d, nearest = &t;
        });
        EXPECT_EQ(nearest, p) << p->cls().name();
    }
    EXPECT_EQ(rows, 57);
    EXPECT_EQ(grates.size(), 57u);
    EXPECT_EQ(rt::count<street_temp_platform2>(), 57);
}

TEST_F(Street6, ThePuzzleGuardsComeAndTheLeverWaitsForEveryOneOfTheirKindInTheRoom)
{
    auto& p = exactly<street6_grate_puzzle>();
    put_hero(p.x_spawn - 4, p.floor());
    steps(20);
    EXPECT_FALSE(p.active) << "not past the start line yet";
    put_hero(p.x_spawn + 8, p.floor());
    steps(8);
    EXPECT_EQ(g::view_top, area::street_fight.top);
    EXPECT_EQ(rt::count<tentacle>(), 2);
    EXPECT_EQ(rt::count<cacodemon_appear0>(), 1);
    EXPECT_EQ(rt::count<gorgon_appear0>(), 2);
    clear_room();
    // A gorgon far off in the works holds the lever back.
    auto* far = rt::create<gorgon>(600, works - 40, rt::layer_or_create("Monsters", 100));
    steps(400);
    EXPECT_FALSE(p.lever);
    far->deliver(far->hp + 10, 0);
    until([&] { return bool(p.lever); }, 200);
    ASSERT_TRUE(p.lever);
    EXPECT_EQ(g::view_top, 0);
    street6_lever2& lever = *p.lever;
    EXPECT_EQ(lever.y, p.lever_y1);
    // It rises a pixel every five steps, out of reach, then blinks and can be struck 30 steps later.
    steps(60);
    EXPECT_TRUE(lever.invul);
    EXPECT_GT(lever.y, p.lever_y2);
    EXPECT_FALSE(lever.timers[lever_active::blink].running());
    until([&] { return lever.y <= p.lever_y2; }, 200);
    EXPECT_EQ(lever.y, p.lever_y2);
    steps(29);
    EXPECT_TRUE(lever.invul);
    steps(3);
    EXPECT_FALSE(lever.invul);
}

TEST_F(Street6, TheLeverOpensTheGratesInSequenceAndAMissingGrateShortensIt)
{
    struct Case {
        const char* puzzle;
        int last_opens, over;
    };
    for (const Case c : {Case{"street6_grate_puzzle", 1860, 2085}, Case{"street6_grate_puzzle_east", 1635, 1860},
                         Case{"street6_serpent_bridge", 300, 480}}) {
        SCOPED_TRACE(c.puzzle);
        auto* p = static_cast<street6_grate_puzzle*>(named(c.puzzle));
        ASSERT_NE(p, nullptr);
        auto grate = [&](std::size_t i) { return street6_grate_puzzle::grate_under(*p, p->platform[i]); };
        auto opens = [](street_temp_platform2* g) { return int(g->timers[street_temp_platform2::opening]); };
        p->start_event();
        EXPECT_EQ(opens(grate(p->platform.size() - 1)), c.last_opens);
        EXPECT_EQ(p->timers[street6_grate_puzzle::crossing_over], c.over);
        EXPECT_EQ(opens(grate(0)), p->platform_delay_start);
        // Without its second grate the rest open a gap sooner.
        grate(1)->destroy();
        steps(1);
        p->start_event();
        EXPECT_EQ(opens(grate(p->platform.size() - 1)), c.last_opens - p->platform_delay);
    }
}

TEST_F(Street6, BreakingALeverTwoWakesEveryGhostSpawnerAndAComebackResetsOnlyAfterItsWait)
{
    auto& p = exactly<street6_grate_puzzle>();
    street6_lever2& lever = lever_ready(p);
    const int spawners = rt::count<ghost_eyemouth_spawner>() + rt::count<ghost_ghost_spawner>();
    ASSERT_GT(spawners, 5) << "both pits' and the bridge's";
    // Broken from the far side of the box: the hero stands clear of it while the crossing opens.
    put_hero(p.x - 60, p.floor());
    steps(2);
    lever.destroy();
    steps(4);
    EXPECT_EQ(summoned_ghosts(), spawners);
    EXPECT_FALSE(rt::exists<street6_lever2>());
    // Back in the box before the wait is over: nothing is reset.
    steps(400);
    put_hero(p.x + 40, p.floor());
    steps(4);
    EXPECT_FALSE(rt::exists<street6_lever2>());
    put_hero(p.x - 60, p.floor());
    steps(900 - 410);
    int open = 0;
    rt::each<street_temp_platform2>([&](street_temp_platform2& g) { open += !g.closed(); });
    EXPECT_GT(open, 0) << "the crossing is under way";
    put_hero(p.x + 40, p.floor());
    steps(3);
    EXPECT_TRUE(rt::exists<street6_lever2>()) << "the lever stands again";
    EXPECT_FALSE(p.timers[street6_grate_puzzle::crossing_over].running());
    EXPECT_EQ(summoned_ghosts(), 0);
    // The open grates shut, and those still to come never open.
    steps(400);
    rt::each<street_temp_platform2>([&](street_temp_platform2& g) { EXPECT_TRUE(g.closed()) << g.x << "," << g.y; });
}

TEST_F(Street6, AtTheEndOfTheCrossingTheLeverStandsAgainByItself)
{
    auto& p = exactly<street6_grate_puzzle_east>();
    lever_ready(p).destroy();
    put_hero(p.x - 40, p.floor());
    steps(1860 + 4);
    EXPECT_TRUE(rt::exists<street6_lever2>());
    EXPECT_FALSE(p.lever_reset);
    EXPECT_EQ(summoned_ghosts(), 0);
}

TEST_F(Street6, TheStreetPuzzlesTentaclesRiseUnderTheHeroWhereverHeStandsInTheFightsView)
{
    g::view_r = area::street_all.r; // the gate zones have opened the street as far as the hero has come
    for (street6_grate_puzzle* p : all<street6_grate_puzzle>()) p->active = true; // no guards of their own
    for (street6_grate_puzzle* p : all<street6_grate_puzzle>()) {
        if (p->is<street6_serpent_bridge>()) continue;
        for (double dx = -176; dx <= 176; dx += 44) {
            const double hx = p->x_spawn + dx;
            SCOPED_TRACE(std::string(p->cls().name()) + " x " + std::to_string(hx));
            double feet = p->floor() - 96;
            while (feet < p->floor() + 64 && !solid_at(hx, feet)) ++feet;
            if (feet > p->floor()) continue; // the pit: the acid sets him back on the street
            put_hero(hx, feet);
            steps(30); // the view has come to him, as it has when the guards come
            auto* t = rt::create<tentacle>(p->x, p->floor() + street6_grate_puzzle::tentacle_depth,
                                           rt::layer_or_create("Monsters", 100));
            until([&] { return t->state != tentacle::hidden; }, 300);
            EXPECT_NE(t->state, tentacle::hidden);
            t->destroy();
            steps(1);
        }
    }
}

TEST_F(Street6, AHeroWhoFallsIntoAPitIsSetBackOnTheStreet)
{
    for (street6_grate_puzzle* p : all<street6_grate_puzzle>()) {
        if (p->is<street6_serpent_bridge>()) continue;
        SCOPED_TRACE(p->cls().name());
        g::view_r = area::street_all.r;
        p->active = true; // no guards
        const double edge = p->platform_start_x - 16;
        put_hero(edge - 40, street);
        steps(30);
        // Off a grate high over the acid: he is lifted back before he can stand on the pit's floor.
        put_hero(edge + 120, street - 72);
        until([&] { return hero()->y + 16 <= street && hero()->x < edge; }, 400);
        EXPECT_LE(hero()->y + 16, street);
        EXPECT_LT(hero()->x, edge);
    }
}

TEST_F(Street6, TheSerpentIsUpBeforeTheBridgeCountsItsGuardsAndTheViewComesBackAfter)
{
    auto& p = only<street6_serpent_bridge>();
    const double l = g::view_l, r = g::view_r;
    put_hero(p.x_spawn + 8, p.floor());
    steps(6);
    EXPECT_EQ(g::view_l, p.view_left_set);
    EXPECT_EQ(g::view_r, p.view_right_set);
    // Up out of the water before the bridge first counts its guards, 360 steps after the start.
    until([&] { return rt::exists<serpent>(); }, 360 - 6);
    EXPECT_TRUE(rt::exists<serpent>());
    EXPECT_FALSE(p.lever);
    for (int i = 0; i < 20 && (rt::exists<serpent>() || rt::exists<tentacle>()); ++i) {
        kill_all();
        steps(30);
    }
    until([&] { return bool(p.lever); }, 400);
    EXPECT_TRUE(p.lever);
    EXPECT_EQ(g::view_l, l);
    EXPECT_EQ(g::view_r, r);
}

class Street6Arena : public Street6 {
public:
    street6_final_arena* arena = nullptr;
    void SetUp() override
    {
        Street6::SetUp();
        arena = &only<street6_final_arena>();
        go_down();
    }
    /// Down through door 5 into the arena, as the hero comes.
    void go_down()
    {
        exit_door& d = door("street6_door5_1");
        put_hero(d.x + 8, d.box().bottom);
        steps(2);
        h.hold("up");
        until([&] { return std::abs(hero()->x - d.dest_x) < 2; }, 200);
        h.release("up");
        steps(5);
    }
    void touch() { put_hero(arena->x + 8, arena->floor()); }
};

TEST_F(Street6Arena, EverySpawnPointHasAFloorOnBothSides)
{
    for (int side : {-1, 1})
        for (int n = 1; n <= 12; ++n)
            for (double jitter : {-10.0, 0.0, 10.0}) {
                const auto pt = street6_final_arena::spawn_points[n - 1];
                const double px = arena->x + side * (pt.dx + jitter), py = arena->floor() + pt.dy;
                EXPECT_TRUE(solid_at(px, py) && !solid_at(px, py - 1)) << "point " << n << " side " << side;
            }
}

TEST_F(Street6Arena, ThePanCreepsEastFasterAndFasterUntilTheCameraReachesTheEnd)
{
    EXPECT_EQ(g::view_l, area::arena.l);
    touch();
    steps(2);
    ASSERT_TRUE(rt::exists<street6_arena_pan>());
    EXPECT_FALSE(only<monster_activator>().follow);
    EXPECT_EQ(g::view_top, area::arena_pan.top);
    EXPECT_EQ(g::view_bot, area::arena_pan.bot);
    EXPECT_EQ(g::view_r - g::view_l, 384);
    put_hero(arena->x - 200, arena->floor());
    steps(30);
    EXPECT_TRUE(rt::exists<player_pause_marker>()) << "the run timer stands";
    EXPECT_GT(g::view_l, area::arena.l);
    until([&] { return !rt::exists<street6_arena_pan>(); }, 2000);
    EXPECT_EQ(g::view_r, area::arena.r);
    EXPECT_EQ(g::view_l, area::arena.r - 384);
    steps(46);
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    EXPECT_EQ(g::view_l, area::arena.l);
    EXPECT_EQ(g::view_top, area::arena.top);
    EXPECT_EQ(g::view_bot, area::arena.bot);
}

TEST_F(Street6Arena, ThreeWavesAndACloneEliteThenTheDoorBackAndTheExitOpen)
{
    touch();
    town_test::KindTally came;
    bool elite = false;
    int points_of_wave1 = 0;
    int waves_begun = 0; // read while the arena stands: it goes once its fight is won
    const int limit = 30000;
    int t = 0;
    for (; t < limit && rt::exists<street6_final_arena>(); t += 10) {
        steps(10);
        rt::each<monster_appear>([&](monster_appear& a) { came.count(a); });
        if (rt::exists<trigger_elite_clone>()) elite = true;
        if (rt::exists<street6_final_arena>() && arena->waves_begun == 1 && arena->monster_wave == 1)
            points_of_wave1 = arena->monster_spawn_random;
        if (rt::exists<street6_final_arena>()) waves_begun = arena->waves_begun;
        if (t % 200 == 0) kill_all();
    }
    ASSERT_LT(t, limit);
    EXPECT_EQ(points_of_wave1, 2);
    EXPECT_TRUE(elite);
    EXPECT_EQ(waves_begun, 4) << "three waves and the elite";
    came.expect({{"rat_appear0", 3 * 8},
                 {"imp_appear0", 3 * 3},
                 {"cultist_host_appear0", 3 * 3},
                 {"mutant_appear0", 3},
                 {"cultist_mage_appear0", 6},
                 {"heretic_appear0", 2},
                 {"viper_appear0", 6},
                 {"wyrm_appear0", 2},
                 {"wyvern_appear0", 2},
                 {"gorgon_appear0", 4},
                 {"cheshire_appear0", 2},
                 {"fiend_appear0", 2},
                 {"cacodemon_appear0", 1},
                 {"mutant_appear1", 1}});
    steps(60);
    EXPECT_TRUE(door("street6_door5_2").active);
    EXPECT_TRUE(door("street_door_exit").active);
    EXPECT_TRUE(only<monster_activator>().follow);
}

// The elite comes out high over the arena's middle: its mutant leaps down on to a floor it can fight from, or it
// would hang in the air out of every blow but a shot.
TEST_F(Street6Arena, TheElitesMutantComesDownOnAFloor)
{
    put_hero(arena->x - 200, arena->floor());
    arena->summon(rt::Class::of<mutant_appear1>(), arena->elite_x, arena->elite_y, 2);
    until([] { return rt::exists<mutant>(); }, 200);
    ASSERT_TRUE(rt::exists<mutant>());
    steps(120); // its leap and its rise
    const mutant& m = only<mutant>();
    const rt::Box b = m.box();
    EXPECT_TRUE(solid_at(m.x, b.bottom + 1) && !solid_at(m.x, b.bottom - 1)) << m.x << "," << b.bottom;
}

} // namespace
