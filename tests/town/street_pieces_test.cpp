// The town's small pieces, stood in the creature's park with its fight taken away: the back-wall sewer gate keeps
// its door in step, a fog bank dissolves once into a working door, the sewer grate stands open 292 steps (more
// while the run is paused), the stink vents puff on their own clocks and stop at a ceiling, and the balloon pops
// for its achievement.
#include "combat/terrain_classes.hpp"
#include "content/town/creature/creature.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "content/town/park_pieces.hpp"
#include "content/town/street_pieces.hpp"
#include "core/globals.hpp"
#include "offline_store.hpp"
#include "world/exit_door.hpp"
#include "world/world_fixture.hpp"

#include <map>
#include <set>

namespace {

constexpr double floor_line = 224;

// Each test gets a fresh creature's room with the fight and the fog removed, then stands its own
// pieces in it, some of them at doors the room already has at x 16 and 336.
class Pieces : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        enter("room_creature", 2);
        rt::each<creature_control>([](creature_control& c) { c.destroy(); });
        // The room's own fog goes too, since tests below wait until no street_fog_door exists and
        // one left over would keep them waiting to their limit.
        rt::each<street_fog_door>([](street_fog_door& f) { f.destroy(); });
        put(120, floor_line - 16);
        h.steps(2);
    }
    // Needs a door within a pixel of x, as the room has at 16 and 336; should two match, the one
    // visited last is returned.
    exit_door& door_at(double x)
    {
        exit_door* found = nullptr;
        rt::each<exit_door>([&](exit_door& d) {
            if (std::abs(d.x - x) < 1) found = &d;
        });
        return *found;
    }
    rt::Layer layer(const char* name) { return rt::layer_or_create(name, 300); }
};

TEST_F(Pieces, TheBackWallSewerGateKeepsItsDoorInStep)
{
    exit_door& d = door_at(16);
    ASSERT_FALSE(d.active);
    auto* g = rt::create<street_sewer_gate_bg>(d.x + 16, d.box().bottom, layer("Doors"));
    g->on_user(street_sewer_gate_bg::start_closed_op);
    g->on_room_start(); // binds to the door under it
    h.steps(2);
    EXPECT_FALSE(d.active);
    g->open();
    const int travel = g->travel_steps();
    h.steps(1);
    g->close(); // asked while it moves: nothing changes
    EXPECT_TRUE(g->moving());
    // With the step before close() this makes travel - 1 steps since open(), just short of the
    // gate's arrival. The three that follow reach travel + 2, which leaves room for the door to
    // follow a step later.
    h.steps(travel - 2);
    EXPECT_FALSE(d.active) << "the door waits for the gate to stand open";
    h.steps(3);
    EXPECT_TRUE(g->active);
    EXPECT_TRUE(d.active) << "usable from the step after";
    // No step runs between this call and the check, so the door has to be shut inside close()
    // itself.
    g->close();
    EXPECT_FALSE(d.active) << "and unusable as soon as it starts to close";
}

TEST_F(Pieces, AFogBankDissolvesOnceAndThenTheDoorUnderItWorks)
{
    exit_door& d = door_at(16 + 320);
    auto* f = rt::create<street_fog_door>(d.x + 16, floor_line, layer("Fog_Doors"));
    f->open();
    h.steps(5);
    f->open(); // a second call starts nothing again
    EXPECT_FALSE(d.active) << "shut while the fog thins";
    for (int i = 0; i < 200 && rt::exists<street_fog_door>(); ++i) h.steps(1);
    EXPECT_FALSE(rt::exists<street_fog_door>());
    EXPECT_TRUE(d.active);

    // Fog removed outright leaves its door as it was.
    exit_door& other = door_at(16);
    auto* g = rt::create<street_fog_door>(other.x + 16, floor_line, layer("Fog_Doors"));
    // Destroyed without open(): a door must be freed by the dissolving, not by the bank's mere
    // absence.
    g->destroy();
    h.steps(5);
    EXPECT_FALSE(other.active);
}

TEST_F(Pieces, ASewerGrateStandsOpen292StepsAndLongerWhileTheRunIsPaused)
{
    for (const int paused : {0, 40}) {
        SCOPED_TRACE(paused);
        auto* g = rt::create<street_temp_platform2>(200, floor_line - 40, layer("Walls"));
        g->timers[street_temp_platform2::opening] = 1;
        h.steps(1);
        int open = 0, steps = 0;
        for (; steps < 500; ++steps) {
            // With paused at 40 the flag is up for steps 100 to 139, and the grate should shut
            // about 332 steps in; with 0 it is never raised.
            if (steps == 100) g::monster_pause = paused > 0;
            if (steps == 100 + paused) g::monster_pause = false;
            h.steps(1);
            if (g->my_platform) ++open;
            // The first steps are passed over so that a grate barely begun to open is not taken
            // for one that has shut again.
            if (steps > 20 && g->closed()) break;
        }
        g::monster_pause = false;
        EXPECT_NEAR(steps, 292 + paused, 8) << "from the start of its opening to shut";
        EXPECT_GT(open, 250 + paused) << "a ledge stands while it is open";
        EXPECT_FALSE(g->my_platform);
        g->destroy();
    }
}

