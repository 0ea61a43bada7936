// The press tower through the driver: where its doors lead, and the orders of its three arenas' spawns, read
// off the markers as they come (each taken away at once, so that no wait for a thinner crowd holds them up).
#include "combat/spawning.hpp"
#include "content/toxic/factory_machines.hpp"
#include "content/toxic/levels/toxic4_cultist_stream.hpp"
#include "content/toxic/levels/toxic4_flying_arena.hpp"
#include "content/toxic/levels/toxic4_press_pan.hpp"
#include "content/toxic/levels/toxic4_tower_arena.hpp"
#include "core/hold.hpp"
#include "runtime/world.hpp"
#include "works_rooms.hpp"

#include <set>
#include <string>
#include <vector>

namespace {

class Toxic4 : public toxic::WorksRoom {
public:
    // The base fixture is set up first, since entering the room relies on it.
    void SetUp() override
    {
        WorksRoom::SetUp();
        enter("room_toxic4");
    }
    /// Steps on for `limit` steps, noting each new spawn marker's class and place and taking it away.
    struct Spawn {
        std::string kind;
        double x, y;
    };
    // Ends after `limit` steps or once `wanted` markers are in hand, whichever is first. Markers
    // that come in the same step are all kept, so the result can be longer than `wanted`. A caller
    // that asks for one more than it expects therefore also proves that no extra one comes.
    std::vector<Spawn> watch(int limit, std::size_t wanted)
    {
        std::vector<Spawn> seen;
        for (int i = 0; i < limit && seen.size() < wanted; ++i) {
            steps(1);
            // The markers are gathered first and destroyed after the walk, so that the walk over
            // the instances does not remove what it is walking.
            std::vector<rt::Ref<monster_appear>> fresh;
            rt::each<monster_appear>([&](monster_appear& m) {
                // A marker whose first timer is not running yet is passed over and looked at again
                // on the next step.
                if (m.timers[0].running()) fresh.emplace_back(&m);
            });
            for (auto& r : fresh)
                if (monster_appear* m = r.get()) {
                    seen.push_back({m->cls().name(), m->x, m->y});
                    m->destroy();
                }
        }
        return seen;
    }
};

TEST_F(Toxic4, EveryDoorLeadsOntoAFloorInsideTheViewItOpens) { EXPECT_EQ(check_arrivals(), 12); }

TEST_F(Toxic4, TheFlyingArenaSendsNineWyvernsThenACacodemonFromAlternatingSides)
{
    auto* arena = rt::first<toxic4_flying_arena>();
    ASSERT_NE(arena, nullptr);
    // The view is set by hand to 752 px wide; the checks below show the arena narrowing it to 384,
    // 192 on either side of its middle.
    g::view_l = 1488, g::view_r = 2240, g::view_top = 112, g::view_bot = 352;
    put_hero(arena->x + 8, arena->floor());
    steps(2);
    ASSERT_TRUE(arena->active);
    EXPECT_EQ(g::view_l, arena->x_mid - 192);
    EXPECT_EQ(g::view_r, arena->x_mid + 192);
    const double mid = arena->x_mid; // the arena is gone once its last wave has come
    // Eleven are asked for and ten expected, so the watch runs its full 3000 steps and an eleventh
    // spawn would fail the size check.
    const std::vector<Spawn> seen = watch(3000, 11);
    ASSERT_EQ(seen.size(), 10u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].kind, i == 9 ? "cacodemon_appear0" : "wyvern_appear0");
        if (i > 0) {
            // Each comparison says whether a marker is right of the middle, so two neighbours must
            // give different answers.
            EXPECT_NE(seen[i].x > mid, seen[i - 1].x > mid) << "the sides alternate";
        }
    }
}

TEST_F(Toxic4, TheCultistStreamComesInPairsWithItsFiendsAndItsArmouredCultistInPlace)
{
    auto* stream = rt::first<toxic4_cultist_stream>();
    ASSERT_NE(stream, nullptr);
    g::view_l = 0, g::view_r = 2512, g::view_top = 944, g::view_bot = 1168;
    put_hero(stream->x + 8, 1152);
    steps(2);
    ASSERT_TRUE(stream->active);
    put_hero(stream->x - 200, 1152);  // out of the box, so the view is not held in
    const double mid = stream->x_mid; // the stream is gone once its last pair has come
    const std::vector<Spawn> seen = watch(6000, 32);
    // This stops the test on a short list, before the fixed indices below are read.
    ASSERT_EQ(seen.size(), 31u);
    int c1 = 0, c2 = 0, c4 = 0, imps = 0, fiends = 0;
    for (const Spawn& s : seen) {
        c1 += s.kind == "cultist1_appear0", c2 += s.kind == "cultist2_appear0", c4 += s.kind == "cultist4_appear0";
        imps += s.kind == "imp_appear0", fiends += s.kind == "fiend_appear1";
    }
    // The five counts add up to 31, the size checked above, so no other kind of marker came.
    EXPECT_EQ((std::vector<int>{c1, c2, imps, fiends, c4}), (std::vector<int>{12, 10, 6, 2, 1}));
    // Counting pairs from the first, index 5 is the far one of the third pair, 18 the near one of
    // the tenth and 13 the far one of the seventh.
    EXPECT_EQ(seen[5].kind, "fiend_appear1");
    EXPECT_EQ(seen[18].kind, "fiend_appear1");
    EXPECT_EQ(seen[13].kind, "cultist4_appear0");
    // Thirty-one markers make fifteen pairs and one left over. The last round, at i = 28, still
    // checks the side of the odd one at index 30.
    for (std::size_t i = 0; i + 1 < seen.size(); i += 2) {
        SCOPED_TRACE(i);
        const bool side = seen[i].x > mid;
        EXPECT_EQ(seen[i + 1].x > mid, side) << "a pair comes on one side";
        EXPECT_LT(std::abs(seen[i].x - mid), std::abs(seen[i + 1].x - mid)) << "near, then far";
        if (i + 2 < seen.size()) {
            EXPECT_NE(seen[i + 2].x > mid, side) << "the next pair on the other side";
        }
    }
}

