// A beast's hit-stop: while one exists the swing waits. Made where a beast's claw lands.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

struct breakable;

/// The bite that confirms a landed blow: a beast's claw, the gunner's butt strike, a ghost strike, a beast's
/// portrait chosen in the hub.
inline const rt::Sound snd_beast_attack_confirm{"snd_beast_attack_confirm"};

struct melee_confirm : rt::Instance {
    void on_create() override;
    void on_timer(int n) override
    {
        if (n == 0) destroy();
    }
    void on_draw() override {}
};

struct reptile_melee_confirm : melee_confirm {};

/// What a beast's melee hit does besides the damage: the hit-stop marker of its kind.
void confirm_beast_hit(breakable& target);
