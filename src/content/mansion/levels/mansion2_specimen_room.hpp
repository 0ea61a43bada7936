// The room where the laboratory's specimens turn when the hero walks in; once the two that crawl out after
// him are down, the door out opens.
// Once mansion2_event1.
#pragma once
#include "world/arena.hpp"

struct mansion2_specimen_room : level_event {
    enum Wave { first_specimen = 0, second_specimen = 1, way_out = 2 };

    void on_step() override;
    mansion2_specimen_room()
    {
        opening = {.first_wave = first_specimen, .first_delay = 240};
        ending = {.open_r = BarrierAt::door("mansion2_door4_1")};
    }
    void on_wave(int n) override;
};
