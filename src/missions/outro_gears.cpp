// The gears scene: the wheel turns while the lock slides out of its bolt, the wheel winds down, and the door opens
// on a column of light that leads straight to the skull.
#include "missions/outro.hpp"

#include "core/music.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {

const rt::Sprite spr_outro_gears_door{"spr_outro_gears_door"}, spr_outro_gears_g_base{"spr_outro_gears_g_base"};
const rt::Sprite spr_outro_gears_lock{"spr_outro_gears_lock"}, spr_outro_gears_cover{"spr_outro_gears_cover"};
const rt::Sprite spr_outro_gears_light{"spr_outro_gears_light"};
const rt::Sound snd_sewer_grate_close{"snd_sewer_grate_close"}, snd_moving_wall1{"snd_moving_wall1"};
const rt::Sound snd_door_open{"snd_door_open"};

// Where the lock's shadow and the cover darken what lies under them.
const rt::InkMap shade = [] {
    rt::InkMap m = rt::identity_map();
    // Each entry is rewritten from its own ink number: 15 becomes 7; 7, 11 and 14 become 8; all
    // others become 0. Where two shaded areas overlap the map applies twice, so 15 ends as 8.
    for (rt::Ink& i : m) i = i == 15 ? 7 : i == 7 || i == 14 || i == 11 ? 8 : 0;
    return m;
}();

// Works on a sprite the object does not wear, which the door needs for its light;
// missions::last_frame takes an instance. A sprite without data gives 0.
int last_frame(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? std::max(0, d->frame_count - 1) : 0;
}

} // namespace

void outro_gears_g_base::on_create()
{
    sprite = spr_outro_gears_g_base;
    image_speed = 0;
    timers[wake] = 180;
}

void outro_gears_g_base::on_timer(int n)
{
    if (n == wake) {
        image -= 1;
        timers[turn] = 20;
        return;
    }
    if (n != turn) return;
    image = image + 1 >= frame_count() ? 0 : image + 1;
    // The lock's existence is the signal: the wheel turns a frame every 4 steps until the lock
    // destroys itself.
    if (rt::exists<outro_gears_lock>()) {
        timers[turn] = 4;
        return;
    }
    // The lock is out: three last turns, each a grind of the grate, slower and slower; the fourth is the last.
    static constexpr int waits[3] = {8, 12, 16};
    if (slow_turns < 3) {
        // The first of these stops ends the looping grate that the door started at 190; the later
        // ones cut off the previous grind before the next.
        rt::stop(snd_sewer_grate_close);
        rt::play_sound(snd_sewer_grate_close);
        timers[turn] = waits[slow_turns++];
    }
}

MK_CLASS(outro_gears_g_base, rt::Instance)

void outro_gears_lock::on_create()
{
    sprite = spr_outro_gears_lock;
    timers[slide] = 240;
}

void outro_gears_lock::on_timer(int n)
{
    if (n == slide) sliding = true;
}

void outro_gears_lock::on_step()
{
    if (!sliding) return;
    // A mirrored lock slides right, others left. The speed used is 0.2 on the first step and 0.3
    // on the next, and it stops growing at 2.
    x += xscale < 0 ? slide_speed : -slide_speed;
    slide_speed = std::min(2.0, slide_speed + 0.1);
    const rt::Box b = box();
    // Once wholly off the 384-pixel screen, the lock sets off the rest of the scene: the door's
    // `open` timer has no other start here, and destroying the lock lets the wheel wind down.
    if (b.right < 0 || b.left > 384) {
        rt::set_layer_visible(rt::find_layer("Lock_FG"), false);
        if (auto* door = rt::first<outro_gears_door>()) door->timers[outro_gears_door::open] = 10;
        destroy();
    }
}

void outro_gears_lock::on_draw()
{
    const rt::Box b = box();
    // The shadow is a recolouring of what is already drawn, 6 pixels wider than the lock on both
    // sides and reaching 8 below it, so it must come before draw_self().
    rt::recolour(shade, b.left - 6, b.top + 4, b.right + 6, b.bottom + 8);
    draw_self();
}

MK_CLASS(outro_gears_lock, rt::Instance)

void outro_gears_cover::on_draw()
{
    // The cover has no create event, so it takes its sprite here, ahead of box(), which depends on
    // it.
    sprite = spr_outro_gears_cover;
    const rt::Box b = box();
    rt::recolour(shade, b.left, b.top, b.right, b.bottom);
    draw_self();
}

MK_CLASS(outro_gears_cover, rt::Instance)

void outro_gears_door::on_create()
{
    sprite = spr_outro_gears_door;
    image_speed = 0;
    missions::outro_fade(15, false);
    // The grate starts 10 steps after the wheel wakes at 180, and so 10 before its first turn at
    // 200.
    timers[grate] = 190;
    timers[music] = 1;
}

void outro_gears_door::on_timer(int n)
{
    switch (n) {
    case music: core::music_stop(30, 5); break;
    case grate: {
        rt::PlayOptions loop;
        loop.loop = true;
        rt::play_sound(snd_sewer_grate_close, loop);
        break;
    }
    case open:
        opening = true;
        if (!rt::is_playing(snd_moving_wall1)) {
            rt::PlayOptions loop;
            loop.loop = true;
            rt::play_sound(snd_moving_wall1, loop);
        }
        timers[light_step] = 10;
        break;
    case light_step:
        ++light_frame;
        // The door shows picture 0 for light frames 0 to 4, picture 1 for 5 to 8, and picture 2
        // from 9 on.
        image = light_frame > 8 ? 2 : light_frame > 4 ? 1 : 0;
        // The scene ends one tick after the last light frame: with 12 frames that is the 13th
        // tick, 130 steps after `open`. The skull room is named directly, so this must agree with
        // the order in outro_rooms().
        if (light_frame > last_frame(spr_outro_gears_light)) {
            rt::play_sound(snd_door_open);
            if (rt::Room r = rt::Room::find("room_outro_scene_skull")) rt::world().goto_room(r);
            break;
        }
        timers[light_step] = 10;
        break;
    default: break;
    }
}

void outro_gears_door::on_draw()
{
    draw_self();
    if (light_frame < 0) return;
    const rt::SpriteData* d = rt::sprite_data(spr_outro_gears_light);
    const double w = d ? d->width : 16;
    // `light_frame` goes one past the end on the tick that leaves the room, so the min holds the
    // last frame. The column is centred on the door and spans the view's full height.
    rt::draw_sprite_stretched(spr_outro_gears_light, std::min(light_frame, last_frame(spr_outro_gears_light)),
                              x - w / 2, rt::view().y, w, 216);
}

MK_CLASS(outro_gears_door, rt::Instance)
