// The Ghost Town's challenges as its details page shows them before a run and its results page pays them after:
// 21,400 points, 1,280 kills and 1:20:00, each met at its figure and missed just short of it.
#include "missions_fixture.hpp"

#include "missions/mission_end.hpp"
#include "missions/mission_start.hpp"

using namespace missions;
using fixture::Missions;

TEST_F(Missions, TheGhostTownsDetailsPageShowsItsThreeChallenges)
{
    g::current_mission = 4;
    h->room("room_mission_start");
    ASSERT_NE(rt::first<mission_challenge_score>(), nullptr);
    EXPECT_EQ(rt::first<mission_challenge_score>()->value, "21400");
    EXPECT_EQ(rt::first<mission_challenge_kills>()->value, "1280");
    EXPECT_EQ(rt::first<mission_challenge_time>()->value, "1:20:00.00");
}

TEST_F(Missions, TheGhostTownsResultsPayEachChallengeAtItsFigureAndNotJustShortOfIt)
{
    struct Case {
        double score, kills, minutes, seconds;
        bool met;
    };
    for (const Case c : {Case{21400, 1280, 79, 59, true}, Case{21399, 1279, 80, 0, false}}) {
        game_controller* run = run_in(4);
        ASSERT_NE(run, nullptr);
        g::global_stats[core::start_point] = 0;
        g::total_score = c.score;
        g::monster_kill_count = c.kills;
        auto* t = rt::first<::timer>();
        t->timer_hours = c.minutes >= 60 ? 1 : 0, t->timer_minutes = c.minutes - 60 * t->timer_hours;
        t->timer_seconds = c.seconds, t->timer_ms = 0;
        h->room("room_victory");
        const auto* v = rt::first<mission_victory>();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->score_gold, c.met) << c.score;
        EXPECT_EQ(v->kills_gold, c.met) << c.kills;
        EXPECT_EQ(v->time_gold, c.met) << c.minutes << ":" << c.seconds;
    }
}
