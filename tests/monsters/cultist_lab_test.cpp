// The lab hand: it throws only from inside the view but bites wherever it is, its throw's cool-down runs 61 a
// step while it is hit, and its bottle passes the floors above its target's feet or is gone after 1200 steps.
#include "content/mansion/monsters/cultist_lab.hpp"
#include "lair.hpp"
#include "world/level_camera.hpp"

namespace {

using LabHand = Lair;

TEST_F(LabHand, ThrowsOnlyFromInsideTheViewButBitesAnywhere)
{
    rt::each<level_camera>([](level_camera& c) { c.destroy(); });
    put_hero(420, 320);
    cultist_lab& c = make<cultist_lab>(480, 303); // the view ends at 384
    c.xscale = -1;
    c.attack_cd = c.attack_cd_max;
    c.enter(cultist_lab::idle);
    c.idle_walk_timer = 100000;
    for (int i = 0; i < 300; ++i) {
        rt::view().x = 0, rt::view().y = 168;
        put_hero(420, 320);
        c.attack_cd = c.attack_cd_max;
        step();
        ASSERT_NE(c.state, cultist_lab::bottle) << "step " << i;
    }
    // Close in front, with no throw ready, it bites.
    c.attack_cd = 0;
    const int n = until(
        [&] {
            rt::view().x = 0;
            put_hero(c.x - 20, 320);
            return c.state == cultist_lab::bite;
        },
        100);
    EXPECT_LT(n, 100);
}

TEST_F(LabHand, ItsThrowComesBackSixtyTimesFasterWhileItIsHit)
{
    put_hero(96, 320);
    cultist_lab& c = make<cultist_lab>(700, 303);
    c.attack_cd = 0;
    c.hit = true;
    step();
    EXPECT_EQ(c.attack_cd, 61);
    c.hit = false;
    step();
    EXPECT_EQ(c.attack_cd, 62);
}

TEST_F(LabHand, ItsBottlePassesTheFloorsAboveTheTargetAndBurstsOnTheFirstBelow)
{
    put_hero(96, 320);
    for (double target : {320.0, 256.0}) {
        auto* b = rt::create<cultist_lab_bottle>(880, 200, rt::layer_or_create("Monster_Effects", 78));
        b->h_speed = 0.5;
        b->target_y = target;
        until([] { return rt::exists<cultist_lab_explosion>(); }, 300);
        ASSERT_TRUE(rt::exists<cultist_lab_explosion>()) << target;
        EXPECT_EQ(rt::first<cultist_lab_explosion>()->y, target);
        rt::each<cultist_lab_explosion>([](auto& e) { e.destroy(); });
        steps(2);
    }
    // With nothing to meet it is gone after 1200 steps.
    const rt::Ref<cultist_lab_bottle> b =
        rt::create<cultist_lab_bottle>(-4000, -6000, rt::layer_or_create("Monster_Effects", 78));
    b->target_y = 1e9;
    int life = 0;
    while (b && life < 1400) step(), ++life;
    EXPECT_NEAR(life, 1200, 2);
}

TEST_F(LabHand, FilmStrip)
{
    put_hero(640, 320);
    cultist_lab& c = make<cultist_lab>(560, 303);
    c.attack_cd = c.attack_cd_max;
    c.enter(cultist_lab::idle);
    c.state_counter = 20;
    until([&] { return c.state == cultist_lab::bottle; }, 100);
    film("cultist_lab_throw.png", 14, 10, 460, 168);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "cultist_lab_throw.png"));
}

} // namespace
