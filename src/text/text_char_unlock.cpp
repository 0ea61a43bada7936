/*
 * Shows the window for a newly unlocked hero and records the unlock. Creation prepares the parts
 * of the texts shared by all heroes; the user event `unlock_character` then completes them for
 * `char_number`, which must be set before it. The event also writes the progress entry and saves,
 * so drawing only reads what the two steps left.
 */
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/neighbours.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

namespace {

/// By hero index: the portrait, the class entry of the hero choice's row 0, and the achievement of the unlock.
struct UnlockedHero {
    rt::Sprite portrait;
    int class_entry;
    int achievement; // 0: none
};
// Heroes share class entries in pairs. For index 2 the window takes class entry 5, achievement 1
// and the hero texts of row 3.
const UnlockedHero heroes[6] = {
    {rt::Sprite{"spr_character_portrait_hunter0"}, 3, 0},
    {rt::Sprite{"spr_character_portrait_cowgirl0"}, 3, 2}, // U_RANGER
    {rt::Sprite{"spr_character_portrait_reptile0"}, 5, 1}, // U_SALAMANDER
    {rt::Sprite{"spr_character_portrait_werewolf0"}, 5, 0},
    {rt::Sprite{"spr_character_portrait_sorceress0"}, 7, 0},
    {rt::Sprite{"spr_character_portrait_warlock0"}, 7, 3}, // U_WARLOCK
};

// Returns a reference, so the fallback for an unset language or an index out of range is a static
// empty string that outlives the call.
const std::string& hero_text(int row, int entry)
{
    static const std::string none;
    if (g::translation < 0 || static_cast<std::size_t>(g::translation) >= g::char_text.size()) return none;
    const auto& rows = g::char_text[static_cast<std::size_t>(g::translation)];
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return none;
    const auto& entries = rows[static_cast<std::size_t>(row)];
    return entry >= 0 && static_cast<std::size_t>(entry) < entries.size() ? entries[static_cast<std::size_t>(entry)]
                                                                          : none;
}

} // namespace

void text_char_unlock::on_create()
{
    text_info::on_create();
    window_height = 70;
    heading_text = txt::text(g::message_text, txt::msg_hero_unlocked);
    class_text = hero_text(0, 1);
    special_text = hero_text(0, 2);
    portrait_offset = 48;
}

// Appends to the strings and the offset set by on_create, so it has to run after it and once per
// window; a second run would repeat the names.
void text_char_unlock::on_user(int n)
{
    if (n != unlock_character || char_number < 0 || char_number > 5) return;
    const UnlockedHero& hero = heroes[char_number];
    char_image = hero.portrait;
    if (hero.achievement > 0) txt::achievement(hero.achievement);
    // The offset grows by the sprite's height: a portrait 40 high is drawn at 48 + 40 = 88 below
    // the frame's top. Without sprite data it stays at 48.
    if (const rt::SpriteData* s = rt::sprite_data(char_image)) portrait_offset += s->height;
    // Row 0 of the hero texts holds the shared words, so a hero's own row is the index plus one.
    heading_text += " " + hero_text(char_number + 1, 1);
    class_text += " " + hero_text(0, hero.class_entry);
    special_text += "\n" + hero_text(char_number + 1, 3) + "\n" + hero_text(char_number + 1, 4);
    // The hero's index is also the number of the progress entry, 0 to 5. It is set before the save
    // so that the save can include it.
    txt::set_stat(char_number, 1);
    txt::save();
}

void text_char_unlock::draw_content()
{
    rt::draw_sprite(char_image, 0, x - 64, frame_top() + portrait_offset);
    txt::draw_set_halign(rt::HAlign::left);
    txt::draw_set_font(txt::font(g::font3));
    txt::window_text(x - 80, frame_top() + 32, heading_text);
    txt::draw_set_font(txt::font(g::font5));
    txt::window_text(x + 16, frame_top() + 62, class_text);
    txt::window_text_split(x + 16, frame_top() + 86, special_text, 1000); // its own lines, kept apart
}

MK_CLASS(text_char_unlock, text_got_it_window);
