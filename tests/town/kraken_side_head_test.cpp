// A kraken side head out in the drowned town, away from the kraken's own fight: it eats the `cultist1`s that
// touch it whatever it is doing, and goes for one in the water even with no hero in front of it.
#include "content/town/kraken/kraken.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "town_yard.hpp"

namespace {

using town_test::ground;
using town_test::TownYard;

class SideHeadYard : public TownYard {
public:
    static constexpr double surface = 224;
    void SetUp() override
    {
        TownYard::SetUp();
        flood(32, 448, surface);
        put_hero(470, ground); // behind every head these tests raise, which face left
    }
    kraken_head_side& head(double x)
    {
        return *rt::create<kraken_head_side>(x, surface, monsters(), [](kraken_head_side& s) { s.xscale = -1; });
    }
};

TEST_F(SideHeadYard, ACultistTouchingItDiesWhetherItRisesOrSinks)
{
    for (const int state : {kraken_head_side::rising, kraken_head_side::sinking}) {
        SCOPED_TRACE(state);
        kraken_head_side& s = head(240);
        s.state = state;
        const rt::Ref<cultist1> c(&make<cultist1>(s.x - 8, ground));
        h.steps(1);
        EXPECT_TRUE(!c.get() || c.get()->hp <= 0) << "eaten on touch";
        s.destroy();
        h.steps(30); // the corpse clears
    }
}

TEST_F(SideHeadYard, ItLungesAtACultistItCannotReachAndEatsHim)
{
    kraken_head_side& s = head(300);
    const rt::Ref<kraken_head_side> side(&s);
    const rt::Ref<cultist1> c(&make<cultist1>(200, ground, -1));
    c.get()->active = false; // he stands where he was put
    int watched = 0;
    while (side.get() && s.state != kraken_head_side::bite && watched < 400) {
        if (s.state == kraken_head_side::watching) ++watched;
        h.steps(1);
    }
    ASSERT_EQ(s.state, kraken_head_side::bite);
    EXPECT_EQ(watched, 61) << "it watches 60 steps before it goes for him";
    for (int i = 0; i < 200 && c.get() && c.get()->hp > 0; ++i) h.steps(1);
    EXPECT_TRUE(!c.get() || c.get()->hp <= 0) << "the lunge carries it onto him";
}

} // namespace
