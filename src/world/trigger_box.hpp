// The picture every trigger zone, camera zone and scene marker wears: a box that only the room editor shows,
// whose size is the zone's size.
#pragma once
#include "runtime/asset.hpp"

namespace world {
inline const rt::Sprite spr_trigger_box{"spr_trigger_box"};
} // namespace world
