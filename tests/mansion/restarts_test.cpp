// Every place a run starts again in the mansion, the works and the graveyards, a checkpoint's restart (after a
// death or when a saved run is continued, which both put the hero at the checkpoint) and the mansion's later start
// point: a hero who stands still there for the first seconds is not hurt, whichever hero it is, nor held by a
// scene, which every restart would replay.
#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/hold.hpp"
#include "hub/hub_fixture.hpp"

#include <string>
#include <utility>

namespace {

constexpr int quiet_steps = 240; // four seconds: enough to find one's feet after the fade

class Restarts : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        g::current_mission = 1;
        g::level_type = core::mission_level;
        g::hub_entry = 0;
    }
    void TearDown() override
    {
        g::mid_start = {};
        HubTest::TearDown();
    }
    player_playable* playing() const { return static_cast<player_playable*>(g::character.first()); }

    /// Stands the hero still where he arrived and says how much health he lost, and to whom.
    std::string stand_still()
    {
        player_playable* p = playing();
        if (!p) return "no hero";
        const double hp = p->hp, x = p->x, y = p->y;
        std::string held;
        for (int n = 0; n < quiet_steps; ++n) {
            h->steps(1);
            if (held.empty() && core::run_held())
                rt::each<player_pause_marker>([&](player_pause_marker& m) {
                    if (const rt::Instance* by = m.holder.get()) held = std::string("held by ") + by->cls().name();
                });
        }
        if (!held.empty()) return held;
        if (p->hp >= hp) return "";
        std::string near;
        for (rt::Instance* m : rt::Class::find("monster").list())
            if (std::abs(m->x - x) < 160 && std::abs(m->y - y) < 96)
                near += std::string(" ") + m->cls().name() + " at " + std::to_string(static_cast<int>(m->x));
        return "lost " + std::to_string(hp - p->hp) + " hp at " + std::to_string(static_cast<int>(x)) + ", " +
               std::to_string(static_cast<int>(y)) + "; near:" + near;
    }
};

const char* const heroes[] = {"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"};

TEST_F(Restarts, NoCheckpointPutsTheHeroWithinAMonstersReachOrInAScene)
{
    // The mansion's, the works' and the graveyards' rooms that hold a checkpoint.
    const std::pair<int, const char*> rooms[] = {
        {1, "room_mansion1"},         {1, "room_mansion2"},        {1, "room_frank_intro"},     {1, "room_mansion3"},
        {1, "room_mansion4"},         {1, "room_scientist_intro"}, {2, "room_toxic1"},          {2, "room_toxic2"},
        {2, "room_slime_xl"},         {2, "room_toxic3"},          {2, "room_toxic4"},          {2, "room_meta_intro"},
        {3, "room_graveyard1"},       {3, "room_graveyard2"},      {3, "room_baphometh_intro"}, {3, "room_graveyard3"},
        {3, "room_graveyard4"},       {3, "room_bone_hands"},      {3, "room_graveyard5"},      {3, "room_graveyard6"},
        {3, "room_bone_dragon_intro"}};
    for (const auto& [mission, room] : rooms)
        for (const char* name : heroes) {
            g::current_mission = mission;
            g::character = rt::Class::find(name);
            g::mid_start = {};
            h->room(room);
            h->steps(30);
            auto* run = core::level_controller();
            ASSERT_NE(run, nullptr) << room;
            run->restart = true; // as a death or a continued run brings him back
            h->room(room);
            h->steps(1);
            ASSERT_EQ(rt::world().room().name(), room);
            EXPECT_EQ(stand_still(), "") << name << " restarting in " << room;
        }
}

TEST_F(Restarts, TheLaterStartPointIsQuietToo)
{
    for (const char* name : heroes) {
        g::character = rt::Class::find(name);
        g::mid_start = rt::Class::find("mansion_mid_starter");
        h->room("room_mansion3");
        h->steps(2);
        EXPECT_EQ(stand_still(), "") << name << " starting in room_mansion3";
    }
}

} // namespace
