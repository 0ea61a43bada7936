// Gold, silver, loot boxes, the stands, souls and map scrolls, taken by the yard's hero.
#include "combat/hero_poses.hpp"
#include "combat/score_ui.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "runtime/data.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/language_files.hpp"
#include "text/text_tables.hpp"
#include "world/collectibles.hpp"
#include "world/find_labels.hpp"
#include "world/gold_pickups.hpp"
#include "world/loot_boxes.hpp"
#include "world/stands.hpp"
#include "yard.hpp"

namespace {

/// The yard with a run under way in mission 1: five silver spots and three collectibles, nothing banked.
class Loot : public Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        // The finds are named in the game's own words.
        txt::load_text_files(rt::find_data_dir() / "text");
        txt::global_text();
        g::translation = txt::english;
        txt::set_fonts();
        score_numbers();
        g::current_mission = 1;
        g::mission_stats = core::Table(core::mission_count, core::Row(core::mission_record_size, 0.0));
        run = rt::create<game_controller>(0, 0);
        run->mission_silver_container.assign(5, 0);
        run->mission_items_container.assign(3, 0);
        run->mission_silver = 0;
        put(400, 224);
        g::total_score = 0;
    }
    void TearDown() override
    {
        rt::Ref<game_controller>(run).destroy();
        g::current_mission = 0;
        g::translation = -1;
        Yard::TearDown();
    }
    /// Lays a pickup on the hero and lets it be touched and pay out.
    template <class T> T* on_hero(double dy = -8)
    {
        return rt::create<T>(hero().x, hero().y + dy, rt::layer_or_create("Bonuses", 150));
    }

    /// The picture is the last one drawn, so the view is set a step ahead.
    void look(const std::string& name, double x)
    {
        rt::view().x = x;
        rt::view().y = 72;
        h.steps(1);
        shot(name, x);
    }

    game_controller* run = nullptr;
};

} // namespace

TEST_F(Loot, GoldIsWorthTheNumberInItsSpriteAndPaysOnce)
{
    EXPECT_EQ(digits_of("spr_bonus_score_12"), 12);
    auto* gold = on_hero<bonus_score_01>();
    const rt::Ref<> gold_kept = gold; // its memory goes with it: ask the handle
    gold->sprite = rt::Sprite::find("spr_bonus_score_12");
    gold->on_create();
    EXPECT_EQ(gold->score_plus, g::score_array[12]);
    EXPECT_EQ(g::score_array[12], 28);
    h.steps(2);
    EXPECT_TRUE(gold->taken) << "touched, white, not yet paid";
    EXPECT_EQ(g::total_score, 0);
    look("gold_taken", hero().x - 192);
    h.steps(9);
    EXPECT_FALSE(static_cast<bool>(gold_kept));
    EXPECT_EQ(g::total_score, 28) << "paid once though the hero stood on it throughout";
}

TEST_F(Loot, SilverAtASpotPaysScoreAndSilverAndMarksTheSpot)
{
    struct Case {
        int spot;
        bool banked;
        double score, silver;
        int marked; // the spot marked in the run, or 0
    };
    for (const Case& c :
         {Case{3, false, 80, 80, 3}, Case{3, true, 80, 0, 0}, Case{0, false, 80, 0, 0}, Case{9, false, 80, 80, 0}}) {
        SCOPED_TRACE(c.spot);
        g::total_score = run->mission_silver = 0;
        run->mission_silver_container.assign(5, 0);
        g::mission_stats[1][41 + 3] = c.banked ? 1 : 0;
        auto* coin = on_hero<bonus_silver_4>();
        const rt::Ref<> coin_kept = coin; // its memory goes with it: ask the handle
        coin->spot_number = c.spot;       // as a room's preset would, before the taken test
        h.steps(12);
        EXPECT_FALSE(static_cast<bool>(coin_kept));
        EXPECT_EQ(g::total_score, c.score);
        EXPECT_EQ(run->mission_silver, c.silver);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(run->mission_silver_container[k - 1], k == c.marked ? 1 : 0) << "spot " << k;
        EXPECT_EQ(rt::count<bonus_score_09>(), 0);
    }
}

TEST_F(Loot, SilverCannotBeTakenInItsFirstStepAndBankedSilverTurnsToGold)
{
    auto* coin = on_hero<bonus_silver_2>();
    coin->touch_hero(*rt::first<player_playable>());
    EXPECT_FALSE(coin->taken) << "before its taken test";
    EXPECT_EQ(coin->silver_plus, 40);

    hero().x += 200; // away, so the gold is left lying
    g::mission_stats[1][41 + 2] = 1;
    auto* banked = rt::create<bonus_silver_4>(600, 200);
    const rt::Ref<> banked_kept = banked; // its memory goes with it: ask the handle
    banked->spot_number = 2;
    h.steps(2);
    EXPECT_FALSE(static_cast<bool>(banked_kept));
    ASSERT_EQ(rt::count<bonus_score_09>(), 1);
    EXPECT_EQ(rt::first<bonus_score_09>()->score_plus, 80);
}

