/*
 * A chute counts its steps and, near the view, makes a forming cube; that one plays its images
 * once and replaces itself with a solid cube in the same place, layer and facing. The solid cube
 * falls, bounces and comes to rest on walls or other cubes. All three return at once while
 * g::monster_pause is set, so their counts go on from where they stopped.
 */
#include "combat/terrain_classes.hpp"
#include "content/toxic/waste_props.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(waste_cube, breakable_wood)
MK_CLASS(waste_cube_appear, rt::Instance)
MK_CLASS(waste_generator, rt::Instance)

namespace {
const rt::Sound snd_small_impact_1{"snd_small_impact_1"};
} // namespace

// ---- The cube

void waste_cube::on_create()
{
    breakable_wood::on_create();
    // Set after the base's on_create, so these hit points stand whatever it chose.
    hp = hp_max = 4;
    my_particle = pt::toxic_waste_piece;
    float_y = y;
}

void waste_cube::on_step()
{
    if (g::monster_pause) return;
    const rt::Box b = box();
    // Only the shine and the fumes depend on the view; burning and falling go on off screen, so a
    // stack settles unseen.
    if (on_screen_check_other(*this, 16, 100000)) {
        frame += 1;
        // frame counts steps, not images: at 15 steps an image, frame 30 shows image 2.
        if (frame / shine_speed >= frame_count()) frame = 0;
        image = frame / shine_speed;
        if (rt::one_in(10)) fx::burst(se, fx::rectangle(b.left, y, b.right, y + 8), pt::acid_puddle_particle, 1);
        if (rt::one_in(10)) fx::burst(se, fx::rectangle(b.left, y, b.right, y + 8), pt::acid_se, 1);
    }
    toxic::burn_contact(limit, threshold, toxic::burn_box(b));
    fall();
}

// Another cube is ground only when it lies clearly below: its top under the middle of this one's bottom edge.
rt::Instance* waste_cube::ground_below(double next_y)
{
    const rt::Box b = box();
    const double dy = next_y - y;
    if (rt::Instance* c = rt::world().collision_point(rt::Class::of<waste_cube>(), b.left + 8, b.bottom + dy, this))
        if (c->y > y + 4) return c;
    return place<wall>(x, next_y);
}

void waste_cube::fall()
{
    const rt::Box b = box();
    if (!falling && !place<wall>(x, y + 1) && !place<platform>(x, y + 1) &&
        !rt::world().collision_point(rt::Class::of<waste_cube>(), b.left + 8, b.top + b.height(), this)) {
        falling = true;
        // Edging away from the wall it slid along.
        if (place<wall>(x + 1, y))
            x -= rt::irandom(2);
        else if (place<wall>(x - 1, y))
            x += rt::irandom(2);
    }
    if (!falling) return;
    if (y_speed < y_speed_max) y_speed += y_speed_delta;
    // Ground is looked for only on the way down, so a bounce is not stopped as it rises.
    if (y_speed > 0)
        if (rt::Instance* g = ground_below(y + y_speed)) {
            rt::play_sound_at(snd_small_impact_1, x, y, {120, 400, 1}, {.priority = 30});
            // A landing at speed 4 throws the cube back up at 1.6; one slower than 1 lets it
            // settle.
            if (y_speed >= 1) {
                y_speed = -0.4 * y_speed;
            } else {
                const bool on_cube = g->is<waste_cube>();
                // The box's bottom lands on the ground's top, a pixel into a cube below.
                y = float_y = y - b.bottom + g->box().top + (on_cube ? 1 : 0);
                y_speed = 0;
                falling = false;
                return;
            }
        }
    // float_y keeps the fraction that y drops, so speeds under half a pixel still add up.
    float_y += y_speed;
    y = std::nearbyint(float_y);
}

// ---- The chute and its cube taking shape

void waste_cube_appear::on_create()
{
    // The 16 px shift puts the mirrored picture back over its own place; the cube made later takes
    // both x and xscale.
    if (rt::one_in(2)) {
        xscale = -1;
        x += 16;
    }
}

void waste_cube_appear::on_step()
{
    if (g::monster_pause) return;
    const int last = frame_count() - 1;
    if (frame / appear_speed < last) {
        frame += 1;
        image = frame / appear_speed;
        return;
    }
    rt::create<waste_cube>(x, y, layer(), [&](rt::Instance& c) { c.xscale = xscale; });
    destroy();
}

void waste_generator::on_create()
{
    waste_layer = rt::find_layer("Breakables");
    if (!waste_layer) waste_layer = layer();
}

void waste_generator::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (frame <= waste_cd) return;
    // The count restarts even out of range, so a chute builds up no backlog of cubes.
    frame = 0;
    if (on_screen_check_other(*this, active_x, active_y)) rt::create<waste_cube_appear>(x, y, waste_layer);
}
