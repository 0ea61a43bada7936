// The works' second level: its camera zones and doors, one row each, and the room's presets.
#include "content/toxic/levels/toxic2_rising_acid.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "rooms/room_toxic2.hpp"
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gold_pickups.hpp"

namespace {
using namespace world;
namespace area = rooms::room_toxic2; // the areas the room source names

const ZoneTable zones{
    camera_zone("toxic2_camera_change1", hero_x > zone_x, {.r = 1168}, {.r = 944}),
    camera_zone("toxic2_camera_change2", hero_x > zone_x, {.top = 192, .l = 400, .r = 944},
                {.top = 608, .l = 16, .r = 400}, glide_full),
    camera_zone("toxic2_camera_change3", hero_y > zone_y, {.top = 800, .bot = 1120}, {.top = 608, .bot = 832},
                glide_full),
    camera_zone("toxic2_camera_change4", hero_y > zone_y, {.top = 600, .bot = 816}, {.top = 416, .bot = 640},
                glide_full),
    camera_zone("toxic2_camera_change5", hero_y > zone_y, {.top = 416, .bot = 640}, {.top = 224, .bot = 448},
                glide_full),
    camera_zone("toxic2_camera_change6", hero_y > zone_y, {.top = 224, .bot = 448}, {.top = 16, .bot = 256},
                glide_full),
    // Out along the roofs as far as the zone's own right bound, which the hidden end's cover widens.
    camera_zone("toxic2_camera_change7", hero_x > zone_x, {.top = 0, .bot = 224, .l = 400, .r = own},
                {.top = 16, .bot = 240, .l = 16, .r = 400}, glide_full),
    camera_zone("toxic2_camera_change8", hero_y > zone_y, {.top = 176, .bot = 832, .l = 400, .r = 1728}, {}),
    camera_zone("toxic2_camera_change9", hero_x > zone_x, {.r = 1728}, {.r = 960}, no_glide),
};

const DoorTable doors{
    door_pair("toxic2_door1", {.bounds = area::vault}, {.open = true, .bounds = area::sump}),
    room_exit("toxic2_door_exit", {.open = true}, "room_slime_xl"),
};
} // namespace

// The acid in the sump kills at a touch until it reaches the flooded floor, and finishes a monster that falls
// back into it through a hatch; the tank of the elite arena only hurts, and finishes what sinks in it.
MK_PRESET(toxic_acid, toxic2_rising_pool)
{
    self.deadly_hazard = true;
    self.destroyer = true;
}
MK_PRESET(toxic_acid, toxic2_tank)
{
    self.create_plane = true;
    self.destroyer = true;
    self.draw_deep = false;
}

// The first floor's display shows its sign only once the alarm sounds; the others start already revealed (the
// second floor's, with the most to clear, a little slower), the last one four images up and climbing four
// times as fast.
MK_PRESET(toxic2_event_contamination, toxic2_display_1) { self.show_warning = false; }
MK_PRESET(toxic2_event_contamination, toxic2_display_2)
{
    self.level_index = 4;
    self.level_speed = 130;
}
MK_PRESET(toxic2_event_contamination, toxic2_display_3) { self.level_index = 4; }
MK_PRESET(toxic2_event_contamination, toxic2_display_4)
{
    self.level_speed = 30;
    self.level_frame = 120;
    self.level_index = 8;
}

MK_PRESET(camera_change, toxic2_camera_change7_1) { self.right_side = 1552; }

MK_PRESET(checkpoint_inactive1, toxic2_checkpoint) { self.image = 1; }

MK_ROOM_CODE(room_toxic2)
{
    rt::each<ceiling_drop>([](ceiling_drop& d) { d.particle_drop = pt::drop_dk_green; });
}
