/*
 * Runs the video page of the options: screen filter, vertical sync, window size and full screen.
 * Each change is applied to the display at once and kept in the globals that on_draw reads back.
 * The window size belongs to a separate picker instance, which this screen creates after its
 * buttons, switches on with the selection and destroys on closing. On a Steam Deck the two window
 * rows and the picker are left out, and is_on_deck guards each place that would use them.
 */
#include "ui/options.hpp"

#include "core/display.hpp"
#include "core/globals.hpp"
#include "core/storefront/steam_controller.hpp"
#include "effects/crt_preset_VGA.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"
#include "ui/menu_button.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

namespace {
constexpr rt::Colour light_red = rt::make_colour(255, 85, 85);
constexpr int filter_value_row = 66, value_shift = 80;

// Changes the window size alone; a caller that also needs the interface scale sets it itself.
void set_zoomed_window() { core::display().set_window_size(384 * g::zoom, 216 * g::zoom); }
} // namespace

void options_video::on_create()
{
    // Set before the base's on_create, since the button list, the layout and the build step all
    // branch on it.
    is_on_deck = core::on_steam_deck();
    filter_current = g::filter_option;
    filter_on = false;
    options_subscreen::on_create();
}

std::vector<std::string> options_video::button_classes() const
{
    // The short list is the start of the full one, so filter stays 1 and vsync 2 on both; indexes
    // 3 and 4 exist only off the Deck.
    if (is_on_deck) return {"button_options_back", "button_options_filter", "button_options_vsync"};
    return {"button_options_back", "button_options_filter", "button_options_vsync", "button_options_windowed",
            "button_options_fullscreen"};
}

void options_video::place_button(int index, double& bx, double& by) const
{
    const double vx = rt::view().x, vy = rt::view().y;
    if (index == 0) {
        bx = vx + 192, by = vy + 186;
        return;
    }
    bx = vx + 174;
    by = vy + 186 - (is_on_deck ? 108 : 68) - 24 * (index - 1);
}

void options_video::on_timer(int n)
{
    if (n == build) {
        build_buttons();
        // The picker takes its position from the windowed button, so the buttons must be built
        // first.
        if (!is_on_deck) build_picker();
        return;
    }
    if (n == window_centre) {
        core::display().centre();
        return;
    }
    if (n == deck_fullscreen) {
        core::enter_fullscreen();
        return;
    }
    options_subscreen::on_timer(n);
}

void options_video::build_picker()
{
    const rt::Instance* windowed = option_button[3].get();
    if (!windowed) return;
    option_resolution = rt::Ref<options_resolution_new>(
        rt::create_at_depth<options_resolution_new>(windowed->x + 80, windowed->y + 2, depth() - 1));
}

void options_video::on_close()
{
    options_subscreen::on_close();
    option_resolution.destroy();
}

void options_video::moved()
{
    filter_on = button_active == 1;
    // The reference is empty on the Deck and before the build timer, hence the check.
    if (options_resolution_new* p = option_resolution.get()) p->active = button_active == 3;
}

bool options_video::sideways(bool left, bool /*right*/)
{
    if (button_active != 1) return false;
    filter_on = true;
    ui::menu_sound(snd_menu_confirm);
    rest();
    // Left adds filters - 1 instead of subtracting 1, which keeps the remainder from going
    // negative. With four filters, left from 0 gives 3 % 4 = 3.
    filter_current = (filter_current + (left ? filters - 1 : 1)) % filters;
    g::filter_option = filter_current;
    // Value 0 is no filter and removes the instance. The other values share one instance, so
    // moving between them changes only g::filter_option.
    if (filter_current == 0) {
        rt::each<crt_preset_VGA>([](crt_preset_VGA& crt) { crt.destroy(); });
    } else if (!rt::exists<crt_preset_VGA>()) {
        if (is_on_deck) {
            // The filter is made for a window of the view's own size: pass through one, then back to full screen.
            core::display().set_fullscreen(false);
            core::display().set_window_size(384, 216);
            // Full screen comes back from the timer and not here, so that the small window is in
            // place for a while first.
            timers[deck_fullscreen] = 1;
        }
        rt::create<crt_preset_VGA>(0, 0, rt::create_layer(0, "CRT"));
    }
    return true;
}

bool options_video::confirm_sounds(const std::string& cls) const
{
    // Confirm has no branch for these two rows. On the windowed one the picker reads the press
    // itself and plays its own sound when it leaves full screen.
    return cls != "button_options_filter" && cls != "button_options_windowed";
}

void options_video::confirm(const std::string& cls)
{
    core::Display& d = core::display();
    if (cls == "button_options_fullscreen") {
        if (g::fullscreen == 1) {
            d.set_fullscreen(false);
            // In full screen the picker may have left its choice unapplied, so scale and window
            // both go by g::zoom, the zoom in force.
            d.set_interface_scale(g::zoom, g::zoom);
            g::fullscreen = 0;
            set_zoomed_window();
            timers[window_centre] = 1;
        } else {
            core::enter_fullscreen();
            g::fullscreen = 1;
        }
        rest();
    } else if (cls == "button_options_vsync") {
        rest();
        g::gui_vsync = !g::gui_vsync;
        d.set_vsync(g::gui_vsync);
        // The window size is set again after the vsync change, without touching the interface
        // scale or the centring.
        set_zoomed_window();
    }
}

void options_video::on_draw()
{
    options_subscreen::on_draw();
    // Nothing is selected yet, so the option_button entries used below may not exist.
    if (button_active < 0) return;
    const int lang = g::translation < 0 ? 0 : g::translation;
    const double shift = check_x_shift[static_cast<std::size_t>(lang)];
    if (!is_on_deck)
        if (const rt::Instance* b = option_button[4].get())
            rt::draw_sprite(spr_menu_check_mark, g::fullscreen, b->x + shift, b->y + label_drop(b));
    if (const rt::Instance* b = option_button[2].get())
        rt::draw_sprite(spr_menu_check_mark, g::gui_vsync ? 1 : 0, b->x + shift, b->y + label_drop(b));
    const rt::Instance* filter = option_button[1].get();
    if (!filter) return;
    const double vx = filter->x + value_shift, vy = filter->y;
    if (filter_on) {
        rt::Look strip;
        strip.xscale = 48;
        rt::draw_sprite(spr_menu_button_bg5, 0, vx - 24, vy + 1, strip);
        rt::draw_sprite(spr_arrow_lang_select, 0, vx - 28, vy + 2);
        rt::Look mirrored;
        mirrored.xscale = -1;
        rt::draw_sprite(spr_arrow_lang_select, 0, vx + 28, vy + 2, mirrored);
    }
    txt::draw_set_font(txt::font(g::font3));
    txt::draw_set_halign(rt::HAlign::centre);
    // The filter names are consecutive rows of the menu text: filter 0 reads row 66, filter 2 row
    // 68.
    const std::string& value = txt::text(g::menu_text, filter_value_row + filter_current);
    txt::draw_set_colour(light_red);
    txt::draw_text(vx, vy + 1, value);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(vx, vy, value);
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(options_video, options_subscreen);
