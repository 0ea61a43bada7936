/*
 * Draws the main menu's labels and icons and blinks the selected one. Each step a button compares
 * its menu's button_name with its own id; a change starts or stops the blink timer, which flips
 * highlight, and drawing picks its colours or icon frame from that flag.
 */
#include "ui/mm_button.hpp"

#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"

namespace {
constexpr rt::Colour light_red = rt::make_colour(255, 85, 85), dark_red = rt::make_colour(170, 0, 0);
}

// A parent that is gone or is no MenuOwner counts as not selected.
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
    // Acts only when the selection changes: arming the timer on every step would keep restarting
    // the count and the blink would never flip.
    if (mine && !was_mine) {
        highlight = true;
        timers[blink] = blink_time;
    } else if (!mine && was_mine) {
        highlight = false;
        // Without the cancel, a pending flip would light a button that has just lost the
        // selection.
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
    // Armed again after each flip, so a full cycle lasts 30 steps.
    timers[blink] = blink_time;
}

void mm_button_base::on_draw()
{
    txt::draw_set_font(font);
    txt::draw_set_halign(rt::HAlign::centre);
    if (highlight) {
        // Black copies left and right outline the label; the white one goes last to stay on top.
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
    // Asks selected() rather than highlight, which flips with the blink. Icons have an empty label
    // and get no points.
    if (selected() && !label.empty()) draw_pointers();
}

void mm_button_base::draw_pointers() const
{
    // The blink alone leaves the selection unseen for half its beat: two steady points aim at the label.
    const double half = rt::text_width(font, label) / 2.0 + pointer_gap;
    const double mid = y + rt::text_height(font, "M") / 2.0;
    for (double side : {-1.0, 1.0}) {
        // side mirrors the shape: a label 60 wide gives half = 36, so the right tip is at x + 36
        // and its back at x + 43.
        const double tip = x + side * half, back = tip + side * pointer_length;
        rt::draw_triangle(back, mid - 4, back, mid + 4, tip + side, mid, rt::c_black);
        rt::draw_triangle(back - side, mid - 3, back - side, mid + 3, tip + side * 2, mid, light_red);
        rt::draw_line(back - side, mid, tip + side * 3, mid, rt::c_white);
    }
}

MK_CLASS(mm_button_base, rt::Instance);
MK_CLASS(mm_button_start, mm_button_base);
MK_CLASS(mm_button_options, mm_button_base);
MK_CLASS(mm_button_credits, mm_button_base);
MK_CLASS(mm_button_quit, mm_button_base);
MK_CLASS(mm_icon_discord, mm_button_base);
MK_CLASS(mm_icon_quillfen, mm_button_base);
