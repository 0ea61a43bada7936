// What a death knight leaves about it: its two armour pieces, the spirits of its stance, the wave of its
// sword cut and its corpse.
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(death_knight_armor, armour_plate)
MK_CLASS(death_knight_spirit, breakable)
MK_CLASS(death_knight_wave_blast, rt::Instance)
MK_CLASS(death_knight_corpse, rt::Instance)

namespace {
const rt::Sound snd_monster_scream_3{"snd_monster_scream_3"}, snd_knight_destroyed{"snd_knight_destroyed"};
} // namespace

// ---- Armour

death_knight_armor::death_knight_armor() { sprite = spr_death_knight_armor; }

void death_knight_armor::on_create()
{
    armour_plate::on_create();
    limit = 0;
    threshold = 4;
}

void death_knight_armor::on_step()
{
    // It runs while the monsters are paused too.
    if (!parent_id.get()) {
        // The knight does not destroy its pieces when it falls; each finds its parent gone here
        // and removes itself, releasing its emitter first.
        rt::particle_emitter_destroy(se1);
        destroy();
        return;
    }
    rt::Instance* h = combat::hero();
    if (!h) return;
    const rt::Box b = box();
    if (h->meets_rectangle(b.left + 2, b.top + 2, b.right - 3, b.bottom - 3) && !combat::facts(*h).invul) {
        // Contact has to last four steps in a row. One step clear of the slightly shrunken box, or
        // an invulnerable hero, sets limit back to 0; from the fourth step on, each further step
        // of contact hurts again.
        limit += 1;
        if (limit >= threshold) combat::hurt_hero(*h);
    } else {
        limit = 0;
    }
}

// The blow is not passed on to the base class. A living death_knight parent gets the same push
// toward its next spirit as from a blow on its body.
void death_knight_armor::take_damage()
{
    sparks();
    glance();
    if (auto* k = static_cast<death_knight*>(parent_id.get()); k && k->is<death_knight>()) k->stoke();
}

// ---- Spirit

death_knight_spirit::death_knight_spirit() { sprite = spr_death_knight_spirit; }

