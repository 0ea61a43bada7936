// The house's lower floors as table rows: the two camera zones, the three door pairs, the two lift pairs, the
// black cover over the shut room, the room's presets and its storm-lit walls.
#include "combat/elite_markers.hpp"
#include "combat/monster_elevator.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/mansion/levels/mansion4_shaft_arena.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "rooms/room_mansion4.hpp"
#include "runtime/layer.hpp"
#include "world/camera_zone.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/gold_pickups.hpp"
#include "world/player_elevator.hpp"
#include "world/trigger_box.hpp"

namespace {
using namespace world;
namespace area = rooms::room_mansion4; // the areas the room source names

const ZoneTable zones{
    // Up the stairwell from its foot the view opens to the landing.
    camera_zone("mansion4_camera_change1", hero_y > zone_bottom, {}, {.top = 736}),
    // The drop from the top floor down into the upper floor.
    camera_zone("mansion4_camera_change2", hero_y < zone_bottom, {.bot = 224, .l = 512, .r = 2032},
                {.bot = 464, .l = 0, .r = 2576}),
};

const DoorTable doors{
    door_pair("mansion4_door1", {.bounds = area::stairwell_foot}, {.open = true, .bounds = area::upper_floor}),
    door_pair("mansion4_door2", {.bounds = area::shut_room}, {.open = true, .bounds = area::upper_floor}),
    door_pair("mansion4_door3", {.open = true, .bounds = area::stairwell}, {.open = true, .bounds = area::top_floor}),
};

const ElevatorTable lifts{
    // The first pair's upper cabin is the ambush lift, made by the event once its cultist is out.
    elevator_pair(
        "mansion4_elevator1",
        {.open = true,
         .bounds = area::middle_floor,
         .sprite_empty = "spr_elevator_down_empty",
         .sprite_full = "spr_elevator_down_full"},
        {.bounds = area::upper_floor, .sprite_empty = "spr_elevator_up_empty", .sprite_full = "spr_elevator_up_full"}),
    elevator_pair(
        "mansion4_elevator2",
        {.bounds = area::middle_floor, .sprite_empty = "spr_elevator_up_empty", .sprite_full = "spr_elevator_up_full"},
        {.open = true,
         .bounds = area::lift_arena,
         .sprite_empty = "spr_elevator_down_empty",
         .sprite_full = "spr_elevator_down_full"}),
};
} // namespace

/// Black over the shut room until the hero steps into it.
struct mansion4_cover_black : rt::Instance {
    mansion4_cover_black() { sprite = world::spr_trigger_box; }
    static void setup(rt::ClassSetup& c) { c.collides<&mansion4_cover_black::touch_hero>(); }
    void on_create() override { set_depth(90); }
    void on_draw() override
    {
        const rt::Box b = box();
        rt::draw_rectangle(b.left, b.top, b.right - 1, b.bottom - 1, rt::c_black, false);
    }
    void touch_hero(player&) { destroy(); }
};
MK_CLASS(mansion4_cover_black, rt::Instance)

// The lift arena's right lift brings its cultists up from below.
MK_PRESET(monster_elevator, mansion4_arena_lift)
{
    self.sprite_empty = spr_elevator1_up_empty;
    self.sprite_full = spr_elevator1_up_full;
    self.sprite = self.sprite_empty;
    self.image = self.last_frame();
}

// The two markers of the lift ambush and the first cacodemon of its arena appear silently and quickly.
static void quiet(monster_appear& m)
{
    m.appear_sound = {};
    m.spawn_speed = 10;
}
MK_PRESET(monster_appear, mansion4_ambush_a) { quiet(self); }
MK_PRESET(monster_appear, mansion4_ambush_b) { quiet(self); }
MK_PRESET(monster_appear, mansion4_quiet_caco) { quiet(self); }

// The storm lights the lift arena's walls: two layers of lit stones, dark until the arena shows them. The
// cacodemon that the storm brings out is a lightning elite: the arena cannot end otherwise.
MK_ROOM_CODE(room_mansion4)
{
    if (auto* marker = rt::first<cacodemon_appear1>())
        rt::create<trigger_elite_lightning>(marker->x, marker->y, marker->layer());
    const rt::Sprite lit{"spr_mansion4_arena_lit"};
    for (int k = 0; k < 2; ++k) {
        rt::Layer l = rt::layer_or_create(k == 0 ? "BG_Tiles_Event1" : "BG_Tiles_Event2", 590 - k);
        rt::add_still(l,
                      rt::Still{.sprite = lit, .image = double(k), .x = area::lift_arena.l, .y = area::lift_arena.top});
    }
    mansion4_event_layers(false);
}
