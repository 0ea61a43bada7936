// The hunter alone at dawn, turning to tip his hat.
#include "missions/outro.hpp"

#include "runtime/world.hpp"

#include <algorithm>

namespace {
const rt::Sprite spr_outro_hunter{"spr_outro_hunter"};
} // namespace

void outro_hunter::on_create()
{
    sprite = spr_outro_hunter;
    visible = false;
    image_speed = 0;
    // Two fades make the dawn: this one over the empty room, and a shorter one from 3 when the
    // backdrop layer appears at 180. The hunter follows 30 steps later.
    missions::outro_fade(6, false, 4);
    timers[backdrop] = 180;
    timers[appear] = 210;
}

void outro_hunter::on_timer(int n)
{
    switch (n) {
    case backdrop:
        rt::set_layer_visible(rt::find_layer("BG_Hunter"), true);
        missions::outro_fade(6, false, 3);
        break;
    case appear:
        visible = true;
        image = 0;
        image_speed = 1;
        break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

void outro_hunter::on_animation_end()
{
    // A picture already at rest is ignored, so `leave` is set once, when the animation has really
    // played to its end.
    if (image_speed == 0) return;
    image_speed = 0;
    image = missions::last_frame(*this);
    timers[leave] = 60;
}

MK_CLASS(outro_hunter, rt::Instance)
