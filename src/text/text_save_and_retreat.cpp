// Clearing a save slot, and leaving a mission at its retreat point.
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/neighbours.hpp"
#include "text/question_windows.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

void text_delete_save::on_create()
{
    text_info::on_create();
    window_height = 48;
    message_number = -1;
}

// Either answer closes the window. A yes also arms delete_slot, which fires five steps later and
// gives timer 7 of the save slot screen 10 steps; the clearing itself is not done here.
void text_delete_save::answer(bool yes)
{
    close();
    if (yes) timers[delete_slot] = 5;
}

void text_delete_save::on_timer(int n)
{
    text_question::on_timer(n);
    if (n == delete_slot) txt::arm_owner_timer("select_saveslot", 7, 10);
}

// Runs however the question ended, so the save slots are released after a yes, a no or a back
// alike.
void text_delete_save::on_destroy()
{
    text_info::on_destroy();
    if (txt::neighbours().release_save_slots) txt::neighbours().release_save_slots();
}

void text_delete_save::draw_content()
{
    txt::draw_set_font(txt::font(g::font3));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::window_text(x, body_top() + 22, txt::text(g::message_text, txt::msg_clear_save));
    txt::draw_set_halign(rt::HAlign::left);
}

// The finds are read once, so the figures stay fixed while the window stands. Without a run_finds
// hook a default RunFinds is used.
void text_retreat::on_create()
{
    text_info::on_create();
    window_height = 60;
    message_number = -1;
    const txt::RunFinds finds = txt::neighbours().run_finds ? txt::neighbours().run_finds() : txt::RunFinds{};
    silver_text = fmt::format("{}", finds.silver);
    chest_text = fmt::format("{}", finds.chests);
    collectibles = finds.collectibles;
}

// text_question::on_step() has already cleared `active` and `show_text`, so no second answer can
// start another fade during the 60 steps before the room changes.
void text_retreat::answer(bool yes)
{
    if (!yes) {
        close();
        return;
    }
    // The window stays, without its question, until the room changes.
    if (txt::neighbours().fade_out) txt::neighbours().fade_out();
    timers[leave] = 60;
}

void text_retreat::on_timer(int n)
{
    text_question::on_timer(n);
    if (n == leave)
        if (rt::Room r = rt::Room::find("room_retreat")) rt::world().goto_room(r);
}

// Reached through close(), so after a no or a back; a yes leaves by the `leave` timer instead.
void text_retreat::on_shrink_step()
{
    if (rt::Class zone = rt::Class::find("event_retreat"))
        rt::world().each(zone, [](rt::Instance& z) { z.timers[2] = 20; });
}

void text_retreat::draw_content()
{
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::window_text_split(x, body_top() + 8, txt::text(g::message_text, txt::msg_retreat), 360);
    const double line = body_top() + 42;
    // Each collectible moves the row 24 px left to make room for its picture. With two, left is x
    // - 48: silver is drawn at x - 72, the chest at x - 24 and the pictures at x + 36 and x + 60.
    const double left = x - 24.0 * static_cast<double>(collectibles.size());
    const rt::Colour grey = rt::make_colour(85, 85, 85);
    txt::draw_set_font(g::font_score);
    txt::draw_set_halign(rt::HAlign::right);
    rt::draw_sprite(spr_icon_silver, 0, left - 24, line - 3);
    txt::draw_text_outline4(left - 28, line, grey, rt::c_white, silver_text);
    rt::draw_sprite(spr_icon_chest, 0, left + 24, line - 3);
    txt::draw_text_outline4(left + 20, line, grey, rt::c_white, chest_text);
    // The empty first entry lets types 1 to 3 index the array directly. Another type draws nothing
    // but still uses up its 24 px place, since the place comes from k.
    const rt::Sprite pictures[4] = {{}, spr_icon_sigil, spr_icon_soul, spr_icon_scroll};
    for (std::size_t k = 0; k < collectibles.size(); ++k) {
        const int type = collectibles[k];
        if (type >= 1 && type <= 3)
            rt::draw_sprite(pictures[type], 0, left + 84 + 24.0 * static_cast<double>(k), line - 3);
    }
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(text_delete_save, text_question);
MK_CLASS(text_retreat, text_question);
