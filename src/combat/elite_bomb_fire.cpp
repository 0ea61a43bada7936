/*
 * Runs two hazards of the elites: a bomb that burns down its fuse and bursts into a round hitbox
 * with ring, sound and acid, and a fire patch that sinks to the floor and burns out. Both count
 * their life in `frame`, which stands still while monsters are paused, and each owns an emitter
 * that it destroys on clean-up.
 */
#include "combat/combat_particles.hpp"
#include "combat/effects.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/random.hpp"

MK_CLASS(elite_acid_bomb, rt::Instance)
MK_CLASS(elite_fire, rt::Instance)

void elite_acid_bomb::on_create()
{
    image_speed = 0;
    // The fuse lasts as long as the sprite: 5 pictures at 12 steps each make 60 steps, and a touch
    // after step 45 ends it at once.
    frames = frame_count() * frame_speed;
    emitter = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = box();
    fx::aim(emitter, fx::ellipse(b.left, b.top, b.right, b.bottom));
}

void elite_acid_bomb::on_step()
{
    if (g::monster_pause) return;
    const combat::combat_types& t = combat::types();
    // Touched late in its fuse it blows at once.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && frame > frames * 3 / 4) frame += frames;
    frame += 1;
    rt::particle_emitter_burst(emitter, t.elite_bomb_fuse, 1);
    // A touch can push `frame` far past the end, so the picture is held at the last one.
    image = std::min(frame / frame_speed, frame_count() - 1);
    if (frame < frames) return;
    auto* blast = rt::create<monster_hitbox>(x, y, layer());
    blast->sprite = spr_empty_hitbox_center_round;
    blast->xscale = blast->yscale = 6;
    blast->timers[0] = 5;
    combat::circle_wave(x, y, 8, 4, 16, rt::ega::light_green);
    rt::play_sound_at(snd_medium_impact_1, x, y, {120, 400, 1}, {.priority = 30});
    fx::burst(emitter, fx::ellipse(x - 48, y - 48, x + 48, y + 48), {{t.acid_coffin1, 80}, {t.acid_coffin2, 20}});
    destroy();
}

void elite_acid_bomb::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void elite_fire::on_create()
{
    // A random first picture keeps patches laid together from all flickering in step.
    image_start = rt::irandom(2);
    frame = 0;
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void elite_fire::on_step()
{
    if (g::monster_pause) return;
    fx::aim(emitter, fx::rectangle(x - 4, y - 2, x + 4, y));
    if (rt::one_in(4)) rt::particle_emitter_burst(emitter, combat::types().elite_fire_particle, 1);
    frame += 1;
    image = (image_start + frame / 4) % 3;
    if (!combat::wall_at(x, y + 1) && !combat::platform_at(x, y + 1)) {
        y += 1;
        sprite = spr_elite_fire2;
    } else {
        sprite = spr_elite_fire1;
    }
    if (frame >= 60) destroy();
}

void elite_fire::on_clean_up() { rt::particle_emitter_destroy(emitter); }
