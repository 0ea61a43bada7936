#include "combat/hitboxes.hpp"
#include "runtime/audio/audio.hpp"
#include "world/gates.hpp"
#include "world/guarded_gates.hpp"
#include "world/levers.hpp"
#include "world/locks.hpp"
#include "world/props.hpp"
#include "world/terrain_blocks.hpp"
#include "yard.hpp"

namespace {
bool blocked(double x, double y) { return rt::collision_point<wall>(x, y) != nullptr; }
} // namespace

TEST_F(Yard, AShutGateBlocks160PxSquareBehindItAndOnlyAfterItsOpeningEnds)
{
    gate& g = nearest<gate>(288, 224);
    EXPECT_TRUE(g.active);
    EXPECT_FALSE(blocked(300, 200));
    g.close();
    // The block stands from the first step of closing: 160 x 160 px from 80 px above the origin.
    EXPECT_TRUE(blocked(288, 144) && blocked(447, 303));
    EXPECT_FALSE(blocked(287, 200) || blocked(448, 200) || blocked(300, 143));
    g.open(); // ignored while it animates
    h.steps(g.animation_steps() + 1);
    EXPECT_FALSE(g.active);
    EXPECT_EQ(g.image, 0);
    g.open();
    h.steps(g.animation_steps() - 1);
    EXPECT_TRUE(blocked(300, 200)) << "blocks through the whole opening";
    h.steps(2);
    EXPECT_TRUE(g.active);
    EXPECT_FALSE(blocked(300, 200));
    shot("gate_open", 160);

    // Mirrored, the block reaches to the left; timer 0 opens it at once.
    g.xscale = -1;
    g.start_closed();
    EXPECT_TRUE(blocked(287, 200) && blocked(128, 200));
    EXPECT_FALSE(blocked(289, 200));
    shot("gate_shut", 160);
    g.timers[gate_piece::opened] = 1;
    h.steps(1);
    EXPECT_FALSE(blocked(200, 200));
}

TEST_F(Yard, ADrawbridgeLiesAsAFloorAndRisesAsAWall)
{
    drawbridge& b = nearest<drawbridge>(1264, 240);
    ASSERT_TRUE(b.wall);
    EXPECT_EQ(b.wall->box(), (rt::Box{1264, 240, 1376, 256})) << "a floor 7 tiles long";
    EXPECT_FALSE(blocked(1300, 200));
    b.close();
    EXPECT_EQ(b.wall->box(), (rt::Box{1264, 96, 1424, 256}));
    EXPECT_TRUE(blocked(1300, 200));
    h.film(MK_WORLD_SHOTS "/drawbridge_rising.png", 6, 7);
    h.steps(40);
    b.open();
    h.steps(b.animation_steps() - 1);
    EXPECT_TRUE(blocked(1300, 200)) << "raised until lowering ends";
    h.steps(2);
    EXPECT_FALSE(blocked(1300, 200));
}

TEST_F(Yard, AGuardedGateWaitsForEveryBreakableBehindItAndHoldsTheCameraMeanwhile)
{
    rt::view().x = 1000;
    rt::view().y = 72;
    g::view_l = 0;
    g::view_r = 1920;
    put(1300, 224, 1);
    rt::each<breakable>([](breakable& b) { b.destroy(); });
    auto* g = rt::create<gate_nomonster>(1200, 224);
    h.steps(1);
    EXPECT_EQ(g::view_r, 1920) << "the hero stands beyond it";
    EXPECT_EQ(g::view_l, 1184);
    // The lightning barrier's pylon is no breakable, but a bone pile behind the gate is.
    auto* pile = rt::create<breakable_bone>(1150, 240);
    h.steps(100);
    EXPECT_FALSE(g->active);
    pile->destroy();
    h.steps(30 + g->animation_steps() + 2);
    EXPECT_TRUE(g->active);
    EXPECT_EQ(g::view_l, 0) << "the held bound goes back";
    EXPECT_EQ(g->view_border_temp, -1);
}

TEST_F(Yard, ALeverTakesAnyHitAsOneButNoneThroughAWall)
{
    put(100, 224);
    lever_active& lever = nearest<lever_active>(160, 208);
    h.steps(20);
    // A wall between the lever and the hero on both sight lines: refused, and deaf for 15 steps.
    auto* screen = rt::create<wall_stable>(128, 100);
    screen->yscale = 10;
    world::reindex(*screen);
    lever.deliver(50, 0);
    EXPECT_EQ(lever.hp, 1);
    EXPECT_TRUE(lever.invul);
    EXPECT_EQ(lever.glanced_at, rt::world().step_index()) << "a refused hit rings off the lever";
    EXPECT_TRUE(rt::is_playing(snd_hit_glance));
    screen->destroy();
    h.steps(10);
    lever.deliver(50, 0);
    EXPECT_EQ(lever.hp, 1) << "still deaf";
    EXPECT_EQ(lever.glanced_at, rt::world().step_index()) << "and rings while it is";
    h.steps(6);
    lever.deliver(50, 0);
    EXPECT_EQ(lever.hp, 0);
    h.steps(5);
    auto* spent = rt::first<lever_inactive>();
    const rt::Ref<> spent_kept = spent; // its memory goes with it: ask the handle
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->sprite, spr_lever_inactive1);
    spent->rearm();
    ASSERT_TRUE(spent->lever);
    EXPECT_EQ(spent->lever->cls(), rt::Class::of<lever_active>());
    EXPECT_FALSE(static_cast<bool>(spent_kept));

    // Nothing to bring back: rearm does nothing.
    auto* lone = rt::create<lever_inactive>(400, 200);
    const rt::Ref<> lone_kept = lone; // its memory goes with it: ask the handle
    lone->rearm();
    EXPECT_TRUE(static_cast<bool>(lone_kept));
}

TEST_F(Yard, ALeverAgainstAWallNeverBreaks)
{
    auto* lever = rt::create<lever_active>(16, 200);
    h.steps(60);
    lever->deliver(1, 0);
    EXPECT_EQ(lever->hp, 1);
    EXPECT_EQ(lever->glanced_at, rt::world().step_index()) << "the hit is seen to land";
}

TEST_F(Yard, AGateLockGivesOnlyFromItsSideAndOpensItsGate)
{
    gate& g = nearest<gate>(288, 224);
    g.start_closed();
    gate_lock1& lock = nearest<gate_lock1>(296, 200);
    const rt::Ref<gate_lock1> kept = &lock; // its memory goes with it: ask the handle afterwards
    put(250, 224);
    hero().x = 320; // right of the lock: the wrong side
    lock.deliver(1, 0);
    EXPECT_EQ(lock.hp, 1);
    hero().x = 250;
    lock.deliver(1, 0);
    EXPECT_EQ(lock.hp, 0);
    h.steps(5);
    EXPECT_FALSE(kept);
    h.steps(g.animation_steps() + 1);
    EXPECT_TRUE(g.active);
}

TEST_F(Yard, ADoorLockWithNoDoorBreaksWithoutEffect)
{
    rt::Ref<door_lock1> lock = rt::create<door_lock1>(200, 200);
    lock->deliver(1, 0);
    h.steps(5);
    EXPECT_FALSE(lock);
}
