// The basic cultist, met in every region: the family's walk with the plainest values, and a punch.
#pragma once
#include "monsters/cultist/cultist.hpp"

struct cultist1 : cultist {
    enum State { punching = attacking }; // the family's states, and its punch as the attack

    cultist1();
    void on_create() override;
    const cultist_traits& traits() const override;
    void attack() override;
};

/// The marker a cultist appears from.
struct cultist1_appear0 : monster_appear {};
