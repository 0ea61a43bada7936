// The works' machinery: belts that carry the hero and whatever stands on them, presses that slam down and crush
// what is under them, and the crane arm that a scene swings once to knock an unstable wall away.
#pragma once
#include "combat/terrain_classes.hpp"

#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"
#include <array>

struct player;
struct breakable;
struct retract_plane;

inline const rt::Sprite spr_factory_press{"spr_factory_press"};
inline const rt::Sprite spr_factory_press_shaft{"spr_factory_press_shaft"};
inline const rt::Sprite spr_toxic_crane_arm{"spr_toxic_crane_arm"};

namespace toxic {
/// Whether the hero in play is one of the two mages, whose evade is a blink through danger.
bool mage_in_play();
} // namespace toxic

/// A belt of 16-px segments, its top edge at y; its horizontal scale is its length in segments.
struct conveyor : rt::Instance {
    enum Timers { tick = 0, run_down_timer = 1 };
    int c_side = 1; // 1 right, 0 left
    double c_speed = 1;
    int c_frames = 1; // steps a tick; 0 stopped
    int c_frame = 0;
    int draw_side = 1; // 0 left-moving, 1 right-moving, 2 fast
    int mid_parts = 0;
    /// The segment looks: [look][left end, middle, right end].
    std::array<std::array<rt::Sprite, 3>, 3> c_sprite;

    conveyor();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    /// Slows the belt to a stop over the next seconds; it never runs again.
    void run_down() { timers[run_down_timer] = 1; }

private:
    void carry();
    void slow_down();
};

/// A crushing piston: waits at the top, slams to the floor, rests and rises. Its origin is its head's top-left.
struct factory_press : rt::Instance {
    enum Timers { park_plane = 0 };
    bool active = true;
    int frame = 0;
    int move_delay = 90;
    int down_delay = 30;
    double move_speed = 0, move_speed_max = 16, move_speed_delta = 1;
    bool down = false;
    bool bloody = false;
    double ystart = 0;
    rt::Ref<retract_plane> plane;
    rt::Ref<wall_unstable> wall;
    rt::PartEmitter blood;
    rt::Layer blood_layer;

    factory_press()
    {
        sprite = spr_factory_press;
        image_speed = 0;
    }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void touch_breakable(breakable& b);
    void touch_player(player& hero);
    /// The crush: the hero's evade and cover are stripped, the plane catches him, and he takes the hit.
    void press_damage(player& hero);
    static void setup(rt::ClassSetup& c);

private:
    void fall();
    void rise();
    void strike();
    void follow_column();
};

/// A crane arm held on its first image until `swing`: 10 steps into the swing the unstable wall it meets goes.
struct toxic_crane_arm : rt::Instance {
    enum Operations { swing_op = 0 };
    enum Timers { knock = 0 };
    toxic_crane_arm()
    {
        sprite = spr_toxic_crane_arm;
        image_speed = 0;
    }
    void on_user(int n) override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void swing();
};
