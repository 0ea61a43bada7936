#include "combat/score_ui.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/progress_tables.hpp"
#include "missions/mission_tables.hpp"
#include "text/got_it_windows.hpp"
#include "text/tables/artifact_text.hpp"
#include "text/text_tables.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/loot_records.hpp"
#include "world_fixture.hpp"
#include "yard.hpp"

namespace {

/// A mission run in the yard: mission 1 with its level controller and a clean record row.
class ChestRun : public Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        saved_stats = g::mission_stats;
        saved_24 = g::global_stats[24];
        g::current_mission = 1;
        if (g::mission_stats.size() < 2) core::default_mission_stats_reset();
        for (double& e : g::mission_stats[1]) e = 0;
        g::global_stats[24] = 1;
        score_numbers();
        lc = rt::create<game_controller>(0, 0);
        // A mission's spots as its tables would size them.
        lc->mission_chest_container = lc->checkpoint_chest_container = game_controller::Flags(5, 0.0);
        lc->mission_silver_container = lc->checkpoint_silver_container = game_controller::Flags(10, 0.0);
    }
    void TearDown() override
    {
        if (lc) lc.destroy();
        g::mission_stats = saved_stats;
        g::global_stats[24] = saved_24;
        g::current_mission = 0;
        Yard::TearDown();
    }

    /// Breaks the chest at (x, y) open and walks the hero into it; returns once its loot is recorded.
    void loot(double x, double y)
    {
        rt::Instance* closed = rt::collision_point<bonus_chest_closed>(x, y - 4);
        ASSERT_NE(closed, nullptr);
        static_cast<bonus_chest_closed*>(closed)->deliver(0, 0); // a hit of no damage opens it too
        h.steps(5);
        ASSERT_NE(rt::collision_point<bonus_chest_open>(x, y - 4), nullptr);
        put(x, y - 1, 1);
        h.steps(15);
        EXPECT_EQ(rt::collision_point<bonus_chest_open>(x, y - 4), nullptr);
    }

    rt::Ref<game_controller> lc;
    core::Table saved_stats;
    double saved_24 = 0;
};

} // namespace

TEST_F(ChestRun, ABankedSpotStandsInAsAScoreChestAndPaysOnlyItsScore)
{
    struct Case {
        const char* what;
        int record; // entry of the mission's row that marks the spot banked, or -1
        rt::Instance* (*place)(double x, double y, int spot);
        int spot;
        double score;
        bool replaced;
    };
    auto silver = [](double x, double y, int spot) -> rt::Instance* {
        auto* c = rt::create<bonus_chest_silver_closed>(x, y);
        c->spot_number = spot;
        return c;
    };
    auto item = [](double x, double y, int spot) -> rt::Instance* {
        auto* c = rt::create<bonus_chest_item_closed>(x, y);
        c->spot_number = spot;
        return c;
    };
    auto hidden = [](double x, double y, int spot) -> rt::Instance* {
        auto* c = rt::create<bonus_chest_silver_inactive>(x, y);
        c->spot_number = spot;
        return c;
    };
    const Case cases[] = {
        {"silver spot 3 banked", 44, silver, 3, 200, true}, {"item spot 2 banked", 73, item, 2, 250, true},
        {"silver spot 3 fresh", -1, silver, 3, 200, false}, {"silver without a spot", 41, silver, 0, 200, false},
        {"hidden silver banked", 42, hidden, 1, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double& e : g::mission_stats[1]) e = 0;
        if (c.record >= 0) g::mission_stats[1][static_cast<std::size_t>(c.record)] = 1;
        rt::Ref<> chest = c.place(300, 240, c.spot);
        h.steps(1);
        EXPECT_EQ(!chest, c.replaced);
        rt::Instance* now = rt::collision_point<bonus_chest_closed>(300, 236);
        if (!now) now = rt::collision_point<bonus_chest_inactive>(300, 236);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->is<bonus_chest_score_closed>() || now->is<bonus_chest_score_inactive>(), c.replaced);
        EXPECT_EQ(dynamic_cast<chest_fields&>(*now).score_to_add, c.score);
        now->destroy();
        h.steps(1);
    }
}

TEST_F(ChestRun, AChestPaysItsArtifactOnceARunEvenAcrossARestart)
{
    const double x = 520, y = 240;
    if (g::mission_chests.size() < 2) missions::mission_stats_reset();
    auto place = [&] {
        auto* c = rt::create<bonus_chest_item_closed>(x, y);
        c->spot_number = 1;
        h.steps(1);
    };
    place();
    const double score_before = g::total_score;
    loot(x, y);
    EXPECT_EQ(lc->mission_chests_found, 1);
    EXPECT_EQ(lc->mission_chest_container.at(0), 1);
    EXPECT_EQ(g::total_score - score_before, 250);
    EXPECT_EQ(rt::count<bonus_item_up>(), 1) << "the first find was explained before: the label only";
    EXPECT_EQ(rt::count<text_mission_item>(), 0);
    // The label names the artifact that the mission's table puts in its first chest, and shows its icon.
    const int artifact = static_cast<int>(g::mission_chests.at(1).at(0));
    ASSERT_GE(artifact, 0);
    const bonus_item_up* label = rt::first<bonus_item_up>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->item_text, txt::text(g::item_name, artifact));
    EXPECT_TRUE(label->item_sprite);

    // The checkpoint lights after the find; a restart brings the room's chests back, and the find with them.
    lc->checkpoint_save();
    lc->mission_chests_found = 7; // whatever happened after the checkpoint is undone by the restart
    lc->restart = true;
    h.room("room_world_mechanisms");
    h.steps(2);
    ASSERT_TRUE(lc);
    EXPECT_EQ(lc->mission_chests_found, 1);
    place();
    EXPECT_NE(rt::collision_point<bonus_chest_score_closed>(x, y - 4), nullptr);
    loot(x, y);
    EXPECT_EQ(lc->mission_chests_found, 1) << "the spot has paid already in this run";
}

