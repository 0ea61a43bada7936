// The park before the creature's bandstand: the leaf pile that shows the way to the fogged gate, the gates that
// may trade places, the balloon that drifts back to where it was, and the ghost lamps' ritual, which opens the
// hidden way to the elite's park and lays the scene in red.
#pragma once
#include "content/town/street_pieces.hpp"
#include "core/artifact_ids.hpp"
#include "runtime/gfx/picture.hpp"
#include "world/arena.hpp"

struct leaf_shuffler;
struct exit_door;

/// A leaf pile stirs as the hero passes, waits till he has gone by, then rustles off to gate 2 and the fog over
/// it lifts.
/// Once streetsc_event1.
struct park_leaf_guide : level_event {
    enum Wave { lead_on = 0, lift_fog = 1 };
    rt::Ref<exit_door> door;
    rt::Ref<leaf_shuffler> pile;

    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// Gates 3 and 4 may trade places on the first visit; then a leaf pile shuffles toward gate 4's side and runs
/// to gate 3, the true way on.
/// Once streetsc_event2.
struct park_door_swap : level_event {
    enum Wave { show_pile = 0, to_door3 = 1, gone = 2 };
    double mid = 0; // the middle of the box, where the pile is made
    rt::Ref<exit_door> door_3, door_4;
    rt::Ref<leaf_shuffler> pile;
    int dest_3 = 0, dest_4 = 0; // the side of the box each gate stands on after the swap

    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// Puts the balloon back where it started on the hero's touch, once for every time the place comes into view.
/// Once streetsc_event3.
struct park_balloon_reset : level_event {
    bool reset = false; // the balloon has been put back since the box was last out of view
    void on_step() override;
    void on_touch(player& hero) override;
};

/// The ghost lamps' ritual: armed when the hero carries all four lamps, the last socket lit opens the hidden
/// way to the elite's park, shuts gates 3 and 4 and lays the scene in red.
/// Once streetsc_event_lamp.
struct park_lamp_ritual : streetsc_event_lamp {
    static constexpr int first_lamp = art::ghostly_lamp, lamps = 4; // the four lamps have ids in a row
    void on_create() override;
    void on_timer(int n) override;
    void complete();
};

/// Everything drawn before it, recoloured in red, until the room ends.
/// Once streetsc_event_red.
struct park_red_tint : rt::Instance {
    rt::Surface picture;
    void on_create() override;
    void on_draw() override;
    void on_clean_up() override;
};
