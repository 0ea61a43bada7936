/*
 * Scrolls the credits rows up through a surface that cuts them off at the edges of a band in the
 * view. Creation measures the rows, and a chain of timers then shows the roll, moves it and ends
 * it; a confirm or back press joins that chain at `closing`. Row layout is worked out twice, in
 * measure_rows() for the length and in on_draw() for the picture, so a change to rows, fonts or
 * columns concerns both.
 */
#include "ui/credits_newer.hpp"

#include "core/input.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

namespace {
constexpr rt::Colour yellow = rt::make_colour(255, 255, 85), light_cyan = rt::make_colour(85, 255, 255);
// Rows 46-48 and 51-53 are three columns each, 56-57 two; 49 and 50 are never shown.
enum Row {
    made_by = 0,
    first_columns = 46,
    hidden_gap = 49,
    hidden_heading = 50,
    second_columns = 51,
    pair = 56,
    closing_block = 58
};

const std::string& row_text(int i)
{
    static const std::string none;
    const auto& rows = g::credits_text_new;
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)] : none;
}
} // namespace

// In a group of columns only the last row moves the pen down: 46 and 47 count as 0 and 48 carries
// the height of the line.
bool credits_newer::takes_no_height(int row)
{
    return row == first_columns || row == first_columns + 1 || row == hidden_gap || row == hidden_heading ||
           row == second_columns || row == second_columns + 1 || row == pair;
}

// A row's font depends on the rows before it: an empty row makes the next one a title, a row with
// text makes the next one a name. An empty row takes 8 px and a text 12 px high takes 16. The sum
// is the distance the roll climbs before it ends.
void credits_newer::measure_rows()
{
    credits_text_length = static_cast<int>(g::credits_text_new.size());
    credits_text_height.assign(static_cast<std::size_t>(credits_text_length), 0);
    credits_y_shift_max = 0;
    rt::Font current = credits_title_font;
    for (int i = 0; i < credits_text_length; ++i) {
        int& h = credits_text_height[static_cast<std::size_t>(i)];
        const std::string& text = row_text(i);
        if (takes_no_height(i)) {
            h = 0;
        } else if (text.empty()) {
            h = 8;
            current = credits_title_font;
        } else {
            h = rt::text_height(current, text) + 4;
            current = i == made_by ? credits_title_font : credits_name_font;
        }
        credits_y_shift_max += h;
    }
}

void credits_newer::on_create()
{
    // Keeps on_step() from taking input until the build timer clears it.
    button_pressed = true;
    escape = false;
    button_active = -1;
    visible = false;
    credits_surface = rt::surface_create(surface_w, surface_y);
    // Takes the first face directly instead of asking txt::font(), so the face does not depend on
    // the language. The fonts must be set before measure_rows() uses them.
    credits_title_font = g::font3.empty() ? rt::Font{} : g::font3[0];
    credits_name_font = g::font4.empty() ? rt::Font{} : g::font4[0];
    credits_y_shift = 0;
    measure_rows();
    timers[build] = build_delay;
}

void credits_newer::on_timer(int n)
{
    switch (n) {
    case build:
        button_pressed = false;
        x = rt::view().x;
        y = rt::view().y + 48;
        visible = true;
        // A press counts only 30 steps after the roll appears, so the one that opened the screen
        // cannot also skip it. The first rows stand still for 150 steps.
        timers[escape_open] = guard_delay;
        timers[scroll] = scroll_wait;
        break;
    case escape_open: escape = true; break;
    case scroll:
        ++credits_y_shift;
        if (credits_y_shift >= credits_y_shift_max) {
            timers[closing] = close_delay;
            button_pressed = true;
            button_active = -1;
        } else {
            // Steps per pixel, so a larger credits_y_speed makes the roll slower.
            timers[scroll] = credits_y_speed;
        }
        break;
    case closing: timers[ended] = close_delay; break;
    case ended:
        rt::surface_free(credits_surface);
        // The parent gets control back before this instance is destroyed, as nothing else here
        // would return it.
        ui::hand_back(parent, hand_back);
        destroy();
        break;
    default: break;
    }
}

void credits_newer::on_step()
{
    if (button_pressed) return;
    if ((core::menu_confirm() || core::menu_back()) && escape) {
        ui::menu_sound(snd_menu_back);
        timers[closing] = 1;
        button_pressed = true;
        button_active = -1;
    }
}

void credits_newer::on_draw()
{
    if (!visible) return;
    // A surface can be lost while the game runs, so it is checked at each draw. Nothing has to be
    // saved, because the band is cleared and drawn anew every time.
    if (!rt::surface_exists(credits_surface)) credits_surface = rt::surface_create(surface_w, surface_y);
    rt::set_target(credits_surface);
    rt::clear_target();
    double cx = 192, cy = -credits_y_shift;
    rt::Font font = credits_title_font;
    rt::Colour colour = yellow;
    txt::draw_set_halign(rt::HAlign::centre);
    for (int i = 0; i < credits_text_length; ++i) {
        if (i == hidden_gap || i == hidden_heading) continue;
        // Three columns stand at 67, 192 and 317, and a pair at 127 and 257, both centred on 192,
        // the middle of the surface.
        if (i == first_columns || i == second_columns) cx -= 125;
        if (i == pair) cx -= 65;
        if (i == closing_block) cx = 192;
        const std::string& text = row_text(i);
        txt::draw_set_font(font);
        txt::draw_set_colour(rt::c_black);
        txt::draw_text(cx, cy + 1, text);
        txt::draw_set_colour(colour);
        txt::draw_text(cx, cy, text);
        // Sets the style of the next row, not of this one. If row 12 is empty, row 13 is drawn as
        // a light cyan heading and row 14 as a white name.
        if (text.empty() || i == made_by) {
            font = credits_title_font;
            colour = i == made_by || i > 10 ? light_cyan : yellow;
        } else {
            font = credits_name_font;
            colour = rt::c_white;
        }
        if (i == first_columns || i == first_columns + 1 || i == second_columns || i == second_columns + 1)
            cx += 125;
        else if (i == pair)
            cx += 130;
        else
            cx = 192;
        cy += credits_text_height[static_cast<std::size_t>(i)];
    }
    txt::draw_set_halign(rt::HAlign::left);
    rt::reset_target();
    rt::draw_surface(credits_surface, rt::view().x, rt::view().y + 48);
}

void credits_newer::on_clean_up() { rt::surface_free(credits_surface); }

MK_CLASS(credits_newer, rt::Instance);
