// The heretic: a hovering witch-priest of the streets and mountains. It drifts above the hero, faster the
// more it is hurt, lays snares on the free floor of the view until three are there, and casts slow bombs
// that fly to a spot beside the hero, blink and burst; badly hurt, it may chain two more.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <array>

inline const rt::Sound snd_zap_attack_1{"snd_zap_attack_1"};

struct heretic : monster {
    enum State { hovering = 0, bomb_casting = attacking, snare_casting = second_attack };
    /// Its four looks of each state: front and three-quarter, each whole and wounded.
    enum Look { front = 0, front_wounded, three_quarter, three_quarter_wounded };

    int idle_min = 30;
    double trap_cd = 420, trap_cd_max = 450;
    double trap_x = 0, trap_y = 0;
    int traps_max = 10, traps_min = 3;
    double attack_x = 0, attack_y = 0;
    int attack_speed = 6, attack2_speed = 4;
    double a_dir = 0;
    int attacks = 0;
    double x_dir = 1;
    int dir_change = 120, dir_change_max = 120;
    double y_speed_max = 0.2;
    int y_float_cd = 0;
    std::array<std::array<rt::Sprite, 4>, 7> looks;

    heretic();
    void on_create() override;
    void count() override;
    void act() override;

    /// A free floor cell of the view for the next snare, if there is one.
    bool snare_cell(double& cx, double& cy) const;
    static bool front_view(double direction);

private:
    void hover();
    void drift();
    void cast_bomb();
    void cast_snare();
    bool bomb_spot(double sx, double hero_y) const;
    void show(int st, double direction);
};

struct heretic_appear0 : monster_appear {};
