// The kraken's waterway: the near water is dark all the way down, so that what rises out of it (the side heads,
// the tentacles, the big head) comes up out of the black; a hero who falls in is set back on the middle raft.
#include "runtime/colour.hpp"
#include "runtime/world.hpp"
#include "world/pit_plane.hpp"
#include "world/water.hpp"

namespace {
constexpr double rafts_top = 160;
} // namespace

MK_PRESET(water2, kraken_near_water)
{
    self.draw_extra = true;
    self.draw_depth = self.y + 48;
    self.draw_extra_color = rt::palette_colours[rt::ega::black];
}

MK_PRESET(retract_plane, kraken_rescue)
{
    self.retract_x = 192;
    self.retract_y = rafts_top - 32;
}
