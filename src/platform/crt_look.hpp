// The tube's geometry and light, shared by the graphics card's program and the processor's fallback so that
// both show the same picture: where an output pixel lands on the picture, and how the beam, the mask and the
// edge of the glass shade it.
#pragma once
#include "platform/window.hpp"
#include "runtime/gfx/crt.hpp"

namespace platform {

/// Where the tube stands in an output: the picture's shape (the settings' aspect) fitted whole, centred.
Rect crt_screen_rect(Size output, const rt::CrtSettings& s);

/// Strength of the beam of one picture row at a distance `d` (0 at its centre, 1 one row away) for a colour
/// channel of brightness `c` (linear, 0 to 1): brighter light spreads its line wider.
double crt_beam(const rt::CrtSettings& s, double d, double c);

/// The phosphor each output pixel shows, 0 red, 1 green, 2 blue: stripes, staggered row by row for a shadow mask.
int crt_phosphor(const rt::CrtSettings& s, int x, int y);

} // namespace platform
