/*
 * Cycles a bell between rest and ringing. Touching the lever keeps setting the ring timer back, so
 * the timer can only run out once the lever is gone; the ring then plays the animation and sends
 * out a growing wave. The end of that animation arms the timer for a new lever, which closes the
 * loop.
 */
#include "content/mansion/mansion_bell.hpp"

#include "combat/hazards.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(mansion_bell, rt::Instance)
MK_CLASS(mansion_bell_lever, breakable)
MK_CLASS(mansion_bell_wave, circle_wave)

namespace {
const rt::Sprite spr_mansion_bell{"spr_mansion_bell"};
const rt::Sprite spr_mansion_bell_lever{"spr_mansion_bell_lever"};
constexpr rt::Colour cyan = rt::palette_colours[rt::ega::cyan];
} // namespace

// ---- the bell

mansion_bell::mansion_bell() { sprite = spr_mansion_bell; }

void mansion_bell::setup(rt::ClassSetup& c) { c.collides<&mansion_bell::touch_lever>(); }

void mansion_bell::on_create()
{
    // At rest the bell shows its last frame at speed 0; the first lever comes after 30 steps,
    // later ones after delay.
    image = frame_count() - 1;
    image_speed = 0;
    timers[lower_lever] = 30;
    delay = 330;
    wave_lenght = 30;
}

// While its lever hangs in it the ring stays put off; it comes two steps after the lever is gone.
void mansion_bell::touch_lever(mansion_bell_lever&) { timers[ring] = 2; }

void mansion_bell::on_timer(int n)
{
    switch (n) {
    case lower_lever:
        // A breakable takes a layer as it is made; the striker hangs just in front of the bell all the same.
        if (auto* lever = static_cast<mansion_bell_lever*>(rt::Class::of<mansion_bell_lever>().create(x, y, layer()))) {
            lever->set_depth(depth() - 1);
            lever->layer_start = {};
        }
        break;
    case ring: {
        image = 0;
        image_speed = 1; // its picture runs at a frame a step
        // The wave's length is written after creation, so that it replaces the 30 set in the
        // wave's on_create().
        if (auto* w = static_cast<mansion_bell_wave*>(rt::Class::of<mansion_bell_wave>().create_at_depth(x, y, 25)))
            w->circle_step_max = wave_lenght;
        rt::play_sound_at(snd_mansion_bell, x, y, {160, 400, 1}, {.priority = 30});
        break;
    }
    default: break;
    }
}

void mansion_bell::on_animation_end()
{
    // Speed 0 means the bell is at rest, and an animation end then must not arm another lever.
    if (image_speed == 0) return;
    image = frame_count() - 1;
    image_speed = 0;
    timers[lower_lever] = delay;
}

// ---- the lever

mansion_bell_lever::mansion_bell_lever() { sprite = spr_mansion_bell_lever; }

void mansion_bell_lever::on_create()
{
    breakable::on_create();
    hp = hp_max = 1;
    image_speed = 0;
    timers[swing] = 150;
    summoned = true;
    in_background = true;
}

void mansion_bell_lever::on_timer(int n)
{
    // Number 0 is taken by the swing here, so breakable receives only the other timers.
    if (n != swing) {
        breakable::on_timer(n);
        return;
    }
    // With four frames, the lever rests 150 steps on frame 0, shows 1, 2 and 3 for 6 steps each,
    // then rests again.
    image += 1;
    if (image >= frame_count()) {
        image = 0;
        timers[swing] = 150;
    } else {
        timers[swing] = 6;
    }
}

void mansion_bell_lever::take_damage()
{
    const rt::View& v = rt::view();
    // Hits count only within 8 pixels of the view, edges excluded: with v.x at 100, a lever at 92
    // ignores them and one at 93 does not.
    if (x > v.x - 8 && x < v.right() + 8 && y > v.y - 8 && y < v.bottom() + 8) breakable::take_damage();
}

void mansion_bell_lever::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.flat = rt::Paint(rt::c_white);
    rt::draw_sprite(sprite, image, x, y, look);
}

// ---- the ring

mansion_bell_wave::mansion_bell_wave()
{
    sprite = spr_empty_hitbox_center_round;
    visible = true;
}

void mansion_bell_wave::on_create()
{
    circle_color_n = 2;
    circle_r_start = 8;
    circle_inc = 4;
    circle_step_max = 30;
}

void mansion_bell_wave::on_step()
{
    circle_wave::on_step();
    // The base step may have ended the wave, so its scale is left alone then.
    if (!exists()) return;
    // Truncation makes the box grow in whole units: radius 8 gives scale 1, 20 gives 2 and 24
    // gives 3.
    xscale = yscale = std::trunc(circle_r * 2 / 16);
}

void mansion_bell_wave::on_draw()
{
    if (circle_step <= 0) return;
    circle_wave::on_draw();
    rt::draw_circle(x, y, circle_r * 7 / 8, cyan, true);
}
