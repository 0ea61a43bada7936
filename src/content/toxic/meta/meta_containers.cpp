// The tanks that feed the face: a full tank takes hits and breaks into its empty glass, which fills again.
#include "combat/elite_effects.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/elite_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

// A tank passes between two objects. The full one loses hp to hits and, once a killing hit's flash
// ends, puts an empty one in its place and destroys itself. The empty one waits out its refill
// timer, plays its filling pictures and creates a new full one the same way. Each new full tank
// reports to meta_control, which sets its heal countdown from that. The unbreakable flag, set by
// the control or by a forced refill, keeps a tank standing even at 0 hp.
MK_CLASS(meta_container_full, breakable)
MK_CLASS(meta_container_empty, rt::Instance)

namespace {
constexpr int normal_refill = 1800, slow_refill_more = 600, forced_refill = 30;
constexpr double hardened_extra = 2;
} // namespace

// ---- Full

meta_container_full::meta_container_full()
{
    sprite = spr_meta_container_full;
    empty_container = rt::Class::of<meta_container_empty>();
}

void meta_container_full::on_create()
{
    breakable::on_create();
    hp_max = hp = 4;
    in_background = true;
    image_speed = 0;
    // The report waits one tick because the empty tank sets unbreakable only after create has
    // returned; reporting from here would pass the flag before it is set.
    timers[report] = 1;
}

void meta_container_full::report_to_control()
{
    if (meta_control* c = meta::control()) c->container_filled(unbreakable);
}

void meta_container_full::on_timer(int n)
{
    switch (n) {
    case report: report_to_control(); break;
    case harden:
        // Gives 4 + 2 = 6 hp, the same as a tank from a forced refill, and wipes out damage
        // already taken.
        hp = hp_max + hardened_extra;
        unbreakable = true;
        break;
    default: breakable::on_timer(n); break;
    }
}

void meta_container_full::on_step()
{
    if (!unbreakable) return;
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = box();
    fx::burst(se, fx::rectangle(b.left + 8, b.top + 8, b.right - 8, b.bottom - 8), pt::elite_bomb, 1);
}

void meta_container_full::take_damage()
{
    damage = std::max(1.0, std::floor(damage));
    // The loss is held between 0 and the hp left, so armor above the damage heals nothing and hp
    // stops at 0. With no armor, damage 2.7 floors to 2 and takes hp from 4 to 2.
    hp -= std::max(0.0, std::min(hp, damage - armor));
    hit = true;
    timers[hit_flash] = 4;
    if (hp <= 0 && !unbreakable) timers[hit_flash] = 1;
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = box();
    const double mid = (b.left + b.right) / 2.0;
    for (int i = 0; i < 3; ++i) {
        const double px = rt::random_range(b.left + 20, b.right - 20);
        const bool right = px > mid;
        meta::flesh_spray(se, px, b.top + 12, px, b.bottom - 12, 1, 40, 30, right ? 30 : 75, right ? 75 : 150);
    }
}

void meta_container_full::end_hit_flash()
{
    hit = false;
    damage = 0;
    // A shielded tank at 0 hp stays. Once the flag is cleared, its next hit takes nothing more but
    // still breaks it.
    if (hp > 0 || unbreakable) return;
    if (empty_container) {
        if (rt::Instance* e = empty_container.create(x, y, layer())) e->xscale = xscale;
    } else if (empty_sprite) {
        if (rt::Layer dead = rt::find_layer("Containers_Dead"))
            rt::add_still(dead, {.sprite = empty_sprite, .x = x, .y = y, .xscale = xscale, .yscale = yscale});
    }
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = box();
    fx::burst(se, fx::rectangle(b.left + 4, b.top + 22, b.right - 4, b.bottom + 12), pt::meta_container_particle, 60);
    const double mid = (b.left + b.right) / 2.0;
    for (int i = 0; i < 6; ++i) {
        const double px = rt::random_range(b.left + 20, b.right - 20);
        const bool right = px > mid;
        meta::flesh_spray(se, px, b.top + 12, px, b.bottom - 12, 1, 40, 40, right ? 30 : 75, right ? 75 : 150);
    }
    destroy();
}

void meta_container_full::on_draw()
{
    if (unbreakable) meta::draw_glow(*this);
    draw_self();
    if (hit) rt::draw_sprite(hit_sprite, image, x, y, {.xscale = xscale, .yscale = yscale});
}

void meta_container_full::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Empty

meta_container_empty::meta_container_empty()
{
    sprite = spr_meta_container_empty;
    image_speed = 0;
}

void meta_container_empty::on_create()
{
    const meta_control* c = meta::control();
    // In phase 1 this is 1800 + 600 * 1 = 2400; with no control it is the plain 1800.
    timers[refill] = normal_refill + slow_refill_more * (c ? c->phase : 0);
}

void meta_container_empty::fill_now()
{
    // Replaces whatever wait was left. A tank already filling keeps its progress and still comes
    // out hardened, since invul_create is read again at the end.
    timers[refill] = forced_refill;
    invul_create = true;
}

void meta_container_empty::on_timer(int n)
{
    if (n != refill) return;
    filling = true;
    if (invul_create) se = rt::particle_emitter_create(g::se_system1);
}

void meta_container_empty::on_step()
{
    if (g::monster_pause) {
        // Gives back the tick the timer loses, so a pause holds the refill where it was. The
        // running check keeps a finished timer from being started again.
        if (timers[refill].running()) timers[refill] += 1;
        return;
    }
    if (!filling) return;
    if (invul_create) {
        if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
        const rt::Box b = box();
        fx::burst(se, fx::ellipse(b.left + 8, b.top + 8, b.right - 8, b.bottom - 8), pt::elite_bomb, 1);
    }
    frame += 1;
    image = frame / filling_frames;
    if (image < frame_count()) return;
    if (auto* full = rt::create<meta_container_full>(x, y, layer())) {
        full->xscale = xscale;
        if (invul_create) {
            // Must be set before the new tank's one-tick report, which passes it on and so drops
            // the control's heal countdown to 0.
            full->unbreakable = true;
            full->hp += hardened_extra;
        }
    }
    rt::particle_emitter_destroy(se);
    destroy();
}

void meta_container_empty::on_draw()
{
    if (filling && invul_create) meta::draw_glow(*this);
    draw_self();
}

void meta_container_empty::on_clean_up() { rt::particle_emitter_destroy(se); }
