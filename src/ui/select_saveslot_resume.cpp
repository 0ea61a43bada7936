// Taking up the run in progress of a loaded slot: a new level controller is given the run's checkpoint and
// finds, and the game goes to the room the run was left in.
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "core/save_file.hpp"
#include "ui/select_saveslot.hpp"

#include "runtime/world.hpp"

namespace ui {

// The mission must be a whole number from 1 to mission_count - 1: 2.5 fails because the cast gives
// 2, and 0 fails the lower bound. The room name is looked up only once it is known not to be
// empty.
bool run_resumable()
{
    const core::GlobalStats& s = g::global_stats;
    const double mission = s[core::run_mission], hero = s[core::run_hero];
    const bool mission_known = mission >= 1 && mission < core::mission_count && mission == static_cast<int>(mission);
    const bool hero_known = hero == static_cast<int>(hero) && core::character_load(static_cast<int>(hero));
    return mission_known && hero_known && !s.room.empty() && rt::Room::find(s.room);
}

} // namespace ui

namespace {
// Stops at the smaller of `count` and the array's size, so a goal of 12 with 10 flags copies 10.
// Flags past that keep their values.
void copy_flags(game_controller::Flags& into, int count, int first_stat)
{
    for (int i = 0; i < count && static_cast<std::size_t>(i) < into.size(); ++i)
        into[static_cast<std::size_t>(i)] = g::global_stats[first_stat + i];
}
} // namespace

// Needs run_resumable() to have held for the loaded slot, since mission, hero and room are used
// here without another check. The mission is set first because the goal counts below are looked up
// by it.
void select_saveslot::resume_run()
{
    core::GlobalStats& s = g::global_stats;
    g::current_mission = static_cast<int>(s[core::run_mission]);
    g::level_type = core::mission_level;
    g::character = core::character_load(static_cast<int>(s[core::run_hero]));
    rt::Layer players = rt::world().create_layer(50, "Players");
    auto* c = rt::create<game_controller>(x, y, players);
    if (!c) return;
    const rt::Room room = rt::Room::find(s.room);
    c->checkpoint.room = room;
    c->checkpoint.score = s[core::run_score];
    c->checkpoint.kills = s[core::run_kills];
    c->checkpoint.chests = s[core::run_chests];
    c->checkpoint.silver = s[core::run_silver];
    c->restart = true;
    // Taking the run up counts as a restart: 2 saved restarts become 3.
    c->restarts = static_cast<int>(s[core::run_restarts]) + 1;
    auto goal = [](core::MissionGoal what) {
        return static_cast<int>(core::entry(g::mission_goals, g::current_mission, what));
    };
    copy_flags(c->checkpoint_items_container, goal(core::collectibles), core::run_collectible);
    copy_flags(c->checkpoint_silver_container, goal(core::silver_spots), core::run_silver_spot);
    copy_flags(c->checkpoint_chest_container, goal(core::chest_total), core::run_chest);
    rt::world().goto_room(room);
}
