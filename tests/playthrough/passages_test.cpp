// Routes through a real room of the game: its doors, its lift and its exit, used by the keys alone.
#include "course.hpp"
#include "pilot/route.hpp"

namespace {

using course::Course;

TEST_F(Course, RoutesTakeTheDoorsTheLiftAndTheExitOfTheYard)
{
    struct Row {
        const char* name;
        route::Route way;
        const char* room;
        double below; // the hero's origin ends lower than this
    };
    const std::vector<Row> rows{
        {"door", {route::door("world_test_door1_1"), route::door("world_test_exit")}, "room_world_test2", 0},
        {"lift", {route::door("world_test_lift1_1")}, "room_world_test", 300},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        effects_create_particles();
        g::character = rt::Class::find("hunter");
        h.room("room_world_test");
        h.steps(40);
        pilot::Pilot p(h, options(std::string("yard_") + r.name));
        ASSERT_TRUE(route::play(p, r.way)) << p.failure();
        EXPECT_EQ(rt::world().room().name(), r.room);
        ASSERT_NE(the_hero(), nullptr);
        EXPECT_GT(the_hero()->y, r.below);
        p.shot("arrived");
    }
}

} // namespace
