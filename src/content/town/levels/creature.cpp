// The creature's parks: their ways out, shut until the fog over one of them lifts, and the enhanced park's
// director, set for the fight in red leaves. The plain park leads on by the mission's order; the enhanced one lies
// aside of it and names the underground.
#include "content/town/creature/creature.hpp"
#include "world/door_table.hpp"

namespace {
using namespace world;

const DoorTable creature_doors{
    room_exit("creature_door_exit", {.next_area = false}),
    room_exit("creature_elite_door_exit", {.next_area = false}, "room_street3"),
};
} // namespace

MK_PRESET(creature_control, creature_elite_control) { self.elite_creature = true; }
