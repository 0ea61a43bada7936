// The ghost train's fight as the pilot plays it from its car, with the hunter, a beast and a mage: the face fought
// at its doors until the train dies, the car turned back into the station, and out through its way down; a
// quick-load in the fight and a death in it, each taking the fight back to its start, and still won; and the way
// in from the station out of time, up to the platform where the train takes the hero.
#include "journey.hpp"
#include "mission.hpp"

#include "pilot/flow.hpp"

#include "content/town/train/train.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

namespace {

class TrainFight : public journey::Journey, public ::testing::WithParamInterface<int> {
protected:
    /// The fight as it stands when the car is entered: the face outside, whole, and nothing of it dead.
    void expect_fight_at_its_start(const char* after)
    {
        EXPECT_EQ(room(), "room_train") << after;
        const train_monster* m = rt::first<train_monster>();
        ASSERT_NE(m, nullptr) << after;
        EXPECT_EQ(m->hp, m->hp_max) << after;
        EXPECT_FALSE(rt::exists<train_monster_corpse>()) << after;
        const train_control* c = rt::first<train_control>();
        ASSERT_NE(c, nullptr) << after;
        EXPECT_EQ(c->phase, 1) << after;
    }

    void win()
    {
        ASSERT_TRUE(route::play(*p, mission::routes::train())) << p->failure();
        EXPECT_TRUE(rt::exists<train_monster_corpse>());
        EXPECT_GT(p->hero()->y, 224) << "he is down under the car";
    }
};

class TrainRun : public TrainFight {};

TEST_P(TrainRun, IsWonFromItsCar)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_train", -1, 4));
    ASSERT_NO_FATAL_FAILURE(win());
    p->shot("train_station_below");
    RecordProperty("steps", p->steps_taken());
}

TEST_P(TrainRun, AQuickLoadInTheFightTakesItBackToItsStartAndItIsStillWon)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_train", -1, 4));
    ASSERT_TRUE(route::play(*p, {mission::routes::train_face_hurt()})) << p->failure();
    ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
    ASSERT_NO_FATAL_FAILURE(expect_fight_at_its_start("after the quick-load"));
    ASSERT_NO_FATAL_FAILURE(win());
}

INSTANTIATE_TEST_SUITE_P(Heroes, TrainRun, ::testing::Values(hub::hunter, hub::werewolf, hub::warlock, hub::sorceress));

// From the street above the station, as the mission comes to it: the train takes the hero into its car and he
// dies there. The run's checkpoint is the station, so the restart gives him the street again; the train takes him
// in a second time, to the fight from its start, which he wins.
class TrainApproachRun : public TrainFight {};

TEST_P(TrainApproachRun, ADeathInTheCarRestartsFromTheStationAndTheFightIsWonTheSecondTime)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_train_intro", -1, 4));
    ASSERT_TRUE(route::play(*p, mission::routes::train_intro())) << p->failure();
    ASSERT_TRUE(route::play(*p, {mission::routes::train_face_hurt()})) << p->failure();
    ASSERT_TRUE(flow::die(*p)) << p->failure();
    p->step(30);
    p->shot("train_death");
    ASSERT_TRUE(flow::restart(*p)) << p->failure();
    EXPECT_EQ(room(), "room_train_intro");
    ASSERT_TRUE(route::play(*p, mission::routes::train_intro())) << p->failure() << " after the restart";
    ASSERT_NO_FATAL_FAILURE(expect_fight_at_its_start("taken in again"));
    ASSERT_NO_FATAL_FAILURE(win());
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, TrainApproachRun, ::testing::Values(hub::werewolf, hub::sorceress));

} // namespace
