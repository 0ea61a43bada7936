/*
 * Writes the text tables out as one tab-separated text, language by language, and saves it in a
 * single call. It reads the tables as they stand in memory, so they have to be built first.
 * Entries go out unescaped: a line break inside a text also breaks the line in the file.
 */
#include "text/text_export.hpp"

#include "runtime/files/files.hpp"
#include "text/tables/artifact_text.hpp"
#include "text/tables/mission_text.hpp"

#include <fmt/format.h>

namespace txt {

namespace {

// Writes a heading, then one line per row with its index, a tab and the text. Empty rows are
// written too, so the numbers match the table's indices.
void rows(std::string& out, const char* heading, const g::TextRows& rows, bool blank_after = true)
{
    out += fmt::format("{}\t\n", heading);
    for (std::size_t r = 0; r < rows.size(); ++r) out += fmt::format("{}\t{}\n", r, rows[r]);
    if (blank_after) out += '\n';
}

const char* marker(std::size_t language) { return language == 1 ? "-RU-" : language == 2 ? "-ZH-" : "-EN-"; }

} // namespace

std::string game_text_export()
{
    std::string out;
    // `menu_text` sets the number of languages, and the other tables are read with the same index;
    // they must hold at least as many languages.
    for (std::size_t l = 0; l < g::menu_text.size(); ++l) {
        out += fmt::format("{}\t\n", marker(l));
        rows(out, "- Tutorial text -", g::tutorial_text[l]);
        rows(out, "- Messages / help windows -", g::message_text[l]);
        rows(out, "- Item shop -", g::shop_text[l]);
        rows(out, "- Buttons / text bubbles -", g::menu_text[l]);
        out += "- Characters -\t\n";
        // The number is the row's, not the entry's: a row with three entries gives three lines
        // that start with the same number.
        for (std::size_t r = 0; r < g::char_text[l].size(); ++r)
            for (const std::string& e : g::char_text[l][r]) out += fmt::format("{}\t{}\n", r, e);
        out += "\n- Mission text -\t\n";
        for (int m = 1; m <= mission_count; ++m) {
            const auto mi = static_cast<std::size_t>(m);
            out += fmt::format("Mission {} name \t{}\n", m, g::mission_name[l][mi]);
            out += fmt::format("Mission {} intro \t{}\n", m, g::mission_intro[l][mi]);
            out += fmt::format("Mission {} outro \t{}\n", m, g::mission_outro[l][mi]);
            out += fmt::format("{} Levels\t\n", m);
            // Levels and bosses are numbered from 1 here, so mission 1 runs from 1_1 to 1_7,
            // although the table and the file keys count from 0.
            for (std::size_t k = 0; k < g::mission_levels[l][mi].size(); ++k)
                out += fmt::format("{}_{}\t{}\n", m, k + 1, g::mission_levels[l][mi][k]);
            out += fmt::format("{} Bosses\t\n", m);
            for (std::size_t k = 0; k < g::mission_bosses[l][mi].size(); ++k)
                out += fmt::format("{}_{}\t{}\n", m, k + 1, g::mission_bosses[l][mi][k]);
        }
        out += "\n- Artifacts -\t\n";
        rows(out, "Artifact names", g::item_name[l], false);
        rows(out, "Artifact properties", g::item_property[l], false);
    }
    return out;
}

bool write_game_text_to_file() { return rt::write_text("mk_text.txt", game_text_export()); }

} // namespace txt
