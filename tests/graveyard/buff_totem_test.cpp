// The cult totem: three worshippers wake it after 100 steps; awake, it strikes the monsters it may strengthen,
// one per 128 steps, never a small, summoned or distant one, and holds at most four; a monster already above
// its maximum gains two more; destroying the dormant totem prevents all of it.
#include "combat/monster.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "grave_yard.hpp"
#include "monsters/cultist/cultist1.hpp"

namespace {

class BuffTotem : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_totem_yard", 1600, 100);
    }
    /// A monster that stands still where it is put: a cultist kept from acting.
    cultist1& figure(double x)
    {
        auto& c = stand<cultist1>(x);
        c.moving = false;
        return c;
    }
};

TEST_F(BuffTotem, ThreeWorshippersWakeItAfterAHundredStepsAndItKeepsTheDormantOnesHitPoints)
{
    auto& dormant = stand<buff_totem_inactive>(800);
    dormant.hp = 6;
    auto* zone = dormant.worship_item.get();
    ASSERT_TRUE(zone);
    int n = 0;
    while (!rt::exists<buff_totem>() && n < 400) {
        if (auto* z = static_cast<cultist_worship_item*>(dormant.worship_item.get())) z->worship += 3;
        h.steps(1), ++n;
    }
    EXPECT_NEAR(n, 100 + 20, 2) << "300 points of worship, then its 20 steps of waking";
    ASSERT_TRUE(rt::exists<buff_totem>());
    EXPECT_EQ(rt::first<buff_totem>()->hp, 6);
    EXPECT_FALSE(rt::exists<buff_totem_inactive>());
    EXPECT_FALSE(rt::exists<cultist_worship_item>()) << "its zone goes with it";
}

TEST_F(BuffTotem, ADormantTotemDestroyedNeverWakes)
{
    auto& dormant = stand<buff_totem_inactive>(800);
    dormant.deliver(100, breakable::plain);
    h.steps(10);
    EXPECT_FALSE(rt::exists<buff_totem_inactive>());
    EXPECT_FALSE(rt::exists<cultist_worship_item>());
    EXPECT_FALSE(rt::exists<buff_totem>());
}

TEST_F(BuffTotem, ItStrengthensOnlyTheMonstersItMayAndNoMoreThanFour)
{
    auto& totem = stand<buff_totem>(800);
    cultist1& small = figure(760);
    small.small = true;
    // A summoned monster left inactive goes after 600 steps: ask its handle, and look at it before then.
    const rt::Ref<cultist1> summoned = &figure(770);
    summoned->summoned = true;
    cultist1& far = figure(800 + 230);
    cultist1& above = figure(840);
    above.hp = above.hp_max + 1; // strengthened already from elsewhere
    std::vector<cultist1*> plain;
    for (int i = 0; i < 4; ++i) plain.push_back(&figure(700 + 20 * i));
    // The first buff comes after 64 steps, then one every 128.
    h.steps(64 + 128 * 4 + 2);
    ASSERT_TRUE(summoned);
    EXPECT_LE(summoned->hp, summoned->hp_max);
    h.steps(128);
    EXPECT_LE(small.hp, small.hp_max);
    EXPECT_LE(far.hp, far.hp_max);
    int strengthened = 0;
    for (cultist1* c : plain) strengthened += c->hp == c->hp_max + 2 ? 1 : 0;
    const bool above_got_it = above.hp == above.hp_max + 3;
    EXPECT_EQ(strengthened + (above_got_it ? 1 : 0), 4) << "four slots, and every one of them used";
    EXPECT_EQ(rt::Class::of<buff_totem_buff>().count(), 4);
    (void)totem;
}

TEST_F(BuffTotem, ItsSignStaysUntilTheMonsterFallsBackToItsMaximum)
{
    stand<buff_totem>(800);
    cultist1& c = figure(760);
    h.steps(66);
    ASSERT_EQ(c.hp, c.hp_max + 2);
    ASSERT_TRUE(rt::exists<buff_totem_buff>());
    c.hp = c.hp_max;
    h.steps(2);
    EXPECT_FALSE(rt::exists<buff_totem_buff>());
}

} // namespace
