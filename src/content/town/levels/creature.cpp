// The creature's parks: their ways out, shut until the fog over one of them lifts, and the enhanced park's
// director, set for the fight in red leaves.
#include "content/town/creature/creature.hpp"
#include "world/door_table.hpp"

namespace {
using namespace world;

const DoorTable creature_doors{
    room_exit("creature_door_exit", {.next_area = false}),
};
} // namespace

MK_PRESET(creature_control, creature_elite_control) { self.elite_creature = true; }
