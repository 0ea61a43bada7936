// The stone-elite wyvern's shot: the gargoyle's bouncing fireball, solid from the start and livelier on each
// bounce. The wyvern aims it as it aims its gob.
#pragma once
#include "monsters/gargoyle/gargoyle.hpp"

struct elite_wyvern_fireball : gargoyle_fireball {
    double destination = 0; // the hero's feet line when it was spat
    void on_create() override;
};
