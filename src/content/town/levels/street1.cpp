// The first street: the door pairs between its parts, the camera zones between the parts of the big ones, and
// the presets of its gates, backdrops, rats, worshippers and drips.
#include "content/town/monsters/rat.hpp"
#include "content/town/street_backdrop.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "rooms/room_street1.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/gates.hpp"

#include <cmath>

namespace {
using namespace world;
namespace area = rooms::room_street1;

constexpr Arrival beside_left_16{Arrival::left, 16}, before_left_20{Arrival::left, -20},
    beside_right_20{Arrival::right, 20};

// Each row's bounds are the view of the door it leads to. The rooftops' door back down quick-saves the hero on the
// way up: from there on the chapel is a door away.
const DoorTable doors{
    door_pair("street1_door1", {.open = true, .bounds = area::corner_house, .arrival = beside_right_20},
              {.open = true, .bounds = area::high_street, .arrival = beside_left_16}),
    door_pair("street1_door2",
              {.open = true, .bounds = area::corner_house, .music = "msc_transition_open4", .arrival = before_left_20},
              {.open = true, .bounds = area::main_street, .music = "msc_explore_open4", .arrival = beside_left_16}),
    door_pair("street1_door3", {.open = true, .bounds = area::corner_house},
              {.open = true, .bounds = area::high_street}),
    door_pair("street1_door3_3", "street1_door3_4", {.open = true, .bounds = area::corner_house},
              {.open = true, .bounds = area::high_street}),
    door_pair("street1_door4", {.open = true, .bounds = area::cellar}, {.open = true, .bounds = area::main_street}),
    door_pair("street1_door5", {.open = true, .bounds = area::sewer_west}, {.open = true, .bounds = area::main_street}),
    door_pair("street1_door6", {.open = true, .bounds = area::house_west, .arrival = beside_right_20},
              {.open = true, .bounds = area::main_street}),
    door_pair("street1_door7", {.open = true, .bounds = area::house_gate, .arrival = beside_right_20},
              {.open = true, .bounds = area::main_street}),
    door_pair("street1_door8", {.bounds = area::mage_yard},
              {.open = true, .bounds = area::main_street, .arrival = beside_left_16}),
    door_pair("street1_door9", {.open = true, .bounds = area::rooftops},
              {.open = true, .bounds = area::tannery, .quick_save = true}),
    door_pair("street1_door10", {.bounds = area::rooftops}, {.open = true, .bounds = area::chapel}),
    door_pair("street1_door11", {.open = true, .bounds = area::back_room},
              {.open = true, .bounds = area::chapel_street}),
    door_pair("street1_door12", {.open = true, .bounds = area::high_street_wide, .music = "msc_transition_open4"},
              {.open = true, .bounds = area::bell_tower, .music = "msc_explore_open4", .arrival = beside_left_16}),
    door_pair("street1_door13", {.open = true, .bounds = area::attic, .arrival = beside_right_20},
              {.open = true, .bounds = area::high_street_wide}),
    room_exit("street1_door_exit", {.open = true}),
};

constexpr auto ice_gate_gone = gone("street1_gate_ice");

// "Below" compares the hero's y with the zone's, "right" his x. Zones 5 and 12 keep a right bound of their own,
// which the mage arena and the back room's ambush widen once they are won.
const ZoneTable zones{
    camera_zone("street1_camera_change1", hero_y > zone_y, {.r = 1056}, {.r = 640}, glide_full),
    camera_zone("street1_camera_change2", hero_y > zone_y, {.top = 1392, .l = 16}, {.top = 1296, .l = 640}, glide_full),
    camera_zone("street1_camera_change3", hero_y > zone_y, {.l = 640, .r = 1056}, {.l = 160, .r = 1440}, glide_full),
    camera_zone("street1_camera_change4", hero_y > zone_y, {.bot = 1792, .l = 1056}, {.bot = 1984, .l = 160},
                glide_full),
    camera_zone("street1_camera_change5", hero_y > zone_y, {.top = 1664, .r = own}, {.top = 1424, .r = 2448},
                glide_full),
    camera_zone("street1_camera_change6", hero_x > zone_x, {.r = 3216}, {.r = 2448}, glide_full),
    camera_zone("street1_camera_change7", hero_x > zone_x, {.top = 1200, .r = 3840}, {.top = 1424, .r = 3216},
                glide_full),
    camera_zone("street1_camera_change8", hero_y > zone_y, {.top = 1424, .r = 3216}, {.top = 1200, .r = 3152},
                no_glide),
    camera_zone("street1_camera_change9", hero_x > zone_x, {.bot = 2112}, {.bot = 1888}, no_glide),
    camera_zone("street1_camera_change10", hero_y > zone_y, {.top = 1840, .l = 2768, .r = 4896},
                {.top = 1664, .l = 1984, .r = 3152}, glide_full),
    camera_zone("street1_camera_change11", hero_x > zone_x, {.r = 5808}, {.r = 4896}, glide_full),
    camera_zone("street1_camera_change12", hero_y > zone_y, {.top = 1824, .l = 2768, .r = 4896},
                {.top = 1616, .l = 4192, .r = own}, glide_full),
    camera_zone("street1_camera_change13", hero_y > zone_y, {.top = 1824, .l = 2768}, {.top = 1616, .l = 5392},
                no_glide),
    camera_zone("street1_camera_change14", hero_x > zone_x, {.bot = 1888}, {.bot = 1616}, no_glide),
    // The doorway between the two houses' upper floors shows both while the hero is in it, then the one he went on
    // into.
    exit_checked_zone(
        "street1_camera_change15", always, {.l = 4336, .r = 5808}, {}, glide_full,
        {.test = hero_x > zone_right, .when = {.l = 4960}, .otherwise = {.r = 4944}, .glide_kind = glide_full}),
    // Either side of the ice gate: while it stands the view stops just past it; once it is broken both houses show.
    exit_checked_zone(
        "street1_camera_change16", ice_gate_gone, {.l = 4336}, {}, glide_full,
        {.test = hero_x > zone_right, .when = {.l = 4960}, .glide_kind = glide_full, .armed_by_test = true}),
    exit_checked_zone("street1_camera_change17", ice_gate_gone, {.r = 5808}, {.r = 4976}, no_glide,
                      {.test = hero_x < zone_x, .when = {.r = 4944}, .glide_kind = no_glide}),
    // The high street's east end past the bell tower, shown while the hero is there.
    exit_checked_zone("street1_camera_change18", always, {.r = area::high_street_wide.r}, {}, glide_full,
                      {.test = hero_y > zone_bottom || hero_x < zone_x,
                       .when = {.r = area::high_street.r},
                       .glide_kind = glide_full}),
    // The trapdoor into the corner house's cellar.
    exit_checked_zone(
        "street1_camera_change19", always, {.bot = 1584}, {}, no_glide,
        {.test = hero_y > zone_bottom, .when = {.bot = 1584}, .otherwise = {.bot = 1472}, .glide_kind = no_glide}),
};

/// A gate shut from the start, its block reaching `tiles` deep behind it.
void start_closed(gate& g, double tiles = 10)
{
    g.wall_x_scale = tiles;
    g.start_closed();
}
} // namespace

