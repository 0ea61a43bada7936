// The small rooms of the mansion's halls: an eyemouth hidden in the wall, the room where the lab's specimens
// turn when the hero walks in, and the room a ghostly wall seals behind him.
#pragma once
#include "world/arena.hpp"

struct mansion2_event_eyemouth : level_event {
    void on_create() override;
    void on_step() override;
};

struct mansion2_event1 : level_event {
    enum Wave { first_specimen = 0, second_specimen = 1, way_out = 2 };

    void on_step() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// A barrier of wailing mist: solid while it stands.
struct mansion_ghost_wall1 : rt::Instance {
    rt::Ref<> block;
    mansion_ghost_wall1();
    void on_create() override;
    void on_destroy() override;
};

struct mansion2_event2 : level_event {
    enum Wave { seal = 0, cleared = 1, unseal = 2, gone = 3 };
    rt::Ref<mansion_ghost_wall1> ghost_wall;

    void on_touch(player& hero) override;
    void on_wave(int n) override;
};

namespace mansion {
/// The first door of a class by name, if the room holds one.
void open_door(const char* name);
} // namespace mansion
