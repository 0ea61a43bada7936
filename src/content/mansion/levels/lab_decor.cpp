/*
 * Draws and runs the laboratory's scenery. The backdrop is placed from the view at draw time,
 * while the lift compares its position before and after the base class's step to decide whether
 * its machinery turns. A specimen tank counts steps between bubbles and shatters once an active
 * monster_appear overlaps it, leaving a still picture behind. hidden_layer prepares layers that a
 * scene can reveal later.
 */
#include "content/mansion/levels/lab_decor.hpp"

#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(mansion_lab_bg_specimen, parallax_restricted)
MK_CLASS(mansion_lab_parallax_bg, rt::Instance)
MK_CLASS(mansion_lab_specimen_container, rt::Instance)
MK_CLASS(mansion_lab_wall_elevator, wall_moving)

namespace mansion {
rt::Layer hidden_layer(const char* name, double depth)
{
    // A layer the room already has keeps its own depth, the argument being used only for a new
    // one, but it is hidden either way.
    rt::Layer l = rt::find_layer(name);
    if (!l) l = rt::create_layer(depth, name);
    rt::set_layer_visible(l, false);
    return l;
}
} // namespace mansion

mansion_lab_bg_specimen::mansion_lab_bg_specimen() { sprite = spr_mansion_lab_bg_specimen; }

void mansion_lab_bg_specimen::on_create()
{
    // Both values are set first so that they are in place when the base on_create runs.
    restriction = 24;
    camera_step = 24;
    parallax_restricted::on_create();
}

void mansion_lab_parallax_bg::on_draw()
{
    const rt::View& v = rt::view();
    rt::draw_sprite(sprite, 0, v.x - 8, v.x > 2200 ? y + 16 : y);
}

// ---- Specimen tank

mansion_lab_specimen_container::mansion_lab_specimen_container()
{
    sprite = spr_mansion_lab_specimen_container;
    image_speed = 0.25;
}

void mansion_lab_specimen_container::on_step()
{
    step_count += 1;
    if (bubbles && step_count >= interval) {
        const rt::Box b = box();
        // A taller tank needs longer-lived bubbles: yscale 2 gives 32 steps instead of 16. The
        // type is shared by all tanks, so each sets the life just before its own burst.
        pt::mansion_lab_bubble->set_life(static_cast<int>(16 * yscale), static_cast<int>(16 * yscale));
        rt::PartEmitter e = rt::particle_emitter_create(g::bg_system1);
        fx::burst(e, fx::rectangle(b.left + 10, b.bottom - 8, b.right - 10, b.bottom), pt::mansion_lab_bubble, 1);
        rt::particle_emitter_destroy(e);
        // The next wait is drawn anew, 15 to 45 steps, so that tanks do not bubble in time with
        // one another.
        interval = 30 + rt::irandom_range(-15, 15);
        step_count = 0;
    }
    const rt::Box b = box();
    rt::Instance* m = rt::collision_rectangle<monster_appear>(b.left, b.top, b.right - 1, b.bottom - 1);
    // A marker that is present but not yet active leaves the glass whole.
    if (m && static_cast<monster_appear*>(m)->active) shatter();
}

void mansion_lab_specimen_container::shatter()
{
    const rt::Box b = box();
    rt::add_still(rt::layer_or_create("Aftereffects", 20), {.sprite = shattered, .x = x, .y = y});
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    fx::burst(e, fx::rectangle(b.left + 8, b.top + 8, b.right - 8, b.bottom - 8),
              {{pt::glass_explosion_lab1, 8}, {pt::glass_explosion_lab2, 40}});
    rt::particle_emitter_destroy(e);
    destroy();
}

// ---- Lift

mansion_lab_wall_elevator::mansion_lab_wall_elevator() { sprite = spr_mansion_lab_wall_elevator; }

void mansion_lab_wall_elevator::on_draw()
{
    // Its machinery, a tile at a time across its box.
    const rt::Box b = box();
    // Whole tiles are drawn even where the box is no multiple of 16: a width of 40 takes three,
    // the last reaching 8 px past the edge.
    for (int ty = b.top; ty < b.bottom; ty += 16)
        for (int tx = b.left; tx < b.right; tx += 16) rt::draw_sprite(sprite, image, tx, ty);
}

void mansion_lab_wall_elevator::on_step()
{
    const double before_x = x, before_y = y;
    wall_moving::on_step();
    const bool moving = x != before_x || y != before_y;
    // A quarter frame a step shows each picture for four steps. During a monster pause neither
    // branch runs, so the machinery keeps its frame instead of jumping back to 0.
    if (moving && !g::monster_pause)
        image += 0.25;
    else if (!g::monster_pause)
        image = 0;
}
