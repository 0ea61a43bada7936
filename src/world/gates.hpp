// Gates and drawbridges: animated pieces that block a passage on command. Each owns one temporary solid block,
// which is what stops the hero, the monsters and the shots. A gate's block goes only when its opening has
// finished but stands from the first step of closing; a drawbridge's block is laid as a floor while it is down
// and rises as a 10 x 10 tile wall while it is up. A request made while the piece animates is dropped.
#pragma once
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"

inline const rt::Sprite spr_gate{"spr_gate"};
inline const rt::Sprite spr_drawbridge{"spr_drawbridge"};
inline const rt::Sound snd_gate{"snd_gate"};
inline const rt::Sound snd_drawbridge{"snd_drawbridge"};

/// What gates and drawbridges share: the two-phase animation and its sound.
struct gate_piece : rt::Instance {
    enum Operations { open_op = 0, close_op = 1, start_closed_op = 2 };
    enum Timers { opened = 0, closed = 1 };

    bool active = true;
    double image_speed_open = 0.2;
    rt::Sound door_sound;

    void on_create() override;
    void on_user(int n) override;
    void on_timer(int n) override;
    void on_animation_end() override;

    virtual void open();
    virtual void close();
    virtual void start_closed();
    /// Timer 0: open, on the last frame.
    virtual void end_opening();
    /// Where the block stands while the piece is shut.
    virtual void shut_block() {}
    /// Where the block stands (or that it goes) once the piece is open.
    virtual void open_block() {}

    int animation_steps() const;
    void restart_sound() const;
};

struct gate : gate_piece {
    rt::Ref<wall_gate> wall;
    double wall_x_shift = 0, wall_y_shift = -80;
    double wall_x_scale = 10, wall_y_scale = 10;

    gate();
    /// Reads the block's shift and scale where the room types them.
    void on_create() override;
    void shut_block() override;
    void open_block() override;
    void on_destroy() override { wall.destroy(); }
};

struct drawbridge : gate_piece {
    rt::Ref<wall_unstable> wall;
    double wall_x_shift_open = 0, wall_y_shift_open = 0;
    double wall_x_scale_open = 7, wall_y_scale_open = 1;
    double wall_x_shift_closed = 0, wall_y_shift_closed = -144;
    double wall_x_scale_closed = 10, wall_y_scale_closed = 10;

    drawbridge();
    void on_create() override;
    void shut_block() override;
    void open_block() override;
    void on_destroy() override { wall.destroy(); }
    void place_block(double shift_x, double shift_y, double scale_x, double scale_y);
};
