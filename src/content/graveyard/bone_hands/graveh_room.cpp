// The mausoleum's door out and what the room gives its single placed pieces.
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gates.hpp"
#include "world/justice.hpp"

namespace {
using namespace world;

const DoorTable graveh_doors{
    room_exit("graveh_door_exit", {.open = true}),
};
} // namespace

// The mausoleum's gate, its low block under the lintel of the way in: shut until the hidden lever lifts it.
MK_PRESET(gate, graveh_gate)
{
    self.wall_y_scale = 5;
    self.wall_y_shift = 0;
    self.start_closed();
}
MK_PRESET(gate, graveh_exit_gate) { self.start_closed(); }
// A coin's worth, like the flooded crypt's silver chests: the mission's silver is counted to the piece.
MK_PRESET(bonus_chest_silver_closed, graveh_chest15) { self.silver_to_add = 20; }
MK_PRESET(justice, graveh_justice)
{
    self.justice_score_max = 6800;
    self.justice_score_min = 4500;
}
