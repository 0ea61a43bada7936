// The Burial Grounds won for the first time with everything found: its three collectibles (the sigil the clear
// pays, the map scroll of the hell area, the Supreme Overseer's soul), its silver to the last coin with the four
// challenges' pay, its chests, and what the clear opens.
#include "missions_fixture.hpp"

#include "missions/mission_end.hpp"
#include "missions/mission_map.hpp"

using namespace missions;
using fixture::Missions;

TEST_F(Missions, AFullFirstClearOfTheBurialGroundsPaysTheSigilBanksTheScrollAndSoulAndCompletesIt)
{
    ASSERT_EQ(goal(3, collectible_count), 3);
    game_controller* c = run_in(3);
    ASSERT_NE(c, nullptr);
    // Every find of the mission: 840 silver over its 23 spots, its 8 chests, the scroll and the soul.
    c->mission_silver = 840;
    c->mission_silver_container.assign(23, 1);
    c->mission_chests_found = 8;
    c->mission_chest_container.assign(8, 1);
    c->mission_items_container.assign(3, 0);
    c->mission_items_container[1] = 1; // the scroll
    c->mission_items_container[2] = 1; // the soul
    c->restarts = 0;
    g::total_score = 17700;
    g::monster_kill_count = 841;
    auto* t = rt::first<::timer>();
    t->timer_hours = 0, t->timer_minutes = 59, t->timer_seconds = 59, t->timer_ms = 0;
    h->room("room_victory");
    auto* v = rt::first<mission_victory>();
    ASSERT_NE(v, nullptr);

    EXPECT_TRUE(v->first_clear);
    EXPECT_EQ(stat(3, collectible_got), 1) << "collectible 0 is the sigil of the first clear";
    EXPECT_EQ(stat(3, collectible_got + 1), 1) << "the scroll";
    EXPECT_EQ(stat(3, collectible_got + 2), 1) << "the soul";
    EXPECT_EQ(g::global_stats[core::sigils], 1) << "the sigil waits for the Vault";
    EXPECT_EQ(g::global_stats[core::souls], 1);
    EXPECT_EQ(v->draw_item, (std::vector<int>{reward_scroll, reward_soul})) << "the run's own finds are shown";
    EXPECT_TRUE(v->score_gold && v->kills_gold && v->restarts_gold && v->time_gold) << "an hour less a second";
    EXPECT_EQ(stat(3, silver_banked), 1000) << "the spots and the four challenges make the mission's silver";
    EXPECT_EQ(stat(3, chests_banked), 8);
    EXPECT_EQ(completion(3), 100);
    EXPECT_EQ(g::mission_access[4], 1) << "the clear opens the next mission";
    EXPECT_EQ(g::mission_access[7], 1) << "the scroll opens the river";

    // On disk as it stands, the sigil still waiting.
    core::fresh_save();
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats[core::sigils], 1);
    EXPECT_EQ(stat(3, collectible_got), 1);
    EXPECT_EQ(g::mission_access[4], 1);
}
