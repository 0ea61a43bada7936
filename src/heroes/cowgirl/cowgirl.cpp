// The cowgirl's own values, skins, idle and Retribution start and end.
#include "heroes/cowgirl/cowgirl.hpp"

#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "core/global_stats.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <array>

namespace {
// Her sprite tables, indexed by her skin. Each holds skin 0, the only one the game sets.
using skin_table = std::array<rt::Sprite, 1>;
const skin_table sprite_stand_rifle{rt::Sprite{"spr_cow_stand_rifle"}};
const skin_table sprite_stand_rifle_up{rt::Sprite{"spr_cow_stand_rifle_up"}};
const skin_table sprite_stand_rifle_down{rt::Sprite{"spr_cow_stand_rifle_down"}};
const skin_table sprite_jump_rifle{rt::Sprite{"spr_cow_jump_rifle"}};
const skin_table sprite_walk_rifle{rt::Sprite{"spr_cow_walk_rifle"}};
const skin_table sprite_melee_rifle{rt::Sprite{"spr_cow_melee_rifle"}};
const skin_table sprite_melee_rifle_up{rt::Sprite{"spr_cow_melee_rifle_up"}};
const skin_table sprite_melee_rifle_down{rt::Sprite{"spr_cow_melee_rifle_down"}};
const skin_table sprite_attack_rifle{rt::Sprite{"spr_cow_attack_rifle"}};
const skin_table sprite_stand_colt{rt::Sprite{"spr_cow_stand_colt"}};
const skin_table sprite_stand_colt_up{rt::Sprite{"spr_cow_stand_colt_up"}};
const skin_table sprite_stand_colt_down{rt::Sprite{"spr_cow_stand_colt_down"}};
const skin_table sprite_jump_colt{rt::Sprite{"spr_cow_jump_colt"}};
const skin_table sprite_walk_colt{rt::Sprite{"spr_cow_walk_colt"}};
const skin_table sprite_melee_colt{rt::Sprite{"spr_cow_melee_colt"}};
const skin_table sprite_melee_colt_up{rt::Sprite{"spr_cow_melee_colt_up"}};
const skin_table sprite_melee_colt_down{rt::Sprite{"spr_cow_melee_colt_down"}};
const skin_table sprite_attack_colt{rt::Sprite{"spr_cow_attack_colt"}};
const skin_table sprite_attack_ult{rt::Sprite{"spr_cow_attack_ult"}};
const skin_table sprite_roll{rt::Sprite{"spr_cow_roll"}};
const skin_table sprite_reload{rt::Sprite{"spr_cow_reload"}};
const skin_table sprite_walk_reload{rt::Sprite{"spr_cow_walk_reload"}};
const skin_table sprite_ult_start{rt::Sprite{"spr_cow_ult_start"}};
const skin_table sprite_ult_end{rt::Sprite{"spr_cow_ult_end"}};
const skin_table sprite_idle0{rt::Sprite{"spr_cow_idle0"}};
const skin_table sprite_idle1{rt::Sprite{"spr_cow_idle1"}};
const skin_table sprite_idle2{rt::Sprite{"spr_cow_idle2"}};
const skin_table sprite_idle3{rt::Sprite{"spr_cow_idle3"}};
const skin_table sprite_idle4{rt::Sprite{"spr_cow_idle4"}};

/// One skin's entries of every table, as the gunner step asks for them.
CowgirlSkin skin_of(std::size_t k)
{
    // The values are matched by position, and they are all sprites, so two swapped entries would
    // still compile and show the wrong pose. Keep the order of the members of CowgirlSkin and
    // GunnerPoses.
    return {{sprite_stand_rifle[k], sprite_stand_rifle_up[k], sprite_stand_rifle_down[k], sprite_jump_rifle[k],
             sprite_walk_rifle[k], sprite_melee_rifle[k], sprite_melee_rifle_up[k], sprite_melee_rifle_down[k],
             sprite_attack_rifle[k]},
            {sprite_stand_colt[k], sprite_stand_colt_up[k], sprite_stand_colt_down[k], sprite_jump_colt[k],
             sprite_walk_colt[k], sprite_melee_colt[k], sprite_melee_colt_up[k], sprite_melee_colt_down[k],
             sprite_attack_colt[k]},
            sprite_attack_ult[k],
            sprite_roll[k],
            sprite_reload[k],
            sprite_walk_reload[k],
            sprite_ult_start[k],
            sprite_ult_end[k],
            {sprite_idle0[k], sprite_idle1[k], sprite_idle2[k], sprite_idle3[k], sprite_idle4[k]}};
}
// A further skin needs a second entry in every table above, whose size is fixed at 1, as well as a
// skin_of(1) here.
const CowgirlSkin skins[] = {skin_of(0)};
constexpr int hero_skin = core::hero_look + 1; // the skin of hero 1
} // namespace

cowgirl::cowgirl() { sprite = skins[0].rifle.stand; }

const CowgirlSkin& cowgirl::skin() const
{
    // The progress entry is a stored number, so it is checked against the table: a negative value
    // or one past the end falls back to skin 0.
    int s = static_cast<int>(g::global_stats[hero_skin]);
    return skins[s >= 0 && s < static_cast<int>(std::size(skins)) ? s : 0];
}

