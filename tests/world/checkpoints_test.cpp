// The checkpoint in the developers' test room: it lights when the hero comes near or, failing that, by itself
// after its delay, records the run through the level controller, and a restart puts the hero back at it.
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "world/checkpoints.hpp"

#include <gtest/gtest.h>

namespace {

// Every test starts from a fresh entry into room_test, with the globals that outlive a test set
// first. hero() dereferences the first test_hero unchecked, so call it, or put(), only while one
// stands in the room.
class Checkpoints : public ::testing::Test {
public:
    void SetUp() override
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::of<test_hero>();
        g::mid_start = {};
        rt::input().release_all();
        h.room("room_test");
        h.steps(1);
    }
    void TearDown() override { g::character = {}; }
    test_hero& hero() { return *rt::first<test_hero>(); }
    // Writes both pairs of coordinates, so that x, y and real_x, real_y agree after the jump.
    void put(double x, double y)
    {
        hero().x = hero().real_x = x;
        hero().y = hero().real_y = y;
    }
    drive::Harness h;
};

TEST_F(Checkpoints, HeroNearbyLightsItAndTheControllerRecordsTheRun)
{
    ASSERT_TRUE(rt::exists<checkpoint_inactive1>());
    ASSERT_TRUE(rt::exists<game_controller>());
    ASSERT_TRUE(rt::exists<test_hero>());
    g::total_score = 1234;
    g::monster_kill_count = 7;
    // A Ref, because lighting destroys this instance: it then tests false, where a plain pointer
    // would dangle.
    rt::Ref<checkpoint_inactive1> cp{rt::first<checkpoint_inactive1>()};
    // Stops at the wanted frame, when the checkpoint is gone, or after 120 steps, so a count that
    // stands still cannot hang the test. Check cp before reading it afterwards.
    auto steps_until = [&](int frame) {
        for (int i = 0; i < 120 && cp && cp->frame < frame; ++i) h.steps(1);
    };
    put(470, 192);
    steps_until(3);
    ASSERT_TRUE(cp);
    EXPECT_EQ(cp->frame, 3);
    // Out of range the count stands still; back in range it goes on from where it stopped.
    put(100, 224);
    h.steps(40);
    ASSERT_TRUE(cp);
    EXPECT_EQ(cp->frame, 3);
    put(470, 192);
    steps_until(7);
    ASSERT_TRUE(cp) << "lit after only seven steps in range";
    // At a count of 7 the unlit checkpoint still stands; the next step in range replaces it with
    // the active one.
    h.steps(1);
    EXPECT_FALSE(rt::exists<checkpoint_inactive1>());
    ASSERT_TRUE(rt::exists<checkpoint_active>());
    const game_controller& c = *rt::first<game_controller>();
    EXPECT_EQ(c.checkpoint.room, rt::world().room());
    EXPECT_EQ(c.checkpoint.score, 1234);
    EXPECT_EQ(c.checkpoint.kills, 7);
    EXPECT_EQ(g::global_stats[core::run_score], 1234);
    EXPECT_TRUE(rt::is_playing(snd_save_point));
    h.screenshot(MK_WORLD_SHOTS "/checkpoint_lit.png", 2);
}

TEST_F(Checkpoints, AHeroFarAwayStillLightsItAfterTheDelayWithoutSoundOffScreen)
{
    checkpoint_inactive1& cp = *rt::first<checkpoint_inactive1>();
    int steps = 0;
    while (!cp.forced_activate && steps < 400) {
        // Put back before each step, so that no movement of his own brings him into range; only
        // the delay, about 240 steps, can set forced_activate.
        put(1300, 224);
        h.steps(1);
        ++steps;
    }
    EXPECT_GE(steps, 239);
    EXPECT_LE(steps, 241);
    EXPECT_EQ(cp.frame, 1); // the step the timer ran out counts
    // The count goes from 1 to 7 here and the checkpoint is still unlit; the single step after it
    // is the eighth and lights it.
    h.steps(6);
    ASSERT_TRUE(rt::exists<checkpoint_inactive1>());
    h.steps(1);
    EXPECT_FALSE(rt::exists<checkpoint_inactive1>());
    EXPECT_TRUE(rt::exists<checkpoint_active>());
    EXPECT_FALSE(rt::is_playing(snd_save_point)) << "lit off screen, yet it played its sound";
}

TEST_F(Checkpoints, TheAlternativeLookLightsAsTheLantern)
{
    checkpoint_inactive1& cp = *rt::first<checkpoint_inactive1>();
    cp.image = checkpoint_inactive1::alternative_look;
    // Stands in for the delay running out: the count starts at 0, so eight steps light it wherever
    // the hero is.
    cp.forced_activate = true;
    h.steps(8);
    ASSERT_TRUE(rt::exists<checkpoint_active>());
    EXPECT_EQ(rt::first<checkpoint_active>()->sprite, spr_checkpoint_active_alt);
}

TEST_F(Checkpoints, ARestartPutsTheHeroBelowTheCheckpointAndSilencesIt)
{
    checkpoint_inactive1& cp = *rt::first<checkpoint_inactive1>();
    // Copied now, since entering the room again replaces the instance that cp refers to.
    const double cx = cp.x, cy = cp.y;
    game_controller& c = *rt::first<game_controller>();
    c.checkpoint_save();
    c.restart = true;
    h.room("room_test");
    h.steps(1);
    ASSERT_TRUE(rt::exists<checkpoint_inactive1>());
    EXPECT_FALSE(rt::first<checkpoint_inactive1>()->play_sound);
    EXPECT_DOUBLE_EQ(hero().x, cx);
    EXPECT_NEAR(hero().y, cy + 16, 1);
}

TEST_F(Checkpoints, AStarterNotChosenRemovesItself)
{
    const int before = rt::count<mid_starter>();
    rt::create<mid_starter>(200, 200);
    // No step has run since the create, so the unchosen starter is already gone by the time create
    // returns.
    EXPECT_EQ(rt::count<mid_starter>(), before);
    g::mid_start = rt::Class::of<mid_starter>();
    mid_starter* kept = rt::create<mid_starter>(200, 200);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->timers[mid_starter::place_hero].running());
    // TearDown clears only g::character, so this global is emptied here before other tests can see
    // it.
    g::mid_start = {};
}

} // namespace
