/*
 * Runs one open and close cycle for both kinds of piece and leaves each to place its own block. A
 * request arrives through on_user(), open() or close() starts the animation and a timer, and the
 * timer's end settles the frame. The base calls shut_block() and open_block() when the passage
 * changes: a gate creates and destroys its block there, while a drawbridge keeps one block and
 * moves it.
 */
#include "world/gates.hpp"

#include "runtime/world.hpp"
#include "world/terrain_blocks.hpp"

#include <cmath>
#include <utility>

MK_CLASS(gate_piece, rt::Instance)
MK_CLASS(gate, gate_piece)
MK_CLASS(drawbridge, gate_piece)

void gate_piece::on_create()
{
    active = true;
    image_speed_open = 0.2;
    image_speed = 0;
    image = frame_count() - 1;
}

void gate_piece::on_user(int n)
{
    switch (n) {
    case open_op: open(); break;
    case close_op: close(); break;
    case start_closed_op: start_closed(); break;
    default: break;
    }
}

void gate_piece::on_timer(int n)
{
    if (n == opened) end_opening();
    if (n == closed) {
        image = 0;
        image_speed = 0;
    }
}

// The animation holds its end frame until the timer that ends the move.
void gate_piece::on_animation_end() { image = image_speed > 0 ? frame_count() - 1 : 0; }

int gate_piece::animation_steps() const
{
    // Steps until the last frame is reached: 11 frames at 0.2 give 10 / 0.2 = 50. Rounding absorbs
    // the error of the fraction.
    return static_cast<int>(std::lround((frame_count() - 1) / image_speed_open));
}

void gate_piece::restart_sound() const
{
    if (!door_sound) return;
    rt::stop(door_sound);
    rt::play_sound(door_sound, {.priority = 50});
}

void gate_piece::open()
{
    // active stays false until end_opening(), so a nonzero image_speed is what marks an opening
    // already under way.
    if (active || image_speed != 0) return;
    image_speed = image_speed_open;
    timers[opened] = animation_steps();
    restart_sound();
}

void gate_piece::close()
{
    if (!active || image_speed != 0) return;
    // Cleared as the closing starts, not when it ends, so active means fully open.
    active = false;
    image_speed = -image_speed_open;
    timers[closed] = animation_steps();
    restart_sound();
    shut_block();
}

void gate_piece::start_closed()
{
    active = false;
    image = 0;
    image_speed = 0;
    shut_block();
}

void gate_piece::end_opening()
{
    active = true;
    image = frame_count() - 1;
    image_speed = 0;
    open_block();
}

gate::gate()
{
    sprite = spr_gate;
    door_sound = snd_gate;
}

void gate::on_create()
{
    gate_piece::on_create();
    // The room may place the block elsewhere than over the passage the gate's picture shows.
    const rt::Placement* p = rt::placement();
    if (!p) return;
    for (auto [name, value] : {std::pair{"wall_x_shift", &wall_x_shift}, std::pair{"wall_y_shift", &wall_y_shift},
                               std::pair{"wall_x_scale", &wall_x_scale}, std::pair{"wall_y_scale", &wall_y_scale}})
        if (const rt::PlacedField* f = p->field(name)) *value = f->number;
}

void gate::shut_block()
{
    if (wall) return;
    // A gate at y 300 with the default shift lays its block at 220; a mirrored gate flips the
    // width only.
    wall = world::lay<wall_gate>(x + wall_x_shift, y + wall_y_shift, wall_x_scale * xscale, wall_y_scale, layer());
}

void gate::open_block() { wall.destroy(); }

drawbridge::drawbridge()
{
    sprite = spr_drawbridge;
    door_sound = snd_drawbridge;
}

void drawbridge::on_create()
{
    gate_piece::on_create();
    // Laid at scale 1 first, because open_block() only moves and sizes a block that exists.
    wall = world::lay<wall_unstable>(x, y, 1, 1, layer());
    open_block();
}

void drawbridge::place_block(double shift_x, double shift_y, double scale_x, double scale_y)
{
    wall_unstable* w = wall.get();
    if (!w) return;
    w->x = x + shift_x;
    w->y = y + shift_y;
    w->xscale = scale_x * xscale;
    w->yscale = scale_y;
    // The fields were written directly, so the world's index must be told of the new place.
    world::reindex(*w);
}

void drawbridge::shut_block()
{
    place_block(wall_x_shift_closed, wall_y_shift_closed, wall_x_scale_closed, wall_y_scale_closed);
}

void drawbridge::open_block()
{
    place_block(wall_x_shift_open, wall_y_shift_open, wall_x_scale_open, wall_y_scale_open);
}
