// The sorceress's spells: the lightning bolt of charge 1 to 4, and the chain lightning it turns into at 5.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

#include <array>
#include <vector>

struct breakable;
struct wall;
struct player_hit_shatter;

/// The bolt: waits in her hand while she charges, then flies with a crackling trail, grazes floors and ceilings,
/// and bursts on what it meets; at charge 4 it is a slow orb that explodes.
struct sorc_attack : rt::Instance {
    enum Timers { follow = 0, flight = 1, flight_time = 2 };
    int charge = 1;
    int attack_dir = 0;
    double h_speed = 0, v_speed = 0, float_x = 0, float_y = 0;
    bool explode = false, slide = false, range = false, trail = false;
    int trail_shift = 0, dir_shift = 0;
    double damage = 1;
    std::array<int, 4> attack_range{};
    double h_speed_base = 4, d_speed_base = 3;
    rt::PartEmitter attack_se;

    sorc_attack();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    void touch_wall(wall&);
    void touch_breakable(breakable&);
    void touch_shatter(player_hit_shatter&) { destroy(); }
    static void setup(rt::ClassSetup& c);
    void hold_and_launch();
    void lay_trail(double back, double lift);
};

/// The chain lightning: strikes the nearest enemy ahead, then leaps every 6 steps to the nearest one not yet
/// struck, while its damage pool lasts.
struct sorc_attack_empowered : rt::Instance {
    enum Timers { follow = 0, hop = 1 };
    int attack_dir = 0;
    int targets = 8;
    std::vector<rt::Ref<breakable>> target;
    int target_i = 0;
    int lightning_speed = 6;
    double damage_total = 12, damage_current = 4;
    double zone_width = 160, zone_height = 64;
    double zone_l = 0, zone_r = 0, zone_top = 0, zone_bot = 0;
    double range = 120;
    rt::PartEmitter attack_se;

    sorc_attack_empowered();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void touch_shatter(player_hit_shatter&) { destroy(); }
    static void setup(rt::ClassSetup& c);
    void reckon();
    void first_hop();
    void next_hop();
    void strike(breakable& b, bool spark_here);
    bool struck(const breakable& b) const;
};