TEST_F(ChestRun, SilverGoesToTheMissionAndTheFirstFindOpensTheWindow)
{
    g::global_stats[24] = 0;
    auto* c = rt::create<bonus_chest_silver_closed>(600, 240);
    c->spot_number = 2;
    h.steps(1);
    loot(600, 240);
    EXPECT_EQ(lc->mission_silver, 100);
    EXPECT_EQ(lc->mission_silver_container.at(1), 1);
    ASSERT_EQ(rt::count<text_mission_item>(), 1);
    EXPECT_FALSE(rt::first<text_mission_item>()->message_item);
    EXPECT_EQ(rt::first<text_mission_item>()->silver_text, "100");
    EXPECT_EQ(rt::count<bonus_silver_up>(), 0);
}

TEST_F(Yard, AHiddenChestAppearsBreaksOpenAndLeavesItsEmptyLook)
{
    score_numbers();
    auto* hidden = rt::create<bonus_chest_inactive>(560, 240);
    h.steps(1);
    hidden->on_user(bonus_chest_inactive::activate_op);
    h.steps(1);
    auto* closed = rt::first<bonus_chest_closed>();
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->score_to_add, 150);
    h.steps(70);
    // Hits within 4 steps of each other open it once, 4 steps after the last.
    closed->deliver(0, 0);
    h.steps(2);
    closed->deliver(5, 0);
    h.steps(3);
    EXPECT_EQ(rt::count<bonus_chest_open>(), 0);
    h.steps(1);
    EXPECT_EQ(rt::count<bonus_chest_open>(), 1);
    h.steps(70);
    shot("chest_gold_full", 560 - 192);
    const double score_before = g::total_score;
    put(560, 239, 1);
    h.steps(12);
    EXPECT_EQ(g::total_score - score_before, 150);
    EXPECT_EQ(rt::count<bonus_chest_open>(), 0);
    put(400, 224, 30);
    shot("chest_gold_looted", 560 - 192);
}

TEST_F(Yard, TheHubPrizeChestGivesItsArtifactAtOnce)
{
    if (g::item_access.size() < 69) g::item_access.resize(69, 1);
    const double before = g::global_stats[13];
    const double access = g::item_access.at(static_cast<std::size_t>(g::hub_chest[1]));
    chest_give_item(1, 300, 240);
    EXPECT_EQ(g::global_stats[13], 1);
    EXPECT_EQ(g::item_access.at(static_cast<std::size_t>(g::hub_chest[1])), 2);
    EXPECT_EQ(rt::count<bonus_item_up>(), 1);
    g::global_stats[13] = before;
    g::item_access[static_cast<std::size_t>(g::hub_chest[1])] = access;
}

// A find is numbered by its room: each kind reads the spot its placed field gives, and one the room leaves
// unnumbered keeps its kind's own (none for silver, -1 for an item chest), as do the finds that code makes.
class PlacedFinds : public fixture::Yard {};

TEST_F(PlacedFinds, TakeTheSpotTheirRoomGivesThem)
{
    struct Case {
        const char* cls;
        int field; // 0: the room gives none
        int spot;
    };
    const Case cases[] = {
        {"bonus_silver_2", 4, 4},           {"bonus_chest_silver_closed", 5, 5}, {"bonus_chest_silver_inactive", 6, 6},
        {"bonus_chest_item_closed", 2, 2},  {"bonus_chest_item_inactive", 3, 3}, {"bonus_silver_2", 0, 0},
        {"bonus_chest_item_closed", 0, -1},
    };
    fixture::Plan plan("room_placed_finds", 768, 216);
    plan.wall(0, 192, 768, 24).hero(16, 176);
    double x = 64;
    for (const Case& c : cases) {
        plan.put(c.cls, x += 96, 176);
        if (c.field)
            plan.room.layers[1].instances.back().fields.push_back({.name = "spot_number", .number = double(c.field)});
    }
    plan.define();
    enter("room_placed_finds", 0);
    x = 64;
    for (const Case& c : cases) {
        x += 96;
        int spot = -99;
        rt::world().each(rt::Class::find(c.cls), [&](rt::Instance& i) {
            if (i.x != x) return;
            if (auto* coin = dynamic_cast<bonus_silver_4*>(&i)) spot = coin->spot_number;
            if (auto* chest = dynamic_cast<chest_fields*>(&i)) spot = chest->spot_number;
        });
        EXPECT_EQ(spot, c.spot) << c.cls << " at " << x;
    }
    // Made by code while no room places it, a find keeps the spot its maker gives it.
    auto* coin = rt::create<bonus_silver_2>(600, 176);
    EXPECT_EQ(coin->spot_number, 0);
}
