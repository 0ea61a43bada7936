// The interface texts of every language, looked up as table[language][row]: the tutorial panels, the message
// windows, the shopkeepers, the menus and the hero choice, and the two credits lists (one language only).
// Row 0 of the four row tables holds no text, nor does the spare row after the last of three of them.
#pragma once
#include "core/globals.hpp"

#include <string>
#include <vector>

namespace g {
using TextRows = std::vector<std::string>;
using TextTable = std::vector<TextRows>; // by language, then row

inline TextTable tutorial_text; // rows 0-29
inline TextTable message_text;  // rows 0-48
inline TextTable shop_text;     // rows 0-13
inline TextTable menu_text;     // rows 0-73
/// By language, row, entry: row 0 the heading, captions and classes (entries 0-8); rows 1-6 the heroes by
/// hero index + 1 (entries 1-4; entry 0 holds no text).
inline std::vector<std::vector<TextRows>> char_text;
inline TextRows credits_text;     // 20 lines, shown by no screen
inline TextRows credits_text_new; // 59 lines
} // namespace g

namespace txt {

/// Builds every table above from the language files, all 15 languages at once.
void global_text();

/// The text of a row in the current language; empty for a row of 0 or less, or one the table lacks.
const std::string& text(const g::TextTable& table, int row);

/// Row numbers the windows use, by name.
enum MessageRow : int {
    msg_retreat = 7,
    msg_artifact_found = 8,
    msg_silver_found = 9,
    msg_new_start = 10,
    msg_new_start_note = 11,
    msg_continue_run = 13,
    msg_clear_save = 14,
    msg_found_nothing = 16,
    msg_found_items = 17,
    msg_trading_post = 18,
    msg_trading_confirm = 19,
    msg_trading_back = 20,
    msg_hero_unlocked = 40,
    msg_sigil = 41,
    msg_vault_utility = 43,
    msg_secret_shop = 46,
    msg_range_built = 47,
    msg_scroll = 48,
    msg_mission_rule = 6,
    msg_vault = 2,
    msg_vault_confirm = 3,
    msg_vault_back = 4,
    msg_vault_evade = 5,
};

} // namespace txt
