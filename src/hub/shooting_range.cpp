/*
 * Keeps practice dummies standing on their spots, swaps them for the next kind when a lever is
 * spent, and supplies meat to two of the heroes. A spot learns its place and facing from the first
 * breakable that touches it. Each contact also restarts the spot's raise timer, so a new dummy
 * comes up only once the old one has been gone for the full delay, whether it was broken or sunk
 * by next_dummy.
 */
#include "hub/shooting_range.hpp"

#include "combat/player.hpp"
#include "core/globals.hpp"
#include "hub/hub_stats.hpp"
#include "hub/training_targets.hpp"
#include "hub/tutorial_lessons.hpp"
#include "world/exit_door.hpp"
#include "world/wrath_pickups.hpp"

#include <cmath>

MK_CLASS(range_event1, rt::Instance)
MK_CLASS(range_lever1, lever_active)
MK_CLASS(range_lever2, lever_inactive)
MK_CLASS(range_event_meat, rt::Instance)

namespace {
constexpr int behind_the_scene = 600;
constexpr int lever_rest = 140;
} // namespace

// ---- Dummy spots

range_event1::range_event1()
{
    sprite = spr_tutorial_event;
    visible = false;
}

void range_event1::setup(rt::ClassSetup& c) { c.collides<&range_event1::touch_breakable>(); }

rt::Class range_event1::kind(int index)
{
    static const std::array<const char*, kind_count> kinds{"tutorial_dummy", "tutorial_dummy2", "tutorial_dummy3",
                                                           "tutorial_dummy_armored"};
    // The second remainder keeps negative indices in range: -1 gives -1, then 3, the last kind.
    return rt::Class::find(kinds[static_cast<std::size_t>(((index % kind_count) + kind_count) % kind_count)]);
}

void range_event1::touch_breakable(breakable& b)
{
    // Only the first contact sets the place; a replacement still rising would otherwise record a
    // position that is too low.
    if (!activated) {
        activated = true;
        current_dummy = &b;
        place_x = b.x, place_y = b.y;
        facing = b.xscale < 0 ? -1 : 1;
        height = b.box().height();
        if (b.is<tutorial_dummy>()) sink_speed = static_cast<tutorial_dummy&>(b).down_speed;
    }
    timers[raise] = delay;
}

void range_event1::on_timer(int n)
{
    switch (n) {
    case raise: {
        // Starts one dummy height below its place and behind the scene. With place_y 200 and
        // height 40 it appears at 240, climbs 2 a step to 196, and is then set to exactly 200.
        rt::Instance* d = rt::world().create_at_depth(kind(kind_index), place_x, place_y + height, behind_the_scene);
        if (!d || !d->exists()) break;
        d->xscale = facing * std::abs(d->xscale);
        if (d->is<tutorial_dummy>()) static_cast<tutorial_dummy*>(d)->down_speed = sink_speed;
        current_dummy = d;
        timers[rise] = 1;
        break;
    }
    case rise:
        if (rt::Instance* d = current_dummy.get()) {
            if (d->y > place_y - 4) {
                d->y -= 2;
                timers[rise] = 1;
            } else {
                d->y = place_y;
                // Leaves the depth used for rising and joins the spot's own layer.
                d->set_layer(layer());
            }
        }
        break;
    case sink:
        if (rt::Instance* d = current_dummy.get()) {
            // Put behind the scene first, so that it sinks out of sight before it is destroyed one
            // height down.
            d->set_depth(behind_the_scene);
            if (d->y < place_y + height) {
                d->y += 2;
                timers[sink] = 1;
            } else {
                d->destroy();
            }
        }
        break;
    default: break;
    }
}

void range_event1::on_user(int n)
{
    if (n == next_dummy_op) next_dummy();
}

void range_event1::next_dummy()
{
    kind_index = (kind_index + 1) % kind_count;
    // A dummy still rising must stop, or the two timers would move it up and down by 2 in the same
    // stretch. The kind has already advanced, so the next raise brings the new one.
    timers[rise].cancel();
    timers[sink] = 15;
}

// ---- The lever

void range_lever1::on_destroy()
{
    auto* spent = rt::create<range_lever2>(x, y, layer());
    // Remembers the class of the lever that was spent, while timers[0] counts the 140 steps to
    // rearm().
    spent->reverse = cls();
    spent->xscale = xscale;
    spent->yscale = yscale;
    spent->angle = angle;
    spent->timers[0] = lever_rest;
    // Without a matching spent sprite the new lever keeps its default one.
    if (rt::Sprite s = spent_lever_sprite(sprite)) spent->sprite = s;
    rt::each<range_event1>([](range_event1& spot) { spot.next_dummy(); });
}

void range_lever2::on_timer(int n)
{
    if (n == 0) rearm();
}

// ---- The meat

range_event_meat::range_event_meat()
{
    sprite = spr_tutorial_event;
    visible = false;
}

void range_event_meat::setup(rt::ClassSetup& c) { c.collides<&range_event_meat::touch_meat>(); }

void range_event_meat::on_create()
{
    const int hero = hub::current_hero();
    // Any other hero, or none (-1), removes the event before its timer is set.
    if (hero != hub::reptile && hero != hub::werewolf) {
        destroy();
        return;
    }
    timers[look] = 75;
}

void range_event_meat::on_timer(int n)
{
    if (n != look) return;
    // Meat found anywhere postpones the check by 60 steps. After creating a piece no timer is set
    // here: its contact with this event sets the next look, 120 steps after the last touch.
    if (!rt::exists<tutorial_meat>()) {
        rt::Layer l = rt::world().find_layer("Meat");
        if (!l) l = rt::world().create_layer(depth() - 1, "Meat");
        rt::create<tutorial_meat>(x, y - tutorial_meat::drop, l);
    } else {
        timers[look] = 60;
    }
}

void range_event_meat::touch_meat(tutorial_meat&) { timers[look] = 120; }
