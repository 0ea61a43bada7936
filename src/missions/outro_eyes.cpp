// The eyes in the dark look aside three times, close, and the head nods.
#include "missions/outro.hpp"

#include "runtime/world.hpp"

#include <algorithm>

namespace {
const rt::Sprite spr_outro_eyes1{"spr_outro_eyes1"};
} // namespace

void outro_eyes1::on_create()
{
    sprite = spr_outro_eyes1;
    image_speed = 0;
    timers[look] = 18;
}

void outro_eyes1::on_timer(int n)
{
    switch (n) {
    case look:
        image = image == 0 ? 1 : 0;
        // A look counts when the picture returns to 0, so three looks take six changes: steps 18,
        // 36, 54, 72, 90 and 108. Closing begins 10 steps after the last.
        if (image == 0) ++looks;
        if (looks < 3)
            timers[look] = 18;
        else
            timers[close] = 10;
        break;
    case close:
        if (image < missions::last_frame(*this)) {
            // Frames 0 and 1 belong to the looking; the max jumps from 0 straight to 2, and later
            // calls go on from there to the last frame.
            image = std::max(2.0, image + 1);
            timers[close] = 10;
        } else {
            visible = false;
            timers[nod1] = 80;
        }
        break;
    case nod1:
        // From here the timers of this now hidden object drive the layers: two backdrop frames 20
        // steps apart, then Eyes2 for 40 steps.
        missions::set_backdrop_image("Eyes_Background", 1);
        timers[nod2] = 20;
        break;
    case nod2:
        missions::set_backdrop_image("Eyes_Background", 2);
        timers[eyes2] = 20;
        break;
    case eyes2:
        rt::set_layer_visible(rt::find_layer("Eyes2"), true);
        timers[eyes2_off] = 40;
        break;
    case eyes2_off:
        rt::set_layer_visible(rt::find_layer("Eyes2"), false);
        // The nod goes back to its middle frame as the fade starts, and the room is kept for 200
        // more steps.
        missions::set_backdrop_image("Eyes_Background", 1);
        missions::outro_fade(10, true);
        timers[leave] = 200;
        break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

MK_CLASS(outro_eyes1, rt::Instance)
