/*
 * Fills the two artifact tables from the loaded language files. Both are first reset to fixed slot
 * counts for every language, so a language without a file still has its rows, only with no text in
 * them.
 */
#include "text/tables/artifact_text.hpp"

#include "text/language_files.hpp"

namespace txt {

namespace {
constexpr int name_slots = 71, property_slots = 62;
/// The first id of each quest item; the three after it carry the same name.
constexpr int quest_items[] = {57, 61, 65};
} // namespace

void artifact_text()
{
    const TextFiles& files = text_files();
    const auto n = static_cast<std::size_t>(g::translations);
    g::item_name.assign(n, g::TextRows(name_slots));
    g::item_property.assign(n, g::TextRows(property_slots));
    for (std::size_t l = 0; l < n && l < files.languages.size(); ++l) {
        const TextFile& f = files.languages[l];
        auto& names = g::item_name[l];
        for (int id = 0; id <= 57; ++id)
            names[static_cast<std::size_t>(id)] = entry(f, "item_name", std::to_string(id));
        // One file entry serves four ids: 57 also fills 58 to 60, 61 fills 62 to 64, and 65 fills
        // 66 to 68. The loop above stops at 57 for this reason.
        for (int first : quest_items) {
            names[static_cast<std::size_t>(first)] = entry(f, "item_name", std::to_string(first));
            for (int k = 1; k <= 3; ++k)
                names[static_cast<std::size_t>(first + k)] = names[static_cast<std::size_t>(first)];
        }
        for (int row = 0; row <= 60; ++row)
            g::item_property[l][static_cast<std::size_t>(row)] = entry(f, "item_property", std::to_string(row));
    }
}

} // namespace txt
