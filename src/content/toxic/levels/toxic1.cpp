// The works' first level: its camera zones and doors, one row each, and the room's presets.
#include "content/toxic/bg_hanger.hpp"
#include "content/toxic/levels/toxic1_crane_pan.hpp"
#include "content/toxic/levels/toxic1_pump_house.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "content/toxic/waste_props.hpp"
#include "core/game_controller.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "rooms/room_toxic1.hpp"
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"

namespace {
using namespace world;
namespace area = rooms::room_toxic1; // the areas the room source names

const ZoneTable zones{
    camera_zone("toxic1_camera_change1", hero_x > zone_x, {.bot = 624}, {.bot = 496}, no_glide),
    camera_zone("toxic1_camera_change2", hero_x > zone_x, {.r = 8176}, {.r = 7984}),
    // Down in the galleries the view keeps to them; above or short of the stair it shows the works' floor.
    camera_zone("toxic1_camera_change3", hero_y > zone_y && hero_x > zone_x, {.top = 320}, {.top = 0}, no_glide),
    camera_zone("toxic1_camera_change4", hero_y > zone_y, {.r = 7408}, {.r = 7264}, no_glide),
};

const DoorTable doors{
    door_pair("toxic1_door1", {.bounds = area::roofs}, {.open = true, .bounds = area::galleries}),
    door_pair("toxic1_door2", {.bounds = area::loft}, {.open = true, .bounds = area::works_deep, .quick_save = true}),
    door_pair("toxic1_door3", {.bounds = area::vault}, {.open = true, .bounds = area::roofs}),
    door_pair("toxic1_door4", {.bounds = area::filter_hall}, {.open = true, .bounds = area::loft}),
    door_pair("toxic1_door5", {.bounds = area::filter_hall}, {.open = true, .bounds = area::loft}),
    door_pair("toxic1_door6", {.open = true, .bounds = area::last_gallery},
              {.open = true, .bounds = area::filter_hall}),
    door_pair("toxic1_door7", {.open = true, .bounds = area::pipes}, {.open = true, .bounds = area::galleries}),
    door_pair("toxic1_door8", {.open = true, .bounds = area::pipes}, {.open = true, .bounds = area::galleries}),
    room_exit("toxic1_door_exit", {.open = true}, "room_toxic2"),
};

void shallow(toxic_acid& pool) { pool.draw_deep = false; }
void gate_wall(gate& g)
{
    g.wall_y_scale = 15;
    g.wall_y_shift = -160;
}
} // namespace

// The pump pool bars the way until it is drained; the sump under the galleries is bottomless.
MK_PRESET(toxic_acid, toxic1_pump_pool)
{
    self.create_plane = true;
    self.destroyer = true;
    self.draw_deep = false;
}
MK_PRESET(toxic_acid, toxic1_sump)
{
    self.create_plane = true;
    self.destroyer = true;
}
MK_PRESET(toxic_acid, toxic1_acid_1) { shallow(self); }
MK_PRESET(toxic_acid, toxic1_acid_2) { shallow(self); }
MK_PRESET(toxic_acid, toxic1_acid_3) { shallow(self); }
MK_PRESET(toxic_acid, toxic1_acid_4) { shallow(self); }
MK_PRESET(toxic_acid, toxic1_acid_5) { shallow(self); }
MK_PRESET(toxic_acid, toxic1_acid_6) { shallow(self); }
MK_PRESET(toxic_acid, toxic1_acid_7) { shallow(self); }
MK_PRESET(toxic_acid, toxic1_acid_8) { shallow(self); }

// The arena's gates block the whole height of the hall; the front one is shut from the start.
MK_PRESET(gate, toxic1_arena_gate_back) { gate_wall(self); }
MK_PRESET(gate, toxic1_arena_gate_front)
{
    gate_wall(self);
    self.start_closed();
}

// The drum by the last gallery's door has a small charge: enough for the crack, not for the hero across the hall.
MK_PRESET(exploding_barrel, toxic1_small_drum) { self.explode_radius = 8; }

// Two of the pistons start on an upstroke, out of step with their neighbours.
MK_PRESET(toxic1_pump, toxic1_pump_1168) { self.pixel_speed = -1; }
MK_PRESET(toxic1_pump, toxic1_pump_1360) { self.pixel_speed = -1; }

// The pump house's spitter spits, and the loft's hanger throws, more often.
MK_PRESET(acid_spitter, toxic1_acid_spitter_4) { self.attack_cd_max = 150; }
MK_PRESET(bg_hanger, toxic1_loft_hanger) { self.attack_cd_max = 150; }

// The yard's brazier is lit in its second look.
MK_PRESET(checkpoint_inactive1, toxic1_checkpoint) { self.image = 1; }

// The slimes met on the way never merge; the pipes and vaults drip green. A restart comes back to the slime
// arena's door with the crane's plug already out and the pump pool already dry, so that no death replays either
// scene and the yard behind him, silver and all, is his to walk back to.
MK_ROOM_CODE(room_toxic1)
{
    if (core::restarting_at_checkpoint()) {
        toxic1_crane_pan::as_done();
        toxic1_pump_drain::as_done();
    }
    rt::each<slime_appear>([](slime_appear& m) {
        if (!m.is<slime_l_appear>()) m.merging = false;
    });
    rt::each<ceiling_drop>([](ceiling_drop& d) { d.particle_drop = pt::drop_dk_green; });
}
