// The cheshire: it sits until woken, floats after the hero and lashes its tongue only down a diagonal.
#include "monsters/beast/cheshire.hpp"
#include "sky_yard.hpp"

namespace {

using sky::hero_now;

class Cheshire : public sky::Yard {};

TEST_F(Cheshire, SitsOnALedgeUntilTheHeroComesNearOrHitsIt)
{
    struct Case {
        const char* what;
        double hx, feet;
        bool hit, wakes;
    };
    // It sits on the shelf (top 160) at x 300; the hero's origin is 16 px above his feet.
    const Case cases[] = {{"far off", 100, sky::ground, false, false},
                          {"near but under the shelf", 300, sky::ground, false, false},
                          {"near and in sight", 200, 176, false, true},
                          {"hit from afar", 100, sky::ground, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hx, k.feet);
        auto& c = make<cheshire>(300, 151);
        EXPECT_EQ(c.state, cheshire::sitting);
        h.steps(1);
        if (k.hit) c.deliver(0.5, breakable::plain), c.hp = 4;
        h.steps(2);
        EXPECT_EQ(c.state == cheshire::rising, k.wakes);
        if (k.wakes) {
            EXPECT_EQ(c.y, k.hit ? 138 : 141) << "it pops 10 px up (the blow knocks it 3 px up too)";
        }
        c.destroy();
    }
    auto& flier = make<cheshire>(300, 100);
    EXPECT_EQ(flier.state, cheshire::chasing) << "in open air it floats at once";
}

TEST_F(Cheshire, LashesOnlyAtAHeroBelowItOnADiagonal)
{
    struct Case {
        const char* what;
        double cx, cy, hx;
        bool lashes;
    };
    // The hero's origin is at y 272.
    const Case cases[] = {{"below left", 300, 255, 271, true},
                          {"below right", 300, 255, 329, true},
                          {"straight below", 300, 240, 300, false},
                          {"level", 300, 272, 330, false},
                          {"too far", 300, 230, 240, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hx, sky::ground);
        auto& c = make<cheshire>(k.cx, k.cy);
        h.steps(1);
        EXPECT_EQ(c.state == cheshire::lashing, k.lashes);
        c.destroy();
    }
}

TEST_F(Cheshire, TheTongueLashesFourTimesOnItsLineThenTheCatDrawsItBack)
{
    put_hero(271, sky::ground);
    auto& c = make<cheshire>(300, 255, -1);
    h.steps(1);
    ASSERT_EQ(c.state, cheshire::lashing);
    until([&] { return rt::exists<cheshire_tongue>(); }, 100);
    EXPECT_EQ(c.state_counter, 84) << "a long approach first";
    EXPECT_EQ(hero_now.hits, 0) << "nothing hurts before the tongue";
    auto* t = rt::first<cheshire_tongue>();
    EXPECT_EQ(t->xscale, -1);
    EXPECT_GT(t->tongue_length, 30);
    const int lash = until([&] { return c.tongue_in; }, 200);
    EXPECT_EQ(lash, 85) << "four lashes";
    EXPECT_GT(hero_now.hits, 0) << "the hero on its line was hurt";
    until([&] { return c.state != cheshire::lashing; }, 100);
    EXPECT_FALSE(rt::exists<cheshire_tongue>());
    EXPECT_EQ(c.chase_cd, 90);
}

TEST_F(Cheshire, ATongueRemovedEarlyLeavesTheLashPoseUntilItsEnd)
{
    put_hero(329, sky::ground);
    auto& c = make<cheshire>(300, 255);
    h.steps(1);
    until([&] { return rt::exists<cheshire_tongue>(); }, 100);
    rt::first<cheshire_tongue>()->destroy();
    until([&] { return c.state_counter >= 200; }, 200);
    EXPECT_EQ(c.state, cheshire::lashing);
    EXPECT_GE(c.image, 13);
    EXPECT_LE(c.image, 14);
    const int left = until([&] { return c.state != cheshire::lashing; }, 100);
    EXPECT_NEAR(left, 28, 1) << "the retract still plays";
}

TEST_F(Cheshire, TwoOnOneSpotDriftApartUpAndDown)
{
    put_hero(600, sky::ground);
    auto& upper = make<cheshire>(300, 100);
    auto& lower = make<cheshire>(300, 104);
    h.steps(1);
    EXPECT_DOUBLE_EQ(upper.y_speed, -0.125);
    EXPECT_DOUBLE_EQ(lower.y_speed, 0.125);
    EXPECT_EQ(upper.chase_cd, 80);
}

TEST_F(Cheshire, FilmStrip)
{
    put_hero(271, sky::ground);
    auto& c = make<cheshire>(300, 255, -1);
    h.steps(1);
    ASSERT_EQ(c.state, cheshire::lashing);
    film("cheshire_lash.png", 150, 100, 24, 9);
}

} // namespace
