// The cacodemon: a horned gasbag with one eye that floats after the hero in open air and spits a slow-starting,
// ever faster fireball trailing jagged lightning. Once badly hurt it may spit several in a row.
#pragma once
#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <array>

inline const rt::Sound snd_caco_charge{"snd_caco_charge"};
inline const rt::Sound snd_caco_shot{"snd_caco_shot"};

struct cacodemon : monster {
    enum State { chasing = 0, spitting = attacking };
    /// Its looks: seen from the front (the hero straight above or below) or turned three-quarters.
    enum View { front = 0, front_wounded = 1, three_quarter = 2, three_quarter_wounded = 3 };

    double hp_threshold = 4;
    double chase_cd = 120, chase_cd_max = 120;
    int double_attack_random = 3;
    int double_atttack = 1; // the name the mansion arena writes
    double my_speed = 0.2;
    int attack_speed = 4;
    /// The looks of the float and of the spit, by view.
    std::array<std::array<rt::Sprite, 4>, 2> views;

    cacodemon();
    void on_create() override;
    void count() override;
    void act() override;
    float_chase_rules chase_rules() const;

private:
    void look();
    void spit();
};

/// The marker it appears from: the demon swelling out of a dark swirl.
struct cacodemon_appear0 : monster_appear {
    cacodemon_appear0();
};

/// The arena's marker: seen standing in the room from the start, and quicker to wake.
struct cacodemon_appear1 : monster_appear {
    cacodemon_appear1();
    void on_create() override;
    void on_draw() override;
};

/// Its spit: starts slow, speeds up to 6 px a step along the line it was aimed, and drags a lightning trail.
struct caco_fireball : monster_projectile {
    static constexpr int trail_points = 7;
    double dir = 0;
    double my_speed = 2, my_speed_max = 6;
    double new_x = 0, new_y = 0;
    std::array<double, trail_points> lightning_array_x{}, lightning_array_y{};
    bool array_rewrite = false;
    bool impacting = false; // met a wall or the hero: bursts after the hero has taken the hit
    rt::PartEmitter se1;

    caco_fireball();
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_clean_up() override;
};

/// The body: bursts into gibs, or drops to the floor below and splats there.
struct caco_corpse : rt::Instance {
    int corpse_type = 0;
    rt::Layer layer_id;
    int frame = 0;
    double v_speed = 1;
    double dest_y = 0;
    rt::Sprite splat_sprite;

    caco_corpse();
    void on_create() override;
    void on_step() override;
};
