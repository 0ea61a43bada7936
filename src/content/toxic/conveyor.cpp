/*
 * Animates a belt and shifts the hero and breakables along it, driven by a timer that re-arms
 * itself. The tick's period is c_frames, so raising it slows the picture and the carrying
 * together. slow_down() does that on a second timer until c_frames becomes 0, which ends the
 * movement.
 */
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/toxic/factory_machines.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"
#include "world/pit_plane.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(conveyor, rt::Instance)

namespace toxic {
bool mage_in_play()
{
    const std::string& name = g::character ? g::character.name() : std::string();
    return name == "sorceress" || name == "warlock";
}
} // namespace toxic

conveyor::conveyor()
{
    c_sprite = {{{rt::Sprite{"spr_conveyor_left_start"}, rt::Sprite{"spr_conveyor_left_mid"},
                  rt::Sprite{"spr_conveyor_left_end"}},
                 {rt::Sprite{"spr_conveyor_right_start"}, rt::Sprite{"spr_conveyor_right_mid"},
                  rt::Sprite{"spr_conveyor_right_end"}},
                 {rt::Sprite{"spr_conveyor_fast_start"}, rt::Sprite{"spr_conveyor_fast_mid"},
                  rt::Sprite{"spr_conveyor_fast_end"}}}};
    sprite = c_sprite[1][1];
}

void conveyor::on_create()
{
    // The two end pieces are drawn separately: a scale of 5 leaves 3 middles. A scale of 2 or less
    // leaves none.
    mid_parts = static_cast<int>(std::abs(xscale)) - 2;
    timers[tick] = 1;
}

void conveyor::on_timer(int n)
{
    if (n == tick) {
        timers[tick] = std::max(c_frames, 1);
        if (c_frames == 0) return;
        // At speed 2 the images run 0, 2, 4 and back to 0. A monster pause stops only the
        // carrying, not the picture.
        c_frame += c_speed == 2 ? 2 : 1;
        if (c_frame > 4) c_frame = 0;
        if (!g::monster_pause) carry();
    }
    if (n == run_down_timer) slow_down();
}

void conveyor::carry()
{
    const double d = c_side == 1 ? c_speed : -c_speed;
    const rt::Box b = box();
    if (auto* hero = static_cast<player*>(rt::first<player>()))
        if (hero->meets_rectangle(b.left, b.top - 1, b.right - 1, b.bottom - 1)) {
            hero->x += d;
            hero->real_x += d;
            if (!rt::collision_rectangle<retract_plane>(hero->box().left, hero->box().top, hero->box().right - 1,
                                                        hero->box().bottom - 1) &&
                !(hero->evade && toxic::mage_in_play()))
                hero->player_unstuck();
        }
    // The look-out reaches a pixel past either end, so that a piece standing just off an end is seen.
    if (!rt::world().collision_rectangle(rt::Class::of<breakable>(), b.left - 1, b.top - 1, b.right, b.bottom - 1))
        return;
    // Riders are gathered before any of them moves, so the shifts cannot disturb the search.
    std::vector<breakable*> riders;
    rt::each<breakable>([&](breakable& r) {
        const rt::Box rb = r.box();
        if (rb.bottom == b.top && rb.right >= b.left && rb.left <= b.right) riders.push_back(&r);
    });
    for (breakable* r : riders) {
        const rt::Box rb = r->box();
        const bool at_end = rb.right == b.left || rb.left == b.right;
        // A piece just touching an end gets one pixel more: with d at 1 it moves 2, clear of the
        // end or onto the belt.
        const double step = d + (at_end ? (d > 0 ? 1 : -1) : 0);
        r->x += step;
        if (auto* m = dynamic_cast<monster*>(r)) m->float_x += step; // or its own motion would take it back
    }
}

// Ever longer ticks, then a stop for good.
void conveyor::slow_down()
{
    // From 1, c_frames climbs by ones to 8, by twos to 16 and by fours to 32, where it is set to 0
    // and this timer is not re-armed.
    if (c_speed > 1)
        c_speed = 1;
    else if (c_frames < 8)
        c_frames += 1;
    else if (c_frames < 16)
        c_frames += 2;
    else if (c_frames < 32)
        c_frames += 4;
    if (c_frames < 32)
        timers[run_down_timer] = c_frames;
    else
        c_frames = 0;
}

void conveyor::on_draw()
{
    draw_side = c_speed > 2 ? 2 : c_side == 1 ? 1 : 0;
    const auto& look = c_sprite[static_cast<std::size_t>(draw_side)];
    const rt::Box b = box();
    rt::draw_sprite(look[0], c_frame, b.left, y);
    // On an 80-pixel belt the middles sit at 16, 32 and 48, and the end piece at 64.
    for (int i = 0; i < mid_parts; ++i) rt::draw_sprite(look[1], c_frame, b.left + 16 + 16 * i, y);
    rt::draw_sprite(look[2], c_frame, b.right - 16, y);
}
