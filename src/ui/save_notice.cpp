/*
 * Draws the notice as a framed line in screen coordinates and keeps it to a single instance.
 * show_save_notice() either creates it or restarts the timer of the one on screen, and that timer
 * destroys it.
 */
#include "ui/save_notice.hpp"

#include "core/globals.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"
#include "ui/pause.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

namespace {
constexpr rt::Colour dark_red = rt::make_colour(170, 0, 0), light_red = rt::make_colour(255, 85, 85);
constexpr double margin = 4;
} // namespace

void save_notice::on_draw_gui()
{
    const rt::Font font = txt::font(g::font4);
    const std::string& line = txt::text(g::message_text, message_row);
    if (line.empty()) return; // no language is chosen before a slot is
    const rt::FontData* data = rt::font_data(font);
    // 12 stands in for the line height when the font has no data.
    const double height = data ? data->line_height : 12;
    const double half = rt::text_width(font, line) / 2.0;
    // Decided at each draw, so the line moves when the pause menu opens or closes while it shows.
    const double top = rt::exists<struct pause>() ? over_pause : foot;
    rt::draw_rectangle(192 - half - margin, top - 2, 192 + half + margin - 1, top + height + 1, rt::c_black);
    rt::draw_rectangle(192 - half - margin, top - 2, 192 + half + margin - 1, top + height + 1, dark_red, true);
    rt::draw_text(font, 192, top, line, light_red, {.halign = rt::HAlign::centre});
}

namespace ui {

void show_save_notice()
{
    if (save_notice* shown = rt::first<save_notice>()) {
        shown->timers[save_notice::gone] = save_notice::shown_for;
        return;
    }
    rt::create_at_depth<save_notice>(0, 0, -100000);
}

} // namespace ui

MK_CLASS(save_notice, rt::Instance);
