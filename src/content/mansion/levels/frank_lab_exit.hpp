// The end of the lab man's flight across the approach: the hero reaching his door finds him gone.
#pragma once
#include "runtime/world.hpp"

struct player_playable;

/// Touching it clears the lab man away (he got out).
struct frank_event_lab : rt::Instance {
    frank_event_lab();
    void on_create() override { visible = false; }
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
    void on_draw() override {}
};
