/*
 * Asks whether to go on with the run kept in the progress table. Creation reads the mission, hero,
 * room and finds, builds the question and then sizes the window around its texts. An answer closes
 * the window and starts a short timer, which in turn arms a timer of the save-slot screen. Closing
 * by back arms neither and releases that screen on destruction instead.
 */
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/neighbours.hpp"
#include "text/question_windows.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "text/got_it_windows.hpp"

namespace {
// The Yes button's plate, whose top the window's texts keep above.
inline const rt::Sprite spr_menu_button_bg4{"spr_menu_button_bg4"};

// The run in progress, as the progress table keeps it.
enum RunEntry { run_mission = 30, run_hero = 33, run_silver = 41, run_chests = 71 };

// Replaces the first occurrence only; a text without the placeholder stays as it is.
void replace_first(std::string& text, std::string_view placeholder, const std::string& with)
{
    if (std::size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), with);
}

// Gives an empty string for an unset language or an index outside the table, so a progress entry
// out of range leaves a gap in the question and does not read past the rows.
std::string in_language(const std::vector<std::vector<g::TextRows>>& table, int row, int entry)
{
    if (g::translation < 0 || static_cast<std::size_t>(g::translation) >= table.size()) return {};
    const auto& rows = table[static_cast<std::size_t>(g::translation)];
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return {};
    const auto& r = rows[static_cast<std::size_t>(row)];
    return entry >= 0 && static_cast<std::size_t>(entry) < r.size() ? r[static_cast<std::size_t>(entry)]
                                                                    : std::string();
}
} // namespace

namespace txt {
// Every placeholder is searched from the start of the text, so a translation may put the three in
// any order or leave one out.
std::string continue_run_question(const std::string& mission, const std::string& level, const std::string& hero)
{
    std::string q = text(g::message_text, msg_continue_run);
    replace_first(q, "_mission_name_", mission);
    replace_first(q, "_lvl_name_", level);
    replace_first(q, "_char_name_", hero);
    return q;
}
} // namespace txt

void text_continue_run::on_create()
{
    text_info::on_create();
    // A number that is not positive keeps text_info::on_destroy from marking a message as seen, so
    // the question can come again.
    message_number = -1;
    const int mission = static_cast<int>(txt::stat(run_mission));
    const int hero = static_cast<int>(txt::stat(run_hero));
    const std::string room = txt::neighbours().run_room ? txt::neighbours().run_room() : std::string();
    const rt::Room saved = rt::Room::find(room);
    // The hero's row is the index plus one, as row 0 holds shared words. The question must be
    // ready before the height is worked out below, since its line count decides where the note
    // stands.
    question = txt::continue_run_question(txt::text(g::mission_name, mission),
                                          room.empty() ? std::string() : txt::lvl_get_name(saved),
                                          in_language(g::char_text, hero + 1, 1));
    const double silver = txt::stat(run_silver), chests = txt::stat(run_chests);
    // Decides both the note's wording and whether the counts are drawn, so it too must be set
    // before texts_bottom() is called.
    found_anything = silver + chests != 0;
    silver_text = fmt::format("{}", silver);
    chest_text = fmt::format("{}", chests);
    // The texts stand from the top of the window down and the Yes button from its middle: the window keeps its
    // usual height and grows only where the texts would reach the button's plate.
    const rt::SpriteData* plate = rt::sprite_data(spr_menu_button_bg4);
    // The plate's top relative to the window's middle. With an origin of 8 it is 20 - 8 = 12;
    // texts ending at 74 then need 74 + 1 - 12 = 63 and the height stays 64, while texts ending at
    // 80 raise it to 69.
    const int plate_top = yes_offset() - (plate ? static_cast<int>(plate->origin_y) : 8);
    window_height = std::max(usual_height, texts_bottom() + 1 - plate_top);
}

const std::string& text_continue_run::note() const
{
    return txt::text(g::message_text, found_anything ? txt::msg_found_items : txt::msg_found_nothing);
}

// Sets the font first because the measured height depends on it. A question 20 high ends at 28 and
// leaves the note at row 34; one 36 high pushes it to 44.
int text_continue_run::note_top() const
{
    txt::draw_set_font(txt::font(g::font4));
    return std::max(note_row, question_row + txt::text_split_height(question, 12, 300));
}

// With finds, the counts end at 51 + 12 = 63, and the lower of that and the note's end counts.
// Without finds no counts are drawn and the note alone decides.
int text_continue_run::texts_bottom() const
{
    txt::draw_set_font(txt::font(g::font4));
    const int note_bottom = note_top() + txt::text_split_height(note(), 12, 300);
    return found_anything ? std::max(note_bottom, counts_row + counts_height) : note_bottom;
}

void text_continue_run::answer(bool yes)
{
    close();
    if (yes) {
        if (txt::neighbours().fade_out) txt::neighbours().fade_out();
        timers[continue_run] = 5;
    } else {
        timers[forget_run] = 5;
    }
}

void text_continue_run::on_timer(int n)
{
    text_question::on_timer(n);
    // Yes arms timer 5 of the save-slot screen and no arms its timer 1, both 48 steps ahead.
    if (n == continue_run) txt::arm_owner_timer("select_saveslot", 5, 48);
    if (n == forget_run) txt::arm_owner_timer("select_saveslot", 1, 48);
}

void text_continue_run::on_destroy()
{
    text_info::on_destroy();
    // Only back needs this: after an answer the save-slot screen is driven by the timer armed
    // above.
    if (closed_by_back && txt::neighbours().release_save_slots) txt::neighbours().release_save_slots();
}

void text_continue_run::draw_content()
{
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::window_text_split(x, body_top() + question_row, question, 300);
    // Measuring in note_top() selects font4 again, the font already in use, so it does not disturb
    // the drawing.
    txt::window_text_split(x, body_top() + note_top(), note(), 300);
    if (found_anything) {
        txt::draw_set_font(g::font_score);
        // Right-aligned numbers end 4 pixels before their icon's position, so longer numbers grow
        // to the left, away from it.
        txt::draw_set_halign(rt::HAlign::right);
        const rt::Colour grey = rt::make_colour(85, 85, 85);
        const double counts = body_top() + counts_row;
        rt::draw_sprite(spr_icon_silver, 0, x - 20, counts);
        txt::draw_text_outline4(x - 24, counts + 3, grey, rt::c_white, silver_text);
        rt::draw_sprite(spr_icon_chest, 0, x + 20, counts);
        txt::draw_text_outline4(x + 16, counts + 3, grey, rt::c_white, chest_text);
    }
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(text_continue_run, text_question);
