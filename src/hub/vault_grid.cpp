// The Vault's grid: its slots, which write down what covers them a little after a placer passed, and the
// artifacts lying on it, which keep their place on screen and can be lifted again or sent home.
#include "core/global_stats.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/vault.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

namespace {
int stat(int i) { return static_cast<int>(g::global_stats[i]); }
} // namespace

// ---- Slots

void vault_inventory_slot::on_create()
{
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("slot_number")) slot_number = static_cast<int>(f->number);
    slot_item = -1;
}

void vault_inventory_slot::on_room_start()
{
    const int open = stat(core::vault_slots), waiting = stat(core::sigils);
    if (slot_number >= open) {
        if (waiting == 0 || slot_number >= open + waiting || slot_number >= stat(core::vault_slots_max)) {
            destroy();
            return;
        }
        visible = false;
        return;
    }
    if (vault_inventory* v = hub::vault(); v && slot_number < static_cast<int>(v->slot_array.size()))
        v->slot_array[static_cast<std::size_t>(slot_number)] = rt::Ref<vault_inventory_slot>(this);
}

void vault_inventory_slot::on_step()
{
    x = rt::view().x + xstart;
    const rt::Box b = box();
    if (rt::collision_rectangle<vault_artifact_placer>(b.left, b.top, b.right - 1, b.bottom - 1)) timers[record] = 3;
}

// Three steps after a placer last touched it, the slot writes down what covers it.
void vault_inventory_slot::on_timer(int n)
{
    if (n != record) return;
    vault_inventory* v = hub::vault();
    auto* a = rt::collision_point<vault_inventory_artifact>(x + 8, y + 8);
    if (a) slot_item = a->my_item;
    if (v && slot_number >= 0 && static_cast<std::size_t>(slot_number) < v->current_inventory.size())
        v->current_inventory[static_cast<std::size_t>(slot_number)] = a ? a->my_item : -1;
}

// ---- Artifacts on the grid

void vault_inventory_artifact::on_create() { view_offset = x - rt::view().x; }

void vault_inventory_artifact::on_user(int n)
{
    switch (n) {
    case show_item_op: show_item(); break;
    case pick_up_op: pick_up(); break;
    case return_to_shelf_op: return_to_shelf(); break;
    case grey_shelf_copy_op: grey_shelf_copy(); break;
    default: break;
    }
}

void vault_inventory_artifact::show_item()
{
    if (my_item < 0) {
        destroy();
        return;
    }
    sprite = hub::artifact_sprite_assign(my_item);
    grey_shelf_copy();
}

void vault_inventory_artifact::grey_shelf_copy()
{
    shelf_copy = {};
    rt::each<vault_artifact>([this](vault_artifact& a) {
        if (!shelf_copy.get() && a.my_item == my_item) shelf_copy = rt::Ref<vault_artifact>(&a);
    });
    if (vault_artifact* c = shelf_copy.get()) c->grey_bg = true;
}

void vault_inventory_artifact::pick_up()
{
    if (auto* p = rt::create<vault_artifact_placer>(x, y, layer())) {
        p->my_item = my_item;
        p->place_search = false;
        destroy();
        p->begin_placing();
    }
}

void vault_inventory_artifact::return_to_shelf()
{
    if (auto* p = rt::create<vault_artifact_placer>(x, y, layer())) {
        p->my_item = my_item;
        p->place_search = false;
        destroy();
        p->begin_placing();
        p->send_home();
    }
}

void vault_inventory_artifact::on_step()
{
    x = rt::view().x + view_offset;
    // A resting placer over it tints it light red, in turn with the placer's own border.
    if (auto* p = place<vault_artifact_placer>(x, y)) {
        red_tint = p->resting && p->shift == 0;
        timers[tint_end] = 3;
    }
}

void vault_inventory_artifact::on_timer(int n)
{
    if (n == tint_end) red_tint = false;
}

void vault_inventory_artifact::on_draw()
{
    if (!red_tint) {
        draw_self();
        return;
    }
    rt::Look look;
    look.blend = rt::palette_colours[rt::ega::light_red]; // light red
    rt::draw_sprite(sprite, image, x, y, look);
}

MK_CLASS(vault_inventory_slot, rt::Instance);
MK_CLASS(vault_inventory_artifact, rt::Instance);
