/*
 * Runs two ambushes as chains of timed waves. The linger wave polls every 5 steps until the wait
 * runs out or the area holds no monster, then wakes the markers; wait_clear holds until the area
 * is empty, and open_way runs the ending. The street's chain is started by its opening, the back
 * room's by the hero's touch.
 */
#include "content/town/levels/street1_ambushes.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "rooms/room_street1.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

MK_CLASS(street1_street_ambush, level_event)
MK_CLASS(street1_back_room_ambush, level_event)

namespace {
constexpr int area_w = 384, area_h = 216;
}

rt::Box street1_area_ambush::area() const
{
    const rt::Box b = box();
    return {b.right - area_w, b.bottom - area_h, b.right, b.bottom};
}

int street1_area_ambush::monsters_in_area() const
{
    const rt::Box a = area();
    return objects_in_area<monster>(a.left, a.top, a.right, a.bottom);
}

int street1_area_ambush::wake_markers(int base, int spread) const
{
    const rt::Box a = area();
    int woken = 0;
    for (auto& r : instances<monster_appear>()) {
        monster_appear* m = r.get();
        // A marker is tested by its x and y, not by its box, and one outside keeps its timer
        // untouched.
        if (!m || m->x < a.left || m->x > a.right || m->y < a.top || m->y > a.bottom) continue;
        m->timers[monster_appear::wake] = base + static_cast<int>(rnd(spread));
        ++woken;
    }
    return woken;
}

// The count goes up on every call, so call it once per poll. With delay 80 the 81st check, about
// 405 steps in, passes even while monsters live.
bool street1_area_ambush::lingered() { return ++frame > delay || monsters_in_area() == 0; }

// ---- the main street

street1_street_ambush::street1_street_ambush()
{
    delay = 80;
    opening = {.first_wave = linger, .first_delay = 5};
    ending = {.glide = Glide::none, .open_l = BarrierAt::door("street1_door8_1")};
}

void street1_street_ambush::on_wave(int n)
{
    switch (Wave(n)) {
    case linger:
        if (!lingered()) return again(5);
        wake_markers(15, 60);
        // The markers' timers run out within 75 steps, so none is still pending when the area is
        // first checked at 300.
        then(wait_clear, 300);
        break;
    case wait_clear:
        if (!wait_until(monsters_in_area() == 0)) return;
        then(open_way, 120);
        break;
    case open_way: end(); break;
    }
}

// ---- the back room

street1_back_room_ambush::street1_back_room_ambush()
{
    delay = 60;
    // Won, the yard and the back room are one view from now on.
    ending = {.view = ViewTo::bounds,
              .bounds = {.l = rooms::room_street1::tannery_open.l},
              .glide = Glide::full,
              .open_l = BarrierAt::gate(0)};
}

void street1_back_room_ambush::on_touch(player&)
{
    // Further touches must not set the linger timer again while a poll is pending.
    if (armed) return;
    armed = true;
    then(linger, 5);
}

void street1_back_room_ambush::on_wave(int n)
{
    namespace area = rooms::room_street1;
    switch (Wave(n)) {
    case linger: {
        const player* hero = the_hero();
        const rt::Box b = box();
        if (!hero || hero->x <= b.left || hero->x >= b.right) {
            armed = false; // he left before it began: his next touch starts it again, the count kept
            return;
        }
        if (!lingered()) return again(5);
        // Woken markers take 80 to 170 steps, hence the 300; with none woken there is nothing to
        // wait for and the check comes after 60.
        then(wait_clear, wake_markers(80, 90) > 0 ? 300 : 60);
        break;
    }
    case wait_clear:
        if (!wait_until(monsters_in_area() == 0)) return;
        then(open_way, 120);
        break;
    case open_way:
        // Either door into the two shows them both.
        if (exit_door* d = door_named("street1_door11_1")) d->camera_view_l = area::tannery_open.l;
        if (camera_change* zone = static_cast<camera_change*>(rt::Class::find("street1_camera_change12").first()))
            zone->right_side = area::tannery_open.r;
        end();
        break;
    }
}
