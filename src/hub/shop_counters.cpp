// The money counters of the shops: the number shown counts down, one a frame, to what the player has left.
#include "core/global_stats.hpp"
#include "hub/shop.hpp"
#include "text/fonts.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

#include <string>

void shop_silver::on_create() { shown = held(); }
double shop_silver::held() const { return g::global_stats[core::silver]; }
double shop_souls::held() const { return g::global_stats[core::souls]; }

void shop_silver::on_draw()
{
    if (follows_view()) x = rt::view().x + xstart;
    if (shown > held()) shown -= 1;
    if (shown < held()) shown = held();
    const std::string number = std::to_string(static_cast<long long>(shown));
    const rt::TextLayout right{rt::HAlign::right};
    rt::draw_text(g::font_score, x - 4, y + 3, number, below(), right);
    rt::draw_text(g::font_score, x - 4, y + 1, number, below(), right);
    rt::draw_text(g::font_score, x - 4, y + 2, number, top(), right);
    draw_self();
}

MK_CLASS(shop_silver, rt::Instance);
MK_CLASS(shop_souls, shop_silver);
