// The festering crypt, the Burial Grounds' fourth level: a well sunk through the crypts, whose sealed vault opens
// only when both its levers fall within a short while of each other; the vault's necromancers, coffins and
// vampires; the gallery of lifts beside the well and the boneguards that wait at its head.
// Its pieces and events are named grave35_, as the level's plan numbers them, not grave4_.
#pragma once
#include "world/arena.hpp"
#include "world/levers.hpp"
#include "world/moving_pieces.hpp"

namespace grave35 {
/// The vault's wall, on the well's left side, and the two that part the well's foot from the gallery's.
inline constexpr double vault_wall_x = 368, foot_walls_y = 1040, foot_wall_l = 736, foot_wall_r = 768;
/// The walls at the head of the well and of the gallery that the boneguards' end lowers.
inline constexpr double head_walls_y = 96, head_wall_far = 1136;
/// How long a pulled lever of the pair waits for its partner.
inline constexpr int lever_pair_window = 720;
/// The moving wall the instance's own box would overlap standing at (x, y).
wall_moving* wall_found_at(rt::Instance& self, double x, double y);
/// Moves a wall by dy at top speed `speed`, if there is one.
void shift_wall(wall_moving* w, double dy, double speed);
} // namespace grave35

// ---- The lever pair and the vault's lever

/// One of the vault's two levers: pulled alone it waits a while for its partner, and springs back if that does not
/// fall in time; pulled last, the vault's wall rises and the view may go left into it.
struct grave35_lever1_1 : lever_active {
    void on_destroy() override;
};

/// A pulled lever of the pair, waiting for its partner: when its time is up and the partner still stands, it comes
/// back as the lever it was.
struct grave35_lever1_2 : lever_inactive {
    enum Timers { give_up = 0 };
    void on_timer(int n) override;
};

/// The lever in the vault: it wakes the vault's dead.
struct grave35_lever2 : lever_active {
    void on_destroy() override;
};

// ---- The events
