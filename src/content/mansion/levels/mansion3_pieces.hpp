// The third floor's own mechanisms: three gates with their walls set differently, the lock whose breaking also
// lifts the reading rooms' gate, the attic lever with the wall it clears, the wooden cover that only gives from
// the far side, and the start point on the attic for a run begun mid-mission.
#pragma once
#include "combat/terrain_classes.hpp"
#include "world/checkpoints.hpp"
#include "world/gates.hpp"
#include "world/levers.hpp"
#include "world/locks.hpp"

/// A gate whose wall is a single tile wide, shut from the start.
struct mansion3_door_gate3 : gate {
    void on_create() override;
};

/// A gate whose wall stands at its own height instead of 80 px above it.
struct mansion3_door_gate4 : gate {
    void on_create() override;
};

/// A plain gate, lifted when the strongroom's lock breaks.
struct mansion3_door_gate5 : gate {};

struct mansion3_door_lock1 : door_lock1 {
    void on_destroy() override;
};

/// The attic lever: breaking it clears every `mansion3_gate_wall`.
struct mansion3_lever1 : lever_active {
    void on_destroy() override;
};

/// A piece of wall that only the lever takes away.
struct mansion3_gate_wall : wall_unstable {};

/// Boards nailed over a passage: they break only under blows from their right, and lift the gate they cover.
struct mansion3_wooden_cover1 : breakable {
    mansion3_wooden_cover1();
    void on_create() override;
    void take_damage() override;
    void on_destroy() override;
};

/// Start point 1 of the mission: the attic, with the lever's wall already gone.
/// The attic's right bound for a start on the roof, which zone 18 keeps in its right-bound field: it opens
/// the view to the corridor under the roof and no further.
inline constexpr double midstart_r = 1872;

struct mansion_mid_starter : mid_starter {
    void on_timer(int n) override;
};
