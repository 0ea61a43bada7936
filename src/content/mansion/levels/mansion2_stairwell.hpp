// The looping stairwell: climbing past its top or dropping past its bottom moves the hero one flight (192 px)
// back, the view with him in the same step, so the same flight comes round again. A pickup on a flight has a
// copy on the flights above and below; taking one takes its copies.
#pragma once
#include "world/arena.hpp"

struct mansion2_event_down : level_event {
    void on_touch(player& hero) override;
};

struct mansion2_event_up : level_event {
    void on_touch(player& hero) override;
};

struct mansion2_event_bonus : level_event {
    void on_touch(player& hero) override;
};

namespace mansion {
inline constexpr double flight = 192;
/// Moves the hero, the camera's memory of the view and whatever follows him by `dy`.
void shift_hero(player& hero, double dy);
} // namespace mansion
