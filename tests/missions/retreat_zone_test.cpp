// The retreat zone and the midpoint marker in a level, with a plain hero and the keyboard.
#include "missions_fixture.hpp"

#include "combat/monster.hpp"
#include "missions/mission_end.hpp"
#include "missions/start_cards.hpp"
#include "test_hero.hpp"
#include "text/arrow_up_text.hpp"
#include "text/got_it_windows.hpp"
#include "text/question_windows.hpp"

#include "runtime/input/input.hpp"

using namespace missions;
using fixture::Missions;

namespace {
// Puts a test_hero on mission 1 into the retreat test room; each test begins 40 steps after entry.
class RetreatZone : public Missions {
protected:
    void SetUp() override
    {
        Missions::SetUp();
        g::current_mission = 1;
        g::level_type = 3;
        g::character = rt::Class::of<test_hero>();
        g::player_pause = g::monster_pause = false;
        h->room("room_missions_retreat_test");
        h->steps(40); // landed, and the room's fade has gone
    }
    void TearDown() override
    {
        // g::character is a global and outlives the harness, so it is cleared here or the next
        // test would start with this hero.
        g::character = {};
        Missions::TearDown();
    }
    event_retreat& zone() { return *rt::first<event_retreat>(); }
};
} // namespace

TEST_F(RetreatZone, ConfirmIsTakenOnlyAfterEighteenStepsOnTheGroundAndAsksBeforeLeaving)
{
    ASSERT_TRUE(rt::exists<test_hero>());
    EXPECT_TRUE(rt::exists<arrow_up_text>()) << "the prompt stands over the zone";
    // The 40 set-up steps may already have run the count up, so it starts again from 0: 15 steps,
    // the tap's one and one more make 17, one short of 18.
    zone().confirm_delay = 0;
    h->steps(15);
    tap("z"); // confirm is the jump key: the zone's wall keeps the hero on the ground
    h->steps(1);
    EXPECT_TRUE(zone().active) << "17 steps in the zone: confirm is ignored";
    h->steps(3);
    tap("z");
    h->steps(1); // confirm counts on release
    EXPECT_FALSE(zone().active);
    EXPECT_TRUE(g::player_pause);
    h->steps(15);
    ASSERT_TRUE(rt::exists<text_retreat>());
    h->steps(62);  // the window takes input a second after it opens
    tap("escape"); // no, for now
    h->steps(30);
    EXPECT_FALSE(rt::exists<text_retreat>());
    EXPECT_FALSE(g::player_pause) << "the hero can move once the question has closed";
    h->steps(30);
    EXPECT_TRUE(zone().active) << "and the zone listens again";
}

// The prompt that stood after set-up goes, and the count reads 0 even after 5 more steps in the
// zone, so the wait for confirm makes no headway.
TEST_F(RetreatZone, NoPromptWhileAMonsterIsInView)
{
    rt::create<monster>(300, 176, rt::find_layer("Monsters"));
    h->steps(5);
    EXPECT_FALSE(rt::exists<arrow_up_text>());
    EXPECT_EQ(zone().confirm_delay, 0);
}

TEST_F(RetreatZone, AMidpointUnlocksItsStartPointOnceAndIsGoneOnTheNextVisit)
{
    auto* marker = rt::first<event_mission_midpoint1>();
    ASSERT_NE(marker, nullptr);
    rt::first<test_hero>()->x = rt::first<test_hero>()->real_x = 496;
    // The unlock comes later than 5 steps after the move and no later than 15.
    h->steps(5);
    EXPECT_EQ(stat(1, midpoint_reached), 0) << "10 steps after the touch";
    h->steps(10);
    EXPECT_EQ(stat(1, midpoint_reached), 1);
    EXPECT_TRUE(rt::exists<text_midpoint>());
    EXPECT_FALSE(rt::exists<event_mission_midpoint1>());
    core::fresh_save();
    // The fresh save wiped the value in memory, so a 1 after loading must come from the disk.
    ASSERT_TRUE(core::load());
    EXPECT_EQ(stat(1, midpoint_reached), 1) << "saved at once";
    h->room("room_missions_retreat_test");
    h->steps(1);
    EXPECT_FALSE(rt::exists<event_mission_midpoint1>());
}

TEST_F(RetreatZone, SayingYesLeavesForTheRetreatScreenWhichBanksTheRun)
{
    core::level_controller()->mission_silver = 35;
    core::level_controller()->mission_silver_container.assign(14, 0);
    core::level_controller()->mission_silver_container[3] = 1;
    // Sets the count to its threshold so that enter is taken at once instead of after 18 steps.
    zone().confirm_delay = 18;
    tap("enter");
    h->steps(1);
    ASSERT_FALSE(zone().active);
    h->steps(15 + 62);
    ASSERT_TRUE(rt::exists<text_retreat>());
    tap("up"); // from no to yes
    tap("enter");
    // steps_until_room returns its limit of 80 when the room never comes, so the bound of 62 also
    // proves the arrival.
    EXPECT_LE(steps_until_room("room_retreat", 80), 62);
    EXPECT_EQ(g::global_stats[core::silver], 35);
    // Spot 3 of the run's container lands in the mission's column spot_taken + 3.
    EXPECT_EQ(stat(1, spot_taken + 3), 1);
    EXPECT_FALSE(rt::exists<game_controller>());
}
