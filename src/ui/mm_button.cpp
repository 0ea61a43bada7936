#include "ui/mm_button.hpp"

#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"

namespace {
constexpr rt::Colour light_red = rt::make_colour(255, 85, 85), dark_red = rt::make_colour(170, 0, 0);
}

bool mm_button_base::selected() const
{
    const auto* owner = dynamic_cast<const txt::MenuOwner*>(parent.get());
    return owner && owner->button_name.id() == id();
}

void mm_button_base::on_step()
{
    const auto* owner = dynamic_cast<const txt::MenuOwner*>(parent.get());
    const rt::Ref<> now = owner ? owner->button_name : rt::Ref<>();
    const bool mine = now.id() == id(), was_mine = last_selection.id() == id();
    if (mine && !was_mine) {
        highlight = true;
        timers[blink] = blink_time;
    } else if (!mine && was_mine) {
        highlight = false;
        timers[blink].cancel();
    }
    last_selection = now;
    if (button_text_n > 0) label = txt::text(g::menu_text, button_text_n);
    font = txt::font(g::font2);
}

void mm_button_base::on_timer(int n)
{
    if (n != blink) return;
    highlight = !highlight;
    timers[blink] = blink_time;
}

void mm_button_base::on_draw()
{
    txt::draw_set_font(font);
    txt::draw_set_halign(rt::HAlign::centre);
    if (highlight) {
        txt::draw_set_colour(rt::c_black);
        txt::draw_text(x + 1, y, label);
        txt::draw_text(x - 1, y, label);
        txt::draw_set_colour(light_red);
        txt::draw_text(x, y - 1, label);
        txt::draw_set_colour(rt::c_white);
        txt::draw_text(x, y, label);
    } else {
        txt::draw_set_colour(dark_red);
        txt::draw_text(x, y - 1, label);
        txt::draw_set_colour(light_red);
        txt::draw_text(x, y, label);
    }
    txt::draw_set_halign(rt::HAlign::left);
    if (icon) rt::draw_sprite(icon, highlight ? 1 : 0, x, y);
}

MK_CLASS(mm_button_base, rt::Instance);
MK_CLASS(mm_button_start, mm_button_base);
MK_CLASS(mm_button_options, mm_button_base);
MK_CLASS(mm_button_credits, mm_button_base);
MK_CLASS(mm_button_quit, mm_button_base);
MK_CLASS(mm_icon_discord, mm_button_base);
MK_CLASS(mm_icon_quillfen, mm_button_base);
