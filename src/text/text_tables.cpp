/*
 * Fills the text tables of every language in one pass and looks rows up in the current one.
 * global_text() copies the entries out of the language files, and text() reads g::translation at
 * each call, so a change of language needs no rebuild. Until global_text() has run, text() gives
 * the empty string.
 */
#include "text/text_tables.hpp"

#include "text/language_files.hpp"

#include <fmt/format.h>

namespace txt {

namespace {

// Keys are the row numbers as text. Row 0 is left empty: a count of 30 fills rows 1 to 29.
g::TextRows rows(const TextFile& file, std::string_view table, int count)
{
    g::TextRows out(static_cast<std::size_t>(count));
    for (int r = 1; r < count; ++r) out[static_cast<std::size_t>(r)] = entry(file, table, std::to_string(r));
    return out;
}

// Like rows(), but row 0 is read too.
g::TextRows lines(const TextFile& file, std::string_view table, int count)
{
    g::TextRows out(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) out[static_cast<std::size_t>(r)] = entry(file, table, std::to_string(r));
    return out;
}

} // namespace

void global_text()
{
    const TextFiles& files = text_files();
    const auto n = static_cast<std::size_t>(g::translations);
    // Replacing the tables invalidates references that text() returned earlier.
    g::tutorial_text.assign(n, {});
    g::message_text.assign(n, {});
    g::shop_text.assign(n, {});
    g::menu_text.assign(n, {});
    g::char_text.assign(n, {});
    // A language without a file keeps its empty tables, so its lookups give the empty string.
    for (std::size_t l = 0; l < n && l < files.languages.size(); ++l) {
        const TextFile& f = files.languages[l];
        g::tutorial_text[l] = rows(f, "tutorial_text", 30);
        g::message_text[l] = rows(f, "message_text", 51);
        g::shop_text[l] = rows(f, "shop_text", 14);
        g::menu_text[l] = rows(f, "menu_text", 74);
        auto& heroes = g::char_text[l];
        heroes.assign(7, {});
        heroes[0].resize(9);
        for (int e = 0; e <= 8; ++e)
            heroes[0][static_cast<std::size_t>(e)] = entry(f, "char_text", fmt::format("0.{}", e));
        // Keys are "row.entry": "3.2" goes to heroes[3][2].
        for (int r = 1; r <= 6; ++r) {
            auto& hero = heroes[static_cast<std::size_t>(r)];
            hero.resize(5);
            for (int e = 1; e <= 4; ++e)
                hero[static_cast<std::size_t>(e)] = entry(f, "char_text", fmt::format("{}.{}", r, e));
        }
    }
    g::credits_text = lines(files.credits, "credits_text", 20);
    // Made with 58 lines; the last line written makes it 59.
    g::credits_text_new = lines(files.credits, "credits_text_new", 58);
    g::credits_text_new.push_back(entry(files.credits, "credits_text_new", "58"));
}

const std::string& text(const g::TextTable& table, int row)
{
    // Static, so the returned reference stays valid. It also answers while g::translation is -1,
    // before a language is chosen.
    static const std::string none;
    if (row <= 0 || g::translation < 0 || static_cast<std::size_t>(g::translation) >= table.size()) return none;
    const auto& rows = table[static_cast<std::size_t>(g::translation)];
    return static_cast<std::size_t>(row) < rows.size() ? rows[static_cast<std::size_t>(row)] : none;
}

} // namespace txt
