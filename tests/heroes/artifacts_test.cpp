// Every artifact the heroes read, with and without it: the value or the outcome it is meant to change, measured
// on the hero it belongs to in a fresh yard. Values that the hero takes at creation are read from the hero;
// everything else from a short scene: a shot, a swing, a reload, a roll, a maul, a cast.
#include "combat/hitboxes.hpp"
#include "hero_yard.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/cowgirl/cowgirl.hpp"
#include "heroes/gunner/gunner.hpp"
#include "heroes/mage/mage.hpp"
#include "heroes/sorceress/sorc_bolt.hpp"
#include "heroes/sorceress/sorceress.hpp"
#include "heroes/warlock/warlock.hpp"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

// Declared early to break a circle: Measure takes an Artifacts&, Row holds a Measure, and
// Artifacts is in turn parameterised on Row.
class Artifacts;
using Measure = std::function<double(Artifacts&)>;

// One artifact on one hero. The test calls measure twice, first in a yard entered without the
// artifact and then in one entered with it, so a measure must set up everything it relies on and
// leave nothing for the second call.
struct Row {
    int id;
    const char* hero;
    const char* what;
    Measure measure;
    // A negative number means that no fixed figure is checked on that side. The two values must
    // still differ, and the test body adds a check of its own for such rows.
    double off, on;   // the values without and with the artifact
    double tolerance; // for counts of steps
};

class Artifacts : public ::testing::TestWithParam<Row>, public hero_yard::Yard {
public:
    void TearDown() override { leave(); }

    /// Hit points a dummy at (dx, dy) from the hero loses to what `act` does, after `wait` steps.
    double loss(double dx, double dy, const std::function<void()>& act, int wait)
    {
        yard_dummy* d = dummy(hero()->x + dx, hero()->y + dy);
        // The blow may remove the dummy, so it is reached through this reference, which turns
        // empty when the dummy is gone, and not through the bare pointer.
        const rt::Ref<yard_dummy> kept(d);
        act();
        double lost = 0;
        for (int i = 0; i < wait; ++i) {
            h.steps(1);
            // The greatest loss seen is kept, measured from hp_max, so damage dealt while act was
            // still running counts too. A dummy that dies within a step is gone before it can be
            // read, and that last blow is missed: a damage row needs a target that survives it.
            if (yard_dummy* k = kept.get()) lost = std::max(lost, k->hp_max - k->hp);
        }
        if (yard_dummy* k = kept.get()) k->destroy();
        return lost;
    }
    /// Steps for which any instance of T exists after `act`.
    template <class T> double lifetime(const std::function<void()>& act, int limit = 60)
    {
        // Counts steps, not instances: two that overlap count once for each shared step. A result
        // equal to limit may have been cut short, so limit has to lie well above the expected
        // figure.
        act();
        int alive = 0;
        for (int i = 0; i < limit; ++i) {
            h.steps(1);
            alive += rt::exists<T>() ? 1 : 0;
        }
        return alive;
    }
    /// Steps from an empty magazine to the first round back, standing or walking right.
    double reload_steps(bool walking)
    {
        gunner& g = as<gunner>();
        if (walking) put(30, 224);
        // Clearing the timer along with the magazine makes the reload start from nothing, whatever
        // the hero had when he entered.
        g.rifle_bullets = 0, g.reload_timer = 0;
        if (walking) h.hold("right");
        // The bound of 400 ends the loop if no round ever comes back; the 400 then returned is far
        // outside the tolerance of the reload rows.
        int n = 0;
        while (as<gunner>().rifle_bullets == 0 && n < 400) h.steps(1), ++n;
        h.release("right");
        return n;
    }
    /// Blood a beast gathers from the maul that kills a 2-hp monster, hearts made of it counted back in.
    double maul_blood(double start_hp)
    {
        beast_hero& b = as<beast_hero>();
        b.hp = start_hp;
        const double hearts = b.hp;
        yard_dummy* d = dummy(190, 223, 2);
        const rt::Ref<yard_dummy> kept(d);
        // Held six steps beyond the full charge, so that the release lets go a charged attack and
        // not a plain swing.
        hold_for("x", b.attack_charge_time + 6);
        until([&] { return !kept; }, 300);
        h.steps(2);
        // Looked up again after the steps, so the result does not rest on the reference taken
        // before them.
        beast_hero& after = as<beast_hero>();
        // Blood that fills the gauge turns into a heart and leaves beast_blood small, so each
        // heart gained is changed back. With a gauge of 128, one new heart and 10 blood left over
        // make 138.
        return (after.hp - hearts) * after.beast_blood_max + after.beast_blood;
    }
    // Returns the highest empower seen, since it may have dropped again by the last step. The loop
    // ends early only once the dummy is dead and some empower has shown; a beast that gains none
    // runs the full 300 steps and yields 0.
    double maul_empower()
    {
        beast_hero& b = as<beast_hero>();
        yard_dummy* d = dummy(190, 223, 2);
        const rt::Ref<yard_dummy> kept(d);
        hold_for("x", b.attack_charge_time + 6);
        double most = 0;
        for (int i = 0; i < 300; ++i) {
            h.steps(1);
            most = std::max(most, static_cast<double>(as<beast_hero>().empower));
            if (!kept && i > 0 && most > 0) break;
        }
        return most;
    }
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Row. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << "artifact " << r.id << " on the " << r.hero; }

