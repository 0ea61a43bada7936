// A quick-load in every boss fight of the first three missions, and in the kraken's, the creature's and the
// train's, replays it exactly: saved a while into the fight, the same keys played straight on and played again
// after each load give the same game, instance by instance, however much sound, smoke and blood the tries before
// each load left going.
#include "journey.hpp"
#include "mission.hpp"

#include "content/town/kraken/kraken.hpp"
#include "content/town/train/train.hpp"
#include "core/game_controller.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

struct Fight {
    const char* room;
    int mission;
    int hero;
    std::function<route::Route()> into; // a while into the fight, with everything going
};

route::Route just(route::Goal goal) { return {std::move(goal)}; }

/// The Death Grips' room: the way to the fight begun (the bone heap, the lever, the trigger), then a hand broken.
route::Route into_death_grips()
{
    route::Route r = mission::routes::bone_hands(false);
    r.resize(3);
    r.push_back(mission::routes::death_grips_hurt());
    return r;
}

/// The kraken's three heads up and its first pattern going: beams, fans and the first open eye.
route::Goal kraken_opened()
{
    return route::until(
        "the kraken's first pattern",
        [] {
            const kraken_control* k = rt::first<kraken_control>();
            return k && k->started && k->attack >= 1;
        },
        1500);
}

/// The ghost train's opening strikes over and its face out of a door, the worms beside it.
route::Goal train_face_out()
{
    return route::until(
        "the train's first door spawn",
        [] {
            const train_control* c = rt::first<train_control>();
            const train_monster* m = rt::first<train_monster>();
            return c && c->spawn_pattern_current >= 0 && m && m->active;
        },
        1500);
}

const Fight fights[] = {
    {"room_frank", 1, hub::cowgirl, [] { return just(mission::routes::first_dynamo()); }},
    {"room_frank_elite", 1, hub::hunter, [] { return just(mission::routes::first_dynamo()); }},
    {"room_scientist", 1, hub::sorceress, [] { return just(mission::routes::scientist_hurt(600)); }},
    {"room_slime_xl", 2, hub::hunter, [] { return just(mission::routes::meiosis_hurt()); }},
    {"room_meta", 2, hub::reptile, [] { return just(mission::routes::growth_bared()); }},
    {"room_baphometh", 3, hub::warlock, [] { return just(mission::routes::overseer_hurt()); }},
    {"room_baphometh_elite", 3, hub::werewolf, [] { return just(mission::routes::overseer_hurt()); }},
    {"room_bone_hands", 3, hub::hunter, into_death_grips},
    {"room_bone_dragon", 3, hub::sorceress, [] { return just(mission::routes::bone_dragon_hurt()); }},
    {"room_kraken", 4, hub::hunter, [] { return just(kraken_opened()); }},
    {"room_creature", 4, hub::werewolf, [] { return just(mission::routes::creature_hurt()); }},
    {"room_creature_elite", 4, hub::sorceress, [] { return just(mission::routes::creature_hurt()); }},
    {"room_train", 4, hub::werewolf, [] { return just(train_face_out()); }},
};

/// What decides the game from here on: every instance by class, place and frame, in order, and the generator.
/// Ids are left out: a restore makes new ones.
struct Game {
    std::string instances;
    rt::Random generator;
    bool operator==(const Game&) const = default;
};

Game now()
{
    Game game;
    rt::world().each(rt::Class::of<rt::Instance>(), [&](rt::Instance& i) {
        game.instances += fmt::format("{} {:g} {:g} {:g}\n", i.cls().name(), i.x, i.y, i.image);
    });
    game.generator = rt::rng();
    return game;
}

/// The first line where two lists part, to say what went otherwise.
std::string first_difference(const std::string& a, const std::string& b)
{
    std::istringstream in_a(a), in_b(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(in_a, la)),
                   more_b = static_cast<bool>(std::getline(in_b, lb));
        if (!more_a && !more_b) return "the generators only";
        if (la != lb || more_a != more_b) return fmt::format("line {}: '{}' against '{}'", n, la, lb);
    }
}

class FightReplay : public journey::Journey, public ::testing::WithParamInterface<Fight> {
protected:
    game_controller& run() { return *core::level_controller(); }
    /// Four seconds of keys: runs one way and the other, fires in bursts, jumps and uses the second attack.
    void keys()
    {
        for (int f = 0; f < 240; ++f) {
            if (f % 12 == 0) h->hold("x");
            if (f % 12 == 6) h->release("x");
            if (f == 0) h->hold("right");
            if (f == 80) h->release("right"), h->hold("left");
            if (f == 160) h->release("left"), h->hold("right");
            if (f % 50 == 25) h->press("z");
            if (f % 70 == 40) h->press("c");
            h->steps(1);
        }
        rt::input().release_all();
    }
};

TEST_P(FightReplay, TheSameKeysAfterEachQuickLoadPlayTheSameFight)
{
    const Fight& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(f.hero, f.room, -1, f.mission));
    ASSERT_TRUE(route::play(*p, f.into())) << p->failure();
    p->let_go();
    rt::input().release_all(); // every key up, as before each load
    h->steps(3);
    run().on_user(game_controller::quick_save_op);
    h->steps(2);
    ASSERT_TRUE(run().can_quick_load());
    const std::int64_t start = rt::world().step_index();
    keys();
    const Game first = now();
    ASSERT_EQ(room(), f.room);
    // Each load comes at a moment of its own, after other keys, so that other voices and sparks are going.
    for (int again = 0; again < 4; ++again) {
        h->hold(again % 2 ? "left" : "right");
        h->hold("x");
        h->steps(11 * again + 5);
        rt::input().release_all();
        h->steps(3);
        run().on_user(game_controller::quick_load_op);
        for (int i = 0; i < 10 && rt::world().step_index() != start; ++i) h->steps(1);
        ASSERT_EQ(rt::world().step_index(), start) << "back at the moment the keys began";
        keys();
        const Game replay = now();
        ASSERT_TRUE(replay == first) << "load " << again
                                     << " went otherwise: " << first_difference(first.instances, replay.instances);
    }
}

INSTANTIATE_TEST_SUITE_P(Fights, FightReplay, ::testing::ValuesIn(fights),
                         [](const auto& info) { return std::string(info.param.room); });

} // namespace
