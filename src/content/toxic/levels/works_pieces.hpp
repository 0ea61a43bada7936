// What the works' rooms give their placed belts and chutes, and what their arenas ask of the view (their
// shutters are the arenas' barriers: world/barrier.hpp).
#pragma once
#include "content/toxic/factory_machines.hpp"
#include "content/toxic/waste_props.hpp"
#include "runtime/instance.hpp"

namespace toxic {
/// A belt's running side (1 right, 0 left) and the steps it waits between moves.
inline void set_belt(conveyor& belt, int side, int frames)
{
    belt.c_side = side;
    belt.c_frames = frames;
}
/// A chute's wait between cubes and how far into it the first one already is; a reach (how far beyond the view
/// it still works, sideways) when given.
inline void set_chute(waste_generator& chute, int cd, int frame, double reach = -1)
{
    chute.waste_cd = cd;
    chute.frame = frame;
    if (reach >= 0) chute.active_x = reach, chute.active_y = 16;
}
/// Monsters and spawn markers whose origin lies in the view bounds: how crowded an arena is.
int crowd_in_bounds();
} // namespace toxic
