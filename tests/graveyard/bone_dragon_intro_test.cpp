// The way down to the dragon: the rotten floor, the cultists' sacrifice, the skull their ritual raises, and the
// door that its death opens and that shuts again behind the hero.
#include "core/hold.hpp"
#include "dragon_yard.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/ritual.hpp"
#include "world/exit_door.hpp"

namespace {

using grave::DragonYard;

constexpr double passage = 240, pit = 480;

class BoneDragonIntro : public DragonYard {
public:
    void SetUp() override
    {
        DragonYard::SetUp();
        enter("room_bone_dragon_intro");
    }
    exit_door* pit_door() const { return static_cast<exit_door*>(rt::Class::find("graved_door1_1").first()); }
};

TEST_F(BoneDragonIntro, TheSacrificeRaisesTheSkullAndItsDeathOpensTheWayOn)
{
    ASSERT_TRUE(pit_door());
    EXPECT_FALSE(pit_door()->active) << "the way on is shut";
    put_hero(238, passage);
    steps(3);
    EXPECT_TRUE(core::run_held()) << "the run timer stops on the rotten floor";
    ASSERT_LT(until([] { return rt::count<cultist1>() == 2; }, 40), 40) << "two cultists walk in";
    ASSERT_LT(until([&] { return hero->y > 400; }, 200), 200) << "the floor gave way under the hero";
    ASSERT_LT(until([] { return rt::count<cultist1_ritual>() == 2; }, 600), 600) << "both reach their places";
    ASSERT_LT(until([] { return !core::run_held(); }, 600), 600) << "the run goes on once the first has died";

    put_hero(572, pit);
    step();
    EXPECT_EQ(g::view_l, 208);
    EXPECT_EQ(g::view_r, 640);
    EXPECT_TRUE(rt::exists<cultist1_ritual_soul>());
    put_hero(300, pit);
    ASSERT_LT(until([] { return rt::exists<bone_skull>(); }, 300), 300) << "the skull rises";
    const double score = g::current_score;
    steps(60);
    EXPECT_FALSE(pit_door()->active) << "not while the skull lives";
    bone_skull& skull = *rt::first<bone_skull>();
    skull.deliver(skull.hp + 5, 0);
    ASSERT_LT(until([] { return !rt::exists<bone_skull>(); }, 60), 60);
    EXPECT_EQ(g::current_score - score, 24);
    ASSERT_LT(until([&] { return pit_door()->active; }, 300), 300) << "the door opens once the skull is dead";
    // Past the zone beyond the far door, the pit's door shuts again behind him, at once.
    put_hero(826, pit);
    step();
    EXPECT_TRUE(pit_door()->active) << "not while he stands left of it";
    put_hero(842, pit);
    steps(2);
    EXPECT_FALSE(pit_door()->active);
    EXPECT_EQ(pit_door()->image, 0);
}

} // namespace
