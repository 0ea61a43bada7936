/*
 * Turns a charged cast into fire and flies each spirit until it bursts. The indicator follows the
 * hero, takes its charge from his spell_level and, once it has a direction, creates a
 * war_charged_attack at charge 4, one war_attack below that or a fan above it. A new spirit waits
 * one timer tick before take_off, so its creator can still fill in charge, sprite and course. From
 * then on on_step steers it; a hit, a blocked path or the end of its life sets explode, which
 * on_step turns into the burst and the spirit's end.
 */
#include "heroes/warlock/war_spells.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

using combat::artifact;

namespace {
const rt::Sprite spr_war_spirit1_h{"spr_war_spirit1_h"}, spr_war_spirit1_v{"spr_war_spirit1_v"},
    spr_war_spirit2_h{"spr_war_spirit2_h"}, spr_war_spirit2_v{"spr_war_spirit2_v"},
    spr_war_spirit4_h{"spr_war_spirit4_h"}, spr_war_spirit4_v{"spr_war_spirit4_v"},
    spr_war_spirit3_charge{"spr_war_spirit3_charge"}, spr_war_gui_charge{"spr_war_gui_charge"};
const rt::Sound snd_war_shwoomp1{"snd_war_shwoomp1"}, snd_war_hit{"snd_war_hit"};
const rt::Falloff near_far{120, 400, 1};
warlock* him() { return rt::first<warlock>(); }

/// The course of an aim code, and the fan's base course and its fire's start, by aim.
double course_of(int aim)
{
    // The sign gives the side and the size the slope: 1 level, 4 up, 7 down. Degrees run
    // counterclockwise, so 45 is up and to the right; whatever matches no test gets 225.
    return aim == 1 ? 0 : aim == -1 ? 180 : aim == 4 ? 45 : aim == -4 ? 135 : aim == 7 ? 315 : 225;
}
double fan_base(int aim)
{
    return aim == 1 ? 0 : aim == -1 ? 180 : aim == 4 ? 50 : aim == -4 ? 130 : aim == 7 ? 310 : 230;
}
double fan_fire(int aim)
{
    return aim == 1 ? 300 : aim == -1 ? 120 : aim == 4 ? 0 : aim == -4 ? 60 : aim == 7 ? 240 : 180;
}

bool valid_target(const breakable* b) { return b && b->armor < 10 && (!b->summoned || b->summoned_target); }
bool in_view(double px, double py)
{
    const rt::View& v = rt::view();
    return px >= v.x && px <= v.right() && py >= v.y && py <= v.bottom();
}
} // namespace

// Counting corners lets touch_wall tell a graze by one corner from contact by two or more.
int corners_in_wall(const rt::Instance& i)
{
    rt::Box b = i.box();
    int n = 0;
    for (auto [cx, cy] :
         {std::pair{b.left, b.top}, {b.right - 1, b.top}, {b.left, b.bottom - 1}, {b.right - 1, b.bottom - 1}})
        if (rt::collision_point<wall>(cx, cy)) ++n;
    return n;
}

// ---- The charge indicator

war_attack_charge::war_attack_charge() { sprite = spr_war_spirit1_h; }

void war_attack_charge::setup(rt::ClassSetup& c) { c.collides<&war_attack_charge::touch_shatter>(); }

void war_attack_charge::on_step()
{
    warlock* h = him();
    if (!h) {
        destroy();
        return;
    }
    xscale = h->facing();
    x = h->x - x_shift * h->facing();
    y = h->y;
    charge = h->spell_level + 1;
    switch (charge) {
    case 1: sprite = spr_war_spirit1_h; break;
    case 2: sprite = spr_war_spirit2_h; break;
    case 3:
    case 5:
    case 6: sprite = spr_war_spirit4_h; break;
    case 4: sprite = spr_war_spirit3_charge; break;
    default: break;
    }
    if (!h->attacking && attack_dir == 0) attack_dir = h->attack_charge_dir;
    if (attack_dir == 0) return;
    fire();
    destroy();
}

