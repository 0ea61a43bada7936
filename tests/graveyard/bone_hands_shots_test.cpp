// Film strips of the Death Grips: the opening through the bridge, the laugh, and each attack from its wind-up to
// its sinking back, the bang of a half-broken hand and a broken one's remains; and the mausoleum's approach.
#include "bone_hands_yard.hpp"

#include "world/gates.hpp"

#include <filesystem>
#include <string>

namespace {

#ifdef MK_GRAVEYARD_SHOTS
class BoneHandsShots : public grave::BoneHandsRoom {
public:
    void shot(const std::string& name)
    {
        const auto out = std::filesystem::path(MK_GRAVEYARD_SHOTS);
        std::filesystem::create_directories(out);
        h.screenshot(out / name, 2);
    }
    /// Hand k raised with the hero `dx` px to its left in the pit, in phase `phase`.
    void attack(int k, double dx, int phase)
    {
        bonehand_stationary& hand = *hands()[k];
        in_pit(hand.x - dx);
        hand.phase = phase;
        hand.active = true;
        h.steps(24); // most of its time below ground, where only the earth stirs
    }
};

TEST_F(BoneHandsShots, TheApproachAndTheOpening)
{
    h.steps(30);
    shot("bone_hands_graveyard.png");
    put_hero(1150, path);
    h.steps(90);
    shot("bone_hands_doorway.png");
    rt::collision_point<gate>(graveh::gate_x, graveh::gate_probe_y)->open();
    h.steps(60);
    put_hero(1470, path);
    film("bone_hands_opening.png", 12, 8);
    until(
        [] {
            return rt::exists<graveh_event1>() && rt::first<graveh_event1>()->bonehand &&
                   rt::first<graveh_event1>()->bonehand->state == bonehand_stationary::taunt;
        },
        900);
    film("bone_hands_taunt.png", 12, 12);
    EXPECT_TRUE(rt::exists<graveh_event1>());
}

TEST_F(BoneHandsShots, EachAttack)
{
    struct Strip {
        const char* name;
        double dx;
        int phase, every;
    };
    const Strip strips[] = {{"bone_hand_punch.png", 8, 1, 4},
                            {"bone_hand_slam.png", 40, 1, 4},
                            {"bone_hand_throw.png", 80, 1, 5},
                            {"bone_hand_snap.png", 150, 1, 5},
                            {"bone_hand_bang.png", 150, 2, 6}};
    for (const Strip& s : strips) {
        attack(1, s.dx, s.phase);
        film(s.name, 12, s.every);
        h.steps(200);
    }
    bonehand_stationary& hand = raised(1, true);
    hand.hp = 1;
    hand.deliver(2, 0);
    film("bone_hand_broken.png", 10, 6);
    EXPECT_TRUE(rt::exists<bonehand_corpse>() || grave::bone_hands().size() == 3u);
}
#endif

} // namespace
