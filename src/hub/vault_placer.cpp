// The artifact being placed: it finds a start place on the open slots, is steered cell by cell with wrap-around
// at the grid's edges, and is dropped (sending home whatever it covers) or sent back to the shelf.
#include "core/input.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/vault.hpp"
#include "text/text_info.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr int home_steps = 10, wrap_cells = 20, blink_steps = 30;

vault_artifact_selector* cursor() { return rt::first<vault_artifact_selector>(); }
void wake_the_cursor(int after)
{
    if (vault_artifact_selector* c = cursor()) c->timers[vault_artifact_selector::wake] = after;
}
} // namespace

int vault_artifact_placer::w() const
{
    // A negative item number, or one past the table, counts as a single cell.
    return my_item >= 0 && static_cast<std::size_t>(my_item) < g::item_size.size()
               ? g::item_size[static_cast<std::size_t>(my_item)].w
               : 1;
}
int vault_artifact_placer::h() const
{
    return my_item >= 0 && static_cast<std::size_t>(my_item) < g::item_size.size()
               ? g::item_size[static_cast<std::size_t>(my_item)].h
               : 1;
}

// Only open slots count: a slot waiting for a sigil is hidden until the ceremony opens it.
bool vault_artifact_placer::on_slot(double px, double py) const
{
    auto* s = rt::collision_point<vault_inventory_slot>(px, py);
    return s && s->visible;
}

void vault_artifact_placer::on_create()
{
    active = true;
    place_search = true;
    move_cd = move_cd_max;
    view_seen = rt::view().x;
}

void vault_artifact_placer::on_user(int n)
{
    if (n == begin_placing_op) begin_placing();
}

// my_item and place_search must be set before this runs; a negative item removes the placer at
// once. Either the artifact rests where it was lifted, or the open slots are searched for a place.
void vault_artifact_placer::begin_placing()
{
    if (my_item < 0) {
        destroy();
        return;
    }
    sprite = hub::artifact_sprite_assign(my_item);
    shelf_copy = {};
    rt::each<vault_artifact>([this](vault_artifact& a) {
        if (!shelf_copy.get() && a.my_item == my_item) shelf_copy = rt::Ref<vault_artifact>(&a);
    });
    // Slots are filed by slot_number, so the search below runs in that order whatever order the
    // world lists them in; numbers with no open slot stay as empty refs and are skipped.
    slot_table.clear();
    double right = -1e9, bottom = -1e9;
    rt::each<vault_inventory_slot>([&](vault_inventory_slot& s) {
        if (!s.visible) return;
        if (s.slot_number >= static_cast<int>(slot_table.size()))
            slot_table.resize(static_cast<std::size_t>(s.slot_number) + 1);
        slot_table[static_cast<std::size_t>(s.slot_number)] = rt::Ref<vault_inventory_slot>(&s);
        right = std::max(right, s.box().right + 0.0);
        bottom = std::max(bottom, s.box().bottom + 0.0);
    });
    if (!place_search) {
        // Lifted from the grid: it rests where it lay.
        dest_x = x, dest_y = y;
        resting = true, border = true;
        timers[blink] = blink_steps;
        return;
    }
    const int cw = w(), ch = h();
    bool found = false, occupied = false;
    double occ_x = x, occ_y = y;
    for (const auto& ref : slot_table) {
        const vault_inventory_slot* s = ref.get();
        if (!s) continue;
        // The slot is tried as the artifact's top left cell, and (cx, cy) is the artifact's
        // centre. For a 2 by 1 item on a slot at (100, 50) the centre is (116, 58), the far probe
        // (128, 62), and the loop tests x 128 and 112, one point for each cell.
        const double cx = s->x + 8 * cw, cy = s->y + 8 * ch;
        const double tx = cx + 8 * cw - 4, ty = cy + 8 * ch - 4;
        bool fits = tx < right && ty < bottom;
        for (int j = 0; j < cw && fits; ++j)
            for (int k = 0; k < ch && fits; ++k) fits = on_slot(tx - 16 * j, ty - 16 * k);
        if (!fits) continue;
        const double hw = 8 * cw, hh = 8 * ch;
        // The same item covers 100 to 131 by 50 to 65; the far edges stop a pixel short so that a
        // neighbour in the next cell is not counted.
        if (rt::collision_rectangle<vault_inventory_artifact>(cx - hw, cy - hh, cx + hw - 1, cy + hh - 1)) {
            // An occupied place is only remembered, a later one replacing an earlier, while the
            // search goes on for a free one. It is used if none turns up, and drop() then clears
            // what lies there.
            occupied = true;
            occ_x = cx, occ_y = cy;
            continue;
        }
        dest_x = cx, dest_y = cy;
        found = true;
        break;
    }
    if (!found && occupied) dest_x = occ_x, dest_y = occ_y, found = true;
    // An artifact that fits nowhere on the open slots goes straight back to the shelf.
    if (!found) send_home();
}

void vault_artifact_placer::send_home()
{
    txt::play_menu_sound(snd_menu_back);
    move_cd = 0;
    active = false;
    resting = false;
    border = false;
    // This keeps on_step from settling the placer at its goal and from shifting it with the view,
    // since the goal is no longer a place on the grid.
    going_home = true;
    if (vault_artifact* c = shelf_copy.get()) {
        dest_x = c->x, dest_y = c->y;
    } else {
        dest_x = x + 32, dest_y = y - 16;
    }
    timers[home] = home_steps;
}

