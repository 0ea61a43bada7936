// The dragon's pit as the tests play it: the plain test hero, his hits counted and his health refilled, the
// rig's parts at hand.
#pragma once
#include "combat/artifacts.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "effects/particles/builders.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"

#include <string>

namespace grave {

class DragonYard : public fixture::BossYard {
public:
    static constexpr double ground = 192; // the pit's floor

    DragonYard() : BossYard(3, MK_GRAVEYARD_SHOTS) {}
    void enter(const std::string& room = "room_bone_dragon") { BossYard::enter(room); }
    void put_hero(double x, double feet = ground) { BossYard::put_hero(x, feet); }
    /// Steps until the fight has begun: the roar is over and the control hands out its first pattern.
    void until_fight()
    {
        until([&] { return control() && control()->started; }, 900);
        ASSERT_TRUE(control() && control()->started);
    }
    bonedragon_head* head() const { return rt::first<bonedragon_head>(); }
    bonedragon_ribs* ribs() const { return rt::first<bonedragon_ribs>(); }
    bonedragon_control* control() const { return rt::first<bonedragon_control>(); }
};

} // namespace grave
