/*
 * A pool's surface is its y, which a timer that re-arms itself moves toward y_dest while the
 * attached plane and any floating drums keep their offsets from it. The contact handlers make
 * splashes only while the surface is at rest, but harm to the hero and the killing of sunken
 * monsters go on while it moves. Each step a pool in view gives off bubbles in proportion to its
 * area, through an emitter that lives from on_create to on_clean_up.
 */
#include "content/toxic/toxic_acid.hpp"

#include "combat/hero_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/monster.hpp"
#include "combat/player_playable.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/deadly_hazards.hpp"
#include "world/pit_plane.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(toxic_acid, rt::Instance)
MK_CLASS(toxic_acid_splash1, rt::Instance)
MK_CLASS(toxic_acid_splash2, rt::Instance)
MK_CLASS(toxic_bg_floating_barrel1, rt::Instance)

namespace {
// Every touch at rest arms this countdown again, so it runs out only once the touches have
// stopped.
constexpr int leave_delay = 2;
constexpr int spray_count = 30;
constexpr double monster_kill_damage = 90;
} // namespace

toxic_acid::toxic_acid()
{
    sprite = spr_toxic_acid;
    player_splash1 = rt::Class::of<toxic_acid_splash1>();
    player_splash2 = rt::Class::of<toxic_acid_splash2>();
}

void toxic_acid::setup(rt::ClassSetup& c)
{
    c.collides<&toxic_acid::touch_hero>();
    c.collides<&toxic_acid::touch_monster>();
    c.collides<&toxic_acid::touch_game_over>();
}

void toxic_acid::on_create()
{
    float_y = y;
    y_dest = y;
    se1 = rt::particle_emitter_create(g::se_system1);
    timers[make_plane] = 1; // after the room's presets have said whether this pool has one
}

void toxic_acid::move_to(double to, int delay)
{
    // at_rest() turns false at once, even while the delay still runs, so contact splashes stop
    // from this call. The target must be a whole number: y is rounded and would never equal 98.5,
    // so the timer would go on re-arming.
    y_dest = to;
    timers[level_change] = std::max(1, delay);
}

void toxic_acid::on_timer(int n)
{
    switch (n) {
    case left_pool:
        // Leaving the acid inside the pool (a jump out of it) throws up a splash; walking off an end does not.
        if (rt::Instance* h = combat::hero(); h && h->x > box().left && h->x < box().right)
            splash(player_splash2, player_position);
        player_in_water = false;
        break;
    case level_change:
        if (y == y_dest) break;
        // float_y keeps the quarter steps that rounding would lose, and the min and max stop it
        // from passing the target. Going from 100 to 98, a float_y of 99.75 still shows 100 and
        // 99.25 shows 99.
        float_y = y_dest > float_y ? std::min(y_dest, float_y + y_speed) : std::max(y_dest, float_y - y_speed);
        y = rt::round(float_y);
        if (retract_plane* p = plane.get()) p->y = y + plane_shift;
        timers[level_change] = 1;
        break;
    case make_plane:
        // Only pools that ask for a plane get one, and one already attached is kept.
        if (!create_plane || plane.get()) break;
        if (auto* p = rt::create<retract_plane>(x, y + plane_shift, layer())) {
            p->xscale = xscale;
            plane = p;
        }
        break;
    }
}

// Splashes sit at depth() - 1 and the game-over figure at depth() + 1, so the pool is drawn
// between them.
rt::Instance* toxic_acid::splash(rt::Class kind, double at) { return kind.create_at_depth(at, y + 2, depth() - 1); }

void toxic_acid::touch_hero(player_playable& hero)
{
    if (at_rest()) {
        const double was = player_position;
        player_position = hero.x;
        // The first touch makes the big splash. After that a ripple needs the hero to have moved
        // and no splash of either kind to cover the spot, so standing still makes none.
        if (!player_in_water) {
            splash(player_splash2, hero.x);
            player_in_water = true;
        } else if (hero.x != was && !rt::world().collision_point(player_splash1, hero.x, y) &&
                   !rt::world().collision_point(player_splash2, hero.x, y)) {
            splash(player_splash1, hero.x);
        }
        timers[left_pool] = leave_delay;
    }
    // Outside the at_rest() test, so a rising or draining pool still hurts.
    if (deadly_hazard)
        apply_deadly_hazard(*this, hero);
    else
        combat::hurt_hero(hero);
}

void toxic_acid::touch_monster(monster& m)
{
    // Monsters have no flag for being in the acid; a splash still playing at the spot is what
    // holds back the next one.
    if (at_rest() && !rt::world().collision_point(player_splash1, m.x, y) &&
        !rt::world().collision_point(player_splash2, m.x, y))
        splash(player_splash2, m.x);
    // y grows downward, so this takes only a monster whose origin has sunk below the surface.
    if (destroyer && m.y > y) hazard_kill(m, monster_kill_damage);
}

