// The mage step. Its order is binding: levitation is decided before the jump steps and applied after them, the
// melee scan runs before the attack, the Force Shield after the attack and before the movement, and mana
// regenerates after all spending of the step.
#include "heroes/mage/mage.hpp"

#include "combat/player_input.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

using namespace combat;

void mage::on_step()
{
    // The timer runs through two spans of idle_cycle_speed, giving frames 0 and 1: at a speed of
    // 30, steps 0 to 29 show frame 0 and 30 to 59 show frame 1. This pose is the fallback, and
    // later blocks overwrite it.
    if (++stand_timer >= 2 * idle_cycle_speed) stand_timer = 0;
    sprite = poses.stand;
    image = rt::div(stand_timer, idle_cycle_speed);
    player_idle_timer();
    if (idle_timer >= idle_start) idle_animation();

    if (!evade) player_grounded_check();
    player_jumping_check();
    player_evade_check();
    player_h_move_check();
    player_hit_stagger();
    player_ult_check();

    if (ult_start) {
        retribution_start();
        // Tested again because the call above may change ult_start; the hero is held still only if
        // it is still set.
        if (ult_start) {
            grounded = in_air;
            evade = false;
            h_move = v_move = 0;
            attacking = false;
        }
    }

    player_stances();
    if (grounded > in_air && (stance_up || stance_down)) {
        h_move = 0;
        sprite = stance_up ? poses.stand_up : poses.stand_down;
        image = 0;
    }

    levitation_decide();

    player_attacking_check();
    // A press counts only with no action running and enough mana for a spell. A release is not
    // filtered here and can still set attacking below.
    if (attack_press && !(action_timer == 0 && mana >= spell_manacost)) attack_press = false;

    if (mana > melee_manacost && !attacking && !(ult_on && held(act_utility))) melee_scan();

    player_jump_down_platform();
    player_jump_floor();
    player_jump_high();
    player_jump_speed();

    levitation_effect();

    if (grounded == in_air && !ult_start) {
        // Past the stagger, a hero hanging at zero speed gets a small push downwards.
        if (hit_cd > hit_stagger && v_move == 0) v_move = 0.5;
        // Speeds from -1 to 1 show the middle frame: -3 gives 0, 0.5 gives 1 and 4 gives 2.
        air_frame = v_move > 1 ? 2 : v_move < -1 ? 0 : 1;
        sprite = poses.jump;
        image = air_frame;
    }

    if (evade)
        teleport();
    else
        wall_evade = false;
    if (evade_cd > 0) --evade_cd;

    player_aim();

    player_instant_empower();
    // An empowered attack must go through cast(), even if the melee scan found a target.
    if (empower != 0) attack_melee = false;

    if (attack_press || attack_release) attacking = true;
    if (attacking) {
        if (attack_melee)
            melee_strike();
        else
            cast();
    }

    force_shield();

    // Inside a wall blink the position is moved directly, since the collision steps would stop it
    // at the wall. The flag is cleared above whenever evade is off.
    if (wall_evade) {
        real_x += h_move;
        x = rt::round(real_x);
    } else {
        player_horizontal_collision();
        player_vertical_collision();
    }

    if (h_move != 0 && grounded > in_air && !evade) {
        if (stand_timer % 8 == 0) {
            rt::Box b = box();
            make_effect(kind.move_se, x - 5 * facing() + rt::irandom(2), b.bottom, facing());
        }
        if (!attacking) {
            // At least 2 frames are assumed so the wrap limit cannot be 0. With 7 frames the timer
            // wraps at 30, showing frames 0 to 5 for 5 steps each.
            int frames = std::max(2, frames_of(poses.move));
            if (++walking_timer >= (frames - 1) * 5) walking_timer = 0;
            sprite = poses.move;
            image = rt::div(walking_timer, 5);
        }
    }

    // Cleared after movement and the walking pose have used it, so the next step starts from no
    // sideways speed.
    h_move = 0;
    player_invul_check();
    mana_regeneration();
    player_action_on_jump_start();
    player_emitter_follow();
}

void mage::mana_regeneration()
{
    // Mana is added before the rate grows: at a rate of 3 this step adds 3 and the next adds 4, up
    // to mana_regen_max. The sum is capped at mana_max.
    if (mana < mana_max) mana = std::min(mana + mana_regen, mana_max);
    if (mana_regen < mana_regen_max) mana_regen += 1;
}

void mage::levitation_decide()
{
    // Starting takes more than ten times the cost, but going on takes more than one. At a cost of
    // 2 it starts above 20 and holds while above 2, so it does not flicker when mana is low.
    bool enough = mana > 10 * levitate_manacost || (levitate && mana > levitate_manacost);
    levitate =
        enough && v_move > 0 && grounded_buffer == 0 && held(act_jump) && air_jump == 0 && !paused() && !stance_down;
}

void mage::levitation_effect()
{
    if (!levitate) return;
    if (!rt::is_playing(kind.snd_levitate)) rt::play_sound_on(player_emitter, kind.snd_levitate);
    int frames = std::max(2, frames_of(poses.float_));
    if (++walking_timer >= 2 * (frames - 1)) walking_timer = 0;
    sprite = poses.float_;
    image = rt::div(walking_timer, 2);
    // A slow fall rather than a halt: the speed stays above 0, which levitation_decide demands
    // before it lets the float go on.
    v_move = 0.25;
    spend(levitate_manacost);
}
