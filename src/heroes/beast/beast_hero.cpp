/*
 * Gives a beast hero its starting values, restores them on a respawn and runs its two gauges.
 * Creation runs the parent's setup first and then adjusts what it left, so artifacts act on
 * finished base numbers. Fights feed the gauges from outside, and the hero's step then calls
 * blood_to_hearts and teeth_regeneration, which turn blood into hearts and refill the teeth. A
 * respawn ends any pounce and takes the hit points back from hp_check.
 */
#include "heroes/beast/beast_hero.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/monster.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>

using combat::artifact;

MK_CLASS(beast_hero, player_playable)

const beast_looks& beast_hero::looks() const
{
    static const beast_looks none;
    return none;
}

void beast_hero::setup(rt::ClassSetup& c) { c.collides<&beast_hero::touch_breakable>(); }

void beast_hero::on_create()
{
    player_playable::on_create();
    is_beast = true;
    hit_shader = rt::ega::red;
    evade_step = 5;
    evade_step_number = 16;
    evade_extend = 0;
    air_evade = air_evade_max = 1 + static_cast<int>(artifact(combat::second_dash));
    evade_cd_max -= 8 * static_cast<int>(artifact(combat::second_dash));
    attack_even = false;
    attack_charge_time = 50 - 11 * static_cast<int>(artifact(combat::quick_charge_a)) -
                         11 * static_cast<int>(artifact(combat::quick_charge_b));
    attack_push_x = attack_push_y = 0;
    tooth = 600;
    teeth = full_teeth;
    uncharge_time = 15;
    hp_max = 4 + artifact(combat::stout_heart) + artifact(combat::tough_hide) + 2 * artifact(combat::deep_veins);
    // Without full_lives the product is 0 and the hero starts with 2 hearts; with it, at hp_max.
    hp = hp_check = std::max(2.0, hp_max * artifact(combat::full_lives));
    beast_blood = 0;
    beast_blood_max = 128 + 96 * artifact(combat::deep_veins);
    empower = 0;
}

void beast_hero::touch_breakable(breakable& b)
{
    // A hero standing in front of a monster is drawn before it, one behind it after it; not while pouncing.
    if (charging) return;
    if (b.in_background) return;
    if (b.box().bottom > box().bottom) {
        set_depth(b.depth() + 1);
        timers[back_to_layer] = 1;
    }
}

void beast_hero::on_user(int n)
{
    if (n != combat::respawn_reset_op) return player_playable::on_user(n);
    respawn_reset_beast();
    reset_kind();
}

void beast_hero::respawn_reset_beast()
{
    respawn_reset();
    air_evade = 1;
    attack_even = false;
    destination = {};
    charging_target = {};
    charging_x = charging_y = 0;
    charging = charged = charging_monster = false;
    hp = hp_check;
    beast_blood = 0;
    empower = 0;
}

void beast_hero::drop_on_hit()
{
    rt::each<beast_aim>([](beast_aim& a) { a.destroy(); });
    destination = {};
}

// With tooth at 600 the cap is 3599, one below full_teeth, so teeth_regeneration still makes the
// last step and shows its effect.
void beast_hero::beast_melee_landed(breakable&)
{
    // A claw that lands grows the teeth, but never quite to full: the gauge always fills by itself.
    teeth = std::min(teeth + 20 * tooth_up, 6.0 * tooth - 1);
}

// At most one heart is bought a step and the rest of the blood is kept: 130 of 128 leaves 2. At
// full hearts the blood is emptied first, so none can be saved up.
void beast_hero::blood_to_hearts()
{
    if (hp == hp_max) beast_blood = 0;
    if (beast_blood >= beast_blood_max) {
        beast_blood -= beast_blood_max;
        hp += 1;
        if (auto* up = rt::create<beast_hp_up>(x, y, player_ui_layer)) up->beast = this;
    }
}

void beast_hero::teeth_regeneration()
{
    if (teeth >= full_teeth || charging) return;
    // True just on the step that reaches full: with tooth_up 6, from 3594 upward.
    if (teeth >= full_teeth - tooth_up) rt::create<beast_teeth>(x, y - 24, player_ui_layer);
    teeth = std::min(teeth + tooth_up, full_teeth);
}
