// The control of a lift that rides a shaft between two stops: it wakes when the view reaches it, waits at each
// stop, then fetches the hero from the other floor or carries him there.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "world/trigger_box.hpp"

struct player;

struct wall_elevator_control : rt::Instance {
    enum Timers { rider_gone = 0 };
    static constexpr int wait = 90;
    static constexpr double speed = 0.5, above = 16, below = 32;

    bool active = false;
    bool carry = false; // a grounded hero stands in the zone
    int counter = 0;

    wall_elevator_control() { sprite = world::spr_trigger_box; }
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_step() override;
    void on_timer(int n) override;
    void touch_hero(player& hero);

    double top_stop() const { return box().top + 16; }
    double bottom_stop() const { return box().bottom - 16; }

private:
    void send(rt::Instance& lift, double stop) const;
};
