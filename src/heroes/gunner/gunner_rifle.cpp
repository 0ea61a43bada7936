// The rifle in the hands of a gunner: the tap, the hold, the charge and its release, and the butt strike chosen
// when a breakable stands right in front of the muzzle.
#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hitboxes.hpp"
#include "combat/melee_confirm.hpp"
#include "heroes/gunner/gunner.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cstdlib>

using gunners::sign;

// Uses the hero's position at the moment of the call, so it must run before a shot is created at
// shot_x, shot_y. The sign mirrors x alone: from (100, 50) a side aim gives (118, 44) to the right
// and (82, 44) to the left.
void gunner::rifle_muzzle(int code)
{
    int s = sign(code);
    switch (aim::stance(code)) {
    case aim::up: shot_x = x + 10 * s, shot_y = y - 17; break;
    case aim::down: shot_x = x + 10 * s, shot_y = y + 4; break;
    default: shot_x = x + 18 * s, shot_y = y - 6; break;
    }
}

void gunner::hunters_melee_check()
{
    // Only a press that opens an attack can choose the strike, so a breakable that comes into
    // reach in mid-attack does not turn a shot into a strike.
    if (!attack_press || attacking || (ult_on && gunners::utility_held())) return;
    double f = facing();
    double top = stance_up ? y - 16 : stance_down ? y + 12 : y - 4;
    double bottom = stance_up ? y - 12 : stance_down ? y + 16 : y + 3;
    breakable* target = rt::collision_rectangle<breakable>(x + 7 * f, top, x + 23 * f, bottom);
    attack_melee_target = target;
    if (target) attack_melee = true;
}

// The sign of action_timer tells the phases apart: from zero up it counts the charge, below zero
// the recovery. A release fires and makes it negative, then the recovery climbs back to zero and
// ends the attack.
void gunner::rifle_attack()
{
    h_move = 0;
    const GunnerPoses& p = poses();
    if (attack_release) {
        attack_dir = attack_charge_dir;
        int s = sign(attack_dir);
        sprite = p.attack;
        image = aim::stance(attack_dir) - 1;
        xscale = s;
        rifle_muzzle(attack_dir);
        bool diagonal = aim::stance(attack_dir) != aim::side;
        if (action_timer >= attack_charge_time) {
            action_timer = -charged_shot_cd;
            if (empower == 0) attack_charge_cd = 0;
            h_move -= (diagonal ? 2 : 4) * s;
            charged_shot();
        } else {
            if (rifle_bullets > 0) {
                h_move -= (diagonal ? 1 : 2) * s;
                rt::create<rifle_shot>(shot_x, shot_y, player_effects_layer);
                rt::play_sound_on(player_emitter, snd_shotgun_shot);
                --rifle_bullets;
            } else {
                rt::play_sound_on(player_emitter, snd_empty_shot);
            }
            action_timer = -normal_shot_cd;
        }
        return;
    }
    if (action_timer < 0) {
        sprite = p.attack;
        // The end of the recovery shows a frame two further on. With normal_shot_cd at 15 the
        // bound is -(45 / 4) = -11, so it shows from -10 on, also after a charged shot that began
        // at -25.
        image = aim::stance(attack_dir) - 1 + (action_timer > -(normal_shot_cd * 3 / 4) ? 2 : 0);
        xscale = sign(attack_dir);
        h_move = v_move = 0;
        if (++action_timer == 0) {
            attacking = false;
            empower = 0;
        }
        return;
    }
    // Attack held: the charge builds while the cool-down is full.
    if (gunners::utility_released() && empower == 0 && ult_charge >= ult_charge_chunk) {
        // Wrath jumps straight to a full charge. The cool-down is filled as well, because the
        // timer below moves only while it is full. The jump passes over the step that plays
        // snd_charge_max.
        empower = 1;
        action_timer = attack_charge_time;
        attack_charge_cd = attack_charge_cd_max;
        ult_charge -= ult_charge_chunk;
        rt::create<player_empower>(x, y, player_effects_layer);
    }
    sprite = p.attack;
    image = aim::stance(attack_charge_dir) - 1;
    xscale = sign(attack_charge_dir);
    if (attack_charge_cd == attack_charge_cd_max) ++action_timer;
    // A full charge held on loops over 40 steps. With attack_charge_time at 39 the timer runs from
    // 39 to 78 and returns to 39, which is too high to play the sound below again.
    if (action_timer == attack_charge_time + 40) action_timer = attack_charge_time;
    if (action_timer == attack_charge_time - 2) rt::play_sound_on(player_emitter, snd_charge_max);
    if (action_timer >= attack_charge_time && action_timer < attack_charge_time + 20) image += 1;
}

void gunner::melee_strike()
{
    h_move = 0;
    if (action_timer == 0) attack_dir = attack_charge_dir;
    const GunnerPoses& p = poses();
    const int stance = aim::stance(attack_dir);
    sprite = stance == aim::up ? p.melee_up : stance == aim::down ? p.melee_down : p.melee;
    int frames = std::max(1, frames_of(sprite));
    int frame =
        action_timer >= 0 ? rt::div(action_timer, melee_speed1) : (frames - 1) + rt::div(action_timer, melee_speed2);
    image = frame;
    xscale = sign(attack_dir);
    double f = facing();
    // The timer passes this value once in a strike, so the blow lands once. The target may have
    // gone since the press, hence the test of the reference.
    if (action_timer == melee_speed1) {
        rt::play_sound_on(player_emitter, snd_beast_attack_confirm);
        if (breakable* target = attack_melee_target.get()) target->deliver(1.5, target->status);
        double dy = stance_up ? -16 : stance_down ? 12 : -4;
        if (auto* box = rt::create<charged_hitbox>(x + 7 * f, y + dy, player_effects_layer)) {
            box->xscale = f;
            box->yscale = 0.5;
            box->damage = 1.5;
        }
    }
    // After the wind-up the timer leaps below zero: with six frames and speeds of 8 and 5, 16
    // becomes -20. It then climbs to -1, where the strike ends, since zero would count as a new
    // wind-up.
    if (action_timer == 2 * melee_speed1) action_timer = -(frames - 2) * melee_speed2;
    if (frame == frames - 3) h_move -= f;
    if (++action_timer == -1) {
        attack_melee = attacking = false;
        action_timer = 0;
    }
}
