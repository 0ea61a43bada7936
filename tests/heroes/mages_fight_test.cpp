// Each mage, through the keys alone, kills practice targets with every kind of attack in every aim: a tap of
// Attack, a full charge, a Wrath attack and a Retribution; and the automatic strike at an enemy in front.
#include "mages_fixture.hpp"

#include "heroes/sorceress/sorceress.hpp"
#include "heroes/warlock/warlock.hpp"

#include <tuple>

using namespace mages;

namespace {

enum class Attack { plain, charged, wrath, retribution };
const char* name_of(Attack a)
{
    return a == Attack::plain     ? "plain"
           : a == Attack::charged ? "charged"
           : a == Attack::wrath   ? "wrath"
                                  : "retribution";
}

class Fight : public Yard, public ::testing::WithParamInterface<std::tuple<Hero, Aim, Attack>> {};

TEST_P(Fight, KillsTargetsThroughTheKeys)
{
    auto [which, aim, attack] = GetParam();
    mage& m = enter(which);
    // Where the aim points: 56 px out along the diagonal, or 72 px ahead.
    const double dx = aim == side ? 72 : 56, dy = aim == up ? -56 : aim == down ? 56 : 0;
    const double hp = attack == Attack::plain ? 1 : 2;
    target(dx, dy, hp);
    if (attack == Attack::wrath || attack == Attack::retribution) target(dx + 24, dy, hp);
    ASSERT_EQ(targets_left(), attack == Attack::plain || attack == Attack::charged ? 1 : 2);

    const std::string name = std::string(name_of(which)) + "_" + name_of(attack) + "_" + name_of(aim);
    stance(aim, true);
    h.steps(2);
    switch (attack) {
    case Attack::plain: h.press("x"); break;
    case Attack::charged: hold_for("x", m.attack_charge_time + 6); break;
    case Attack::wrath:
        m.ult_charge = m.ult_charge_chunk;
        h.press("s");
        break;
    case Attack::retribution:
        m.ult_charge = m.ult_charge_max;
        h.press("a");
        break;
    }
    h.steps(2);
    const bool spent_mana = m.mana < m.mana_max;
    film(name, attack == Attack::retribution ? 360 : 64, attack == Attack::retribution ? 30 : 4);
    stance(aim, false);
    until_cleared(900);
    EXPECT_EQ(targets_left(), 0) << name << " left its targets standing";
    // A cast pays mana; the Wrath attack and the Retribution pay with the Wrath bar.
    EXPECT_EQ(spent_mana, attack == Attack::plain || attack == Attack::charged) << name;
    if (attack == Attack::retribution) {
        EXPECT_TRUE(m.ult_on) << name << ": strikes are left, so the Retribution runs on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mages, Fight,
    ::testing::Combine(::testing::Values(Hero::sorceress, Hero::warlock), ::testing::Values(side, up, down),
                       ::testing::Values(Attack::plain, Attack::charged, Attack::wrath, Attack::retribution)),
    [](const auto& info) {
        return std::string(name_of(std::get<0>(info.param))) + "_" + name_of(std::get<2>(info.param)) + "_" +
               name_of(std::get<1>(info.param));
    });

class Strike : public Yard, public ::testing::WithParamInterface<Hero> {};

// An enemy of more than 1 hp right in front turns Attack into the shock strike, which costs 420 mana.
TEST_P(Strike, AnEnemyInFrontTakesTheShockStrike)
{
    mage& m = enter(GetParam());
    target(18, 0, 3);
    h.steps(2);
    EXPECT_TRUE(m.attack_melee);
    h.press("x");
    film(std::string(name_of(GetParam())) + "_melee", 40, 4);
    EXPECT_EQ(targets_left(), 0);
    // The strike falls 26 (sorceress) or 29 (warlock) steps in; what came back since is a short ramp of regeneration.
    EXPECT_LE(m.mana, m.mana_max - m.melee_manacost + 100);
}

INSTANTIATE_TEST_SUITE_P(Mages, Strike, ::testing::Values(Hero::sorceress, Hero::warlock),
                         [](const auto& info) { return std::string(name_of(info.param)); });

} // namespace
