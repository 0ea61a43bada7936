// A spider nest: fifteen spiders, a vampire woken in view, and once the nest area is clear its door opens.
// Once grave3_event4.
#pragma once
#include "world/arena.hpp"

struct grave3_spider_nest : level_event {
    enum Wave { spiders_come = 0, wake_vampire = 1, nest_clear = 2, open_door = 3 };
    int spiders = 15;
    double spawn_left = 0, spawn_right = 256, spawn_top = 0, spawn_bot = 48;
    rt::Class door_open;

    void on_create() override;
    bool ready() const override;
    void on_trigger(player& hero) override { then(spiders_come, 300); }
    void on_wave(int n) override;
    /// Monsters and eggs whose origin is in the nest area.
    int in_nest() const;
};
