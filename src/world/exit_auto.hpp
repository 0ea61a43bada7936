// A walk-in exit: a box that takes the hero through as soon as he stands in it, with no key and no pose.
#pragma once
#include "runtime/world.hpp"
#include "world/passage.hpp"

struct player;
struct transition_fade;

struct exit_auto : rt::Instance, Passage {
    enum Timers { arm = 0, dark = 1, release = 2 };
    bool active = false; // its timer 0 makes it usable, so its creator sets that timer or this
    bool running = false;
    Hold hold;
    rt::Ref<transition_fade> fade;

    exit_auto();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void touch_hero(player& hero);
};
