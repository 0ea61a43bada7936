// The generator rooms' tables: the approach's doors and camera zones, and what each of the three rooms gives
// single placed pieces.
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "content/mansion/levels/frank_dynamo_switches.hpp"
#include "rooms/room_frank_intro.hpp"
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/door_table.hpp"
#include "world/gold_pickups.hpp"
#include "world/justice.hpp"

namespace mansion {
/// Where the awakening trigger of the approach lies: `mansionf_door_2` brings the hero to its left edge.
inline constexpr double intro_trigger_left = 1520, intro_trigger_bottom = 480;
} // namespace mansion

namespace {
using namespace world;
namespace area = rooms::room_frank_intro; // the areas the room source names

const DoorTable frank_doors{
    one_way_door("mansionf_door_2", {.open = true, .bounds = area::chamber}, mansion::intro_trigger_left,
                 mansion::intro_trigger_bottom - 16),
    door_pair("mansionf_door1", {.open = true, .bounds = area::hall, .music = "msc_bg_danger1"},
              {.open = true, .bounds = area::roof, .music = "msc_transition_open1"}),
    room_exit("mansionf_door_elite", {.next_area = false}, "room_frank_elite"),
    room_exit("mansionf_door_exit", {.next_area = true}, "room_mansion3"),
};

const ZoneTable frank_zones{
    camera_zone("mansionf_camera_change1", hero_y > zone_bottom, {.top = 320, .l = 0, .r = 1296},
                {.top = 224, .l = 800, .r = 1408}, no_glide),
    camera_zone("mansionf_camera_change2", hero_x > zone_x, {.r = 1424}, {.r = 1296}),
};
} // namespace

// ---- What the rooms give their pieces

MK_PRESET(checkpoint_inactive1, mansionf_checkpoint) { self.image = checkpoint_inactive1::alternative_look; }
MK_PRESET(justice, mansionf_justice)
{
    self.statue_index = 1;
    self.justice_score_max = 2000;
    self.justice_score_min = 1300;
}
MK_PRESET(frank_generator, mansionf_generator1) { self.hp_max = self.hp = 10; }
MK_PRESET(frank_generator, mansionf_generator2) { self.hp_max = self.hp = 10; }
MK_PRESET(frank_generator, mansionf_generator3) { self.hp_max = self.hp = 10; }
MK_PRESET(frank_event_gen_main, mansionf_watcher1) { self.event_trigger = rt::Class::of<frank_event_gen1>(); }
MK_PRESET(frank_event_gen_main, mansionf_watcher2) { self.event_trigger = rt::Class::of<frank_event_gen2>(); }
MK_PRESET(frank_event_gen_main, mansionf_watcher3) { self.event_trigger = rt::Class::of<frank_event_gen3>(); }
MK_PRESET(frankenstein, frank_elite_boss) { self.phase = 2; }
MK_PRESET(frank_control, frank_elite_control) { self.boss_phase = 1; }
