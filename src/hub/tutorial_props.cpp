/*
 * Runs the fixtures of the training rooms: doors to the next section, a field of lightning that
 * throws the hero back, and a hint arrow. The door types build on each other, each calling its
 * parent's on_create before changing fields. The field chains its own timers for the bolts, while
 * hero contact arrives through a collision handler and launches a player_push. The arrow counts
 * the steps it spends on screen before it shows, and goes away once the hero reaches it.
 */
#include "hub/tutorial_props.hpp"

#include "combat/hero_effects.hpp"
#include "combat/player_playable.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/level_types.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(tutorial_door1, exit_door)
MK_CLASS(tutorial_door2, tutorial_door1)
MK_CLASS(tutorial_force_field, rt::Instance)
MK_CLASS(tutorial_arrow, rt::Instance)

namespace {
const rt::Colour light_green = rt::make_colour(85, 255, 85);
constexpr int arrow_patience = 450;
} // namespace

// ---- Section doors

void tutorial_door1::on_create()
{
    // The base runs first because the lines below overwrite fields of exit_door.
    exit_door::on_create();
    dest_x = x + 384;
    dest_y = y + 16;
    camera_view_top = 0;
    camera_view_bot = rt::world().room_height();
    camera_view_l = 0;
    camera_view_r = 384;
    next_area = false;
    active = true;
    image = last_frame();
}

void tutorial_door2::on_create()
{
    tutorial_door1::on_create();
    // Must follow the parent's on_create, which sets active and the last frame.
    active = false;
    image = 0;
}

// ---- The force field

tutorial_force_field::tutorial_force_field()
{
    sprite = spr_tutorial_force_field;
    visible = false;
}

void tutorial_force_field::setup(rt::ClassSetup& c) { c.collides<&tutorial_force_field::touch_hero>(); }

void tutorial_force_field::on_create()
{
    // Measured once, so the bolts and the centre assume the field never moves or changes size.
    const rt::Box b = box();
    bolt_top = b.top;
    bolt_bottom = b.bottom;
    centre = x + b.width() / 2.0;
    se = rt::particle_emitter_create(g::se_system2);
    timers[watch_view] = 5;
}

// Tests x alone, not the width: a field whose x has left the view on the left counts as out of
// view even if part of it still shows.
bool tutorial_force_field::in_view() const
{
    const rt::View& v = rt::view();
    return x > v.x && x < v.right();
}

template <class F> void tutorial_force_field::each_column(F&& f) const
{
    // Columns are 16 px wide with the bolt in the middle: if right is x + 32, f gets x + 8 and x +
    // 24.
    const double right = box().right;
    for (double cx = x + 8; cx - 8 < right; cx += 16) f(cx);
}

void tutorial_force_field::on_timer(int n)
{
    switch (n) {
    case watch_view:
        if (in_view())
            timers[bolts] = 1;
        else
            timers[watch_view] = 5;
        break;
    case bolts:
        if (!in_view()) break; // the bolts stop for good; the field still pushes
        each_column([&](double cx) {
            create_lightning_x({.from = {cx, bolt_top},
                                .to = {cx, bolt_bottom},
                                .cycles = 8,
                                .duration = 4,
                                .colour = light_green,
                                .thickness = 3,
                                .segment = 16,
                                .depth = depth()});
            create_lightning({.from = {cx, bolt_top},
                              .to = {cx, bolt_bottom},
                              .cycles = 8,
                              .duration = 4,
                              .colour = rt::c_white,
                              .segment = 16,
                              .depth = depth()});
        });
        // Bolts and flicker restart each other, giving a 40-step cycle: 32 steps to the flicker,
        // then 8 to the next bolts.
        timers[flicker] = 32;
        break;
    case flicker:
        if (!in_view()) break;
        each_column([&](double cx) {
            create_lightning_x({.from = {cx, bolt_top},
                                .to = {cx, bolt_bottom},
                                .cycles = 4,
                                .duration = 2,
                                .colour = rt::c_white,
                                .thickness = 3,
                                .segment = 16,
                                .depth = depth()});
        });
        timers[bolts] = 8;
        break;
    case push_over:
        if (pusher) timers[push_over] = 1;
        break;
    default: break;
    }
}

void tutorial_force_field::touch_hero(player_playable& hero)
{
    // An invulnerable hero gets neither push nor sparks, which is how an evade passes through.
    if (hero.invul) return;
    const rt::Box fb = box();
    // One push at a time; the sparks below still fly on each contact.
    if (!pusher) {
        rt::play_sound(snd_zap_attack_2, {.priority = 30});
        const double facing = hero.facing();
        const double depth_in = facing > 0 ? hero.x - x : fb.right - hero.x;
        auto* push = rt::create<player_push>(hero.x, hero.y);
        push->character = &hero;
        // The push goes against the facing and grows with depth: facing right (1) and 10 px in, it
        // is -(12 + 4) = -16.
        push->x_push = -(12 + 0.4 * depth_in) * facing;
        push->y_push = hero.grounded > 0 ? 0 : -1;
        pusher = push;
        timers[push_over] = 8;
    }
    const rt::Box hb = hero.box();
    // The sparks come from a 4 px strip on the side of the hero nearer the centre and fly away
    // from it. The particle type is shared, so its direction is set before each burst.
    const bool right_of_centre = hero.x > centre;
    const double sx = right_of_centre ? hb.left : hb.right - 4;
    pt::tutorial_field->set_direction(right_of_centre ? 0 : 120, right_of_centre ? 60 : 180);
    fx::burst(se, fx::rectangle(sx, hb.top + 4, sx + 4, hb.bottom - 4), pt::tutorial_field, 15);
}

// ---- The hint arrow

tutorial_arrow::tutorial_arrow() { sprite = spr_tutorial_arrow; }

void tutorial_arrow::setup(rt::ClassSetup& c) { c.collides<&tutorial_arrow::touch_hero>(); }

void tutorial_arrow::touch_hero(player_playable&) { destroy(); }

void tutorial_arrow::on_create()
{
    visible = false;
    image_speed = 0.05;
}

void tutorial_arrow::on_step()
{
    // Steps off screen pause the count without resetting it.
    if (on_screen_check_other(*this, 0, 0) && ++seen_steps >= arrow_patience) visible = true;
    if (auto* hero = rt::first<player_playable>()) {
        const rt::Box a = box(), h = hero->box();
        // The arrow's box is tested 18 px lower, so a hero below it counts as having arrived. This
        // also removes an arrow that has not shown yet.
        const bool under = h.left < a.right && a.left < h.right && h.top < a.bottom + 18 && a.top + 18 < h.bottom;
        if (under) destroy();
    }
}
