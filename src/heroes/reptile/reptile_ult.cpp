// The reptile's Retribution, "Scorching Breath": its start, the flame breath that takes the place of its
// swings, the instant leap of the Utility key, and the end once the fuel is used up.
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/player_input.hpp"
#include "effects/burst.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "heroes/reptile/reptile.hpp"
#include "heroes/reptile/reptile_flamethrower.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include "effects/particles/player_types.hpp"

namespace {
const rt::Sprite spr_reptile_ult_start{"spr_reptile_ult_start"};
const rt::Sprite spr_reptile_charge_dash_ult{"spr_reptile_charge_dash_ult"};

/// The breathing poses by stance: standing, walking, in the air.
struct fire_poses {
    // breath_branch picks one set by stance, then one of these three by ground and movement.
    rt::Sprite stand, walk, air;
};
const fire_poses side_fire{rt::Sprite{"spr_reptile_stand_fire_ult"}, rt::Sprite{"spr_reptile_walk_fire_ult"},
                           rt::Sprite{"spr_reptile_jump_fire_ult"}};
const fire_poses up_fire{rt::Sprite{"spr_reptile_stand_fire_up_ult"}, rt::Sprite{"spr_reptile_walk_fire_up_ult"},
                         rt::Sprite{"spr_reptile_jump_fire_up_ult"}};
const fire_poses down_fire{rt::Sprite{"spr_reptile_stand_fire_down_ult"}, rt::Sprite{"spr_reptile_walk_fire_down_ult"},
                           rt::Sprite{"spr_reptile_jump_fire_down_ult"}};
} // namespace

void reptile::ult_start_block()
{
    if (!ult_start) return;
    // Zeroed on each step of the start, so no charge gathers while it plays.
    ult_charge = 0;
    // A cooldown can leave the timer below 0, which would hold up the opening at action_timer ==
    // 1.
    if (action_timer < 0) action_timer = 0;
    sprite = spr_reptile_ult_start;
    image = action_timer / ult_speed;
    ++action_timer;
    // The timer has just been raised, so 1 marks the first step: the game is paused, the tank
    // filled and the sparks begun once.
    if (action_timer == 1) {
        g::player_pause = true;
        ult_fire = ult_fire_max;
        rt::create_at_depth<ult_pause>(rt::view().x, rt::view().y, 15);
        ult_sparks_begin(6);
    }
    ult_sparks();
    if (action_timer == 6 * ult_speed) rt::play_sound_on(player_emitter, snd_beast_ult_start);
    // With 11 frames at a speed of 4 the start lasts 40 steps. The timer then returns to 0, as
    // breath_branch reads its value to choose between leap and breath.
    if (action_timer >= (frames_of(spr_reptile_ult_start) - 1) * ult_speed) {
        timers[unpause] = 1;
        action_timer = 0;
        ult_start = false;
        ult_on = true;
        rt::particle_emitter_destroy(ult_se);
    }
}

void reptile::leap_start()
{
    if (!combat::pressed(combat::act_utility) || !ult_on || paused() || grounded == in_air || evade || attacking ||
        charging)
        return;
    attack_press = true;
    // Setting the full charge at once skips the charging and sends breath_branch straight into its
    // leap hold.
    action_timer = attack_charge_time;
    // Costs 4 * 3 = 12 fuel, stopping at 0. If that empties the tank, the end waits for
    // pounce_over, so the leap can finish first.
    ult_fire = std::max(0.0, ult_fire - 4 * ult_fire_usage);
    rt::play_sound_on(player_emitter, snd_beast_charged);
    if (auto* aim = rt::create<beast_aim>(x, y, player_effects_layer)) {
        aim->attack_dir = attack_charge_dir;
        destination = aim;
    }
}

bool reptile::breath_branch()
{
    // False leaves the attack to the caller, as for empowered attacks; true means it was dealt
    // with here.
    if (!ult_on || empower != 0) return false;
    // The breath timer stops at 12, so attack_charge_time must be greater than 12 for the two uses
    // of action_timer to stay apart.
    if (action_timer >= attack_charge_time) {
        // The leap hold: the aim follows the stance until Utility is let go; it always leaps.
        h_move = v_move = 0;
        attack_dir = attack_charge_dir;
        if (!combat::released(combat::act_utility)) {
            sprite = looks().charge;
            image = stance_up ? 1 : stance_down ? 2 : 0;
        } else if (destination) {
            beast_charged_release(spr_reptile_charge_dash_ult);
            rt::create<player_empower>(x, y, player_effects_layer);
        } else {
            attacking = false; // the marker went with a hit
            action_timer = 0;
        }
        return true;
    }

    const fire_poses& poses = stance_up ? up_fire : stance_down ? down_fire : side_fire;
    if (grounded > in_air) {
        v_move = 0;
        // Breathing on the ground allows a quarter of the walking speed; in the air there is no
        // sideways movement at all.
        h_move *= 0.25;
        sprite = h_move != 0 ? poses.walk : poses.stand;
    } else {
        h_move = 0;
        sprite = poses.air;
    }
    image = rt::div(2 * stand_timer, 60);
    // Climbs to 12 and waits there while the key is held; after a release it climbs from below 0
    // back to 0.
    if (action_timer < 12) ++action_timer;

    if (action_timer > 0) {
        // Halved on each step of the held breath, so a fall slows down while the fire lasts.
        v_move *= 0.5;
        ult_fire -= ult_fire_usage;
        if (ult_fire <= 0) release_buffer = 2;
        attack_dir = attack_charge_dir;
        if (!ult_flamethrower) ult_flamethrower = rt::create<reptile_flamethrower>(x, y, player_effects_layer);
        if (!rt::is_playing(snd_beast_flamethrower))
            rt::play_sound_on(player_emitter, snd_beast_flamethrower, {.priority = 40, .loop = true});
        // An early release gives a longer tail: at 12 the timer becomes -3, at 5 it becomes -10.
        if (attack_release) action_timer = -ult_attack_cd - (12 - action_timer);
    }
    if (action_timer <= 0) {
        attack_even = false;
        // Up to -6 the stream goes on, so a release at 5 burns through -10 to -6 and the flame
        // goes at -5. A release at 12 lands on -3 and stops at once, as does an empty tank.
        if (ult_fire <= 0 || action_timer > -6) {
            if (ult_flamethrower) {
                ult_flamethrower.destroy();
                ult_flamethrower = {};
                reptile_ult_end();
            }
        } else {
            ult_fire -= ult_fire_usage; // the after-stream
        }
        // The attack ends only when the timer is back at 0, which leaves a short pause after the
        // flame has gone.
        if (action_timer == 0) attacking = false;
    }
    return true;
}

void reptile::reptile_ult_end()
{
    // Both the end of a breath and the end of a pounce call this without checking, so it must do
    // nothing while fuel remains or outside the Retribution.
    if (!ult_on || ult_fire > 0) return;
    ult_on = false;
    const double f = facing();
    rt::PartEmitter embers = rt::particle_emitter_create(g::se_system2);
    // The ellipse reaches 32 behind the hero and 16 ahead, whichever way it faces. The emitter
    // serves this one burst and is given back right after.
    fx::burst(embers, fx::ellipse(x - 32 * f, y - 20, x + 16 * f, y + 8).gaussian(),
              {{pt::reptile_ult_end1, 250}, {pt::reptile_ult_end2, 36}});
    rt::particle_emitter_destroy(embers);
    attacking = false;
    action_timer = 0;
    g::player_pause = true;
    // Ends the pause set above after 12 steps.
    timers[unpause] = 12;
}
