// The Vault's shelf: its items with their red and grey backgrounds and new marks, the cursor over them, and the
// shutter shown while the shelf is rebuilt.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/item_description.hpp"
#include "hub/shelf_cursor.hpp"
#include "hub/vault.hpp"
#include "text/text_info.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/input/codes.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

// ---- Shelf items

void vault_artifact::on_user(int n)
{
    if (n == show_item_op) show_item();
}

// my_item must be set and the vault must exist, since its hero decides the red background;
// otherwise the item removes itself.
void vault_artifact::show_item()
{
    vault_inventory* v = hub::vault();
    if (my_item < 0 || !v) {
        destroy();
        return;
    }
    sprite = hub::artifact_sprite_assign(my_item);
    red_bg = !hub::usable_by(my_item, v->hero);
    // The mark is a separate object placed beside the item; read_under() finds it again by the
    // cursor's box, not by a link to the item.
    if (static_cast<std::size_t>(my_item) < g::item_access.size() &&
        g::item_access[static_cast<std::size_t>(my_item)] == hub::owned_new)
        rt::create_at_depth<vault_exclamation>(x - 17, y - 12, depth() - 1);
}

void vault_artifact::on_draw()
{
    const rt::Box b = box();
    // Red wins when both are set, so an artifact on the grid that the hero cannot use shows red.
    if (red_bg || grey_bg)
        rt::draw_rectangle(b.left, b.top, b.right - 1, b.bottom - 1,
                           red_bg ? rt::palette_colours[rt::ega::red] : rt::palette_colours[rt::ega::dark_grey]);
    draw_self();
}

void vault_exclamation::on_create()
{
    image_speed = 0;
    timers[animate] = 30;
}

void vault_exclamation::on_timer(int n)
{
    if (n == animate) {
        image += 1;
        timers[animate] = 30;
    }
    if (n == gone) destroy();
}

// ---- The cursor

void vault_artifact_selector::on_create()
{
    sprite = rt::Sprite::find("spr_shop_artifact_selector");
    dest_x = x, dest_y = y;
    move_cd = move_cd_max;
    // The cursor starts asleep; on_timer sets this when the wake timer runs out.
    active = false;
}

vault_artifact* vault_artifact_selector::item_at(double px, double py) const
{
    return rt::collision_point<vault_artifact>(px, py);
}

// Refreshes what the cursor knows of the shelf item beneath it: grey_bg gives on_grid, and red_bg
// decides usable. With nothing there usable is false, so a confirm cannot lift.
void vault_artifact_selector::read_under()
{
    vault_artifact* item = item_at(x, y);
    if (!item) {
        item_selected = -1;
        on_grid = usable = false;
        return;
    }
    item_selected = item->my_item;
    on_grid = item->grey_bg;
    usable = !item->red_bg;
    sprite = rt::Sprite::find(usable ? "spr_shop_artifact_selector" : "spr_shop_artifact_selector_red");
    // Looking at a new artifact makes it seen; its mark goes a little after the cursor leaves.
    if (static_cast<std::size_t>(item_selected) < g::item_access.size() &&
        g::item_access[static_cast<std::size_t>(item_selected)] == hub::owned_new)
        g::item_access[static_cast<std::size_t>(item_selected)] = hub::owned_seen;
    const rt::Box b = box();
    // The countdown is set back to 10 on each step spent over the mark, so it can run out only
    // after the cursor has moved away.
    for (rt::Instance* mark :
         rt::world().all_at_rectangle(rt::Class::of<vault_exclamation>(), b.left, b.top, b.right, b.bottom))
        mark->timers[vault_exclamation::gone] = 10;
}

// Hands control to a placer: the cursor goes inactive here, and the placer sets its wake timer
// when it drops the artifact or has flown home.
void vault_artifact_selector::lift(vault_artifact& item)
{
    active = false;
    move_cd = 0;
    txt::play_menu_sound(snd_menu_confirm);
    // If no grid artifact matches the grey item, the code falls through and a fresh placer is
    // made.
    if (item.grey_bg) {
        // Already on the grid: that artifact is picked up where it lies.
        vault_inventory_artifact* on = nullptr;
        rt::each<vault_inventory_artifact>([&](vault_inventory_artifact& a) {
            if (!on && a.my_item == item.my_item) on = &a;
        });
        if (on) {
            on->pick_up();
            return;
        }
    }
    rt::Layer layer = rt::world().find_layer("Inventory_Artifacts");
    if (!layer) layer = rt::world().create_layer(80, "Inventory_Artifacts");
    if (auto* p = rt::create<vault_artifact_placer>(x, y, layer)) {
        // begin_placing() destroys a placer whose item is negative, so the number goes in first.
        p->my_item = item.my_item;
        p->begin_placing();
    }
}

