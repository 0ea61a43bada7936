// The shooting range: dummies that come back after every kill, a lever that swaps every dummy for the next kind,
// a meat target for the beasts and a Wrath pickup whenever the bar is not full.
#pragma once
#include "world/levers.hpp"

#include <array>

/// A spot that learns its dummy from the first one standing on it and raises another 20 steps after it is gone.
struct tutorial_meat;

struct range_event1 : rt::Instance {
    enum Timers { raise = 0, rise = 1, sink = 2 };
    enum Operations { next_dummy_op = 0 };
    static constexpr int kind_count = 4;
    double place_x = 0, place_y = 0, facing = 0, height = 0;
    rt::Ref<> current_dummy;
    int kind_index = 0;
    bool activated = false;
    int sink_speed = 10;
    int delay = 20;

    range_event1();
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void on_user(int n) override;
    void touch_breakable(breakable& b);
    void next_dummy();
    static rt::Class kind(int index);
};

struct range_lever1 : lever_active {
    void on_destroy() override;
};

/// The spent range lever: a new one is ready 140 steps after the last was shot.
struct range_lever2 : lever_inactive {
    void on_timer(int n) override;
};

struct range_event_meat : rt::Instance {
    enum Timers { look = 0 };
    range_event_meat();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void touch_meat(tutorial_meat& meat);
};
