// The lamps scene: three lamps lit one after another in the dark.
#include "missions/outro.hpp"

#include "runtime/world.hpp"

#include <algorithm>

namespace {
const rt::Sprite spr_outro_lamp{"spr_outro_lamp"};
} // namespace

void outro_lamp1::on_create()
{
    sprite = spr_outro_lamp;
    image_speed = 0;
    visible = false;
    // shown_at() is virtual and gives the derived lamp's own time; that works because on_create
    // runs on a finished object, unlike a call from the base constructor.
    timers[show] = shown_at();
    timers[light] = shown_at() + 10;
}

void outro_lamp2::on_create()
{
    outro_lamp1::on_create();
    // This lamp is lit at 130, flickers dark at 154 and is lit again at 164.
    timers[dim] = 154;
    timers[relight] = 164;
}

void outro_lamp3::on_create()
{
    outro_lamp1::on_create();
    // The third lamp alone ends the scene, 60 steps after it is lit at 190.
    timers[leave] = 250;
}

void outro_lamp1::on_timer(int n)
{
    switch (n) {
    case show: visible = true, image = 0; break;
    case light:
    case relight: image = 1; break;
    case dim: image = 0; break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

MK_CLASS(outro_lamp1, rt::Instance)
MK_CLASS(outro_lamp2, outro_lamp1)
MK_CLASS(outro_lamp3, outro_lamp1)
