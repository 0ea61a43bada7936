/*
 * Steps a holy shield through its 720 steps, checking that the hero's hit_cd stays below its
 * maximum.
 */
#include "world/holy_auras.hpp"
#include "yard.hpp"

TEST_F(Yard, TheHolyShieldKeepsTheHeroUnhittableAndBlinksInItsLastFifth)
{
    auto* aura = rt::create<holy_shield_aura>(hero().x, hero().y);
    aura->target = &hero();
    rt::Ref<holy_shield_aura> held = aura;
    hero().hit_cd = hero().hit_cd_max;
    h.steps(1);
    EXPECT_LT(hero().hit_cd, hero().hit_cd_max) << "held below the mark at which the hero can be hit";
    int dark_steps = 0;
    for (int i = 2; i <= 720; ++i) {
        h.steps(1);
        ASSERT_TRUE(held) << "step " << i;
        EXPECT_LT(hero().hit_cd, hero().hit_cd_max);
        if (!held->flash) ++dark_steps;
        if (i == 576) {
            EXPECT_EQ(dark_steps, 0) << "no blinking before 80 %";
        }
    }
    // 80 % of 720 is 576, leaving 144 steps to blink in; 51 to 89 dark ones is roughly half.
    EXPECT_GT(dark_steps, 50);
    EXPECT_LT(dark_steps, 90);
    h.steps(1);
    EXPECT_FALSE(held) << "gone after 720 steps";
}
