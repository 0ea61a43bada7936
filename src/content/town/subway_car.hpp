// A subway car: an invisible box over a car's interior, one view wide, with its two doors inside. The hero comes in
// by one door; once he has walked in clear of both doorways, that door shuts, the car jolts, the platform slides
// away behind the windows, tunnel lights pass, the next platform slides in and the other door opens on it. The car
// never moves in the room: its pictures do the travelling. A closed mimic chest in it keeps it from leaving.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

struct exit_door;

inline const rt::Sprite spr_street_subway_train_left{"spr_street_subway_train_left"};
inline const rt::Sprite spr_street_subway_train_right{"spr_street_subway_train_right"};
inline const rt::Sprite spr_street_subway_train_light{"spr_street_subway_train_light"};

struct subway_train : rt::Instance {
    enum Stage { starting = 0, pulling_out = 1, riding = 2, pulling_in = 3 };
    enum Timers { depart = 0, hero_gone = 1, open_far_door = 2 };
    bool active = false;
    int state = starting;
    int frame = 0;
    int frame_speed = 2;
    int start_delay = 10;
    int light_delay = 60;
    int light_cycle = 0, light_cycles_max = 3;
    bool auto_stop = true;
    bool side_left = true;
    rt::Ref<exit_door> door_left, door_right; // door_left is the one with the larger x
    bool ready_to_go = true;
    bool forced_to_go = false;
    int go_delay = 60;
    bool player_arrive = true;

    subway_train();
    void on_room_start() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    /// Finds the two doors inside its box.
    void find_doors();

private:
    void hero_inside(const rt::Instance& hero);
    void ride();
    void show(rt::Sprite s, int frame_shown);
};
