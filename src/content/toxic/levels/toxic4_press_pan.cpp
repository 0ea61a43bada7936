/*
 * Moves the view to the idle presses, starts them and moves it back, on a fixed clock. Counted
 * from the shot, the view leaves at 60 steps, the presses start at 210 and the view returns at
 * 330.
 */
#include "content/toxic/levels/toxic4_press_pan.hpp"

#include "content/toxic/factory_machines.hpp"
#include "core/globals.hpp"
#include "world/arena.hpp"

MK_CLASS(toxic4_press_pan, scene)
MK_CLASS(toxic4_lever1, lever_active)

namespace {
const rt::Sprite spr_trigger_box{"spr_trigger_box"};
} // namespace

toxic4_press_pan::toxic4_press_pan()
{
    sprite = spr_trigger_box; // its box, for the room; never shown
    visible = false;
    runs_while_paused = false; // the pan waits out a pause of the monsters like the room's other events
}

void toxic4_press_pan::on_user(int n)
{
    if (n == start_press_pan_op) start_press_pan();
}

void toxic4_press_pan::start_press_pan()
{
    // The lever and on_user() both lead here; a second start would save the shifted view as the
    // one to return to.
    if (started) return;
    started = true;
    hold.take(Hold::timer_only, *this);
    then(glide_over, 60);
}

void toxic4_press_pan::on_wave(int n)
{
    switch (Wave(n)) {
    case glide_over:
        view_r_temp = g::view_r, view_l_temp = g::view_l, view_top_temp = g::view_top;
        g::view_r = x;
        g::view_l = x - 400;
        g::view_top = y;
        level_event::glide();
        then(start_presses, 150);
        break;
    case start_presses:
        rt::each<factory_press>([](factory_press& p) {
            // The match is exact, and a press already running at this height would have its wait
            // reset too.
            if (p.y != press_row) return;
            p.active = true;
            // Ten steps of the wait remain: a move_delay of 240 gives frame 230.
            p.frame = p.move_delay - 10;
        });
        then(glide_back, 120);
        break;
    case glide_back:
        g::view_r = view_r_temp, g::view_l = view_l_temp, g::view_top = view_top_temp;
        level_event::glide();
        end();
        break;
    }
}

void toxic4_lever1::on_destroy()
{
    lever_active::on_destroy();
    if (auto* pan = rt::first<toxic4_press_pan>()) pan->start_press_pan();
}
