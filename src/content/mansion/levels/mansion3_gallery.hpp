// The gallery arena shut between two gates, ending in the elite phantom fiend that darkens the room.
// Once mansion3_event5.
#pragma once
#include "world/arena.hpp"

struct fiend;

struct mansion3_gallery : level_event {
    enum Wave {
        shut_in = 0,
        specimens = 1,
        mages = 2,
        armoured = 3,
        cheshire = 4,
        imp = 5,
        cleared = 6,
        phantom = 7,
        darkness = 8,
        open_back = 9,
        open_front = 10,
    };
    static constexpr double half_width = 336;
    rt::Ref<fiend> elite;
    bool empowered = false;
    bool darkened = false;

    static void setup(rt::ClassSetup& c);
    void on_create() override;
    mansion3_gallery()
    {
        opening = {.first_wave = shut_in};
        ending = {.halves = {.wave = open_front, .delay = 60}}; // the back gate, then the front one
    }
    void on_wave(int n) override;
    void on_draw() override;
    void touch_fiend(fiend& f);
    /// The breakables in the gallery's part of the view down to the arena's floor.
    int area_count() const;
};