// Makes a measure that only reads a member and runs no steps, so it suits values already settled
// when the hero enters. T may be a base such as player, and the cast brings members of different
// number types to double.
template <class T, class V> Measure field(V T::*member)
{
    return [member](Artifacts& a) { return static_cast<double>(a.as<T>().*member); };
}

// One tap of the attack at a dummy dx px away. The distance matters to the far-shot row, which
// uses 270 where the others use 58.
double press_and_shoot(Artifacts& a, double dx)
{
    return a.loss(
        dx, -1, [&] { a.h.press("x"); }, 40);
}

const Row rows[] = {
    // Gunners
    {4, "hunter", "hp", field(&player::hp), 3, 4, 0},
    {5, "cowgirl", "hp", field(&player::hp), 3, 4, 0},
    {3, "cowgirl", "charge_time", field(&player::attack_charge_time), 45, 35, 0},
    {25, "hunter", "charge_cool_down", field(&gunner::attack_charge_cd_max), 220, 340, 0},
    {42, "cowgirl", "charge_cool_down", field(&gunner::attack_charge_cd_max), 200, 125, 0},
    {27, "hunter", "strike_frame_steps", field(&gunner::melee_speed1), 8, 6, 0},
    {28, "cowgirl", "shot_recovery", field(&gunner::normal_shot_cd), 15, 10, 0},
    {47, "hunter", "first_shot_damage", [](Artifacts& a) { return press_and_shoot(a, 58); }, 1, 2, 0},
    {48, "hunter", "shot_damage", [](Artifacts& a) { return press_and_shoot(a, 58); }, 1, 2, 0},
    {45, "hunter", "far_shot_damage", [](Artifacts& a) { return press_and_shoot(a, 270); }, 1, 2, 0},
    {41, "hunter", "charged_shot_damage",
     [](Artifacts& a) {
         return a.loss(
             58, -1, [&] { a.hold_for("x", a.hero()->attack_charge_time + 4); }, 40);
     },
     2, 3, 0},
    {21, "hunter", "standing_reload_steps", [](Artifacts& a) { return a.reload_steps(false); }, 106, 103, 1},
    {22, "hunter", "walking_reload_steps", [](Artifacts& a) { return a.reload_steps(true); }, 117, 109, 1},
    {10, "cowgirl", "rounds_after_a_roll",
     [](Artifacts& a) {
         // Starting from two rounds, a result of 2 means that the roll loaded nothing and 4 that
         // it put two back.
         a.as<gunner>().rifle_bullets = 2;
         a.h.press("c");
         a.h.steps(40);
         return static_cast<double>(a.as<gunner>().rifle_bullets);
     },
     2, 4, 0},
    // Beasts
    {2, "reptile", "charge_time", field(&player::attack_charge_time), 50, 39, 0},
    {6, "reptile", "hp_at_start", field(&player::hp), 2, 4, 0},
    {11, "werewolf", "hp_max", field(&player::hp_max), 4, 5, 0},
    {36, "reptile", "hp_max", field(&player::hp_max), 4, 5, 0},
    {37, "werewolf", "blood_for_a_heart", field(&beast_hero::beast_blood_max), 128, 224, 0},
    {15, "werewolf", "maul_tick_steps", field(&beast_hero::charge_damage_speed), 9, 7, 0},
    {34, "reptile", "teeth_refill", field(&beast_hero::tooth_up), 6, 10, 0},
    {35, "werewolf", "air_dashes", field(&player::air_evade_max), 1, 2, 0},
    {50, "reptile", "swing_damage",
     [](Artifacts& a) {
         return a.loss(
             26, -1, [&] { a.h.press("x"); }, 30);
     },
     1, 2, 0},
    {43, "reptile", "wrath_swing_damage",
     [](Artifacts& a) {
         // One chunk of charge is given first, because a beast without any does not get its wrath
         // for free, as the empty-wrath row below shows.
         a.hero()->ult_charge = a.hero()->ult_charge_chunk;
         return a.loss(
             34, -1, [&] { a.h.press("s"); }, 60);
     },
     3, 4, 0},
    {49, "reptile", "swing_box_steps",
     [](Artifacts& a) { return a.lifetime<melee_hitbox>([&] { a.h.press("x"); }, 30); }, 4, 6, 0},
    {38, "reptile", "hp_after_an_empty_wrath",
     [](Artifacts& a) {
         // With no charge at all the key does nothing to his hp, which stays at 3; with the
         // artifact the wrath is paid for with a hit point, leaving 2.
         a.hero()->hp = 3;
         a.hero()->ult_charge = 0;
         a.h.press("s");
         a.h.steps(4);
         return a.hero()->hp;
     },
     3, 2, 0},
    {7, "reptile", "blood_from_a_kill", [](Artifacts& a) { return a.maul_blood(2); }, -1, -1, 0},
    {40, "werewolf", "blood_from_a_kill_at_0_hp", [](Artifacts& a) { return a.maul_blood(0); }, -1, -1, 0},
    {24, "reptile", "empower_after_a_kill", [](Artifacts& a) { return a.maul_empower(); }, 0, -1, 0},
    // Mages
    {12, "sorceress", "mana_max", field(&mage::mana_max), 1000, 1200, 0},
    {13, "warlock", "mana_max", field(&mage::mana_max), 1000, 1200, 0},
    {14, "sorceress", "mana_regen_max", field(&mage::mana_regen_max), 6, 9, 0},
    {16, "warlock", "shield_cast_steps", field(&mage::sheild_recharge_time), 120, 80, 0},
    {17, "sorceress", "shield_layers", field(&player::hp), 1, 2, 0},
    {23, "sorceress", "spell_cost", field(&mage::spell_manacost), 200, 255, 0},
    {29, "warlock", "teleport_cost", field(&mage::evade_manacost), 280, 330, 0},
    {39, "sorceress", "strike_damage", field(&mage::attack_melee_damage), 3, 4, 0},
    {54, "sorceress", "layers_bought_from_1",
     [](Artifacts& a) {
         // The sorceress's hp is her count of shield layers. She starts at one with two chunks to
         // spend, and both waits use her own timings, so the row follows if those change.
         mage& m = a.as<mage>();
         m.hp = 1;
         m.ult_charge = 2 * m.ult_charge_chunk;
         a.hold_for("v", m.sheild_recharge_block);
         a.h.steps(m.sheild_recharge_time);
         return a.as<mage>().hp;
     },
     1, 2, 0},
    {56, "sorceress", "bolt_steps_into_nothing",
     [](Artifacts& a) { return a.lifetime<sorc_attack>([&] { a.h.press("x"); }, 60); }, 24, 17, 1},
    {52, "warlock", "charge_2_spirit_damage",
     [](Artifacts& a) {
         // Let go just after a third of the full charge, which gives the second stage and not the
         // full one. The wait of 120 steps leaves the spirit time to reach the dummy.
         return a.loss(
             72, -6, [&] { a.hold_for("x", a.hero()->attack_charge_time / 3 + 2); }, 120);
     },
     1, 2, 0},
};

