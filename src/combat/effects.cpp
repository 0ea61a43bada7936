/*
 * Spawns the short-lived pieces that wounds, deaths and elites leave: gore, ash, bolts and rings.
 * The functions create an instance and then write its fields, and from there the instance runs by
 * itself. A bolt ends by its timer and a ring by its age.
 */
#include "combat/effects.hpp"

#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(combat_bolt, rt::Instance)
MK_CLASS(combat_wave, rt::Instance)

namespace combat {

void blood_gibs(monster& m, int pieces, double dir_lo, double dir_hi)
{
    static const rt::Class gib = rt::Class::find("blood_gib");
    if (!gib) return;
    const rt::Box b = m.box();
    for (int i = 0; i < pieces; ++i) {
        rt::Instance* p =
            gib.create(rt::random_range(b.left, b.right), rt::random_range(b.top, b.bottom), m.layer_start);
        if (p) p->set_direction(rt::wrap_degrees(rt::irandom_range(dir_lo, dir_hi)));
    }
}

void bone_ash(monster& m, int pieces, bool shock)
{
    static const rt::Sprite cooled = rt::Sprite::find("spr_ash_gib1");
    const rt::Box b = m.box();
    const int w = b.width(), h = b.height();
    for (int i = 0; i < pieces; ++i) {
        // The spread is the box less 12 px, held at zero for a smaller body, whose pieces then
        // share that coordinate.
        auto* p =
            rt::create<::bone_ash>(b.left + 6 + rt::irandom(std::max(0, w - 12)),
                                   b.top + rt::irandom(std::max(0, h - 12)), rt::layer_or_create("Monsters", 100));
        if (!p || !p->exists()) continue;
        p->v_move = rt::random_range(0, -0.25);
        p->h_move = rt::random_range(-0.35, 0.35);
        if (shock) {
            if (cooled) p->sprite = cooled;
            p->state_particle = pt::ash_shock;
        }
    }
}

void lightning_pair(double x1, double y1, double x2, double y2, int cycles)
{
    for (rt::Ink ink : {rt::ega::light_cyan, rt::ega::light_blue}) {
        combat_bolt* b = rt::create<combat_bolt>(x1, y1, rt::layer_or_create("Monster_Effects", 78));
        b->x2 = x2, b->y2 = y2, b->ink = ink, b->seed = ink;
        b->cycles = cycles;
        // `on_create` works out timer 0 from `cycles`, so it has to run after the field is
        // written: 5 cycles give 15 steps.
        b->on_create();
    }
}

void circle_wave(double x, double y, double radius, double growth, int steps, rt::Ink ink)
{
    combat_wave* w = rt::create<combat_wave>(x, y, rt::layer_or_create("Monster_Effects", 78));
    w->radius = radius, w->growth = growth, w->steps = steps, w->ink = ink;
}

} // namespace combat

void combat_bolt::on_draw()
{
    // Segments of 16 px, each joint thrown sideways by up to 6 px; a new shape every 3 steps.
    const double len = rt::point_distance(x, y, x2, y2);
    const int n = std::max(1, static_cast<int>(len / 16));
    const double dir = rt::point_direction(x, y, x2, y2);
    double px = x, py = y;
    // `seed` grows by one each step and the whole division holds its result for three, so each
    // draw works out the same shape again without storing it. The ink sets the two bolts of a pair
    // apart.
    unsigned h = static_cast<unsigned>(seed / 3 * 7919 + ink * 104729);
    for (int i = 1; i <= n; ++i) {
        h = h * 1103515245u + 12345u;
        // Four bits give 0 to 15, so `side` runs from -7.5 to 7.5; the last joint gets 0 and lands
        // on the end point.
        const double side = i == n ? 0 : static_cast<double>(h >> 16 & 15) - 7.5;
        const double t = static_cast<double>(i) / n;
        const double nx = x + (x2 - x) * t + rt::lengthdir_x(side * 0.8, dir + 90);
        const double ny = y + (y2 - y) * t + rt::lengthdir_y(side * 0.8, dir + 90);
        rt::draw_line(px, py, nx, ny, rt::Paint(ink), 1);
        px = nx, py = ny;
    }
}

void combat_wave::on_step()
{
    // From 8, with growth 4 and 16 steps, the radius reaches 72.
    radius += growth;
    if (++age >= steps) destroy();
}

void combat_wave::on_draw() { rt::draw_circle(x, y, radius, rt::Paint(ink), true); }
