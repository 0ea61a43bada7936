// The mausoleum: the lever under the bones lifts the gate; the arena shuts it, bursts the bridge with every hand,
// shields and walks the hero in, lets one hand laugh, starts the fight and, once no hand is left, opens the way
// on; the bridge's stones break with the one above or below them, once.
#include "bone_hands_yard.hpp"

#include "core/hold.hpp"
#include "world/gates.hpp"
#include "world/props.hpp"

namespace {

class BoneHandsArena : public grave::BoneHandsRoom {
public:
    gate* mausoleum_gate() { return rt::collision_point<gate>(graveh::gate_x, graveh::gate_probe_y); }
    gate* exit_gate() { return rt::collision_point<gate>(graveh::exit_gate_x, graveh::gate_probe_y); }
    /// The gate lifted as the lever would, and the hero on the bridge at the arena's trigger.
    void walk_in()
    {
        mausoleum_gate()->open();
        h.steps(60);
        put_hero(1470, path);
        h.steps(1);
    }
};

TEST_F(BoneHandsArena, TheLeverUnderTheBonesShowsOnceTheHeapIsBrokenAndLiftsTheGate)
{
    ASSERT_TRUE(mausoleum_gate());
    EXPECT_TRUE(mausoleum_gate()->wall) << "shut at the start";
    h.steps(5);
    EXPECT_FALSE(rt::exists<graveh_lever1>()) << "hidden while the bones lie over it";
    rt::each<breakable_bone>([](breakable_bone& b) {
        if (!b.is<bonehand_stationary>()) b.deliver(100, 0);
    });
    h.steps(5);
    graveh_lever1* lever = rt::first<graveh_lever1>();
    ASSERT_TRUE(lever);
    EXPECT_EQ(grave::bone_hands().size(), 4u) << "the heap's hits reach no hand";
    lever->destroy();
    h.steps(60);
    EXPECT_FALSE(mausoleum_gate()->wall) << "lifted";
    EXPECT_EQ(g::view_l, graveh::lever_view_l);
    EXPECT_EQ(rt::first<graveh_camera_change1>()->left_limit, graveh::lever_view_l);
}

TEST_F(BoneHandsArena, TheOpeningShutsTheGateBurstsTheBridgeAndShieldsTheHeroUntilTheTaunt)
{
    walk_in();
    graveh_event1* arena = rt::first<graveh_event1>();
    ASSERT_TRUE(arena);
    ASSERT_TRUE(arena->active);
    EXPECT_TRUE(mausoleum_gate()->wall) << "dropped behind him";
    EXPECT_TRUE(core::run_held());
    for (bonehand_stationary* hand : hands()) {
        EXPECT_TRUE(hand->active);
        EXPECT_EQ(hand->state, bonehand_stationary::punch);
    }
    bool hurt = false;
    const double hp = hero->hp;
    const int n = until(
        [&] {
            hurt |= hero->hp < hp;
            return arena->bonehand && arena->bonehand->state == bonehand_stationary::taunt;
        },
        900);
    ASSERT_LT(n, 900);
    EXPECT_FALSE(hurt) << "shielded through the hands' burst";
    EXPECT_TRUE(arena->pushed);
    EXPECT_EQ(g::view_bot, 424);
    EXPECT_FALSE(rt::collision_point<graveh_bridge>(1470, path + 4)) << "the stone under the trigger went";
    EXPECT_GT(hero->y, path + 100) << "he fell into the pit";
    EXPECT_NEAR(hero->x, 1640, 10) << "walked up to the wall";
    EXPECT_FALSE(arena->player_invul);
    EXPECT_EQ(arena->bonehand.get(), rt::collision_point<bonehand_stationary>(graveh::taunt_x, graveh::taunt_y));
    EXPECT_FALSE(rt::collision_point<wall_unstable>(graveh::divider_x, graveh::divider_y)) << "the divider is gone";
    EXPECT_TRUE(rt::collision_point<wall>(graveh::divider_x, graveh::divider_y)) << "but not the rock over the hall";
    // The laugh, then the fight: the run timer goes on and the control takes over.
    until([] { return rt::exists<bonehand_control>(); }, 600);
    ASSERT_TRUE(rt::exists<bonehand_control>());
    EXPECT_FALSE(core::run_held());
    EXPECT_TRUE(arena->wall1 && arena->wall2);
    // Its trigger touched again (a hero carried up to it) starts nothing over.
    put_hero(1470, path);
    h.steps(2);
    EXPECT_FALSE(core::run_held());
    EXPECT_FALSE(arena->player_invul);
}

TEST_F(BoneHandsArena, TheWayOnOpensOnlyAfterTheLastHand)
{
    walk_in();
    until([] { return rt::exists<bonehand_control>(); }, 1500);
    ASSERT_TRUE(rt::exists<bonehand_control>());
    const double score = g::current_score;
    // Broken while up, each pays; the last one is left standing for a while.
    auto smash = [](bonehand_stationary* hand) {
        hand->active = true;
        hand->summoned = false;
        hand->destroy();
    };
    auto hands_left = hands();
    for (std::size_t k = 0; k + 1 < hands_left.size(); ++k) smash(hands_left[k]);
    h.steps(900);
    EXPECT_TRUE(exit_gate()->wall) << "one hand left: still shut";
    smash(hands().front());
    h.steps(200);
    EXPECT_TRUE(rt::exists<graveh_event1>()) << "300 steps' pause after the last hand is found gone";
    EXPECT_TRUE(exit_gate()->wall);
    until([] { return !rt::exists<graveh_event1>(); }, 400);
    EXPECT_FALSE(rt::exists<graveh_event1>());
    h.steps(80);
    EXPECT_FALSE(exit_gate()->wall) << "the far gate lifted";
    EXPECT_EQ(g::view_r, rt::world().room_width());
    EXPECT_TRUE(rt::first<graveh_camera_change1>()->active);
    EXPECT_EQ(g::current_score - score, 4 * 250) << "each hand broken while up pays 250";
}

TEST_F(BoneHandsArena, BridgeStonesBreakWithTheStoneAboveOrBelowThemAndOnlyOnce)
{
    graveh_bridge* deck = rt::collision_point<graveh_bridge>(1700, path + 4);
    graveh_bridge* keel = rt::collision_point<graveh_bridge>(1700, path + 36);
    graveh_bridge* beside = rt::collision_point<graveh_bridge>(1740, path + 4);
    ASSERT_TRUE(deck && keel && beside);
    rt::Ref<graveh_bridge> d{deck}, k{keel}, b{beside};
    const int parts = rt::count<graveh_bridge_part1>();
    deck->break_up(); // runs the keel's break, which would run the deck's again
    h.steps(1);
    EXPECT_FALSE(d);
    EXPECT_FALSE(k);
    EXPECT_TRUE(b) << "the spread goes up and down only";
    EXPECT_EQ(rt::count<graveh_bridge_part1>() - parts, 6) << "three stones from each, once";
}

} // namespace
