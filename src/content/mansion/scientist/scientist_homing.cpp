// The homing cluster: it swims after the hero, fast when it points at him and slow when it must turn, stops
// against walls, hurts after three steps inside him and decays by itself in 1350 steps.
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

// Each step compares the heading with the direction to the hero, takes the speed from that angle,
// moves along the old heading and turns by a fixed amount for the next step. Contact with the hero
// is counted over steps before it hurts, and a wall ahead cancels one or both parts of the
// movement. Decay lowers the same hp that breakable uses, and destruction ends in a last burst and
// the release of the emitter.
MK_CLASS(scientist_cluster_homing, breakable)

namespace {
/// The angle between two headings, 0-180.
double angle_between(double a, double b)
{
    const double d = std::abs(a - b);
    // Takes the short way across the 0/360 seam: for 350 and 10 the plain difference is 340, and
    // |340 - 360| gives 20.
    return std::min({d, std::abs(d - 360), std::abs(d + 360)});
}

void both_deaths(rt::PartEmitter& se, double x, double y, double n)
{
    mansion::burst(se, fx::rectangle(x - 6, y - 6, x + 6, y + 6), pt::cluster_red_death, n);
    mansion::burst(se, fx::rectangle(x - 6, y - 6, x + 6, y + 6), pt::cluster_green_death, n);
}
} // namespace

scientist_cluster_homing::scientist_cluster_homing() { sprite = spr_scientist_cluster_homing; }

void scientist_cluster_homing::on_create()
{
    breakable::on_create();
    hp = hp_max = 5;
    small = true;
    in_background = true;
    rt::Instance* h = combat::hero();
    // It starts facing away from the hero, so at 2.5 degrees a step it needs about 72 steps to
    // come round. Without a hero it starts at 270, straight down.
    heading = rt::wrap_degrees((h ? rt::point_direction(x, y, h->x, h->y) : 90) - 180);
    float_x = x, float_y = y;
    step_count = 0;
    contact = 0;
    mansion::burst(se, fx::rectangle(x - 6, y - 6, x + 6, y + 6), pt::cluster_red_burst, 30);
    mansion::burst(se, fx::rectangle(x - 6, y - 6, x + 6, y + 6), pt::cluster_green_burst, 30);
}

void scientist_cluster_homing::on_step()
{
    if (g::monster_pause) return;
    step_count += 1;
    image = step_count / 4;
    if (step_count % decay == 0) {
        // Decay takes hp directly, not through take_damage(), so this method must check for death
        // itself and return before touching a destroyed instance.
        hp -= 1;
        both_deaths(se, x, y, 8);
        if (hp <= 0) {
            destroy();
            return;
        }
    }
    rt::Instance* h = combat::hero();
    // Without a hero the angle is 0: it runs at top speed and, since a zero difference counts as
    // counter-clockwise, swims in a circle.
    const double aim = h ? rt::point_direction(x, y, h->x, h->y) : heading;
    const double d = angle_between(heading, aim);
    // Straight ahead this gives 3.5 / (0.02 * 50) = 3.5 px, at 90 degrees 1.25, and facing away
    // about 0.76.
    const double v = speed_for(d);
    const double rad = heading * M_PI / 180;
    // The sine is negated because headings run counter-clockwise while y grows downward.
    double vx = std::cos(rad) * v, vy = -std::sin(rad) * v;

    // Turn toward the hero the shorter way; counter-clockwise when both ways are as long.
    heading = rt::wrap_degrees(heading + (rt::wrap_degrees(aim - heading) <= 180 ? turn : -turn));

    if (h && h->contains_point(x, y) && !combat::facts(*h).invul) {
        contact += 1;
        // Renewed on every step of contact, so it runs out only after he has left; on_timer then
        // clears the count and brief touches do not add up.
        timers[contact_over] = 2;
        if (contact >= contact_threshold) combat::hurt_hero(*h);
    }

    // Against a wall it stops on the axis the wall blocks, and on both in a corner.
    if (const wall* w = rt::collision_point<wall>(float_x + vx, float_y + vy)) {
        const rt::Box b = box(), wb = w->box();
        // A wall at least as wide as the box counts as floor or ceiling and blocks vertical
        // movement: a box from 100 to 112 against a wall from 96 to 128. Any other wall blocks
        // sideways.
        const bool across = wb.left <= b.left && wb.right >= b.right;
        // One-pixel strips just outside the box find a second wall, which makes it a corner.
        const bool sides = rt::collision_rectangle<wall>(b.left - 1, b.top, b.left - 1, b.bottom - 1) ||
                           rt::collision_rectangle<wall>(b.right, b.top, b.right, b.bottom - 1);
        const bool ends = rt::collision_rectangle<wall>(b.left, b.top - 1, b.right - 1, b.top - 1) ||
                          rt::collision_rectangle<wall>(b.left, b.bottom, b.right - 1, b.bottom);
        if (across) {
            vy = 0;
            if (sides) vx = 0;
        } else {
            vx = 0;
            if (ends) vy = 0;
        }
    }
    // Fractions add up in float_x and float_y; rounded positions alone would swallow slow
    // movement.
    float_x += vx;
    float_y += vy;
    x = rt::round(float_x);
    y = rt::round(float_y);
    mansion::trail(se, x, y, 10, pt::cluster_red_trail, 4);
    mansion::trail(se, x, y, 10, pt::cluster_green_trail, 4);
}

void scientist_cluster_homing::on_timer(int n)
{
    // Timer 0 is used up here and does not reach breakable; the others must be passed on.
    if (n == contact_over)
        contact = 0;
    else
        breakable::on_timer(n);
}

void scientist_cluster_homing::take_damage()
{
    both_deaths(se, x, y, 8);
    breakable::take_damage();
}

void scientist_cluster_homing::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.flat = rt::Paint(rt::ega::white);
    rt::draw_sprite(sprite, image, x, y, look);
}

void scientist_cluster_homing::on_destroy()
{
    // The burst needs the emitter, so it comes before the release.
    both_deaths(se, x, y, 30);
    on_clean_up();
}

void scientist_cluster_homing::on_clean_up() { rt::particle_emitter_destroy(se); }
