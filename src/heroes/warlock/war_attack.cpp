// The fire spirit: it looks ahead and through a widening cone for prey, turns toward it and speeds up.
#include "heroes/warlock/war_spells.hpp"

#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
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
// The spirit waits one tick after creation, then take_off turns its charge into speed, lifetime,
// damage and search width. Each step it probes straight ahead, then to both sides, turns a little
// toward what it finds, adjusts its speed and moves. Touches and the life timer only set explode;
// the next step draws the burst and destroys it. The arrays for speed and turning are indexed by
// array_point, which must be set before the search runs.
const rt::Sprite spr_war_spirit1_h{"spr_war_spirit1_h"}, spr_war_spirit1_v{"spr_war_spirit1_v"},
    spr_war_spirit2_h{"spr_war_spirit2_h"}, spr_war_spirit2_v{"spr_war_spirit2_v"},
    spr_war_spirit4_h{"spr_war_spirit4_h"}, spr_war_spirit4_v{"spr_war_spirit4_v"},
    spr_war_spirit3_charge{"spr_war_spirit3_charge"}, spr_war_gui_charge{"spr_war_gui_charge"};
const rt::Sound snd_war_shwoomp1{"snd_war_shwoomp1"}, snd_war_hit{"snd_war_hit"};
const rt::Falloff near_far{120, 400, 1};

/// The course of a single spirit by its aim code.
double course_of(int code)
{
    using enum aim::Stance;
    // Angles run counterclockwise from the right. A code not named here gives 225; zero never gets
    // this far, as take_off then keeps the direction already set.
    return code == side ? 0 : code == -side ? 180 : code == up ? 45 : code == -up ? 135 : code == down ? 315 : 225;
}

// A summoned breakable is prey only when marked as a target; null is refused as well.
bool valid_target(const breakable* b) { return b && b->armor < 10 && (!b->summoned || b->summoned_target); }
bool in_view(double px, double py)
{
    const rt::View& v = rt::view();
    return px >= v.x && px <= v.right() && py >= v.y && py <= v.bottom();
}
} // namespace

war_attack::war_attack() { sprite = spr_war_spirit1_h; }

void war_attack::setup(rt::ClassSetup& c)
{
    c.collides<&war_attack::touch_breakable>();
    c.collides<&war_attack::touch_wall>();
    c.collides<&war_attack::touch_shatter>();
}

void war_attack::on_create()
{
    const int a56 = artifact(art::curved_horn);
    my_speed_min = {2.0 + a56, 1.6 + 0.8 * a56, 1.2 + 0.6 * a56};
    my_speed_max = {6.0 + 3 * a56, 5 + 2.5 * a56, 4.0 + 2 * a56};
    // The horn trades life for speed, so the reach at full speed stays about the same: 6 x 40 =
    // 240 without it, 9 x 27 = 243 with it at the lowest charge.
    expiration = {40 - 13 * a56, 60 - 18 * a56, 80 - 24 * a56, 100 - 30 * a56};
    my_speed_delta = 0.2 + 0.05 * a56;
    dir_search = 10 * a56;
    charge = 1 + artifact(art::mystic_tome);
    my_sprite1 = spr_war_spirit1_h, my_sprite2 = spr_war_spirit1_v;
    float_x = x, float_y = y;
    attack_se = rt::particle_emitter_create(g::se_system2);
    // The tick's delay lets a charge or direction assigned after creation still count in take_off.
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
    // Charges 1, 2 and 3 use entries 0, 1 and 2, and higher ones share the last.
    array_point = std::clamp(charge - 1, 0, 2);
    int steps = expiration[0];
    if (charge == 2) {
        steps = expiration[1];
        damage = 1 + artifact(art::wizard_mask);
        my_sprite1 = spr_war_spirit2_h, my_sprite2 = spr_war_spirit2_v;
    }
    if (charge >= 3) {
        array_point = 2;
        // The mask adds to charge 3 only and the skull to charge 5 and up; charge 4 gets neither.
        damage = 2 + (charge == 3 ? artifact(art::wizard_mask) : 0) + (charge > 4 ? artifact(art::demon_skull) : 0);
        my_sprite1 = spr_war_spirit4_h, my_sprite2 = spr_war_spirit4_v;
        steps = charge > 4 ? expiration[3] : expiration[2];
        dir_search_step = 4;
        dir_search += 10;
        collision_threshold = charge > 3 ? 32 : 8;
    }
    timers[life] = steps;
    my_speed = my_speed_min[static_cast<std::size_t>(array_point)];
    alarm_accel = steps / 2;
}

