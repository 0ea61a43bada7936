// The cheshire: a grinning smoke-tailed cat that may sit on a ledge until the hero comes near, floats after him
// and lashes a long tongue down at a hero below it on a diagonal.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <array>

inline const rt::Sound snd_cheshire_hiss{"snd_cheshire_hiss"};
inline const rt::Sound snd_cheshire_lash{"snd_cheshire_lash"};

struct cheshire : monster {
    enum State { chasing = 0, turn_pause = turning, rising = 3, sitting = 4, lashing = attacking };
    enum Look { three_quarter = 0, three_quarter_wounded = 1, front = 2, front_wounded = 3 };

    int idle_speed = 10;
    int up_speed = 8;
    rt::Ref<> tongue;
    double chase_cd = 60, chase_cd_max = 90;
    double my_speed = 0.25;
    bool tongue_in = false;
    double aggro_distance = 144;
    /// Its looks by state: three-quarter and front (each with a wounded twin).
    std::array<std::array<rt::Sprite, 4>, 6> looks;

    cheshire();
    void on_create() override;
    void count() override;
    void act() override;
    float_chase_rules chase_rules() const;

private:
    void chase();
    void lash();
    void sit();
    void rise();
    void keep_apart();
};

struct cheshire_appear0 : monster_appear {
    cheshire_appear0();
};

/// The tongue: lashes four times from the cat's mouth, hurting a hero on its line, then draws back.
struct cheshire_tongue : rt::Instance {
    int frame = 0;
    int frame_speed = 5;
    int tongue_cycles = 4;
    double tongue_length = 0;
    rt::Ref<cheshire> parent;

    cheshire_tongue();
    void on_create() override;
    void on_step() override;
};

/// The body: bursts at once, or curls up and comes apart a little.
struct cheshire_corpse : rt::Instance {
    int frame = 0;
    cheshire_corpse();
    void on_create() override;
    void on_step() override;
    void throw_pieces(int how_many);
};
