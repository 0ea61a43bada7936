// The tendrils: a flourish on every beat, and their kind's action when ordered: fire, or a pump of the tanks.
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprite_size.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"

// Timers only raise the flags idling and action; on_step then plays the flourish or the action,
// the flourish first, and calls perform_action through on_user at action_frame. The fire kinds
// answer by drawing a growing fire and launching a meta_fireball when the action reaches its last
// frame. The heal kind may turn its action back into a flourish. Kinds choose their sprites in the
// constructor, because on_create already reads them.
MK_CLASS(meta_hair, rt::Instance)
MK_CLASS(meta_hair_fire1, meta_hair)
MK_CLASS(meta_hair_fire2, meta_hair_fire1)
MK_CLASS(meta_hair_fire3, meta_hair_fire1)
MK_CLASS(meta_hair_heal1, meta_hair)

namespace {
const rt::Sound snd_master_tp{"snd_master_tp"};
constexpr int fire_frame_speed = 4;
} // namespace

// ---- Every tendril

meta_hair::meta_hair()
{
    sprite = idle_sprite = action_sprite = spr_meta_tendril1;
    image_speed = 0;
}

void meta_hair::on_create()
{
    sprite = idle_sprite;
    image = 0;
}

void meta_hair::show_idle()
{
    frame = 0;
    image = 0;
    sprite = idle_sprite;
}

void meta_hair::on_timer(int n)
{
    switch (n) {
    case idle_timer:
        if (!action) idling = true;
        break;
    case action_timer:
        // Ordered during a flourish, it acts when the flourish is over.
        if (!idling && !(action && sprite == action_sprite)) {
            frame = 0;
            image = 0;
            sprite = action_sprite;
        }
        // A second order while the action plays does not restart it. During a flourish only this
        // flag is set.
        action = true;
        break;
    default: break;
    }
}

void meta_hair::on_user(int n)
{
    if (n == perform_action_op) perform_action();
}

void meta_hair::on_step()
{
    if (g::monster_pause) return;
    if (idling) {
        frame += 1;
        image = frame / idle_speed;
        if (image >= frame_count()) {
            show_idle();
            idling = false;
            // Must follow show_idle, which has just put the idle sprite back and set frame to 0
            // for the action.
            if (action) sprite = action_sprite;
        }
    } else if (action) {
        frame += 1;
        image = frame / action_speed;
        // frame is at least 1 here and grows by one a step, so an action_frame of 0 or less would
        // never match.
        if (frame == action_frame) on_user(perform_action_op);
        // perform_action may have cleared action and begun a flourish, which must not be ended
        // here.
        if (action && image >= frame_count()) {
            show_idle();
            action = false;
        }
    }
}

// ---- Fire

meta_hair_fire1::meta_hair_fire1()
{
    sprite = idle_sprite = spr_meta_tendril1_fire;
    action_sprite = spr_meta_tendril2_fire;
}

void meta_hair_fire1::on_create()
{
    meta_hair::on_create();
    // Counted on the idle sprite, not the one the action shows: 25 frames there give step 40.
    action_frame = 4 * (rt::sprite_frames(idle_sprite) - 15);
}

meta_hair_fire1::launch meta_hair_fire1::launch_angles() const
{
    // Angles run anticlockwise from 0 at the right. The sign of the turn picks the way round: 190
    // to 0 by +1 is 170 degrees through 270, by -1 it would be 190 degrees through 90.
    return xscale > 0 ? launch{190, 0, 1} : launch{350, 180, -1}; // a hook through straight down
}
meta_hair_fire1::launch meta_hair_fire2::launch_angles() const
{
    return xscale > 0 ? launch{170, 0, -1} : launch{10, 180, 1}; // a hook through straight up
}
meta_hair_fire1::launch meta_hair_fire3::launch_angles() const
{
    return xscale > 0 ? launch{20, 0, -1} : launch{160, 180, 1}; // a shallow bend
}

void meta_hair_fire1::perform_action()
{
    draw_fire = true;
    fire_frame = 0;
    timers[fire_timer] = fire_frame_speed;
    fireball_xscale = rt::choose({-1.0, 1.0});
    fireball_yscale = rt::choose({-1.0, 1.0});
    rt::play_sound_at(snd_master_tp, x, y, {120, 450, 1}, {.priority = 20});
}

void meta_hair_fire1::on_step()
{
    // Each paused step is given back to the timer, so the shot waits along with the animation that
    // meta_hair::on_step holds.
    if (g::monster_pause && timers[fire_timer].running()) timers[fire_timer] += 1;
    meta_hair::on_step();
}

void meta_hair_fire1::on_timer(int n)
{
    if (n != fire_timer) return meta_hair::on_timer(n);
    fire_frame += 1;
    // The timer rearms itself to advance the drawn fire until the tendril shows the last frame of
    // its action; then the ball takes over at the same spot.
    if (!(sprite == action_sprite && static_cast<int>(image) >= frame_count() - 1)) {
        timers[fire_timer] = fire_frame_speed;
        return;
    }
    draw_fire = false;
    const launch l = launch_angles();
    if (auto* f = rt::create<meta_fireball>(x, y, rt::layer_or_create("Monster_Effects", 80))) {
        f->start_angle = l.start;
        f->go_angle = l.go;
        f->rot_side = l.turn;
    }
}

void meta_hair_fire1::on_draw()
{
    draw_self();
    if (draw_fire)
        rt::draw_sprite(spr_meta_fireball_start, fire_frame, x, y,
                        {.xscale = fireball_xscale, .yscale = fireball_yscale});
}

// ---- Heal

meta_hair_heal1::meta_hair_heal1()
{
    sprite = idle_sprite = spr_meta_tendril1_heal;
    action_sprite = spr_meta_tendril2_heal;
}

void meta_hair_heal1::on_create()
{
    meta_hair::on_create();
    action_frame = 1;
}

void meta_hair_heal1::perform_action()
{
    // Its tank is broken: nothing to pump, so it only flourishes.
    if (!place_meeting<meta_container_empty>(x, y)) return;
    // This runs inside meta_hair::on_step at frame 1, so the action becomes a flourish before it
    // gets going.
    action = false;
    show_idle();
    idling = true;
}
