// The festering crypt: its way out, its camera zones, the vault's lever pair and its lever, and the room's presets.
#include "content/graveyard/levels/graveyard4.hpp"

#include "combat/player.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave35_vault.hpp"
#include "core/globals.hpp"
#include "rooms/room_graveyard4.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gold_pickups.hpp"
#include "world/shuttles.hpp"

MK_CLASS(grave35_lever1_1, lever_active)
MK_CLASS(grave35_lever1_2, lever_inactive)
MK_CLASS(grave35_lever2, lever_active)

namespace {
using namespace world;
using namespace grave35;
namespace area = rooms::room_graveyard4; // the areas the room source names

const DoorTable doors{
    room_exit("grave35_door_exit", {.open = true}, "room_bone_hands"),
};

// A zone test reads "when the hero is ..., these bounds; otherwise those". The well is 368-752 wide; the vault lies
// left of it, the gallery right.
const ZoneTable zones{
    // Into the vault, once the lever pair has opened it (its own left bound goes from the well's side to 0).
    camera_zone("grave35_camera_change1", hero_x < zone_x, {.l = own}, {.l = area::well.l}, glide_full),
    // Into the gallery's foot from the well's: as far right as its own bound, which the vault's end widens.
    camera_zone("grave35_camera_change2", hero_x > zone_x, {.top = 0, .r = own}, {.top = 80, .r = area::well.r},
                glide_full),
    // Out along the crypt road at the top: the view stays on the road.
    camera_zone("grave35_camera_change3", hero_x > zone_x, {.bot = 224}, {.bot = whole}, no_glide),
    // Up the gallery, the well drops out of view.
    camera_zone("grave35_camera_change4", hero_y < zone_y, {.l = area::gallery.l}, {.l = area::well.l}, no_glide),
    // The boneguards' end leaves this one in the gallery's head: above it the whole top of the room.
    camera_zone("grave35_camera_change5", hero_y < zone_y, {.l = area::well.l, .r = whole},
                {.l = area::gallery.l, .r = area::gallery.r}, glide_full),
    // Wholly through into the charnel pit beside the gallery.
    camera_zone("grave35_camera_change6", hero_x > zone_x + 7, {.top = 496, .r = 1504},
                {.top = 0, .r = area::gallery.r}, glide_full),
};

} // namespace

wall_moving* grave35::wall_found_at(rt::Instance& self, double x, double y) { return self.place<wall_moving>(x, y); }

void grave35::shift_wall(wall_moving* w, double dy, double speed)
{
    if (w) wall_moving_set(w, w->x, w->y + dy, 0, speed);
}

// ---- The lever pair

void grave35_lever1_1::on_destroy()
{
    // The lever being pulled is no longer one of those standing.
    bool partner_stands = false;
    rt::each<grave35_lever1_1>([&](grave35_lever1_1& l) { partner_stands |= &l != this; });
    if (partner_stands) {
        auto* spent = rt::create<grave35_lever1_2>(x, y, layer());
        spent->reverse = cls();
        spent->xscale = xscale;
        spent->yscale = yscale;
        spent->angle = angle;
        spent->timers[grave35_lever1_2::give_up] = lever_pair_window;
        if (rt::Sprite s = spent_lever_sprite(sprite)) spent->sprite = s;
        return;
    }
    shift_wall(wall_found_at(*this, vault_wall_x, foot_walls_y), -48, 0.5);
    rt::world().each(rt::Class::find("grave35_camera_change1"),
                     [](rt::Instance& z) { static_cast<camera_change&>(z).left_side = 0; });
    lever_active::on_destroy();
}

void grave35_lever1_2::on_timer(int n)
{
    if (n == give_up && rt::exists<grave35_lever1_1>()) rearm();
}

// ---- The vault's lever

void grave35_lever2::on_destroy()
{
    lever_active::on_destroy();
    if (auto* ev = rt::first<grave35_vault>()) ev->start_arena();
}

// ---- Presets

// The zones' own bounds before the vault is opened and won.
MK_PRESET(camera_change, grave35_camera_change1) { self.left_side = area::well.l; }
MK_PRESET(camera_change, grave35_camera_change2) { self.right_side = area::well.r; }

// The gallery's two lifts: long strokes, a long rest at each end.
template <int shift, int time> void lift(platform_move_v& self)
{
    self.y_shift = shift;
    self.time = time;
}
const rt::Preset<platform_move_v, &lift<160, 450>> grave35_lift1{"grave35_lift1"}, grave35_lift2{"grave35_lift2"};

// The faces down the well and in the gallery: a cycle of quiet and fire steps, and a first step before which the
// face stays shut (0: lit from the start).
template <int quiet, int fire, int off_until> void face(grave_bg_face& self)
{
    self.timer1 = quiet;
    self.timer2 = fire;
    if (off_until > 0) {
        self.on = false;
        self.timers[grave_bg_face::switch_on] = off_until;
    }
}
const rt::Preset<grave_bg_face, &face<60, 30, 45>> grave35_face1{"grave35_face1"}, grave35_face2{"grave35_face2"};
const rt::Preset<grave_bg_face, &face<120, 120, 120>> grave35_face3{"grave35_face3"}, grave35_face4{"grave35_face4"};
const rt::Preset<grave_bg_face, &face<120, 120, 0>> grave35_face5{"grave35_face5"}, grave35_face6{"grave35_face6"};
const rt::Preset<grave_bg_face, &face<120, 60, 0>> grave35_face7{"grave35_face7"}, grave35_face8{"grave35_face8"},
    grave35_face9{"grave35_face9"};
const rt::Preset<grave_bg_face, &face<120, 60, 90>> grave35_face10{"grave35_face10"}, grave35_face11{"grave35_face11"},
    grave35_face12{"grave35_face12"};
const rt::Preset<grave_bg_face, &face<120, 60, 0>> grave35_face13{"grave35_face13"};
const rt::Preset<grave_bg_face, &face<120, 60, 90>> grave35_face14{"grave35_face14"}, grave35_face15{"grave35_face15"};
const rt::Preset<grave_bg_face, &face<120, 60, 0>> grave35_face16{"grave35_face16"};
