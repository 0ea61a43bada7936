// How a cursor moves over a shelf of items laid out on a grid, in the Trading Post and in the Vault: a press
// steps one place; past the first place of a row or column it wraps to the last, past the last to the first.
#pragma once
#include "core/input.hpp"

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

} // namespace hub
