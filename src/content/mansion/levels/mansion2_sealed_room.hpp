// The room a ghostly wall seals behind the hero: once no monster is left on screen the far door opens, and
// the wall stands until he has gone through a door.
// Once mansion2_event2.
#pragma once
#include "world/arena.hpp"

/// A barrier of wailing mist: solid while it stands.
struct mansion_ghost_wall1 : rt::Instance {
    rt::Ref<> block;
    mansion_ghost_wall1();
    void on_create() override;
    void on_destroy() override;
};

struct mansion2_sealed_room : level_event {
    enum Wave { seal = 0, cleared = 1, unseal = 2, gone = 3 };
    rt::Ref<mansion_ghost_wall1> ghost_wall;

    void on_touch(player& hero) override;
    void on_wave(int n) override;
};
