// The first scene of the ending: the view tilts down the castle at night to its gate, and the hunters' car
// drives away.
#include "missions/outro.hpp"

#include "core/music.hpp"
#include "core/transition_fade.hpp"

#include "runtime/world.hpp"

#include <algorithm>

namespace {
const rt::Sprite spr_outro_castle_bg{"spr_outro_castle_bg"}, spr_outro_castle_car{"spr_outro_castle_car"};
const rt::Music msc_happy_end{"msc_happy_end"};
} // namespace

void outro_castle_bg::on_create()
{
    sprite = spr_outro_castle_bg;
    // Already dark, waiting: it lightens at 120.
    if (auto* f = rt::create_at_depth<transition_fade>(0, 0, 0)) {
        f->fade_speed = 10;
        f->palette = f->palette_max;
    }
    core::music_stop(0, 0.5);
    timers[light] = 120;
    timers[begin_scroll] = 240;
}

void outro_castle_bg::on_timer(int n)
{
    switch (n) {
    case light:
        // This is the fade that on_create left at full darkness; no second one is made.
        if (auto* f = rt::first<transition_fade>()) f->on_user(transition_fade::fade_in_op);
        core::music_play(30, 2, msc_happy_end);
        break;
    case begin_scroll: timers[scroll_tick] = interval; break;
    case scroll_tick: {
        // One pixel per tick, the wall and the guards layer together, so the guards stay in place
        // on the castle.
        y -= 1;
        if (rt::LayerData* guards = missions::scene_layer("Castle_Guards")) guards->y -= 1;
        // The sky sits out one tick in six (ticks 5, 11, 17 and so on), moving 5 pixels for the
        // castle's 6, which makes it look farther away.
        if (rt::LayerData* sky = missions::scene_layer("Castle_BG1"); sky && ticks % 6 != 5) sky->y -= 1;
        ++ticks;
        // The wait shrinks after each six ticks: six at 4 steps, six at 3, six at 2, so the first
        // 18 pixels take 24 + 18 + 12 = 54 steps. From then on it is a pixel a step.
        if (ticks % 6 == 0) interval = std::max(1, interval - 1);
        // The scroll ends when the picture's lower edge reaches the bottom of the 216-pixel
        // screen.
        if (box().bottom <= 216) {
            timers[start_car] = 60;
            break;
        }
        timers[scroll_tick] = interval;
        break;
    }
    case start_car:
        if (auto* car = rt::first<outro_castle_car>()) {
            car->visible = true;
            car->image = 0;
            car->image_speed = 1;
        }
        break;
    default: break;
    }
}

MK_CLASS(outro_castle_bg, rt::Instance)

outro_castle_car::outro_castle_car()
{
    sprite = spr_outro_castle_car;
    visible = false;
    image_speed = 0;
}

void outro_castle_car::on_step()
{
    // `slowed` makes this happen once; without it fade_out would be set back to 30 on each step
    // and not run down.
    if (!slowed && visible && image >= 19) {
        slowed = true;
        image_speed = 0.25;
        timers[fade_out] = 30;
    }
}

void outro_castle_car::on_timer(int n)
{
    if (n == fade_out) {
        missions::outro_fade(10, true);
        timers[leave] = 60;
    }
    if (n == leave) missions::outro_next_room();
}

void outro_castle_car::on_animation_end()
{
    // Hiding the car does not stop its timers, so fade_out and leave still carry the scene on.
    visible = false;
    image_speed = 0;
    image = missions::last_frame(*this);
}

MK_CLASS(outro_castle_car, rt::Instance)
