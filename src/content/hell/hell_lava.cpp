#include "content/hell/hell_lava.hpp"

#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(hell_lava1, rt::Instance)
MK_CLASS(hell_lava2, rt::Instance)

namespace {
constexpr double view_height = 216;
constexpr int tile = 16;

int picture_height(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d && d->height > 0 ? d->height : tile;
}
} // namespace

// ---- Columns

void hell_lava1::on_create()
{
    x_shift = x - rt::view_x();
    frame = 0;
    lava_shift = rt::irandom(picture_height(sprite));
    lava_speed = 12 + rt::irandom(60);
}

void hell_lava1::on_step()
{
    if (g::monster_pause) return;
    if (++frame < lava_speed) return;
    frame = 0;
    if (++lava_shift >= picture_height(sprite)) lava_shift = 0;
}

void hell_lava1::on_draw()
{
    const int h = picture_height(sprite);
    const double left = rt::view_x() + x_shift, bottom = rt::view_y() + view_height;
    // Tiles from about the column's top to the view's bottom; a column far above the view starts where it shows.
    double top = y - lava_shift;
    if (top + h < rt::view_y()) top += std::floor((rt::view_y() - top) / h) * h;
    for (double ty = top; ty < bottom; ty += h) rt::draw_sprite(sprite, 0, left, ty);
}

// ---- Pools

void hell_lava2::on_create()
{
    tiles = std::max(1, static_cast<int>(std::lround(std::abs(xscale))));
    frames = 30 / static_cast<int>(std::ceil(tiles / 16.0));
    frame = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

void hell_lava2::on_step()
{
    if (g::monster_pause) return;
    ++churn;
    frame += rt::irandom(2);
    if (frame < frames) return;
    frame = 0;
    burst();
}

void hell_lava2::burst()
{
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = box();
    fx::burst(se, fx::rectangle(b.left, b.top + 3, b.right, b.top + 5),
              {{pt::hell_lava_bubble, 2}, {pt::mansion_fire_bg, 3}});
}

void hell_lava2::on_draw()
{
    // The surface rolls: every tile shows the same moment of a roll that repeats each 16 px, so the crests run on
    // unbroken from tile to tile.
    for (int i = 0; i < tiles; ++i) rt::draw_sprite(sprite, churn / 6, x + tile * i, y);
}

void hell_lava2::on_clean_up()
{
    if (rt::particle_emitter_exists(se)) rt::particle_emitter_destroy(se);
}
