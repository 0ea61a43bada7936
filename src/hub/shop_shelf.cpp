// The shops' shelf items: a ware's picture over its price, or the sold-out tag once it is bought.
#include "core/global_stats.hpp"
#include "core/input.hpp"
#include "core/storefront/achievements.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/item_description.hpp"
#include "hub/shop.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr rt::Colour light_red = rt::palette_colours[rt::ega::light_red], red = rt::palette_colours[rt::ega::red];
} // namespace

int shop_artifact::price() const { return static_cast<int>(core::entry(stock(), item_number, 3)); }
double shop_artifact::money() const { return g::global_stats[core::silver]; }
double secret_shop_artifact::money() const { return g::global_stats[core::souls]; }

void shop_artifact::on_user(int n)
{
    if (n == show_item_op) show_item();
    if (n == check_price_op) check_price();
}

void shop_artifact::show_item()
{
    if (item_number < 0 || static_cast<std::size_t>(item_number) >= stock().size()) {
        destroy();
        return;
    }
    my_item = static_cast<int>(core::entry(stock(), item_number, 2));
    sprite = hub::artifact_sprite_assign(my_item);
    price_label = std::to_string(price());
    price_lower = rt::palette_colours[rt::ega::light_cyan], price_upper = rt::palette_colours[rt::ega::light_blue];
    if (price() == 0) {
        // The gift row: "Free" in English, the bare number in every other language.
        price_label = g::translation <= 0 ? "Free" : "0";
        price_lower = rt::palette_colours[rt::ega::light_green], price_upper = rt::palette_colours[rt::ega::green];
    }
    check_price();
}

void shop_artifact::check_price()
{
    if (money() < price()) {
        price_lower = light_red, price_upper = red;
        no_buy = true;
    }
}

void shop_artifact::on_draw()
{
    if (sold_out) {
        // The red tag grows with its words: "sold out" is longer in some languages than the ware was wide.
        txt::draw_set_font(txt::font(g::font5));
        txt::draw_set_halign(rt::HAlign::centre);
        const std::string& tag = txt::text(g::shop_text, 7);
        const rt::TextLayout wrapped{rt::HAlign::centre, rt::VAlign::top, 8, 60};
        const double h = txt::text_split_height(tag, 8, 60);
        const double half = std::max(18, rt::text_width(txt::font(g::font5), tag, wrapped) / 2 + 5);
        rt::draw_sprite(spr_shop_sold_out, 0, x, y - h / 2 - 2);
        rt::draw_rectangle(x - half - 1, y - h / 2 - 3, x + half, y + h / 2 + 2, rt::palette_colours[rt::ega::red]);
        rt::draw_rectangle(x - half, y - h / 2 - 2, x + half - 1, y + h / 2 + 1,
                           rt::palette_colours[rt::ega::light_red]);
        txt::draw_set_colour(rt::c_black);
        txt::draw_text_split(x, y - h / 2 + 1, tag, 8, 60);
        txt::draw_set_colour(rt::c_white);
        txt::draw_text_split(x, y - h / 2, tag, 8, 60);
        txt::draw_set_halign(rt::HAlign::left);
        return;
    }
    // The price is always lettered in the English small face. A ware the shelf has slid under the counter or
    // past the screen's edge shows as far as it is in sight, but its price only when the whole of it can be read.
    const rt::Font face = g::font5.empty() ? rt::Font{} : g::font5[0];
    const rt::TextLayout centred{rt::HAlign::centre};
    constexpr double counter_edge = 118; // where the shopkeeper's counter ends on the screen
    const double half = rt::text_width(face, price_label, centred) / 2.0 + 1, on_screen = x - rt::view().x;
    if (on_screen - half >= counter_edge && on_screen + half <= 384) {
        rt::draw_text(face, x, y + 19, price_label, price_lower, centred);
        rt::draw_text(face, x, y + 18, price_label, price_upper, centred);
    }
    draw_self();
}

void secret_shop_artifact::show_item()
{
    if (item_number < 0 || static_cast<std::size_t>(item_number) >= stock().size()) {
        destroy();
        return;
    }
    my_item = static_cast<int>(core::entry(stock(), item_number, 2));
    sprite = hub::artifact_sprite_assign(my_item);
    check_price();
}

void secret_shop_artifact::check_price() { no_buy = money() < price(); }

void secret_shop_artifact::on_draw()
{
    if (!sold_out) draw_self();
}

MK_CLASS(shop_artifact, rt::Instance);
MK_CLASS(secret_shop_artifact, shop_artifact);
