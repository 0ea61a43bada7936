// The terrain every room is made of. These classes have no behaviour: their meaning is in how movement, shots,
// gibs and level pieces test against their boxes. Walls and hazards are 16 x 16 with the origin top-left,
// platforms and ladder rungs 16 x 2; makers scale them over whole tiles.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/world.hpp"

inline const rt::Sprite spr_wall{"spr_wall"};
inline const rt::Sprite spr_platform{"spr_platform"};
inline const rt::Sprite spr_hazard{"spr_hazard"};

/// Solid from every side; bears whoever stands on it.
struct wall : rt::Instance {
    wall()
    {
        sprite = spr_wall;
        visible = false;
    }
    static void setup(rt::ClassSetup& c) { c.indexed(); }
};
/// Permanent terrain: the only walls that take stains and count as firm ground.
struct wall_stable : wall {};
/// A temporary block kept and destroyed by its owner (gates, wood walls, arena locks).
struct wall_unstable : wall {};
struct wall_moving : wall {
    void on_create() override { mobile = true; }
};
/// Shoves the hero out as it moves.
struct wall_pushable : wall {
    void on_create() override { mobile = true; }
};

/// A one-way floor: solid only for a body coming down onto its top. Its box is 2 px deep, so that a hero who
/// drops through has left it after his first 2-px step.
struct platform : rt::Instance {
    platform()
    {
        sprite = spr_platform;
        visible = false;
    }
    static void setup(rt::ClassSetup& c) { c.indexed(); }
};
struct platform_stable : platform {};
struct platform_unstable : platform {};
struct platform_moving : platform {
    void on_create() override { mobile = true; }
};
/// One rung of a ladder; a ladder is a column of them, one every 16 px.
struct ladder : platform {};

/// Anything whose touch costs the hero a hit.
struct hazard : rt::Instance {
    hazard()
    {
        sprite = spr_hazard;
        visible = false;
    }
};

/// A monster not yet awake: counted with the enemies still to be fought.
struct monster_inactive : rt::Instance {};
