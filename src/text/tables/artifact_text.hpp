// The artifact texts of every language: the name of each artifact by id, and the property lines that stand
// under a name, by row. Which rows an artifact shows is its own list in the artifact tables.
#pragma once
#include "text/text_tables.hpp"

namespace g {
inline TextTable item_name;     // ids 0-68; slots 69 and 70 hold no text
inline TextTable item_property; // rows 0-60; slot 61 holds no text
} // namespace g

namespace txt {
/// Builds both tables from the language files. The four ids of a quest item share the first one's name.
void artifact_text();
} // namespace txt
