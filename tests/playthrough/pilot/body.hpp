// The hero's movement, worked out ahead of time: the same steps the shared hero routines take (the walk with its
// acceleration, the jump held up to its limit, the fall, the climb of small steps, floors met from above), run
// against a terrain map instead of the world. The values come from the hero in play.
#pragma once
#include "terrain_map.hpp"

struct player;

namespace pilot {

struct Moves {
    double speed_limit = 2, speed_delta = 0.25, jump_speed = -4, fall_speed = 6;
    int jump_extend_max = 12, air_jump_max = 1;
    int left = -7, top = -14, right = 7, bottom = 16; // the box around the origin

    static Moves of(const player& hero);
    bool operator==(const Moves&) const = default;
};

/// What the pilot holds during one step.
struct Keys {
    signed char dir = 0; // -1 left, +1 right
    bool jump = false;
    bool down = false;
    bool operator==(const Keys&) const = default;
};

struct Body {
    enum Grounded { in_air = 0, on_wall = 1, on_platform = 2 };
    int x = 0, y = 0;
    double real_x = 0, real_y = 0;
    double move_speed = 0, v_move = 0;
    int jump_extend = 0, jump_length = 0, jump_buffer = 0, grounded_buffer = 0, air_jump = 1;
    int grounded = in_air;
    bool jump_start = false, jump_held = false;

    static Body of(const player& hero);
    /// Every field the same, to the bit (a speed of -0 is not taken for one of 0): what a step does next.
    bool same_as(const Body& o) const;
    /// One step of the shared routines with these keys.
    void step(const TerrainMap& map, const Moves& m, Keys k);
    /// At rest on a floor: the moment a plan may start from.
    bool standing(const TerrainMap& map, const Moves& m) const;
    bool wall_at(const TerrainMap& map, const Moves& m, int px, int py) const;
    rt::Box box(const Moves& m) const { return {x + m.left, y + m.top, x + m.right, y + m.bottom}; }

private:
    int floor_under(const TerrainMap& map, const Moves& m) const;
};

} // namespace pilot
