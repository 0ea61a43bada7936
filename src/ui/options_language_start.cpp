/*
 * Lets the player pick a language before the main menu, driven by timers and one input lock. The
 * build timer places the screen and opens it to input, and blink then restarts itself for as long
 * as the screen lives. Left and right change g::translation directly, so the texts drawn next are
 * already in the new language. Confirm starts a chain of save, wait and hand-back that ends in
 * destroy.
 */
#include "ui/options_language_start.hpp"

#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/prompts.hpp"
#include "core/settings.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"
#include "ui/menu_screen.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

namespace {
constexpr rt::Colour dark_red = rt::make_colour(170, 0, 0), light_red = rt::make_colour(255, 85, 85);
constexpr int heading_row = 58, language_name_row = 30, main_menu_wait = 30;
} // namespace

void options_language_start::on_create()
{
    // Input stays locked and nothing is drawn until the build timer fires, 15 counts later.
    button_pressed = true;
    active = false;
    arrow_blink = 0;
    timers[build] = build_delay;
}

void options_language_start::on_timer(int n)
{
    switch (n) {
    case build:
        button_pressed = false;
        x = rt::view().x + 192;
        y = rt::view().y + 60;
        active = true;
        timers[blink] = blink_time;
        break;
    case blink:
        arrow_blink = 1 - arrow_blink;
        timers[blink] = blink_time;
        break;
    case rest_over: button_pressed = false; break;
    case save_choice:
        // The save comes first, and only then does the 15-count wait for the hand-over begin.
        core::ini_save();
        timers[hand_over] = hand_over_delay;
        break;
    case hand_over:
        // The parent is told before destroy, while this instance and its parent reference still
        // exist.
        ui::hand_back(parent, main_menu_wait);
        destroy();
        break;
    default: break;
    }
}

void options_language_start::on_step()
{
    if (button_pressed) return;
    if (core::menu_confirm()) {
        ui::menu_sound(snd_menu_confirm);
        // No rest_over can be pending here, because a change of language holds the lock until that
        // timer fires. The lock taken by confirm therefore lasts to the end.
        button_pressed = true;
        timers[save_choice] = 1;
        return;
    }
    const bool left = core::menu_left(), right = core::menu_right();
    if (!left && !right) return;
    ui::menu_sound(snd_menu_confirm);
    button_pressed = true;
    timers[rest_over] = change_rest;
    // Left wins if both are pressed. Stepping past either end wraps round to the other.
    g::translation += left ? -1 : 1;
    if (g::translation < 0) g::translation = g::translations - 1;
    if (g::translation >= g::translations) g::translation = 0;
}

void options_language_start::on_draw()
{
    if (!active) return;
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_set_font(txt::font(g::font2));
    const std::string& heading = txt::text(g::menu_text, heading_row);
    txt::draw_set_colour(dark_red);
    txt::draw_text(x, y + 1, heading);
    txt::draw_set_colour(light_red);
    txt::draw_text(x, y, heading);
    rt::draw_sprite(asset::spr_button_arrow_l, arrow_blink, x - 100, y + 34);
    rt::draw_sprite(asset::spr_button_arrow_r, arrow_blink, x + 100, y + 34);
    txt::draw_set_font(txt::font(g::font3));
    const std::string& name = txt::text(g::menu_text, language_name_row);
    txt::draw_set_colour(arrow_blink == 0 ? rt::c_black : dark_red);
    txt::draw_text(x, y + 31, name);
    txt::draw_set_colour(rt::c_white);
    txt::draw_text(x, y + 32, name);
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(options_language_start, rt::Instance);
