// A hero held still by a scene stays still through whatever ends a freeze of his own: the stagger of a hit taken
// while he is held runs out, and the scene goes on holding him until it lets him go. A sheltered hold, for a view
// that leaves him, also keeps every hit off him until it ends.
#include "combat/hero_link.hpp"
#include "core/hold.hpp"
#include "hero_yard.hpp"

namespace {

class HeldStill : public ::testing::TestWithParam<const char*>, public hero_yard::Yard {
public:
    void SetUp() override { enter(GetParam()); }
    void TearDown() override { leave(); }
};

TEST_P(HeldStill, AStaggerRunningOutLeavesTheHoldStanding)
{
    player& him = *hero();
    rt::Instance* scene = dummy(300);
    Hold hold;
    hold.take(Hold::still, *scene);
    h.steps(1);
    him.hit_cd = him.hit_cd_max; // his blinking over, so that the next hit lands
    him.invul = false;
    him.take_hit();
    const double x = him.x;
    h.hold("left");
    bool turned = false, freed = false;
    for (int n = 0; n < 60; ++n) {
        h.steps(1);
        turned = turned || him.facing() < 0;
        freed = freed || !g::player_pause;
    }
    EXPECT_FALSE(freed) << "his stagger ended with the scene still holding him";
    EXPECT_FALSE(turned);
    EXPECT_EQ(him.x, x);
    hold.end();
    h.steps(20);
    h.release("left");
    EXPECT_LT(him.facing(), 0) << "let go, he turns and walks";
    EXPECT_LT(him.x, x);
}

TEST_P(HeldStill, NoHitLandsWhileAShelteredHoldStands)
{
    player& him = *hero();
    rt::Instance* scene = dummy(300);
    him.hit_cd = him.hit_cd_max;
    Hold hold;
    hold.take(Hold::sheltered, *scene);
    h.steps(1);
    const double hp = him.hp;
    for (int n = 0; n < 30; ++n) {
        combat::hurt_hero(him);
        h.steps(1);
    }
    EXPECT_EQ(him.hp, hp);
    EXPECT_TRUE(g::player_pause) << "he stands still under it too";
    hold.end();
    h.steps(1);
    combat::hurt_hero(him);
    EXPECT_LT(him.hp, hp) << "once it ends he can be struck again";
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeldStill, ::testing::ValuesIn(hero_yard::all_heroes));

} // namespace
