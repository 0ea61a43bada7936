// A death and its restart, by the keys: over the brink of the course's pit, the death menu, and back.
#include "course.hpp"
#include "pilot/flow.hpp"

#include "core/controller_start.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"

namespace {

using course::Course;

TEST_F(Course, TheHeroDiesInThePitAndTheRestartPutsHimBackAtTheStart)
{
    rt::create<controller_start>(0, 0);
    g::level_type = core::mission_level;
    ASSERT_NO_FATAL_FAILURE(enter("werewolf", false));
    pilot::Pilot p(h, options("death"));
    ASSERT_TRUE(flow::die(p)) << p.failure();
    p.shot("death_menu");
    ASSERT_TRUE(flow::restart(p)) << p.failure();
    EXPECT_EQ(rt::world().room().name(), "room_pilot_course_empty");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_LT(the_hero()->x, 100) << "back at the start";
    EXPECT_GT(the_hero()->hp, 0);
    ASSERT_TRUE(p.stand("end", course::end)) << p.failure() << " after the restart";
}

} // namespace
