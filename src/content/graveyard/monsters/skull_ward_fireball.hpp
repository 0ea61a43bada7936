// The slow green fireball of the graveyard's skull turrets: it flies straight along its heading, trailing
// green fire, and bursts on a wall or on a hero who can be hurt. The wall wards and the boneguards fire it.
#pragma once
#include "combat/hazards.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_skull_ward_fireball{"spr_skull_ward_fireball"};

struct skull_ward_fireball : monster_projectile {
    double dir = 0; // degrees, set by the shooter right after creation
    double my_speed = 1.5;
    double float_x = 0, float_y = 0;
    rt::PartEmitter emitter;

    skull_ward_fireball();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;

private:
    void burst();
};