TEST_F(Toxic4, TheTowerWaitsForTheHeroToGoDownAndItsFirstStreamHasThreeMediumSlimes)
{
    auto* tower = rt::first<toxic4_tower_arena>();
    ASSERT_NE(tower, nullptr);
    g::view_l = 2288, g::view_r = 2672, g::view_top = 336, g::view_bot = 624;
    put_hero(tower->x + 8, tower->floor());
    steps(2);
    ASSERT_TRUE(tower->active);
    // Standing on its top floor, however long, starts nothing.
    EXPECT_TRUE(watch(600, 1).empty());
    // Putting the hero down on row 7 is what sets the stream going.
    put_hero(tower->x + 40, tower->row(7));
    std::vector<Spawn> seen;
    // Seventeen are watched for: sixteen slimes and the one elite, which the name's prefix filters
    // out.
    for (const Spawn& s : watch(3000, 17)) // the first elite comes in the midst of the stream
        if (s.kind.starts_with("slime_")) seen.push_back(s);
    ASSERT_EQ(seen.size(), 16u);
    std::vector<int> mediums;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i].kind == "slime_m_appear") {
            // Places are counted from one, so index 7 is noted as the 8th slime.
            mediums.push_back(static_cast<int>(i) + 1);
        } else {
            EXPECT_EQ(seen[i].kind, "slime_s_appear");
        }
    }
    EXPECT_EQ(mediums, (std::vector<int>{8, 11, 14}));
}

TEST_F(Toxic4, ShootingTheLeverShowsTheIdleRowStartingUpAndGivesTheViewBack)
{
    auto* pan = rt::first<toxic4_press_pan>();
    ASSERT_NE(pan, nullptr);
    // Copied now, because the pan no longer exists by the end of the test.
    const double pan_x = pan->x, pan_y = pan->y;
    g::view_l = 880, g::view_r = 1744, g::view_top = 288, g::view_bot = 752; // the basin's
    int idle = 0, running = 0;
    rt::each<factory_press>([&](factory_press& p) {
        // Before the start a press of the idle row can be told by its y. Once it runs it moves, so
        // the later checks go by ystart instead.
        if (p.y == toxic4_press_pan::press_row) {
            ++idle;
            EXPECT_FALSE(p.active);
        } else {
            running += p.active;
        }
    });
    EXPECT_EQ(idle, 6);
    EXPECT_EQ(running, 30);
    rt::Instance* lever = named("toxic4_lever1");
    ASSERT_NE(lever, nullptr);
    // Destroying the lever stands in for the shot.
    lever->destroy();
    steps(1);
    EXPECT_TRUE(core::run_held()) << "the run stands still while the view is away";
    // 61 steps after the lever went, the view's right edge is on the pan's x and its left edge 400
    // px before it.
    steps(60);
    EXPECT_EQ(g::view_r, pan_x);
    EXPECT_EQ(g::view_l, pan_x - 400);
    EXPECT_EQ(g::view_top, pan_y);
    // This makes 206 steps in all, and the row is still idle; the next ten cover its start.
    steps(145);
    rt::each<factory_press>([&](factory_press& p) {
        if (p.y == toxic4_press_pan::press_row) {
            EXPECT_FALSE(p.active) << "not before the view is there";
        }
    });
    steps(10);
    rt::each<factory_press>([&](factory_press& p) {
        if (p.ystart != toxic4_press_pan::press_row) return;
        EXPECT_TRUE(p.active);
        // The presses do not begin their wait from zero: each counter is at most ten short of its
        // move_delay, so the first movement comes while the view is still there.
        EXPECT_GE(p.frame, p.move_delay - 10);
    });
    // By step 341 the view is back on the edges set at the top and the run goes on.
    steps(125);
    EXPECT_EQ(g::view_l, 880);
    EXPECT_EQ(g::view_r, 1744);
    EXPECT_EQ(g::view_top, 288);
    EXPECT_FALSE(core::run_held());
    EXPECT_FALSE(rt::exists<toxic4_press_pan>());
    int started = 0;
    // The sum adds one for a press that belongs to the row and is active, since the assignment
    // binds last.
    rt::each<factory_press>([&](factory_press& p) { started += p.ystart == toxic4_press_pan::press_row && p.active; });
    EXPECT_EQ(started, 6) << "they keep running";
}

} // namespace
