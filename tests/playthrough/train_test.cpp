// The ghost train's fight as the pilot plays it, every hero coming in from the tunnel's way out as the mission
// comes to it: up to the old platform, where the train takes him into its car; the face fought at its doors until
// the train dies, the car turned back into the station, and out through its way down; a quick-load in the fight
// and a death in it, each taking the fight back to its start, and still won.
#include "arrival.hpp"

#include "pilot/flow.hpp"

#include "content/town/train/train.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

namespace {

class TrainFight : public journey::Arrival, public ::testing::WithParamInterface<int> {
protected:
    /// At the station out of time, come in through the tunnel's way out.
    void to_the_station() { arrive(GetParam(), "room_street4", "street4_door_exit", "room_train_intro", 4); }
    /// Up to the old platform and taken into the car, the fight's luck drawn as the whole run draws it.
    void into_the_car()
    {
        ASSERT_NO_FATAL_FAILURE(to_the_station());
        ASSERT_NO_FATAL_FAILURE(arrive_by("room_train_intro", mission::routes::train_intro(), "room_train"));
    }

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
class TrainQuickLoad : public TrainFight {};

TEST_P(TrainRun, IsWonFromItsCar)
{
    ASSERT_NO_FATAL_FAILURE(to_the_station());
    const double score = g::total_score, kills = g::monster_kill_count;
    ASSERT_NO_FATAL_FAILURE(arrive_by("room_train_intro", mission::routes::train_intro(), "room_train"));
    ASSERT_NO_FATAL_FAILURE(win());
    p->shot("train_station_below");
    RecordProperty("score", static_cast<int>(g::total_score - score));
    RecordProperty("kills", static_cast<int>(g::monster_kill_count - kills));
    RecordProperty("steps", p->steps_taken());
}

TEST_P(TrainQuickLoad, AQuickLoadInTheFightTakesItBackToItsStartAndItIsStillWon)
{
    ASSERT_NO_FATAL_FAILURE(into_the_car());
    ASSERT_TRUE(route::play(*p, {mission::routes::train_face_hurt()})) << p->failure();
    ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
    ASSERT_NO_FATAL_FAILURE(expect_fight_at_its_start("after the quick-load"));
    ASSERT_NO_FATAL_FAILURE(win());
}

INSTANTIATE_TEST_SUITE_P(Heroes, TrainRun, journey::every_hero(), journey::hero_name);
INSTANTIATE_TEST_SUITE_P(Heroes, TrainQuickLoad, journey::every_hero(), journey::hero_name);

// From the tunnel's way out, as the mission comes to it: the train takes the hero into its car and he dies there.
// Neither the station nor the car keeps a checkpoint, so the restart gives him the room the run's last one was
// taken in (the tunnel, where this run began); through its way out again, the train takes him in a second time,
// to the fight from its start, which he wins, clear of harm after the restart and without a scene of the car
// again.
class TrainApproachRun : public TrainFight {};

TEST_P(TrainApproachRun, ADeathInTheCarRestartsAtTheRunsCheckpointAndTheFightIsWonTheSecondTime)
{
    ASSERT_NO_FATAL_FAILURE(to_the_station());
    const double score = g::total_score, kills = g::monster_kill_count;
    flow::SceneLog scenes(*p);
    ASSERT_TRUE(route::play(*p, mission::routes::train_intro())) << p->failure();
    ASSERT_TRUE(route::play(*p, {mission::routes::train_face_hurt()})) << p->failure();
    ASSERT_TRUE(flow::die_and_restart(*p, "room_train", &scenes)) << p->failure();
    ASSERT_EQ(room(), "room_street4");
    ASSERT_NO_FATAL_FAILURE(expect_restarted_in_the_clear(score, kills));
    ASSERT_NO_FATAL_FAILURE(through("room_street4", "street4_door_exit", "room_train_intro"));
    ASSERT_TRUE(route::play(*p, mission::routes::train_intro())) << p->failure() << " after the restart";
    ASSERT_NO_FATAL_FAILURE(expect_fight_at_its_start("taken in again"));
    ASSERT_NO_FATAL_FAILURE(win());
    for (const std::string& scene : scenes.replayed("room_train")) ADD_FAILURE() << "the restart replays " << scene;
    for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Heroes, TrainApproachRun, ::testing::Values(hub::werewolf, hub::sorceress),
                         journey::hero_name);

} // namespace
