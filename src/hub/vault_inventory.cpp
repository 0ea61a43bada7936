// The Vault's controller: it builds the shelf and the grid, opens the help or the sigil ceremony, rebuilds the
// shelf behind the shutter and writes the grid back into the hero's inventory when the Vault is left.
#include "core/global_stats.hpp"
#include "core/neighbours.hpp"
#include "core/save_file.hpp"
#include "core/transition_fade.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/hub_rooms.hpp"
#include "hub/inventories.hpp"
#include "hub/item_description.hpp"
#include "hub/vault.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Indexed by hero index, so the order must match hub::hero_index. The names are also parts of
// sprite names, such as spr_character_portrait_hunter0.
constexpr const char* hero_names[6] = {"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"};

int stat(int i) { return static_cast<int>(g::global_stats[i]); }
} // namespace

namespace hub {
// Null when no Vault controller exists, so callers check it.
vault_inventory* vault() { return rt::first<vault_inventory>(); }
} // namespace hub

// ---- The controller

void vault_inventory::on_create()
{
    if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) fade->on_user(transition_fade::fade_in_op);
    no_filter = true;
    show_quest_items = false;
    selector_item = 0;
    hero = hub::hero_index(g::character);
    // Without a known hero (index -1) the look stays 0 and no portrait is searched for.
    const int skin = hero >= 0 ? stat(core::hero_look + hero) : 0;
    if (hero >= 0)
        portrait = rt::Sprite::find(std::string("spr_character_portrait_") + hero_names[hero] + std::to_string(skin));
    // A look without a portrait of its own falls back to look 0.
    if (hero >= 0 && !portrait)
        portrait = rt::Sprite::find(std::string("spr_character_portrait_") + hero_names[hero] + "0");
    // Waiting sigils count too, so their slots already have entries: 10 open and 3 waiting with a
    // maximum of 12 give 12. The slots enter themselves in slot_array at room start and check its
    // size, so it must be sized here.
    slots = std::clamp(stat(core::vault_slots) + stat(core::sigils), 0, stat(core::vault_slots_max));
    slot_array.assign(static_cast<std::size_t>(slots), {});
    current_inventory.assign(static_cast<std::size_t>(slots), -1);
}

double vault_inventory::panel_width() const
{
    const rt::SpriteData* d = rt::sprite_data(spr_item_inventory);
    return d ? d->width : 120;
}

void vault_inventory::on_room_start()
{
    controller::on_room_start();
    hub::hold_hero(true);
    // The shutter hangs over the shelf and behind the panel.
    rt::create_at_depth<vault_shutter>(panel_width() + 20, 18, depth() + 5);
    // The shelf comes a step before the grid, because each grid artifact looks up its shelf copy
    // to grey it as it is made.
    timers[build_shelf] = 1;
    timers[build_grid] = 2;
}

void vault_inventory::on_room_end()
{
    // The grid becomes the hero's inventory, and the flags follow it.
    if (hero >= 0) {
        core::Row& inventory = g::inventory[static_cast<std::size_t>(hero)];
        // Stops at the shorter row, so stored cells beyond the working copy keep their contents.
        for (std::size_t i = 0; i < current_inventory.size() && i < inventory.size(); ++i)
            inventory[i] = current_inventory[i];
    }
    hub::hold_hero(false);
    // Comes after the copy above, so that it works from the new inventory.
    hub::character_inventory_assign();
}

bool vault_inventory::shows(int id) const
{
    if (!hub::owned(id) || id < 0 || static_cast<std::size_t>(id) >= g::item_size.size()) return false;
    if (g::item_size[static_cast<std::size_t>(id)].size_class < 0) return false; // the sigil
    if (!no_filter && !hub::usable_by(id, hero)) return false;
    // Artifacts and key items never share the shelf; show_quest_items picks which of the two kinds
    // passes.
    return hub::is_key_item(id) == show_quest_items;
}

