// The beast's attack: holding Attack on the ground charges the pounce, releasing it swings a claw; chained
// swings alternate between the two of a pair, and a readied Wrath attack makes the next swing empowered.
#include "heroes/beast/beast_hero.hpp"

#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/monster.hpp"
#include "combat/player_input.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

using combat::artifact;

void beast_hero::attack_start()
{
    if (!attack_press && !attack_release) return;
    attacking = true;
    if (action_timer < 0) {
        action_timer = 0;
        attack_even = !attack_even;
    }
}

void beast_hero::attack_branch()
{
    h_move = 0;
    if (ult_on && empower > 0 && wrath_goes_off()) attack_release = true;
    if (action_timer >= 0 && !attack_release) {
        if (grounded == in_air) return; // in the air a held attack just falls
        attack_push_x = attack_push_y = 0;
        v_move = 0;
        ready_wrath();
        charge_gate();
        if (action_timer <= 4) {
            sprite = looks().attack;
            image = 0;
        } else {
            sprite = looks().charge;
            image = stance_up ? 1 : stance_down ? 2 : 0;
        }
        return;
    }
    if (action_timer >= 0) {
        h_move = v_move = 0;
        attack_dir = attack_charge_dir;
        if (may_pounce())
            beast_charged_release(looks().charge_dash);
        else
            swing();
        return;
    }
    swing_cool_down();
}

void beast_hero::ready_wrath()
{
    if (!combat::released(combat::act_utility) || empower != 0) return;
    const bool chunk = ult_charge >= ult_charge_chunk;
    if (!chunk && !(artifact(combat::blood_wrath) && hp > 0)) return;
    empower = 1;
    action_timer = attack_charge_time;
    if (chunk)
        ult_charge -= ult_charge_chunk;
    else
        hp -= 1;
    rt::create<player_empower>(x, y, player_effects_layer);
}

void beast_hero::charge_gate()
{
    if (action_timer > attack_charge_time || teeth < full_teeth) return;
    if (action_timer == attack_charge_time && empower == 0 && !destination) {
        rt::play_sound_on(player_emitter, snd_beast_charged);
        if (auto* aim = rt::create<beast_aim>(x, y, player_effects_layer)) {
            aim->attack_dir = attack_charge_dir;
            destination = aim;
        }
    }
    ++action_timer;
}

bool beast_hero::may_pounce() const
{
    // Without a marker (the charge filled while a Wrath attack was readied, and that ran out) it is a swing.
    const beast_aim* aim = destination.get();
    if (!aim || action_timer < attack_charge_time || empower != 0) return false;
    const bool wall_ahead =
        !aim->target.get() && std::abs(aim->destination_x - x) <= 16 && std::abs(aim->destination_y - y) <= 16;
    return !wall_ahead;
}

void beast_hero::swing()
{
    const beast_looks& l = looks();
    sprite = grounded > in_air ? l.attack : l.jump_attack;
    image = attack_even ? 7 : 1;
    drop_on_hit(); // any aim marker goes
    xscale = rt::sign(attack_dir);
    h_move = 4 * facing();
    make_swing();
    rt::play_sound_on(player_emitter, snd_beast_attack, {.priority = 30, .pitch = rt::random_range(0.9, 1.1)});
    swung();
    action_timer = -attack_cd;
    empower = 0;
}

void beast_hero::swing_cool_down()
{
    const beast_looks& l = looks();
    sprite = grounded > in_air ? l.attack : l.jump_attack;
    image = std::clamp(std::ceil((attack_cd + action_timer) / 3.0), 1.0, 6.0) + (attack_even ? 6 : 0);
    xscale = rt::sign(attack_dir);
    if (action_timer < -attack_cd / 2.0) v_move = 0; // hangs in the air for the first half
    if (!hit_stop()) ++action_timer;
    h_move += attack_push_x;
    attack_push_x *= 0.66;
    if (std::abs(attack_push_x) < 0.1) attack_push_x = 0;
    if (grounded > in_air) {
        attack_push_y = 0;
    } else {
        v_move += attack_push_y;
        attack_push_y *= 0.66;
        if (std::abs(attack_push_y) < 0.1) attack_push_y = 0;
    }
    if (action_timer == 0) attacking = attack_even = false;
}