// ---- presets of the placed pieces

// The gates that only an arena opens stand shut from the start: the mage yard's far one, the back room's, the
// chapel's two and the one under the ice.
MK_PRESET(gate, street1_gate_mages_r) { start_closed(self); }
MK_PRESET(gate, street1_gate_back_room) { start_closed(self); }
MK_PRESET(gate, street1_gate_chapel_l) { start_closed(self); }
MK_PRESET(gate, street1_gate_chapel_r) { start_closed(self); }
// The ice's gate blocks only its doorway: its lock is struck from the far house, standing beside it.
MK_PRESET(gate, street1_gate_ice_door) { start_closed(self, 2); }

// The upper streets' backdrop while the view's top is above the main street; the main street's below it.
MK_PRESET(streets_bg_parallax1, street1_bg_high) { self.y_max = rooms::room_street1::main_street.top - 144; }
MK_PRESET(streets_bg_parallax1, street1_bg_main)
{
    self.y_min = rooms::room_street1::main_street.top - 144;
    self.y_max = rooms::room_street1::main_street.bot;
}

MK_PRESET(camera_change, street1_camera_change5) { self.right_side = rooms::room_street1::mage_yard.r; }
MK_PRESET(camera_change, street1_camera_change12) { self.right_side = 4896; }

// Ten of the street's rats are the tougher kind.
#define STREET1_TOUGH_RAT(n)                                                                                           \
    MK_PRESET(rat_appear1, street1_rat_tough##n) { self.rat_type = 1; }
STREET1_TOUGH_RAT(1)
STREET1_TOUGH_RAT(2)
STREET1_TOUGH_RAT(3)
STREET1_TOUGH_RAT(4)
STREET1_TOUGH_RAT(5)
STREET1_TOUGH_RAT(6)
STREET1_TOUGH_RAT(7)
STREET1_TOUGH_RAT(8)
STREET1_TOUGH_RAT(9)
STREET1_TOUGH_RAT(10)
#undef STREET1_TOUGH_RAT

// The chapel's six worshippers kneel before the altar when the hero comes in.
MK_PRESET(cultist1, street1_worshipper1) { self.state = 0; }
MK_PRESET(cultist2, street1_worshipper2) { self.state = 0; }
MK_PRESET(cultist1, street1_worshipper3) { self.state = 0; }
MK_PRESET(cultist2, street1_worshipper4) { self.state = 0; }
MK_PRESET(cultist1, street1_worshipper5) { self.state = 0; }
MK_PRESET(cultist2, street1_worshipper6) { self.state = 0; }

// Blood drips on the altar until the heretic rises from it; far above the rooftops a ghostly blue falls, rarely.
MK_PRESET(ceiling_drop, street1_altar_drip) { self.particle_drop = pt::drop_dk_red; }
MK_PRESET(ceiling_drop, street1_ghost_drip)
{
    self.particle_drop = pt::drop_blue_ghost;
    self.frame_drop *= 20;
    self.frame_drop_random = std::ceil(self.frame_drop / 3);
}
