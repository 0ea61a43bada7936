// The mage body's own rules, driven through the keys where a player would: the blink through a wall, levitation,
// buying a shield layer back, the decoy, the storm that waits for a target, the chain lightning's lone victim,
// the warlock's lopsided fan, and the sorceress's idle toy.
#include "mages_fixture.hpp"

#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "heroes/mage/mage_effects.hpp"
#include "heroes/sorceress/sorc_bolt.hpp"
#include "heroes/sorceress/sorc_effects.hpp"
#include "heroes/sorceress/sorc_thunderstorm.hpp"
#include "heroes/sorceress/sorceress.hpp"
#include "heroes/warlock/war_ghost.hpp"
#include "heroes/warlock/war_spells.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/world.hpp"
#include "world/gates.hpp"

#include <algorithm>
#include <vector>

using namespace mages;

namespace {

class Mechanics : public Yard, public ::testing::WithParamInterface<Hero> {};

TEST_P(Mechanics, BlinkPassesAWallAndPaysAtTheTenthStep)
{
    mage& m = enter(GetParam());
    for (int y = 96; y < 160; y += 16) rt::create<wall>(144, y); // a pillar 40 px ahead, 64 px high
    const double start = m.x;
    h.press("c");
    h.steps(8);
    EXPECT_EQ(m.mana, m.mana_max) << "the blink pays when it commits";
    h.steps(2);
    EXPECT_LE(m.mana, m.mana_max - m.evade_manacost + 1);
    h.steps(30);
    EXPECT_EQ(m.x, start + 104) << "the blink lands 104 px ahead, beyond the pillar";
    EXPECT_FALSE(m.evade);
}

// A shut gate closes its passage to a blink: through its block, which a blink would pass like any wall, and over
// a low one, where the rock above it leaves the way open.
TEST_P(Mechanics, BlinkStopsAtAShutGateThroughItsBlockAndOverIt)
{
    const struct {
        const char* way;
        double gate_y; // the block reaches from 80 px over it to 80 px under it
    } cases[] = {{"through its block", stand_top + 64}, {"over its block", stand_top + 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        mage& m = enter(GetParam());
        auto* g = rt::create<gate>(150, c.gate_y);
        g->wall_x_scale = 1; // one tile deep, so that a landing beyond it is free
        g->start_closed();
        const rt::Box block = g->wall->box();
        h.press("c");
        h.steps(60);
        EXPECT_FALSE(m.evade);
        EXPECT_LE(m.box().right, block.left) << "the blink ends on the near side of the gate";
        g->destroy();
        m.destroy();
        h.steps(1);
    }
}

TEST_P(Mechanics, HoldingJumpWhileFallingLevitatesUntilTheManaIsGone)
{
    mage& m = enter(GetParam());
    h.hold("z");
    int levitating = 0;
    for (int i = 0; i < 80; ++i) {
        h.steps(1);
        if (m.levitate) {
            ++levitating;
            EXPECT_LE(m.v_move, 0.25 * 1.2 + 0.05 + 1e-9);
        }
    }
    EXPECT_GT(levitating, 30);
    EXPECT_LT(m.mana, m.mana_max - 100);
    m.mana = 5;
    h.steps(2);
    EXPECT_FALSE(m.levitate) << "5 mana is too little to float on";
    h.release("z");
}

TEST_P(Mechanics, UtilityHeldLongEnoughBuysAShieldLayerBack)
{
    mage& m = enter(GetParam());
    m.hp = 0;
    m.ult_charge = m.ult_charge_chunk;
    hold_for("v", m.sheild_recharge_block - 1);
    h.steps(1);
    EXPECT_EQ(m.hp, 0) << "letting go one step early loses the cast";
    EXPECT_EQ(m.shield_timer, 0);
    hold_for("v", m.sheild_recharge_block);
    h.steps(m.sheild_recharge_time);
    EXPECT_EQ(m.hp, 1);
    EXPECT_EQ(m.ult_charge, 0) << "the first layer costs one chunk";
    EXPECT_FALSE(g::player_pause) << "the pause of the gain is over";
}

TEST_P(Mechanics, TheDecoyOfArtifact29BurstsOnAMonster)
{
    g::item_active[29] = 1;
    mage& m = enter(GetParam());
    EXPECT_EQ(m.evade_manacost, 330);
    h.press("c");
    h.steps(12);
    mage_decoy* decoy = rt::first<mage_decoy>();
    ASSERT_NE(decoy, nullptr);
    auto* t = target(decoy->x - m.x, decoy->y - m.y, 5);
    rt::Ref<mages_target> held(t);
    int steps = 0;
    while (rt::exists<mage_decoy>() && steps < 20) h.steps(1), ++steps;
    EXPECT_FALSE(rt::exists<mage_decoy>());
    EXPECT_LE(steps, 9) << "a monster's touch counts twice: the fuse of 15 burns in 8 steps";
    h.steps(2);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->hp, 3) << "the burst does 2";
}

INSTANTIATE_TEST_SUITE_P(Mages, Mechanics, ::testing::Values(Hero::sorceress, Hero::warlock),
                         [](const auto& info) { return std::string(name_of(info.param)); });

TEST_F(Yard, TheStormWaitsForATargetWithoutSpendingStrikes)
{
    auto& s = static_cast<sorceress&>(enter(Hero::sorceress));
    s.ult_charge = s.ult_charge_max;
    h.press("a");
    h.steps(400);
    EXPECT_TRUE(s.ult_on);
    EXPECT_EQ(s.thundercloud, s.thundercloud_max);
    EXPECT_EQ(rt::count<sorc_ult_cloud>(), 3);
    target(80, 0, 10);
    h.steps(40); // found within 12 steps, struck 16 later; the next strike would come 76 after that
    EXPECT_EQ(s.thundercloud, s.thundercloud_max - 1);
}

TEST_F(Yard, AChainLightningsLoneVictimTakesTwoMore)
{
    auto& s = static_cast<sorceress&>(enter(Hero::sorceress));
    rt::Ref<mages_target> lone(target(80, 0, 10));
    s.ult_charge = s.ult_charge_chunk;
    h.press("s");
    h.steps(30);
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->hp, 10 - 4 - 2) << "a level-4 first hop of 4, then 2 when no second enemy is in reach";
    EXPECT_FALSE(rt::exists<sorc_attack_empowered>());
}

