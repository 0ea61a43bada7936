// The pieces that slide: sliding doors, lifts, rising floors and shuttling platforms. Each is told a destination and
// a top speed per axis, speeds up towards it axis by axis, stops exactly on it and carries the hero who stands on
// it. `wall_moving` is solid from every side and crushes or shoves a hero it runs into; `platform_moving` is a
// one-way floor that never hurts.
#pragma once
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"

struct player;

/// The motion shared by the solid and the one-way piece.
template <class Terrain> struct moving_piece : Terrain {
    enum Operations { start_move_op = 0 };

    double dest_x = 0, dest_y = 0;
    double float_x = 0, float_y = 0;
    double x_speed = 0, y_speed = 0;
    double x_speed_max = 0, y_speed_max = 0;
    double x_speed_delta = 0.25, y_speed_delta = 0.25;
    double x_side = 1, y_side = 1;
    bool active = false;

    moving_piece() { this->mobile = true; }
    void on_create() override;
    void on_user(int n) override;
    /// User operation 0: sets off towards the destination at the speed it already has.
    virtual void start_move();
    /// One step of motion; returns how far the piece went.
    void advance(double& dx, double& dy);
};

/// A moving solid. Only the hero is carried; a hero it runs into is shoved aside, or crushed after
/// `collision_timer_activate` steps of contact in its path.
struct wall_moving : moving_piece<wall> {
    int collision_timer = 0, collision_timer_activate = 5;
    bool touched = false; // contact this step
    rt::Sound move_sound;
    rt::Voice move_voice;

    wall_moving();
    void on_step() override;
    void on_draw() override;
    void on_end_step() override;
    void on_clean_up() override;
    void touch_player(player& hero);
    static void setup(rt::ClassSetup& c);
};

/// A moving one-way floor: carries whoever stands exactly on it, and steers the camera with him.
struct platform_moving : moving_piece<platform> {
    platform_moving();
    void on_step() override;
    void on_draw() override;
};

/// A solid whose only behaviour is pushing an overlapping hero out of it.
struct wall_pushable : wall {
    wall_pushable() { mobile = true; }
    void touch_player(player& hero);
    static void setup(rt::ClassSetup& c);
};

/// Sends a moving wall or platform to (dest_x, dest_y) with top speeds per axis and, when given (0 or more), new
/// speed gains. Anything else, or nothing, is left alone.
void wall_moving_set(rt::Instance* piece, double dest_x, double dest_y, double x_speed_max, double y_speed_max,
                     double x_speed_delta = -1, double y_speed_delta = -1);

inline const rt::Sound snd_moving_wall1{"snd_moving_wall1"};
inline const rt::Sprite spr_wall_moving{"spr_wall_moving"};
inline const rt::Sprite spr_platform_moving{"spr_platform_moving"};
