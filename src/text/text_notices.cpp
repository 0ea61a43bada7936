// The one-paragraph notices of the hub and the missions: the range built, the first scroll, a sigil, and the
// secret shop's greeting.
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/neighbours.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

#include <algorithm>

namespace {
constexpr int achievement_range_open = 11;
} // namespace

void text_picture_notice::draw_content()
{
    draw_picture();
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::left);
    txt::window_text_split(x - 48, frame_top() + 48, body_text, 200);
}

void text_repair::on_create()
{
    text_info::on_create();
    window_height = 52;
    message_number = 111;
    body_text = txt::text(g::message_text, txt::msg_range_built);
}

void text_repair::on_timer(int n)
{
    text_picture_notice::on_timer(n);
    if (n == input_delay) txt::achievement(achievement_range_open);
}

void text_repair::draw_picture() { rt::draw_sprite(spr_icon_repair, 0, x - 120, frame_top() + 75); }

void text_scroll::on_create()
{
    text_info::on_create();
    window_height = 54;
    message_number = 112;
    body_text = txt::text(g::message_text, txt::msg_scroll);
}

void text_scroll::draw_picture() { rt::draw_sprite(spr_icon_scroll_big, 0, x - 120, frame_top() + 75); }

void text_sigil::on_create()
{
    text_info::on_create();
    window_height = 66;
    message_number = 28;
    body_text = txt::text(g::message_text, txt::msg_sigil);
}

void text_sigil::draw_picture()
{
    rt::draw_sprite(spr_sigil_animated, -1, x - 120, frame_top() + 88); // its last frame
}

void text_secret_shop::on_create()
{
    text_info::on_create();
    // The greeting starts 12 px into the body and the button's plate 24 px above the body's foot: the window
    // keeps its 52 px and grows only where the greeting would run into the plate.
    txt::draw_set_font(txt::font(g::font4));
    const int h = txt::text_split_height(txt::text(g::message_text, txt::msg_secret_shop), 12, 232);
    window_height = std::max(52, (h + 12 + 24 + 1) / 2);
    message_number = 29;
    body_text = txt::text(g::message_text, txt::msg_secret_shop);
}

void text_secret_shop::on_shrink_step() { txt::arm_owner_timer("secret_shop", 7, 20); }

void text_secret_shop::draw_content()
{
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::left);
    txt::window_text_split(x - 62, body_top() + 12, body_text, 232);
}

MK_CLASS(text_picture_notice, text_got_it_window);
MK_CLASS(text_repair, text_picture_notice);
MK_CLASS(text_scroll, text_picture_notice);
MK_CLASS(text_sigil, text_picture_notice);
MK_CLASS(text_secret_shop, text_got_it_window);