TEST_P(Artifacts, ChangeWhatTheyAreMeantTo)
{
    const Row& r = GetParam();
    double value[2];
    // Both measurements belong to one test, each after a new enter, so they can be compared with
    // each other below.
    for (int on : {0, 1}) {
        if (on)
            enter(r.hero, {r.id});
        else
            enter(r.hero);
        ASSERT_TRUE(hero()) << r.hero;
        value[on] = r.measure(*this);
    }
    SCOPED_TRACE(std::string("artifact ") + std::to_string(r.id) + " on the " + r.hero + ": " + r.what);
    if (r.off >= 0) {
        EXPECT_NEAR(value[0], r.off, r.tolerance) << "without";
    }
    if (r.on >= 0) {
        EXPECT_NEAR(value[1], r.on, r.tolerance) << "with";
    }
    // Holds for each row, even where a fixed figure is left out. The tolerances must therefore
    // stay smaller than the effect: 106 and 103 with a tolerance of 1 give 105 to 107 and 102 to
    // 104, which do not overlap.
    EXPECT_NE(value[0], value[1]);
    if (r.id == 7) {
        EXPECT_GT(value[1], value[0]) << "richer kills";
    }
    if (r.id == 40) {
        // Two zeros would satisfy this line, but the comparison above has then already failed.
        EXPECT_EQ(value[1], 2 * value[0]) << "doubled at 0 hp";
    }
    if (r.id == 24) {
        EXPECT_GT(value[1], 0);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each to be
// unique. So what is written with underscores, and a second row for the same artifact and hero
// needs a different what.
INSTANTIATE_TEST_SUITE_P(Heroes, Artifacts, ::testing::ValuesIn(rows), [](const ::testing::TestParamInfo<Row>& i) {
    return std::to_string(i.param.id) + "_" + i.param.hero + "_" + i.param.what;
});

} // namespace
