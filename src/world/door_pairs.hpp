// How locks and covers open the exit doors they sit on. A door's own part knows where each door leads; it
// tells this one through `door_destination`.
#pragma once
#include "runtime/world.hpp"

namespace world {

/// The point a door leads to inside the room, when it leads somewhere in it. Filled in by the doors' part.
inline bool (*door_destination)(const rt::Instance& door, double& x, double& y) = nullptr;

/// The exit door whose box meets `piece`'s at its place, or null.
rt::Instance* door_under(const rt::Instance& piece);
/// The door under `piece` opens with its animation, and its partner at the far end opens at once. Nothing
/// happens without a door; a door without a partner opens alone.
void open_door_pair(const rt::Instance& piece);

} // namespace world
