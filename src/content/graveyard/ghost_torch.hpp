// The ghost torch: pressing Up before it lights it, and for 2400 steps the room turns into its ghost world.
// Ghost platforms rise at their spawn points, banshees, ghosts and eyemouths are let loose, every door fades
// away and stops working, and the room's ghost layers show. Eight green blinks warn of the end; when it goes
// out (by time, by a second press, by a deactivator zone or by a level event) all of it goes and the doors
// come back as they were.
#pragma once
#include "combat/terrain_classes.hpp"
#include "runtime/instance.hpp"
#include "world/skull_platform.hpp"
#include "world/trigger_box.hpp"

#include <vector>

struct player;

inline const rt::Sprite spr_ghost_torch{"spr_ghost_torch"};
inline const rt::Sprite spr_ghost_torch_flame{"spr_ghost_torch_flame"};
inline const rt::Sprite spr_ghost_torch_flame_start{"spr_ghost_torch_flame_start"};

struct ghost_torch : rt::Instance {
    enum Timers { lighting = 0, putting_out = 1, prompt_off = 2, usable = 3, countdown = 4 };
    enum Look { unlit = 0, switching = 1, lit = 2 };
    bool active = true;
    bool on = false;
    rt::Ref<> arrow;
    rt::Ref<> flame;
    double flash_depth = 875;
    bool on_timer_ = true; // the ghost world ends by itself (named apart from the timer hook)
    int on_time = 2400;
    int on_time_current = 0;
    int turn_delay = 6;

    ghost_torch();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void touch_hero(player& hero);
    /// Begins to go out as at the end of its time: the switching look now, dark 6 steps later.
    void go_out();
    double flame_x() const { return x + 8; }
    double flame_y() const { return y - 10; }

private:
    void light();
    void put_out();
    void tick();
    void flame_start();
};

/// What the ghost world took from the room while any torch burns: every door's look and use, kept once for
/// all the torches, and how many of them burn.
struct ghost_world : rt::Instance {
    struct door_state {
        rt::Ref<> door;
        bool visible = true, active = true;
    };
    std::vector<door_state> doors;
    int torches_lit = 0;

    void on_create() override;
    void on_draw() override;
    /// The world lit by one more torch; the first records and hides the doors.
    static void light_one();
    /// One torch out; the last gives the doors back and clears the ghost world. True when it was the last.
    static bool put_out_one();
    static ghost_world* current();
};

struct ghost_torch_flame : rt::Instance {
    ghost_torch_flame() { sprite = spr_ghost_torch_flame; }
};

struct ghost_torch_flame_start : rt::Instance {
    ghost_torch_flame_start() { sprite = spr_ghost_torch_flame_start; }
    void on_animation_end() override { destroy(); }
};

/// A zone that puts out every burning ghost torch 4 steps after the hero last stood in it.
struct ghost_torch_deactivator : rt::Instance {
    ghost_torch_deactivator() { sprite = world::spr_trigger_box; }
    void on_create() override { visible = false; }
    void on_step() override;
};

/// The places where the ghost world's pieces come out at each lighting.
struct ghost_platform_spawner : rt::Instance {
    ghost_platform_spawner() { sprite = world::spr_trigger_box; }
    void on_create() override { visible = false; }
    void on_timer(int n) override;
};
struct ghost_temp_platform_spawner : ghost_platform_spawner {
    void on_timer(int n) override;
};
struct ghost_eyemouth_spawner : ghost_platform_spawner {
    void on_timer(int n) override;
};
struct ghost_ghost_spawner : ghost_platform_spawner {
    void on_timer(int n) override;
};
struct ghost_banshee_spawner : ghost_platform_spawner {
    void on_timer(int n) override;
};

/// A one-way ghost floor, drawn as three wavering white lines.
struct ghost_platform : platform {
    static constexpr int wiggle[9] = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
    int cursors[2][2] = {{0, 1}, {5, 6}};
    double inset[2] = {5, 2};
    int drawn = 0;
    ghost_platform() { visible = true; } // a plain platform is never drawn; this one is its lines
    void on_draw() override;
};

struct ghost_temp_platform_trigger : skull_temp_platform_trigger {
    bool active = true;
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
};

struct ghost_temp_platform : skull_temp_platform {
    void on_create() override;
};
