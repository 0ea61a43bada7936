// The phantom room: once the hero is inside, the wall comes down behind him, phantom cultists come, and at the end
// the wall rises and every dormant chest in the room wakes.
// Once grave2_event3.
#pragma once
#include "world/arena.hpp"

struct grave2_phantom_room : level_event {
    enum Wave { shut = 0, first_pair = 1, first_clear = 2, second_pair = 3, second_clear = 4, open_up = 5 };
    bool started = false;

    // The wall behind him rises again and the view's east bound comes back.
    grave2_phantom_room() { ending = {.view = ViewTo::restore, .glide = Glide::full}; }
    void on_touch(player&) override
    {
        if (!started) then(shut, 5);
    }
    void on_wave(int n) override;

private:
    void phantom(rt::Class marker, double px, int delay);
};