// Lays the shown items on the shelf and puts a new cursor among them. It runs at room start and
// again after each refresh, so the layers are looked up before being created.
void vault_inventory::build_the_shelf()
{
    int count = 0;
    for (int id = 0; id < g::item_number; ++id) count += shows(id);
    // Counting first keeps the shelf within four rows: 13 items give ceil(3.25) = 4 per row, so 4,
    // 4, 4 and 1. An empty shelf still gets 1, never 0.
    const int per_row = std::max(1, static_cast<int>(std::ceil(count / static_cast<double>(shelf_rows))));
    const double ox = x + panel_width() + shelf_dx, oy = y + shelf_dy;
    rt::Layer sel = rt::world().find_layer("Selector");
    if (!sel) sel = rt::world().create_layer(depth() + 20, "Selector");
    auto* cursor = rt::create<vault_artifact_selector>(ox, oy, sel);
    selector = rt::Ref<>(cursor);
    rt::Layer shelf = rt::world().find_layer("Vault_Artifacts");
    if (!shelf) shelf = rt::world().create_layer(depth() + 50, "Vault_Artifacts");
    double ix = ox, iy = oy;
    int in_row = 0;
    // One pass per size class puts the smaller classes first, with ids ascending inside each
    // class.
    for (int size_class = 1; size_class <= 3; ++size_class) {
        for (int id = 0; id < g::item_number; ++id) {
            if (!shows(id) || g::item_size[static_cast<std::size_t>(id)].size_class != size_class) continue;
            if (auto* item = rt::create<vault_artifact>(ix, iy, shelf)) {
                item->my_item = id;
                item->show_item();
            }
            // Returns the cursor to the item it was on before a refresh. If that item is no longer
            // shown, the cursor stays at the first place.
            if (id == selector_item && cursor) {
                cursor->x = cursor->dest_x = ix;
                cursor->y = cursor->dest_y = iy;
            }
            ix += pitch_x;
            if (++in_row == per_row) {
                in_row = 0;
                ix = ox;
                iy += pitch_y;
            }
        }
    }
    // The cursor sleeps until browse wakes it. When help or a sigil ceremony is due, browse is not
    // set here and the panel is hidden.
    if (cursor) cursor->active = false;
    if (stat(22) == 0 || stat(core::sigils) > 0) {
        hub::show_panel(false);
        timers[help] = 45;
    } else {
        timers[browse] = 30;
    }
}

// Loads the hero's stored inventory into the working copy and makes the artifacts on it. A refresh
// does not run this again, since it would overwrite changes not yet stored.
void vault_inventory::build_the_grid()
{
    const int hero_slots = hero >= 0 ? static_cast<int>(g::inventory[static_cast<std::size_t>(hero)].size()) : 0;
    for (int i = 0; i < slots; ++i)
        current_inventory[static_cast<std::size_t>(i)] =
            i < hero_slots ? g::inventory[static_cast<std::size_t>(hero)][static_cast<std::size_t>(i)] : -1;
    rt::Layer layer = rt::world().find_layer("Inventory_Artifacts");
    if (!layer) layer = rt::world().create_layer(80, "Inventory_Artifacts");
    auto slot_of = [](int number) -> vault_inventory_slot* {
        vault_inventory_slot* found = nullptr;
        rt::each<vault_inventory_slot>([&](vault_inventory_slot& s) {
            if (s.slot_number == number) found = &s;
        });
        return found;
    };
    for (int i = 0; i < slots; ++i) {
        vault_inventory_slot* s = slot_array[static_cast<std::size_t>(i)].get();
        // Slots still waiting for a sigil do not register themselves, so their entries are empty.
        if (!s) continue;
        const int id = static_cast<int>(current_inventory[static_cast<std::size_t>(i)]);
        s->slot_item = id;
        if (id < 0 || id >= g::item_number) continue;
        // An artifact of several cells is made once, at its top-left slot.
        bool top_left = true;
        // A slot is skipped if another cell with the same id lies further left or higher. This
        // takes all cells with one id as a single artifact.
        for (int j = 0; j < slots && top_left; ++j) {
            if (j == i || current_inventory[static_cast<std::size_t>(j)] != id) continue;
            if (const vault_inventory_slot* o = slot_of(j); o && (o->x < s->x || o->y < s->y)) top_left = false;
        }
        if (!top_left) continue;
        const hub::ItemSize size = g::item_size[static_cast<std::size_t>(id)];
        // Placed by its centre, at 8 px per cell: an artifact 2 wide and 1 high goes 16 px right
        // of and 8 px below its slot's origin.
        if (auto* a = rt::create<vault_inventory_artifact>(s->x + 8 * size.w, s->y + 8 * size.h, layer)) {
            a->my_item = id;
            a->show_item();
        }
    }
}

