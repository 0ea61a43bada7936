// Objects that take the hero out of play for a moment: the death sequence, the boss-intro pose, the use pose and
// the switch marker. The holds they take are in core/hold.hpp.
#pragma once
#include "core/hold.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <string_view>

struct player;

enum class Pose { behold, behold_ult, use, death };
/// The pose sprite of the hero in play, or none.
rt::Sprite hero_pose(const player& hero, Pose pose);

/// Base of the poses: shows one of the hero's poses, advancing `speed` frames a step and holding the last.
struct hero_pose_object : rt::Instance {
    double speed = 0;
    void on_step() override;
};

/// The death sequence: the fallen hero's pose sinks to the ground, blood rains down the screen, a red wipe
/// falls over it, and three seconds after the death the pause menu opens in restart mode.
struct player_game_over : hero_pose_object {
    enum Timers { blood_rain = 0, red_wipe = 1, to_menu = 2 };
    rt::PartEmitter rain;
    bool wiping = false;
    double wipe_height = 5;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

/// The hero beholds a boss as it appears.
struct player_behold : hero_pose_object {
    enum Timers { rewind = 0, finish = 1 };
    Hold hold;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
};

/// The hero using a station: a still pose under a pause marker, ended by its timer 0.
struct player_buy : rt::Instance {
    enum Timers { done = 0 };
    Hold hold; // the pose's own; whoever ends the pose early takes it over
    void on_create() override;
    void on_timer(int n) override;
};

/// The hero working a switch: the use pose, invulnerable in the step it is made.
struct player_switch : player_buy {
    void on_create() override;
    void on_timer(int n) override;
};
