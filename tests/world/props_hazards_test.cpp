/*
 * Breaks, touches and falls into the yard's props and hazards, and checks the damage, the terrain
 * they add or take away and what they leave behind. Each test finds a piece by position or creates
 * one, then strikes it with `deliver` or moves the hero into it. Handles are kept for pieces that
 * may be destroyed, because a plain reference would dangle.
 */
#include "combat/gore.hpp"
#include "combat/hero_effects.hpp"
#include "world/deadly_hazards.hpp"
#include "world/lightning_field.hpp"
#include "world/pit_plane.hpp"
#include "world/props.hpp"
#include "world/shortcuts.hpp"
#include "yard.hpp"

TEST_F(Yard, BoneHitsAreWholeAndRunThroughAHeap)
{
    auto* a = rt::create<breakable_bone>(200, 240);
    const rt::Ref<breakable_bone> a_kept = a;
    auto* b = rt::create<breakable_bone>(220, 240);
    auto* c = rt::create<breakable_bone>(240, 240);
    a->deliver(0.3, 0);
    EXPECT_EQ(a->hp, 5);
    EXPECT_EQ(b->hp, 5);
    EXPECT_EQ(c->hp, 5) << "reached through b only";
    h.steps(5);
    // The fraction is dropped: 2.9 takes two points, 5 down to 3. The three hits of 1 that follow
    // bring it to 0.
    a->deliver(2.9, 0);
    EXPECT_EQ(a->hp, 3);
    for (int i = 0; i < 3; ++i) {
        h.steps(5);
        a->deliver(1, 0);
    }
    // The last hit does not break the heap at once; the bones turn into gibs during the next step.
    EXPECT_EQ(rt::count<bone_gib>(), 0);
    h.steps(1);
    EXPECT_FALSE(a_kept);
    EXPECT_EQ(rt::count<bone_gib>(), 3) << "one gib each";
    shot("bone_heap_broken", 100);
}

TEST_F(Yard, PropSizeFactorsAndTheWoodWallBlock)
{
    EXPECT_EQ(prop_scale({0, 0, 16, 24}), 1);
    // This box has four times the area of the one above, 1536 against 384 square px.
    EXPECT_EQ(prop_scale({0, 0, 48, 32}), 4);
    wood_wall& w = nearest<wood_wall>(912, 192);
    // The block covers x 912 to 943 and y 192 to 239, so 944 is the first column outside it.
    EXPECT_TRUE(rt::collision_point<wall>(912, 192) && rt::collision_point<wall>(943, 239));
    EXPECT_FALSE(rt::collision_point<wall>(944, 200));
    for (int i = 0; i < 6; ++i) {
        w.deliver(1, 0);
        h.steps(5);
    }
    EXPECT_FALSE(rt::collision_point<wall>(920, 200));
}

TEST_F(Yard, ADeadlyZoneKillsEvenAnInvulnerableHero)
{
    put(400, 224);
    hero().hp = 3;
    hero().invul = true;
    auto* zone = rt::create<deadly_hazard>(hero().x - 8, hero().y);
    h.steps(2);
    EXPECT_LT(hero().hp, 0);
    // The zone starts 8 px left of the hero, so x 396 lies 4 px inside it.
    EXPECT_TRUE(rt::collision_point<wall_unstable>(400 - 4, zone->box().bottom));
}

TEST_F(Yard, APitReturnsTheHeroToWhereHeLastStood)
{
    put(960, 224);
    auto& plane = nearest<retract_plane>(976, 272);
    // Walk off the edge into the pit.
    h.hold("right");
    double stood = hero().x;
    for (int steps = 0; !plane.active && steps < 120; ++steps) {
        // Noted before each step and only on the ground, so `stood` ends as the last footing
        // before the fall.
        if (hero().grounded > 0) stood = hero().x;
        h.steps(1);
    }
    h.release("right");
    ASSERT_TRUE(plane.active);
    h.steps(3);
    EXPECT_NEAR(hero().x, stood, 3);
    EXPECT_FALSE(hero().visible);
    h.steps(30);
    EXPECT_TRUE(hero().visible);
    EXPECT_EQ(hero().hp, 1) << "no hp lost";
}

TEST_F(Yard, TheBarrierZapsAfterFiveStepsOfContact)
{
    auto& field = nearest<lightning_field>(1120, 144);
    put(1200, 224);
    hero().hp = 3;
    // He is first set on the floor clear of the field, then moved sideways into it; x and real_x
    // are written together so that they agree.
    hero().x = hero().real_x = 1128;
    h.steps(4);
    EXPECT_EQ(hero().hp, 3);
    h.steps(2);
    EXPECT_LT(hero().hp, 3);
    EXPECT_TRUE(field.pusher);
    shot("lightning_field", 980, 6, 6);
}

TEST_F(Yard, TheLadderLatchBrokenFromAboveLetsDownAClimbableLadder)
{
    auto& latch = nearest<shortcut_ladder_lock1>(1632, 144);
    const rt::Ref<shortcut_ladder_lock1> kept = &latch;
    put(1680, 140);
    latch.deliver(1, 0);
    h.steps(5);
    EXPECT_FALSE(kept);
    h.steps(60);
    EXPECT_GE(rt::count<ladder>(), 5);
    shot("shortcut_ladder", 1500);
}