void vault_inventory::on_timer(int n)
{
    switch (n) {
    case build_shelf: build_the_shelf(); break;
    case build_grid: build_the_grid(); break;
    case slide_view:
        // Each step keeps about four fifths of the distance, then jumps to 0 from 10 or less: 100,
        // 80, 64, 51 and so on to 11, 9, 0. The view must move along, because drawing derives x
        // from the view again.
        if (x > 10) {
            x = std::round(0.8 * x);
            timers[slide_view] = 1;
        } else {
            x = 0;
        }
        rt::view().x = x;
        break;
    case clear_shelf:
        // The new shelf is laid out from x and y, so both return to 0 even if the slide has not
        // finished.
        x = y = 0;
        rt::view().x = rt::view().y = 0;
        rt::each<vault_artifact>([](vault_artifact& a) { a.destroy(); });
        rt::each<vault_exclamation>([](vault_exclamation& e) { e.destroy(); });
        break;
    case grey_copies:
        rt::each<vault_inventory_artifact>([](vault_inventory_artifact& a) { a.grey_shelf_copy(); });
        break;
    case help:
        // Waits for an open text to close, asking again every 2 steps. The help text then goes
        // before the sigil ceremony.
        if (rt::exists<text_info>()) {
            timers[help] = 2;
        } else if (stat(22) == 0) {
            if (rt::Class c = rt::Class::find("text_vault")) c.create_at_depth(rt::view().x + 192, 108, 12);
        } else if (stat(core::sigils) > 0) {
            rt::create_at_depth<vault_sigil_add>(x, y, 12);
        }
        break;
    case leave_room: hub::go_to_hub(hub::at_vault); break;
    case browse:
        hub::show_panel(true);
        // The selector is held as a plain instance reference, and a refresh may have destroyed it,
        // so the cast can give null.
        if (auto* c = dynamic_cast<vault_artifact_selector*>(selector.get())) {
            c->active = true;
            c->read_under();
            if (c->item_selected >= 0) hub::describe(c->item_selected);
        }
        break;
    default: break;
    }
}

void vault_inventory::on_user(int n)
{
    if (n == refresh_shelf_op) refresh_shelf();
    if (n == leave_vault_op) leave_vault();
}

// Rebuilds the shelf behind the shutter in timed order: the old items go at step 14, the new ones
// come at 15, and at 16 the grid artifacts find and grey their new copies.
void vault_inventory::refresh_shelf()
{
    // Read before the cursor is destroyed, so the new shelf can put its cursor on the same item.
    if (auto* c = dynamic_cast<vault_artifact_selector*>(selector.get())) selector_item = c->item_selected;
    selector.destroy();
    rt::create_at_depth<vault_shutter>(panel_width() + 20, 18, depth() + 5);
    txt::play_menu_sound(snd_menu_filter);
    timers[slide_view] = 1;
    timers[clear_shelf] = 14;
    timers[build_shelf] = 15;
    timers[grey_copies] = 16;
}

void vault_inventory::leave_vault()
{
    // A second request would start another fade and set the timer back.
    if (leaving) return;
    leaving = true;
    if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) fade->on_user(transition_fade::fade_out_op);
    // The room changes 15 steps after the fade starts; on_room_end then stores the grid.
    timers[leave_room] = 15;
}

void vault_inventory::keep_on_screen() { x = rt::view().x + xstart; }

void vault_inventory::on_draw()
{
    keep_on_screen();
    draw_self();
    if (portrait) rt::draw_sprite(portrait, 0, x + 56, y + 126);
    txt::draw_set_font(txt::font(g::font3));
    txt::draw_set_halign(rt::HAlign::centre);
    const std::string& title = txt::text(g::menu_text, 54);
    txt::draw_set_colour(rt::palette_colours[rt::ega::blue]);
    // The title is drawn twice, blue first and light cyan 1 px higher, so the blue shows as a
    // lower edge.
    txt::draw_text(x + 54, y + 6, title);
    txt::draw_set_colour(rt::palette_colours[rt::ega::light_cyan]);
    txt::draw_text(x + 54, y + 5, title);
    // The alignment is drawing state shared with later text, so it goes back to left.
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(vault_inventory, controller);
