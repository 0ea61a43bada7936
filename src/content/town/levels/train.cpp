// The station out of time and the ghost train's car: the approach's spook flicker (three layers of the room that
// flash with white noise while the hero walks the stairs down), its trigger zones, the train that pulls in and
// glitches red with faces before it swallows the hero, and the doors of both rooms.
#include "content/town/levels/train.hpp"

#include "combat/hero_link.hpp"
#include "core/game_controller.hpp"
#include "effects/screenshake.hpp"
#include "rooms/room_train.hpp"
#include "rooms/room_train_intro.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprite_size.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/player_exit.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(streett_event_spook, rt::Instance)
MK_CLASS(streett_event_spook1, rt::Instance)
MK_CLASS(streett_event_flash, rt::Instance)
MK_CLASS(streett_event_sprite, streett_event_flash)
MK_CLASS(streett_event_tile, streett_event_flash)
MK_CLASS(subway_train_boss_appear, rt::Instance)
MK_CLASS(train_spook_picture, rt::Instance)
MK_CLASS(train_spook_static, rt::Instance)
MK_CLASS(train_car_wall, rt::Instance)

namespace {
using namespace world;
namespace intro = rooms::room_train_intro;
namespace arena = rooms::room_train;

const rt::Sound snd_whitenoise1{"snd_whitenoise1"}, snd_whitenoise2{"snd_whitenoise2"};
const rt::Sound snd_subway_train_bg{"snd_subway_train_bg"};
const rt::Sound snd_subway_train_transform1{"snd_subway_train_transform1"};
const rt::Music msc_bg_danger1{"msc_bg_danger1"};

const DoorTable doors{
    // Up from the concourse to the old platform; its door is drawn open, the way the hero came.
    door_pair("streett_door1", {.open = true, .bounds = intro::ghost_platform},
              {.open = true, .bounds = intro::concourse}),
    door_pair("streett_door2", {.open = true, .bounds = arena::car}, {.bounds = arena::under_car}),
    room_exit("streett_door_exit", {.open = true}),
};

const ZoneTable zones{
    camera_zone("streett_camera_change1", hero_x < zone_x, {.top = 0, .bot = whole}, {.bot = intro::street.bot}),
    // Down the stairs the view drops to the concourse and runs its whole length.
    camera_zone("streett_camera_change2", hero_x < zone_x, {.top = 0, .bot = whole, .r = 1120},
                {.top = intro::concourse.top, .r = intro::concourse.r}),
};

} // namespace

// The way out of the car is no door of the car's until the train is dead: the corpse shows it where it opens.
MK_PRESET(exit_door, streett_door2_2) { self.visible = false; }

namespace {
rt::Instance* touching_hero(const rt::Instance& self)
{
    // Null means either that there is no hero or that he is outside the box, so callers need a
    // single test.
    rt::Instance* h = combat::hero();
    return h && self.overlaps(*h) ? h : nullptr;
}

void show(rt::Layer l, bool shown)
{
    // An empty layer handle is skipped, which lets the flicker run in a room that lacks one of the
    // layers.
    if (l) rt::set_layer_visible(l, shown);
}

bool shown(rt::Layer l)
{
    const rt::LayerData* d = rt::layer_data(l);
    // A layer without data counts as hidden, so it never keeps a noise playing.
    return d && d->visible;
}

rt::Layer hidden_layer(const char* name)
{
    rt::Layer l = rt::find_layer(name);
    show(l, false);
    return l;
}

} // namespace

// ---- The spook flicker

void train_spook_picture::on_create()
{
    image_speed = 0;
    // The room's placement may carry a "picture" number that picks the frame. Without a placement
    // or that field the image stays as it was.
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("picture")) image = f->number;
}

void train_car_wall::on_create()
{
    image_speed = 0;
    // This is the same frame the arriving train starts from in run(), held still here.
    image = rt::sprite_last_frame(sprite);
}

void train_spook_static::on_draw()
{
    // Drawn from the effects' generator: what the static looks like decides nothing.
    const rt::View& v = rt::view();
    rt::Random& r = rt::effects_rng();
    // Three to six bands are drawn, all rolled afresh on each draw, so no band is remembered from
    // one frame to the next.
    const int bands = 3 + static_cast<int>(r.unit() * 4);
    for (int k = 0; k < bands; ++k) {
        const double by = v.y + r.unit() * 216, bh = 1 + r.unit() * 3;
        const double bx = v.x + r.unit() * 200, bw = 40 + r.unit() * 184;
        // The second roll is made only when the first fails: half the bands are dark grey, 0.5 *
        // 0.7 = 35% light grey and the remaining 15% red.
        const rt::Ink ink = r.unit() < 0.5 ? rt::ega::dark_grey : (r.unit() < 0.7 ? rt::ega::light_grey : rt::ega::red);
        rt::draw_rectangle(bx, by, bx + bw, by + bh, rt::Paint{ink}, false, 0.5);
    }
}

