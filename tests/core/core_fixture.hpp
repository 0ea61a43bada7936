// A world with the game core in it: the real runtime through the headless driver, a save folder of its own,
// and small stand-ins, under the names the core looks for, for the hero, the checkpoint and the pause menu.
#pragma once
#include "combat/hero_poses.hpp"
#include "combat/player_playable.hpp"
#include "core/controller_start.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "core/progress_tables.hpp"
#include "core/run_timer.hpp"
#include "core/save_file.hpp"
#include "core/settings.hpp"

#include "drive/harness.hpp"
#include "heroes/hunter/hunter.hpp"
#include "runtime/files/files.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "world/checkpoints.hpp"

#include <gtest/gtest.h>

#include <memory>

// ---- Stand-ins of other parts of the game, found by the core by name.

struct silver_coin : rt::Instance {};

namespace fixture {

/// Level rooms of a two-room mission, and the hub.
inline void define_rooms()
{
    for (const char* name : {"room_level_a", "room_level_b", "room_hub"}) {
        rt::RoomPlan plan;
        plan.name = name;
        plan.width = 768;
        plan.height = 432;
        plan.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
        rt::define_room(plan);
    }
}

class Core : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive_ = std::make_unique<drive::Harness>();
        rt::set_user_folder(drive_->save_dir());
        define_rooms();
        rt::world().goto_room(rt::Room::find("room_level_a"));
        rt::create<controller_start>(0, 0);
    }
    void TearDown() override { drive_.reset(); }
    drive::Harness& drive() { return *drive_; }
    void steps(int n) { drive_->steps(n); }

    /// A mission with two chests, three silver spots and one collectible, and a run started in it.
    game_controller* start_run()
    {
        g::current_mission = 1;
        g::level_type = core::mission_level;
        g::mission_goals[1][core::chest_total] = 2;
        g::mission_goals[1][core::silver_spots] = 3;
        g::mission_goals[1][core::collectibles] = 1;
        g::character = rt::Class::of<hunter>();
        rt::Layer players = rt::find_layer("Players");
        auto* hero = rt::create<hunter>(40, 100, players);
        hero->persistent = true;
        rt::create<checkpoint_inactive1>(200, 300, players);
        auto* c = rt::create<game_controller>(0, 0, players);
        c->on_room_start();
        return c;
    }

private:
    std::unique_ptr<drive::Harness> drive_;
};

} // namespace fixture
