// The developers' targets in the test room: monsters with a thousand hit points that show what is left of them.
#pragma once
#include "combat/monster.hpp"

/// A straw dummy to measure damage on; never summoned, so its hits pay as a monster's would.
struct dummy_dmg_test : monster {
    dummy_dmg_test();
    void on_create() override;
    void on_draw() override;
};

/// A stand-in monster with a thousand hit points; the test room marks it summoned.
struct monster_test : monster {
    monster_test();
    void on_create() override;
    void on_draw() override;
};
