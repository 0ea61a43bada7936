#include "core_fixture.hpp"

#include "core/hold.hpp"

namespace {

struct Holds : fixture::Core {
    ::timer* run = nullptr;
    // Two holders: anything that lives in the room can hold.
    rt::Instance* scene = nullptr;
    rt::Instance* other_scene = nullptr;
    void SetUp() override
    {
        fixture::Core::SetUp();
        steps(1);
        g::player_pause = false;
        run = rt::create<::timer>(0, 0);
        scene = rt::create<silver_coin>(10, 20);
        other_scene = rt::create<silver_coin>(30, 40);
    }
    /// Whether the run timer counted over a second of play.
    bool counts()
    {
        const int before = run->timer_seconds * 100 + static_cast<int>(run->timer_ms);
        steps(60);
        return run->timer_seconds * 100 + static_cast<int>(run->timer_ms) > before;
    }
};

TEST_F(Holds, EndingOneHoldLeavesAnothersStanding)
{
    Hold a, b;
    a.take(Hold::still, *scene);
    a.take(Hold::still, *scene); // taken twice, still one
    b.take(Hold::still, *other_scene);
    EXPECT_EQ(rt::count<player_pause_marker>(), 2);
    EXPECT_TRUE(g::player_pause);
    a.end();
    EXPECT_FALSE(a.held());
    EXPECT_TRUE(b.held());
    EXPECT_FALSE(counts()) << "the other hold still stops the clock";
    EXPECT_TRUE(g::player_pause) << "and still holds the hero";
    a.end(); // ending an ended hold touches no other
    EXPECT_TRUE(b.held());
    b.end();
    EXPECT_FALSE(g::player_pause);
    EXPECT_TRUE(counts());
}

TEST_F(Holds, ATimerOnlyHoldStopsTheClockAndLeavesTheHeroHisControls)
{
    Hold walk;
    walk.take(Hold::timer_only, *scene);
    EXPECT_FALSE(g::player_pause);
    EXPECT_FALSE(counts());
    EXPECT_FALSE(g::player_pause) << "not frozen on a later step either";
    // A still hold beside it freezes him, and its end frees him while the timer-only one stands.
    Hold still;
    still.take(Hold::still, *other_scene);
    EXPECT_TRUE(g::player_pause);
    still.end();
    EXPECT_FALSE(g::player_pause);
    EXPECT_FALSE(counts());
    walk.end();
    EXPECT_TRUE(counts());
}

TEST_F(Holds, AHoldPassedOnIsEndedByItsNewHolderOnly)
{
    Hold mine, theirs;
    mine.take(Hold::still, *scene);
    mine.pass_to(theirs, *other_scene);
    EXPECT_FALSE(mine.held());
    ASSERT_TRUE(theirs.held());
    EXPECT_EQ(theirs.marker->holder.get(), other_scene);
    mine.end();
    EXPECT_TRUE(theirs.held());
    // The receiver holding already: the passed hold just ends, and one marker stays.
    Hold extra;
    extra.take(Hold::still, *scene);
    extra.pass_to(theirs, *other_scene);
    EXPECT_EQ(rt::count<player_pause_marker>(), 1);
    theirs.end();
    EXPECT_FALSE(core::run_held());
}

TEST_F(Holds, OnlyHoldsWhoseHolderWentAreLoose)
{
    Hold kept, left;
    kept.take(Hold::still, *scene);
    left.take(Hold::still, *other_scene);
    other_scene->destroy();
    steps(1);
    core::end_loose_holds();
    EXPECT_TRUE(kept.held());
    EXPECT_FALSE(left.held());
}

} // namespace
