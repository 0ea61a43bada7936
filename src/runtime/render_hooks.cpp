// Until the renderer lands, the world draws nothing.
#include "runtime/render_hooks.hpp"
namespace rt::render {
void frame_begin(Colour, double, double) {}
void draw_layer(const LayerData&, double, double) {}
void gui_begin() {}
void frame_end() {}
void draw_instance_sprite(const Instance&) {}
} // namespace rt::render
