// An armour plate a beast carries before it: a hittable piece that never breaks, throws sparks away from the
// hero when struck, and passes strong blows on to its bearer. The ram and the wyrm wear them.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_ram_armor{"spr_ram_armor"};

struct monster;

struct armour_plate : breakable {
    rt::Ref<monster> parent_id;
    rt::PartEmitter se1;

    armour_plate()
    {
        sprite = spr_ram_armor;
        visible = false; // the bearer's own picture shows its armour
    }
    void on_create() override;
    void on_clean_up() override;
    /// Sparks flying off the plate, away from the hero.
    void sparks();
    /// Gone with its bearer: true when the plate removed itself.
    bool orphaned();
};
