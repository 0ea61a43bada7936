// Aim codes: where the hero points an attack, as his stance's number times his facing (+ right, - left).
// The poses' frames and the shots' tables are laid out by these numbers, so they keep them.
//
//     attack_charge_dir = aim::code(facing(), stance_up, stance_down);
//     if (aim::stance(attack_dir) == aim::up) ...
#pragma once

namespace aim {

enum Stance : int { side = 1, up = 4, down = 7 };

/// The code for a facing (+1 or -1) and a stance.
constexpr int code(double facing, bool stance_up, bool stance_down)
{
    return static_cast<int>(facing) * (stance_up ? up : stance_down ? down : side);
}

/// A code's stance, whichever way it faces.
constexpr int stance(int code) { return code < 0 ? -code : code; }

} // namespace aim
