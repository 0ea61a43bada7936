// The works' sliding walls: a riveted steel bulkhead and a barred sluice shutter. They move only when a scene
// sends them; each is drawn in 16-px plates with a lip along its top.
#include "runtime/gfx/draw.hpp"
#include "world/moving_pieces.hpp"

namespace {
const rt::Sprite spr_toxic_wall_movable1{"spr_toxic_wall_movable1"};
const rt::Sprite spr_toxic_wall_movable2{"spr_toxic_wall_movable2"};

void draw_plates(const rt::Instance& piece, rt::Sprite plates)
{
    const rt::Box b = piece.box();
    for (int ty = b.top; ty < b.bottom; ty += 16)
        for (int tx = b.left; tx < b.right; tx += 16) {
            // Image 0 the top row, 1 the body, 2 a body plate with a gauge or a stencil, every third plate.
            const int col = (tx - b.left) / 16, row = (ty - b.top) / 16;
            const int look = row == 0 ? 0 : (col + 2 * row) % 3 == 1 ? 2 : 1;
            rt::draw_sprite(plates, look, tx, ty);
        }
}
} // namespace

struct toxic_wall_movable1 : wall_moving {
    toxic_wall_movable1() { sprite = spr_toxic_wall_movable1; }
    void on_draw() override { draw_plates(*this, sprite); }
};

struct toxic_wall_movable2 : wall_moving {
    toxic_wall_movable2() { sprite = spr_toxic_wall_movable2; }
    void on_draw() override { draw_plates(*this, sprite); }
};

MK_CLASS(toxic_wall_movable1, wall_moving)
MK_CLASS(toxic_wall_movable2, wall_moving)
