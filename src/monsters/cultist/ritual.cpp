/*
 * Plays a sacrifice from a step counter and lets a soul rise once on a timer. The body's on_step()
 * picks its image from frame, sprays blood at one fixed frame and ends in lie_dead(). That method
 * can also be called directly to skip to the end, but only after on_create(), which clears dead.
 */
#include "monsters/cultist/ritual.hpp"

#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "monsters/cultist/cultist.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

MK_CLASS(cultist1_ritual, rt::Instance)
MK_CLASS(cultist1_ritual_soul, rt::Instance)

namespace {
const rt::Sprite spr_cultist1_ritual{"spr_cultist1_ritual"};
const rt::Sprite spr_cultist1_ritual_soul{"spr_cultist1_ritual_soul"};
} // namespace

cultist1_ritual::cultist1_ritual() { sprite = spr_cultist1_ritual; }

void cultist1_ritual::on_create()
{
    image_speed = 0;
    image = 0;
    frame = 0, frame_speed = 8;
    dead = false;
}

void cultist1_ritual::on_step()
{
    if (g::monster_pause || dead) return;
    constexpr int bleed = 80;
    frame += 1;
    image = frame / frame_speed;
    if (frame == bleed) {
        // Two sacrifices close together give one cry.
        if (!rt::is_playing(snd_enemy_sweep)) rt::play_sound(snd_enemy_sweep, {.gain = 0.5 * g::snd_volume});
        rt::PartEmitter e = rt::particle_emitter_create(g::blood_system1);
        fx::aim(e, fx::rectangle(x - 4, y - 4, x + 4, y + 4));
        if (xscale < 0) {
            pt::blood1->set_direction(165, 210);
            pt::blood2->set_direction(165, 210);
        } else {
            // 375 is 15 past a full turn, which keeps the range ascending from 330 across 0. The
            // other pair is its mirror image: 180 - 330 and 180 - 375 come to 210 and 165 on the
            // circle.
            pt::blood1->set_direction(330, 375);
            pt::blood2->set_direction(330, 375);
        }
        rt::particle_emitter_burst(e, pt::blood1, 25);
        rt::particle_emitter_burst(e, pt::blood2, 15);
        rt::particle_emitter_destroy(e);
    }
    if (frame >= frame_speed * frame_count()) lie_dead();
}

void cultist1_ritual::lie_dead()
{
    frame = frame_speed * frame_count();
    // At this frame the division in on_step() would give one past the last image, hence the - 1.
    image = frame_count() - 1;
    dead = true;
}

cultist1_ritual_soul::cultist1_ritual_soul() { sprite = spr_cultist1_ritual_soul; }

void cultist1_ritual_soul::on_create()
{
    spd = 0;
    image_speed = 0;
}

void cultist1_ritual_soul::on_timer(int n)
{
    if (n == release) spd = 1;
}

// spd keeps the wanted speed through a pause, so the soul resumes as it was.
void cultist1_ritual_soul::on_step() { image_speed = g::monster_pause ? 0 : spd; }

void cultist1_ritual_soul::on_animation_end() { destroy(); }
