// The developers' rooms for the level mechanisms: their doors, lifts and camera zones, written as any mission
// writes its own.
#include "core/globals.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/parallax.hpp"
#include "world/player_elevator.hpp"

namespace {
using namespace world;

constexpr Bounds yard{0, 264, 0, whole}, hall{264, whole, 0, whole};

const RoomChain test_chain{"room_world_test", "room_world_test2"};

const DoorTable doors{
    door_pair("world_test_door1", {.open = true, .bounds = hall, .music = "msc_explore_open4"},
              {.open = true, .bounds = yard, .quick_save = true}),
    door_pair("world_test_door2", {.bounds = hall}, {.open = true, .bounds = yard}),
    room_exit("world_test_exit", {.open = true}),
    room_exit("world_test_exit_back", {.open = true, .next_area = false}, "room_world_test"),
};

const ElevatorTable lifts{
    elevator_pair("world_test_lift1", {.open = true, .bounds = hall}, {.bounds = yard}),
};

const ZoneTable zones{
    camera_zone("world_test_camera_change1", hero_x > zone_x, {.r = whole}, {.r = 1024}),
};

} // namespace

/// The far watchtower over the yard, and the dead trees in front of it.
struct world_test_tower_bg : parallax_restricted {
    world_test_tower_bg() { sprite = rt::Sprite("spr_world_test_tower"); }
    void on_create() override
    {
        parallax_restricted::on_create();
        restriction = 200;
        camera_step = 3;
    }
};
struct world_test_trees_bg : forest_parallax1 {
    world_test_trees_bg() { sprite = rt::Sprite("spr_world_test_treeline"); }
    void on_create() override { parallax_depth = 4; }
};
MK_CLASS(world_test_tower_bg, parallax_restricted)
MK_CLASS(world_test_trees_bg, forest_parallax1)

// The yard's view holds the upper yard as the room starts.
MK_ROOM_CODE(room_world_test)
{
    g::view_top = yard.top, g::view_bot = yard.bot, g::view_l = yard.l, g::view_r = rt::world().room_width();
}

MK_ROOM_CODE(room_world_test2)
{
    g::view_top = g::view_l = 0;
    g::view_bot = rt::world().room_height(), g::view_r = rt::world().room_width();
}
