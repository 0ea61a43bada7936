#include "content/town/street_backdrop.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

MK_CLASS(streets_bg_parallax1, rt::Instance)

namespace {
constexpr double view_w = 384;
constexpr double backdrop_depth = 995; // behind every back wall

double width_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d && d->width > 0 ? d->width : view_w;
}
} // namespace

streets_bg_parallax1::streets_bg_parallax1()
{
    sprite = spr_street_lvl1_bg_parallax0;
    visible = true;
}

void streets_bg_parallax1::on_create()
{
    image_speed = 0;
    set_depth(backdrop_depth);
    if (y_max <= 0) y_max = rt::world().room_height();
    measure();
}

void streets_bg_parallax1::on_room_start() { measure(); }

void streets_bg_parallax1::measure()
{
    sprite_bg1_width = width_of(sprite_bg1), sprite_bg1_shift_max = sprite_bg1_width - view_w;
    sprite_bg2_width = width_of(sprite_bg2), sprite_bg2_shift_max = sprite_bg2_width - view_w;
    sprite_bg3_width = width_of(sprite_bg3), sprite_bg3_shift_max = sprite_bg3_width - view_w;
}

std::array<streets_bg_parallax1::Row, 3> streets_bg_parallax1::rows() const
{
    return {{{sprite_bg1, 0, sprite_bg1_width, sprite_bg1_shift_max, sprite_bg1_shift_step},
             {sprite_bg2, sprite_bg2_y, sprite_bg2_width, sprite_bg2_shift_max, sprite_bg2_shift_step},
             {sprite_bg3, sprite_bg3_y, sprite_bg3_width, sprite_bg3_shift_max, sprite_bg3_shift_step}}};
}

double streets_bg_parallax1::offset(int k, double vx) const
{
    const Row row = rows()[static_cast<std::size_t>(k)];
    // Both the division and the remainder keep the sign of the distance, so a view left of the instance pulls
    // the rows in from the right rather than wrapping them round.
    return rt::mod(rt::div(vx - x, row.shift_step), row.width);
}

void streets_bg_parallax1::on_draw()
{
    const rt::View& v = rt::view();
    if (v.y < y_min || v.y >= y_max) return;
    rt::draw_sprite(sprite_bg0, 0, v.x, v.y);
    const bool shown[3] = {true, draw_bg_2, draw_bg_3};
    const auto all = rows();
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (!shown[k]) continue;
        const Row& row = all[k];
        const double shift = offset(static_cast<int>(k), v.x);
        rt::draw_sprite(row.sprite, 0, v.x - shift, y + row.y);
        // Past the last offset at which one copy still fills the view, the next copy comes in on the right.
        if (shift > row.shift_max) rt::draw_sprite(row.sprite, 0, v.x - shift + row.width, y + row.y);
    }
}
