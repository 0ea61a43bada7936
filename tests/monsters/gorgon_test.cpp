// The gorgon: armour that turns weak blows, the stun of its first wound, the rage after it, and touch.
#include "monsters/undead/gorgon.hpp"
#include "sky_yard.hpp"

#include <cmath>

namespace {

using sky::hero_now;

class Gorgon : public sky::Yard {};

TEST_F(Gorgon, WeakBlowsSparkOnItsArmourAndTheFirstWoundStunsIt)
{
    // Each case gets a new gorgon with 3 hit points and 1 armour. Blows of 0.5 and 1 do not get
    // past the armour; a blow of 2 leaves 2 hit points, one point lost to the armour, which then
    // drops to 0.
    struct Case {
        double damage;
        double hp_after;
        bool stunned;
    };
    const Case cases[] = {{0.5, 3, false}, {1, 3, false}, {2, 2, true}};
    put_hero(100, sky::ground);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.damage);
        auto& g = make<gorgon>(400, 150, -1);
        h.steps(1);
        g.deliver(k.damage, breakable::plain);
        h.steps(1);
        EXPECT_EQ(g.hp, k.hp_after);
        EXPECT_EQ(g.state == gorgon::stunned, k.stunned);
        EXPECT_EQ(g.armor, k.stunned ? 0 : 1);
        if (k.stunned) {
            EXPECT_EQ(g.x_speed, 0);
            EXPECT_EQ(g.y_speed, 0);
        }
        g.destroy();
    }
}

TEST_F(Gorgon, AfterItsStunItComesOnFourTimesAsFast)
{
    put_hero(100, sky::ground);
    auto& g = make<gorgon>(400, 150, -1);
    h.steps(2);
    // The length of the speed vector is compared, so the result does not depend on the direction
    // it flies in: 0.25 before the wound, 1.0 after.
    const double calm = std::hypot(g.x_speed, g.y_speed);
    EXPECT_NEAR(calm, 0.25, 1e-9);
    g.deliver(2, breakable::plain);
    h.steps(1);
    ASSERT_EQ(g.state, gorgon::stunned);
    const int n = until([&] { return g.angry == gorgon::enraged; }, 200);
    // Counted from the step after the stun was seen, not from the blow itself.
    EXPECT_EQ(n, 80);
    h.steps(2);
    EXPECT_NEAR(std::hypot(g.x_speed, g.y_speed), 1.0, 1e-9);
    EXPECT_EQ(g.turning_rate, 8);
    EXPECT_EQ(g.sprite.name(), "spr_gorgon_rage_side");
}

TEST_F(Gorgon, ASecondHitAtOneHitPointEndsTheStunAtOnce)
{
    put_hero(100, sky::ground);
    auto& g = make<gorgon>(400, 150, -1);
    h.steps(1);
    g.deliver(2, breakable::plain);
    // Ten steps is far short of the 80 a stun lasts undisturbed, so only the second hit can
    // explain the rage below.
    h.steps(10);
    ASSERT_EQ(g.state, gorgon::stunned);
    g.deliver(1, breakable::plain); // no armour now: down to 1
    EXPECT_EQ(g.hp, 1);
    h.steps(1);
    EXPECT_EQ(g.angry, gorgon::enraged);
}

TEST_F(Gorgon, TheRearOfTwoInLineHoldsBack)
{
    put_hero(100, sky::ground);
    // The hero stands at x 100, so the gorgon at 380 is the nearer one. The other, 20 px behind at
    // the same height, slows to a fifth of the normal speed.
    auto& front = make<gorgon>(380, 200, -1);
    auto& rear = make<gorgon>(400, 200, -1);
    h.steps(1);
    EXPECT_NEAR(std::hypot(rear.x_speed, rear.y_speed), 0.05, 1e-9);
    EXPECT_NEAR(std::hypot(front.x_speed, front.y_speed), 0.25, 1e-9);
}

TEST_F(Gorgon, HurtsOnTouchEvenWhileStunned)
{
    put_hero(400, sky::ground);
    auto& g = make<gorgon>(600, 150, -1);
    h.steps(1);
    g.deliver(2, breakable::plain);
    h.steps(1);
    ASSERT_EQ(g.state, gorgon::stunned);
    EXPECT_EQ(hero_now.hits, 0);
    // Both position pairs are set so that they agree on where it is; the stunned gorgon has no
    // speed to reach him by itself.
    g.x = g.float_x = hero().x;
    g.y = g.float_y = hero().y;
    h.steps(1);
    EXPECT_EQ(hero_now.hits, 1);
}

TEST_F(Gorgon, ItsChargeLoopsUntilItDies)
{
    put_hero(100, sky::ground);
    auto& g = make<gorgon>(400, 150, -1);
    h.steps(1);
    g.deliver(2, breakable::plain);
    until([&] { return g.angry == gorgon::enraged; }, 200);
    ASSERT_TRUE(rt::is_playing(g.sound_haunt));
    // The handle is copied because the gorgon is gone when the sound is checked, and its field can
    // no longer be read.
    const rt::Voice loop = g.sound_haunt;
    const double score = g::total_score;
    g.deliver(5, breakable::plain);
    h.steps(3);
    EXPECT_FALSE(rt::exists<gorgon>());
    EXPECT_FALSE(rt::is_playing(loop));
    EXPECT_EQ(g::total_score - score, 6);
}

TEST_F(Gorgon, FilmStrip)
{
    put_hero(200, sky::ground);
    auto& g = make<gorgon>(330, 230, -1);
    h.steps(1);
    g.deliver(2, breakable::plain);
    film("gorgon_rage.png", 100, 100, 16, 8);
}

} // namespace