// Follows the path the spirit would fly at full speed in its remaining life, cut off at the view's
// edge and, below charge 4, at a wall. One line test over that length then decides.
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
        fx::burst(attack_se, fx::rectangle(x - 3, y - 3, x + 3, y + 3), pt::war_fire2, 8 + 4 * charge);
        destroy();
        return;
    }
    const int steps_left = std::max(0, static_cast<int>(timers[life]));
    const std::size_t ap = static_cast<std::size_t>(array_point);
    const double v = my_speed_max[ap];
    bool found = false;
    for (int k = 1; k < steps_left && !found; ++k) {
        const double px = x + k * v * rt::dcos(my_dir), py = y - k * v * rt::dsin(my_dir);
        if ((charge < 4 && rt::collision_point<wall>(px, py)) || !in_view(px, py)) break;
        // Unlike sees_target, this tests the line at every length, so a valid target found on a
        // shorter line is enough.
        found = valid_target(rt::collision_line<breakable>(x, y, px, py));
    }
    // Works outward in pairs, the counterclockwise side first, and stops at the first find. With a
    // width of 10 and a step of 4 it tries 0, 4 and 8 degrees. The turn is a fixed amount per
    // step, not the angle found, so the spirit curves toward its prey.
    for (double i = 0; !found && i < dir_search; i += dir_search_step) {
        if (sees_target(rt::wrap_degrees(my_dir + i), steps_left)) {
            my_dir = rt::wrap_degrees(my_dir + dir_search_delta[ap]);
            found = true;
        } else if (sees_target(rt::wrap_degrees(my_dir - i), steps_left)) {
            my_dir = rt::wrap_degrees(my_dir - dir_search_delta[ap]);
            found = true;
        }
    }
    // Without prey it still speeds up in the second half of its life. At charge 1 without the horn
    // that is the last 20 of 40 steps, just about enough to go from 2 to 6 by 0.2.
    if (((accel && found) || steps_left <= alarm_accel) && my_speed < v) my_speed += my_speed_delta;
    if (accel && dir_search < dir_search_max[ap]) dir_search += dir_search_delta[ap];
    const double ox = x, oy = y;
    // The exact position is kept apart from the rounded x and y; otherwise the fractions of slow
    // or slanting flight would be lost each step.
    float_x += my_speed * rt::dcos(my_dir);
    float_y -= my_speed * rt::dsin(my_dir);
    x = rt::round(float_x), y = rt::round(float_y);
    const bool upright = (my_dir > 60 && my_dir < 120) || (my_dir > 240 && my_dir < 300);
    sprite = upright ? my_sprite2 : my_sprite1;
    xscale = my_dir > 90 && my_dir < 270 ? -1 : 1;
    fx::burst(attack_se, fx::line(ox, oy, x, y), pt::war_fire1, std::ceil(rt::point_distance(ox, oy, x, y) / 4));
}

void war_attack::touch_breakable(breakable& b)
{
    if (!moving || explode || b.hp <= 0) return;
    // Set before the damage, so a second breakable touched in the same step is left alone.
    explode = true;
    if (charge > 3) {
        // Strong spirits lose one damage for every two blasts the target has counted: at damage 2,
        // hits in a row do 2, 2, 1, 1.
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
    // Grazing a wall with one corner clears the count; only touches with two or more corners
    // inside add to it, and at the threshold, 8 for charge 3 and 32 above, the spirit bursts.
    if (corners_in_wall(*this) >= 2) {
        if (++collision_limit >= collision_threshold) explode = true;
    } else {
        collision_limit = 0;
    }
}

void war_attack::on_outside_view()
{
    // Out of view it bursts only inside a wall; in the open it flies on until its life runs out.
    if (place_meeting<wall>(x, y)) explode = true;
}

MK_CLASS(war_attack, rt::Instance)
