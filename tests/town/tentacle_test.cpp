// The tentacle: it bubbles for 80 steps under a hero within reach above its water, rises under him, lashes,
// sinks and waits again; tentacles at one spot take turns; a summoned one goes once it has sunk.
#include "content/town/monsters/tentacle.hpp"
#include "town_yard.hpp"

namespace {

using town_test::ground;
using town_test::TownYard;

// Water lies from x 32 to 256 with its surface at 200; y grows downwards, so a tentacle starts 30
// px under at 230, and feet at surface - 79 are 79 px above.
class Tentacles : public TownYard {
public:
    static constexpr double surface = 200;
    void SetUp() override
    {
        TownYard::SetUp();
        flood(32, 256, surface);
    }
    tentacle& waiting(double x)
    {
        auto* t = rt::create<tentacle>(x, surface + 30, monsters());
        return *t;
    }
    // Set again before every step of step_awake, so that the tests do not depend on what puts a
    // monster to sleep.
    void keep_awake()
    {
        rt::each<tentacle>([](tentacle& t) { t.active = true; });
    }
    int step_awake(int n)
    {
        for (int i = 0; i < n; ++i) keep_awake(), h.steps(1);
        return n;
    }
};

TEST_F(Tentacles, ItRisesOnlyUnderAHeroWithinEightyPxAboveItsWater)
{
    struct Case {
        double feet;
        bool rises;
    };
    const Case cases[] = {{surface - 2, true}, {surface - 79, true}, {surface - 112, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.feet);
        tentacle& t = waiting(100);
        ASSERT_TRUE(t.in_water);
        put_hero(150, k.feet);
        // Rising begins with the 80 steps of bubbles, so one that set off within these 40 is still
        // in that state.
        step_awake(40);
        EXPECT_EQ(t.state == tentacle::rising, k.rises);
        if (k.rises) {
            EXPECT_EQ(t.x, hero().x) << "it comes up under him";
        }
        // Removed before the next case, or the two would share a spot and take turns.
        t.destroy();
        h.steps(1);
    }
}

TEST_F(Tentacles, ItBubblesEightyStepsThenRisesLashesAndSinks)
{
    tentacle& t = waiting(100);
    put_hero(150, surface - 8);
    for (int i = 0; i < 40 && t.state != tentacle::rising; ++i) step_awake(1);
    ASSERT_EQ(t.state, tentacle::rising);
    const double deep = t.y;
    step_awake(2);
    EXPECT_TRUE(rt::exists<tentacle_bubbles>());
    // With the two above, 79 steps since rising was seen: one short of the warning's end.
    step_awake(77);
    EXPECT_EQ(t.y, deep) << "still under for the 80 steps of warning";
    int rise = 0;
    while (t.state == tentacle::rising && rise < 200) step_awake(1), ++rise;
    EXPECT_EQ(t.state, tentacle::lashing);
    EXPECT_EQ(t.box().bottom, surface);
    EXPECT_FALSE(rt::exists<tentacle_bubbles>());
    yard::hero_now.hits = 0;
    step_awake(20);
    EXPECT_GE(hits(), 1) << "its lash hurts a hero standing over it";
    int lash = 0;
    while (t.state == tentacle::lashing && lash < 300) step_awake(1), ++lash;
    // The 20 steps already spent on the hits are added back to get the whole lash.
    EXPECT_GE(lash + 20, t.attack_cd);
    EXPECT_EQ(t.state, tentacle::sinking);
    while (t.state == tentacle::sinking && lash < 600) step_awake(1), ++lash;
    EXPECT_EQ(t.state, tentacle::hidden);
    EXPECT_GE(t.idle_cd, 120);
    EXPECT_LE(t.idle_cd, 240);
}

TEST_F(Tentacles, TentaclesAtOneSpotTakeTurnsAndASummonedOneGoesWhenItHasSunk)
{
    tentacle& a = waiting(100);
    tentacle& b = waiting(100);
    b.summoned = true;
    put_hero(150, surface - 8);
    step_awake(40);
    // The comparisons add up as 0 or 1 each, so a sum of 1 means exactly one is up, whichever it
    // is.
    const int up = (a.state == tentacle::rising) + (b.state == tentacle::rising);
    EXPECT_EQ(up, 1) << "one rises, the other waits";
    const rt::Ref<tentacle> summoned(&b); // freed once it has sunk
    // The Ref is asked before b is read, since b is freed once it has sunk. Should b have risen
    // first, the loop ends at once; otherwise it waits out the other's whole turn.
    for (int i = 0; i < 1500 && summoned.get() && b.state == tentacle::hidden; ++i) step_awake(1);
    ASSERT_TRUE(summoned.get());
    EXPECT_NE(b.state, tentacle::hidden) << "the other comes up in its turn";
    for (int i = 0; i < 800 && summoned.get(); ++i) step_awake(1);
    // The one left is a, which was not summoned and goes back to waiting.
    EXPECT_EQ(rt::world().count(rt::Class::of<tentacle>()), 1) << "the summoned one is gone once it has sunk";
}

TEST_F(Tentacles, AKilledTentacleBleedsAndSlidesUnder)
{
    tentacle& t = waiting(100);
    t.hp = 1;
    t.active = true;
    kill(t);
    until([] { return rt::exists<tentacle_dead>(); }, 20);
    ASSERT_TRUE(rt::exists<tentacle_dead>());
    until([] { return !rt::exists<tentacle_dead>(); }, 400);
    EXPECT_FALSE(rt::exists<tentacle_dead>());
}

} // namespace
