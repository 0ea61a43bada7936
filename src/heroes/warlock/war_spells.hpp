// The warlock's spells: the charge indicator at his hand, the homing fire spirit, and the fire wave.
#pragma once
#include "combat/hitboxes.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

struct breakable;
struct wall;
struct player_hit_shatter;

/// The flame that grows at his hand while he charges; it fires the cast the step its aim is given.
struct war_attack_charge : rt::Instance {
    int x_shift = 6;
    int attack_dir = 0;
    int charge = 1;
    war_attack_charge();
    void on_step() override;
    void on_draw() override;
    void touch_shatter(player_hit_shatter&) { destroy(); }
    static void setup(rt::ClassSetup& c);
    void fire();
};

/// A fire spirit: waits a step, then flies, looking ahead and through a widening cone for an enemy to turn to.
struct war_attack : rt::Instance {
    enum Timers { launch = 0, life = 1, accelerate = 2 };
    int attack_dir = 0;
    double my_dir = 0, my_speed = 0;
    std::array<double, 3> my_speed_min{}, my_speed_max{};
    std::array<int, 4> expiration{};
    double my_speed_delta = 0.2;
    bool accel = false;
    int alarm_accel = -1;
    double dir_search = 0;
    std::array<double, 3> dir_search_max{30, 60, 150}, dir_search_delta{1, 2, 5};
    double dir_search_step = 2;
    double float_x = 0, float_y = 0;
    bool moving = false, explode = false;
    int charge = 1;
    int array_point = 0;
    double damage = 1;
    rt::Sprite my_sprite1, my_sprite2;
    int collision_limit = 0, collision_threshold = 4;
    rt::PartEmitter attack_se;

    war_attack();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_outside_view() override;
    void on_clean_up() override;
    void touch_breakable(breakable&);
    void touch_wall(wall&);
    void touch_shatter(player_hit_shatter&) { destroy(); }
    static void setup(rt::ClassSetup& c);
    void take_off();
    /// The end of the ray at `dir`: the first point ahead in a wall (below charge 4) or outside the view.
    bool sees_target(double dir, int steps_left) const;
};

/// The fire wave of charge 4: rolls on through monsters, hurting each again when its hit flash ends, until
/// its life is over or walls wedge it.
struct war_charged_attack : charged_hitbox {
    double x_speed = 2, y_speed = 2, float_x = 0, float_y = 0;
    rt::Sprite sprite_h, sprite_u, sprite_d;
    int frame = 0, frame_speed = 4, life = 20;
    int collision_limit = 0, collision_threshold = 3;
    int part_n = 3;
    rt::PartEmitter attack_se;
    war_charged_attack();
    void on_create() override;
    void on_timer(int) override {}
    void on_step() override;
    void on_draw() override { draw_self(); }
    void on_clean_up() override;
    void touch_wall(wall&);
    static void setup(rt::ClassSetup& c);
};

/// How many corners of an instance's box lie in a wall.
int corners_in_wall(const rt::Instance& i);
