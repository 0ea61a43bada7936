// A falling icicle: it drops straight down, speeding up, passes through ceilings and platforms until it has
// fallen to the height the hero had when it was made, and shatters on the next wall or on the hero.
#pragma once
#include "combat/hazards.hpp"

inline const rt::Sound snd_icicle_form{"snd_icicle_form"};

struct icicle_projectile : fireball {
    double y_speed_max = 6, y_speed_delta = 0.1;
    bool ethereal = true;
    double destination_y = 0;

    icicle_projectile();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};
