// The first street's two short ambushes: each wakes the markers sleeping in the screen-sized area up and left of
// its box's lower right corner, once the hero has lingered or the area's monsters are dead, and opens the way on
// when the area is empty again.
#pragma once
#include "world/arena.hpp"

/// What the two share: their area, its monsters and its markers.
struct street1_area_ambush : level_event {
    enum Wave { linger = 0, wait_clear = 1, open_way = 2 };
    int delay = 80; // checks of 5 steps before the markers wake whatever lives
    int frame = 0;  // checks made so far

    /// The area's left, top, right and bottom, edges included.
    rt::Box area() const;
    int monsters_in_area() const;
    /// Wakes every marker in the area in `base` + 0..`spread` steps; how many there were.
    int wake_markers(int base, int spread) const;
    /// One check of the lingering: true once the markers should wake.
    bool lingered();
};

/// The main street's ambush: the cellar door into the mage yard opens when it is over.
/// Once street1_event1.
struct street1_street_ambush : street1_area_ambush {
    street1_street_ambush();
    void on_wave(int n) override;
};

/// The tannery's back room: it starts only while the hero stays in the room, starts again if he left before its
/// markers woke, and when won opens the gate into the tannery yard and widens the view over both.
/// Once street1_event2.
struct street1_back_room_ambush : street1_area_ambush {
    bool armed = false;
    street1_back_room_ambush();
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};
