// What the world's draw phase asks of the renderer.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/layer.hpp"

namespace rt {
class Instance;
namespace render {

/// Starts a picture: clears it to the room's colour and sets the world offset to the view.
void frame_begin(Colour background, double view_x, double view_y);
/// A layer's backdrop, tiles and stills.
void draw_layer(const LayerData& layer, double view_x, double view_y);
/// From here on, drawing is in screen pixels.
void gui_begin();
/// Finishes the picture: it becomes the last finished picture.
void frame_end();
void draw_instance_sprite(const Instance& i);

} // namespace render
} // namespace rt
