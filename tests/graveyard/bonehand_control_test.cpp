// The Death Grips' control: the first cycle's order and beat, a broken hand's turn passed on at once, the slots
// of the codes, the quickening once a hand is gone, and its end with the last hand.
#include "bone_hands_yard.hpp"

#include "combat/boss_bar.hpp"

#include <array>
#include <cmath>

namespace {

class BoneHandControl : public grave::BoneHandsRoom {
public:
    std::vector<rt::Ref<bonehand_stationary>> order; // the hands as the room made them

    bonehand_control& make()
    {
        order.clear();
        for (bonehand_stationary* hand : hands()) order.emplace_back(hand);
        return *rt::create<bonehand_control>(1600, 200, rt::layer_or_create("Monsters", 60));
    }
    /// Which hand (1 to 4) is raised on each step, for `steps` steps; finished attacks end at once.
    std::vector<std::pair<int, int>> raises(int steps)
    {
        std::vector<std::pair<int, int>> seen;
        for (int s = 1; s <= steps; ++s) {
            h.steps(1);
            for (int k = 0; k < 4; ++k) {
                bonehand_stationary* hand = order[k].get();
                if (!hand || !hand->active) continue;
                seen.emplace_back(s, k + 1);
                hand->active = false; // back down at once: only the order and the beat are watched
            }
        }
        return seen;
    }
};

TEST_F(BoneHandControl, TheFirstCycleRaisesHands2314EveryActiveGapAndOpensThePooledBar)
{
    make();
    const auto seen = raises(71 + 3 * 121 + 5);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::pair(71, 2)) << "frame starts at 50, raised past 120";
    EXPECT_EQ(seen[1], std::pair(71 + 121, 3));
    EXPECT_EQ(seen[2], std::pair(71 + 242, 1));
    EXPECT_EQ(seen[3], std::pair(71 + 363, 4));
    boss_hp_bar* bar = rt::first<boss_hp_bar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->hp_max, 448);
}

TEST_F(BoneHandControl, ABrokenHandsTurnPassesToTheNextOnTheFollowingStep)
{
    make();
    hands()[2]->destroy(); // hand 3, second in the first cycle
    const auto seen = raises(71 + 121 + 5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, 2);
    EXPECT_EQ(seen[1], std::pair(71 + 122, 1)) << "one step after hand 3's turn";
}

TEST_F(BoneHandControl, EachCodeSendsEveryLivingHandToItsSlotGiveOrTakeThe32PxSpread)
{
    bonehand_control& c = make();
    const std::vector<double> slot = c.bonehand_position;
    ASSERT_EQ(slot.size(), 4u);
    struct Case {
        int code;
        std::array<int, 4> slot_of; // hand k goes to this slot (1 to 4)
    };
    const Case cases[] = {{1234, {4, 3, 2, 1}}, {3142, {2, 4, 1, 3}}, {4321, {1, 2, 3, 4}}, {2413, {3, 1, 4, 2}}};
    for (const Case& cs : cases) {
        c.reshuffle(cs.code);
        for (int k = 0; k < 4; ++k)
            EXPECT_LE(std::abs(hands()[k]->x - slot[cs.slot_of[k] - 1]), 32) << cs.code << " hand " << k + 1;
    }
    // With hands 1 and 3 broken, 2413 sends hand 2 to slot 1 and hand 4 to slot 2.
    const auto list = hands();
    list[0]->destroy();
    list[2]->destroy();
    h.steps(1);
    c.reshuffle(2413);
    EXPECT_LE(std::abs(list[1]->x - slot[0]), 32);
    EXPECT_LE(std::abs(list[3]->x - slot[1]), 32);
    EXPECT_EQ(c.current_hand, 0);
    EXPECT_EQ(c.current_order, 432) << "later cycles raise 1, 2, 3, 4";
}

TEST_F(BoneHandControl, TheGapsShrinkWithHealthLostAtTheNextCycle)
{
    bonehand_control& c = make();
    h.steps(1);
    c.hp = 0.5 * c.hp_max; // as the last step counted it: 25 of the 50 steps taken off
    c.reshuffle(1234);
    EXPECT_EQ(c.active_cd, 95);
    EXPECT_EQ(c.order_cd, 188); // 200 - 12.5, to the nearest even
}

TEST_F(BoneHandControl, OnceAHandIsBrokenARisenHandGetsAnExtraStepEverySixWithThreeLeft)
{
    bonehand_control& c = make();
    h.steps(2);
    hands()[3]->destroy();
    bonehand_stationary& up = raised(0, false);
    up.state = bonehand_stationary::taunt, up.state_counter = 200, up.taunts = 0, up.image = 0;
    up.speed_y = -100; // so its step does nothing but count
    up.y = up.float_y = up.ystart - 5000;
    const int before = up.state_counter;
    const int frame_before = c.frame;
    h.steps(12);
    const int extra = (up.state_counter - before) - 12;
    int due = 0;
    for (int f = frame_before + 1; f <= frame_before + 12; ++f) due += f % 6 == 0;
    EXPECT_EQ(extra, due);
    EXPECT_GE(extra, 2);
}

TEST_F(BoneHandControl, WithTheLastHandGoneTheControlAndItsBarEnd)
{
    make();
    h.steps(200);
    ASSERT_TRUE(rt::exists<boss_hp_bar>());
    for (bonehand_stationary* hand : hands()) hand->destroy();
    h.steps(2);
    EXPECT_FALSE(rt::exists<bonehand_control>());
    ASSERT_TRUE(rt::exists<boss_hp_bar>());
    EXPECT_TRUE(rt::first<boss_hp_bar>()->destroyed);
}

} // namespace
