// The putrid coffin: two seconds shut and blinking, then the acid burst that reaches 80 px; the open turret's
// burn on the fifth step in front of it, its shots held while it is off screen; and no burst from a coffin
// smashed in time.
#include "combat/hazards.hpp"
#include "content/graveyard/monsters/putrid_coffin.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "grave_yard.hpp"

namespace {

constexpr double ground = grave::GraveYard::ground;

class PutridCoffin : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_grave_putrid_yard", 1600, 200, [](fixture::Plan&) {});
        hero().hp = 1000;
    }
    putrid_coffin& make(double x) { return *rt::create<putrid_coffin>(x, ground - 14, monsters()); }
};

TEST_F(PutridCoffin, ItBlinksThenBurstsOnStep120HurtingAHeroWithin80Px)
{
    put(300, ground - 16);
    h.steps(5);
    putrid_coffin& c = make(360);
    // Blinking on from frame 96 to 101 and from 108 to 113, two half-periods of 6 steps.
    while (c.frame < 119) {
        h.steps(1);
        const bool lit = (c.frame >= 96 && c.frame < 102) || (c.frame >= 108 && c.frame < 114);
        ASSERT_EQ(c.blink, lit) << c.frame;
    }
    EXPECT_FALSE(c.exploded);
    const double hp = hero().hp;
    h.steps(3);
    EXPECT_TRUE(c.exploded);
    EXPECT_EQ(c.image, 1) << "open";
    EXPECT_LT(hero().hp, hp) << "60 px away, inside the blast";
}

TEST_F(PutridCoffin, OneSmashedBeforeItsBurstNeverBursts)
{
    putrid_coffin& c = make(500);
    h.steps(60);
    c.deliver(6, 0);
    h.steps(3);
    EXPECT_FALSE(rt::exists<putrid_coffin>());
    EXPECT_FALSE(rt::exists<monster_hitbox>());
    EXPECT_TRUE(rt::exists<zombie_coffin_splinter>());
}

TEST_F(PutridCoffin, OpenItBurnsAHeroInFrontOnTheFifthStep)
{
    putrid_coffin& c = make(500);
    c.exploded = true, c.image = 1, c.frame = 121;
    h.steps(5);
    put(510, ground - 16);
    const double hp = hero().hp;
    int steps = 0;
    while (hero().hp == hp && steps < 20) h.steps(1), ++steps;
    EXPECT_EQ(steps, 5) << "the 5th step of contact";
}

TEST_F(PutridCoffin, ItHoldsItsFireOffScreenAndShootsOnTheFirstStepSeen)
{
    putrid_coffin& c = make(1200); // beyond the view at the start
    c.exploded = true, c.image = 1, c.frame = 300;
    h.steps(5);
    EXPECT_FALSE(rt::exists<putrid_coffin_projectile>());
    put(1100, ground - 16); // the camera follows him until the coffin is in view
    until([&] { return rt::view().x + 384 > c.x; }, 200);
    ASSERT_GT(rt::view().x + 384, c.x);
    EXPECT_FALSE(rt::exists<putrid_coffin_projectile>());
    h.steps(1);
    EXPECT_TRUE(rt::exists<putrid_coffin_projectile>()) << "on the first step it is seen";
    EXPECT_LT(c.frame, 240);
}

} // namespace
