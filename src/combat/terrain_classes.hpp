// The terrain every room is made of. These classes have no behaviour of their own: what they mean lies in how
// bodies, shots and searches test against their boxes. They are invisible; the room's tile layers show them.
#pragma once
#include "runtime/world.hpp"

/// Solid terrain: blocks from every side and bears what stands on it. Never placed itself.
struct wall : rt::Instance {
    wall();
    static void setup(rt::ClassSetup& c) { c.indexed(); }
};
/// Permanent terrain, the only kind that searches for firm ground count, and where gibs and blood leave splats.
struct wall_stable : wall {};
/// A temporary block kept and destroyed by its owner (gates, wood walls, arena events).
struct wall_unstable : wall {};
/// The block a shut gate stands in its passage. A blink passes walls, but never the passage a shut gate closes:
/// see `combat::gate_clearance`.
struct wall_gate : wall_unstable {};
// The moving solids (`wall_moving`, `wall_pushable`) and the moving floor (`platform_moving`) are level pieces with
// behaviour of their own: see world/moving_pieces.hpp.

/// A one-way floor: solid only for a body falling onto its top. Its box is one 16 x 2 strip, so that a body can
/// always drop through it.
struct platform : rt::Instance {
    platform();
    static void setup(rt::ClassSetup& c) { c.indexed(); }
};
struct platform_stable : platform {};
struct platform_unstable : platform {};
/// One 16-px ladder rung; a ladder is a column of them, one every 16 px.
struct ladder : platform {};

/// A monster not yet awake: counted with the monsters when an area is judged clear.
struct monster_inactive : rt::Instance {};