TEST_F(Loot, ALootBoxBurstsIntoItsLootOnItsOwnFloor)
{
    hero().x += 300;
    auto* plain = rt::create<lootbox0>(600, 216);
    const rt::Ref<> plain_kept = plain; // its memory goes with it: ask the handle
    auto* spot = rt::create<lootbox1>(700, 216);
    const rt::Ref<> spot_kept = spot; // its memory goes with it: ask the handle
    spot->spot_number = 3;
    EXPECT_TRUE(rt::collision_point<platform_unstable>(600 - 16, 216)) << "a plank on its top";
    EXPECT_TRUE(rt::collision_point<platform_unstable>(600 + 15, 216));
    look("loot_boxes", 500);
    const int floor = plain->box().bottom;
    for (auto* box : {static_cast<lootbox0*>(plain), static_cast<lootbox0*>(spot)})
        for (int i = 0; i < 4; ++i) {
            box->deliver(1, 0);
            h.steps(6);
        }
    EXPECT_FALSE(static_cast<bool>(plain_kept));
    EXPECT_FALSE(static_cast<bool>(spot_kept));
    EXPECT_FALSE(rt::collision_point<platform_unstable>(600, 216)) << "the plank goes with the box";
    ASSERT_EQ(rt::count<bonus_score_01>(), 1);
    EXPECT_EQ(rt::first<bonus_score_01>()->box().bottom, floor);
    ASSERT_EQ(rt::count<bonus_silver_1>(), 1);
    auto* silver = rt::first<bonus_silver_1>();
    EXPECT_EQ(silver->spot_number, 3);
    EXPECT_EQ(silver->box().bottom, floor);
    EXPECT_EQ(silver->layer(), rt::find_layer("Bonuses"));
    look("loot_boxes_broken", 500);
}

TEST_F(Loot, TheStandsTakeThemselvesAway)
{
    auto* stand = rt::create<buy_hp>(hero().x, hero().y);
    const rt::Ref<> stand_kept = stand; // its memory goes with it: ask the handle
    auto* extra = rt::create<quicksave_extra>(hero().x, hero().y);
    const rt::Ref<> extra_kept = extra; // its memory goes with it: ask the handle
    EXPECT_FALSE(static_cast<bool>(stand_kept));
    EXPECT_FALSE(static_cast<bool>(extra_kept));
    EXPECT_EQ(rt::count<bonus_buy>(), 0);
}

TEST_F(Loot, ASoulGathersShowsItselfAndIsCounted)
{
    auto* soul = on_hero<bonus_soul>(-16);
    const rt::Ref<> soul_kept = soul; // its memory goes with it: ask the handle
    soul->item_n = 2;
    int shown = 0;
    for (int t = 1; t <= 200 && !shown; ++t) {
        h.steps(1);
        if (soul->active)
            shown = t;
        else
            EXPECT_FALSE(soul->taken);
        if (t == 60) look("soul_gathering", hero().x - 192), ++t; // the look takes a step
    }
    EXPECT_GE(shown, 90);
    EXPECT_LE(shown, 194);
    EXPECT_TRUE(soul->visible);
    h.steps(1);
    EXPECT_TRUE(soul->taken);
    h.steps(9);
    EXPECT_FALSE(static_cast<bool>(soul_kept));
    EXPECT_EQ(run->mission_items_container, (game_controller::Flags{0, 1, 0}));
    ASSERT_EQ(rt::count<bonus_item_up>(), 1);
    look("soul_label", hero().x - 192);
}

TEST_F(Loot, TheFirstScrollIsExplainedAndLaterOnesOnlyNamed)
{
    for (int first : {1, 0}) {
        SCOPED_TRACE(first);
        g::global_stats[112] = first ? 0 : 1;
        auto* scroll = on_hero<bonus_scroll_map>();
        const rt::Ref<> scroll_kept = scroll; // its memory goes with it: ask the handle
        scroll->item_n = 1 + first;
        h.steps(11);
        EXPECT_FALSE(static_cast<bool>(scroll_kept));
        EXPECT_EQ(run->mission_items_container[static_cast<std::size_t>(first)], 1);
        auto* label = rt::first<bonus_item_up>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->item_text, txt::text(g::message_text, 45));
        EXPECT_FALSE(label->item_text.empty()) << "the label names the find";
        EXPECT_EQ(static_cast<bool>(label->my_text_message), first == 1);
        EXPECT_EQ(rt::count<player_pause_marker>(), first);
        if (first) look("scroll_label", hero().x - 192);
        h.steps(first ? 149 : 150);
        EXPECT_EQ(rt::count<bonus_item_up>(), 0);
        EXPECT_EQ(rt::count<text_scroll>(), first) << "the window opens as the label ends";
        rt::each<text_scroll>([](text_scroll& w) { w.destroy(); });
        rt::each<player_pause_marker>([](player_pause_marker& m) { m.destroy(); });
        h.steps(2);
    }
    // A scroll without a number is still named and marks nothing.
    run->mission_items_container.assign(3, 0);
    auto* loose = on_hero<bonus_scroll_map>();
    const rt::Ref<> loose_kept = loose; // its memory goes with it: ask the handle
    h.steps(11);
    EXPECT_FALSE(static_cast<bool>(loose_kept));
    EXPECT_EQ(run->mission_items_container, (game_controller::Flags{0, 0, 0}));
    EXPECT_EQ(rt::count<bonus_item_up>(), 1);
}
