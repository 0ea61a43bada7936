// What the shootable switches share: a switch is drawn entirely white while a hit takes effect, and the level's
// "Walls" layer that their floors and rungs go on.
#pragma once
#include "combat/breakable.hpp"

namespace world {

/// Draws the instance as it stands, or all white during its hit flash.
void draw_switch(const rt::Instance& self, bool flash);
/// The layer of run-time terrain.
rt::Layer walls_layer();

} // namespace world