void war_attack_charge::fire()
{
    const double side = rt::sign(attack_dir);
    if (charge == 4) {
        auto* w = rt::create<war_charged_attack>(x, y, layer());
        if (!w) return;
        w->xscale = xscale;
        const int a = std::abs(attack_dir);
        if (a == 1) w->y_speed = 0, w->x_speed *= 1.5;
        if (a == 4) w->y_speed = -w->y_speed;
        w->x_speed *= side;
        return;
    }
    if (charge < 4) {
        auto* s = rt::create<war_attack>(x, y, layer());
        if (!s) return;
        s->sprite = sprite, s->xscale = xscale, s->charge = charge, s->attack_dir = attack_dir;
        return;
    }
    rt::play_sound_at(snd_war_shwoomp1, x, y, near_far);
    const double spacing = 16 - 2 * rt::div(charge, 6);
    const double base = fan_base(attack_dir);
    for (int i = 0; i <= charge; ++i) {
        auto* s = rt::create<war_attack>(x + rt::irandom_range(-4, 4), y + 2 * (i - 3), layer());
        if (s) {
            s->sprite = sprite, s->xscale = xscale, s->charge = charge;
            // The fan sets my_dir itself and not attack_dir, since take_off replaces my_dir
            // whenever attack_dir is not 0. At charge 6 the offsets begin at 0.5 * 5 * 14 = 35 and
            // fall by 14 from spirit to spirit.
            s->my_dir = rt::wrap_degrees(base + 0.5 * (charge - 1) * spacing - i * spacing);
        }
        const double from = fan_fire(attack_dir);
        pt::war_fire3->set_direction(from, from + 120, 0, 15);
        rt::particles_burst(g::se_system2, x, y, pt::war_fire3, 24);
    }
}

void war_attack_charge::on_draw()
{
    warlock* h = him();
    if (h && charge > 1) {
        const int pips = charge - artifact(23);
        if (pips == 2) rt::draw_sprite(spr_war_gui_charge, image, h->x, h->y - 22);
        if (pips == 3)
            for (int s : {-4, 4}) rt::draw_sprite(spr_war_gui_charge, image, h->x + s, h->y - 22);
        if (pips == 4) {
            rt::draw_sprite(spr_war_gui_charge, image, h->x, h->y - 23);
            for (int s : {-6, 6}) rt::draw_sprite(spr_war_gui_charge, image, h->x + s, h->y - 22);
        }
    }
    draw_self();
}

// ---- A fire spirit

war_attack::war_attack() { sprite = spr_war_spirit1_h; }

void war_attack::setup(rt::ClassSetup& c)
{
    c.collides<&war_attack::touch_breakable>();
    c.collides<&war_attack::touch_wall>();
    c.collides<&war_attack::touch_shatter>();
}

void war_attack::on_create()
{
    // A value of 1 trades lifetime for speed and keeps the reach much the same: at top speed the
    // first tier covers 6 * 40 = 240 px without it and 9 * 27 = 243 px with it.
    const int a56 = artifact(56);
    my_speed_min = {2.0 + a56, 1.6 + 0.8 * a56, 1.2 + 0.6 * a56};
    my_speed_max = {6.0 + 3 * a56, 5 + 2.5 * a56, 4.0 + 2 * a56};
    expiration = {40 - 13 * a56, 60 - 18 * a56, 80 - 24 * a56, 100 - 30 * a56};
    my_speed_delta = 0.2 + 0.05 * a56;
    dir_search = 10 * a56;
    charge = 1 + artifact(23);
    my_sprite1 = spr_war_spirit1_h, my_sprite2 = spr_war_spirit1_v;
    float_x = x, float_y = y;
    attack_se = rt::particle_emitter_create(g::se_system2);
    timers[launch] = 1;
    timers[accelerate] = 12;
}

void war_attack::on_clean_up() { rt::particle_emitter_destroy(attack_se); }

void war_attack::on_timer(int n)
{
    switch (n) {
    case launch: take_off(); break;
    case life: explode = true; break;
    case accelerate: accel = true; break;
    default: break;
    }
}

void war_attack::take_off()
{
    if (attack_dir != 0) my_dir = course_of(attack_dir);
    moving = true;
    // Charges 1, 2 and 3 or more map to tiers 0, 1 and 2 of the speed and search arrays.
    // expiration has a fourth entry, used above charge 4.
    array_point = std::clamp(charge - 1, 0, 2);
    int steps = expiration[0];
    if (charge == 2) {
        steps = expiration[1];
        damage = 1 + artifact(52);
        my_sprite1 = spr_war_spirit2_h, my_sprite2 = spr_war_spirit2_v;
    }
    if (charge >= 3) {
        array_point = 2;
        damage = 2 + (charge == 3 ? artifact(52) : 0) + (charge > 4 ? artifact(43) : 0);
        my_sprite1 = spr_war_spirit4_h, my_sprite2 = spr_war_spirit4_v;
        steps = charge > 4 ? expiration[3] : expiration[2];
        dir_search_step = 4;
        dir_search += 10;
        collision_threshold = charge > 3 ? 32 : 8;
    }
    timers[life] = steps;
    my_speed = my_speed_min[static_cast<std::size_t>(array_point)];
    // From half its life on, the spirit speeds up even with no target in sight: with 40 steps,
    // from 20 left.
    alarm_accel = steps / 2;
}

