// The gargoyle's dormant statue: crouched on its plinth, it cracks from the head down and crumbles into a
// gargoyle when woken.
#pragma once
#include "monsters/bone/bone_appear.hpp"

struct gargoyle_inactive : bone_appear {
    gargoyle_inactive();
    void on_create() override;
};
