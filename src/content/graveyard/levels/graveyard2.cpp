// The chapel: its door pair, its camera zones, its two levers, the phantom room's wall and the room's presets.
#include "content/graveyard/levels/graveyard2.hpp"

#include "combat/player.hpp"
#include "content/graveyard/grave_world.hpp"
#include "core/globals.hpp"
#include "rooms/room_graveyard2.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_camera.hpp"

MK_CLASS(grave_wall_movable1, wall_moving)
MK_CLASS(grave2_camera_change1, camera_change)
MK_CLASS(grave2_lever1, lever_active)
MK_CLASS(grave2_lever2, lever_active)

namespace {
using namespace world;
namespace area = rooms::room_graveyard2; // the areas the room source names

// Each door's bounds show the area its partner stands in: the nave behind the first, the chapel's porch behind
// the second.
const DoorTable doors{
    door_pair("grave2_door1", {.open = true, .bounds = area::nave}, {.open = true, .bounds = area::porch}),
};

// A zone test reads "when the hero is ..., these bounds; otherwise those".
const ZoneTable zones{
    camera_zone("grave2_camera_change2", hero_x > zone_x, {.r = own}, {.r = grave2::nave_r}, no_glide),
    camera_zone("grave2_camera_change3", hero_y > zone_y + 4, {.l = own}, {.l = grave2::chapel_l}, no_glide),
};

// The arena's east gate, the crypt stair's and the knight's niche stay down until their fights or levers open them.
void shut_at_start(gate& self) { self.start_closed(); }
const rt::Preset<gate, &shut_at_start> grave2_shut_gate1{"grave2_shut_gate1"}, grave2_shut_gate2{"grave2_shut_gate2"},
    grave2_shut_gate3{"grave2_shut_gate3"};
// The crypt's floor fires: two pairs a beat apart on the usual cycle, and two pairs on a long one.
template <int start, int delay = -1> void fire_timing(grave_floor_fire& self)
{
    self.timer_start = start;
    if (delay > 0) self.timer_delay = delay;
}
const rt::Preset<grave_floor_fire, &fire_timing<60>> early1{"grave2_fire_early1"}, early2{"grave2_fire_early2"};
const rt::Preset<grave_floor_fire, &fire_timing<120>> late1{"grave2_fire_late1"}, late2{"grave2_fire_late2"};
const rt::Preset<grave_floor_fire, &fire_timing<30, 270>> slow_early1{"grave2_fire_slow_early1"},
    slow_early2{"grave2_fire_slow_early2"};
const rt::Preset<grave_floor_fire, &fire_timing<210, 270>> slow_late1{"grave2_fire_slow_late1"},
    slow_late2{"grave2_fire_slow_late2"};

camera_change* zone(const char* name) { return static_cast<camera_change*>(rt::Class::find(name).first()); }
} // namespace

// The nave's right bound until the crypt stair is won, and the chapel's west bound until its lever falls.
MK_PRESET(camera_change, grave2_camera_change2) { self.right_side = 2032; }
MK_PRESET(camera_change, grave2_camera_change3) { self.left_side = 1344; }
// ---- The east door's zone

void grave2_camera_change1::setup(rt::ClassSetup& c) { c.collides<&grave2_camera_change1::touch>(); }

void grave2_camera_change1::touch(player& hero)
{
    if (hero.x <= x) {
        g::view_top = 0;
        return;
    }
    const double width = rt::world().room_width();
    g::view_r = width;
    if (camera_change* next = zone("grave2_camera_change2")) next->right_side = width;
    g::view_top = 256;
    level_event::glide_full();
}

// ---- Levers

void grave2_lever1::on_destroy()
{
    lever_active::on_destroy();
    if (auto* g = rt::collision_rectangle<gate>(x, y, rt::world().room_width(), rt::world().room_height())) g->open();
}

void grave2_lever2::on_destroy()
{
    lever_active::on_destroy();
    if (auto* w = rt::first<grave_wall_movable1>()) wall_moving_set(w, w->x, w->y - 48, 0, 4, 0, 1);
    g::view_l = 944;
    if (camera_change* west = zone("grave2_camera_change3")) west->left_side = 944;
}
