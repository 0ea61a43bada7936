// The two shops and the Vault through the real game, by the player's keys: buying with silver and souls, the
// gift, the sigil, placing artifacts on the grid (a 2 x 2 one evicting what it covers), the sigil ceremony, the
// shelf that scrolls, and what the Vault writes back when it is left.
#include "combat/player.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/neighbours.hpp"
#include "core/save_file.hpp"
#include "drive/harness.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/inventories.hpp"
#include "hub/shop.hpp"
#include "hub/vault.hpp"
#include "text/language_files.hpp"
#include "text_fit.hpp"

#include "runtime/files/files.hpp"

#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class Shops : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        // The way out leads to the hub; a plain stand-in when the hub's own room is not part of the build.
        if (!rt::Room::find("room_hub")) {
            rt::RoomPlan plan;
            plan.name = "room_hub";
            rt::define_room(plan);
        }
        // The hub switches the combat keys off while it is shown; a test that ends there must not leave them off.
        g::controls = g::controls_factory;
        g::gamepad_current = g::gamepad_factory;
        core::global_stats_reset();
        hub::artifact_create();
        hub::character_inventory_create();
        g::global_stats[23] = g::global_stats[29] = g::global_stats[22] = 1; // the help was read before
        g::character = core::cls::hero_classes[0].get();
    }
    void tap(const char* key, int after = 22)
    {
        h->press(key);
        h->steps(after);
    }
    std::unique_ptr<drive::Harness> h;
};

TEST_F(Shops, TheTradingPostGivesItsGiftSellsTheSigilAndTurnsAwayAnEmptyPurse)
{
    g::global_stats[core::silver] = 40;
    h->room("room_shop");
    h->steps(40);
    auto* cursor = rt::first<shop_artifact_selector>();
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(cursor->active);
    EXPECT_EQ(rt::count<shop_artifact>(), 6);

    tap("enter", 60); // the gift under the cursor: no question
    EXPECT_EQ(g::item_access[0], hub::owned_new);
    EXPECT_EQ(g::global_stats[core::shop_rows_left], 29);
    EXPECT_EQ(rt::first<shop>()->message_number, 6);
    EXPECT_TRUE(cursor->active);

    tap("right"); // 60 silver for the drop of blood: more than 40
    tap("enter", 10);
    EXPECT_EQ(rt::first<shop>()->message_number, 3);
    EXPECT_TRUE(cursor->active);
    EXPECT_FALSE(hub::owned(8));

    h->steps(20); // the confirm's cool-down
    g::global_stats[core::silver] = 400;
    rt::each<shop_artifact>([](shop_artifact& a) { a.no_buy = false; });
    tap("down");
    tap("down"); // the sigil: third shelf row, second column
    tap("enter", 10);
    ASSERT_EQ(rt::first<shop>()->message_number, 2);
    tap("escape", 20); // back on the question buys nothing
    EXPECT_EQ(g::global_stats[core::silver], 400);
    tap("enter", 10);
    tap("enter", 40);
    EXPECT_EQ(g::global_stats[core::silver], 80);
    EXPECT_EQ(g::global_stats[core::sigils], 1);
    EXPECT_FALSE(hub::owned(hub::sigil));
    EXPECT_EQ(g::item_shop[29][0], 0);
    // What the rest no longer covers turns red at once.
    rt::each<shop_artifact>([](shop_artifact& a) {
        if (!a.sold_out) {
            EXPECT_EQ(a.no_buy, a.price() > 80) << a.item_number;
        }
    });
}

TEST_F(Shops, TheSecretShopSellsForSouls)
{
    h->room("room_secret_shop");
    h->steps(40);
    tap("enter", 10);
    EXPECT_EQ(rt::first<shop>()->message_number, 10); // no souls
    g::global_stats[core::souls] = 1;
    rt::each<shop_artifact>([](shop_artifact& a) {
        a.check_price();
        a.no_buy = false;
    });
    h->steps(30);
    tap("enter", 10);
    tap("enter", 40);
    EXPECT_EQ(g::item_access[48], hub::owned_new);
    EXPECT_EQ(g::global_stats[core::souls], 0);
    EXPECT_EQ(g::global_stats[core::secret_rows_left], 5);
    EXPECT_EQ(g::secret_item_shop[0][0], 0);
}

