/*
 * A coffin that shakes the ground, opens by stages and bursts to release an acid spitter. Once
 * active, each unpaused step advances a frame count that drives the dust, the image and finally
 * the burst. The burst creates the monster, the remains and a hitbox, throws its particles and
 * destroys the coffin. The particle emitter is made on the first active step, so the burst,
 * reached only from that step routine, can rely on it.
 */
#include "combat/combat_particles.hpp"
#include "combat/elite_markers.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"

MK_CLASS(acid_coffin_appear, monster_appear)

namespace {
const rt::Sprite spr_acid_coffin{"spr_acid_coffin"};
const rt::Sprite spr_acid_coffin_broken{"spr_acid_coffin_broken"};
const rt::Sound snd_medium_impact_1{"snd_medium_impact_1"};
} // namespace

acid_coffin_appear::acid_coffin_appear() { sprite = spr_acid_coffin; }

void acid_coffin_appear::on_create()
{
    monster_appear::on_create();
    // Its own colours, not the marker's; an elite marker under it still makes it elite.
    elite_type = -1;
    spawn_speed = 120;
    se1 = {};
    emitter_made = false;
}

void acid_coffin_appear::on_clean_up() { rt::particle_emitter_destroy(se1); }

void acid_coffin_appear::on_step()
{
    // Returning before the count moves means a monster pause delays the burst without losing
    // progress.
    if (!active || g::monster_pause) return;
    if (!emitter_made) {
        se1 = rt::particle_emitter_create(g::se_system1);
        emitter_made = true;
    }
    // Counts one here and usually another below, so 120 frames pass in 60 steps, or in 120 if the
    // hero stays on the lid throughout.
    frame += 1;
    rt::Instance* h = combat::hero();
    if (!h || !overlaps(*h)) frame += 1; // the hero standing on the lid holds it down
    const rt::Box b = box();
    if (frame < spawn_speed / 2) {
        fx::burst(se1, fx::line(b.left, b.bottom, b.right, b.bottom), pt::ground_break, 3);
    }
    // Advances every 8 frames, so frame 40 gives image 5, and stops one short of the last image.
    image = std::min(frame_count() - 2, frame / 8);
    if (frame >= spawn_speed) burst();
}

void acid_coffin_appear::burst()
{
    const double f = xscale < 0 ? -1 : 1;
    if (rt::Instance* t = trigger.get()) t->x = x;
    if (auto* s = rt::create<acid_spitter>(x + 2 * f, y, layer())) {
        s->xscale = f;
        s->spawner = rt::Class::of<acid_coffin_appear>();
        monster = s;
    }
    // The broken coffin and its splinters, where the mission's props provide them.
    static const rt::Class coffin_dead = rt::Class::find("zombie_coffin_dead");
    // Both lookups happen once, at the first burst, and their results are kept, so the classes
    // must be registered by then.
    static const rt::Class coffin_splinter = rt::Class::find("zombie_coffin_splinter");
    if (coffin_dead)
        if (rt::Instance* d = coffin_dead.create(x - 4 * f, y, layer())) {
            d->xscale = f;
            d->sprite = spr_acid_coffin_broken;
        }
    if (coffin_splinter)
        if (rt::Instance* sp = coffin_splinter.create(x, y, layer())) sp->xscale = f;
    if (auto* hb = rt::create<monster_hitbox>(x, y, layer())) {
        hb->sprite = spr_empty_hitbox_center_round;
        hb->xscale = hb->yscale = 6;
        hb->timers[0] = 5;
    }
    rt::play_sound_at(snd_medium_impact_1, x, y, {120, 400, 1}, {.priority = 20});
    // These bursts need se1, which on_clean_up destroys, so they come before destroy().
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::wood_splinter, 12);
    fx::burst(se1, fx::ellipse(x - 48, y - 48, x + 48, y + 48), {{pt::acid_coffin1, 80}, {pt::acid_coffin2, 20}});
    destroy();
}
