// What stands in for a monster held in a beast's maul: a body with its looks and a copy of its hit points that
// the maul drains tick by tick. The monster itself is parked out of play meanwhile. The target dummy of a small
// monster tears it apart at zero; the boss dummy of a big or elite one hands the damage back instead.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct monster;
struct beast_hero;

inline const rt::Sprite spr_reptile_charge_se{"spr_reptile_charge_se"};
inline const rt::Sound snd_beast_charge_attack{"snd_beast_charge_attack"};

struct beast_target_dummy : rt::Instance {
    enum Timers { tick = 0, end = 1, spray_timer = 2 };
    enum Operations { release_target_op = 0 };

    rt::Ref<monster> target_id;
    double ult_charge = 0;
    bool no_blood = false;
    int elite_type = 0;
    double hp = 0, hp_max = 0, hp_min = 0;
    // Read by the Wrath rule and by whatever passes over summoned background bodies.
    bool summoned = true, summoned_target = false, small = false, in_background = true;
    double armor = 0;
    int draw_red = 0;
    double blood_point = 0;
    int damage_speed = 10;
    rt::Sprite special_palette;
    rt::Layer monster_layer;
    rt::PartEmitter blood;
    double part_l = 0, part_r = 0, part_t = 0, part_b = 0;

    void on_create() override;
    void on_begin_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_clean_up() override;

    /// Takes on the held monster: its looks, its Wrath worth and its hit points by the dummy's kind.
    void adopt(monster& m);
    virtual void take_hit_points(const monster& m);
    virtual void release_target();
    /// The end, two steps after the tick that reached 0.
    virtual void finish();

protected:
    void pay_tick(beast_hero& hero);
    void spray_box();
    /// The spray's direction range: away from the hero.
    void away_range(double& lo, double& hi) const;
    void park_monster_here(monster& m) const;
};

/// The dummy of a big or elite monster: at most 16 hit points, and the loss goes back to the monster.
struct beast_boss_dummy : beast_target_dummy {
    void take_hit_points(const monster& m) override;
    void release_target() override;
    void finish() override;
};

/// The claw slash of the maul.
struct reptile_charge_se : rt::Instance {
    reptile_charge_se() { sprite = spr_reptile_charge_se; }
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

/// The beast in play, or null.
beast_hero* beast_in_play();
