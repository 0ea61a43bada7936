/*
 * Drives a coffin from one step counter, `frame`: up to `frame_explode` it blinks and then bursts
 * once, and afterwards the same counter paces its shots. `on_step` picks the phase by `exploded`,
 * which `burst` sets and nothing here clears. A second counter, `limit`, measures how long the
 * hero has stood close to the open coffin. Damage leads to `end_hit_flash`, which either just ends
 * the flash or breaks the coffin up.
 */
#include "content/graveyard/monsters/putrid_coffin.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/monster_activator.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"

MK_CLASS(putrid_coffin_appear, zombie_coffin2_appear)
MK_CLASS(putrid_coffin, grave_coffin)
MK_CLASS(putrid_coffin_projectile, viper_shot)

namespace {
const rt::Sound snd_medium_impact_1{"snd_medium_impact_1"};
const rt::Sound snd_viper_spit{"snd_viper_spit"};
} // namespace

// ---- the marker

putrid_coffin_appear::putrid_coffin_appear() { sprite = spr_putrid_coffin_appear; }

void putrid_coffin_appear::on_create()
{
    zombie_coffin2_appear::on_create();
    sprite = spr_putrid_coffin_appear;
}

// Never elite, whatever marker lies under it.
rt::Class putrid_coffin_appear::stands_as() const { return rt::Class::of<putrid_coffin>(); }

// ---- the coffin

putrid_coffin::putrid_coffin() { sprite = spr_putrid_coffin; }

void putrid_coffin::on_create()
{
    grave_coffin::on_create();
    image = 0;
}

void putrid_coffin::on_step()
{
    if (!active || g::monster_pause) return;
    frame += 1;
    if (!exploded) {
        // With `frame_explode` 120 and `blink_cd` 6 the light goes on at frames 96 and 108 and off
        // at 102 and 114, so it is out again when the burst comes at 120.
        for (int k : {4, 2})
            if (frame == frame_explode - k * blink_cd) blink = true;
        for (int k : {3, 1})
            if (frame == frame_explode - k * blink_cd) blink = false;
        if (frame == frame_explode) burst();
        return;
    }
    turret();
}

void putrid_coffin::burst()
{
    exploded = true;
    image = 1;
    if (auto* hb = rt::create<monster_hitbox>(x, y, layer())) {
        hb->sprite = spr_empty_hitbox_center_round;
        hb->xscale = hb->yscale = explode_radius;
        hb->timers[0] = 5;
    }
    rt::play_sound_at(snd_medium_impact_1, x, y, {120, 400, 1}, {.priority = 30});
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::wood_splinter, 12);
    // The same radius as the circle in `on_draw`, 8 * 10 = 80 pixels, so the acid fills the blast
    // that was drawn a step before.
    const double r = 8 * explode_radius;
    fx::burst(se1, fx::ellipse(x - r, y - r, x + r, y + r), {{pt::acid_coffin1, 80}, {pt::acid_coffin2, 20}});
}

void putrid_coffin::turret()
{
    rt::Instance* h = combat::hero();
    const bool seen = x >= rt::view().x && x < rt::view().x + 384 && y >= rt::view().y && y < rt::view().y + 216;
    if (frame >= attack_frame && seen) {
        if (auto* s = rt::create<putrid_coffin_projectile>(x, y - 16, monster_effects_layer))
            s->destination = h ? h->box().bottom : y;
        rt::play_sound_at(snd_viper_spit, x, y, {120, 450, 1}, {.priority = 30});
        // Off screen `frame` keeps growing, so an overdue shot leaves on the first step the coffin
        // is seen. The reset to 0..222 puts the next one 18 to 240 steps away; `exploded` keeps
        // the low count from setting off a second burst.
        frame = rt::irandom(222);
    }
    const fx::Region open = fx::rectangle(x - 24, y - 40, x + 24, y);
    if (rt::one_in(5)) fx::burst(se1, open, pt::acid_coffin1, 1);
    if (rt::one_in(5)) fx::burst(se1, open, pt::acid_coffin2, 1);
    const rt::Box b = box();
    if (h && !combat::facts(*h).invul && h->meets_rectangle(x - 20, b.top - 16, x + 20, b.bottom)) {
        // The contact must be unbroken: with `threshold` 4 the fifth step in a row hurts, and a
        // single step outside or invulnerable starts the count again.
        limit += 1;
        if (limit > threshold) combat::hurt_hero(*h);
    } else {
        limit = 0;
    }
}

void putrid_coffin::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp > 0) return;
    const double f = xscale < 0 ? -1 : 1;
    if (auto* s = static_cast<zombie_coffin_splinter*>(
            rt::Class::of<zombie_coffin_splinter>().create_at_depth(x, y, depth() - 1)))
        s->xscale = f;
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::wood_splinter, 16);
    fx::burst(se1, fx::rectangle(box()), {{pt::acid_coffin1, 50}, {pt::acid_coffin2, 12}});
    destroy();
}

void putrid_coffin::on_draw()
{
    // The swell of the blast, one step before it bursts.
    if (!exploded && frame == frame_explode - 1) rt::draw_circle(x, y, 8 * explode_radius, rt::ega::light_green);
    grave_coffin::on_draw();
}

// ---- its shot

void putrid_coffin_projectile::on_create()
{
    // The base goes first so that the values below are the ones that stand. y grows downward, so a
    // negative `v_move` throws the blob up.
    viper_shot::on_create();
    h_move = rt::random_range(0.5, 2) * (rt::one_in(2) ? -1 : 1);
    v_move = rt::one_in(2) ? -4 : -5;
    v_gravity = 0.12;
    particles_spawn = 8;
}
