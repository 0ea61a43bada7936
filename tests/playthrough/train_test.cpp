// The ghost train's fight as the pilot plays it from its car, with the hunter, a beast and a mage: the face fought
// at its doors until the train dies, the car turned back into the station, and out through its way down.
#include "journey.hpp"
#include "mission.hpp"

#include "content/town/train/train.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

namespace {

class TrainRun : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(TrainRun, IsWonFromItsCar)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_train", -1, 4));
    ASSERT_TRUE(route::play(*p, mission::routes::train())) << p->failure();
    EXPECT_TRUE(rt::exists<train_monster_corpse>());
    EXPECT_GT(p->hero()->y, 224) << "he is down under the car";
    p->shot("train_station_below");
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, TrainRun, ::testing::Values(hub::hunter, hub::werewolf, hub::warlock, hub::sorceress));

} // namespace
