// Loot boxes: crates that rattle now and then, carry a plank the hero can stand on, and break under attacks into
// gold, or into the silver of a numbered spot when the room gives them one.
#pragma once
#include "combat/terrain_classes.hpp"
#include "world/props.hpp"

inline const rt::Sprite spr_lootbox0{"spr_lootbox0"};
inline const rt::Sprite spr_lootbox1{"spr_lootbox1"};

struct lootbox0 : breakable_wood {
    enum Timers { rattle = 0 };
    rt::Class loot, loot_silver;
    int spot_number = -1;
    rt::Ref<platform_unstable> platform;

    lootbox0() { sprite = spr_lootbox0; }
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_destroy() override;
};

/// The same box in plastic.
struct lootbox1 : lootbox0 {
    lootbox1() { sprite = spr_lootbox1; }
    void on_create() override;
};
