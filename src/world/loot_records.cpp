/*
 * Books silver and artifacts as they are found and shows the player what he got. Both record
 * functions first write to the level controller, or to the hub's tables, and then choose between a
 * window and a rising label by the same global flag. The artifact's name, colours and icon come
 * through artifact_link, whose entries may be unset, so each is tested before it is called. The
 * labels live on one timer that they rearm themselves until they have risen far enough, and then
 * destroy themselves.
 */
#include "world/loot_records.hpp"

#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/progress_tables.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/tables/artifact_text.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include <algorithm>
#include <array>

MK_CLASS(bonus_item_up, rt::Instance)
MK_CLASS(bonus_silver_up, rt::Instance)

namespace {

constexpr double window_depth = 12, label_depth = 25;

/// The name colours of each rarity, dark then light: common, uncommon, rare, quest item.
constexpr std::array<std::array<rt::Colour, 2>, 4> rarity_colours{{
    {rt::palette_colours[rt::ega::red], rt::palette_colours[rt::ega::white]},
    {rt::palette_colours[rt::ega::blue], rt::palette_colours[rt::ega::light_cyan]},
    {rt::palette_colours[rt::ega::brown], rt::palette_colours[rt::ega::yellow]},
    {rt::palette_colours[rt::ega::blue], rt::palette_colours[rt::ega::light_green]},
}};

bool first_find_unexplained() { return g::global_stats[24] == 0; }

// Indexes outside the container are ignored, so callers can pass spot - 1 unchecked: a find
// without a number, with spot 0 or -1, gives -1 or -2 and marks nothing.
void flag(std::vector<double>& found, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < found.size()) found[static_cast<std::size_t>(index)] = 1;
}

/// Writes what a receiver shows of the artifact `id`; a fact the tables cannot give leaves its default.
template <class Receiver> void describe(Receiver& r, std::string& name_field, int id)
{
    if (id < 0) return;
    name_field = txt::text(g::item_name, id);
    int rarity = artifact_link.rarity ? artifact_link.rarity(id) : 0;
    // Rarity 3 picks row 2, brown and yellow. Without a rarity function the value is 0, and the
    // receiver keeps its own colours.
    if (rarity >= 1 && rarity <= 4) {
        r.item_color1 = rarity_colours[static_cast<std::size_t>(rarity - 1)][0];
        r.item_color2 = rarity_colours[static_cast<std::size_t>(rarity - 1)][1];
    }
    if (artifact_link.icon) r.item_sprite = artifact_link.icon(id);
    if (artifact_link.width) r.item_x_shift = 8 * artifact_link.width(id);
}

} // namespace

int placed_spot(int otherwise)
{
    const rt::Placement* p = rt::placement();
    const rt::PlacedField* f = p ? p->field("spot_number") : nullptr;
    return f ? static_cast<int>(f->number) : otherwise;
}

void add_silver(double amount, int spot, double x, double y)
{
    game_controller* lc = core::level_controller();
    if (lc) {
        // The total grows even when the spot has no number; only the mark per spot depends on it.
        lc->mission_silver += amount;
        flag(lc->mission_silver_container, spot - 1);
    }
    std::string text = std::to_string(static_cast<long long>(amount));
    // The window opens at the caller's place. Later finds get a label 33 px above the hero, and
    // without a hero nothing is shown though the silver is already counted.
    if (first_find_unexplained()) {
        auto* w = rt::create_at_depth<text_mission_item>(x, y, window_depth);
        w->message_item = false;
        w->silver_text = text;
    } else if (auto* hero = rt::first<player_playable>()) {
        rt::create_at_depth<bonus_silver_up>(hero->x, hero->y - 33, label_depth)->silver_text = text;
    }
}

