// The ending through the real game: every scene runs on its own timers into the next, the credits reach the hub,
// and holding confirm skips to the hub from any scene, leaving nothing of the ending playing.
#include "missions_fixture.hpp"

#include "missions/mission_end.hpp"
#include "missions/outro.hpp"
#include "text_fit.hpp"

#include "core/particle_systems.hpp"
#include "runtime/audio/audio.hpp"

#include <filesystem>

using fixture::Missions;

TEST_F(Missions, TheEndingPlaysUnaidedFromTheCastleThroughTheCreditsToTheHub)
{
    // Mission 5 won: the last confirm leads into the ending.
    game_controller* c = run_in(5);
    ASSERT_NE(c, nullptr);
    h->room("room_victory");
    h->steps(61);
    tap("enter");
    h->steps(200 + 450);
    tap("enter");
    ASSERT_NEAR(steps_until_room("room_outro_scene_castle", 200), 120, 1);
    EXPECT_EQ(g::hub_entry, 4);
    EXPECT_EQ(g::current_mission, 0);

    // The list starts with the castle, so back() is valid from the first step, and a room is added
    // only when it differs from the last one. The 20000-step cap ends the loop if a scene never
    // moves on.
    std::vector<std::string> seen{room()};
    int total = 0;
    while (room() != "room_hub" && total < 20000) {
        h->steps(1);
        ++total;
        if (room() != seen.back()) seen.push_back(room());
    }
    std::vector<std::string> expected = missions::outro_rooms();
    expected.push_back("room_hub");
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(rt::exists<outro_skip>()) << "the skip control goes with the credits";
    EXPECT_EQ(g::hub_entry, 4);
    RecordProperty("ending_steps", total);
}

TEST_F(Missions, TheCreditsRollTakesItsFixedTime)
{
    h->room("room_outro_credits");
    EXPECT_EQ(steps_until_room("room_hub", 5000), 3478);
}

TEST_F(Missions, EveryPageOfTheCreditsCanBeReadWhileItStands)
{
    h->room("room_outro_credits");
    int at = 0;
    for (int page = 0; page < 9; ++page) {
        // Page 0 is read at step 70, page 1 at 422 and page 8 at 2886, ahead of the hub at step
        // 3478. The Watch is made after the long run, so it holds the lines of one step alone.
        const int standing = 30 + 352 * page + 40; // the page's colours are full by now
        h->steps(standing - at - 1);
        text_fit::Watch drawn;
        h->steps(1);
        at = standing;
        EXPECT_GE(drawn.lines().size(), 2u) << "page " << page;
        for (const std::string& fault : drawn.faults()) ADD_FAILURE() << "page " << page << ": " << fault;
    }
}

TEST_F(Missions, HoldingConfirmFillsTheGaugeDrainsWhenLetGoAndOnceFullSkipsToTheHub)
{
    h->room("room_outro_scene_castle");
    auto* skip = rt::first<outro_skip>();
    ASSERT_NE(skip, nullptr);
    // Asked of the control rather than written as a number, so the step counts below follow the
    // gauge's length.
    const int n = skip->frame_count();
    h->hold("enter");
    h->steps(5);
    EXPECT_EQ(skip->frame, 4);
    h->release("enter");
    h->steps(3);
    EXPECT_EQ(skip->frame, 1) << "letting go drains at the same rate";
    h->hold("enter");
    // The gauge goes on from frame 1: after n - 2 more steps the fade is still off, and the next
    // step sets it. Had the release emptied the gauge, it would not be full at that step.
    h->steps(n - 2);
    EXPECT_FALSE(skip->fade) << "holding again goes on from the fill it had";
    h->steps(1);
    EXPECT_TRUE(skip->fade);
    h->release("enter");
    EXPECT_EQ(steps_until_room("room_hub", 30), 10) << "once full, letting go does not stop it";
}

TEST_F(Missions, ASkipFromTheGearsLeavesNoLoopPlayingInTheHub)
{
    h->room("room_outro_scene_castle");
    h->room("room_outro_scene_gears"); // the skip control came along
    ASSERT_TRUE(rt::exists<outro_skip>());
    h->steps(400); // the grate is looping by now
    const rt::Sound grate = rt::Sound::find("snd_sewer_grate_close");
    // Without this the silence checked in the hub would prove nothing, as the loop might never
    // have started.
    ASSERT_TRUE(rt::is_playing(grate));
    h->hold("enter");
    steps_until_room("room_hub", 60);
    h->release("enter");
    EXPECT_EQ(room(), "room_hub");
    h->steps(2);
    EXPECT_FALSE(rt::is_playing(grate));
    EXPECT_FALSE(rt::is_playing(rt::Sound::find("snd_moving_wall1")));
}

TEST_F(Missions, TheGearsAlwaysLeadToTheSkullAndTheirEmittersDieWithTheirRooms)
{
    h->room("room_outro_scene_priest");
    h->steps(30);
    EXPECT_GT(rt::particle_count(g::se_system1), 0);
    EXPECT_LE(steps_until_room("room_outro_scene_hunter", 400), 240);
    // The same global system is counted in both rooms, and it is read right on arrival, before the
    // hunter's room takes another step.
    EXPECT_EQ(rt::particle_count(g::se_system1), 0);
    h->room("room_outro_scene_gears");
    EXPECT_LT(steps_until_room("room_outro_scene_skull", 2000), 2000);
}
