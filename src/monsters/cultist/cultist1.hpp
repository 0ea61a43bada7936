// The basic cultist, met in every region: the family's walk with the plainest values, and a punch.
#pragma once
#include "monsters/cultist/cultist.hpp"

struct cultist1 : cultist {
    enum State { worshipping = 0, walking = 1, turning = 2, climbing_up = 3, climbing_down = 4, punching = 5 };

    cultist1();
    void on_create() override;
    const cultist_traits& traits() const override;
    void attack() override;
};

/// The marker a cultist appears from.
struct cultist1_appear0 : monster_appear {};
