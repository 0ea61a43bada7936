// The creature won by the pilot from its park, plain and enhanced, by the hunter, a beast and a mage, after a
// quick-load in the middle of each fight: the plain one's fall dissolves the fog over a way out; the enhanced one
// leaves the soul, whose taking gives the achievement and then the way out.
#include "creature_soul.hpp"
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "content/town/creature/creature.hpp"
#include "core/globals.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"
#include "town/offline_store.hpp"

namespace {

class CreatureRun : public journey::Journey, public ::testing::WithParamInterface<int> {
protected:
    /// Into the fight until the creature is hurt, then the pause menu's Load Quicksave: the arena's save, taken as
    /// the hero came in, gives the whole fight again.
    void quick_load_in_the_fight()
    {
        ASSERT_TRUE(route::play(*p, {mission::routes::creature_hurt()})) << p->failure();
        ASSERT_TRUE(flow::quick_load(*p)) << p->failure();
        EXPECT_FALSE(rt::exists<creature>()) << "back before the creature came";
        EXPECT_EQ(g::current_kills, 0);
    }
};

TEST_P(CreatureRun, ThePlainCreatureFallsAndItsFogLetsHimOut)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_creature", -1, 4));
    ASSERT_NO_FATAL_FAILURE(quick_load_in_the_fight());
    ASSERT_TRUE(route::play(*p, mission::routes::creature(false))) << p->failure();
    p->shot("creature_won");
    EXPECT_EQ(room(), "room_creature");
    EXPECT_EQ(rt::world().count(rt::Class::of<street_fog_door>()), 1) << "one of the two fog banks has dissolved";
    EXPECT_EQ(g::current_kills, 1) << "the creature's one kill, counted once after the load";
    EXPECT_GE(g::current_score, 1200) << "and its 1200";
    RecordProperty("steps", p->steps_taken());
}

TEST_P(CreatureRun, TheEnhancedCreatureLeavesTheSoulAndTheAchievement)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_creature_elite", -1, 4));
    const town_test::OfflineStore store; // plugged in once the game has started, as a player's storefront is
    ASSERT_NO_FATAL_FAILURE(quick_load_in_the_fight());
    ASSERT_TRUE(route::play(*p, mission::routes::creature(true))) << p->failure();
    p->shot("creature_elite_won");
    ASSERT_NO_FATAL_FAILURE(journey::expect_enhanced_creature_soul(store.steam));
    RecordProperty("steps", p->steps_taken());
}

std::string name(const ::testing::TestParamInfo<int>& info) { return journey::heroes[info.param]; }

#ifdef MK_PLAYTHROUGH_SMALL
INSTANTIATE_TEST_SUITE_P(Heroes, CreatureRun, ::testing::Values(int(hub::hunter)), name);
#else
INSTANTIATE_TEST_SUITE_P(Heroes, CreatureRun,
                         ::testing::Values(int(hub::hunter), int(hub::werewolf), int(hub::sorceress)), name);
#endif

} // namespace
