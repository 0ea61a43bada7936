// The chapel, the Burial Grounds' second level: the great arena of nine stages under the nave, the drop ambush,
// the phantom room behind its moving wall, the spitters in the loft, the fiend and the ram at the crypt stair, and
// the death knight's duel that opens the way out.
#pragma once
#include "rooms/room_graveyard2.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/levers.hpp"
#include "world/moving_pieces.hpp"

struct player;

namespace grave2 {
/// Where the camera zones' bounds meet: the nave's right end, the crypt stair's, and the chapel's west wall (the
/// nave's own left side).
inline constexpr double nave_r = 1856, stair_r = 2640, chapel_l = rooms::room_graveyard2::nave.l;
/// The top of the loft's beams high over the nave, where its acid spitters nest.
inline constexpr double loft_beams = 112;
} // namespace grave2

// ---- The level's pieces

/// The phantom room's wall: the room holds one, which the second lever and the phantom room move.
struct grave_wall_movable1 : wall_moving {};

/// The zone at the chapel's east door: past it the view drops to the crypt below and opens to the room's end.
struct grave2_camera_change1 : camera_change {
    static void setup(rt::ClassSetup& c);
    void touch(player& hero);
};

/// The lever by the nave's gate: the first gate right of it and below opens.
struct grave2_lever1 : lever_active {
    void on_destroy() override;
};
/// The lever of the side chapel: the phantom room's wall rises and the view opens west to the chapel.
struct grave2_lever2 : lever_active {
    void on_destroy() override;
};

// ---- The events
