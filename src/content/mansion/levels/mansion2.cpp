// The mansion's halls, stairwell, one-screen rooms and kitchen: their camera zones and doors, one row each,
// and the room's presets.
#include "content/mansion/levels/mansion2.hpp"

#include "content/mansion/monsters/specimen.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "rooms/room_mansion2.hpp"
#include "world/camera_zone.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/wildlife_ghost.hpp"

#include <cmath>

namespace {
using namespace world;
namespace area = rooms::room_mansion2; // the areas the room source names

const ZoneTable zones{
    camera_zone("mansion2_camera_change1", hero_y > zone_bottom, {.top = 608, .l = 1232}, {.top = 416, .l = 880}),
    camera_zone("mansion2_camera_change2", hero_x < zone_x, {.l = 960}, {.l = 1232}),
    camera_zone("mansion2_camera_change3", hero_x > zone_x, {.r = 1968}, {.r = 1728}),
    camera_zone("mansion2_camera_change4", hero_x < zone_x, {.l = 0}, {.l = 368}),
    camera_zone("mansion2_camera_change5", hero_y < zone_bottom, {.top = 0}, {.top = 192}),
    camera_zone("mansion2_camera_change6", hero_x > zone_x, {.bot = 1744}, {.bot = 1680}, no_glide),
};

const DoorTable doors{
    door_pair("mansion2_door1", {.bounds = area::kitchen}, {.bounds = area::halls}),
    door_pair("mansion2_door2", {.open = true, .bounds = area::library}, {.open = true, .bounds = area::halls}),
    door_pair("mansion2_door3", {.bounds = area::library_stairs}, {.bounds = area::upper_halls}),
    door_pair("mansion2_door4", {.bounds = area::gallery}, {.open = true, .bounds = area::upper_halls}),
    one_way_door("mansion2_door5", {.bounds = area::chapel}, 744, 880),
    one_way_door("mansion2_door6", {.open = true, .bounds = area::one_screen_room1}, 368, 1408),
    one_way_door("mansion2_door8", {.bounds = area::one_screen_room2}, 752, 1408),
    one_way_door("mansion2_door9", {.bounds = area::one_screen_room3}, 1136, 1408),
    one_way_door("mansion2_door10", {.bounds = area::one_screen_room4}, 1520, 1408),
    one_way_door("mansion2_door11", {.open = true, .bounds = area::kitchen_west}, 208, 1648),
    room_exit("mansion2_door_exit", {.open = true}),
};
} // namespace

// Two specimens asleep in their jars: ten minutes before they turn, fewer when hit.
MK_PRESET(specimen, mansion2_jar_specimen1) { self.transform_cd = -36000; }
MK_PRESET(specimen, mansion2_jar_specimen2) { self.transform_cd = -36000; }
// The mage on the gallery has his spell ready sooner.
MK_PRESET(cultist_mage, mansion2_eager_mage) { self.attack_cd = 120; }
MK_PRESET(cheshire, mansion2_wary_cheshire) { self.aggro_distance = 96; }
// The kitchen's far gate is down until the fire is out.
MK_PRESET(gate, mansion2_kitchen_gate_right) { self.start_closed(); }
MK_PRESET(wildlife_ghost1, mansion2_ghost1) { self.travel_distance = 200; }
MK_PRESET(wildlife_ghost1, mansion2_ghost2) { self.travel_distance = 200; }

namespace {
/// A slow drip of ghostly blue from the ceiling.
void ghost_drip(ceiling_drop& d)
{
    d.particle_drop = pt::drop_blue_ghost;
    d.frame_drop *= 20;
    d.frame_drop_current = d.frame_drop;
    d.frame_drop_random = static_cast<int>(std::ceil(d.frame_drop / 3.0));
}
} // namespace

MK_PRESET(ceiling_drop, mansion2_drip1) { ghost_drip(self); }
MK_PRESET(ceiling_drop, mansion2_drip2) { ghost_drip(self); }
MK_PRESET(ceiling_drop, mansion2_drip3) { ghost_drip(self); }

void mansion::open_door(const char* name)
{
    if (rt::Class c = rt::Class::find(name))
        if (auto* door = dynamic_cast<exit_door*>(c.first())) door->open();
}
