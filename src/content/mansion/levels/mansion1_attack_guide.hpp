// The first lesson of the mansion: over the wooden boards that bar the garden path, the attack button's prompt
// bobs while the hero stands by them, until the boards are broken (once in the game).
#pragma once
#include "runtime/instance.hpp"
#include "world/props.hpp"

struct player;

/// The boards over the garden path.
struct mansion1_wooden_cover1 : wood_wall {};

struct mansion1_event_attack_guide : rt::Instance {
    enum Timers { hide = 0, cover_gone = 1 };
    double draw_x = 0, draw_y = 0;
    int draw_y_blink = 0;
    int draw_y_shift = 0;

    mansion1_event_attack_guide();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(player& hero);
};
