// A death and its restart, by the keys: over the brink of the course's pit, the death menu, and back.
#include "course.hpp"
#include "pilot/flow.hpp"

#include "core/controller_start.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/save_file.hpp"

namespace {

using course::Course;

TEST_F(Course, TheHeroDiesInThePitAndTheRestartPutsHimBackAtTheStart)
{
    rt::create<controller_start>(0, 0);
    g::level_type = core::mission_level;
    // The course without the cultist, so no monster can cause the death. The macro is needed
    // because an ASSERT inside enter only leaves enter, not this test.
    ASSERT_NO_FATAL_FAILURE(enter("werewolf", false));
    pilot::Pilot p(h, options("death"));
    ASSERT_TRUE(flow::die(p)) << p.failure();
    p.shot("death_menu");
    ASSERT_TRUE(flow::restart(p)) << p.failure();
    EXPECT_EQ(rt::world().room().name(), "room_pilot_course_empty");
    ASSERT_NE(the_hero(), nullptr);
    // The start position is x 48 and the pit begins at 560, so anything under 100 means he was
    // really put back.
    EXPECT_LT(the_hero()->x, 100) << "back at the start";
    EXPECT_GT(the_hero()->hp, 0);
    // Crossing the whole course with the same pilot proves that the keys still drive the new hero.
    ASSERT_TRUE(p.stand("end", course::end)) << p.failure() << " after the restart";
}

} // namespace

namespace {

TEST_F(Course, TheHeroWalksPastTheMidpointBackToTheRetreatZoneAndRetreats)
{
    rt::create<controller_start>(0, 0);
    core::fresh_save();
    g::current_save = 1;
    g::current_mission = 1;
    g::level_type = core::mission_level;
    // This test doesn't go through enter, so it picks the hero itself before the room is loaded.
    g::character = rt::Class::find("cowgirl");
    h.room("room_missions_retreat_test");
    h.steps(40);
    pilot::Pilot p(h, options("retreat"));
    ASSERT_TRUE(p.stand("past the midpoint", {560, 150, 640, 192})) << p.failure();
    ASSERT_TRUE(flow::retreat(p)) << p.failure();
    EXPECT_EQ(rt::world().room().name(), "room_retreat");
    // TearDown resets just the keys and the hero, so the mission number is cleared here.
    g::current_mission = 0;
}

} // namespace
