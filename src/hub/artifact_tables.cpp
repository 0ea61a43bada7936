#include "hub/artifact_tables.hpp"

#include "core/neighbours.hpp"

#include <fmt/format.h>

namespace hub {
namespace {

/// One artifact: cells, size class, rarity colour, hero mask and its property lines (row, kind).
struct Entry {
    int w, h, size_class, colour;
    const char* mask;
    int row0, kind0, row1 = -1, kind1 = 0;
};

// clang-format off
constexpr Entry catalogue[69] = {
    {1, 1, 1, 1, "11111111", 0, 0},  {1, 1, 1, 1, "11111111", 0, 0},      // drop of fire, ounce of flame
    {1, 1, 1, 1, "11111111", 1, 0},  {1, 1, 1, 1, "11111111", 1, 0},      // the two beads
    {1, 2, 2, 2, "11000000", 2, 0},  {1, 2, 2, 2, "11000000", 2, 0},      // the two crosses
    {1, 2, 2, 2, "00110000", 3, 0},  {1, 2, 2, 2, "00110000", 4, 0},      // vial of blood, crimson talon
    {1, 1, 1, 1, "00110000", 5, 0},  {1, 1, 1, 1, "11001100", 6, 0},      // drop of blood, holy water
    {1, 1, 1, 1, "11000000", 7, 0},  {1, 2, 2, 2, "00110000", 8, 0},      // revolver barrel, frozen vessel
    {1, 1, 1, 1, "00001100", 9, 0},  {1, 1, 1, 1, "00001100", 9, 0},      // amethyst bracelet and ring
    {1, 2, 2, 2, "00001100", 10, 0}, {1, 1, 1, 1, "00110000", 11, 0},     // sapphire amulet, thorned ring
    {1, 1, 1, 1, "00001100", 12, 0}, {1, 1, 1, 1, "00001100", 13, 0},     // dark and radiant pearl
    {1, 2, 2, 2, "11111111", 14, 0, 15, 1},                               // dire bat wing
    {1, 2, 2, 2, "11111111", 16, 0}, {1, 1, 1, 1, "11111111", 17, 0},     // vorpal blade, seal of anger
    {1, 1, 1, 1, "11000000", 18, 0}, {1, 1, 1, 1, "11000000", 19, 0},     // glove, gauntlet
    {2, 2, 3, 3, "00001100", 20, 0, 21, 1},                               // mystic tome
    {2, 2, 3, 3, "00110000", 22, 0},                                      // bloody idol
    {2, 2, 3, 3, "11000000", 23, 0, 24, 1},                               // barrel of doom
    {2, 2, 3, 3, "11111111", 25, 0},                                      // blazing orb
    {1, 2, 2, 2, "11111111", 26, 0}, {1, 2, 2, 2, "11001100", 27, 0},     // quicksilver, mercury
    {1, 2, 2, 2, "00001100", 28, 0, 29, 1},                               // jade figurine
    {1, 2, 2, 2, "11111111", 30, 0}, {1, 2, 2, 2, "11111111", 31, 0},     // exorcism scroll, nimble foot
    {1, 1, 1, 1, "11111111", 32, 0}, {1, 1, 1, 1, "11111111", 33, 0},     // the two coins
    {1, 1, 1, 1, "00110000", 34, 0},                                      // night howlers
    {1, 1, 1, 1, "00110000", 35, 0, 36, 0},                               // raven feather: two advantages
    {1, 2, 2, 2, "00110000", 8, 0},                                       // frozen jar
    {1, 2, 2, 2, "00110000", 37, 0, 38, 1},                               // ewer of frost
    {1, 1, 1, 1, "00110000", 39, 0}, {1, 1, 1, 1, "00001100", 40, 0},     // burning heart, ruby prism
    {1, 1, 1, 1, "00110000", 41, 0}, {1, 2, 2, 2, "11000000", 42, 0},     // hungering blade, shotshells
    {1, 1, 1, 1, "11000000", 43, 0}, {1, 2, 2, 2, "11111111", 44, 0},     // stopwatch, demon skull
    {2, 2, 3, 3, "11000000", 45, 0}, {1, 2, 2, 2, "11000000", 46, 0},     // reliquary, sniper scope
    {1, 1, 1, 1, "11001100", 47, 0}, {1, 1, 1, 1, "11000000", 48, 0},     // censer, silver bullet
    {2, 2, 3, 3, "11000000", 49, 0, 50, 1},                               // cheiroballistra
    {1, 2, 2, 2, "00111111", 51, 0},                                      // jackknife
    {2, 2, 3, 3, "00110000", 52, 0, 53, 1},                               // tiger claw
    {2, 2, 3, 3, "11111111", 54, 0}, {2, 2, 3, 3, "00001100", 56, 0},     // fire drake egg, wizard mask
    {1, 1, 1, 1, "11111111", 57, 0}, {1, 2, 2, 2, "00001100", 55, 0},     // soothing balm, pearl necklace
    {2, 2, -1, 3, "11111111", 58, 0},                                     // the sigil: off the shelf
    {1, 2, 2, 2, "00001100", 59, 0},                                      // curved horn
    // The three key items, four copies each.
    {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2},
    {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2},
    {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2},
    {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2}, {1, 2, 2, 4, "11111111", 60, 2},
};
// clang-format on

constexpr NamePair rarity_pairs[4] = {
    {rt::palette_colours[rt::ega::red], rt::palette_colours[rt::ega::white]},       // red under white
    {rt::palette_colours[rt::ega::blue], rt::palette_colours[rt::ega::light_cyan]}, // blue under light cyan
    {rt::palette_colours[rt::ega::brown], rt::palette_colours[rt::ega::yellow]},    // brown under yellow
    {rt::palette_colours[rt::ega::blue],
     rt::palette_colours[rt::ega::light_green]}, // blue under light green: the key items
};
constexpr rt::Colour kind_colours[3] = {rt::palette_colours[rt::ega::light_green],
                                        rt::palette_colours[rt::ega::light_red],
                                        rt::palette_colours[rt::ega::light_cyan]};

std::size_t at(int id) { return static_cast<std::size_t>(id); }

// The key items' pictures, one for the four copies of each.
const rt::Sprite spr_artifact_057{"spr_artifact_057"}, spr_artifact_058{"spr_artifact_058"},
    spr_artifact_059{"spr_artifact_059"};
constexpr int copies = 4;

/// The 60 pictures, spr_artifact_000 to spr_artifact_059; every one is required of the art.
const std::array<rt::Sprite, 60> pictures = [] {
    std::array<rt::Sprite, 60> p;
    for (int i = 0; i < 60; ++i) p[at(i)] = rt::Sprite(fmt::format("spr_artifact_{:03}", i).c_str());
    return p;
}();
bool known(int id) { return id >= 0 && id < g::item_number; }

} // namespace

bool owned(int id) { return known(id) && at(id) < g::item_access.size() && g::item_access[at(id)] > 1; }

bool usable_by(int id, int hero)
{
    if (!known(id) || at(id) >= g::item_assign.size() || hero < 0 || hero > 5) return false;
    return g::item_assign[at(id)][static_cast<std::size_t>(hero)] == '1';
}

bool is_key_item(int id) { return known(id) && at(id) < g::item_color.size() && g::item_color[at(id)] == 4; }

int hero_index(rt::Class hero)
{
    for (int i = 0; i < core::hero_count; ++i)
        if (hero && hero == core::cls::hero_classes[i].get()) return i;
    return -1;
}

rt::Sprite artifact_sprite_assign(int id)
{
    if (id < 0 || id > 68) return {};
    if (id >= first_key_item) {
        const rt::Sprite keys[3] = {spr_artifact_057, spr_artifact_058, spr_artifact_059};
        return keys[(id - first_key_item) / copies];
    }
    return pictures[at(id)];
}

void artifact_size()
{
    g::item_size.assign(at(g::item_number), ItemSize{});
    for (int id = 0; id < g::item_number; ++id)
        g::item_size[at(id)] = {catalogue[id].w, catalogue[id].h, catalogue[id].size_class};
}

void artifact_color()
{
    g::item_color.assign(at(g::item_number), 1);
    for (int id = 0; id < g::item_number; ++id) g::item_color[at(id)] = catalogue[id].colour;
}

void artifact_character_assign()
{
    g::item_assign.assign(at(g::item_number), "11111111");
    for (int id = 0; id < g::item_number; ++id) g::item_assign[at(id)] = catalogue[id].mask;
}

void artifact_properties_assign()
{
    g::item_text.assign(at(g::item_number), {});
    for (int id = 0; id < g::item_number; ++id) {
        const Entry& e = catalogue[id];
        g::item_text[at(id)] =
            e.row1 < 0 ? std::vector<int>{1, e.row0, e.kind0} : std::vector<int>{2, e.row0, e.kind0, e.row1, e.kind1};
    }
}

void artifact_access() { g::item_access.assign(at(g::item_number), not_owned); }

void artifact_create()
{
    g::item_number = 69;
    // The names and property texts are built with the other text tables, which run before this.
    artifact_size();
    artifact_properties_assign();
    artifact_color();
    artifact_character_assign();
    artifact_access();
    artifact_shop();
}

NamePair name_colours(int id)
{
    const int c = known(id) && at(id) < g::item_color.size() ? g::item_color[at(id)] : 1;
    return rarity_pairs[c >= 1 && c <= 4 ? c - 1 : 0];
}

rt::Colour line_colour(int kind) { return kind_colours[kind >= 0 && kind <= 2 ? kind : 0]; }

} // namespace hub