void vault_artifact_selector::on_step()
{
    read_under();
    vault_inventory* v = hub::vault();
    if (!v) return;
    // The scroll gets faster towards the right end and is at least 1: in a room 960 wide it is 2
    // at view.x 0 and 5 at 576, the last position.
    rt::View& view = rt::view();
    // The view follows the cursor: left when it reaches the panel, right when it nears the screen's edge.
    const double speed = std::max(1.0, std::round(5 * (view.x + 384) / std::max(1, rt::world().room_width())));
    const rt::Box b = box();
    if (b.left < view.x + v->panel_width() && view.x > 0) view.x = std::max(0.0, view.x - speed);
    if (b.right > view.x + 384 - 4 && view.x + 384 < rt::world().room_width())
        view.x = std::min<double>(rt::world().room_width() - 384, view.x + speed);

    // The item is read again before it is described, as the cursor may have moved since the read
    // at the top of the step.
    const auto arrived = [&] {
        read_under();
        if (item_selected >= 0) hub::describe(item_selected);
    };
    if (hub::shelf_cursor_moves(
            *this, [&](double px, double py) { return item_at(px, py); }, arrived, [] {}))
        return;
    // One action a step: a confirm, a back or one of the two toggles, never two of them at once. An empty
    // shelf has nothing to lift, so a confirm there is ignored and the cursor stays awake.
    const int pad = g::gamepad_in_use;
    // Ignored while quest items are shown; the chain below then goes on to key_toggle.
    const bool filter_toggle =
        core::key_pressed(g::controls[core::act_evade]) || core::pad_pressed(pad, rt::pad::trigger_right);
    const bool key_toggle =
        core::key_pressed(g::controls[core::act_utility]) || core::pad_pressed(pad, rt::pad::shoulder_right);
    if (core::menu_confirm()) {
        vault_artifact* item = item_at(x, y);
        if (item && usable) lift(*item);
    } else if (core::menu_back()) {
        active = false;
        txt::play_menu_sound(snd_menu_back);
        v->leave_vault();
    } else if (filter_toggle && !v->show_quest_items) {
        move_cd = 0;
        active = false;
        v->no_filter = !v->no_filter;
        v->refresh_shelf();
    } else if (key_toggle) {
        move_cd = 0;
        active = false;
        v->show_quest_items = !v->show_quest_items;
        v->refresh_shelf();
    }
}

void vault_artifact_selector::on_timer(int n)
{
    if (n == wake) active = true;
}

// ---- The shutter

void vault_shutter::on_create()
{
    image = 0;
    image_speed = 0;
    phase = 0;
    held = 0;
}

void vault_shutter::on_step()
{
    // The last frame used is the frame count less 3. With 12 frames that is 9: 36 steps down at
    // 0.25, 10 held, then about 45 up at 0.2 before the shutter destroys itself.
    const double down = std::max(0, frame_count() - 3);
    if (phase == 0) {
        image = std::min(down, image + 0.25);
        if (image >= down) phase = 1;
    } else if (phase == 1) {
        if (++held >= 10) phase = 2;
    } else {
        image -= 0.2;
        if (image <= 0) destroy();
    }
}

void vault_shutter::on_draw()
{
    // One shutter covers the whole shelf: its sprite is repeated in columns 41 pixels apart, from
    // xstart to past the right of the view, and in rows 40 apart. Columns are counted from the
    // view, so they keep their place on screen while it scrolls sideways.
    const double right = rt::view().x + 384;
    for (double cx = rt::view().x + xstart; cx < right + 41; cx += 41)
        for (int row = 0; row < vault_inventory::shelf_rows; ++row)
            rt::draw_sprite(sprite, std::floor(image), cx, y + 40 * row - 20);
}

MK_CLASS(vault_artifact, rt::Instance);
MK_CLASS(vault_exclamation, rt::Instance);
MK_CLASS(vault_artifact_selector, rt::Instance);
MK_CLASS(vault_shutter, rt::Instance);
