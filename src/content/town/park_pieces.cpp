/*
 * Drives four pieces of park scenery that are independent but for one meeting: a moving leaf pile
 * sets off the heaps it touches. The fog door waits for open, plays its dissolve and then finishes
 * the shut exit doors it touches. The pile travels to a point and rests there, and the far strip
 * is placed anew from the view at each draw.
 */
#include "content/town/park_pieces.hpp"

#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <cmath>

MK_CLASS(street_fog_door, rt::Instance)
MK_CLASS(leaf_shuffler, rt::Instance)
MK_CLASS(park_leaves1, rt::Instance)
MK_CLASS(park_parallax, rt::Instance)

// ---- The fog over a way out

street_fog_door::street_fog_door() { sprite = spr_street_fog_door; }

void street_fog_door::on_create() { active = false; }

void street_fog_door::on_user(int n)
{
    if (n == open_op) open();
}

void street_fog_door::open()
{
    if (active) return; // it dissolves once
    active = true;
    sprite = spr_street_fog_door_open;
    image = 0;
    timers[watch] = 10;
}

void street_fog_door::on_timer(int n)
{
    if (n != watch) return;
    // Looks again each step until the last picture is reached. on_animation_end holds the image
    // there, because a loop back to 0 would make this test wait again.
    if (image < frame_count() - 1) {
        timers[watch] = 1;
        return;
    }
    // The fog is gone: the door it hid works now, as if it had always been open.
    for (rt::Instance* i : rt::world().all_touching(*this, rt::Class::of<exit_door>()))
        if (auto* d = static_cast<exit_door*>(i); !d->active) d->finish_opening();
    destroy();
}

void street_fog_door::on_animation_end()
{
    // The waiting fog drifts on its loop; the dissolving one stops on its last picture.
    if (active) image = frame_count() - 1, image_speed = 0;
}

// ---- The leaf pile

leaf_shuffler::leaf_shuffler() { sprite = spr_leaf_shuffler; }

void leaf_shuffler::on_create()
{
    xscale = yscale = 2;
    // Its own place is the first destination, so a pile that nobody has sent counts as arrived on
    // its first step, bursts once and goes to rest.
    dest_x = x, dest_y = y;
    frame = 0;
    active = true;
    shuffle_emitter = rt::create_emitter({120, 450, 1});
    se = rt::particle_emitter_create(g::se_system1);
}

void leaf_shuffler::send(double dx, double dy, int from)
{
    dest_x = dx, dest_y = dy;
    // on_step raises frame before comparing it: with pause_frames at 60, a from of 0 starts the
    // travel on step 61 and a from of 60 on the very next step.
    frame = from;
    active = true;
}

void leaf_shuffler::rustle()
{
    rt::set_emitter_position(shuffle_emitter, x, y);
    if (!rt::is_playing(shuffle_sound))
        shuffle_sound = rt::play_sound_on(shuffle_emitter, snd_leaf_rustle_1, {.priority = 30, .loop = true});
}

void leaf_shuffler::hush()
{
    rt::stop(shuffle_sound);
    shuffle_sound = {};
}

void leaf_shuffler::travel()
{
    const double ax = rt::point_direction(x, y, dest_x, dest_y);
    // Snapping the last stretch makes x exactly dest_x, which arrived() needs, as it compares for
    // equality. The same holds for y.
    if (std::abs(dest_x - x) < move_speed)
        x = dest_x;
    else
        x += rt::lengthdir_x(move_speed, ax);
    const double ay = rt::point_direction(x, y, dest_x, dest_y);
    if (std::abs(dest_y - y) < move_speed)
        y = dest_y;
    else
        y += rt::lengthdir_y(move_speed, ay);
}

void leaf_shuffler::on_step()
{
    if (!active || g::monster_pause) return;
    rustle();
    frame += 1;
    if (frame % 12 == 0) fx::burst(se, fx::rectangle(x, y, x, y), pt::park_leaves1_part, 1);
    if (frame > pause_frames && !arrived()) travel();
    if (!arrived()) return;
    frame = 0;
    active = false;
    fx::burst(se, fx::rectangle(x, y, x, y), pt::park_leaves1_part, 8);
    hush();
}

void leaf_shuffler::on_clean_up()
{
    hush();
    if (rt::emitter_exists(shuffle_emitter)) rt::free_emitter(shuffle_emitter);
    shuffle_emitter = {};
    rt::particle_emitter_destroy(se);
}

// ---- The park's heaps of leaves

park_leaves1::park_leaves1() { sprite = spr_park_leaves1; }

void park_leaves1::setup(rt::ClassSetup& c) { c.collides<&park_leaves1::touch_shuffler>(); }

void park_leaves1::on_create()
{
    active = true;
    image_speed = 0;
}

void park_leaves1::rustle()
{
    if (!active) return;
    active = false;
    image = 0;
    image_speed = 1;
}

void park_leaves1::touch_shuffler(leaf_shuffler&)
{
    rustle();
    // Each step of contact winds the timer back to 2, so it can't run out while the pile is still
    // there.
    timers[ready] = 2; // ready again two steps after the pile has left it
}

void park_leaves1::on_timer(int n)
{
    if (n == ready) active = true;
}

void park_leaves1::on_animation_end()
{
    image = 0;
    image_speed = 0;
}

// ---- The far park

void park_parallax::on_create() { x_max = rt::world().room_width(); }

double park_parallax::strip_left(double cx) const
{
    const rt::SpriteData* s = rt::sprite_data(sprite);
    const double w = s ? s->width : 0;
    // With x at 0, cx at 1000 and both strip and view 640 wide, shift is 800 and the copies cover
    // 200 to 1480, short of the view's edge at 1640. One width less gives 160, covering 840 to
    // 2120. A width of 0 must skip the loop, which would never end.
    double shift = std::ceil((cx - x) / x_div);
    // Two copies must reach past the view's right edge.
    if (w > 0)
        while (cx + rt::view().width > cx - shift + 2 * w) shift -= w;
    return cx - shift;
}

void park_parallax::on_draw()
{
    const rt::SpriteData* s = rt::sprite_data(sprite);
    if (!s || s->width <= 0) return;
    const double cx = rt::view().x, cy = rt::view().y;
    if (cx >= x_max || cy > box().bottom) return;
    const double left = strip_left(cx);
    rt::draw_sprite(sprite, image, left, y);
    rt::draw_sprite(sprite, image, left + s->width, y);
}
