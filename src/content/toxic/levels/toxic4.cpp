// The press tower: six door pairs between the central shaft and its halls, the camera zones between the parts of
// the halls, and the presets of the belts, chutes, pools, the hanger and the loot.
#include "content/toxic/factory_machines.hpp"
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
    room_exit("toxic4_door_exit", {.open = true}, "room_meta_intro"),
};

// A zone test reads "when the hero is ..., these bounds; otherwise those".
const ZoneTable zones{
    camera_zone("toxic4_camera_change1", hero_y > zone_y, {.top = 288, .bot = 752, .l = 880, .r = 1744},
                area_view(area::press_hall)),
    camera_zone("toxic4_camera_change2", hero_x > zone_x, {.top = 352}, {.top = 288}, no_glide),
    // The ladder up to the catwalk hall: the view spans both while he climbs, then keeps to the one he reached.
    deferred_zone("toxic4_camera_change3", {.top = 112, .l = 880, .r = 2240}, 1, hero_y < zone_y,
                  {.top = 112, .l = 1488, .r = 2240}, {.top = 352, .l = 880, .r = 1744}),
    // The basin's east end: the view reaches the door there once he is past the zone.
    camera_zone("toxic4_camera_change4", hero_x > zone_x, {.r = 1856}, {.r = 1488}),
    camera_zone("toxic4_camera_change5", hero_y > zone_y, {.r = 1408}, {.r = 1744}, no_glide),
    camera_zone("toxic4_camera_change6", hero_y > zone_y, {.l = 1296}, {.l = 880}, no_glide),
    // The balcony beside the shaft: the view reaches it while he is on it, and keeps to the shaft a little after
    // he is back.
    deferred_zone("toxic4_camera_change7", {.r = 608}, 5, hero_x < zone_x, {.r = 400}, {}),
    camera_zone("toxic4_camera_change8", hero_x > zone_x, {.bot = 1392}, {.bot = 1168}, no_glide),
    camera_zone("toxic4_camera_change9", hero_x > zone_x, {.top = 944, .l = 16}, {.top = 1168, .l = 144}, no_glide),
    // The top of the ladder up from the basin (the middle of a zone 64 px wide): the basin's view while he is
    // still over it, the catwalk hall's once he has stepped off onto the catwalk.
    camera_zone("toxic4_camera_change11", hero_x < zone_x + 32, {.top = 352, .l = 880, .r = 1744},
                {.top = 112, .l = 1488, .r = 2240}),
    // The way from the catwalk hall into the tower: the tower's view beyond it, the hall's on this side.
    camera_zone("toxic4_tower_way_in", hero_x > zone_x, area_view(area::tower),
                {.top = 112, .bot = 352, .l = 1488, .r = 2240}),
};
} // namespace

// Belts: which way each runs and how many steps it waits between moves.
MK_PRESET(conveyor, toxic4_belt1) { toxic::set_belt(self, 1, 2); }
MK_PRESET(conveyor, toxic4_belt2) { toxic::set_belt(self, 0, 2); }
MK_PRESET(conveyor, toxic4_belt3) { toxic::set_belt(self, 0, 1); }
MK_PRESET(conveyor, toxic4_belt4) { toxic::set_belt(self, 0, 4); }
MK_PRESET(conveyor, toxic4_belt5) { toxic::set_belt(self, 1, 4); }

// Chutes: how often each drops a cube, how far into its wait it starts, how far beside the view it still works.
MK_PRESET(waste_generator, toxic4_chute1) { toxic::set_chute(self, 240, 0, 240); }
MK_PRESET(waste_generator, toxic4_chute2) { toxic::set_chute(self, 210, 30, 320); }
MK_PRESET(waste_generator, toxic4_chute3) { toxic::set_chute(self, 210, 70, 320); }
MK_PRESET(waste_generator, toxic4_chute4) { toxic::set_chute(self, 270, 90, 300); }
MK_PRESET(waste_generator, toxic4_chute5) { toxic::set_chute(self, 270, 260, 360); }
MK_PRESET(waste_generator, toxic4_chute6) { toxic::set_chute(self, 240, 170, 240); }

