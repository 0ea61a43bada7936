// The Contamination Area's rooms crossed by the pilot on their own: the works' first level, the contaminated shaft,
// the vat hall, the sorting floors and the press tower by every hero, and a death among the first level's acid and
// monsters with the restart at its checkpoint.
#include "journey.hpp"
#include "mission.hpp"

#include "core/game_controller.hpp"
#include "hub/hub_stats.hpp"
#include "pilot/flow.hpp"
#include "world/gold_pickups.hpp"
#include "world/passage.hpp"
#include "world/player_elevator.hpp"

#include <fmt/format.h>

#include <string_view>
#include <tuple>

namespace {

class Works : public journey::Journey {
protected:
    void into_works(int hero)
    {
        ASSERT_NO_FATAL_FAILURE(into_room(hero, "room_toxic1"));
        g::current_mission = 2;
    }
};

struct Crossing {
    const char* room;
    route::Route (*route)(bool everything);
    const char* next; // the room its way out leads into
};

const Crossing crossings[] = {{"room_toxic1", mission::routes::toxic1, "room_toxic2"},
                              {"room_toxic2", mission::routes::toxic2, "room_slime_xl"},
                              {"room_slime_xl", mission::routes::slime_xl, "room_toxic3"},
                              {"room_toxic3", mission::routes::toxic3, "room_toxic4"},
                              {"room_toxic4", mission::routes::toxic4, "room_meta_intro"}};

class WorksRoom : public journey::Journey, public ::testing::WithParamInterface<std::tuple<Crossing, int>> {};

// Each of the works' rooms up to the approach, from where the room starts a run to the room its way out leads
// into, by every hero: gunners, beasts and mages each meet its arenas and floors in their own way.
TEST_P(WorksRoom, IsCrossedByItsRouteIntoTheNext)
{
    const auto& [crossing, hero] = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(hero, crossing.room, -1, 2));
    route::Route r = crossing.route(false);
    // A lift with no room after its own in the mission's order has nowhere to ride to: while the mission's
    // rooms are not in their order yet, the crossing ends at the way out, awake.
    const bool to_the_lift =
        std::string_view(crossing.room) == "room_slime_xl" && !world::next_room(rt::world().room());
    if (to_the_lift) r.pop_back();
    flow::SceneLog scenes(*p);
    ASSERT_TRUE(route::play(*p, r)) << p->failure();
    for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
    if (to_the_lift) {
        const player_elevator* lift = rt::first<player_elevator>();
        EXPECT_TRUE(lift && lift->active) << "the lift up is awake";
        return;
    }
    for (int i = 0; i < 1800 && room() == crossing.room; ++i) p->step();
    EXPECT_EQ(room(), crossing.next);
    p->shot(std::string("into_") + crossing.next);
    RecordProperty("steps", p->steps_taken());
    RecordProperty("refills", p->refills());
}

INSTANTIATE_TEST_SUITE_P(Works, WorksRoom,
                         ::testing::Combine(::testing::ValuesIn(crossings),
                                            ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf,
                                                              hub::sorceress, hub::warlock)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).room) + "_" +
                                    journey::heroes[std::size_t(std::get<1>(info.param))];
                         });

class WorksFlow : public Works {};

TEST_F(WorksFlow, ADeathInTheYardRestartsAtTheCheckpoint)
{
    ASSERT_NO_FATAL_FAILURE(into_works(hub::hunter));
    ASSERT_TRUE(route::play(*p, {mission::routes::toxic1(false)[0], mission::routes::toxic1(false)[1],
                                 mission::routes::toxic1(false)[2], mission::routes::toxic1(false)[3]}))
        << p->failure();
    ASSERT_TRUE(flow::die(*p)) << p->failure();
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    EXPECT_EQ(room(), "room_toxic1");
    ASSERT_NE(the_hero(), nullptr);
    EXPECT_NEAR(the_hero()->x, 3552, 24) << "back at the checkpoint at the slime arena's door";
    // The way back to the yard is open from there: the pump pool stays dry, and the silver up by the pipe bridge,
    // which the route to the arena passes by, is still his to take.
    ASSERT_TRUE(route::play(*p, {route::silver(1)})) << p->failure();
}

} // namespace
