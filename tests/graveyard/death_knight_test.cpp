// The death knight: the statue's waking, the lurch, the cut with its wave, the stance with its immune front and
// its spirits (cut short when the hero stays behind), the swing that runs straight into the stance, and its
// death, which takes its armour and spirits with it and leaves a wreck.
#include "combat/hazards.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "grave_yard.hpp"
#include "runtime/layer.hpp"

#include <cmath>

namespace {

class DeathKnight : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_knight_yard", 1600, 200, [](fixture::Plan& p) {
            p.room.layers.push_back({rt::LayerData{.name = "Aftereffects", .depth = 200}, {}});
        });
    }
    death_knight& knight(double x = 800, double side = -1)
    {
        auto& k = stand<death_knight>(x, side);
        k.attack_cd = 0; // nothing of its own before the test asks
        return k;
    }
    death_knight_armor& part(rt::Ref<death_knight_armor> r) { return *r.get(); }
};

TEST_F(DeathKnight, TheStatueCracksOpenIntoAKnightFacingAsItDid)
{
    auto& statue = stand<death_knight_inactive>(800, -1);
    h.steps(60);
    EXPECT_FALSE(rt::exists<death_knight>()) << "it waits for its level";
    statue.timers[bone_appear::waking] = 1;
    const int n = until([] { return rt::exists<death_knight>(); }, 200);
    EXPECT_LE(n, 5 * 23 + 2) << "its dig-out is at most 23 images";
    ASSERT_TRUE(rt::exists<death_knight>());
    EXPECT_EQ(rt::first<death_knight>()->facing(), -1);
    EXPECT_EQ(rt::first<death_knight>()->state, death_knight::idle);
}

TEST_F(DeathKnight, ItWalksInTwoLurchesOfFifteenPixelsALoop)
{
    hero_at(300);
    auto& k = knight();
    k.shield_cd = -100000;
    h.steps(31);
    ASSERT_EQ(k.state, death_knight::walk);
    const double from = k.x;
    h.steps(24 * 8);
    EXPECT_NEAR(from - k.x, 30, 1) << "a whole loop of its walk";
}

TEST_F(DeathKnight, ItsCutStrikesFarAheadAndSendsAWaveThatBurnsOnAlongTheGround)
{
    hero_at(700);
    auto& k = knight();
    k.shield_cd = -100000;
    k.attack_cd = k.attack_cd_max;
    const double x0 = k.x, hp = hero().hp;
    h.steps(1);
    ASSERT_EQ(k.state, death_knight::swing);
    h.steps(40);
    EXPECT_EQ(k.x, x0 - 12) << "it steps into the blow";
    ASSERT_TRUE(rt::exists<monster_hitbox>());
    EXPECT_LE(rt::first<monster_hitbox>()->box().left, 700);
    ASSERT_TRUE(rt::exists<death_knight_wave_blast>());
    const auto* w = rt::first<death_knight_wave_blast>();
    const double wx = w->x;
    h.steps(5);
    EXPECT_EQ(w->x, wx - 30) << "6 px a step, toward the hero";
    EXPECT_LT(hero().hp, hp);
    h.steps(60);
    EXPECT_EQ(k.x, x0) << "and back after the follow-through";
    EXPECT_FALSE(rt::exists<death_knight_wave_blast>()) << "the wave dies out";
    h.steps(40);
    EXPECT_EQ(k.state, death_knight::idle);
}

TEST_F(DeathKnight, WithTheShieldReadyTheCutRunsStraightIntoTheLoweringHalfWay)
{
    hero_at(700);
    auto& k = knight();
    k.attack_cd = k.attack_cd_max;
    k.shield_cd = k.shield_cd_max;
    h.steps(1);
    ASSERT_EQ(k.state, death_knight::swing);
    h.steps(104);
    EXPECT_EQ(k.state, death_knight::lower_shield);
    EXPECT_EQ(k.state_counter, 80);
    const int n = until([&] { return k.state == death_knight::shield_stance; }, 200);
    EXPECT_LE(n, 10 * (14 - 4) - 80 + 2) << "the lowering still ends at its full length";
}

TEST_F(DeathKnight, InItsStanceTheFrontOnlySparksTheBackBleedsAndAHeroBehindCutsItShort)
{
    hero_at(700);
    auto& k = knight();
    k.attack_cd = -100000;
    k.shield_cd = k.shield_cd_max;
    until([&] { return k.state == death_knight::shield_stance; }, 300);
    ASSERT_EQ(k.state, death_knight::shield_stance);
    h.steps(2);
    // A blow on the shield: no hit points lost, and the next spirit comes 60 nearer.
    const double hp = k.hp, cd = k.shield_attack_cd;
    death_knight_armor& shield = part(k.armor2);
    shield.damage = 3;
    shield.take_damage();
    EXPECT_EQ(k.hp, hp);
    EXPECT_FALSE(k.hit);
    EXPECT_GE(k.shield_attack_cd, cd + 60 - 1e-9);
    // Spirits come while he stays in front.
    const int spirits = until([] { return rt::exists<death_knight_spirit>(); }, 200);
    EXPECT_LT(spirits, 200);
    // Behind it: the stance ends at the end of the eleventh loop, and a blow from behind bleeds it.
    hero_at(900);
    int steps = 0;
    while (k.state == death_knight::shield_stance && steps < 400) h.steps(1), ++steps;
    EXPECT_EQ(k.state, death_knight::raise_shield);
    EXPECT_EQ(k.shield_cycles, k.shield_cycles_max / 2 - 1) << "after 11 of its 20 loops";
    EXPECT_EQ(k.armor, 0);
    k.damage = 2;
    k.take_damage();
    EXPECT_EQ(k.hp, hp - 2);
}

TEST_F(DeathKnight, ItsDeathTakesItsArmourAndSpiritsAndLeavesAWreck)
{
    hero_at(700);
    auto& k = knight();
    auto* s = rt::create<death_knight_spirit>(760, k.y - 20, monsters());
    s->parent_id = &k;
    const rt::Ref<death_knight_armor> a1 = k.armor1, a2 = k.armor2;
    h.steps(1);
    k.damage = 100;
    k.take_damage();
    h.steps(3);
    EXPECT_FALSE(rt::exists<death_knight>());
    EXPECT_FALSE(a1.get() || a2.get()) << "its armour goes with it";
    EXPECT_FALSE(rt::exists<death_knight_spirit>());
    ASSERT_TRUE(rt::exists<death_knight_corpse>());
    until([] { return !rt::exists<death_knight_corpse>(); }, 300);
    const rt::LayerData* l = rt::layer_data(rt::find_layer("Aftereffects"));
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->stills.empty()) << "the wreck stays";
}

} // namespace