void toxic_acid::touch_game_over(player_game_over& figure) { figure.set_depth(depth() + 1); }

void toxic_acid::on_step()
{
    const rt::View& v = rt::view();
    const rt::Box b = box();
    // A pool whose basin lies wholly above the view is out of sight: its depths must not show in a hall below.
    if (b.left < v.right() && b.right > v.x && y < v.bottom() + 32 && b.bottom >= v.y) bubble();
}

void toxic_acid::bubble()
{
    const rt::Box b = box();
    const rt::View& v = rt::view();
    double bottom = b.bottom;
    // A deep pool counts as reaching just past the bottom of the view, so its bubbles also fill
    // the part that on_draw paints below the sprite.
    if (draw_deep) bottom = std::max(bottom, v.bottom() + 16);
    const double width = b.right - b.left, height = std::max(0.0, bottom - y);
    const double n1 = width * height * particle_ratio;
    const fx::Region liquid = fx::rectangle(b.left, y, b.right, bottom);
    // Less than one bubble a step becomes a chance: 200 by 100 at the default ratio gives 0.2, so
    // one in 5. An area of 300000 gives 3 bubbles and 9 small ones. The test for n1 > 0 keeps an
    // empty area out of the division.
    if (n1 < 1) {
        if (n1 > 0 && rt::one_in(rt::round(1 / n1))) fx::burst(se1, liquid, pt::toxic_acid_bubble, 1);
        fx::burst(se1, liquid, pt::toxic_acid_small, 1);
    } else {
        const double n = rt::round(n1);
        fx::burst(se1, liquid, {{pt::toxic_acid_bubble, n}, {pt::toxic_acid_small, 3 * n}});
    }
    // A second, thin layer just under the surface depends on width alone: an xscale of 2 gives a
    // chance of one in 2, and 12 gives 3 a step.
    const double n3 = 0.25 * std::abs(xscale);
    const fx::Region glints = fx::rectangle(b.left, y + 8, b.right, y + 12);
    if (n3 < 1) {
        if (n3 > 0 && rt::one_in(rt::round(1 / n3))) fx::burst(se1, glints, pt::toxic_acid_small, 1);
    } else {
        fx::burst(se1, glints, pt::toxic_acid_small, rt::round(n3));
    }
}

void toxic_acid::on_draw()
{
    draw_self();
    if (!draw_deep) return;
    const rt::Box b = box();
    const double view_bottom = rt::view().bottom();
    // Not while the whole basin lies above the view: the depths of a pool up in another hall do not show here.
    if (view_bottom > b.bottom && b.bottom >= rt::view().y)
        rt::draw_rectangle(b.left, b.bottom, b.right - 1, view_bottom, draw_extra_color);
}

void toxic_acid::on_destroy()
{
    // The plane goes with its pool; drums notice the empty reference in their own on_step and
    // remove themselves.
    if (retract_plane* p = plane.get()) p->destroy();
}

void toxic_acid::on_clean_up() { rt::particle_emitter_destroy(se1); }

// ---- Splashes

void toxic_acid_splash2::on_create()
{
    rt::PartEmitter e = rt::particle_emitter_create(g::bg_system1);
    fx::burst(e, fx::rectangle(x - 6, y - 1, x + 6, y + 1), pt::toxic_acid_se, spray_count);
    rt::particle_emitter_destroy(e);
    // Stopping the sound first makes a new splash restart it instead of piling up copies.
    rt::stop(snd_toxic_acid_splash);
    rt::play_sound_at(snd_toxic_acid_splash, x, y, {120, 450, 1}, {.priority = 30});
}

// ---- The floating drum

void toxic_bg_floating_barrel1::on_room_start()
{
    const rt::Box b = box();
    // The search reaches 7 below the drum, so one placed slightly above the surface still finds
    // its pool. A drum with no pool is removed.
    if (auto* pool =
            rt::world().collision_rectangle(rt::Class::of<toxic_acid>(), b.left, b.top, b.right - 1, b.bottom + 7)) {
        acid = static_cast<toxic_acid*>(pool);
        // With the drum at 90 and the pool at 100 the offset is -10, so a surface raised to 80
        // carries the drum to 70.
        acid_distance = y - pool->y;
    } else {
        destroy();
    }
}

void toxic_bg_floating_barrel1::on_step()
{
    toxic_acid* pool = acid.get();
    if (!pool) {
        destroy();
        return;
    }
    y = pool->y + acid_distance;
}
