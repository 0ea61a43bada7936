/*
 * Runs the blink, the rise and the end of the label from a single timer that re-arms itself.
 */
#include "combat/quicksave_text.hpp"

#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"

MK_CLASS(quicksave_text, rt::Instance)

namespace {
constexpr int label_row = 60; // "QUICKSAVE" among the interface texts
}

void quicksave_text::on_create()
{
    current_color = 0;
    timers[blink] = blink_speed;
}

// Two switches make one pixel of rise: at 4 steps a switch, 12 px take 24 switches, or 96 steps.
// The last one destroys the label and returns before the timer is armed again.
void quicksave_text::on_timer(int n)
{
    if (n != blink) return;
    if (current_color == 0) {
        current_color = 1;
    } else {
        current_color = 0;
        y -= 1;
        if (y <= ystart - y_up) return destroy();
    }
    timers[blink] = blink_speed;
}

void quicksave_text::on_draw()
{
    txt::draw_set_font(txt::font(g::font5));
    txt::draw_set_halign(rt::HAlign::centre);
    const auto label = txt::text(g::menu_text, label_row);
    const auto phase = static_cast<std::size_t>(current_color);
    txt::draw_set_colour(bg_color[phase]); // its shadow, a pixel lower
    txt::draw_text(x, y - y_shift + 1, label);
    txt::draw_set_colour(fg_color[phase]);
    txt::draw_text(x, y - y_shift, label);
    txt::draw_set_halign(rt::HAlign::left);
}