TEST_F(Yard, TheWarlocksFanLeansBelowItsAim)
{
    auto& w = static_cast<warlock&>(enter(Hero::warlock));
    w.ult_charge = w.ult_charge_chunk;
    h.press("s");
    int n = 0;
    while (!rt::exists<war_attack>() && n < 10) h.steps(1), ++n;
    std::vector<double> courses;
    rt::each<war_attack>([&](war_attack& a) { courses.push_back(a.my_dir); });
    std::sort(courses.begin(), courses.end());
    EXPECT_EQ(courses, (std::vector<double>{0, 16, 32, 312, 328, 344})) << "+32 down to -48 about the aim";
}

TEST_F(Yard, TheSorceressPlaysWithHerToyWhenLeftAlone)
{
    auto& s = static_cast<sorceress&>(enter(Hero::sorceress));
    h.steps(s.idle_start - s.idle_timer + 1);
    EXPECT_EQ(s.sprite.name(), "spr_sorc_idle0");
    // The toy comes out on a coin toss at the end of her rest; wait for a toss that brings it.
    for (int tries = 0; tries < 40 && !rt::exists<sorc_tetris>(); ++tries) {
        s.idle_timer = s.idle_start + 735;
        h.steps(3);
    }
    ASSERT_TRUE(rt::exists<sorc_tetris>());
    EXPECT_EQ(s.sprite.name(), "spr_sorc_idle3");
    film("sorceress_idle_toy", 160, 10); // one play of the toy is 192 steps
    h.press("right");
    h.steps(2);
    EXPECT_FALSE(rt::exists<sorc_tetris>()) << "the toy goes the moment she is disturbed";
}

} // namespace

namespace {

// A Retribution follows the hero: 60 steps into the next room its driver is made again, with the strikes left.
TEST_P(Mechanics, ARoomChangeBringsTheRetributionAlongAndOneFamiliar)
{
    mage& m = enter(GetParam());
    EXPECT_EQ(rt::count<mage_familiar>(), 1);
    m.ult_on = true;
    if (auto* s = dynamic_cast<sorceress*>(&m)) s->thundercloud = 5;
    if (auto* w = dynamic_cast<warlock*>(&m)) w->ghost_attacks = 5;
    h.room("room_mages_yard");
    EXPECT_EQ(rt::count<mage_familiar>(), 1);
    auto drivers = [] { return rt::count<sorc_ult_control>() + rt::count<war_ghost>(); };
    h.steps(58);
    EXPECT_EQ(drivers(), 0);
    h.steps(2);
    EXPECT_EQ(drivers(), 1);
    if (war_ghost* g = rt::first<war_ghost>()) {
        EXPECT_EQ(g->state, war_ghost::gliding) << "it glides to the hero at once";
    }
    EXPECT_TRUE(m.ult_on);
}

} // namespace

namespace {

// The HUD reads the mana and the strikes left through the hero's gauges.
TEST_P(Mechanics, TheGaugesShowManaAndStrikesLeft)
{
    mage& m = enter(GetParam());
    m.ult_charge = m.ult_charge_max;
    h.press("a");
    h.steps(100);
    m.mana = 640;
    const hero_gauges g = m.gauges();
    EXPECT_EQ(g.mana, 640);
    EXPECT_EQ(g.mana_max, 1000);
    EXPECT_EQ(g.retribution_charges, GetParam() == Hero::sorceress ? 15 : 24);
}

} // namespace

namespace {

// Letting go of Utility while charging spends a Wrath chunk and makes the cast the big one: her chain lightning,
// his fan of six spirits.
TEST_P(Mechanics, UtilityReleasedWhileChargingEmpowersTheCast)
{
    mage& m = enter(GetParam());
    target(72, 0, 10);
    m.ult_charge = m.ult_charge_chunk;
    h.hold("x");
    h.steps(10);
    h.press("v");
    h.steps(2);
    EXPECT_EQ(m.ult_charge, 0);
    EXPECT_EQ(m.spell_level, 4);
    h.release("x");
    int spirits = 0;
    bool chain = false;
    for (int i = 0; i < 4; ++i) {
        h.steps(1);
        spirits = std::max(spirits, rt::count<war_attack>());
        chain = chain || rt::exists<sorc_attack_empowered>();
    }
    if (GetParam() == Hero::sorceress)
        EXPECT_TRUE(chain);
    else
        EXPECT_EQ(spirits, 6);
}

} // namespace