void chest_give_item(int spot, double x, double y)
{
    auto* hero = rt::first<player_playable>();
    // Keeps the label at least 80 px inside the view's left edge: with the view at 1000 and the
    // hero at 1040 it stands at 1080, not at 1056.
    double label_x = std::max(rt::view().x + 80, hero ? hero->x + 16 : 0.0);
    double label_y = hero ? hero->y - 40 : y;
    int id = -1;
    bool window = false;
    if (g::current_mission > 0) {
        if (game_controller* lc = core::level_controller()) {
            lc->mission_chests_found += 1;
            flag(lc->mission_chest_container, spot - 1);
        }
        // Mission spots count from 1 and the table from 0, so chest 1 asks for index 0. If the id
        // stays -1, describe() leaves the default look.
        if (artifact_link.mission_chest) id = artifact_link.mission_chest(g::current_mission, spot - 1);
        window = first_find_unexplained();
    } else {
        // Hub spots count from 0. A spot outside the table leaves before anything is recorded or
        // shown. In the hub window stays false, so the find gets a label.
        if (spot < 0 || spot >= static_cast<int>(g::hub_chest.size())) return;
        g::global_stats[12 + spot] = 1;
        id = g::hub_chest[static_cast<std::size_t>(spot)];
        if (id >= 0 && static_cast<std::size_t>(id) < g::item_access.size())
            g::item_access[static_cast<std::size_t>(id)] = 2;
    }
    if (window) {
        auto* w = rt::create_at_depth<text_mission_item>(x, y, window_depth);
        describe(*w, w->item_label, id);
    } else {
        auto* label = rt::create_at_depth<bonus_item_up>(label_x, label_y, label_depth);
        describe(*label, label->item_text, id);
    }
}

// ---- Labels: both rise one pixel every 12 steps, twelve times, then go.

void bonus_item_up::on_create()
{
    // The name ends 2 px left of x, while the icon is placed from x itself.
    text_x = x - 2;
    timers[rise] = 12;
}

void bonus_item_up::on_timer(int n)
{
    if (n != rise) return;
    y -= 1;
    // The timer is rearmed after the first eleven rises; the twelfth, 144 steps after creation,
    // falls through to the end of the label.
    if (++risen < 12) {
        timers[rise] = 12;
        return;
    }
    if (my_text_message)
        if (rt::Instance* w = rt::world().create_at_depth(my_text_message, x, y, window_depth); w && w->is<text_info>())
            hold.pass_to(static_cast<text_info*>(w)->hold, *w);
    hold.end(); // a label whose window did not open lets go here
    destroy();
}

void bonus_item_up::on_draw()
{
    // The font must be set first, because the shift below measures the name with it. With the view
    // at 0, a 100 px name and text_x 80, the shift is 4 + 100 - 80 = 24, so the name spans 4 to
    // 104.
    txt::draw_set_font(txt::font(g::font5));
    // The name runs leftwards from the find; by a hero near the view's left edge it moves right, its icon with
    // it, so that the whole name stays on the picture.
    const double shift = std::max(0.0, rt::view().x + 4 + rt::text_width(txt::style().font, item_text) - text_x);
    txt::draw_set_halign(rt::HAlign::right);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(text_x + shift, y + 1, item_text);
    txt::draw_set_colour(item_color1);
    txt::draw_text(text_x + shift, y - 1, item_text);
    // Drawn last, so the light colour lies over the black copy 1 px below and the dark copy 1 px
    // above.
    txt::draw_set_colour(item_color2);
    txt::draw_text(text_x + shift, y, item_text);
    // Alignment is shared drawing state; left at right, it would carry over to whatever text is
    // drawn next.
    txt::draw_set_halign(rt::HAlign::left);
    if (item_sprite) rt::draw_sprite(item_sprite, 0, x + shift + item_x_shift, y + item_y_shift);
}

void bonus_silver_up::on_create()
{
    image_speed = 0;
    colour = silver_color1;
    timers[rise] = 12;
}

void bonus_silver_up::on_timer(int n)
{
    if (n != rise) return;
    y -= 1;
    // Swaps the two colours at each rise, so the text blinks every 12 steps.
    colour = colour == silver_color1 ? silver_color2 : silver_color1;
    if (++risen < 12)
        timers[rise] = 12;
    else
        destroy();
}

void bonus_silver_up::on_draw()
{
    draw_self();
    txt::draw_set_font(g::font_score);
    txt::draw_set_halign(rt::HAlign::right);
    txt::draw_text_outline4(x - 2, y + 2, rt::palette_colours[rt::ega::blue], colour, silver_text);
    txt::draw_set_halign(rt::HAlign::left);
}
