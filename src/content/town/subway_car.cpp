/*
 * Each step looks for the hero inside the box, and his presence arms timers: one starts the ride,
 * another runs out only after he has left. The ride is a state machine driven by one counter,
 * `frame`, which each stage resets as it hands over to the next. `side_left`, settled on his
 * arrival, decides which door shuts, which way the pictures run and which door opens at the end.
 * No departure is armed unless `find_doors()` has bound both doors.
 */
#include "content/town/subway_car.hpp"

#include "combat/hero_link.hpp"
#include "effects/screenshake.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"
#include "world/trigger_box.hpp"

#include <cmath>

MK_CLASS(subway_train, rt::Instance)

namespace {
const rt::Sound snd_subway_train_bg{"snd_subway_train_bg"};

int last_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? std::max(0, d->frame_count - 1) : 0;
}
} // namespace

subway_train::subway_train()
{
    sprite = world::spr_trigger_box;
    mask = world::spr_trigger_box;
    visible = false;
}

void subway_train::on_room_start()
{
    image_speed = 0;
    find_doors();
}

// Takes the first two doors whose origin lies in the box, edges included. With fewer than two,
// both refs stay as they were, and `hero_inside()` gives up on an empty one.
void subway_train::find_doors()
{
    const rt::Box b = box();
    exit_door* found[2] = {nullptr, nullptr};
    int n = 0;
    rt::each<exit_door>([&](exit_door& d) {
        if (n < 2 && d.x >= b.left && d.x <= b.right && d.y >= b.top && d.y <= b.bottom) found[n++] = &d;
    });
    if (n < 2) return;
    const bool second_right = found[1]->x >= found[0]->x;
    door_left = second_right ? found[1] : found[0];
    door_right = second_right ? found[0] : found[1];
}

void subway_train::on_step()
{
    if (rt::Instance* h = combat::hero(); h && overlaps(*h)) hero_inside(*h);
    if (active) ride();
}

void subway_train::hero_inside(const rt::Instance& hero)
{
    exit_door *l = door_left.get(), *r = door_right.get();
    if (!l || !r) return;
    auto in_doorway = [&](const exit_door& d) {
        const rt::Box b = d.box();
        return hero.x >= b.left && hero.x < b.right && hero.y >= b.top && hero.y < b.bottom;
    };
    // `ready_to_go` drops here so that one visit gives one departure, and the `hero_gone` timer
    // raises it again. `forced_to_go` skips the doorway test.
    if (ready_to_go && (forced_to_go || (!in_doorway(*l) && !in_doorway(*r)))) {
        ready_to_go = forced_to_go = false;
        (side_left ? l : r)->close();
        timers[depart] = go_delay;
    }
    if (player_arrive) {
        player_arrive = false;
        // The door nearer him is the one he came in by: shown open, the other shut.
        side_left = std::abs(hero.x - l->x) < std::abs(hero.x - r->x);
        exit_door& in = side_left ? *l : *r;
        exit_door& out = side_left ? *r : *l;
        in.active = true;
        in.image = in.last_frame();
        out.active = false;
        out.image = 0;
    }
    // Armed again on every step he is inside, so it runs out only once he has been gone for five
    // steps.
    timers[hero_gone] = 5;
}

void subway_train::on_timer(int n)
{
    switch (n) {
    case depart: active = true; break;
    case hero_gone:
        player_arrive = true;
        ready_to_go = true;
        break;
    case open_far_door:
        if (exit_door* d = (side_left ? door_right : door_left).get()) d->open();
        break;
    default: break;
    }
}

void subway_train::show(rt::Sprite s, int frame_shown)
{
    sprite = s;
    image = frame_shown;
}

void subway_train::ride()
{
    frame += 1;
    switch (state) {
    case starting:
        if (frame == 1) {
            create_screenshake_h(5, 8);
            rt::play_sound(snd_subway_train_bg, {.priority = 10});
        }
        if (frame >= start_delay) {
            state = pulling_out;
            // The counter rises before the switch, so -1 makes the next stage begin at 0.
            frame = -1;
            const rt::Sprite s = side_left ? spr_street_subway_train_left : spr_street_subway_train_right;
            show(s, last_of(s));
            visible = true;
        }
        break;
    case pulling_out: {
        // Runs backwards, `frame_speed` steps a picture: with last picture 9 and speed 2, frames 0
        // and 1 show 9, frame 2 shows 8, and frame 20 gives -1, which ends the stage.
        const int shown = last_of(sprite) - frame / frame_speed;
        if (shown >= 0) {
            image = shown;
        } else {
            show(spr_street_subway_train_light, last_of(spr_street_subway_train_light));
            frame = 0;
            state = riding;
        }
        break;
    }
    case riding: {
        const int last = last_of(sprite);
        if (frame < light_delay) {
            image = last;
            break;
        }
        if (frame == light_delay) create_screenshake_h(2, 3);
        // Tested only after the hold, so three light passes are followed by a fourth hold before
        // the platform arrives. Without `auto_stop` the passes go on and the count stays at its
        // maximum.
        if (light_cycle >= light_cycles_max && auto_stop) {
            frame = 0;
            state = pulling_in;
            show(side_left ? spr_street_subway_train_right : spr_street_subway_train_left, 0);
            break;
        }
        const int pass = (frame - light_delay) / frame_speed;
        const int shown = side_left ? last - pass : pass;
        if (shown < 0 || shown > last) {
            image = last;
            frame = -1; // the next step begins a new hold
            if (light_cycle < light_cycles_max) light_cycle += 1;
        } else {
            image = shown;
        }
        break;
    }
    case pulling_in: {
        const int shown = frame / frame_speed;
        if (shown <= last_of(sprite)) {
            image = shown;
            break;
        }
        visible = false;
        // Back to the starting values, so the car can ride again. `ready_to_go` is left down,
        // which keeps it from leaving again with the hero still aboard.
        state = starting;
        frame = 0;
        light_cycle = 0;
        active = false;
        create_screenshake_h(3, 3);
        timers[open_far_door] = 90;
        break;
    }
    default: break;
    }
}

void subway_train::on_draw()
{
    if (visible) rt::draw_sprite(sprite, image, x, y);
}
