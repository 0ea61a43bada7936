// The scientist's throne: between his phases it shows him seated, heals him slowly while he is hurt, casts
// clusters and orbs, and runs the interlude's script of lab doors and casts; at the end it casts the two red
// orbs whose cluster destroys it and him.
#pragma once
#include "runtime/asset.hpp"
#include "world/level_events.hpp"

struct scientist_cluster_red;

inline const rt::Sprite spr_scientist_sit_idle{"spr_scientist_sit_idle"};
inline const rt::Sprite spr_scientist_sit_idle_w{"spr_scientist_sit_idle_w"};
inline const rt::Sprite spr_scientist_sit_cast{"spr_scientist_sit_cast"};
inline const rt::Sprite spr_scientist_sit_cast_w{"spr_scientist_sit_cast_w"};
inline const rt::Sprite spr_scientist_sit_death{"spr_scientist_sit_death"};
inline const rt::Sprite spr_scientist_sit_empty{"spr_scientist_sit_empty"};

/// A scene whose waves run side by side: the idle tick, the casts' frames and the phase scripts, each script a
/// list of steps counted by `sequence`. Its clock stands still with the monsters.
struct scientist_sit : scene {
    enum Wave {
        idle_tick = 0,
        phase2_script = 2,
        phase3_script = 3,
        final_cast = 4,
        red_orb_cast = 5,
        cluster_cast = 10,
        green_orb_cast = 11
    };
    enum Attack { none = 0, clusters = 1, green_orbs = 2 };
    static constexpr int retry = 10;

    int idle_speed = 60;
    int attacking = none;
    int attack_pattern = 0;
    int attack_patterns = 6;
    int attack_speed = 6;
    bool first_pattern = true;
    int sequence = 0;
    int pattern_step = 1;
    int green_side = 1;
    double cluster_y = 0;
    bool dying = false; // the red cluster lies on it: the idle tick is over
    bool seated = false;

    scientist_sit();
    void on_create() override;
    void on_wave(int n) override;
    static void setup(rt::ClassSetup& c);
    void touch_red(scientist_cluster_red& red);

    void on_draw() override;

    /// Seated on it: between the phases. Otherwise the chair stands empty.
    bool shown() const { return seated; }
    void show() { seated = true; }
    void hide() { seated = false; }

private:
    void idle();
    void cast_frame(int timer);
    void phase2_step();
    void phase3_step();
    void end_script();
    void request_cast(int what);
    /// One step of the running script is done: on to the next after `steps`.
    void advance(int steps)
    {
        sequence += 1;
        again(steps);
    }
};
