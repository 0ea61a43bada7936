// The press tower: six door pairs between the central shaft and its halls, the camera zones between the parts of
// the halls, and the presets of the belts, chutes, pools, the hanger and the loot.
#include "content/toxic/levels/works_pieces.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "content/toxic/waste_props.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "monsters/hanger/hangers.hpp"
#include "rooms/room_toxic4.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/gold_pickups.hpp"

namespace {
using namespace world;
namespace area = rooms::room_toxic4;

// Every door into the shaft gives the shaft's view; the doors out of it give their hall's.
const DoorTable doors{
    door_pair("toxic4_door1",
              {.open = true, .drawn_shut = true, .bounds = area::press_hall, .music = "msc_explore_dungeon2"},
              {.open = true, .drawn_shut = true, .bounds = area::shaft, .music = "msc_transition_open2"}),
    door_pair("toxic4_door2",
              {.open = true, .drawn_shut = true, .bounds = area::basin, .music = "msc_explore_dungeon2"},
              {.bounds = area::shaft, .music = "msc_transition_open2"}),
    door_pair("toxic4_door3",
              {.open = true, .drawn_shut = true, .bounds = area::stream_hall, .music = "msc_explore_dungeon2"},
              {.open = true, .drawn_shut = true, .bounds = area::shaft, .music = "msc_transition_open2"}),
    door_pair("toxic4_door4",
              {.open = true, .drawn_shut = true, .bounds = area::shaft, .music = "msc_transition_open2"},
              {.open = true,
               .drawn_shut = true,
               .bounds = area::lower_hall,
               .music = "msc_explore_dungeon2",
               .quick_save = true}),
    door_pair("toxic4_door5", {.open = true, .drawn_shut = true, .bounds = area::tower}, {.bounds = area::shaft}),
    door_pair("toxic4_door6", {.bounds = area::shaft}, {.open = true, .drawn_shut = true, .bounds = area::tower}),
    room_exit("toxic4_door_exit", {.open = true}),
};

// A zone test reads "when the hero is ..., these bounds; otherwise those".
const ZoneTable zones{
    camera_zone("toxic4_camera_change1", hero_y > zone_y, {.top = 288, .bot = 752, .l = 880, .r = 1744},
                {.top = 0, .bot = 448, .l = 656, .r = 1488}),
    camera_zone("toxic4_camera_change2", hero_x > zone_x, {.top = 352}, {.top = 288}, no_glide),
    // The ladder up to the catwalk hall: the view spans both while he climbs, then keeps to the one he reached.
    deferred_zone("toxic4_camera_change3", {.top = 112, .l = 880, .r = 2240}, 1, hero_y < zone_y,
                  {.top = 112, .l = 1488, .r = 2240}, {.top = 352, .l = 880, .r = 1744}),
    camera_zone("toxic4_camera_change5", hero_y > zone_y, {.r = 1408}, {.r = 1744}, no_glide),
    camera_zone("toxic4_camera_change6", hero_y > zone_y, {.l = 1296}, {.l = 880}, no_glide),
    // The balcony beside the shaft: the view reaches it while he is on it, and keeps to the shaft a little after
    // he is back.
    deferred_zone("toxic4_camera_change7", {.r = 608}, 5, hero_x < zone_x, {.r = 400}, {}),
    camera_zone("toxic4_camera_change8", hero_x > zone_x, {.bot = 1392}, {.bot = 1168}, no_glide),
    camera_zone("toxic4_camera_change9", hero_x > zone_x, {.top = 944, .l = 16}, {.top = 1168, .l = 144}, no_glide),
    // The way from the catwalk hall into the tower: the tower's view beyond it, the hall's on this side.
    camera_zone("toxic4_tower_way_in", hero_x > zone_x, {.top = 336, .bot = 624, .l = 2288, .r = 2672},
                {.top = 112, .bot = 352, .l = 1488, .r = 2240}),
};
} // namespace

// Belts: which way each runs and how many steps it waits between moves.
MK_PRESET(conveyor, toxic4_belt1) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic4_belt2) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic4_belt3) { toxic::set_belt(self, 1, 1); }
MK_PRESET(conveyor, toxic4_belt4) { toxic::set_belt(self, 0, 4); }
MK_PRESET(conveyor, toxic4_belt5) { toxic::set_belt(self, 1, 4); }

// Chutes: how often each drops a cube, how far into its wait it starts, how far beside the view it still works.
MK_PRESET(waste_generator, toxic4_chute1) { toxic::set_chute(self, 240, 0, 240); }
MK_PRESET(waste_generator, toxic4_chute2) { toxic::set_chute(self, 210, 30, 320); }
MK_PRESET(waste_generator, toxic4_chute3) { toxic::set_chute(self, 210, 70, 320); }
MK_PRESET(waste_generator, toxic4_chute4) { toxic::set_chute(self, 270, 90, 300); }
MK_PRESET(waste_generator, toxic4_chute5) { toxic::set_chute(self, 270, 260, 360); }
MK_PRESET(waste_generator, toxic4_chute6) { toxic::set_chute(self, 240, 170, 240); }

// The pools are shallow basins in the floors, and finish what sinks in them.
MK_PRESET(toxic_acid, toxic4_pool1)
{
    self.destroyer = true;
    self.draw_deep = false;
}
MK_PRESET(toxic_acid, toxic4_pool2)
{
    self.destroyer = true;
    self.draw_deep = false;
}

// The press hall's hanger reaches less far than others of its kind.
MK_PRESET(c_hanger, toxic4_hanger) { self.claw_range_max = self.claw_range = 80; }

#define TOXIC4_DRIP(name_)                                                                                             \
    MK_PRESET(ceiling_drop, name_) { self.particle_drop = pt::drop_dk_green; }
TOXIC4_DRIP(toxic4_drip1)
TOXIC4_DRIP(toxic4_drip2)
TOXIC4_DRIP(toxic4_drip3)
TOXIC4_DRIP(toxic4_drip4)
TOXIC4_DRIP(toxic4_drip5)
TOXIC4_DRIP(toxic4_drip6)
#undef TOXIC4_DRIP

MK_PRESET(bonus_silver_2, toxic4_silver18) { self.spot_number = 18; }
MK_PRESET(bonus_silver_2, toxic4_silver19) { self.spot_number = 19; }
MK_PRESET(bonus_silver_2, toxic4_silver20) { self.spot_number = 20; }