streett_event_spook::streett_event_spook()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void streett_event_spook::on_room_start()
{
    // The handles are kept for the timers, and all three layers start hidden whatever the room's
    // own setting.
    effect_layer = hidden_layer("Spook_Effect");
    sprite_layer = hidden_layer("Spook_Sprites");
    tile_layer = hidden_layer("Spook_Tiles_1");
}

void streett_event_spook::on_timer(int n)
{
    switch (n) {
    case tile_on:
        show(tile_layer, true);
        timers[tile_off] = spook_delay + rt::irandom(spook_random);
        break;
    case tile_off:
        show(tile_layer, false);
        // Only a roll of 0 flashes the layer again, 8 steps later. After any other roll it stays
        // dark until a streett_event_tile zone sets tile_on; the sprite layer works the same way
        // with its own zone.
        if (rt::irandom(3) == 0) timers[tile_on] = 8;
        break;
    case sprite_on:
        show(sprite_layer, true);
        timers[sprite_off] = spook_delay + rt::irandom(spook_random);
        break;
    case sprite_off:
        show(sprite_layer, false);
        if (rt::irandom(3) == 0) timers[sprite_on] = 8;
        break;
    case effect_on:
        show(effect_layer, true);
        timers[effect_off] = 5 + rt::irandom(15);
        break;
    case effect_off:
        show(effect_layer, false);
        // Unlike the other two, this layer always books its next flash, so it goes on until
        // end_flicker destroys the director.
        timers[effect_on] = 5 + rt::irandom(145);
        break;
    case end_flicker:
        rt::stop(snd_whitenoise1);
        rt::stop(snd_whitenoise2);
        show(effect_layer, false);
        show(sprite_layer, false);
        show(tile_layer, false);
        destroy();
        break;
    default: break;
    }
}

void streett_event_spook::on_step()
{
    rt::Instance* h = combat::hero();
    if (!active) {
        if (h && overlaps(*h)) {
            // The three layers get separate random starts so that they don't flash in step. The
            // effect layer holds off for at least 60 steps.
            timers[tile_on] = 1 + rt::irandom(12);
            timers[sprite_on] = 1 + rt::irandom(12);
            timers[effect_on] = 60 + rt::irandom(12);
            active = true;
            level_event::change_music(msc_bg_danger1, 1, 200, 4);
        }
    } else {
        // An unchanged position since the last step means the hero stands still.
        if (h && h->x == last_x && h->y == last_y) {
            if (rt::exists<player_exit>()) {
                show(sprite_layer, true);
                show(tile_layer, true);
                timers[end_flicker] = 2;
            } else {
                // While he stands still a flash may be cut short on any step. Its off timer keeps
                // running, so the roll for a repeat is still made.
                if (rt::irandom(15) == 0) show(sprite_layer, false);
                if (rt::irandom(15) == 0) show(tile_layer, false);
            }
        }
        // The layers themselves are asked, not the timers, so what a streett_event_spook1 zone
        // shows gets its noise too. The is_playing tests keep a loop from being started anew on
        // every step.
        const bool flashing = shown(sprite_layer) || shown(tile_layer);
        if (flashing && !rt::is_playing(snd_whitenoise2)) {
            rt::stop(snd_whitenoise1);
            rt::play_sound(snd_whitenoise2, {.priority = 20, .loop = true, .gain = 0.5});
        } else if (shown(effect_layer) && !rt::is_playing(snd_whitenoise1)) {
            rt::play_sound(snd_whitenoise1, {.priority = 20, .loop = true, .gain = 0.35});
        }
        if (!flashing && rt::is_playing(snd_whitenoise2)) rt::stop(snd_whitenoise2);
        if (!shown(effect_layer) && rt::is_playing(snd_whitenoise1)) rt::stop(snd_whitenoise1);
    }
    // This must follow the comparison above, and it also runs before the flicker is active, so the
    // first active step already has a real position to compare with.
    if (h) last_x = h->x, last_y = h->y;
}

