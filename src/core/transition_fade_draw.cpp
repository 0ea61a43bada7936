#include "core/transition_fade.hpp"

// Drawing waits for the renderer: the fade recolours the picture drawn so far through its palette row.
void transition_fade::on_draw() {}
