/*
 * Shows the window size beside the windowed row of the video options and changes it. The size is
 * kept as an index into zoom_step, from which zoom_active and the drawn text are derived, while
 * g::zoom is the zoom in force. The video screen sets active as its selection moves, and without
 * it on_step ignores all input. Each resize starts a timer that centres the window afterwards.
 */
#include "ui/options.hpp"

#include "core/display.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr rt::Colour light_red = rt::make_colour(255, 85, 85);
constexpr int shown_when_unlisted = 2;

/// The window sizes are written in the English body face whatever the language.
rt::Font reso_font() { return g::font4.empty() ? rt::Font{} : g::font4[0]; }

void set_window_to_zoom()
{
    core::Display& d = core::display();
    d.set_window_size(384 * g::zoom, 216 * g::zoom);
    d.set_interface_scale(g::zoom, g::zoom);
}
} // namespace

void options_resolution_new::on_create()
{
    active = false;
    zoom_active = g::zoom;
    const core::DisplaySize s = core::display().display_size();
    // The smaller ratio counts, so that both sides fit: a 1920 by 1080 display gives 5 and 5,
    // hence 5.
    zoom_max = std::min(s.width / 384, s.height / 216);
    // The largest offer is the first listed zoom that reaches the display's whole multiple.
    zoom_step_max = static_cast<int>(zoom_step.size()) - 1;
    for (std::size_t i = 0; i < zoom_step.size(); ++i)
        if (zoom_step[i] >= zoom_max) {
            zoom_step_max = static_cast<int>(i);
            break;
        }
    // A zoom that is not in the list shows entry 2 instead, but g::zoom keeps its value until a
    // press applies the shown one.
    const auto listed = std::find(zoom_step.begin(), zoom_step.end(), g::zoom);
    zoom_step_current = listed == zoom_step.end() ? shown_when_unlisted : static_cast<int>(listed - zoom_step.begin());
    zoom_active = zoom_step[static_cast<std::size_t>(zoom_step_current)];
}

void options_resolution_new::on_timer(int n)
{
    if (n == window_centre) core::display().centre();
}

void options_resolution_new::on_step()
{
    if (!active) return;
    const bool left = core::menu_left(), right = core::menu_right(), confirm = core::menu_confirm();
    if (!left && !right && !confirm) return;
    if (left) {
        ui::menu_sound(snd_menu_click);
        if (zoom_step_current > 0) --zoom_step_current;
    } else if (right) {
        ui::menu_sound(snd_menu_click);
        // An index already above the limit is not pulled back: right does nothing there, and left
        // still steps down.
        if (zoom_step_current < zoom_step_max) ++zoom_step_current;
    }
    zoom_active = zoom_step[static_cast<std::size_t>(zoom_step_current)];
    if (g::fullscreen > 0) {
        // Out of full screen into a window of the size in force; the next press applies the shown one.
        g::fullscreen = 0;
        core::display().set_fullscreen(false);
        if (confirm) ui::menu_sound(snd_menu_confirm);
        // Uses g::zoom and not zoom_active, so a step made by this same press shows in the text
        // but does not resize the window yet.
        set_window_to_zoom();
        timers[window_centre] = 1;
    } else if (zoom_active != g::zoom) {
        g::zoom = zoom_active;
        set_window_to_zoom();
        timers[window_centre] = 1;
    }
}

void options_resolution_new::on_draw()
{
    const std::string text = std::to_string(zoom_active * 384) + "x" + std::to_string(zoom_active * 216);
    const rt::Font font = reso_font();
    txt::draw_set_font(font);
    txt::draw_set_halign(rt::HAlign::centre);
    if (active) {
        rt::draw_sprite(spr_arrow_lang_select, 0, x - 32, y + 2);
        rt::Look mirrored;
        mirrored.xscale = -1;
        rt::draw_sprite(spr_arrow_lang_select, 0, x + 32, y + 2, mirrored);
    }
    if (g::fullscreen < 1) {
        // Rounding up keeps the strip on whole pixels: a text 61 wide gives 32, so the strip
        // starts 32 left of the centre and is scaled to 64.
        const double w = std::ceil(rt::text_width(font, text) / 2.0) + 1;
        rt::Look strip;
        strip.xscale = 2 * w;
        rt::draw_sprite(spr_menu_button_bg5, 0, x - w, y, strip);
    }
    txt::draw_set_colour(light_red);
    txt::draw_text(x, y + 1, text);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(x, y, text);
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(options_resolution_new, rt::Instance);
