#include "content/town/sewer_gates.hpp"

#include "content/town/street_pieces.hpp"

MK_CLASS(street_sewer_gate1, gate)
MK_CLASS(street_sewer_gate2, gate)

namespace town {

bool gate_moving(const rt::Instance& g)
{
    if (const auto* bg = dynamic_cast<const street_sewer_gate_bg*>(&g)) return bg->moving();
    return g.image_speed != 0;
}

bool gate_open(const rt::Instance& g)
{
    if (const auto* bg = dynamic_cast<const street_sewer_gate_bg*>(&g)) return bg->active;
    if (const auto* p = dynamic_cast<const gate_piece*>(&g)) return p->active;
    return false;
}

// Both kinds answer the same two operations, and each refuses one while it moves or stands that way already.
void toggle_gate(rt::Instance& g) { g.on_user(gate_open(g) ? gate_piece::close_op : gate_piece::open_op); }

void open_gate(rt::Instance& g) { g.on_user(gate_piece::open_op); }

} // namespace town
