// The sea mine: who it charges, the leash it strains at, the shell that hurts only on a lasting touch and passes
// on all but one point of a blow, and the five blinks before the blast that reaches 64 px.
#include "content/town/monsters/mine.hpp"
#include "town_yard.hpp"

#include <cmath>

namespace {

using town_test::ground;
using town_test::TownYard;

class Mines : public TownYard {
public:
    /// A mine hovering at y 200 over x 200, facing right, awake.
    mine& hovering(double x = 200)
    {
        auto* m = rt::create<mine>(x, 200, monsters());
        m->active = true;
        return *m;
    }
};

TEST_F(Mines, ItChargesAHeroLevelWithItWithinEightyPxOfItsPost)
{
    struct Case {
        double dx, dy;
        bool charges;
    };
    const Case cases[] = {{80, 31, true}, {81, 0, false}, {40, 32, false}, {40, -31, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << ", " << k.dy);
        mine& m = hovering();
        hero().x = 200 + k.dx;
        hero().y = 200 + k.dy;
        h.steps(3);
        EXPECT_EQ(m.state == mine::charging, k.charges);
        m.destroy();
        h.steps(2);
    }
}

TEST_F(Mines, AChargingMineStrainsAtItsFiftyTwoPxLeash)
{
    mine& m = hovering();
    hero().x = 278, hero().y = 200;
    double farthest = 0;
    for (int i = 0; i < 400; ++i) {
        h.steps(1);
        farthest = std::max(farthest, m.float_x - m.xstart);
    }
    EXPECT_EQ(m.state, mine::charging);
    EXPECT_GE(farthest, 51.5);
    EXPECT_LE(farthest, 52.5);
    EXPECT_GE(m.float_x - m.xstart, 47) << "it bounces back off the end of the chain";
    // A hero who steps beyond 80 px ends the charge at once.
    hero().x = 290;
    h.steps(1);
    EXPECT_EQ(m.state, mine::hover);
}

TEST_F(Mines, ItsShellHurtsAfterFiveStepsOfUnbrokenTouch)
{
    mine& m = hovering();
    m.active = false; // it stays put
    hero().x = 200 + 12, hero().y = 200 + 8;
    h.steps(4);
    EXPECT_EQ(hits(), 0);
    hero().x = 400; // one step away starts the count again
    h.steps(1);
    hero().x = 212;
    h.steps(4);
    EXPECT_EQ(hits(), 0);
    h.steps(1);
    EXPECT_EQ(hits(), 1);
}

TEST_F(Mines, TheShellPassesOnAllButOnePointOfABlow)
{
    struct Case {
        double blow;
        double lost;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.blow);
        mine& m = hovering();
        mine_armor* shell = m.my_armor.get();
        ASSERT_TRUE(shell);
        shell->deliver(k.blow, 0);
        EXPECT_DOUBLE_EQ(m.hp_max - m.hp, k.lost);
        m.destroy();
        h.steps(20);
    }
}

TEST_F(Mines, KilledItBlinksFiveTimesThenBlastsSixtyFourPx)
{
    struct Case {
        double away;
        bool hurt;
    };
    const Case cases[] = {{48, true}, {88, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.away);
        yard::hero_now.hits = 0;
        mine& m = hovering();
        m.active = true;
        hero().x = 400;
        kill(m);
        until([&] { return m.state == mine::dying; }, 20);
        ASSERT_EQ(m.state, mine::dying);
        hero().x = m.x + k.away, hero().y = m.y;
        EXPECT_FALSE(m.my_armor.get()) << "the shell goes with its life";
        int blinks = 0;
        bool was = false;
        const int steps = until(
            [&] {
                if (m.blink && !was) ++blinks;
                was = m.blink;
                return m.explode;
            },
            200);
        EXPECT_EQ(blinks, 5);
        EXPECT_NEAR(steps, 96, 2);
        EXPECT_TRUE(rt::exists<mine>()) << "a killed mine stays a mine until its blast";
        h.steps(8);
        EXPECT_FALSE(rt::exists<mine>());
        EXPECT_EQ(hits() > 0, k.hurt);
    }
}

} // namespace
