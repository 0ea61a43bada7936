// The warlock's Retribution: a spectre that hovers behind him and, whenever it is free, glides or blinks to the
// most valuable 32-px cell of the screen and claws what it finds there, 24 strikes in all.
#pragma once
#include "combat/hitboxes.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct warlock;
struct breakable;

struct war_ghost : rt::Instance {
    enum State { appearing = 0, following = 1, gliding = 2, turning = 3, striking = 4, fading = 5 };
    int state = appearing;
    int frame = 0;
    rt::Ref<warlock> my_parent;
    int move_speed = 8;
    double move_x = 0, move_y = 0, dest_x = 0, dest_y = 0;
    bool blink = false;
    int blink_frame = 0;
    int appear_speed = 5, idle_speed = 30, turn_rate = 4;
    double x_shift = 32, y_shift = 24;
    double x_buffer = 0, y_buffer = 0, float_x = 0, float_y = 0;
    int attack_cd = 30, attack_cd_max = 15;
    int attack_side = 1, attack_side_border = 2;
    bool attacking = false;
    int attack_speed = 6;
    int screen_div = 32;
    rt::PartEmitter attack_se;

    war_ghost();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;

    void follow();
    bool choose_cell();
    void glide();
    void strike();
    void glide_to(double tx, double ty);
    void put(double px, double py);
    void break_off();
    /// A breakable within the rectangle ahead of the spectre, `reach` long and `half` tall each way.
    breakable* in_reach(double reach, double half) const;
};

/// The spectre's claw: a charged hit box that does 1.5.
struct ghost_hitbox : charged_hitbox {
    void on_create() override;
};