// d is -1 or 1. Everything is measured from the destination, and one refused probe among the rows
// or columns across is enough to turn the move into a wrap.
void vault_artifact_placer::step_by(int d, bool horizontal)
{
    const int cw = w(), ch = h();
    const int across = horizontal ? ch : cw; // the rows (or columns) that must all find a slot
    auto ahead = [&](int i, double ox, double oy) {
        // Probes lie 13 pixels beyond the leading edge, one per row, 17 apart: a 2 by 1 item at
        // (116, 58) going right probes (145, 54).
        if (horizontal) return on_slot(ox + d * (8 * cw + 13), oy - 8 * ch + 4 + 17 * i);
        return on_slot(ox - 8 * cw + 4 + 17 * i, oy + d * (8 * ch + 13));
    };
    bool clear = true;
    for (int i = 0; i < across && clear; ++i) clear = ahead(i, dest_x, dest_y);
    if (clear) {
        (horizontal ? dest_x : dest_y) += cell * d;
    } else {
        // Wrap round: the farthest place against d where the trailing edge still lies on slots.
        int farthest = 0;
        // Every distance is tried, so a gap in the slots does not end the search and the last
        // match wins. A one-cell item in the fifth of five columns, going right, matches at 1 to 4
        // and lands in the first.
        for (int k = 1; k <= wrap_cells; ++k) {
            const double ox = horizontal ? dest_x - d * cell * k : dest_x,
                         oy = horizontal ? dest_y : dest_y - d * cell * k;
            bool ok = true;
            for (int i = 0; i < across && ok; ++i) {
                if (horizontal)
                    ok = on_slot(ox - d * (8 * cw - 4), oy - 8 * ch + 4 + 17 * i);
                else
                    ok = on_slot(ox - 8 * cw + 4 + 17 * i, oy - d * (8 * ch - 4));
            }
            if (ok) farthest = k;
        }
        if (farthest == 0) return;
        (horizontal ? dest_x : dest_y) -= d * cell * farthest;
    }
    txt::play_menu_sound(snd_menu_click);
    move_cd = 0;
    border = false;
    resting = false;
    // The blink is stopped and the offset cleared, so the artifact glides without jumping; on_step
    // starts the blink again on arrival.
    timers[blink].cancel();
    shift = 0;
}

void vault_artifact_placer::drop()
{
    txt::play_menu_sound(snd_menu_confirm);
    move_cd = 0;
    active = false;
    // Whatever lies under it goes home to the shelf.
    for (int guard = 0; guard < 12; ++guard) {
        // One artifact is sent home per turn; the limit ends the loop even if one of them stays in
        // place.
        auto* under = place<vault_inventory_artifact>(x, y);
        if (!under) break;
        under->return_to_shelf();
    }
    wake_the_cursor(5);
    rt::Layer layer = rt::world().find_layer("Inventory_Artifacts");
    if (auto* a = rt::create<vault_inventory_artifact>(x, y, layer ? layer : this->layer())) {
        a->my_item = my_item;
        a->show_item();
    }
    destroy();
}

void vault_artifact_placer::on_step()
{
    if (const double moved = rt::view().x - view_seen; moved != 0 && !going_home) {
        // Place and goal move together, so scrolling does not start a glide.
        x += moved, dest_x += moved;
    }
    view_seen = rt::view().x;
    if (place<vault_inventory_artifact>(x, y)) {
        place_colour = rt::palette_colours[rt::ega::light_red];
        // Restarted on each step of overlap, so the green returns only once the overlap has ended.
        timers[colour_back] = 2;
    }
    if (x != dest_x || y != dest_y) {
        const double dx = dest_x - x, dy = dest_y - y;
        // Each step covers a quarter of the rest, and the last 2 pixels go at once: from 16 away
        // the rest is 12, 9, 6.75 and so on, reaching 0 on the ninth step.
        x = std::abs(dx) > 2 ? x + dx / 4 : dest_x;
        y = std::abs(dy) > 2 ? y + dy / 4 : dest_y;
        if (x == dest_x && y == dest_y && !going_home) {
            resting = true;
            border = true;
            // The cooldown is filled on arrival, so input is read again on the very next step.
            move_cd = move_cd_max;
            timers[blink] = blink_steps;
        }
        return;
    }
    if (!active || !resting) return;
    if (move_cd < move_cd_max) {
        ++move_cd;
        return;
    }
    if (core::menu_left() || core::menu_right()) {
        step_by(core::menu_left() ? -1 : 1, true);
    } else if (core::menu_up() || core::menu_down()) {
        step_by(core::menu_up() ? -1 : 1, false);
    } else if (core::menu_confirm()) {
        drop();
    } else if (core::menu_back()) {
        send_home();
    }
}

void vault_artifact_placer::on_timer(int n)
{
    switch (n) {
    case home:
        wake_the_cursor(2);
        if (vault_artifact* c = shelf_copy.get()) c->grey_bg = false;
        destroy();
        break;
    case colour_back: place_colour = rt::palette_colours[rt::ega::light_green]; break;
    case blink:
        shift = shift == 0 ? 2 : 0;
        timers[blink] = blink_steps;
        break;
    default: break;
    }
}

void vault_artifact_placer::on_draw()
{
    if (border) {
        const rt::Box b = box();
        // The frame grows by one pixel for each cell beyond the first, on both axes.
        rt::draw_rectangle(b.left, b.top, b.right - 1 + (w() - 1), b.bottom - 1 + (h() - 1),
                           shift ? place_colour : rt::Colour{rt::c_white}, true);
    }
    rt::draw_sprite(sprite, image, x + 2 + shift, y + 2 + shift);
}

MK_CLASS(vault_artifact_placer, rt::Instance);
