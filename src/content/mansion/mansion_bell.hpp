// Two props of the mansion's library. The bell hangs over the flying books: strike its lever and it rings, and
// its ring opens every flying book it reaches into a platform for a while; after a rest it lowers a new lever.
// The burning book lies in a pit and flares up while the hero is above it, burning whoever drops into its flames.
#pragma once
#include "combat/breakable.hpp"
#include "effects/circle_wave.hpp"
#include "runtime/audio/audio.hpp"

inline const rt::Sound snd_mansion_bell{"snd_mansion_bell"};

struct mansion_bell : rt::Instance {
    enum Timers { lower_lever = 0, ring = 1 };
    int delay = 330;      // steps from the end of a ring to the next lever
    int wave_lenght = 30; // steps the ring wave lives

    mansion_bell();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void touch_lever(struct mansion_bell_lever& lever);
};

/// The bell's striker: one hit brings it down, and only while it is on screen.
struct mansion_bell_lever : breakable {
    enum Timers { swing = 0 };

    mansion_bell_lever();
    void on_create() override;
    void on_timer(int n) override;
    void take_damage() override;
    void on_draw() override;
};

/// The ring the bell sends out; its box grows with it, and the flying books it touches open.
struct mansion_bell_wave : circle_wave {
    mansion_bell_wave();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

struct mansion_burning_book : rt::Instance {
    enum Timers { idle_page = 0 };
    static constexpr double threshold = 24; // the hero this far above it sets it alight
    static constexpr int burn_speed = 7;    // steps per frame while it flares

    int counter = 0;
    bool active = false; // flaring
    int idle_speed = 60;

    mansion_burning_book();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
};