// Her limits and times are set between the general player set-up and gunner_create, which comes
// last and so runs with them in place.
void cowgirl::on_create()
{
    player_playable::on_create();
    using gunners::a;
    rifle_bullets_max = 6;
    // With a value of 1 for each of the three artifacts the charge takes 45 + 15 - 10 - 10 = 40
    // steps.
    attack_charge_time =
        45 + 15 * a(art::barrel_of_doom) - 10 * a(art::bead_of_focus) - 10 * a(art::bead_of_concentration);
    attack_charge_cd_max = 200 + 100 * a(art::barrel_of_doom) - 75 * a(art::stopwatch);
    reloading_speed = 52 + 16 * a(art::cheiroballistra);
    colt_bullets = 0;
    colt_bullets_max = 12;
    // Both shots start action_timer at minus this value and count it up to 0, so it is the full
    // length of a shot: 20 steps, or 14 with a mercury value of 1.
    ult_normal_shot_cd = ult_stance_shot_cd = 20 - 6 * a(art::mercury);
    ult_stance_shot = false;
    ult_target = {};
    ult_damage = 3.5;
    gunner_create();
}

// The gunner's own handling goes first. A respawn then empties the revolvers and drops the
// aimed-shot flag, so that a shot cut short does not carry over into the next life.
void cowgirl::on_user(int n)
{
    gunner::on_user(n);
    if (n == combat::respawn_reset_op) {
        colt_bullets = 0;
        ult_stance_shot = false;
    }
}

// c is the number of steps since idling began, and each range of it plays one part of the
// sequence. idle[0] plays only once: every way back lands on c = 18, the start of the idle[1]
// loop.
void cowgirl::idle_animation()
{
    const auto& idle = skin().sprite_idle;
    int c = idle_timer - idle_start;
    auto next = [&](int at) { idle_timer = idle_start + at - 1; }; // the next step is c = at
    if (c < 18) {
        sprite = idle[0], image = rt::div(c, 6);
    } else if (c < 618) {
        sprite = idle[1], image = rt::div(stand_timer, idle_cycle_speed);
    } else if (c < 648) {
        sprite = idle[2], image = rt::div(c - 618, 6);
    } else if (c < 768) {
        sprite = idle[2], image = 5;
    } else if (c < 786) {
        sprite = idle[3], image = rt::div(c - 768, 6);
        if (c == 785) {
            // The roll gives 0 to 11. Half the time (0 to 5) she returns to the loop; for 6 to 9
            // she joins idle[4] at frame 29; for 10 and 11 nothing is changed, and the next step
            // enters idle[4] from its first frame.
            int r = rt::irandom(11);
            if (r < 6) {
                sprite = idle[1], image = 0;
                next(18);
            } else if (r < 10) {
                sprite = idle[4], image = 29;
                // Frame 29 is already shown in this step, hence the extra 1: c becomes 1135, and
                // (1135 - 786) / 12 is still 29. That is past 1109, so this way in skips the
                // repeat below.
                next(786 + 29 * 12 + 1);
            }
        }
    } else if (c < 1266) {
        sprite = idle[4], image = rt::div(c - 786, 12);
        // Step 1109 is the last one of frame 26, as (1109 - 786) / 12 rounds down to 26. The
        // chance is drawn anew on each pass, so the repeats have no fixed limit.
        if (c == 1109 && rt::irandom(2) < 2) next(786 + 14 * 12 + 1); // frames 14 to 26 again, two times in three
    } else {
        sprite = idle[1], image = rt::div(stand_timer, idle_cycle_speed);
        next(18);
    }
}

void cowgirl::retribution_start() { start_retribution(skin().sprite_ult_start, 6, colt_bullets, colt_bullets_max); }

void cowgirl::retribution_end()
{
    sprite = skin().sprite_ult_end;
    image = rt::div(action_timer, 6);
    ++action_timer;
    // With a sprite of 5 frames the end comes when the timer reaches 25: four frames of 6 steps,
    // then a single step of the last. A roll ends it at once. The timer must return to 0, because
    // a negative or leftover value would be read by the next action.
    if (evade || action_timer > (frames_of(sprite) - 1) * 6) {
        action_timer = 0;
        ult_end = false;
    }
}

void cowgirl::after_roll()
{
    // The last shot brings the count to 0, but ult_on is cleared only later in that shot's
    // recovery. If a roll comes in between, this ends Retribution, without setting ult_end for the
    // closing animation.
    if (evade && ult_on && colt_bullets == 0) ult_on = false;
}

void cowgirl::charged_shot()
{
    // shot_x and shot_y must already hold the muzzle position when this is called.
    rt::create<charged_rifle_shot>(shot_x, shot_y, player_effects_layer);
    rt::play_sound_on(player_emitter, snd_charged_shot);
    if (empower == 0) rt::create<hunters_charged_shot_bar>(x, y - 22, player_ui_layer);
}

void cowgirl::reload_start_sound() { rt::play_sound_on(player_emitter, snd_reload_start); }

void cowgirl::reload_done()
{
    // Sets the full count whatever was left: 2 rounds become 6, not 8.
    rifle_bullets = rifle_bullets_max;
    reload_timer = 0;
}

MK_CLASS(cowgirl, gunner)
