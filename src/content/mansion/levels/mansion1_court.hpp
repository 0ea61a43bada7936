// The court before the house: two gargoyle pedestals rise from the lawn and shut the hero in with the
// cultists, imps, the waking statues and two grinning cats, until both pedestals sink and the front door opens.
// The garden's fourth event, once mansion1_event4.
#pragma once
#include "world/arena.hpp"

struct gargoyle_pedestal;

struct mansion1_court : level_event {
    enum Wave {
        pedestals = 0,
        cultists = 1,
        imps_and_robes = 2,
        first_statue = 3,
        lull = 4,
        fire_and_smoke = 5,
        second_statue = 6,
        last_cat = 7,
        sink_pedestals = 8,
        free_hero = 11,
    };
    int imps = 0, gargoyles = 0, cheshires = 0;
    double garg_x = 176; // the pedestals' distance from x_mid
    rt::Layer gargoyle_layer;

    mansion1_court();
    void on_create() override;
    void on_wave(int n) override;

private:
    /// The T on screen that the hero can reach: a standing pedestal's column shuts out whatever is beyond it,
    /// such as a spider that chased him in from the garden, and the court must not wait on what nobody can strike.
    template <class T> int in_court() const { return in_court(rt::Class::of<T>()); }
    int in_court(rt::Class c) const;
    /// The pedestal standing `side` x garg_x from the trigger, if any.
    gargoyle_pedestal* pedestal(int side) const;
    /// Wakes the dormant statue found by the trigger's box moved `dx`; false when none sleeps there.
    bool wake_statue(double dx);
};
