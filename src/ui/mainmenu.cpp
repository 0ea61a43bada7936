/*
 * Runs the main menu: a timer builds the buttons, on_step() moves the choice or confirms it, and
 * confirm() opens a screen or link or ends the game. `button_pressed` is the gate for all input;
 * it is set when something else takes over and cleared by build_buttons() or the input_back timer.
 * `button_active` and `button_name` hold the same choice as index and as instance, and have to
 * change together.
 */
#include "ui/mainmenu.hpp"

#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "core/transition_fade.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "ui/desktop.hpp"
#include "ui/menu_screen.hpp"
#include "ui/mm_button.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

namespace {
constexpr rt::Colour light_blue = rt::make_colour(85, 85, 255);

// x and y count from the view's corner, which build_buttons() adds.
struct Place {
    rt::Class cls;
    double x, y;
};

// The list in index order; the icon row lies 40 px under QUIT.
std::vector<Place> layout(int buttons)
{
    // The order is the order of `button_active`, so moving an entry also changes what the index
    // constants point at.
    std::vector<Place> places{{rt::Class::of<mm_button_start>(), 192, 48},
                              {rt::Class::of<mm_button_options>(), 192, 68},
                              {rt::Class::of<mm_button_credits>(), 192, 88},
                              {rt::Class::of<mm_button_quit>(), 192, 108}};
    if (buttons == 6) {
        places.push_back({rt::Class::of<mm_icon_discord>(), 180, 148});
        places.push_back({rt::Class::of<mm_icon_quillfen>(), 204, 148});
    } else {
        places.push_back({rt::Class::of<mm_icon_discord>(), 192, 148});
    }
    return places;
}

void fade(int operation)
{
    if (auto* f = rt::create_at_depth<transition_fade>(0, 0, 0)) f->on_user(operation);
}
} // namespace

void mainmenu::on_create()
{
    g::lvl_map_music = msc_main_menu;
    fade(transition_fade::fade_in_op);
    button_pressed = true;
    g::hub_entry = 0;
    timers[build] = build_delay;
    // Must agree with layout(), which returns six places for 6 and five otherwise; mm_button gets
    // its size from this number.
    buttons = g::on_gog || g::on_epic ? 5 : 6;
    mm_button.assign(static_cast<std::size_t>(buttons), {});
    button_active = start_index;
    button_name.reset();
}

void mainmenu::on_room_start() { core::music_map_set(); }

void mainmenu::build_buttons()
{
    rt::Instance* language_screen = nullptr;
    // -1 means that no language has been chosen. The system's language is then a first guess, and
    // the gate stays shut while the language screen is open.
    if (g::translation == -1) {
        g::translation = ui::language_from_system(ui::desktop().system_language(), ui::desktop().system_region());
        language_screen = ui::open_screen("options_language_start", *this, x, y, depth());
    } else {
        button_pressed = false;
    }
    const std::vector<Place> places = layout(buttons);
    for (std::size_t i = 0; i < places.size(); ++i) {
        rt::Instance* b =
            places[i].cls.create_at_depth(rt::view().x + places[i].x, rt::view().y + places[i].y, depth() - 1);
        // Only buttons that carry a MenuButtonLink get a parent; for others the cast gives null.
        if (auto* link = dynamic_cast<txt::MenuButtonLink*>(b)) link->parent = rt::Ref<>(this);
        mm_button[i] = rt::Ref<>(b);
    }
    button_name = mm_button[static_cast<std::size_t>(button_active)];
    // Comes after the loop, since show_buttons() can hide only buttons that already exist.
    if (language_screen) show_buttons(false);
}

// Changes only what is seen. Input is held back separately by `button_pressed`.
void mainmenu::show_buttons(bool shown)
{
    rt::world().each(rt::Class::of<mm_button_base>(), [shown](rt::Instance& b) { b.visible = shown; });
}