TEST_F(Shops, ATwoByTwoArtifactEvictsWhatItCoversAndTheGridReachesTheHero)
{
    for (int id : {0, 4, 25}) g::item_access[static_cast<std::size_t>(id)] = hub::owned_new;
    h->room("room_vault");
    h->steps(40);
    auto* cursor = rt::first<vault_artifact_selector>();
    ASSERT_TRUE(cursor && cursor->active);
    EXPECT_EQ(rt::count<vault_inventory_slot>(), 4); // no sigil waits: only the open slots stay
    EXPECT_EQ(g::item_access[0], hub::owned_seen);   // the cursor rests on it

    tap("enter", 30); // lift the drop of fire; it finds slot 0
    tap("enter", 20); // and drop it
    tap("down");      // the silver cross, 1 x 2 (three artifacts: one a shelf row)
    tap("enter", 30);
    tap("enter", 20);
    vault_inventory* v = hub::vault();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->current_inventory, (core::Row{0, 4, -1, 4}));

    tap("down"); // the barrel of doom fits nowhere free: it takes the block and sends both home
    tap("enter", 30);
    tap("enter", 40);
    EXPECT_EQ(v->current_inventory, (core::Row{25, 25, 25, 25}));
    EXPECT_EQ(rt::count<vault_inventory_artifact>(), 1);
    int grey = 0;
    rt::each<vault_artifact>([&](vault_artifact& a) { grey += a.grey_bg; });
    EXPECT_EQ(grey, 1);

    tap("escape", 40); // leave: the grid becomes the hunter's inventory
    EXPECT_EQ(hub::hunter_inventory()[0], 25);
    EXPECT_EQ(hub::hunter_inventory()[3], 25);
    EXPECT_EQ(g::item_active[25], 1);
    EXPECT_EQ(g::item_active[0], 0);
    EXPECT_EQ(hub::cowgirl_inventory()[0], -1);
}

TEST_F(Shops, ASigilOpensTheNextSlotForEveryHero)
{
    g::global_stats[core::sigils] = 1;
    h->room("room_vault");
    h->steps(3);
    ASSERT_EQ(rt::count<vault_inventory_slot>(), 5);
    h->steps(600);
    EXPECT_EQ(g::global_stats[core::vault_slots], 5);
    EXPECT_EQ(g::global_stats[core::sigils], 0);
    EXPECT_FALSE(rt::exists<vault_sigil_add>());
    int shown = 0;
    rt::each<vault_inventory_slot>([&](vault_inventory_slot& s) { shown += s.visible; });
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(rt::first<vault_artifact_selector>()->active);
}

TEST_F(Shops, ALongShelfScrollsAndOneStepTakesOneAction)
{
    for (int id = 0; id < 57; ++id) g::item_access[static_cast<std::size_t>(id)] = hub::owned_seen;
    h->room("room_vault");
    h->steps(40);
    for (int i = 0; i < 9; ++i) tap("right");
    EXPECT_GT(rt::view().x, 0);

    // The key-item toggle and a confirm in one step: one of them acts, and only one cursor is ever made.
    h->hold("v");
    h->hold("enter");
    h->steps(1);
    h->release("enter");
    h->release("v");
    h->steps(60);
    EXPECT_EQ(rt::count<vault_artifact_selector>(), 1);
    EXPECT_EQ(rt::count<vault_artifact_placer>(), 0);
    ASSERT_TRUE(hub::vault()->show_quest_items);

    // No key item is owned: the shelf is empty, and a confirm there leaves the cursor awake.
    tap("enter", 5);
    auto* cursor = rt::first<vault_artifact_selector>();
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->active);
    tap("v", 60);
    EXPECT_FALSE(hub::vault()->show_quest_items);
    EXPECT_EQ(rt::count<vault_artifact>(), 56);
}

