// The Death Grips' mausoleum as the tests play it: the real room, entered as a mission-3 level with the plain
// test hero, his health kept high.
#pragma once
#include "combat/player.hpp"
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "content/graveyard/bone_hands/bone_hands_room.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "world/world_fixture.hpp"

#include <vector>

namespace grave {

class BoneHandsRoom : public fixture::Yard {
public:
    static constexpr double path = 240, pit = 400;
    int level_type_before = 0, mission_before = 0;

    void SetUp() override
    {
        Yard::SetUp();
        level_type_before = g::level_type, mission_before = g::current_mission;
        g::current_mission = 3;
        g::level_type = 3;
        if (g::mission_stats.size() < 8) g::mission_stats.resize(8);
        for (core::Row& r : g::mission_stats)
            if (r.size() < 91) r.resize(91, 0);
        if (g::item_active.size() < 69) g::item_active.resize(69, 0);
        enter("room_bone_hands", 10);
        hero().hp = hero().hp_max = 1000;
    }
    void TearDown() override
    {
        g::current_mission = mission_before;
        g::level_type = level_type_before;
        g::monster_pause = g::player_pause = false;
        Yard::TearDown();
    }
    std::vector<bonehand_stationary*> hands() { return bone_hands(); }
    /// The hero on the pit's floor, the view let down to it and settled around him.
    void in_pit(double x)
    {
        g::view_bot = pit + 24;
        put(x, pit - 16);
        h.steps(90);
    }
    /// A hand up and ready to be hit, its palm as asked.
    bonehand_stationary& raised(int k, bool open)
    {
        bonehand_stationary& hand = *hands()[k];
        hand.active = hand.visible = true;
        hand.state = bonehand_stationary::retreat;
        hand.state_counter = -100000; // it hangs at the top for as long as the test needs
        hand.open = open;
        hand.summoned = false; // as every step of its own keeps it while it is up
        return hand;
    }
};

} // namespace grave
