// Routes through a real room of the game: its doors, its lift and its exit, used by the keys alone.
#include "course.hpp"
#include "pilot/route.hpp"

namespace {

using course::Course;

// Plays each row from a newly entered room with the hunter, so one row's ending never becomes the
// next row's start. A failed ASSERT ends the whole test, and the rows after it are not played.
TEST_F(Course, RoutesTakeTheDoorsTheLiftAndTheExitOfTheYard)
{
    struct Row {
        const char* name;
        route::Route way;
        const char* room;
        double below; // the hero's origin ends lower than this
    };
    // The lift row ends in the room it began in, so the room's name cannot show that he rode; his
    // depth does, since y grows downward and must pass 300.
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
        // Stops here when no hero exists, because the next check reads his y through the pointer.
        ASSERT_NE(the_hero(), nullptr);
        EXPECT_GT(the_hero()->y, r.below);
        p.shot("arrived");
    }
}

} // namespace

namespace {

TEST_F(Course, TheDevelopersRoomIsCrossedThroughItsCultistUpToItsHighShelfAndOverToTheChapel)
{
    for (const char* hero : course::heroes) {
        SCOPED_TRACE(hero);
        effects_create_particles();
        g::character = rt::Class::find(hero);
        h.room("room_test");
        h.steps(40);
        pilot::Pilot p(h, options(std::string("test_room_") + hero));
        // Legs are played in this order. The shelf at y 80 to 96 lies above the ground at 200 to
        // 240, so the middle leg is a climb.
        const route::Route way{
            route::stand("the cultist's ground", {940, 200, 1060, 240}),
            route::stand("the high shelf", {1072, 80, 1120, 96}),
            route::stand("the chapel yard", {1420, 200, 1480, 240}),
        };
        ASSERT_TRUE(route::play(p, way)) << p.failure();
        EXPECT_EQ(rt::Class::find("cultist1").count(), 0) << "the cultist fell on the way";
        p.shot("chapel");
    }
}

} // namespace
