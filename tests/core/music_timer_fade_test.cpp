/*
 * Checks on which step music, the run clock and the screen fade change, at 60 steps a second.
 * Music calls take a delay in steps and a fade in seconds, and the voice now in use is kept in
 * g::music_track. The room's own track comes through the neighbours' lvl_map_data hook, which a
 * test sets to choose it.
 */
#include "core_fixture.hpp"

#include "core/controller.hpp"
#include "core/neighbours.hpp"
#include "core/transition_fade.hpp"

namespace {

using Music = fixture::Core;
using RunTimer = fixture::Core;
using Fade = fixture::Core;

rt::Music track_a() { return rt::Music::find("msc_action_general1"); }
rt::Music track_b() { return rt::Music::find("msc_action_boss1"); }

TEST_F(Music, AStopAndAStartInOneStepFadeOutStopAndStartInTurn)
{
    ASSERT_TRUE(track_a() && track_b());
    core::music_play(0, 0, track_a());
    ASSERT_TRUE(rt::is_playing(track_a()));
    steps(40);
    // The stop waits 5 steps and then fades for 1.5 * 60 = 90, so track A ends at step 95. The
    // start is counted from the same moment and comes at step 150, leaving a silence between them.
    core::music_stop(5, 1.5);
    core::music_play(150, 2, track_b());
    steps(5);
    EXPECT_EQ(rt::first<music_controller>()->timers[music_controller::stop_voice], 90);
    steps(89);
    EXPECT_TRUE(rt::is_playing(track_a()));
    steps(1);
    EXPECT_FALSE(rt::is_playing(track_a()));
    steps(54); // step 149
    EXPECT_FALSE(rt::is_playing(track_b()));
    steps(1);
    EXPECT_TRUE(rt::is_playing(track_b()));
    EXPECT_LT(rt::gain(g::music_track), 0.1); // ramping up over two seconds
    steps(120);
    // The 120 steps are the whole two-second ramp, so the gain has reached the set volume.
    EXPECT_NEAR(rt::gain(g::music_track), g::music_volume, 1e-6);
}

TEST_F(Music, AStartFollowsAPendingStop)
{
    core::music_play(0, 0, track_a());
    // 40 steps written in seconds; the 60.0 keeps it from being an integer division, which would
    // give 0.
    core::music_stop(0, 40 / 60.0);
    core::music_play(0, 0, track_b());
    steps(40);
    EXPECT_FALSE(rt::is_playing(track_b()));
    // Even with no delay the start waits for the stop to finish, and comes one step after it.
    steps(1);
    EXPECT_TRUE(rt::is_playing(track_b()));
    EXPECT_FALSE(rt::is_playing(track_a()));
}

TEST_F(Music, ARoomWithTheSameTrackKeepsItAndAnotherBringsItsOwnLater)
{
    core::neighbours().lvl_map_data = [] { g::lvl_map_music = track_a(); };
    controller room;
    room.on_room_start();
    steps(60);
    ASSERT_TRUE(rt::is_playing(track_a()));
    const rt::Voice voice = g::music_track;
    room.on_room_start();
    // An equal voice, not just an equal track, shows that the music was not started over.
    EXPECT_EQ(g::music_track, voice);
    EXPECT_TRUE(rt::is_playing(voice));
    core::neighbours().lvl_map_data = [] { g::lvl_map_music = track_b(); };
    room.on_room_start();
    // The old track ends at once, while the new one waits 60 steps.
    EXPECT_FALSE(rt::is_playing(track_a()));
    steps(59);
    EXPECT_FALSE(rt::is_playing(track_b()));
    steps(1);
    EXPECT_TRUE(rt::is_playing(track_b()));
    EXPECT_NEAR(rt::gain(g::music_track), g::music_volume * g::music_low_gain, 0.02);
    // The hook is shared, so it is cleared before other tests start rooms.
    core::neighbours().lvl_map_data = nullptr;
}

TEST_F(RunTimer, CountsPlayTimeOnlyWhileTheHeroIsFree)
{
    auto* t = rt::create<::timer>(0, 0);
    steps(60);
    EXPECT_EQ(t->timer_seconds, 1);
    EXPECT_LT(t->timer_ms, 0.01);
    EXPECT_EQ(g::global_stats[core::run_seconds], 1);
    auto* marker = rt::create<player_pause_marker>(0, 0);
    steps(200);
    EXPECT_EQ(t->timer_seconds, 1);
    marker->destroy();
    t->timer_hours = 10;
    t->timer_minutes = 59;
    t->timer_seconds = 59;
    steps(60);
    EXPECT_EQ(t->timer_hours, 11);
    // 10:59:59 and one more second carries through to 11 hours. The true count is kept, while the
    // hours shown stop at 9.
    EXPECT_EQ(t->timer_hours_show, 9);
    g::global_stats[core::run_hours] = 1, g::global_stats[core::run_minutes] = 20;
    g::global_stats[core::run_seconds] = 5, g::global_stats[core::run_hundredths] = 50;
    core::timer_load();
    EXPECT_EQ(t->timer_hours_show, 1);
    EXPECT_EQ(t->timer_minutes, 20);
}

TEST_F(Fade, ADefaultFadeInRunsItsLevelsAndFreesThePause)
{
    auto* c = rt::create<game_controller>(0, 0);
    // Cleared first, so that the pause seen below is the fade's doing.
    c->pause_pause = false;
    auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0);
    fade->on_user(transition_fade::fade_in_op);
    EXPECT_TRUE(c->pause_pause);
    rt::Ref<transition_fade> ref(fade);
    std::vector<int> rows;
    for (int i = 0; i < 40 && ref; ++i) {
        steps(1);
        // Asked again after the step, as the fade may have removed itself during it.
        if (ref) rows.push_back(ref->palette_row());
    }
    EXPECT_FALSE(ref);
    // One row for each step the fade outlives: 11 + 12 + 12 = 35, and it is gone on the 36th.
    EXPECT_EQ(rows.size(), 35u);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 3), 11);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 2), 12);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 12);
    EXPECT_FALSE(c->pause_pause);
}

TEST_F(Fade, AFadeOutStaysDark)
{
    auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0);
    const rt::Ref<> fade_kept = fade; // its memory goes with it: ask the handle
    fade->fade_speed = 4;
    fade->fade_out = true;
    // At a speed of 4 the last change falls on step 24, so one step earlier the palette is still
    // 6.
    steps(23);
    EXPECT_EQ(fade->palette, 6);
    steps(1);
    EXPECT_EQ(fade->palette, 7);
    steps(100);
    EXPECT_TRUE(static_cast<bool>(fade_kept));
    EXPECT_EQ(fade->palette, 7);
}

} // namespace
