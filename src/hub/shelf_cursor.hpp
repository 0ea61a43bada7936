// How a cursor moves over a shelf of items laid out on a grid, in the Trading Post and in the Vault: a press
// steps one place; past the first place of a row or column it wraps to the last, past the last to the first.
#pragma once
#include "core/input.hpp"
#include "hub/item_description.hpp"
#include "text/text_info.hpp"

#include <cmath>

namespace hub {

struct ShelfStep {
    double x, y;
};

/// Where the menu keys pressed this step send a cursor standing at (x, y); `item_at(x, y)` tells whether a place
/// holds an item. Unchanged when no direction was pressed.
template <class ItemAt>
ShelfStep shelf_step(double x, double y, double pitch_x, double pitch_y, double first_x, double first_y, ItemAt item_at)
{
    double to_x = x, to_y = y;
    if (core::menu_left()) {
        if (item_at(x - pitch_x, y)) {
            to_x -= pitch_x;
        } else {
            while (item_at(to_x + pitch_x, y)) to_x += pitch_x;
        }
    } else if (core::menu_right()) {
        to_x = item_at(x + pitch_x, y) ? x + pitch_x : first_x;
    } else if (core::menu_up()) {
        if (item_at(x, y - pitch_y)) {
            to_y -= pitch_y;
        } else {
            while (item_at(x, to_y + pitch_y)) to_y += pitch_y;
        }
    } else if (core::menu_down()) {
        to_y = item_at(x, y + pitch_y) ? y + pitch_y : first_y;
    }
    return {to_x, to_y};
}

/// The moving part of a shelf cursor's step, the same in both shelves: it glides a quarter of the way to the place
/// it is going to each step and calls `arrived` there, rests `move_cd_max` steps, then takes the step the menu keys
/// ask for, calling `set_off` as it leaves. True when it moved, rested or slept this step: the caller's own keys
/// (confirm, back) wait for a step when it does none of that.
template <class Cursor, class ItemAt, class Arrived, class SetOff>
bool shelf_cursor_moves(Cursor& c, ItemAt item_at, Arrived arrived, SetOff set_off)
{
    if (c.moving) {
        const double dx = c.dest_x - c.x, dy = c.dest_y - c.y;
        c.x = std::abs(dx) > 2 ? c.x + dx / 4 : c.dest_x;
        c.y = std::abs(dy) > 2 ? c.y + dy / 4 : c.dest_y;
        if (c.x == c.dest_x && c.y == c.dest_y) {
            c.moving = false;
            c.move_cd = c.move_cd_max;
            arrived();
        }
        return true;
    }
    c.image_speed = c.active ? 1 : 0;
    if (c.move_cd < c.move_cd_max) {
        ++c.move_cd;
        return true;
    }
    if (!c.active) {
        c.image = 0;
        return true;
    }
    const auto [to_x, to_y] = shelf_step(c.dest_x, c.dest_y, c.pitch_x, c.pitch_y, c.xstart, c.ystart, item_at);
    if (to_x == c.dest_x && to_y == c.dest_y) return false;
    set_off();
    c.dest_x = to_x, c.dest_y = to_y;
    c.move_cd = 0;
    c.moving = true;
    describe_nothing();
    txt::play_menu_sound(snd_menu_click);
    return true;
}

} // namespace hub
