/*
 * Builds the short-lived sights and sounds that the spells share. Callers create an effect and
 * forget it: timers and the end of the animation drive it until it removes itself. The spark is
 * the common piece, made through sorc_spark_at by bolts, chain hops, clouds and the larger
 * explosion.
 */
#include "heroes/sorceress/sorc_effects.hpp"

#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/mage/mage.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <string>

namespace {
const rt::Sprite spr_sorc_attack_hit_se{"spr_sorc_attack_hit_se"}, spr_sorc_blink_se{"spr_sorc_blink_se"},
    spr_sorc_jump_se{"spr_sorc_jump_se"}, spr_sorc_move_se{"spr_sorc_move_se"},
    spr_sorc_attack_se{"spr_sorc_attack_se"}, spr_sorc_decoy{"spr_sorc_decoy"},
    spr_sorc_familiar1{"spr_sorc_familiar1"}, spr_sorc_trail_se1{"spr_sorc_trail_se1"};
const rt::Sound snd_sorc_thunder1{"snd_sorc_thunder1"}, snd_sorc_thunder2{"snd_sorc_thunder2"},
    snd_sorc_attack2{"snd_sorc_attack2"};
} // namespace

void sorc_cloud_sound()
{
    rt::Sound s = rt::irandom(1) == 0 ? snd_sorc_thunder1 : snd_sorc_thunder2;
    rt::play_sound(s, {.priority = 30, .pitch = rt::random_range(0.7, 1.2)});
}

void sorc_spark_at(double px, double py, double depth) { rt::create_at_depth<sorc_lightning_se>(px, py, depth); }

// ---- Impact

void sorc_lightning_hit::on_create()
{
    se = rt::particle_emitter_create(g::se_system2);
    fx::burst(se, fx::ellipse(x - 3, y - 3, x + 3, y + 3), {{pt::sorc_attack_particle, 16}, {pt::player_hit, 10}});
    // This timer serves as a countdown without a handler: on_step watches for its end, and
    // on_clean_up then frees the emitter.
    timers[0] = 1;
}

void sorc_lightning_hit::on_step()
{
    if (!timers[0].running()) destroy();
}

void sorc_lightning_hit::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Spark

void sorc_lightning_se::on_create()
{
    sprite = rt::Sprite::find("spr_sorc_trail_se" + std::to_string(1 + rt::irandom(7)));
    // Falls back to the first trail sprite when the name just built is not found.
    if (!sprite) sprite = spr_sorc_trail_se1;
    if (rt::irandom(1) == 0) {
        xscale = -1;
        // Mirroring turns the sprite about its origin, so x moves across to keep the spark over
        // the same place: a caller's b.x - 8 becomes b.x + 8.
        x += 16;
    }
    image = 0;
    image_speed = 0;
    // The first frame stands still for 4 steps before the animation runs.
    timers[start] = 4;
}

void sorc_lightning_se::on_timer(int n)
{
    switch (n) {
    case start: image_speed = per_step(sprite, 1); break;
    case again:
        // Second and later rounds show frame 0 for 2 steps, then play again and come back to
        // on_animation_end.
        visible = true;
        image = 0;
        timers[replay] = 2;
        break;
    case replay: image_speed = per_step(sprite, 1); break;
    default: break;
    }
}

void sorc_lightning_se::on_animation_end()
{
    // Five sparks in six end here; the sixth hides and returns, and faces the same draw after its
    // next round.
    if (rt::irandom(5) != 0) {
        destroy();
        return;
    }
    visible = false;
    // Stopped while hidden, so that the animation cannot reach its end again before the timer
    // brings the spark back.
    image_speed = 0;
    image = 0;
    // A pause of 2 to 18 steps.
    timers[again] = 2 + rt::irandom(16);
}

// ---- Flashes and bursts

sorc_attack_hit_se::sorc_attack_hit_se() { sprite = spr_sorc_attack_hit_se; }
void sorc_attack_hit_se::on_create()
{
    image_speed = per_step(sprite, 0.5);
    timers[0] = 4;
}
void sorc_attack_hit_se::on_timer(int)
{
    // The timer is not armed again, so the four sparks come once, 4 steps after the flash begins.
    for (int i = 0; i < 4; ++i) sorc_spark_at(x - 36 + rt::irandom(48), y - 24 + rt::irandom(48), depth() - 1);
}

sorc_blink_se::sorc_blink_se() { sprite = spr_sorc_blink_se; }
void sorc_blink_se::on_create() { image_speed = per_step(sprite, 0.25); }
sorc_jump_se::sorc_jump_se() { sprite = spr_sorc_jump_se; }
void sorc_jump_se::on_create() { image_speed = per_step(sprite, 0.5); }
sorc_move_se::sorc_move_se() { sprite = spr_sorc_move_se; }
sorc_attack_se::sorc_attack_se() { sprite = spr_sorc_attack_se; }

sorc_decoy::sorc_decoy() { sprite = spr_sorc_decoy; }
void sorc_decoy::on_create()
{
    // The base goes first, so that the explosion and sound set below are the ones that stay.
    mage_decoy::on_create();
    explosion = rt::Class::of<sorc_attack_hit_se>();
    sound = snd_sorc_attack2;
}

sorc_familiar::sorc_familiar() { sprite = spr_sorc_familiar1; }

MK_CLASS(sorc_lightning_hit, rt::Instance)
MK_CLASS(sorc_lightning_se, rt::Instance)
MK_CLASS(sorc_attack_hit_se, mage_effect_once)
MK_CLASS(sorc_blink_se, mage_effect_once)
MK_CLASS(sorc_jump_se, mage_effect_once)
MK_CLASS(sorc_move_se, mage_effect_once)
MK_CLASS(sorc_attack_se, mage_effect_once)
MK_CLASS(sorc_decoy, mage_decoy)
MK_CLASS(sorc_familiar, mage_familiar)
