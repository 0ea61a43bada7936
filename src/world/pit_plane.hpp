// The pit plane: a hero who falls into a pit is not killed but hops back, as a white silhouette, to the last
// place he stood (or to a fixed return point), without losing hp. A destroyer plane also finishes breakables.
#pragma once
#include "core/hold.hpp"
#include "runtime/world.hpp"

struct player;
struct player_playable;
struct breakable;

inline const rt::Sprite spr_retract_plane{"spr_retract_plane"};

struct retract_plane : rt::Instance {
    enum Timers { hop = 0, lift = 1 };
    bool active = false, moving = false;
    double start_x = 0, start_y = 0, current_x = 0, current_y = 0;
    double dest_x = 0, dest_y = 0;
    double retract_x = 0, retract_y = 0;
    rt::Sprite player_sprite;
    double player_image = 0, player_side = 1;
    Hold hold;
    int move_speed = 3;
    double move_distance_default = 20, move_distance = 20;
    double move_point = 0, move_delta = 0.05;
    bool destroyer = false;

    retract_plane()
    {
        sprite = spr_retract_plane;
        visible = false;
    }
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(player_playable& hero);
    void touch_breakable(breakable& b);
    static void setup(rt::ClassSetup& c);
};

/// Moves the return point of the pit plane it overlaps to a spot of its own while the hero touches it.
struct event_retract_plane_set : rt::Instance {
    double dest_x = 0, dest_y = 0;
    event_retract_plane_set()
    {
        sprite = spr_retract_plane;
        visible = false;
    }
    void on_create() override;
    void touch_hero(player& hero);
    static void setup(rt::ClassSetup& c);
};