// The pools go down out of sight, and finish what sinks in them.
MK_PRESET(toxic_acid, toxic4_pool1) { self.destroyer = true; }
MK_PRESET(toxic_acid, toxic4_pool2) { self.destroyer = true; }

// Presses: the steps each waits at the top, how far into that wait it starts, and how long it rests down.
#define TOXIC4_PRESS(name_, delay_, frame_, down_)                                                                     \
    MK_PRESET(factory_press, name_)                                                                                    \
    {                                                                                                                  \
        self.move_delay = delay_;                                                                                      \
        self.frame = frame_;                                                                                           \
        self.down_delay = down_;                                                                                       \
    }
TOXIC4_PRESS(toxic4_press_hall1, 75, 0, 30)
TOXIC4_PRESS(toxic4_press_hall2, 75, 15, 30)
TOXIC4_PRESS(toxic4_press_hall3, 75, 0, 30)
TOXIC4_PRESS(toxic4_press_cat1, 75, 0, 30)
TOXIC4_PRESS(toxic4_press_cat2, 75, 30, 30)
TOXIC4_PRESS(toxic4_press_stream1, 75, 60, 30)
TOXIC4_PRESS(toxic4_press_stream2, 60, 40, 30)
TOXIC4_PRESS(toxic4_press_stream3, 48, 24, 30)
TOXIC4_PRESS(toxic4_press_stream4, 48, 16, 30)
TOXIC4_PRESS(toxic4_press_stream5, 48, 18, 30)
TOXIC4_PRESS(toxic4_press_stream6, 48, 20, 30)
TOXIC4_PRESS(toxic4_press_stream7, 48, 32, 30)
TOXIC4_PRESS(toxic4_press_stream8, 36, 12, 30)
TOXIC4_PRESS(toxic4_press_stream9, 36, 0, 30)
TOXIC4_PRESS(toxic4_press_stream10, 30, 25, 30)
TOXIC4_PRESS(toxic4_press_lower1, 30, 10, 30)
TOXIC4_PRESS(toxic4_press_lower2, 188, 60, 30)
TOXIC4_PRESS(toxic4_press_lower3, 154, 0, 30)
TOXIC4_PRESS(toxic4_press_lower4, 154, 60, 30)
TOXIC4_PRESS(toxic4_press_lower5, 220, 120, 30)
TOXIC4_PRESS(toxic4_press_lower6, 36, 0, 10)
TOXIC4_PRESS(toxic4_press_lower7, 36, 15, 10)
TOXIC4_PRESS(toxic4_press_lower8, 180, 0, 5)
TOXIC4_PRESS(toxic4_press_lower9, 180, 0, 5)
TOXIC4_PRESS(toxic4_press_lower10, 180, 0, 5)
TOXIC4_PRESS(toxic4_press_lower11, 180, 0, 5)
TOXIC4_PRESS(toxic4_press_lower12, 25, 0, 5)
TOXIC4_PRESS(toxic4_press_lower13, 75, 0, 10)
TOXIC4_PRESS(toxic4_press_lower14, 75, 0, 10)
TOXIC4_PRESS(toxic4_press_lower15, 75, 0, 10)
#undef TOXIC4_PRESS

// The row over the upper floor stands idle until the lever's pan starts it.
#define TOXIC4_IDLE_PRESS(name_)                                                                                       \
    MK_PRESET(factory_press, name_)                                                                                    \
    {                                                                                                                  \
        self.active = false;                                                                                           \
        self.move_delay = 240;                                                                                         \
    }
TOXIC4_IDLE_PRESS(toxic4_press_idle1)
TOXIC4_IDLE_PRESS(toxic4_press_idle2)
TOXIC4_IDLE_PRESS(toxic4_press_idle3)
TOXIC4_IDLE_PRESS(toxic4_press_idle4)
TOXIC4_IDLE_PRESS(toxic4_press_idle5)
TOXIC4_IDLE_PRESS(toxic4_press_idle6)
#undef TOXIC4_IDLE_PRESS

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
