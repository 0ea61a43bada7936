// The armoured cultist: plated and helmeted, it never stops to worship, shrugs off the lightest blows and lunges
// a long stride forward with its strike.
#pragma once
#include "monsters/cultist/cultist.hpp"

struct cultist4 : cultist {
    cultist4();
    void on_create() override;
    const cultist_traits& traits() const override;
    void attack() override;
};

struct cultist4_appear0 : monster_appear {};

struct cultist4_corpse : human_corpse {
    cultist4_corpse();
};
