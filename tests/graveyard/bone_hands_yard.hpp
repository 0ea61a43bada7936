// The Death Grips' mausoleum as the tests play it: the real room, entered as a mission-3 level with the plain
// test hero, his health set high once and then left to him, since the tests watch it fall.
#pragma once
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "content/graveyard/bone_hands/bone_hands_room.hpp"
#include "level_yard.hpp"

#include <vector>

namespace grave {

class BoneHandsRoom : public fixture::BossYard {
public:
    static constexpr double path = 240, pit = 400;

    BoneHandsRoom() : BossYard(3, MK_GRAVEYARD_SHOTS) {}
    void SetUp() override
    {
        BossYard::SetUp();
        enter("room_bone_hands");
        h.steps(9); // ten steps in, the room settled
        hero->hp = hero->hp_max = 1000;
    }
    /// One step; the hero's health is his own.
    void step() override { advance(); }
    std::vector<bonehand_stationary*> hands() { return bone_hands(); }
    /// The hero on the pit's floor, the view let down to it and settled around him.
    void in_pit(double x)
    {
        g::view_bot = pit + 24;
        put_hero(x, pit);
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