void streett_event_spook::on_clean_up()
{
    // Both noises loop, so they need an explicit stop if the director goes before end_flicker has
    // run.
    rt::stop(snd_whitenoise1);
    rt::stop(snd_whitenoise2);
}

streett_event_spook1::streett_event_spook1()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void streett_event_spook1::on_step()
{
    if (!touching_hero(*this)) return;
    show(rt::find_layer("Spook_Sprites"), true);
    show(rt::find_layer("Spook_Tiles_1"), true);
    // Every step of contact puts the count back to 5, so it cannot run out while the hero is
    // inside.
    timers[0] = 5;
}

void streett_event_spook1::on_timer(int n)
{
    if (n != 0) return;
    show(rt::find_layer("Spook_Sprites"), false);
    show(rt::find_layer("Spook_Tiles_1"), false);
}

streett_event_flash::streett_event_flash()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void streett_event_flash::on_step()
{
    if (!active || !touching_hero(*this)) return;
    streett_event_spook* spook = rt::first<streett_event_spook>();
    // Leaving here before active is cleared keeps the zone armed when there is no director to
    // tell.
    if (!spook) return;
    active = false;
    timers[rearm] = 120;
    // The virtual director_timer() picks the layer. Any count already running on that timer is
    // replaced.
    spook->timers[director_timer()] = 1 + rt::irandom(12);
    // The shift is measured from xstart, not from the present x, so repeated use never carries the
    // zone more than 32 pixels away.
    x = xstart + rt::irandom_range(-32, 32);
}

void streett_event_flash::on_timer(int n)
{
    if (n == rearm) active = true;
}

// ---- The train pulls in

subway_train_boss_appear::subway_train_boss_appear()
{
    sprite = spr_street_subway_train_right;
    visible = false;
}

// run() picks each frame by hand, so the sprite must not animate by itself.
void subway_train_boss_appear::on_create() { image_speed = 0; }

void subway_train_boss_appear::on_step()
{
    if (ready_to_go) {
        rt::Instance* h = touching_hero(*this);
        // The scene waits while another pause is in force. Once it has its own hold, clearing
        // ready_to_go makes this happen a single time.
        if (h && !rt::exists<player_pause_marker>()) {
            h->xscale = 1;
            hold.take(Hold::timer_only, *this);
            ready_to_go = false;
            timers[shut_door] = 60;
        }
    }
    if (active) run();
}

void subway_train_boss_appear::on_timer(int n)
{
    if (n == shut_door) {
        // The start is booked whether or not a door is found. From the hero's touch, the door
        // shuts at 60 steps and the train goes active at 180.
        timers[start] = 120;
        if (auto* d = place<exit_door>(x, y)) d->close();
    } else if (n == start) {
        active = true;
    }
}

void subway_train_boss_appear::run()
{
    frame += 1;
    switch (state) {
    case shake:
        if (frame == 1) {
            create_screenshake_h(5, 8);
            rt::play_sound_at(snd_subway_train_bg, x + 160, y + 48, {200, 600, 1}, {.priority = 40});
        }
        if (frame == start_delay) {
            state = arrival;
            // run() adds one before it looks at the state, so -1 makes the next state begin at
            // frame 0.
            frame = -1;
            sprite = spr_street_subway_train_right;
            image = rt::sprite_last_frame(sprite);
            visible = true;
        }
        break;
    case arrival: {
        // The strip plays backwards, two steps to a frame. If the last frame is 9, steps 0 and 1
        // show 9, steps 18 and 19 show 0, and step 20 gives -1, which starts the glitch.
        const int shown_frame = rt::sprite_last_frame(sprite) - frame / 2;
        if (shown_frame < 0) {
            sprite = spr_street_subway_train_light;
            image = rt::sprite_last_frame(sprite);
            frame = 0;
            state = glitch;
        } else {
            image = shown_frame;
        }
        break;
    }
    case glitch: glitch_wave(); break;
    default: break;
    }
}

