// The world's draw phase, told to the renderer.
#include "runtime/render_hooks.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/instance.hpp"

#include <span>

namespace rt::render {

void frame_begin(Colour background, double view_x, double view_y)
{
    // gui_begin leaves screen-pixel drawing on until frame_end, so a picture abandoned in between
    // would otherwise begin in the wrong coordinates.
    set_gui_drawing(false);
    set_view(view_x, view_y);
    begin_frame(nearest_ink(background));
}

void draw_layer(const LayerData& layer, double view_x, double view_y)
{
    if (layer.backdrop) {
        // With view_x 100 and parallax 0.5 the backdrop lands at layer.x + 50 in the room, so on
        // the screen it shifts half as far as the room does.
        const Backdrop& b = *layer.backdrop;
        // Parallax 1 moves with the room, 0 stays on the screen.
        double x = layer.x + view_x * (1 - b.parallax_x), y = layer.y + view_y * (1 - b.parallax_y);
        draw_background(b.sprite, b.image, x, y, b.tile_x, b.tile_y, Look{.blend = b.blend, .alpha = b.alpha});
    }
    if (layer.tiles) {
        const Tilemap& t = *layer.tiles;
        // The span only views the tilemap's cells, so they must outlive this call.
        draw_tiles(t.tileset, std::span<const int>(t.cells), t.columns, layer.x, layer.y);
    }
    for (const Still& s : layer.stills)
        if (s.visible)
            draw_sprite(
                s.sprite, s.image, layer.x + s.x, layer.y + s.y,
                Look{.xscale = s.xscale, .yscale = s.yscale, .angle = s.angle, .blend = s.blend, .alpha = s.alpha});
}

void gui_begin() { set_gui_drawing(true); }

void frame_end()
{
    set_gui_drawing(false);
    end_frame();
}

void draw_instance_sprite(const Instance& i)
{
    // Unlike a still, an instance holds its position in room pixels, so no layer offset is added.
    draw_sprite(i.sprite, i.image, i.x, i.y,
                Look{.xscale = i.xscale, .yscale = i.yscale, .angle = i.angle, .blend = i.blend, .alpha = i.alpha});
}

} // namespace rt::render
