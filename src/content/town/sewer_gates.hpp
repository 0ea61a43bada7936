// The iron gates that close the town's sewer tunnels: portcullises whose block stands while they are shut, one
// broad and one narrow. They start open unless the room shuts them.
#pragma once
#include "world/gates.hpp"

inline const rt::Sprite spr_street_sewer_gate1{"spr_street_sewer_gate1"};
inline const rt::Sprite spr_street_sewer_gate2{"spr_street_sewer_gate2"};

struct street_sewer_gate1 : gate {
    street_sewer_gate1() { sprite = spr_street_sewer_gate1; }
};

struct street_sewer_gate2 : gate {
    street_sewer_gate2() { sprite = spr_street_sewer_gate2; }
};

namespace town {
/// Whether a gate of either kind, or a back-wall gate, is in its opening or closing and so refuses orders.
bool gate_moving(const rt::Instance& g);
/// Whether it stands open.
bool gate_open(const rt::Instance& g);
/// Runs `open` on a shut gate and `close` on an open one, of any of the three kinds.
void toggle_gate(rt::Instance& g);
/// Runs `open` on any of the three kinds.
void open_gate(rt::Instance& g);
} // namespace town
