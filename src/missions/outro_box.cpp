// The box scene: the priest trembles back from the box the hunter carries away, blood rising from it.
#include "missions/outro.hpp"

#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/particles/particle_type.hpp"

#include "runtime/world.hpp"

#include <algorithm>

namespace {
const rt::Sprite spr_outro_box_priest1{"spr_outro_box_priest1"}, spr_outro_box_hunter1{"spr_outro_box_hunter1"},
    spr_outro_box_hunter2{"spr_outro_box_hunter2"}, spr_outro_box_box{"spr_outro_box_box"};
} // namespace

void outro_box_priest1::on_create()
{
    sprite = spr_outro_box_priest1;
    image_speed = 0;
    // The speed grows by 0.025 every 60 steps: 0.025, then 0.05, then 0.075. At 180 speed_up and
    // stand fall due together, and either order ends the same, because speed_up does nothing once
    // `trembling` is false and stand sets the speed to 0 anyway.
    motion_set(150, drift);
    timers[tremble] = 14;
    timers[speed_up] = 60;
    timers[stand] = 180;
    timers[leave] = 240;
}

void outro_box_priest1::on_step()
{
    // Takes over once stand has cleared `trembling` and zeroed the speed; at 0.05 a step the cap
    // of 0.75 is reached after 15 steps.
    if (!trembling) set_speed(std::min(0.75, speed() + 0.05));
}

void outro_box_priest1::on_timer(int n)
{
    switch (n) {
    case tremble:
        if (!trembling) break;
        image = image == 0 ? 1 : 0;
        timers[tremble] = 14;
        break;
    case speed_up:
        if (!trembling) break;
        drift += 0.025;
        set_speed(drift);
        timers[speed_up] = 60;
        break;
    case stand:
        trembling = false;
        image = 2;
        motion_set(175, 0);
        if (auto* h = rt::first<outro_box_hunter1>()) h->motion_set(0, 0.5);
        break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

MK_CLASS(outro_box_priest1, rt::Instance)

void outro_box_hunter1::on_create()
{
    sprite = spr_outro_box_hunter1;
    image_speed = 0.5;
    motion_set(350, 0.25);
    // The room lists the box and outro_box_hunter2 ahead of this object, so both can be found
    // here. From the placed positions the box offset is 130 - 100 = 30 across and 170 - 176 = -6
    // down.
    if (auto* b = rt::first<outro_box_box>()) box = b, offset_box_x = b->x - x, offset_box_y = b->y - y;
    if (auto* hb = rt::first<outro_box_hunter2>()) hand = hb, offset_hand_x = hb->x - x, offset_hand_y = hb->y - y;
}

void outro_box_hunter1::on_end_step()
{
    // Done in the end step so that both followers take the position this step's movement has led
    // to.
    if (rt::Instance* b = box.get()) b->x = x + offset_box_x, b->y = y + offset_box_y;
    if (rt::Instance* hb = hand.get()) hb->x = x + offset_hand_x, hb->y = y + offset_hand_y;
}

MK_CLASS(outro_box_hunter1, rt::Instance)

void outro_box_box::on_create()
{
    sprite = spr_outro_box_box;
    gibs = rt::particle_emitter_create(g::se_system1);
    embers = rt::particle_emitter_create(g::se_system1);
    rt::particle_emitter_stream(gibs, pt::outro_gib, -10);
    rt::particle_emitter_stream(embers, pt::outro_ember, -8);
}

void outro_box_box::on_end_step()
{
    // The box is carried along, so its emitters have to be aimed again from its current bounds.
    const rt::Box b = box();
    for (rt::PartEmitter e : {gibs, embers})
        fx::aim(e, fx::rectangle(b.left - 48, b.top - 16, b.right + 48, b.bottom - 64));
}

// This empties the whole of g::se_system1, not just the two emitters made here.
void outro_box_box::on_clean_up() { missions::clear_scene_particles(); }

MK_CLASS(outro_box_hunter2, rt::Instance)
MK_CLASS(outro_box_box, rt::Instance)