TEST_F(Pieces, VentsPuffOnTheirOwnClocksAndStopAtAWall)
{
    auto* early = rt::create<street_toxic_grate_v>(160, floor_line, layer("Walls"));
    auto* late = rt::create<street_toxic_grate_v>(240, floor_line, layer("Walls"));
    early->timer_start = 60, late->timer_start = 120;
    rt::create<street_toxic_grate_v>(300, floor_line, layer("Walls"));
    rt::create<wall>(296, floor_line - 40, layer("Walls")); // a ceiling 40 px over the third
    std::map<double, std::set<int>> puffs_by_x;             // the steps each vent's puffs were first seen
    // A puff may be met on many steps; its id lets it be counted once, at the step it appears.
    std::set<rt::Id> seen;
    std::map<double, int> count;
    for (int step = 0; step < 420; ++step) {
        h.steps(1);
        rt::each<poop_stink>([&](poop_stink& p) {
            if (!seen.insert(p.id()).second) return;
            // A puff is credited to a vent by its column, so one at 243 goes to the vent at 240.
            // The vents must stay far enough apart for this.
            const double owner = p.x < 200 ? 160 : p.x < 270 ? 240 : 300;
            puffs_by_x[owner].insert(step);
            count[owner] += 1;
        });
    }
    ASSERT_FALSE(puffs_by_x[160].empty());
    ASSERT_FALSE(puffs_by_x[240].empty());
    EXPECT_EQ(*puffs_by_x[240].begin() - *puffs_by_x[160].begin(), 60) << "out of step by their starts";
    EXPECT_EQ(count[160] % 8, 0) << "a full line of eight each cycle";
    EXPECT_GT(count[300], 0);
    // Distinct steps stand for cycles, and the integer division gives the whole part of the mean:
    // 15 puffs in 2 cycles pass as 7, 16 fail as 8.
    EXPECT_LT(count[300] / static_cast<int>(puffs_by_x[300].size()), 8) << "fewer under the low ceiling";
}

TEST_F(Pieces, TheBalloonDriftsAndPopsForItsAchievement)
{
    const town_test::OfflineStore store;
    auto* b = rt::create<street_balloon>(200, 120, layer("Breakables"));
    const double x0 = b->x;
    h.steps(100);
    EXPECT_EQ(b->x, x0 + 4) << "one pixel every 25 steps";
    const double score = g::current_score;
    b->deliver(1, 0);
    h.steps(20);
    EXPECT_FALSE(rt::exists<street_balloon>());
    EXPECT_EQ(store.steam.unlocked.count("BALLOON"), 1U);
    EXPECT_DOUBLE_EQ(g::current_score - score, 17) << "a small monster of 17";
}

} // namespace

namespace {

TEST_F(Pieces, TheGlimpsePeersAsTheHeroNearsThenDucksAwayAndLiftsTheFogBelow)
{
    auto* fog = rt::create<street_fog_door>(352, floor_line, layer("Fog_Doors"));
    auto* p = rt::create<creature_peek>(352, floor_line - 48, layer("Monsters"));
    struct Case {
        double hero_x;
        int image;
    };
    // The glimpse is at 352, so these are distances of 232, 152 and 112 px for pictures 0, 1 and
    // 2.
    for (const Case k : {Case{120, 0}, Case{200, 1}, Case{240, 2}}) {
        put(k.hero_x, floor_line - 16);
        h.steps(3);
        EXPECT_EQ(static_cast<int>(p->image), k.image) << "hero at " << k.hero_x;
    }
    put(270, floor_line - 16);
    // Now 82 px away. The steps spent at 112 px must not count towards the nine, or it would duck
    // away within these eight.
    h.steps(8);
    EXPECT_FALSE(p->retreat) << "it must see him that near for nine steps in a row";
    h.steps(1);
    EXPECT_TRUE(p->retreat);
    for (int i = 0; i < 100 && rt::exists<creature_peek>(); ++i) h.steps(1);
    EXPECT_FALSE(rt::exists<creature_peek>());
    // To be asked before the bank has finished dissolving, as it is removed then and the pointer
    // is no longer good.
    EXPECT_TRUE(fog->active) << "the fog below it dissolves";
    EXPECT_EQ(rt::world().count(rt::Class::of<park_leaves1>()), 5) << "and it leaves a heap of leaves";
}

} // namespace
