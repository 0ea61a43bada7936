// The artifact catalogue: 69 artifacts with stable ids. For each one its grid cells and size class, its rarity
// colour, which heroes may use it, its property lines and its picture. Only the access state changes in play;
// it lives with the other saved tables in the core (g::item_access), as do the shop rows and inventories.
#pragma once
#include "core/artifact_ids.hpp"
#include "core/progress_tables.hpp"
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

#include <array>
#include <string>
#include <vector>

namespace hub {

constexpr int sigil = art::sigil_of_attunement;             // never owned: buying it adds a waiting sigil
constexpr int first_key_item = art::mysterious_battery;     // three key items of four copies each
constexpr int not_owned = 1, owned_new = 2, owned_seen = 3; // access states
enum SizeClass : int { no_shelf = -1, one_cell = 1, tall = 2, square = 3 };
enum LineKind : int { advantage = 0, drawback = 1, key_line = 2 };

/// Width, height and size class.
struct ItemSize {
    int w = 1, h = 1, size_class = 1;
};

bool owned(int id);
bool usable_by(int id, int hero); // hero index 0-5
bool is_key_item(int id);
/// Hero index of the class in play, or -1.
int hero_index(rt::Class hero);

/// The picture of an artifact; the copies of a key item share one.
rt::Sprite artifact_sprite_assign(int id);

/// Builds the catalogue, the shop rows and nothing else; run once at start-up.
void artifact_create();
void artifact_size();
void artifact_color();
void artifact_character_assign();
void artifact_properties_assign();
void artifact_access();
/// Both shops' rows as a new game has them (shop_stock.cpp).
void artifact_shop();

/// The rarity colours of a name: the shadow above it and the name itself.
struct NamePair {
    rt::Colour shadow, name;
};
NamePair name_colours(int id);
rt::Colour line_colour(int kind);

} // namespace hub

// Fixed once built, so a snapshot need not copy them.
namespace g {
inline int item_number = 69;
inline std::vector<hub::ItemSize> item_size;
inline std::vector<int> item_color;
inline std::vector<std::string> item_assign;
inline std::vector<std::vector<int>> item_text; // [id]: line count, then row and kind per line
} // namespace g