void subway_train_boss_appear::draw_up_glitch()
{
    const int w = rt::sprite_width(red_sprite, 336), h = rt::sprite_height(red_sprite, 96);
    red1_x = 4.0 + rt::irandom(w / 2);
    red1_y = rt::irandom(h - 32);
    red1_w = 32.0 + rt::irandom(w);
    red1_h = 8.0 + rt::irandom(32);
    // The width is cut at the picture's right edge: in a picture 336 wide, a start of 100 and a
    // width of 300 leave 236. The second rectangle's height is cut at the bottom in the same way.
    red1_w = std::min(red1_w, w - red1_x);
    // The first wave stops here, with one rectangle, no faces and no random shift.
    if (wave < 2) return;
    red2_on = true;
    red2_x = 16.0 + rt::irandom(h - 64);
    red2_y = 4.0 + rt::irandom(h / 2);
    red2_w = 4.0 + rt::irandom(32);
    red2_h = 8.0 + rt::irandom(h);
    red2_h = std::min(red2_h, h - red2_y);
    // The upper limit of the roll grows with the wave. With go_length 180 it is 0 at frame 20 and
    // 2 at frame 90, and monster_frames caps the result at 3.
    monster_on = std::min(monster_frames, rt::irandom(std::lround(4.0 * frame / go_length)));
    // In the second wave this means past frame 150. Changes come at most 19 steps apart, so one
    // always falls in that last stretch, and red_all is never cleared again.
    if (frame > go_length - 30) red_all = true;
    if (red_all) monster_on = 7;
    monster_random_x = rt::irandom_range(-4, 4);
    monster_random_y = rt::irandom_range(-4, 4);
    // All seven rows are picked every time, and on_draw() uses only the first monster_on of them.
    pick_pictures(rt::irandom(11), [] { return rt::irandom(11); });
}

void subway_train_boss_appear::glitch_wave()
{
    // The first wave glitches for 60 of its 240 steps and then rests. The second has a glitch
    // length of 240 but ends at 180, so it never reaches the quiet branch below.
    const int glitch_length = wave == 1 ? glitch_length1 : glitch_length2;
    if (frame == go_length / 2) create_screenshake_h(3, 5);
    if (frame < glitch_length) {
        if (!rt::is_playing(snd_subway_train_transform1))
            rt::play_sound(snd_subway_train_transform1, {.priority = 40, .gain = 0.8});
        red1_on = true;
        if (glitch_change) {
            draw_up_glitch();
            glitch_change = false;
            // Short and long gaps take turns: after 6 or less comes at least 10, after 12 or more
            // at most 6, and anything between draws from 4 upwards.
            glitch_speed = glitch_speed <= 6    ? 10 + rt::irandom(8)
                           : glitch_speed >= 12 ? 2 + rt::irandom(4)
                                                : 4 + rt::irandom(10);
        } else if (--glitch_speed <= 0) {
            glitch_change = true;
        }
    } else {
        rt::stop(snd_subway_train_transform1);
        red1_on = red2_on = false;
        monster_on = 0;
    }
    if (frame < go_length) return;
    frame = -1;
    wave += 1;
    if (wave < 3) {
        create_screenshake_h(10, 8);
        go_length = 180;
        return;
    }
    if (game_controller* c = core::level_controller()) c->no_transition = true;
    // The hold is released before the room changes. on_clean_up() ends it too, which covers a
    // train removed before its second wave is over.
    hold.end();
    core::end_loose_holds();
    rt::world().goto_room(rt::Room::find("room_train"));
}

void subway_train_boss_appear::on_draw()
{
    if (!visible) return;
    draw_self();
    const double ox = x + 16, oy = y;
    if (red_all) {
        rt::draw_sprite(red_sprite, 0, ox, oy);
        rt::draw_sprite(spr_street_subway_train_spook12, 0, x + 48, y);
    } else {
        auto part = [&](double rx, double ry, double rw, double rh) {
            // Only the target is shifted by the random offset, not the part cut from the picture,
            // so the red piece looks torn out of place.
            rt::draw_sprite_part(red_sprite, 0, static_cast<int>(rx), static_cast<int>(ry), static_cast<int>(rw),
                                 static_cast<int>(rh), ox + rx + monster_random_x, oy + ry + monster_random_y);
        };
        if (red1_on) part(red1_x, red1_y, red1_w, red1_h);
        if (red2_on) part(red2_x, red2_y, red2_w, red2_h);
    }
    // The second bound keeps the index inside monster_frame even if monster_on is raised above
    // seven.
    for (int k = 0; k < monster_on && k < static_cast<int>(monster_frame.size()); ++k) {
        const spook_row& row = monster_draw[static_cast<std::size_t>(monster_frame[static_cast<std::size_t>(k)])];
        rt::draw_sprite(row.sprite, row.frame, ox + row.dx + monster_random_x, oy + row.dy + monster_random_y);
    }
}

void subway_train_boss_appear::on_clean_up()
{
    rt::stop(snd_subway_train_transform1);
    hold.end();
}
