#include "hub/item_description.hpp"

#include "core/global_stats.hpp"
#include "hub/artifact_tables.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/tables/artifact_text.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {

const rt::Sprite hero_icons[6] = {rt::Sprite{"spr_item_char_hunter"},    rt::Sprite{"spr_item_char_cowgirl"},
                                  rt::Sprite{"spr_item_char_reptile"},   rt::Sprite{"spr_item_char_werewolf"},
                                  rt::Sprite{"spr_item_char_sorceress"}, rt::Sprite{"spr_item_char_warlock"}};

/// The East Asian faces sit a little further up and left.
/// A row of a table in the current language; artifact 0 and property row 0 are real rows here.
const std::string& row_text(const g::TextTable& table, int row)
{
    static const std::string none;
    const auto lang = static_cast<std::size_t>(std::max(0, static_cast<int>(g::translation)));
    if (lang >= table.size() || row < 0 || static_cast<std::size_t>(row) >= table[lang].size()) return none;
    return table[lang][static_cast<std::size_t>(row)];
}

bool east_asian()
{
    return g::translation == txt::chinese_simplified || g::translation == txt::chinese_traditional ||
           g::translation == txt::japanese;
}

} // namespace

void item_description::on_create()
{
    item_stats = -1;
    show_stats = false;
}

// Stays in place on screen while the view scrolls.
void item_description::on_step() { x = rt::view().x + xstart; }

void item_description::on_draw()
{
    x = rt::view().x + xstart;
    draw_self();
    if (!show_stats || item_stats < 0 || item_stats >= g::item_number) return;
    const auto id = static_cast<std::size_t>(item_stats);
    const double tx = x + (east_asian() ? 6 : 10), ty = y + (east_asian() ? 4 : 5);

    const std::string& name = row_text(g::item_name, item_stats);
    const hub::NamePair pair = hub::name_colours(item_stats);
    txt::draw_set_font(txt::font(g::font5));
    txt::draw_set_halign(rt::HAlign::left);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(tx, ty + 1, name);
    txt::draw_set_colour(pair.shadow);
    txt::draw_text(tx, ty - 1, name);
    txt::draw_set_colour(pair.name);
    txt::draw_text(tx, ty, name);

    if (id < g::item_size.size() && g::item_size[id].size_class >= 0)
        rt::draw_sprite(spr_item_size, g::item_size[id].size_class - 1, x + 128, y + 2);
    double hx = x + 146;
    for (int hero = 0; hero < 6; ++hero) {
        if (g::global_stats[core::hero_unlocked + hero] == 0) continue;
        rt::draw_sprite(hero_icons[hero], hub::usable_by(item_stats, hero) ? 1 : 0, hx, y + 3);
        hx += 16;
    }

    if (id >= g::item_text.size()) return;
    const std::vector<int>& lines = g::item_text[id];
    txt::draw_set_font(txt::font(g::font4));
    // The lines wrap inside the box, which ends short of the screen's right edge.
    const rt::SpriteData* box = rt::sprite_data(sprite);
    const double wrap = box ? std::min(264.0, x - box->origin_x + box->width - 6 - tx) : 264;
    double line_y = y + (g::translation > 3 ? 21 : 22);
    const int count = std::min(lines[0], (static_cast<int>(lines.size()) - 1) / 2);
    auto row_of = [&](int k) { return row_text(g::item_property, lines[static_cast<std::size_t>(2 * k + 1)]); };
    // A description wrapped onto more lines than the box has room for draws them closer, down to 10 px apart.
    // If that is still too tall, the lines start up to 3 px higher, clear of the name's bar.
    double pitch = 12, tall = 0;
    for (;; --pitch) {
        tall = 0;
        for (int k = 0; k < count; ++k) tall += txt::text_split_height(row_of(k), pitch, wrap) + 1;
        if (pitch <= 10 || line_y + tall <= rt::view().y + 216) break;
    }
    line_y -= std::clamp(line_y + tall + 2 - (rt::view().y + 216), 0.0, 3.0);
    for (int k = 0; k < count; ++k) {
        const int row = lines[static_cast<std::size_t>(2 * k + 1)], kind = lines[static_cast<std::size_t>(2 * k + 2)];
        const std::string& text = row_text(g::item_property, row);
        txt::draw_set_colour(hub::line_colour(kind));
        txt::draw_text_split(tx, line_y + 1, text, pitch, wrap);
        txt::draw_set_colour(rt::c_black);
        txt::draw_text_split(tx, line_y, text, pitch, wrap);
        line_y += txt::text_split_height(text, pitch, wrap) + 1;
    }
}

namespace hub {

void describe(int item)
{
    rt::each<item_description>([item](item_description& d) {
        d.item_stats = item;
        d.show_stats = item >= 0;
    });
}

void describe_nothing()
{
    rt::each<item_description>([](item_description& d) { d.show_stats = false; });
}

void show_panel(bool shown)
{
    rt::each<item_description>([shown](item_description& d) { d.visible = shown; });
}

} // namespace hub

MK_CLASS(item_description, rt::Instance);
