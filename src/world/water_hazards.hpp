// What deep water hides: the tentacle that rises, waves and sinks again, and the floating barrel that sinks
// under the hero's weight and bobs back up once he has left it.
#pragma once
#include "combat/hazards.hpp"

struct platform_moving;
struct player;

inline const rt::Sprite spr_tentacle_hazard{"spr_tentacle_hazard"};
inline const rt::Sprite spr_drowning_barrel{"spr_drowning_barrel"};
inline const rt::Sprite spr_summon_palette_world{"spr_summon_palette"};

struct tentacle_hazard : hazard {
    double up_y = 0;
    double down_speed = 6, my_speed = 4, my_speed_delta = 0.5;
    bool go_down = false;
    int frame = 0, up_frames = 36;

    tentacle_hazard()
    {
        sprite = spr_tentacle_hazard;
        visible = true;
    }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

struct drowning_barrel : rt::Instance {
    enum Timers { resurface = 0 };
    rt::Ref<platform_moving> platform;
    int idle_speed = 60, frame = 0, move_speed = 12;
    bool down = false, up = false;

    drowning_barrel() { sprite = spr_drowning_barrel; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void touch_hero(player& hero);
    static void setup(rt::ClassSetup& c);
    void sink();
    void rise();
};