void death_knight_spirit::on_create()
{
    breakable::on_create();
    hp_max = hp = 1;
    small = true;
    parent_id = {};
    if (rt::Instance* h = combat::hero()) dir_current = rt::point_direction(x, y, h->x, h->y);
    dir_delta = 2;
    speed_max = 1.25;
    damage_limit = 0;
    damage_threshold = 3;
    decay_time = 480;
    frame = 0;
    in_background = true;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void death_knight_spirit::on_step()
{
    if (g::monster_pause) {
        image_speed = 0;
        return;
    }
    image_speed = 1;
    frame += 1;
    // Halfway through its 480 steps it turns 1 degree a step instead of 2. At 1.25 px a step this
    // widens its tightest circle from a radius of about 36 px to 72.
    if (frame == decay_time / 2) dir_delta /= 2;
    if (frame >= decay_time || !parent_id.get()) {
        destroy();
        return;
    }
    rt::Instance* h = combat::hero();
    if (h) {
        // Toward the hero along the shorter way round; counter-clockwise when both ways are equal or it is on him.
        const double d = rt::angle_difference(rt::point_direction(x, y, h->x, h->y), dir_current);
        // Heading 10 with the hero at 350 gives d = -20 and turns to 8. With d = 0 it still turns
        // by dir_delta, so it weaves about the line to him instead of holding it.
        dir_current += (d < 0 && d > -180) ? -dir_delta : dir_delta;
        // Brings the heading into the range from 0 up to 360, which the mirroring test below
        // relies on: -1 becomes 359.
        dir_current = std::fmod(std::fmod(dir_current, 360) + 360, 360);
    }
    const double vx = rt::lengthdir_x(speed_max, dir_current), vy = rt::lengthdir_y(speed_max, dir_current);
    x += vx, y += vy;
    xscale = dir_current > 90 && dir_current <= 270 ? -1 : 1;
    if (h && h->contains_point(x, y) && !combat::facts(*h).invul) {
        damage_limit += 1;
        if (damage_limit >= damage_threshold) combat::hurt_hero(*h);
        // Each step of contact arms the timer again, so damage_limit is wiped only when contact
        // lapses long enough for it to run out.
        timers[contact_gap] = 2;
    }
    // Looks one step ahead, so the spirit bursts before it enters the wall.
    if (combat::wall_at(x + vx, y + vy)) {
        destroy();
        return;
    }
    if (pt::d_k_spirit_trail) {
        fx::aim(emitter, fx::rectangle(x, y, x, y));
        rt::particle_emitter_burst(emitter, pt::d_k_spirit_trail, 1);
    }
}

void death_knight_spirit::on_timer(int n)
{
    if (n == contact_gap) {
        damage_limit = 0;
        return;
    }
    breakable::on_timer(n);
}

void death_knight_spirit::on_draw()
{
    rt::draw_sprite(sprite, image, rt::round(x), rt::round(y),
                    {.xscale = xscale, .flat = hit ? std::optional<rt::Paint>(rt::ega::white) : std::nullopt});
}

void death_knight_spirit::on_destroy()
{
    fx::aim(emitter, fx::rectangle(x - 2, y - 2, x + 2, y + 2));
    if (pt::caco_se2) rt::particle_emitter_burst(emitter, pt::caco_se2, 30);
    on_clean_up();
}

void death_knight_spirit::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- Wave

death_knight_wave_blast::death_knight_wave_blast() { sprite = spr_death_knight_wave; }

void death_knight_wave_blast::on_create()
{
    h_speed = 6;
    frame = 0;
    frame_speed = 2;
    frame_delay = 16;
    image = 0;
    image_speed = 0;
    visible = false;
    emitter = rt::particle_emitter_create(g::se_system1);
}

// The wave lives 16 steps plus 2 for each image, and no wall is tested for: with 8 images it runs
// 32 steps of 6 px, 192 px in all. Its direction comes from the sign of xscale, which cut() sets
// after creating it.
void death_knight_wave_blast::on_step()
{
    if (g::monster_pause) return;
    const int n = std::max(1, frame_count());
    if (pt::d_k_swing) {
        fx::aim(emitter, fx::rectangle(box()));
        rt::particle_emitter_burst(emitter, pt::d_k_swing, 2);
    }
    x += h_speed * (xscale < 0 ? -1 : 1);
    frame += 1;
    if (frame > 4) visible = true; // it burns before it shows
    if (frame > frame_delay) image = (frame - frame_delay) / frame_speed;
    if (image >= n) {
        destroy();
        return;
    }
    // The last two images do no harm, while the first four steps can hurt although the wave is not
    // yet visible.
    if (rt::Instance* h = combat::hero(); h && image < n - 2 && overlaps(*h) && !combat::facts(*h).invul)
        combat::hurt_hero(*h);
}

void death_knight_wave_blast::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- Corpse

death_knight_corpse::death_knight_corpse() { sprite = spr_death_knight_death; }

void death_knight_corpse::on_create()
{
    frame = 0;
    frame_speed = 6;
    image = 0;
    image_speed = 0;
    // Without a layer of that name the corpse stays on the one it was created on.
    if (rt::Layer l = rt::find_layer("Aftereffects")) set_layer(l);
    rt::play_sound_at(snd_monster_scream_3, x, y, {120, 400, 1}, {.priority = 30});
}

void death_knight_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    if (frame == 18) {
        // The emitter serves this one burst, so it is made and released on the spot instead of
        // being held as a field.
        rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
        fx::burst(e, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::d_k_death, 36);
        rt::particle_emitter_destroy(e);
        rt::play_sound_at(snd_knight_destroyed, x, y, {120, 400, 1}, {.priority = 30});
    }
    // With 10 images this is step 59, where the last image, 59 / 6 = 9, still shows; one step
    // later the index would pass the end. The stain takes over that image before the instance
    // goes.
    if (frame >= frame_speed * frame_count() - 1) {
        gib_piece::stain(sprite, frame_count() - 1, x, y, xscale);
        destroy();
    }
}
