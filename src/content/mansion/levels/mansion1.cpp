// The garden and the cellars of the Old Mansion: its camera zones and doors, one row each, and the room's
// presets.
#include "rooms/room_mansion1.hpp"
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gold_pickups.hpp"

namespace {
using namespace world;
namespace area = rooms::room_mansion1; // the areas the room source names

const ZoneTable zones{
    camera_zone("mansion1_camera_change1", hero_x > zone_x, {.r = 2704}, {.r = 3856}, no_glide),
    camera_zone("mansion1_camera_change2", hero_y > zone_y, {.r = 2704}, {.r = 3824}),
    camera_zone("mansion1_camera_change3", hero_x < zone_x, {.r = 2672}, {.r = 3856}),
    camera_zone("mansion1_camera_change4", hero_y > zone_y, {.r = whole}, {.r = 3344}),
    camera_zone("mansion1_camera_change5", hero_x < zone_x, {.r = whole}, {.r = 3296}),
    camera_zone("mansion1_camera_change6", hero_x < zone_x, {.r = 3344}, {.r = 3296}),
};

// The garden's and the crypt's doors stand ajar: they are drawn shut, yet open to a push.
const DoorTable doors{
    door_pair("mansion1_door1", {.bounds = area::cellars, .music = "msc_explore_open1"},
              {.open = true, .drawn_shut = true, .bounds = area::garden, .music = "msc_transition_open1"}),
    door_pair("mansion1_door2", {.open = true, .drawn_shut = true, .bounds = area::cellars},
              {.open = true, .drawn_shut = true, .bounds = area::crypt}),
    room_exit("mansion1_door_exit", {.open = true}),
};
} // namespace

// The garden's brazier is lit in its second look, a lantern on the court's gatepost.
MK_PRESET(checkpoint_inactive1, mansion1_checkpoint) { self.image = 1; }
