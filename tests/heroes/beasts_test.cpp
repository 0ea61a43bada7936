// The beasts through real input in the yard: each kills a test monster with a plain swing, a pounce, a Wrath
// swing and its Retribution, aiming sideways, up and down; a film strip of every case is left beside the test.
#include "combat/core_link.hpp"
#include "combat/monster.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "heroes/reptile/reptile.hpp"
#include "heroes/werewolf/werewolf.hpp"
#include "heroes/werewolf/werewolf_ult.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// A still monster on the cultist's art: it stands where it is put and only takes hits.
struct beasts_test_monster : monster {
    beasts_test_monster() { sprite = rt::Sprite::find("spr_cultist1_walk"); }
    void on_create() override
    {
        monster::on_create();
        hp = hp_max = 2;
        ult_charge = 1;
    }
};
MK_CLASS(beasts_test_monster, monster)

namespace beasts_test {

enum class Attack { plain, charged, wrath, retribution };
enum class Aim { side, up, down };

struct Case {
    const char* hero;
    Attack attack;
    Aim aim;
};

std::string name_of(const Case& c)
{
    static const char* attacks[] = {"plain", "charged", "wrath", "retribution"};
    static const char* aims[] = {"side", "up", "down"};
    return std::string(c.hero) + "_" + attacks[static_cast<int>(c.attack)] + "_" + aims[static_cast<int>(c.aim)];
}

class Beasts : public ::testing::TestWithParam<Case> {
protected:
    drive::Harness h;
    beast_hero* hero = nullptr;

    void SetUp() override
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::find(GetParam().hero);
        rt::input().release_all();
        h.room("room_combat_test");
        hero = static_cast<beast_hero*>(g::character.first());
        h.run_line("view 0 72");
        h.steps(20);
    }
    void TearDown() override { g::character = {}; }

    /// Puts the hero on the ground (or on the ledge for a downward aim) and a monster where the aim reaches.
    beasts_test_monster* stage(double mx, double my, double hp)
    {
        if (GetParam().aim == Aim::down)
            put(236, 176);
        else
            put(100, 224);
        auto* m = static_cast<beasts_test_monster*>(h.spawn("beasts_test_monster", mx, my, "Monsters"));
        m->hp = m->hp_max = hp;
        return m;
    }
    void put(double x, double y)
    {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = y;
        hero->v_move = 0;
        h.steps(20);
    }
    /// The stance key of the case's aim, held or let go.
    void stance(bool down)
    {
        const Aim a = GetParam().aim;
        if (a == Aim::side) return;
        const char* key = a == Aim::up ? "up" : "down";
        down ? h.hold(key) : h.release(key);
    }
    /// Runs until no test monster is left, filming the first 16 pictures; the steps it took, or -1.
    int until_dead(int limit)
    {
        const std::filesystem::path dir = "beasts_strips";
        std::filesystem::create_directories(dir);
        h.film(dir / (name_of(GetParam()) + ".png"), 12, 4, 1);
        for (int n = 48; n < limit; ++n) {
            if (rt::count<beasts_test_monster>() == 0) return n;
            h.steps(1);
        }
        return rt::count<beasts_test_monster>() == 0 ? limit : -1;
    }
};

