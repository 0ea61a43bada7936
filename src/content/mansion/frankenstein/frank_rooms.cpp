// The rows of the generator rooms: their doors and camera zones, the dynamo watchers and field switches of the
// approach, and what each room gives single placed pieces.
#include "content/mansion/frankenstein/frank_rooms.hpp"
#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/door_table.hpp"
#include "world/gold_pickups.hpp"
#include "world/justice.hpp"
#include "world/lightning_field.hpp"

MK_CLASS(frank_event_gen_main, rt::Instance)
MK_CLASS(frank_event_gen0, rt::Instance)
MK_CLASS(frank_event_gen1, frank_event_gen0)
MK_CLASS(frank_event_gen2, frank_event_gen0)
MK_CLASS(frank_event_gen3, frank_event_gen0)
MK_CLASS(frank_event_lab, rt::Instance)

namespace mansion {
/// Where the awakening trigger of the approach lies: `mansionf_door_2` brings the hero to its left edge.
inline constexpr double intro_trigger_left = 1520, intro_trigger_bottom = 480;
} // namespace mansion

namespace {
using namespace world;

// The first door sets the hero down at x 1520 and y 480 - 16 = 464, on the edge of the awakening
// trigger. Moving that trigger means changing the two constants with it.
const DoorTable frank_doors{
    one_way_door("mansionf_door_2", {.open = true, .bounds = {272, 488, 1472, 1856}}, mansion::intro_trigger_left,
                 mansion::intro_trigger_bottom - 16),
    door_pair("mansionf_door1", {.open = true, .bounds = {320, 688, 0, 1296}, .music = "msc_bg_danger1"},
              {.open = true, .bounds = {0, 224, 0, whole}, .music = "msc_transition_open1"}),
    room_exit("mansionf_door_elite", {.next_area = false}, "room_frank_elite"),
    room_exit("mansionf_door_exit", {.next_area = true}, "room_mansion3"),
};

const ZoneTable frank_zones{
    camera_zone("mansionf_camera_change1", hero_y > zone_bottom, {.top = 320, .l = 0, .r = 1296},
                {.top = 224, .l = 800, .r = 1408}, no_glide),
    camera_zone("mansionf_camera_change2", hero_x > zone_x, {.r = 1424}, {.r = 1296}),
};
} // namespace

// ---- Dynamo watchers and field switches

void frank_event_gen_main::on_step()
{
    // While a generator touches the watcher, the timer is put back to 5 on every step. It can run
    // out only once the generator is gone, five steps after the last contact. A watcher that never
    // touched one never fires.
    if (event_trigger && place<frank_generator>(x, y)) timers[gone] = 5;
}

void frank_event_gen_main::on_timer(int n)
{
    if (n != gone || !event_trigger) return;
    // Every switch of the chosen class is armed at once, and the watcher then removes itself, so
    // this happens a single time.
    for (rt::Instance* s : event_trigger.list()) s->on_user(frank_event_gen0::arm_switch_op);
    destroy();
}

void frank_event_gen0::on_user(int n)
{
    if (n == arm_switch_op) arm_switch();
}

// An armed switch acts on one step and is gone, whether or not it found anything. The field is
// given 20 steps before its shutdown, while the unstable wall goes at once. The field is looked
// for by overlap, the wall only at the switch's own point, so where the switch is placed matters.
void frank_event_gen0::on_step()
{
    if (!active) return;
    if (auto* field = place<lightning_field>(x, y)) field->timers[lightning_field::shut_down] = 20;
    if (auto* block = rt::collision_point<wall_unstable>(x, y)) block->destroy();
    destroy();
}

void frank_event_lab::setup(rt::ClassSetup& c) { c.collides<&frank_event_lab::touch_hero>(); }

// Removing itself on the first touch makes this a one-time trigger.
void frank_event_lab::touch_hero(player_playable&)
{
    rt::each<mansion_lab_run>([](mansion_lab_run& m) { m.destroy(); });
    destroy();
}

// ---- What the rooms give their pieces

MK_PRESET(bonus_silver_3, mansionf_silver7) { self.spot_number = 7; }
MK_PRESET(checkpoint_inactive1, mansionf_checkpoint) { self.image = checkpoint_inactive1::alternative_look; }
MK_PRESET(justice, mansionf_justice)
{
    self.statue_index = 1;
    self.justice_score_max = 2000;
    self.justice_score_min = 1300;
}
// hp and hp_max are set together because the damaged look starts at half of hp_max, here 5. Blows
// of 3 damage cost 4 each, so this generator goes 10, 6, 2, 0 and falls to the third.
MK_PRESET(frank_generator, mansionf_generator1) { self.hp_max = self.hp = 10; }
MK_PRESET(frank_generator, mansionf_generator2) { self.hp_max = self.hp = 10; }
MK_PRESET(frank_generator, mansionf_generator3) { self.hp_max = self.hp = 10; }
// Each watcher arms a class of its own, so breaking one generator leaves the switches of the other
// two alone.
MK_PRESET(frank_event_gen_main, mansionf_watcher1) { self.event_trigger = rt::Class::of<frank_event_gen1>(); }
MK_PRESET(frank_event_gen_main, mansionf_watcher2) { self.event_trigger = rt::Class::of<frank_event_gen2>(); }
MK_PRESET(frank_event_gen_main, mansionf_watcher3) { self.event_trigger = rt::Class::of<frank_event_gen3>(); }
// Phase 2 here and boss_phase 1 below are the pair that frank_control sets at half generator
// health. The enhanced fight starts there, with the floor timer filling by itself from the first
// steps.
MK_PRESET(frankenstein, frank_elite_boss) { self.phase = 2; }
MK_PRESET(frank_control, frank_elite_control) { self.boss_phase = 1; }