TEST_F(Shops, SevenWaresStandThreeToARowAndTheCursorWrapsRound)
{
    g::item_shop[23][0] = 1; // one row of a later group: seven on sale, ahead of the rest
    h->room("room_shop");
    h->steps(40);
    std::vector<std::pair<double, double>> places;
    rt::each<shop_artifact>([&](shop_artifact& a) { places.emplace_back(a.x, a.y); });
    const std::vector<std::pair<double, double>> expected{{147, 35}, {187, 35}, {227, 35}, {147, 83},
                                                          {187, 83}, {227, 83}, {147, 131}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(rt::first<shop_artifact>()->my_item, 60); // the battery's row comes first

    auto* cursor = rt::first<shop_artifact_selector>();
    struct Move {
        const char* key;
        double x, y;
    };
    const Move moves[] = {{"left", 227, 35}, {"right", 147, 35}, {"up", 147, 131},
                          {"down", 147, 35}, {"right", 187, 35}, {"up", 187, 83}};
    for (const Move& m : moves) {
        tap(m.key, 24);
        EXPECT_EQ(cursor->x, m.x) << m.key;
        EXPECT_EQ(cursor->y, m.y) << m.key;
    }
}

TEST_F(Shops, AFullTradingPostScrollsAndTheCounterKeepsItsPlaceOnScreen)
{
    for (core::Row& row : g::item_shop) row[0] = 1; // every group opened
    h->room("room_shop");
    h->steps(40);
    EXPECT_EQ(rt::count<shop_artifact>(), 30);
    auto* counter = rt::first<shop_silver>();
    auto* keeper = rt::first<shop>();
    ASSERT_TRUE(counter && keeper);
    for (int i = 0; i < 9; ++i) tap("right", 24);
    h->steps(60);
    const double vx = rt::view().x;
    EXPECT_GT(vx, 0);
    EXPECT_LE(vx, rt::world().room_width() - 384);
    EXPECT_EQ(counter->x, vx + counter->xstart);
    EXPECT_EQ(keeper->x, vx + keeper->xstart);
    // The tenth ware stands within the screen, 33 px or more from its right edge.
    EXPECT_LE(rt::first<shop_artifact_selector>()->x, vx + 384 - 33);
    tap("right", 120); // wrap to the first column: the view follows back
    EXPECT_EQ(rt::view().x, 0);
}

TEST_F(Shops, ASquarePlacerWrapsRoundAtTheGridsRightEdge)
{
    g::global_stats[core::vault_slots] = 8; // two rows of four
    g::item_access[25] = hub::owned_seen;
    h->room("room_vault");
    h->steps(40);
    tap("enter", 30);
    auto* placer = rt::first<vault_artifact_placer>();
    ASSERT_TRUE(placer && placer->resting);
    const double left = placer->x;
    tap("right", 24);
    EXPECT_EQ(placer->x, left + 17);
    tap("right", 24);
    EXPECT_EQ(placer->x, left + 34);
    tap("right", 24); // both rows would leave the slots: back to the left-most place
    EXPECT_EQ(placer->x, left);
    const double top = placer->y;
    tap("down", 24); // only two rows are open: it stays
    EXPECT_EQ(placer->y, top);
}

TEST_F(Shops, ABoughtAndPlacedArtifactChangesTheHeroAfterARelaunch)
{
    ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
    g::current_save = 1;
    g::item_shop[13][0] = 1; // the dire bat wing's group, opened by a first clear
    g::global_stats[core::silver] = 240;
    h->room("room_shop");
    h->steps(40);
    tap("enter", 10); // the bat wing stands first on the shelf
    tap("enter", 40);
    ASSERT_TRUE(hub::owned(18));
    tap("escape", 90); // farewell, fade, the hub

    h->room("room_vault");
    h->steps(40);
    tap("enter", 30);
    tap("enter", 20);
    tap("escape", 40);
    ASSERT_EQ(hub::hunter_inventory()[0], 18);
    ASSERT_TRUE(core::save());

    // The next launch: fresh tables, then the slot.
    hub::artifact_create();
    hub::character_inventory_create();
    ASSERT_EQ(g::item_active[18], 0);
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats[core::silver], 0);
    EXPECT_EQ(g::item_shop[13][0], 0);
    EXPECT_EQ(g::item_access[18], hub::owned_seen); // looked at in the Vault
    EXPECT_EQ(g::item_active[18], 1);
    auto* hero = static_cast<player*>(core::cls::hero_classes[0].get().create(100, 100, {}));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->air_jump_max, 2); // the wing's extra jump in the air
}

TEST_F(Shops, EveryShelfAndDescriptionReadsInEveryLanguage)
{
    h->room("room_start"); // the start-up reads the text tables
    h->steps(2);
    for (core::Row& row : g::item_shop) row[0] = 1; // every group of the trading post opened
    g::global_stats[core::souls] = 5;
    g::global_stats[23] = g::global_stats[29] = g::global_stats[22] = 1;
    for (int id = 0; id < 57; ++id) g::item_access[static_cast<std::size_t>(id)] = hub::owned_seen;
    const struct {
        const char* room;
        int wares; // how many to walk the cursor over, each one's description shown
    } screens[] = {{"room_vault", 12}, {"room_shop", 12}, {"room_secret_shop", 6}};
    for (const auto& screen : screens)
        for (int l = 0; l < txt::language_count; ++l) {
            g::translation = l;
            h->room(screen.room);
            h->steps(40);
            const std::string at = std::string(txt::language_codes[l]) + " " + screen.room;
            for (int k = 0; k < screen.wares; ++k) {
                text_fit::expect_readable([&] { h->steps(1); }, at + " ware " + std::to_string(k));
                tap("right", 24);
            }
        }
}

} // namespace
