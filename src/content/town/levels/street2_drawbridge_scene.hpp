// Back up from the cellars after the lever: the hero comes out of door 1_1 facing the second channel, the run's
// clock stands, and once the view has swung out over the channel the drawbridge there comes down; a moment
// later the street beyond is his. The lever has already dropped the first channel's drawbridge, out of sight.
// Once street2_event3.
#pragma once
#include "world/arena.hpp"

struct street2_drawbridge_scene : level_event {
    enum Wave { lower = 0, let_go = 1 };
    /// The drawbridges' places from the box's origin, on its top line.
    static constexpr double west_bridge = -976, east_bridge = 176;
    /// The view's right edge that shows the channel: the scene waits for it during the arrival's fade.
    static constexpr double channel_in_view = 1876;
    bool armed = false;   // from the lever to the scene's end
    bool observe = false; // the hero stands watching, the clock held
    double view_r = 0;    // the street's view once the drawbridge is down

    street2_drawbridge_scene();
    bool ready() const override { return armed; }
    void on_step() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// The lever: the first channel's drawbridge is down at once, and the door up's view reaches the west end.
    void start_event();
};
