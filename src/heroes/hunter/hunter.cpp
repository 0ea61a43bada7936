// The hunter's own values, poses, idle and Retribution start and end.
#include "heroes/hunter/hunter.hpp"

#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "heroes/hunter/hunter_shots.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

namespace {
// The values follow the field order of GunnerPoses: stand, up, down, jump, walk, the three melee
// poses, attack. All are plain sprites, so a swapped pair would compile and show the wrong pose.
const GunnerPoses rifle{rt::Sprite{"spr_hunter_stand_rifle"},      rt::Sprite{"spr_hunter_stand_rifle_up"},
                        rt::Sprite{"spr_hunter_stand_rifle_down"}, rt::Sprite{"spr_hunter_jump_rifle"},
                        rt::Sprite{"spr_hunter_walk_rifle"},       rt::Sprite{"spr_hunter_melee_rifle"},
                        rt::Sprite{"spr_hunter_melee_rifle_up"},   rt::Sprite{"spr_hunter_melee_rifle_down"},
                        rt::Sprite{"spr_hunter_attack_rifle"}};
const GunnerPoses mgun{rt::Sprite{"spr_hunter_stand_mgun"},      rt::Sprite{"spr_hunter_stand_mgun_up"},
                       rt::Sprite{"spr_hunter_stand_mgun_down"}, rt::Sprite{"spr_hunter_jump_mgun"},
                       rt::Sprite{"spr_hunter_walk_mgun"},       rt::Sprite{"spr_hunter_melee_mgun"},
                       rt::Sprite{"spr_hunter_melee_mgun_up"},   rt::Sprite{"spr_hunter_melee_mgun_down"},
                       rt::Sprite{"spr_hunter_attack_mgun"}};
const rt::Sprite spr_hunter_roll{"spr_hunter_roll"};
const rt::Sprite spr_hunter_reload{"spr_hunter_reload"};
const rt::Sprite spr_hunter_walk_reload{"spr_hunter_walk_reload"};
const rt::Sprite spr_hunter_idle0{"spr_hunter_idle0"};
const rt::Sprite spr_hunter_idle1{"spr_hunter_idle1"};
const rt::Sprite spr_hunter_idle2{"spr_hunter_idle2"};
// Serves both ends of Retribution, forward at the start and backward at the end.
const rt::Sprite spr_hunter_ult_start{"spr_hunter_ult_start"};
} // namespace

hunter::hunter() { sprite = rifle.stand; }

const GunnerPoses& hunter::rifle_poses() const { return rifle; }
const GunnerPoses& hunter::ult_poses() const { return mgun; }
rt::Sprite hunter::roll_sprite() const { return spr_hunter_roll; }
rt::Sprite hunter::reload_sprite() const { return spr_hunter_reload; }
rt::Sprite hunter::walk_reload_sprite() const { return spr_hunter_walk_reload; }

void hunter::on_create()
{
    player_playable::on_create();
    using gunners::a;
    rifle_bullets_max = 8;
    // A full charge takes 39 steps, or 55 with the barrel. Each bead takes off 9, so both beads
    // without the barrel leave 21.
    attack_charge_time =
        39 + 16 * a(art::barrel_of_doom) - 9 * a(art::bead_of_focus) - 9 * a(art::bead_of_concentration);
    attack_charge_cd_max = 220 + 120 * a(art::barrel_of_doom) - 80 * a(art::stopwatch);
    // This is steps per round for a hunter who stands still without the glove: reload() has 16 * 8
    // = 128 to count at 8 a step, which is 16 steps, or 21 with cheiroballistra.
    reloading_speed = 16 + 5 * a(art::cheiroballistra);
    mgun_bullets = 0;
    mgun_bullets_max = 18;
    gunner_create();
}

void hunter::on_user(int n)
{
    gunner::on_user(n);
    if (n == combat::respawn_reset_op) {
        mgun_bullets = 0;
        ult_charge = 0;
    }
}

void hunter::idle_animation()
{
    // Steps since the idle began: the opening takes 0 to 17, the long loop 18 to 497 and the look
    // round 498 to 609.
    int c = idle_timer - idle_start;
    if (c < 18) {
        sprite = spr_hunter_idle0, image = rt::div(c, 6);
    } else if (c < 498) {
        sprite = spr_hunter_idle1, image = rt::div(stand_timer, idle_cycle_speed);
    } else if (c < 610) {
        sprite = spr_hunter_idle2, image = rt::div(c - 498, 8);
        if (c == 609 && rt::irandom(1) == 0) idle_timer = idle_start + 497; // the look round plays again
    } else {
        sprite = spr_hunter_idle1, image = 0;
        // One short of 18, so that the next count lands in the long loop and the opening is not
        // shown again.
        idle_timer = idle_start + 17;
    }
}

void hunter::retribution_start() { start_retribution(spr_hunter_ult_start, 7, mgun_bullets, mgun_bullets_max); }

void hunter::retribution_end()
{
    ++action_timer;
    sprite = spr_hunter_ult_start;
    // Falls from 7 to 0, which it reaches at step 42; the pose ends one step later, or at once on
    // an evade.
    image = 7 - rt::div(action_timer, 6);
    if (evade || action_timer > 42) {
        action_timer = 0;
        ult_end = false;
    }
}

// Relies on rifle_attack having set the muzzle and attack_dir first: the shots are placed at
// shot_x, shot_y, and the blast takes its aim from attack_dir.
void hunter::charged_shot()
{
    bool grenade = empower > 0 || gunners::a(art::barrel_of_doom);
    if (grenade) {
        rt::create<hunter_grenade>(shot_x, shot_y, player_effects_layer);
        rt::play_sound_on(player_emitter, snd_ult_revolver);
    } else {
        rt::create<charged_rifle_shot>(shot_x, shot_y, player_effects_layer);
        rt::play_sound_on(player_emitter, snd_charged_shot);
    }
    // When the cool-down is still full, as after a Wrath shot from a held charge, the gauge
    // destroys itself in its first step.
    rt::create<hunters_charged_shot_bar>(x, y - 22, player_ui_layer);
}

void hunter::reload_done()
{
    ++rifle_bullets;
    // While rounds are missing the timer goes back to reload_timer_start, not to zero, so the next
    // round needs no new 90-step wait. reload() then moves on from 720 to 728, past the value that
    // plays the start sound. The last round sets it to zero.
    reload_timer = rifle_bullets < rifle_bullets_max ? reload_timer_start : 0;
}

MK_CLASS(hunter, gunner)
