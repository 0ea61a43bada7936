// The sea mine of the flooded streets: it floats on a chain above its anchor, swaying, and charges a hero who
// comes level with it, straining at the end of its 52-px leash. Its spiked shell hurts on a lasting touch and
// shrugs off light blows. Killed, it blinks five times and blows up, hurting everything within 64 px.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

struct mine;
struct water1;

/// The mine's shell, larger than its body: it hurts the hero after five steps of unbroken touch and passes on
/// all but one point of a heavier blow.
struct mine_armor : breakable {
    static constexpr int threshold = 5;
    rt::Ref<mine> parent_id;
    int limit = 0;
    rt::PartEmitter emitter;

    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    void take_damage() override;
};

struct mine : monster {
    enum State { hover = 0, charging = attacking, rising = moving_up, dying = moving_down };
    static constexpr double attack_range = 52, attack_range_buffer = 28;
    static constexpr int blink_speed = 12, explode_frames = 4, turning_frames = 16;
    static constexpr double explode_radius = 8; // the blast's scale: 8 x 8 px

    double up_speed = 0.5;
    double dest_y = 0;
    double chain_y = 0;
    rt::Ref<mine_armor> my_armor;
    int is_turning = 0, turning_frame = 0;
    double move_speed = 0.25;
    int attack_speed = 8;
    bool bump = false;
    rt::Voice sound_haunt, alarm_sound;
    bool blink = false;
    int blinks = 5;
    bool explode = false;
    // The sway about its post: the x sway steps once every 80 steps between -3 and +2, the y sway once every 140
    // between -2 and +1.
    double center_point_x_delta = 0, sway_x_change = 1, center_point_y_delta = 0, sway_y_change = 1;
    int sway_x_clock = 0, sway_y_clock = 0;

    mine();
    void on_create() override;
    void act() override;
    void end_hit_flash() override;
    void on_draw() override;
    void on_clean_up() override;
    double target_x() const { return xstart + center_point_x_delta; }
    double target_y() const { return dest_y + center_point_y_delta; }

private:
    void turn();
    void sway();
    void float_about();
    void charge();
    void rise();
    void die();
    void blast();
    void draw_chain() const;
    void look();
};

/// The mine's spawn marker: it rises through the water and lets a mine go at the surface.
struct mine_appear0 : monster_appear {
    double mine_y = -1;
    rt::Ref<> bubbles;
    rt::Ref<water1> water; // the flood it rose into
    bool reached_water = false;
    mine_appear0();
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
};
