// The cerberus: a heavy three-headed hound of the mansion. It never moves and never turns; an iron plate over
// its chest shoves and burns whoever walks into it, and its heads lob fireballs forward at three heights, in
// chains that grow longer the more it bleeds. Beaten down to 6 hp it lies down, and left alone it licks its
// wounds, heals a quarter of its health and gets up again.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "monsters/beast/armour_plate.hpp"

struct player;
struct wall;

inline const rt::Sound snd_cerberus_charge{"snd_caco_charge"};
inline const rt::Sound snd_caco_attack_2{"snd_caco_attack_2"};
inline const rt::Sound snd_master_explosion{"snd_master_explosion"};

struct cerberus : monster {
    enum State {
        watching = 0,
        down = 4,
        low_shot = attacking,
        middle_shot = second_attack,
        high_shot = first_own_state
    };
    enum Timers { make_plate = 0 };

    /// One of its three shots: the height it leaves the mouth at and its starting speeds.
    struct Shot {
        double y = 0, speed_x = 0, speed_y = 0;
    };

    rt::Ref<armour_plate> armor1;
    double attack_range = 300;
    int attack_current = low_shot;
    double attack1_y = 8, attack1_speed_x = 1.6, attack1_speed_y = -1;
    double attack2_y = -8, attack2_speed_x = 2.4, attack2_speed_y = -2;
    double attack3_y = -20, attack3_speed_x = 3.2, attack3_speed_y = -3;
    double attack_y = 0, attack_speed_x = 0, attack_speed_y = 0; // the running shot; a height of 0 is none
    int attack_speed = 5;
    int attack_chain = 2, attack_chain_max = 3;
    double attack_destination = 0;
    int heal_delay = 240;
    double hp_down = 2;

    cerberus();
    void on_create() override;
    void on_timer(int n) override;
    void act() override;
    void take_damage() override;

    /// Lies down at this many hp or fewer.
    double down_line() const { return 3 * hp_down; }
    /// Its feet: the bottom of its picture, where its shots may burst on a platform.
    double foot_level() const;

private:
    void watch();
    void shoot();
    void lie_down();
    void take_shot_row();
    void bleed_upward();
};

/// The iron plate over its chest: never breaks, sparks away from the hero, passes strong blows to the body,
/// and burns and shoves a hero who walks into it.
struct cerberus_armor : armour_plate {
    int active_cd = 0, active_cd_max = 10; // harmless for a while after the body comes back from being parked

    cerberus_armor();
    void on_create() override;
    void on_step() override;
    void take_damage() override;
    /// Stands 28 px behind the body's origin against its facing, 1 px above it.
    void follow(const cerberus& body);
};

/// A lobbed fireball: it arcs forward and bursts on the first platform it falls onto at or below its target
/// height, on a wall, or on the hero.
struct cerberus_fireball : monster_projectile {
    double h_move = 0, v_move = -2;
    double destination = 0; // the height at or below which it may burst on a platform
    bool explode = false;
    double explode_y = -1; // the surface it bursts on; -1 is none
    double float_x = 0, float_y = 0;
    int frame = 0;
    rt::PartEmitter emitter;

    cerberus_fireball();
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_clean_up() override;
    void touch_wall(wall& w);
    void touch_hero(player& h);
    static void setup(rt::ClassSetup& c);

    /// The burst: a blast on the surface when it knows one, sparks and smoke either way.
    void burst();
};

/// The fireball's blast: two rings that grow from 4 to 36 px and hurt for their first 11 steps.
struct cerberus_explosion : rt::Instance {
    double circle_r = 4, circle_inc = 2;
    int circle_step = 0, circle_step_max = 16;
    rt::Colour circle_color, circle_color_extra;

    cerberus_explosion();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

/// The body falling, its three necks bleeding out, and left on the floor as a stain.
struct cerberus_corpse : rt::Instance {
    int frame_speed = 6, frame = 0;
    rt::Sprite splat_sprite;
    rt::Layer layer_id;
    rt::PartEmitter emitter;

    cerberus_corpse();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// Its own slow marker: the hound rises out of a pool of embers.
struct cerberus_appear1 : monster_appear {
    rt::PartEmitter embers;

    cerberus_appear1();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};
