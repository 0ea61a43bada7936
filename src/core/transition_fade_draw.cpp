#include "core/transition_fade.hpp"

#include "runtime/gfx/draw.hpp"

// The picture drawn so far goes dark through the palette's row; row 0 leaves it as it is.
void transition_fade::on_draw() { rt::recolour(rt::PaletteRow{asset::spr_darken_palette, palette_row()}); }
