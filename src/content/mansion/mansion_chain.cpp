// The Old Mansion is walked in one order; the Frankenstein elite arena lies to the side of it.
#include "world/passage.hpp"

namespace {
const world::RoomChain mansion_chain{"room_mansion1", "room_mansion2", "room_frank_intro",     "room_frank",
                                     "room_mansion3", "room_mansion4", "room_scientist_intro", "room_scientist"};
} // namespace