// Marches along dir at top speed for the steps left, up to the first wall or the edge of the view,
// then checks the line to that point. From charge 4 on, walls do not stop the march.
bool war_attack::sees_target(double dir, int steps_left) const
{
    const double v = my_speed_max[static_cast<std::size_t>(array_point)];
    double ex = x, ey = y;
    for (int k = 1; k < steps_left; ++k) {
        ex = x + k * v * rt::dcos(dir), ey = y - k * v * rt::dsin(dir);
        if ((charge < 4 && rt::collision_point<wall>(ex, ey)) || !in_view(ex, ey)) break;
    }
    return valid_target(rt::collision_line<breakable>(x, y, ex, ey));
}

void war_attack::on_step()
{
    if (!moving) return;
    if (explode) {
        rt::particle_emitter_region(attack_se, x - 3, x + 3, y - 3, y + 3, rt::RegionShape::rectangle,
                                    rt::RegionDistribution::linear);
        rt::particle_emitter_burst(attack_se, pt::war_fire2, 8 + 4 * charge);
        destroy();
        return;
    }
    const int steps_left = std::max(0, static_cast<int>(timers[life]));
    const std::size_t ap = static_cast<std::size_t>(array_point);
    const double v = my_speed_max[ap];
    bool found = false;
    // The present course is tested first; a target there keeps the spirit straight and skips the
    // sideways search.
    for (int k = 1; k < steps_left && !found; ++k) {
        const double px = x + k * v * rt::dcos(my_dir), py = y - k * v * rt::dsin(my_dir);
        if ((charge < 4 && rt::collision_point<wall>(px, py)) || !in_view(px, py)) break;
        found = valid_target(rt::collision_line<breakable>(x, y, px, py));
    }
    // The search goes outward to both sides, counterclockwise first. The turn is dir_search_delta
    // and not the angle i at which the target was seen, so the spirit curves toward it over
    // several steps.
    for (double i = 0; !found && i < dir_search; i += dir_search_step) {
        if (sees_target(rt::wrap_degrees(my_dir + i), steps_left)) {
            my_dir = rt::wrap_degrees(my_dir + dir_search_delta[ap]);
            found = true;
        } else if (sees_target(rt::wrap_degrees(my_dir - i), steps_left)) {
            my_dir = rt::wrap_degrees(my_dir - dir_search_delta[ap]);
            found = true;
        }
    }
    if (((accel && found) || steps_left <= alarm_accel) && my_speed < v) my_speed += my_speed_delta;
    // Until the accelerate timer has run, the search keeps its starting width, which is 0 below
    // charge 3 when artifact(56) gives 0. After that it widens step by step up to its limit.
    if (accel && dir_search < dir_search_max[ap]) dir_search += dir_search_delta[ap];
    const double ox = x, oy = y;
    float_x += my_speed * rt::dcos(my_dir);
    // Subtracted because y grows downward while angles run counterclockwise.
    float_y -= my_speed * rt::dsin(my_dir);
    x = rt::round(float_x), y = rt::round(float_y);
    const bool upright = (my_dir > 60 && my_dir < 120) || (my_dir > 240 && my_dir < 300);
    sprite = upright ? my_sprite2 : my_sprite1;
    xscale = my_dir > 90 && my_dir < 270 ? -1 : 1;
    rt::particle_emitter_region(attack_se, ox, x, oy, y, rt::RegionShape::line, rt::RegionDistribution::linear);
    // One particle for every 4 px travelled, rounded up, ties the trail's density to distance and
    // not to time: 6 px gives 2.
    rt::particle_emitter_burst(attack_se, pt::war_fire1, std::ceil(rt::point_distance(ox, oy, x, y) / 4));
}

void war_attack::touch_breakable(breakable& b)
{
    // explode is tested and then set, so a spirit harms only the first breakable with hp left that
    // it touches; one at 0 hp lets it pass.
    if (!moving || explode || b.hp <= 0) return;
    explode = true;
    if (charge > 3) {
        // Repeated blasts weaken: with damage 2 and blasted counting up from 0, the first two hits
        // do 2 and the next two do 1.
        b.damage = damage - rt::div(b.blasted, 2);
        b.blasted += 1;
        b.timers[breakable::blast_cool] = 60;
    } else {
        b.damage = damage;
    }
    rt::play_sound_at(snd_war_hit, x, y, near_far, {.pitch = rt::random_range(0.8, 1.2)});
    b.on_user(breakable::take_damage_op);
}

void war_attack::touch_wall(wall&)
{
    if (explode) return;
    if (corners_in_wall(*this) >= 2) {
        // A contact with fewer than two corners inside resets the count, so only an unbroken run
        // reaches the threshold, 8 at charge 3 and 32 above it.
        if (++collision_limit >= collision_threshold) explode = true;
    } else {
        collision_limit = 0;
    }
}

void war_attack::on_outside_view()
{
    // Leaving the view ends the spirit only where it overlaps a wall; in the open it flies on.
    if (place_meeting<wall>(x, y)) explode = true;
}

MK_CLASS(war_attack_charge, rt::Instance)
MK_CLASS(war_attack, rt::Instance)
