/*
 * Lets cultists out of the laboratory doors on a coded timetable. The control turns the digits of
 * door_code into open_request timers on its doors, and each door then runs itself by timers:
 * opening, release, shutting, with its light on meanwhile. A door marked final stays open after
 * its last cultist, while the others refill their count and shut, ready for another request.
 */
#include "content/mansion/levels/lab_doors.hpp"

#include "content/mansion/monsters/cultist_lab.hpp"
#include "core/globals.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <string>

MK_CLASS(scientist_lab_light, rt::Instance)
MK_CLASS(scientist_lab_door, rt::Instance)
MK_CLASS(scientist_door_control, rt::Instance)

namespace {
constexpr int request_retry = 2, marker_retry = 10;
constexpr double light_above = 32;
} // namespace

// ---- Light

scientist_lab_light::scientist_lab_light()
{
    sprite = spr_scientist_lab_light;
    image_speed = 0;
}

void scientist_lab_light::on_create()
{
    on = false;
    image = 0;
    timers[blink] = frame_speed;
}

void scientist_lab_light::on_timer(int n)
{
    if (n != blink) return;
    // Rearmed even while the light is off, because this tick is also what notices that a door has
    // switched it on.
    timers[blink] = frame_speed;
    if (!on) {
        image = 0;
        return;
    }
    image += 1;
    // Frame 0 is the dark lamp, so a lit one wraps to 1: with four frames it shows 1, 2, 3, 1.
    if (image >= frame_count()) image = 1;
}

// ---- Door

scientist_lab_door::scientist_lab_door()
{
    sprite = spr_scientist_lab_door;
    image_speed = 0;
}

void scientist_lab_door::on_create()
{
    cultists_left = cultists;
    closed = true;
    door_final = false;
    image = 0;
    light = rt::create<scientist_lab_light>(x, y - light_above, layer());
}

void scientist_lab_door::on_timer(int n)
{
    // A timer that falls due during a pause is put off a step at a time, so no stage of the door's
    // cycle is lost.
    if (g::monster_pause) {
        timers[n] = 1;
        return;
    }
    switch (n) {
    case open_request:
        // A door still open takes the request once it has shut.
        if (!closed || image > 0) {
            timers[open_request] = request_retry;
            return;
        }
        if (scientist_lab_light* l = light.get()) l->on = true;
        // Cleared before the first opening frame, so a second request arriving during the 60 steps
        // of warning light has to wait.
        closed = false;
        timers[opening] = 60;
        break;
    case opening:
        // The first hand comes out 30 steps after the door is fully open.
        if (image < frame_count() - 1) image += 1;
        if (image < frame_count() - 1)
            timers[opening] = frame_delay;
        else
            timers[release] = release_delay;
        break;
    case release: release_cultist(); break;
    case shutting:
        if (image > 0) image -= 1;
        if (image > 0) {
            timers[shutting] = frame_delay;
        } else {
            if (scientist_lab_light* l = light.get()) l->on = false;
            closed = true;
        }
        break;
    default: break;
    }
}

void scientist_lab_door::release_cultist()
{
    const rt::Box b = box();
    // The previous marker must have left the doorway first; until then the release is tried again
    // every 10 steps and the count stays as it is.
    if (rt::collision_rectangle<cultist_lab_appear1>(b.left, b.top, b.right - 1, b.bottom - 1)) {
        timers[release] = marker_retry;
        return;
    }
    if (auto* m = rt::create<cultist_lab_appear1>(x, y, rt::layer_or_create("Monsters", 100))) {
        // Out toward the middle of the arena, except the second of each three.
        double facing = rt::sign(rt::view().x + 192 - x);
        if (facing == 0) facing = 1;
        // The count drops only after the spawn, so with 3 cultists it reads 3, 2, 1 here and the
        // second one, at 2, is turned round.
        if (cultists_left == cultists - 1) facing = -facing;
        m->xscale = facing;
        m->timers[monster_appear::wake] = 1;
    }
    cultists_left -= 1;
    if (cultists_left > 0) {
        timers[release] = release_gap;
    } else if (!door_final) {
        cultists_left = cultists;
        timers[shutting] = shut_delay;
    } else if (scientist_lab_light* l = light.get()) {
        l->on = false;
    }
}

// ---- Control

void scientist_door_control::on_create()
{
    door_list.clear();
    std::vector<scientist_lab_door*> doors;
    rt::each<scientist_lab_door>([&](scientist_lab_door& d) { doors.push_back(&d); });
    // Sorting by x makes digit 1 the leftmost door, whatever order the instances come in. The list
    // is built once, so a door created afterwards has no digit.
    std::stable_sort(doors.begin(), doors.end(), [](auto* a, auto* b) { return a->x < b->x; });
    for (auto* d : doors) door_list.emplace_back(d);
    door_code = 0;
    door_final = false;
}

void scientist_door_control::on_step()
{
    if (g::monster_pause || door_code == 0) return;
    // Each digit is a moment 120 steps after the last; 1 to D names a door, anything else only passes time.
    const std::string digits = std::to_string(door_code);
    // Taken once: clearing the code stops the next step from setting the same timers again.
    door_code = 0;
    for (std::size_t j = 0; j < digits.size(); ++j) {
        const int d = digits[j] - '0';
        if (d < 1 || d > doors()) continue;
        if (scientist_lab_door* door = door_list[static_cast<std::size_t>(d - 1)].get()) {
            // Code 102 opens door 1 after 1 step and door 2 after 1 + 2 * 120 = 241, the 0 merely
            // filling a place. A door named twice in one code keeps only the later time, as both
            // write the same timer.
            door->timers[scientist_lab_door::open_request] = 1 + digit_delay * static_cast<int>(j);
            // This takes effect at once, not when the request falls due, so it also governs a
            // release already under way.
            door->door_final = door_final;
        }
    }
}