TEST_P(Beasts, KillsThroughRealInput)
{
    const Case c = GetParam();
    const bool down = c.aim == Aim::down;
    // Where each aim reaches: beside the hero, above it, or below its ledge.
    const double near_x = down ? 252 : c.aim == Aim::up ? 112 : 126;
    const double near_y = down ? 223 : c.aim == Aim::up ? 196 : 223;
    const double far_x = down ? 290 : c.aim == Aim::up ? 150 : 190;
    const double far_y = down ? 223 : c.aim == Aim::up ? 150 : 223;
    switch (c.attack) {
    case Attack::plain: {
        stage(near_x, near_y, 1);
        stance(true);
        h.press("x");
        break;
    }
    case Attack::charged: {
        stage(far_x, far_y, 2);
        stance(true);
        h.hold("x");
        h.steps(hero->attack_charge_time + 6);
        ASSERT_TRUE(hero->destination) << "a full charge shows its aim";
        ASSERT_TRUE(hero->destination->target) << "the aim has found the monster";
        h.release("x");
        h.steps(30);
        EXPECT_TRUE(rt::exists<beast_target_dummy>() || rt::count<beasts_test_monster>() == 0);
        break;
    }
    case Attack::wrath: {
        // The werewolf's downward slash is a long thin box at 45 degrees: it reaches farther out.
        const bool long_slash = down && std::string(c.hero) == "werewolf";
        stage(long_slash ? 300 : near_x + 8, near_y, 3);
        hero->ult_charge = hero->ult_charge_chunk;
        stance(true);
        h.press("s");
        break;
    }
    case Attack::retribution: {
        const bool wolf = std::string(c.hero) == "werewolf";
        stage(near_x + (wolf ? 0 : 14), near_y - (wolf || c.aim != Aim::up ? 0 : 8), wolf ? 3 : 2);
        hero->ult_charge = hero->ult_charge_max;
        h.press("a");
        h.steps(wolf ? 170 : 50);
        ASSERT_TRUE(hero->ult_on) << "the Retribution has started";
        stance(true);
        if (wolf) {
            h.press("x"); // one claw marks the monster; the wolves do the rest
        } else {
            h.hold("x"); // the breath
        }
        break;
    }
    }
    const int steps = until_dead(400);
    stance(false);
    h.release("x");
    EXPECT_GE(steps, 0) << name_of(c) << ": the monster still stands";
    if (c.attack == Attack::retribution && std::string(c.hero) == "werewolf") {
        const auto* w = static_cast<werewolf*>(hero);
        EXPECT_LT(w->ult_bites, w->ult_bites_max) << "the wolves' bites were paid from the budget";
    }
}

std::vector<Case> all_cases()
{
    std::vector<Case> cases;
    for (const char* hero : {"reptile", "werewolf"})
        for (Attack a : {Attack::plain, Attack::charged, Attack::wrath, Attack::retribution})
            for (Aim aim : {Aim::side, Aim::up, Aim::down}) cases.push_back({hero, a, aim});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Heroes, Beasts, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return name_of(info.param); });

} // namespace beasts_test

namespace beasts_test {

class BeastFaults : public ::testing::Test {
protected:
    drive::Harness h;
    reptile* hero = nullptr;
    void SetUp() override
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::of<reptile>();
        rt::input().release_all();
        h.room("room_combat_test");
        hero = rt::first<reptile>();
        hero->x = hero->real_x = 100;
        h.steps(20);
    }
    void TearDown() override { g::character = {}; }
};

TEST_F(BeastFaults, AChargeThatFilledWhileEmpoweredReleasesAsASwing)
{
    // A Wrath grant runs out while Attack is held: the charge fills with no aim marker behind it.
    h.spawn("beasts_test_monster", 190, 223, "Monsters");
    hero->empower = 2 * hero->attack_charge_time + 10; // runs out 5 steps after the charge is full
    h.hold("x");
    h.steps(hero->attack_charge_time + 20);
    ASSERT_EQ(hero->empower, 0);
    ASSERT_GE(hero->action_timer, hero->attack_charge_time);
    ASSERT_FALSE(hero->destination);
    h.release("x");
    h.steps(2);
    EXPECT_FALSE(hero->charging) << "no leap without a marker";
    EXPECT_TRUE(rt::exists<reptile_swing>()) << "a plain swing instead";
}

TEST_F(BeastFaults, ADummyWhoseMonsterIsGoneLetsGoOfTheHero)
{
    h.spawn("beasts_test_monster", 190, 223, "Monsters");
    h.hold("x");
    h.steps(hero->attack_charge_time + 4);
    h.release("x");
    for (int i = 0; i < 60 && !hero->charged; ++i) h.steps(1);
    ASSERT_TRUE(hero->charged) << "the maul has begun";
    ASSERT_TRUE(rt::exists<beast_target_dummy>());
    rt::each<beasts_test_monster>([](beasts_test_monster& held) { held.destroy(); }); // taken away by a scene
    h.steps(2);
    EXPECT_FALSE(rt::exists<beast_target_dummy>());
    h.steps(20);
    EXPECT_FALSE(hero->charging) << "the hero hopped off";
    EXPECT_FALSE(g::player_pause) << "and has its controls back";
}

} // namespace beasts_test
