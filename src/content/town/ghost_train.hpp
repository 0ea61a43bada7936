// The ghost train of the subway tunnel. A summon zone on the tunnel floor calls it: a pale light creeps in from
// one side of the view with a growing rumble, then the train thunders through the whole view for a few seconds,
// killing a hero caught in its band and battering the monsters about, and the light sweeps out on the far side.
// The hero lives by getting down under the band (into a refuge in the floor) before it comes. One train serves
// every zone of the room: the first zone touched makes it, and while it runs no zone can start another.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_street_subway_train_ghost{"spr_street_subway_train_ghost"};
inline const rt::Sprite spr_street_subway_train_ghost_light{"spr_street_subway_train_ghost_light"};
inline const rt::Sprite spr_street_subway_train_palette{"spr_street_subway_train_palette"};
inline const rt::Sound snd_subway_train2{"snd_subway_train2"};

struct subway_ghost_train : rt::Instance {
    enum Stage { approach = 0, passing = 1, leaving = 2 };
    /// Where the train stands, and the tunnel band its light fills.
    static constexpr double home_y = 120, light_top = 16, light_bottom = 176;

    bool active = false; // a run is under way
    int state = approach;
    int frame = 0;         // steps into the stage
    bool left_side = true; // the run comes in from the left
    double light_move_speed = 4;
    double light_x = 0; // the light's front, in view coordinates
    rt::Sprite light_sprite = spr_street_subway_train_ghost_light;
    double light_circle = 0; // the light head's width
    int train_shake_min = 1, train_shake = 1;
    double train_shift = 80; // px a step while passing
    double train_lengh = 0;  // spacing of the cars in a row
    int train_delay = 240;   // steps of the approach at speed 1
    int train_duration_default = 240, train_duration = 240;
    bool one_train = true; // a single car rather than a row of three
    double train_pos = 0;  // x of the car drawn, in the room
    int end_delay = 60;    // the leaving light's extra travel, in steps of the approach's speed
    double delay_mult = 1; // the run's speed
    rt::Surface ghost_surface;
    rt::Voice rumble;

    subway_ghost_train();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    /// Starts a run from the side `left_side` names, at the speed and length the zone has set.
    void start_run();
    /// The side it runs toward: 1 from the left, -1 from the right.
    double dir() const { return xscale < 0 ? -1 : 1; }

private:
    void step_approach(double v);
    void step_passing(double v);
    void step_leaving();
    void strike(double v) const;
};

/// A stretch of tunnel floor that calls the ghost train while the hero stands in it and no run is under way. A
/// zone facing right sends the train in from the right (its x scale says which way the tunnel runs at it).
struct subway_summon_train_event : rt::Instance {
    bool one_time = false;    // the zone goes after its first touch
    double speed_mult = 1;    // the run's speed factor
    int train_duration = -1;  // when above 0, the passing lasts so many steps
    bool switch_side = false; // the side alternates run by run, the first from the right
    bool side = false;        // the side of the next alternating run: true from the left

    subway_summon_train_event();
    static void setup(rt::ClassSetup& c);
    void on_draw() override {}
    void touch_hero(struct player& hero);
};
