// The Cursed Chambers, the mansion's third floor: a maze of halls, library, attic and cellars, each area with its
// own view, joined by door pairs, one lift and the camera zones below, one row each.
#include "content/mansion/levels/mansion3_pieces.hpp"
#include "content/mansion/mansion_bell.hpp"
#include "rooms/room_mansion3.hpp"
#include "world/camera_zone.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/player_elevator.hpp"

namespace {
using namespace world;
namespace area = rooms::room_mansion3; // the areas the room source names

constexpr Arrival beside_24{Arrival::right, 24}, beside_20{Arrival::right, 20};

// A zone test reads "when the hero is ..., these bounds; otherwise those".
const ZoneTable zones{
    camera_zone("mansion3_camera_change1", hero_y > zone_bottom, {.top = 896, .l = 208, .r = 1440},
                {.top = 576, .l = 960, .r = 2432}),
    camera_zone("mansion3_camera_change2", hero_y > zone_bottom, {.r = 816}, {.r = 1440}),
    camera_zone("mansion3_camera_change3", hero_y > zone_bottom, {.r = 688}, {.r = 1616}),
    camera_zone("mansion3_camera_change4", hero_x > zone_x, {.l = 32, .r = own}, {.l = 944, .r = 1408}),
    camera_zone("mansion3_camera_change5", hero_y > zone_y, {.l = 688}, {.l = 944}),
    camera_zone("mansion3_camera_change6", hero_y > zone_y, {.l = 784, .r = 1632}, {.l = 688, .r = 1408}),
    camera_zone("mansion3_camera_change7", hero_x > zone_x, {.r = 2704}, {.r = 2432}),
    deferred_zone("mansion3_camera_change8", {.l = 1504, .r = 2496}, 2, hero_y < zone_bottom, {.l = 1600, .r = 2496},
                  {.l = 1504, .r = 2432}, no_glide),
    camera_zone("mansion3_camera_change9", hero_y > zone_y, {.l = 1600, .r = 2496}, {.l = own, .r = 2224}),
    camera_zone("mansion3_camera_change10", hero_y > zone_y, {.top = 1456}, {.top = 1344}),
    camera_zone("mansion3_camera_change11", hero_x < zone_x, {.l = 1296}, {.l = 1840}),
    camera_zone("mansion3_camera_change12", hero_x < zone_x + 8, {.r = 1488}, {.r = 2400}, glide_full),
    camera_zone("mansion3_camera_change13", hero_x < zone_x + 18 && hero_y < zone_bottom, {.top = 2624, .r = 1200},
                {.top = 3120, .r = 1488}, no_glide),
    camera_zone("mansion3_camera_change14", hero_x > zone_x16, {.top = 2624, .r = 1200}, {.top = 2400, .r = 832}),
    // Going down to the wine vault the view reaches the cellars' bottom again: a hero who came back up the lift
    // still has the lift head's, which ends above the vault.
    camera_zone("mansion3_camera_change15", hero_y > zone_y, {.bot = 3584, .l = 448, .r = 832}, {.l = 64, .r = 768}),
    camera_zone("mansion3_camera_change16", hero_y > zone_y, {.r = 448}, {.r = 768}),
    camera_zone("mansion3_camera_change17", hero_x > zone_x, {.l = 688}, {.l = 144}),
    camera_zone("mansion3_camera_change18", hero_y > zone_y, {.r = 1952}, {.r = own}, no_glide),
    deferred_zone("mansion3_camera_change19", {.l = 784, .r = 2432}, 1, hero_x > zone_right, {.l = 1504}, {.r = 1628},
                  glide_full),
};

// Only the doors between the landing and the west wing and those of the cellars stand open; the rest are usable
// but drawn shut.
const DoorTable doors{
    door_pair("mansion3_door1", {.open = true, .drawn_shut = true, .bounds = area::crypt},
              {.open = true, .drawn_shut = true, .bounds = area::great_hall}),
    door_pair("mansion3_door2", {.open = true, .drawn_shut = true, .bounds = area::entrance_hall, .arrival = beside_24},
              {.open = true, .drawn_shut = true, .bounds = area::attic}),
    door_pair("mansion3_door3", {.bounds = area::strongroom, .arrival = beside_24},
              {.open = true, .drawn_shut = true, .bounds = area::library}),
    door_pair("mansion3_door4", {.open = true, .bounds = area::west_wing, .music = "msc_explore_open1"},
              {.open = true, .bounds = area::landing, .music = "msc_transition_open1"}),
    door_pair("mansion3_door5", {.open = true, .bounds = area::cellars, .music = "msc_explore_dungeon1"},
              {.open = true, .bounds = area::reading_rooms, .music = "msc_explore_open1", .quick_save = true}),
    door_pair("mansion3_door6", {.bounds = area::crypt, .music = "msc_transition_open1", .arrival = beside_24},
              {.open = true, .drawn_shut = true, .bounds = area::lift_foot, .music = "msc_explore_dungeon1"}),
    door_pair("mansion3_door7", {.open = true, .drawn_shut = true, .bounds = area::chapel, .arrival = beside_20},
              {.open = true, .drawn_shut = true, .bounds = area::great_hall}),
    door_pair(
        "mansion3_door8",
        {.open = true, .drawn_shut = true, .bounds = area::gallery, .music = "msc_explore_open1", .arrival = beside_20},
        {.open = true, .drawn_shut = true, .bounds = area::great_hall, .music = "msc_transition_open1"}),
    room_exit("mansion3_door_exit", {.open = true}),
};

// The lift down from the crypt stairs waits at the top; the bottom cabin, drawn for the ride up, opens once a
// ride has come down.
const ElevatorTable lifts{
    elevator_pair(
        "mansion3_elevator1", {.open = true, .bounds = area::lift_foot},
        {.bounds = area::lift_head, .sprite_empty = "spr_elevator_up_empty", .sprite_full = "spr_elevator_up_full"}),
};
} // namespace

// ---- Presets of the placed pieces

// The landing's gate, the library nook's and the reading-room stair's stand shut until their openers come.
MK_PRESET(gate, mansion3_landing_gate) { self.start_closed(); }
MK_PRESET(gate, mansion3_nook_gate) { self.start_closed(); }
MK_PRESET(gate, mansion3_door_gate5) { self.start_closed(); }

// The bounds that other pieces rewrite later: the study zone's right, the reading rooms' left and the attic's
// right for a start on the roof.
MK_PRESET(camera_change, mansion3_camera_change4) { self.right_side = 1616; }
MK_PRESET(camera_change, mansion3_camera_change9) { self.left_side = 1600; }
MK_PRESET(camera_change, mansion3_camera_change18) { self.right_side = midstart_r; }

// The library bell hangs silent behind the covers until the arena opens them; its ring is a little short.
MK_PRESET(mansion_bell, mansion3_bell)
{
    self.timers[mansion_bell::lower_lever].cancel();
    self.wave_lenght = 27;
}
