// The hub's two zones: the mission exit that leads to the mission map, and the hint that teaches dropping
// through a platform until the hero has done it once.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

struct player;
struct wall_unstable;

inline const rt::Sprite spr_hub_event_mission{"spr_hub_event_mission"};
inline const rt::Sprite spr_hub_event_jump{"spr_hub_event_jump"};

struct hub_event_mission : rt::Instance {
    enum Timers { left_exit = 0, leave = 1 };
    bool active = true;
    bool shown = false;
    int flash = 0, flash_period = 30, phase = 0;
    rt::Ref<wall_unstable> wall_piece; // keeps the jump key, which confirms on release, from lifting the hero

    hub_event_mission();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void touch_hero(player& hero);
};

struct hub_event_jump : rt::Instance {
    enum Timers { left_hint = 0 };
    bool shown = false;

    hub_event_jump();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(player& hero);
};
