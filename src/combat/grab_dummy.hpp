// What a beast's grab leaves in the held monster's place: a body that wears the monster's looks and a copy of its hit
// points for the length of the maul. The two dummy classes of the beasts derive from it; the monster's
// `become_grab_dummy` fills these fields in.
#pragma once
#include "combat/breakable.hpp"

struct monster;

struct grab_dummy : breakable {
    rt::Ref<monster> target_id;
    bool no_blood = false;
    double hp_min = 0;
};
