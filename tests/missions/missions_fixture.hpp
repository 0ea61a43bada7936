// The mission flow through the real game: the headless driver with the game's start-up, a save slot of its own,
// a plain hub, and two small level rooms that stand for a mission's start points (the mission rooms themselves
// are built elsewhere).
#pragma once
#include "core/controller_start.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/run_timer.hpp"
#include "core/save_file.hpp"
#include "drive/harness.hpp"
#include "missions/mission_tables.hpp"
#include "missions/start_cards.hpp"
#include "world/checkpoints.hpp"

#include "runtime/files/files.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// The stand-in start point 1 of the test rooms: stays only when chosen, like every mid starter.
struct missions_test_starter : mid_starter {};

namespace fixture {

inline void define_rooms()
{
    for (const char* name : {"room_hub", "room_missions_level_a", "room_missions_level_b"}) {
        rt::RoomPlan plan;
        plan.name = name;
        plan.width = 768;
        plan.height = 432;
        plan.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
        if (std::string(name) == "room_missions_level_a") {
            rt::Placement controller;
            controller.class_name = "game_controller";
            plan.layers.back().instances.push_back(controller);
        }
        if (std::string(name) == "room_missions_level_b") {
            rt::Placement starter;
            starter.class_name = "missions_test_starter";
            starter.x = 300, starter.y = 200;
            plan.layers.back().instances.push_back(starter);
        }
        rt::define_room(plan);
    }
}

class Missions : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        rt::set_user_folder(h->save_dir());
        define_rooms();
        missions::set_start_room(1, 0, "room_missions_level_a");
        missions::set_start_room(1, 1, "room_missions_level_b", "missions_test_starter");
        h->room("room_hub");
        rt::create<controller_start>(0, 0);
        core::fresh_save();
        g::current_save = 1;
    }
    void TearDown() override { h.reset(); }

    std::string room() const { return rt::world().room().name(); }
    void tap(const char* key)
    {
        h->press(key);
        h->steps(1);
    }
    /// Steps until the room is the one named, at most `limit` steps; the steps taken.
    int steps_until_room(const std::string& name, int limit)
    {
        int n = 0;
        while (room() != name && n < limit) {
            h->steps(1);
            ++n;
        }
        return n;
    }
    /// A run of mission m as the level controller holds it when the last fight ends.
    game_controller* run_in(int m)
    {
        g::current_mission = m;
        g::level_type = 3;
        h->room("room_missions_level_a");
        auto* c = core::level_controller();
        if (!rt::exists<::timer>()) rt::create<::timer>(0, 0, rt::find_layer("Players"));
        return c;
    }

    std::unique_ptr<drive::Harness> h;
};

} // namespace fixture