void mainmenu::on_timer(int n)
{
    switch (n) {
    case build: build_buttons(); break;
    // START goes in stages: 10 steps after the confirm the buttons vanish, and 15 steps later the
    // slot screen opens.
    case hide_for_slots:
        show_buttons(false);
        timers[open_slots] = 15;
        break;
    case open_slots: ui::open_screen("select_saveslot", *this, x, y, depth()); break;
    case quit_game: rt::world().end_game(); break;
    // Undoes all that a choice may have changed: the gate, the menu's own visibility and the
    // buttons.
    case input_back:
        button_pressed = false;
        visible = true;
        show_buttons(true);
        break;
    default: break;
    }
}

void mainmenu::move(bool up)
{
    ui::menu_sound(snd_menu_click);
    // The publisher's icon is reached only sideways from the community icon.
    if (up) {
        // With six buttons, up from index 0 wraps to 5, the publisher's icon, and is moved on to
        // the community icon. With five it wraps straight to 4.
        button_active = button_active - 1 < 0 ? buttons - 1 : button_active - 1;
        if (button_active == publisher_index) button_active = community_index;
    } else {
        button_active = button_active + 1 > buttons - 1 ? 0 : button_active + 1;
        if (button_active == publisher_index) button_active = start_index;
    }
    button_name = mm_button[static_cast<std::size_t>(button_active)];
}

void mainmenu::confirm()
{
    ui::menu_sound(snd_menu_confirm);
    // Tells the buttons apart by class, not by index, so the branches hold for either length of
    // the list.
    const rt::Instance* chosen = button_name.get();
    if (!chosen) return;
    if (chosen->is<mm_button_start>()) {
        button_pressed = true;
        timers[hide_for_slots] = 10;
    } else if (chosen->is<mm_button_options>()) {
        // The gate shuts only if the screen did open; otherwise no screen would be there to hand
        // control back.
        if (ui::open_screen("options", *this, x, y, depth() - 2)) button_pressed = true;
    } else if (chosen->is<mm_button_credits>()) {
        if (ui::open_screen("credits_newer", *this, x, y, depth() - 2)) {
            button_pressed = true;
            show_buttons(false);
        }
    } else if (chosen->is<mm_button_quit>()) {
        button_pressed = true;
        fade(transition_fade::fade_out_op);
        show_buttons(false);
        // Leaves 15 steps for the fade before the game ends.
        timers[quit_game] = 15;
    } else if (chosen->is<mm_icon_discord>() || chosen->is<mm_icon_quillfen>()) {
        // The offline storefronts have no overlay of their own, so both links go to the system's browser.
        button_pressed = true;
        ui::open_menu_link(chosen->is<mm_icon_discord>() ? ui::community_link() : ui::publisher_link());
        // A link opens no screen that could hand control back, so the menu arms its own return.
        timers[input_back] = link_rest;
    }
}

void mainmenu::on_step()
{
    if (button_pressed) return;
    const bool up = core::menu_up(), down = core::menu_down();
    if (up || down) {
        // Up wins when both directions are pressed in one step.
        move(up);
    } else if (core::menu_left() || core::menu_right()) {
        // Left and right do the same, as there are only two icons to swap between. With five
        // buttons they do nothing.
        if (buttons == 6 && button_active >= community_index) {
            ui::menu_sound(snd_menu_click);
            button_active = button_active == community_index ? publisher_index : community_index;
            button_name = mm_button[static_cast<std::size_t>(button_active)];
        }
    } else if (core::menu_confirm()) {
        confirm();
    }
}

void mainmenu::on_draw()
{
    rt::draw_sprite(spr_mm_title, 0, rt::view().x + 192, rt::view().y + 6);
    txt::draw_set_font(g::font_version);
    txt::draw_set_halign(rt::HAlign::right);
    txt::draw_set_colour(light_blue);
    // A game_version of 50 is shown as "Build 1.0.4".
    txt::draw_text(376, 204, fmt::format("Build 1.0.{}", g::game_version - 46));
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(mainmenu, rt::Instance);
