// A course for the pilot, built in code so that every edge is exact: a 48-px step, a 64-px pit over a deadly
// floor, a ledge with a mark above it that only a jump from the ledge touches, a ladder up to a high block, a
// floor to drop through where a wall bars the high way on, and a cultist before the end.
#pragma once
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "pilot/pilot.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace course {

inline const std::array<const char*, 6> heroes{"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"};

constexpr int width = 1664, height = 432;
constexpr rt::Box mark{744, 250, 760, 266}; // above the ledge
constexpr rt::Box end{1584, 352, 1632, 400};

/// The layers of a room built in code, by their place in its plan.
enum Layer { walls, monsters, players, aftereffects };

/// A room of that size with the layers a level has, the camera free over the whole of it.
inline rt::RoomPlan bare_room(const std::string& name, int w, int h)
{
    rt::RoomPlan room;
    room.name = name;
    room.width = w, room.height = h;
    room.view_r = w, room.view_bot = h;
    room.layers.push_back({rt::LayerData{.name = "Walls", .depth = 100}, {}});
    room.layers.push_back({rt::LayerData{.name = "Monsters", .depth = 60}, {}});
    room.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
    room.layers.push_back({rt::LayerData{.name = "Aftereffects", .depth = 40}, {}});
    return room;
}

/// An instance of `cls` placed on `layer`, scaled.
inline void place(rt::RoomPlan& room, Layer layer, const char* cls, double x, double y, double xs = 1, double ys = 1)
{
    room.layers[static_cast<std::size_t>(layer)].instances.push_back(
        {.class_name = cls, .x = x, .y = y, .xscale = xs, .yscale = ys});
}

inline void define(bool with_cultist)
{
    rt::RoomPlan room = bare_room(with_cultist ? "room_pilot_course" : "room_pilot_course_empty", width, height);
    auto put = [&](int layer, const char* cls, double x, double y, double xs = 1, double ys = 1) {
        place(room, static_cast<Layer>(layer), cls, x, y, xs, ys);
    };
    auto wall = [&](double x, double y, double w, double h) { put(0, "wall_stable", x, y, w / 16, h / 16); };
    wall(0, 0, 16, 400);
    wall(0, 400, 560, 32);
    wall(320, 352, 240, 48);                 // the step
    put(0, "deadly_hazard", 560, 416, 4, 1); // the pit's floor
    wall(624, 352, 368, 80);
    put(0, "platform_stable", 720, 304, 4, 1); // the ledge
    for (int y = 336; y >= 208; y -= 16) put(0, "ladder", 976, y);
    wall(992, 208, 256, 224); // the high block
    put(0, "platform_stable", 1248, 208, 6, 1);
    wall(1344, 0, 16, 352); // bars the high way on
    wall(1248, 400, 416, 32);
    wall(1648, 0, 16, 400);
    put(2, "game_controller", 24, 24);
    put(2, "player_position", 48, 384);
    if (with_cultist) put(1, "cultist1", 1480, 383);
    rt::define_room(room);
}

/// The real game headless in the course, with one of the six heroes.
class Course : public ::testing::Test {
protected:
    void enter(const std::string& hero, bool with_cultist = true, int settle = 30)
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::current_mission = 0; // a room of no mission: the level controller keeps it as a level
        g::view_l = g::view_r = g::view_top = g::view_bot = 0; // the camera may show the whole room
        g::character = rt::Class::find(hero);
        ASSERT_TRUE(g::character) << hero;
        rt::input().release_all();
        define(with_cultist);
        h.room(with_cultist ? "room_pilot_course" : "room_pilot_course_empty");
        h.steps(settle);
        ASSERT_NE(the_hero(), nullptr);
    }
    void TearDown() override
    {
        rt::input().release_all();
        g::character = {};
    }
    pilot::Options options(const std::string& tag)
    {
        pilot::Options o;
        o.shots = MK_PLAYTHROUGH_SHOTS;
        o.tag = tag;
        return o;
    }

    drive::Harness h;
};

} // namespace course
