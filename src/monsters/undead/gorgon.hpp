// The gorgon: a floating armoured head that drifts slowly at the hero and hurts on touch. Its armour turns the
// weakest blows; the first that gets through strips it, stuns the head for a moment, and then it comes on four
// times as fast, keening as it charges.
#pragma once
#include "combat/gore.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

#include <array>

inline const rt::Sound snd_gorgon_charge{"snd_gorgon_charge"};

struct gorgon : monster {
    enum State { stunned = 0, drifting = moving_state, turning_round = turning };
    enum Anger { calm = 0, dazed = 1, enraged = 3 };
    enum Look { front = 0, side = 1 };

    double chase_cd_max = 80;
    int hit_pause = 80;
    int angry = calm;
    double speed_max = 0.25;
    rt::Voice sound_haunt;
    /// Its looks by anger (calm, stunned, enraged), each from the front and from the side.
    std::array<std::array<rt::Sprite, 2>, 3> looks;

    gorgon();
    void on_create() override;
    void on_destroy() override;
    void on_clean_up() override;
    void count() override;
    void act() override;

private:
    void drift();
    void bounce();
};

struct gorgon_appear0 : monster_appear {
    gorgon_appear0();
};

/// The head's remains: a human corpse of its own.
struct gorgon_body : human_corpse {
    gorgon_body();
};
