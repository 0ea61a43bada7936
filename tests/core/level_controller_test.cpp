/*
 * Takes the level controller through pausing, saving, continuing, quick saves and room changes.
 * Every test begins with start_run(), and those that pause let 40 steps pass first so that the
 * fade-in is over. The run lives in the controller's fields and g::total_score, and its saved
 * record in g::global_stats. The tests therefore change the live values and check which of them
 * reached the record, or came back from it.
 */
#include "core_fixture.hpp"

#include "core/quick_save.hpp"
#include "core/transition_fade.hpp"

namespace {

using LevelController = fixture::Core;

// Writes the finds straight into the controller's tables, with no pickups in the room. They stay
// inside the goals start_run() sets: silver spot 1 of 0 to 2, chest 0 of two, and the only
// collectible.
void find_loot(game_controller& c)
{
    c.mission_silver = 30;
    c.mission_silver_container[1] = 1;
    c.mission_chests_found = 1;
    c.mission_chest_container[0] = 1;
    c.mission_items_container[0] = 1;
}

TEST_F(LevelController, EscapeOpensThePauseOnlyWhenItIsFreeAndSavesTheRun)
{
    g::current_save = 1;
    game_controller* c = start_run();
    ASSERT_TRUE(rt::exists<transition_fade>());
    drive().press("escape"); // during the fade-in: nothing
    EXPECT_FALSE(rt::file_exists("mk_save1.sav"));
    steps(40);
    EXPECT_FALSE(c->pause_pause);
    // Serves as a marker: the record shows 3 only if this press really saved.
    c->restarts = 3;
    drive().press("escape");
    EXPECT_TRUE(c->pause_pause);
    EXPECT_TRUE(rt::file_exists("mk_save1.sav"));
    EXPECT_EQ(g::global_stats[core::run_restarts], 3);
    // The menu freezes the controller: its 30-step block counts only once play runs again.
    steps(40);
    // Still the full 30 after 40 steps, since the frozen controller does not count its timers
    // down.
    EXPECT_EQ(c->timers[game_controller::pause_release], 30);
    drive().press("escape"); // the menu's own back input resumes play
    steps(10);
    const int left = c->timers[game_controller::pause_release];
    c->restarts = 4;
    drive().press("escape"); // within 30 steps of the last: nothing
    // The press takes one step of its own, so the block goes down by one. Had the press paused
    // again, the marker 4 would have reached the record.
    EXPECT_EQ(c->timers[game_controller::pause_release], left - 1);
    EXPECT_EQ(g::global_stats[core::run_restarts], 3);
    steps(30);
    EXPECT_FALSE(c->pause_pause);
}

TEST_F(LevelController, LosingThePadPausesButWaitsForAHeldHero)
{
    rt::input().connect_pad(0, "pad");
    steps(1);
    drive().press("pad_face1"); // the pad becomes the device in use
    game_controller* c = start_run();
    steps(40);
    g::player_pause = true; // a boss intro holds the hero
    rt::input().disconnect_pad(0);
    // The loss is noticed while he is held, but the pause waits; the flag stays up, so one step
    // after he is freed the menu opens.
    steps(3);
    EXPECT_FALSE(c->pause_pause);
    EXPECT_TRUE(rt::first<gamepad_controller>()->gamepad_dc);
    g::player_pause = false;
    steps(1);
    EXPECT_TRUE(c->pause_pause);
}

// Pausing in a new room before its checkpoint lights moves the run there, together with what it has found.
TEST_F(LevelController, AContinuedRunResumesAtItsCheckpointWithItsLoot)
{
    g::current_save = 2;
    game_controller* c = start_run();
    steps(40);
    find_loot(*c);
    g::total_score = 500;
    c->restarts = 2;
    drive().press("escape");
    EXPECT_EQ(g::global_stats.room, "room_level_a");
    EXPECT_EQ(g::global_stats[core::run_silver], 30);
    // Each silver spot has its own entry, counted from run_silver_spot, so container index 1 lands
    // at + 1.
    EXPECT_EQ(g::global_stats[core::run_silver_spot + 1], 1);
    EXPECT_EQ(g::global_stats[core::run_chests], 1);
    EXPECT_EQ(g::global_stats[core::run_chest], 1);
    EXPECT_EQ(g::global_stats[core::run_collectible], 1);
    EXPECT_EQ(g::global_stats[core::run_score], 500);

    // The program closes and starts again: nothing of the run is left in memory.
    rt::world().clear();
    fixture::define_rooms();
    // The record and the score are emptied before loading, so what is checked below has to come
    // from the slot's file.
    core::fresh_save();
    g::total_score = 0;
    g::current_save = 2;
    ASSERT_TRUE(core::load());
    g::mission_goals[1][core::chest_total] = 2;
    g::mission_goals[1][core::silver_spots] = 3;
    g::mission_goals[1][core::collectibles] = 1;
    rt::RoomPlan level;
    level.name = "room_level_a";
    level.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
    // Placed at 0, 0, away from the checkpoint, so that his final position can only come from
    // resuming there.
    level.layers[0].instances.push_back({.class_name = "hunter", .x = 0, .y = 0});
    level.layers[0].instances.push_back({.class_name = "checkpoint_inactive1", .x = 200, .y = 300});
    rt::define_room(level);
    rt::world().goto_room(rt::Room::find("room_hub"));
    core::continue_run();
    game_controller* resumed = core::level_controller();
    ASSERT_TRUE(resumed);
    auto* hero = rt::first<hunter>();
    ASSERT_TRUE(hero);
    EXPECT_EQ(rt::world().room().name(), "room_level_a");
    EXPECT_EQ(resumed->mission_silver, 30);
    EXPECT_EQ(resumed->mission_silver_container[1], 1);
    EXPECT_EQ(resumed->mission_chests_found, 1);
    EXPECT_EQ(resumed->mission_items_container[0], 1);
    EXPECT_EQ(g::total_score, 500);
    // Two were saved, and continuing the run counts as one more.
    EXPECT_EQ(resumed->restarts, 3);
    EXPECT_EQ(hero->x, 200);
    // He stands 16 below the checkpoint's own y of 300.
    EXPECT_EQ(hero->y, 316);
    EXPECT_EQ(hero->real_x, 200); // the reset took the new position as his own
    EXPECT_FALSE(resumed->restart);
}

TEST_F(LevelController, PausingAfterTheCheckpointLitKeepsItsPositionAndLoot)
{
    game_controller* c = start_run();
    steps(40);
    find_loot(*c);
    c->checkpoint_save();
    // With no unlit checkpoint left in the room, pausing keeps the record that checkpoint_save()
    // made. The silver of 90 and the score of 999 come after it and must stay out.
    rt::first<checkpoint_inactive1>()->destroy(); // it lit
    c->mission_silver = 90;
    g::total_score = 999;
    drive().press("escape");
    EXPECT_EQ(g::global_stats[core::run_silver], 30);
    EXPECT_NE(g::global_stats[core::run_score], 999);
}

TEST_F(LevelController, AQuickLoadRewindsTheRoomButNotTheClockAndCountsARestart)
{
    game_controller* c = start_run();
    steps(40);
    auto* hero = rt::first<hunter>();
    g::total_score = 100;
    c->restarts = 1;
    c->on_user(game_controller::quick_save_op);
    // The snapshot is not there as soon as it is asked for, so the steps must run before
    // quick_save is checked and the hero is moved.
    steps(2);
    ASSERT_TRUE(c->quick_save);
    hero->x = 300;
    g::total_score = 250;
    // 1200 steps are 20 seconds of play, enough to tell a clock that went on from one that was
    // rewound.
    steps(20 * 60);
    const ::timer* before = rt::first<::timer>();
    const int seconds = before->timer_seconds;
    EXPECT_GE(seconds, 20);
    // Two loads from one snapshot: the first does not use it up, and restarts goes from 1 to 2 and
    // then 3 instead of returning to the saved 1.
    for (int load = 1; load <= 2; ++load) {
        // Controller, hero and timer are looked up afresh around each load, because pointers taken
        // earlier need not survive it.
        core::level_controller()->on_user(game_controller::quick_load_op);
        steps(3);
        game_controller* now = core::level_controller();
        EXPECT_EQ(rt::first<hunter>()->x, 40);
        EXPECT_EQ(g::total_score, 100);
        EXPECT_EQ(now->restarts, 1 + load);
        EXPECT_GE(rt::first<::timer>()->timer_seconds, seconds);
        EXPECT_FALSE(rt::file_exists("ql.ini"));
    }
}

TEST_F(LevelController, ASnapshotNeverOutlivesItsRoom)
{
    game_controller* c = start_run();
    c->on_user(game_controller::quick_save_op);
    steps(2);
    ASSERT_TRUE(c->quick_save);
    rt::world().goto_room(rt::Room::find("room_level_b"));
    EXPECT_FALSE(c->quick_save);
    // The controller crosses into the new room and still has its buffer handle, but no snapshot is
    // found behind it.
    EXPECT_FALSE(core::quick_save_of(c->quick_save_buffer));
    c->on_user(game_controller::quick_load_op); // nothing to load: nothing happens
    steps(2);
    EXPECT_EQ(rt::world().room().name(), "room_level_b");
}

TEST_F(LevelController, TheHubEndsTheRunButKeepsTheHero)
{
    game_controller* c = start_run();
    // The handle turns empty when the controller goes, whereas the bare pointer could not be
    // asked.
    rt::Ref<game_controller> ref(c);
    ASSERT_TRUE(rt::exists<::timer>());
    rt::world().goto_room(rt::Room::find("room_hub"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rt::exists<::timer>());
    // start_run() made him persistent, which carries him over the room change.
    EXPECT_TRUE(rt::exists<hunter>());
}

TEST_F(LevelController, ASecondControllerGoesAndTheRunsLootCrossesRooms)
{
    game_controller* c = start_run();
    find_loot(*c);
    rt::world().goto_room(rt::Room::find("room_level_b"));
    rt::create<game_controller>(0, 0);
    EXPECT_EQ(rt::count<game_controller>(), 1);
    // The 30 silver shows which of the two stayed: the one that came from the first room, not the
    // new one.
    EXPECT_EQ(core::level_controller()->mission_silver, 30);
}

} // namespace
