// The chain cultist: slower and tougher than the basic one, it winds a heavy chain round for a long breath and
// lashes it out far ahead.
#pragma once
#include "monsters/cultist/cultist.hpp"

inline const rt::Sound snd_cultist_chain{"snd_cultist_chain"};

struct cultist2 : cultist {
    cultist2();
    void on_create() override;
    const cultist_traits& traits() const override;
    void attack() override;
};

struct cultist2_appear0 : monster_appear {};

/// The chain cultist's body, in its own robe.
struct cultist2_corpse : human_corpse {
    cultist2_corpse();
};
