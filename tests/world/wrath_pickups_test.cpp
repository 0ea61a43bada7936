// The heals, Wrath and its dispensers, the holy pickups, the sword's box and the justice statue, taken and
// judged by the yard's hero.
#include "combat/hero_effects.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "world/holy_auras.hpp"
#include "world/holy_pickups.hpp"
#include "world/justice.hpp"
#include "world/wrath_pickups.hpp"
#include "yard.hpp"

#include <vector>

namespace {

// Lays pickups and switches artifacts on for the hero. The artifact flags are global, so TearDown
// clears them before the next test.
class Pickups : public Yard {
public:
    template <class T> T* lay(double x, double y)
    {
        // The instance is spawned under T's own class name, which is what makes the cast to T
        // valid.
        return static_cast<T*>(h.spawn(rt::Class::of<T>().name(), x, y, "Monsters"));
    }
    /// Lays a pickup on the hero and lets him touch it.
    template <class T> rt::Ref<T> offer()
    {
        rt::Ref<T> p = lay<T>(hero().x, hero().y);
        h.steps(2);
        // The handle tells the outcome: it is empty when the pickup was taken and destroyed, and
        // still set when the pickup stayed.
        return p;
    }
    void equip(int id, bool on)
    {
        // The list is brought to full length first, so that the id can index it; flags already set
        // keep their values.
        g::item_active.resize(core::artifact_count, 0);
        g::item_active[static_cast<std::size_t>(id)] = on ? 1 : 0;
    }
    void TearDown() override
    {
        g::item_active.assign(core::artifact_count, 0);
        Yard::TearDown();
    }
};

TEST_F(Pickups, TheCrossHealsWithoutLimitAndTwiceWithItsArtifact)
{
    hero().hp = 3;
    EXPECT_FALSE(offer<bonus_hp_cross>());
    EXPECT_EQ(hero().hp, 4) << "above the usual most";
    equip(44, true);
    EXPECT_FALSE(offer<bonus_hp_cross>());
    // From 4 to 6: with artifact 44 the cross gives 2 instead of 1.
    EXPECT_EQ(hero().hp, 6);
}

TEST_F(Pickups, TheShieldIsTakenOnlyBelowTwoHp)
{
    hero().hp = 2;
    EXPECT_TRUE(offer<bonus_hp_shield>()) << "stays for later";
    EXPECT_EQ(hero().hp, 2);
    // The refused shield still lies on the hero. Left there, it would compete with the new one as
    // soon as his hp drops to 1, and the new one might be the one that stays.
    rt::each<bonus_hp_shield>([](bonus_hp_shield& s) { s.destroy(); });
    hero().hp = 1;
    EXPECT_FALSE(offer<bonus_hp_shield>());
    EXPECT_EQ(hero().hp, 2);
}

TEST_F(Pickups, WrathFillsAChunkCappedAtTheFullBarAndWaitsWhenFull)
{
    struct Row {
        double before, after;
        bool taken;
    };
    // A chunk is 120 and the bar holds 360: 300 + 120 would be 420 and is capped. At 360 nothing
    // is gained, so the pickup stays.
    for (const Row& r : std::vector<Row>{{0, 120, true}, {300, 360, true}, {360, 360, false}}) {
        // The last row's pickup and flash are cleared first, because either could be mistaken for
        // this row's result.
        rt::each<bonus_sp>([](bonus_sp& s) { s.destroy(); });
        rt::each<player_ult_charged>([](player_ult_charged& s) { s.destroy(); });
        h.steps(1);
        hero().ult_charge = r.before;
        rt::Ref<bonus_sp> p = offer<bonus_sp>();
        EXPECT_EQ(hero().ult_charge, r.after) << "from " << r.before;
        EXPECT_EQ(!p, r.taken);
        EXPECT_EQ(rt::exists<player_ult_charged>(), r.taken && r.after == 360) << "the full-bar flash";
    }
}

TEST_F(Pickups, TheDispenserOffersWrathOnlyBelowItsMarkAndNeverTwiceAtOnce)
{
    put(hero().x - 200, hero().y); // the hero away from it
    // The hero has already moved, so this is the spot he left, 200 px away, and he does not pick
    // up what appears there.
    auto* d = lay<special_appear_infinite>(hero().x + 200, hero().y);
    // With the mark at the full bar, a full hero is not below it and any lesser charge is.
    d->special_bar_activate = hero().ult_charge_max;
    hero().ult_charge = hero().ult_charge_max;
    h.steps(90);
    EXPECT_FALSE(rt::exists<bonus_sp>()) << "a full bar gets nothing";
    hero().ult_charge = 100;
    h.steps(60);
    EXPECT_EQ(rt::count<bonus_sp>(), 1) << "within 30 steps and its appearing";
    h.steps(200);
    EXPECT_EQ(rt::count<bonus_sp>(), 1) << "none while one lies there";
}

TEST_F(Pickups, TheSwordBoxDropsASwordAndTakesItsPlankWithIt)
{
    auto* box = lay<lootbox3>(hero().x + 120, hero().y + 16);
    // The plank's handle is taken from the box while the box still exists, since the box is gone
    // when the plank is checked.
    rt::Ref<platform_unstable> plank = box->platform;
    ASSERT_TRUE(plank);
    EXPECT_EQ(box->hp, 12);
    // Twelve hits of 1 use up exactly its 12 hp, with 6 steps between them.
    for (int i = 0; i < 12; ++i) {
        box->deliver(1, 0);
        h.steps(6);
    }
    h.steps(4);
    EXPECT_FALSE(rt::exists<lootbox3>());
    EXPECT_TRUE(rt::exists<holy_sword>());
    EXPECT_FALSE(plank) << "no plank left over the empty spot";
}

TEST_F(Pickups, ASwordTakenByAHeroWithoutAmmunitionNeitherCrashesNorHangsOn)
{
    // The yard's hero has no Retribution ammunition: his full load is 0, which the window's clock divides by.
    hero().ult_charge = 60;
    offer<holy_sword>();
    auto* aura = rt::first<holy_sword_aura>();
    ASSERT_NE(aura, nullptr);
    rt::Ref<holy_sword_aura> held = aura;
    EXPECT_EQ(hero().ult_charge, hero().ult_charge_max) << "the bar filled for an instant Retribution";
    // The charge he had before the sword filled the bar is kept in the aura.
    EXPECT_EQ(aura->wrath_reserve, 60);
    aura->prepare = false; // as once Retribution runs
    aura->ult_check = 5;   // and a load it keeps that the hero cannot hold
    // The changes above take away the other ways for the window to end, so the handle can only
    // empty through the count of steps.
    h.steps(901);
    EXPECT_FALSE(held) << "the window runs out by its steps alone";
}

TEST_F(Pickups, TheHolyShieldAndGrenade)
{
    offer<holy_shield>();
    EXPECT_TRUE(rt::exists<holy_shield_aura>());
    // Placed by the view rather than by the hero, so that it is in sight wherever the camera
    // stands.
    auto* far_box = lay<breakable_wood>(rt::view().x + 300, hero().y);
    rt::Ref<breakable_wood> held = far_box;
    const double hp = far_box->hp;
    offer<holy_grenade>();
    h.steps(3);
    // The box may have been destroyed by the blow; the handle is tested first so that hp is read
    // only from a living one.
    EXPECT_TRUE(!held || held->hp < hp) << "struck anywhere in view";
}

TEST_F(Pickups, TheJusticeStatueJudgesTheRunsScore)
{
    struct Row {
        double score;
        int artifact;
        int look;
        bool health, wrath;
    };
    // Both marks are inclusive: 13500 earns the full reward and 13499 only wrath, 9000 earns wrath
    // and 8999 nothing. Artifact 33 gives the full reward and 32 the wrath even at a score of 0.
    for (const Row& r : std::vector<Row>{{13500, -1, justice::full_reward, true, true},
                                         {9000, -1, justice::wrath_only, false, true},
                                         {13499, -1, justice::wrath_only, false, true},
                                         {8999, -1, justice::nothing, false, false},
                                         {0, 33, justice::full_reward, true, true},
                                         {0, 32, justice::wrath_only, false, true}}) {
        rt::each<bonus_sp>([](bonus_sp& s) { s.destroy(); });
        rt::each<hp_heart_statue>([](hp_heart_statue& s) { s.destroy(); });
        rt::each<justice>([](justice& s) { s.destroy(); });
        // Cleared for each row, or artifact 33 would still be on when the row for 32 is judged.
        g::item_active.assign(core::artifact_count, 0);
        if (r.artifact >= 0) equip(r.artifact, true);
        g::total_score = r.score;
        auto* statue = lay<justice>(hero().x + 200, hero().y - 60);
        // The marks are set before the first step, so the statue judges by these values.
        statue->justice_score_max = 13500;
        statue->justice_score_min = 9000;
        h.steps(3);
        SCOPED_TRACE(::testing::Message() << r.score << " score, artifact " << r.artifact);
        EXPECT_EQ(statue->image, r.look);
        EXPECT_EQ(rt::exists<hp_heart_statue>(), r.health);
        EXPECT_EQ(rt::exists<bonus_sp>(), r.wrath);
    }
    // The score is global and would otherwise carry over into later tests.
    g::total_score = 0;
}

} // namespace
