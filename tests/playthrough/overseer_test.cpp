// The Overseer won by the pilot from the catacombs above it, by each hero but the locked warlock, carrying the
// four Ritual Candles: the candles end the ghost, the lever drops the hero to the chapel, whose fight opens the way to
// the warlock's prison while he is locked; and the seam leads to the enhanced chapel, whose fight leaves the
// soul and the achievement.
#include "journey.hpp"
#include "mission.hpp"

#include "content/graveyard/baphometh/baphometh.hpp"
#include "content/graveyard/levels/baphometh_intro.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/storefront/offline.hpp"
#include "core/storefront/services.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/hub_stats.hpp"
#include "hub/inventories.hpp"
#include "runtime/world.hpp"

#include <string>

namespace {

class Overseer : public journey::Journey, public ::testing::WithParamInterface<int> {
protected:
    /// Into the catacombs with the four Ritual Candles in the pack, the warlock still locked.
    void into_catacombs()
    {
        ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_baphometh_intro", hub::warlock, 3));
        core::Row& inventory = g::inventory[static_cast<std::size_t>(hub::hero_index(g::character))];
        ASSERT_GE(inventory.size(), 4u);
        for (int i = 0; i < 4; ++i) inventory[static_cast<std::size_t>(i)] = 61 + i;
        hub::character_inventory_assign();
        h->room("room_baphometh_intro");
        h->steps(60);
        ASSERT_EQ(room(), "room_baphometh_intro");
        ASSERT_NE(rt::first<graveb_ghost>(), nullptr);
        ASSERT_EQ(rt::first<graveb_ghost>()->charges, 4) << "the candles are carried";
    }
    /// The catacombs' goals one by one, with a look at where each leaves him.
    bool cross(bool everything)
    {
        const route::Route r = mission::routes::baphometh_intro(everything);
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i].passage) {
                p->step(30); // past the drop's flash
                p->shot("catacombs_" + std::to_string(i + 1) + "_way_in");
            }
            if (!route::play(*p, {r[i]})) return false;
            p->shot("catacombs_" + std::to_string(i + 1));
        }
        return true;
    }
    bool leave(const std::string& from, int limit = 600)
    {
        for (int i = 0; i < limit && room() == from; ++i) p->step();
        return room() != from;
    }
};

TEST_P(Overseer, TheCandlesEndTheGhostTheLeverLeadsToTheChapelAndItsWinOpensThePrison)
{
    ASSERT_NO_FATAL_FAILURE(into_catacombs());
    ASSERT_TRUE(cross(false)) << p->failure();
    EXPECT_FALSE(rt::exists<graveb_ghost>()) << "the fourth candle dispelled it";
    ASSERT_TRUE(leave("room_baphometh_intro"));
    ASSERT_EQ(room(), "room_baphometh");
    // The chapel keeps the catacombs' tally: the pair's kills and score, read before the way on.
    route::Route fight = mission::routes::baphometh(false);
    const route::Goal way_on = fight.back();
    fight.pop_back();
    ASSERT_TRUE(route::play(*p, fight)) << p->failure();
    p->shot("chapel_won");
    EXPECT_EQ(g::current_kills, 3) << "two knights and the Overseer";
    EXPECT_EQ(g::level_score, 1080);
    EXPECT_EQ(g::current_score, g::level_score) << "the knights, the Overseer and the catacombs' gold";
    RecordProperty("score", std::to_string(g::current_score));
    ASSERT_TRUE(route::play(*p, {way_on})) << p->failure();
    ASSERT_TRUE(leave("room_baphometh"));
    EXPECT_EQ(room(), "room_warlock_unlock") << "the locked warlock's prison comes next";
    RecordProperty("steps", p->steps_taken());
}

TEST_P(Overseer, TheSeamLeadsToTheEnhancedChapelWhoseWinLeavesTheSoulAndTheAchievement)
{
    ASSERT_NO_FATAL_FAILURE(into_catacombs());
    // A storefront that has the player's stats, to see the achievement reach it.
    core::OfflineSteam steam;
    steam.request_stats();
    core::set_steam_service(&steam);
    g::on_steam = true;
    struct Unplug {
        ~Unplug()
        {
            g::on_steam = false;
            core::set_steam_service(nullptr);
        }
    } unplug;
    ASSERT_TRUE(cross(true)) << p->failure();
    ASSERT_TRUE(leave("room_baphometh_intro"));
    ASSERT_EQ(room(), "room_baphometh_elite");
    p->shot("enhanced_chapel");
    route::Route fight = mission::routes::baphometh_elite(false);
    fight.pop_back(); // the way on leads to the third graveyard, which is not built yet
    ASSERT_TRUE(route::play(*p, fight)) << p->failure();
    ASSERT_TRUE(route::play(*p, {route::stand("at the way on", rt::Class::find("grave_door_exitb").first()->box())}))
        << p->failure();
    p->shot("enhanced_chapel_won");
    const game_controller* c = core::level_controller();
    ASSERT_NE(c, nullptr);
    ASSERT_GE(c->mission_items_container.size(), 3u);
    EXPECT_EQ(c->mission_items_container[2], 1) << "the soul is among the run's finds";
    EXPECT_EQ(steam.unlocked.count("ELITE_OVERSEER"), 1u) << "the enhanced Overseer's achievement";
    RecordProperty("steps", p->steps_taken());
}

TEST_P(Overseer, WithoutACandleTheGhostWakesAtTheShaftsFootAndIsOutrunUpTheSteps)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_baphometh_intro", hub::warlock, 3));
    ASSERT_NE(rt::first<graveb_ghost>(), nullptr);
    ASSERT_EQ(rt::first<graveb_ghost>()->charges, 0);
    bool woke = false;
    route::Route r = mission::routes::baphometh_intro_chased();
    for (std::size_t i = 0; i < r.size(); ++i) {
        ASSERT_TRUE(route::play(*p, {r[i]})) << p->failure();
        if (const graveb_ghost* gh = rt::first<graveb_ghost>(); gh && gh->active) woke = true;
        if (i == 2) p->shot("chased_on_the_landing");
    }
    EXPECT_TRUE(woke) << "it woke and chased him to the landing";
    ASSERT_TRUE(leave("room_baphometh_intro"));
    EXPECT_EQ(room(), "room_baphometh");
    RecordProperty("steps", p->steps_taken());
}

#ifdef MK_PLAYTHROUGH_SMALL
INSTANTIATE_TEST_SUITE_P(Heroes, Overseer, ::testing::Values(int(hub::hunter)), journey::hero_name);
#else
INSTANTIATE_TEST_SUITE_P(Heroes, Overseer,
                         ::testing::Values(int(hub::hunter), int(hub::cowgirl), int(hub::reptile), int(hub::werewolf),
                                           int(hub::sorceress)),
                         journey::hero_name);
#endif

} // namespace
