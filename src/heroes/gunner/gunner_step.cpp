// The gunner's hero step: the shared routines in the fixed order, with the family's own items between them.
#include "heroes/gunner/gunner.hpp"

#include "combat/core_link.hpp"
#include "combat/player_input.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

namespace gunners {
int a(art::Id id) { return combat::artifact(id); }

// Utility on the keyboard by its binding, or on the pad by its button.
bool utility_pressed() { return combat::pressed(combat::act_utility); }
bool utility_released() { return combat::released(combat::act_utility); }
bool utility_held() { return combat::held(combat::act_utility); }
} // namespace gunners

// Runs after the hero's own maxima are set, because the magazine and the cool-down are filled from
// them.
void gunner::gunner_create()
{
    rifle_bullets = rifle_bullets_max;
    attack_charge_cd = attack_charge_cd_max;
    // The recovery is 15 steps as a rule, 10 with mercury, 22 with cheiroballistra and 17 with
    // both.
    normal_shot_cd = 15 - 5 * gunners::a(art::mercury) + 7 * gunners::a(art::cheiroballistra);
    charged_shot_cd = 25;
    melee_speed1 = 8 - 2 * gunners::a(art::quicksilver);
    melee_speed2 = 5 - 2 * gunners::a(art::quicksilver);
    reloading_speed_mult = 8;
    // reload_timer gains reloading_speed_mult a step, so 90 * 8 = 720 is reached after 90 steps.
    reload_timer_start = 90 * reloading_speed_mult;
    reload_timer = 0;
    attack_melee_target = {};
    hp = hp_check = 3 + gunners::a(art::silver_cross) + gunners::a(art::argent_cross);
    wall_evade = false;
    shot_x = shot_y = 0;
    sprite = rifle_poses().stand;
}

void gunner::gunner_reset()
{
    wall_evade = false;
    attack_charge_dir = attack_dir = 1;
    shot_x = shot_y = 0;
    rifle_bullets = rifle_bullets_max;
    reload_timer = 0;
    hp = hp_check;
}

void gunner::on_user(int n)
{
    player_playable::on_user(n);
    if (n == combat::respawn_reset_op) gunner_reset();
}

void gunner::roll_reload()
{
    // A full magazine returns early, so the sound is heard only when a round goes in. From 7 of 8
    // the cap below makes the gain one round.
    if (!gunners::a(art::revolver_barrel) || rifle_bullets >= rifle_bullets_max) return;
    rifle_bullets = std::min(rifle_bullets + 2, rifle_bullets_max);
    rt::play_sound_on(player_emitter, snd_reload_end);
}

// Later items overwrite the sprite and image of earlier ones, so the order decides which pose is
// seen. h_move is gathered on the way to the collision routines, read once more by the walk and
// the reload, and only then zeroed.
void gunner::on_step()
{
    // 1. The stand pose.
    if (++stand_timer >= 2 * idle_cycle_speed) stand_timer = 0;
    sprite = poses().stand;
    image = rt::div(stand_timer, idle_cycle_speed);
    // 2.
    player_idle_timer();
    if (idle_timer >= idle_start) idle_animation();
    // 3 to 8.
    player_grounded_check();
    player_jumping_check();
    player_evade_check();
    player_h_move_check();
    player_hit_stagger();
    player_ult_check();
    // 9. Frozen while Retribution starts or ends.
    if (ult_start || ult_end) {
        // These calls come before evade is cleared below, because the hunter's ending is cut short
        // by an evade.
        if (ult_start)
            retribution_start();
        else
            retribution_end();
        h_move = v_move = 0;
        grounded = in_air;
        evade = attacking = jump_start = false;
        air_jump = 0;
    }
    // 10.
    player_stances();
    if (grounded > in_air && (stance_up || stance_down)) {
        h_move = 0;
        sprite = stance_up ? poses().stand_up : poses().stand_down;
        image = rt::div(stand_timer, idle_cycle_speed);
    }
    // 11.
    player_attacking_check();
    // Has to come before item 17 sets attacking, since it turns away a hero who is already
    // attacking.
    hunters_melee_check();
    // 12, 13.
    player_jump_down_platform();
    player_jump_floor();
    player_jump_high();
    player_jump_speed();
    player_fall_start();
    if (grounded == in_air && !ult_start && !ult_end) {
        sprite = poses().jump;
        image = air_frame;
    }
    // 14, 15, 16.
    player_evade_roll(roll_sprite());
    after_roll();
    player_aim();
    before_empower();
    player_instant_empower();
    if (empower != 0) attack_melee = false; // a Wrath attack is never a strike
    // 17.
    if (attack_press || attack_release) attacking = true;
    if (attacking) {
        v_move = 0;
        // The strike has first claim. A Wrath attack goes to the rifle even while Retribution is
        // on.
        if (attack_melee)
            melee_strike();
        else if (ult_on && empower == 0)
            retribution_attack();
        else
            rifle_attack();
    }
    // Counted after the attack, so the step that fires a plain charge ends with the cool-down at
    // 1, not 0.
    if (attack_charge_cd < attack_charge_cd_max) ++attack_charge_cd;
    // 18.
    player_horizontal_collision();
    player_vertical_collision();
    // 19.
    if (h_move != 0 && grounded > in_air && !evade && (walk_while_attacking() || !attacking)) {
        int frames = std::max(1, frames_of(poses().walk));
        // The cycle wraps one frame short of the sheet: with 9 frames the timer runs from 0 to 31
        // and shows frames 0 to 7.
        if (++walking_timer >= (frames - 1) * 4) walking_timer = 0;
        if (!attacking) {
            sprite = poses().walk;
            image = rt::div(walking_timer, 4);
        }
    }
    // Placed after the walk so that the reload pose covers it, and before h_move is zeroed because
    // reload() picks the walking or standing pose by it.
    if (rifle_bullets < rifle_bullets_max) reload();
    // 20 to 24.
    h_move = 0;
    player_invul_check();
    player_action_on_jump_start();
    player_emitter_follow();
}

MK_CLASS(gunner, player_playable)
