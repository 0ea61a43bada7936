// An eyemouth hidden in the hall's wall lunges out as the hero comes within its reach.
#pragma once
#include "world/arena.hpp"

struct mansion2_event_eyemouth : level_event {
    void on_create() override;
    void on_step() override;
};
