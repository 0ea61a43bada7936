// The wall mirror: while the hero stands before it, it shows his reflection, the picture following how far he
// stands from its middle.
#pragma once
#include "runtime/instance.hpp"

struct player_playable;

struct mansion_mirror1 : rt::Instance {
    enum Timers { clear = 0 };
    static constexpr int centre_image = 12;

    mansion_mirror1();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
};
