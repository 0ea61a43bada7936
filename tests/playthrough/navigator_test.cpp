// The pilot's foresight and its play on the course: the hero moves step for step as the navigator foretells, the
// navigator finds the way over every obstacle of the course and none into a wall, each hero crosses the course by
// the keys alone and breaks a door's lock, a walk to a floor's edge stops there, and a pilot that cannot get on
// says where, why, and with what picture.
#include "course.hpp"

#include "combat/monster.hpp"
#include "runtime/numbers.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <vector>

namespace {

using course::Course;
using pilot::Body;
using pilot::Keys;

/// Runs of held keys: `steps` steps of `keys`.
struct Held {
    int steps;
    Keys keys;
};

const Keys none{}, right{1}, left{-1}, up{0, true}, right_up{1, true}, left_up{-1, true}, through{0, true, true};

class Foresight : public Course, public ::testing::WithParamInterface<const char*> {};

TEST_P(Foresight, TheHeroMovesStepForStepAsTheBodyForetells)
{
    ASSERT_NO_FATAL_FAILURE(enter(GetParam(), false));
    player& hero = *the_hero();
    pilot::TerrainMap map;
    map.read_world();
    const pilot::Moves moves = pilot::Moves::of(hero);
    Body body = Body::of(hero);

    // Along the whole course: the walk and its stop, a jump on the spot, a short hop, the wall of the step and
    // the climb onto it, the run and the long jump over the pit, the ledge, the drop through it, the ladder.
    const std::vector<Held> script{
        {40, right},    {12, none},     {12, up},       {30, none},   {4, right_up}, {20, right},
        {6, none},      {140, right},   {12, right_up}, {30, right},  {50, right},   {20, none},
        {28, right},    {12, right_up}, {24, right},    {30, none},   {30, right},   {10, none},
        {12, right_up}, {20, right},    {30, none},     {2, through}, {40, none},    {120, right},
        {10, none},     {12, up},       {30, none},     {12, up},     {30, none},    {12, up},
        {30, none},     {40, right},    {5, up},        {30, none},   {12, left_up}, {40, none},
    };

    auto apply = [&](Keys k) {
        k.dir < 0 ? h.hold("left") : h.release("left");
        k.dir > 0 ? h.hold("right") : h.release("right");
        k.jump ? h.hold("z") : h.release("z");
        k.down ? h.hold("down") : h.release("down");
    };
    int at = 0;
    for (const Held& r : script) {
        for (int i = 0; i < r.steps; ++i, ++at) {
            apply(r.keys);
            h.steps(1);
            body.step(map, moves, r.keys);
            ASSERT_EQ(std::pair(body.x, body.y), std::pair(static_cast<int>(hero.x), static_cast<int>(hero.y)))
                << GetParam() << " parted from the foretold path at step " << at;
        }
    }
    apply(none);
    EXPECT_GT(hero.x, 900) << "the script went over the pit";
}

INSTANTIATE_TEST_SUITE_P(Heroes, Foresight, ::testing::ValuesIn(course::heroes));

TEST_F(Course, TheNavigatorFindsTheWayOverTheCourseAndNoneIntoAWall)
{
    ASSERT_NO_FATAL_FAILURE(enter("hunter", false));
    pilot::TerrainMap map;
    map.read_world();
    pilot::Navigator nav;
    nav.reset(map, pilot::Moves::of(*the_hero()));
    const Body start = Body::of(*the_hero());

    const pilot::Plan way = nav.plan(start, {"end", course::end});
    ASSERT_TRUE(way.found);
    int leaps = 0, down = 0;
    for (const pilot::Leg& leg : way.legs) {
        leaps += leg.kind == pilot::Leg::leap;
        down += leg.to_y > leg.from_y;
    }
    EXPECT_GE(leaps, 5) << "the step, the pit, the ladder's rungs and the drop";
    EXPECT_GE(down, 1);
    EXPECT_LT(way.cost, 2400) << "about 1,600 px at a run, with its jumps";

    const pilot::Plan mark = nav.plan(start, {"mark", course::mark, true});
    ASSERT_TRUE(mark.found) << "the mark is touched in flight from the ledge";
    EXPECT_EQ(mark.legs.back().kind, pilot::Leg::leap);
    EXPECT_EQ(mark.legs.back().from_y, 288) << "from the ledge";
    EXPECT_FALSE(nav.plan(start, {"mark", course::mark, false}).found) << "no place to stand in the air";

    EXPECT_FALSE(nav.plan(start, {"in the wall", {1100, 300, 1120, 320}}).found);
    EXPECT_FALSE(nav.plan(start, {"pit", {560, 400, 624, 416}, true}).found) << "nothing leads into the pit";
}

class Crossing : public Course, public ::testing::WithParamInterface<const char*> {};

TEST_P(Crossing, EachHeroCrossesTheCourseByTheKeysAndFightsTheCultist)
{
    ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
    pilot::Pilot p(h, options(fmt::format("course_{}", GetParam())));
    ASSERT_TRUE(p.touch("mark", course::mark)) << p.failure();
    p.shot("mark");
    ASSERT_TRUE(p.stand("end", course::end)) << p.failure();
    p.shot("end");
    EXPECT_FALSE(rt::exists<monster>()) << "the cultist fell on the way";
    EXPECT_LT(p.steps_taken(), 3000);
    RecordProperty("steps", p.steps_taken());
    RecordProperty("plans", p.plans());
    RecordProperty("refills", p.refills());
}

INSTANTIATE_TEST_SUITE_P(Heroes, Crossing, ::testing::ValuesIn(course::heroes));

TEST_P(Crossing, TheHeroBreaksALockHungOnADoorAtTheUsualHeight)
{
    // A door's lock hangs with its bottom a pixel over a mage's spell's line from the floor: the spell's round
    // body still meets it, and a mage, who casts only on his feet, gets nowhere by jumping at it.
    ASSERT_NO_FATAL_FAILURE(enter(GetParam(), false));
    rt::Instance* lock = h.spawn("door_lock1", 240, 400 - 24, "Walls");
    ASSERT_NE(lock, nullptr);
    const rt::Ref<> handle(lock);
    pilot::Options o = options(fmt::format("lock_{}", GetParam()));
    o.patience = 600;
    pilot::Pilot p(h, o);
    ASSERT_TRUE(p.strike("the lock", *lock, [&] { return !handle.get(); })) << p.failure();
    EXPECT_LT(p.steps_taken(), 400);
}

// A floor that ends at x 128 over a deadly pit, and a mark over the pit that only a leap from the last few
// pixels of the floor touches. The walk there speeds up from rest, and a last step that ran past the place the
// leap was tried from would drop the hero into the pit.
void define_edge()
{
    using namespace course;
    rt::RoomPlan room = bare_room("room_pilot_edge", 640, 432);
    place(room, walls, "wall_stable", 0, 0, 1, 25);
    place(room, walls, "wall_stable", 0, 400, 8, 2);      // the floor, to x 128
    place(room, walls, "deadly_hazard", 128, 416, 24, 1); // the pit
    place(room, walls, "wall_stable", 512, 400, 8, 2);
    place(room, walls, "wall_stable", 624, 0, 1, 25);
    place(room, players, "game_controller", 24, 24);
    place(room, players, "player_position", 106, 384);
    rt::define_room(room);
}

TEST_F(Course, AWalkToTheEdgeOfAFloorStopsThereAndNotPastIt)
{
    effects_create_particles();
    g::character = rt::Class::find("sorceress");
    define_edge();
    h.room("room_pilot_edge");
    h.steps(30);
    ASSERT_NE(the_hero(), nullptr);
    pilot::Options o = options("edge");
    o.patience = 600;
    pilot::Pilot p(h, o);
    ASSERT_TRUE(p.touch("the mark over the edge", {138, 300, 146, 360})) << p.failure();
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_LE(the_hero()->x, 134) << "on the floor";
}

TEST_F(Course, KeysChangedBetweenTwoStepsLeaveNothingToPlayOnAfterwards)
{
    // The game takes one change of a key a step: a pilot that pressed and let go of a key again and again
    // between two steps would have the hero walk on by himself long after.
    ASSERT_NO_FATAL_FAILURE(enter("hunter", false));
    pilot::Pilot p(h, options("keys_test"));
    const double from = the_hero()->x;
    for (int i = 0; i < 40; ++i) p.hold_keys(right), p.hold_keys(none);
    p.step(60);
    EXPECT_EQ(the_hero()->x, from);
    p.hold_keys(right);
    p.step(20);
    p.hold_keys(none);
    EXPECT_GT(the_hero()->x, from + 20) << "a key held over steps still walks him";
}

TEST_F(Course, APilotThatGetsNowhereSaysWhereWhyAndShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(enter("hunter", false));
    pilot::Options o = options("stuck_test");
    o.patience = 240;
    pilot::Pilot p(h, o);
    EXPECT_FALSE(p.stand("behind the bar", {1360, 100, 1380, 120}));
    const std::string& why = p.failure();
    EXPECT_NE(why.find("room_pilot_course_empty"), std::string::npos) << why;
    EXPECT_NE(why.find("behind the bar"), std::string::npos) << why;
    EXPECT_NE(why.find("hero at 48"), std::string::npos) << why;
    const auto at = why.find("screenshot ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(why.substr(at + 11))) << why;
    EXPECT_LE(p.steps_taken(), 260);
}

TEST_F(Course, WhatThePilotTriedGoesWithTheGroundItWasTriedOn)
{
    // The ways tried from a place are kept while the room's ground stands, the hero's own place among them. A
    // gate that shuts right before him, moves aside, shuts again and opens changes them each time, though he
    // never stirs.
    ASSERT_NO_FATAL_FAILURE(enter("hunter", false));
    pilot::Pilot p(h, options("gate_test"));
    const int open = p.cost_to(course::end, false);
    ASSERT_GT(open, 0);
    rt::Instance* gate = h.spawn("wall_stable", 64, 0, "Walls");
    ASSERT_NE(gate, nullptr);
    gate->yscale = 25; // from the top of the room to the floor
    const rt::Ref<> handle(gate);
    EXPECT_LT(p.cost_to(course::end, false), 0) << "shut";
    gate->x = 0; // into the wall at the room's end, out of his way
    EXPECT_EQ(p.cost_to(course::end, false), open) << "moved aside";
    gate->x = 64;
    EXPECT_LT(p.cost_to(course::end, false), 0) << "shut again";
    gate->destroy();
    EXPECT_EQ(p.cost_to(course::end, false), open) << "open";
    EXPECT_FALSE(handle.get());
    EXPECT_EQ(p.steps_taken(), 0) << "he never stirred";
}

} // namespace
