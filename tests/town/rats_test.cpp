// The rats: each kind's toughness and speed handed over by its marker, the bite's reach from a run and from
// an idle, and the hop that never comes twice within 150 steps.
#include "combat/elite_kinds.hpp"
#include "content/town/monsters/rat.hpp"
#include "town_yard.hpp"

namespace {

using town_test::ground;
using town_test::TownYard;

TEST_F(TownYard, EachRatKindTakesItsToughnessAndSpeedFromItsMarker)
{
    struct Case {
        int kind;
        double hp, speed;
    };
    const Case cases[] = {{0, 2, 1.6}, {1, 3, 2.0}, {2, 4, 2.4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        auto* m = rt::create<rat_appear1>(200, ground - 6, monsters());
        m->rat_type = k.kind;
        m->timers[monster_appear::wake] = 1;
        rat* r = nullptr;
        until([&] { return (r = rt::first<rat>()) != nullptr; }, 200);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->rat_type, k.kind);
        EXPECT_DOUBLE_EQ(r->hp_max, k.hp);
        EXPECT_DOUBLE_EQ(r->hp, k.hp);
        EXPECT_DOUBLE_EQ(r->x_speed, k.speed);
        r->destroy();
        h.steps(1);
    }
    // The kind adds to what the elite rule gave.
    auto& plain = make<rat>(200, ground);
    auto& e = make<rat>(260, ground);
    e.elite_type = elite::stink;
    e.elite_create();
    const double elite_hp = e.hp_max;
    e.rat_type = 2;
    e.apply_rat_type();
    EXPECT_DOUBLE_EQ(e.hp_max, elite_hp + 2);
    EXPECT_GT(elite_hp, plain.hp_max);
}

TEST_F(TownYard, ARatBitesFromThirtyPxWhenRunningAndThirtyTwoWhenIdle)
{
    struct Case {
        int state;
        double ahead;
        bool bites;
    };
    const Case cases[] = {
        {rat::running, 30, true}, {rat::running, 31, false}, {rat::idle, 32, true}, {rat::idle, 33, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "state " << k.state << " at " << k.ahead);
        auto& r = make<rat>(200, ground, 1);
        r.active = true;
        r.x_speed = 0; // held where it stands, so that the distance stays as set
        r.enter(k.state);
        r.state_counter = rat::state_delay;
        r.idle_walk_timer = 100000;
        put_hero(200 + k.ahead, ground);
        h.steps(2);
        EXPECT_EQ(r.state == rat::biting, k.bites);
        if (k.bites) {
            until([&] { return rt::exists<monster_hitbox>(); }, 40);
            EXPECT_EQ(r.state_counter, 24) << "the bite strikes at its 24th step";
            h.steps(2);
            EXPECT_GE(hits(), 1);
        }
        r.destroy();
        yard::hero_now.hits = 0;
        h.steps(2);
    }
}

TEST_F(TownYard, ARatNeverHopsTwiceWithinHundredAndFiftySteps)
{
    // The hero waits on the shelf; each time the rat has climbed the ladder to him it is set back at its foot,
    // so that it would hop again at once if it could.
    auto& r = make<rat>(296, ground, 1);
    put_hero(400, 176);
    std::vector<int> starts;
    int before = r.state;
    for (int step = 0; step < 1200; ++step) {
        r.active = true;
        h.steps(1);
        const bool hopping = r.state == rat::hopping_up || r.state == rat::hopping_down;
        if (hopping && before != r.state) starts.push_back(step);
        before = r.state;
        if (!hopping && r.y < ground - 32) {
            r.x = r.float_x = 296;
            r.y += ground - r.box().bottom;
            r.float_y = r.destination = r.y;
            r.enter(rat::idle);
            r.state_counter = rat::state_delay;
            r.idle_walk_timer = 100000;
        }
    }
    ASSERT_GE(starts.size(), 3U) << "the rat climbs to the shelf again and again";
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 150);
}

TEST_F(TownYard, AFreshRatsFirstIdleEndsTenStepsAfterItWakes)
{
    auto& r = make<rat>(200, ground, -1);
    put_hero(60, ground); // far behind it, out of reach of any bite or turn toward him
    r.idle_walk_timer = 100;
    r.state_counter = r.idle_walk_timer - 10;
    r.active = true;
    const int steps = until([&] { return r.state != rat::idle; }, 40);
    EXPECT_EQ(steps, 10);
}

} // namespace
