// The artifact tables as the start-up builds them: what each artifact is, who may use it, which lines describe
// it, which shop rows a new game offers, and which artifacts the hero in play carries.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/neighbours.hpp"
#include "core/save_file.hpp"
#include "drive/harness.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/inventories.hpp"

#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Artifacts : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        core::global_stats_reset();
        hub::artifact_create();
        hub::character_inventory_create();
    }
    std::unique_ptr<drive::Harness> h;
};

std::vector<int> on_shelf(const core::Table& rows, bool secret)
{
    std::vector<int> out;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r][0] == 1 && (secret || rows[r][1] == -1)) out.push_back(static_cast<int>(r));
    return out;
}

TEST_F(Artifacts, EachArtifactHasItsCellsLinesAndHeroes)
{
    struct Case {
        int id, w, h, size_class, colour;
        std::vector<int> lines;
        const char* heroes; // who may use it, by hero index
    };
    const Case cases[] = {
        {0, 1, 1, 1, 1, {1, 0, 0}, "111111"},          {4, 1, 2, 2, 2, {1, 2, 0}, "110000"},
        {18, 1, 2, 2, 2, {2, 14, 0, 15, 1}, "111111"}, // an advantage, then a drawback
        {25, 2, 2, 3, 3, {2, 23, 0, 24, 1}, "110000"}, {35, 1, 1, 1, 1, {2, 35, 0, 36, 0}, "001100"}, // two advantages
        {36, 1, 2, 2, 2, {1, 8, 0}, "001100"},  // the frozen vessel's line
        {49, 1, 2, 2, 2, {1, 51, 0}, "001111"}, // the mask's last two characters are never read
        {52, 2, 2, 3, 3, {1, 56, 0}, "000011"},        {54, 1, 2, 2, 2, {1, 55, 0}, "000011"},
        {55, 2, 2, -1, 3, {1, 58, 0}, "111111"}, // the sigil: off the shelf
        {62, 1, 2, 2, 4, {1, 60, 2}, "111111"},  // a key item's copy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const hub::ItemSize s = g::item_size[static_cast<std::size_t>(c.id)];
        EXPECT_EQ(s.w, c.w);
        EXPECT_EQ(s.h, c.h);
        EXPECT_EQ(s.size_class, c.size_class);
        EXPECT_EQ(g::item_color[static_cast<std::size_t>(c.id)], c.colour);
        EXPECT_EQ(g::item_text[static_cast<std::size_t>(c.id)], c.lines);
        for (int hero = 0; hero < 6; ++hero) EXPECT_EQ(hub::usable_by(c.id, hero), c.heroes[hero] == '1') << hero;
    }
}

TEST_F(Artifacts, EveryArtifactHasAPictureAndKeyCopiesShareTheirs)
{
    for (int id = 0; id < 69; ++id) EXPECT_TRUE(hub::artifact_sprite_assign(id)) << id;
    EXPECT_EQ(hub::artifact_sprite_assign(60).name(), "spr_artifact_057");
    EXPECT_EQ(hub::artifact_sprite_assign(57), hub::artifact_sprite_assign(60));
    EXPECT_EQ(hub::artifact_sprite_assign(64).name(), "spr_artifact_058");
    EXPECT_EQ(hub::artifact_sprite_assign(65).name(), "spr_artifact_059");
    EXPECT_EQ(hub::artifact_sprite_assign(5).name(), "spr_artifact_005");
    EXPECT_FALSE(hub::artifact_sprite_assign(69));
}

TEST_F(Artifacts, ANewGameOffersTheStartingRowsAndEverySecretRow)
{
    EXPECT_EQ(on_shelf(g::item_shop, false), (std::vector<int>{24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(on_shelf(g::secret_item_shop, true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(g::item_shop[24][3], 0);  // the gift
    EXPECT_EQ(g::item_shop[29][2], 55); // the sigil for 320
    EXPECT_EQ(g::item_shop[29][3], 320);
    for (const core::Row& r : g::secret_item_shop) EXPECT_EQ(r[3], 1);
    for (int id = 0; id < 69; ++id) EXPECT_FALSE(hub::owned(id));
}

TEST_F(Artifacts, TheFlagsFollowTheInventoryOfTheHeroInPlay)
{
    hub::hunter_inventory()[0] = hub::hunter_inventory()[1] = 25; // a 2 x 2 over slots 0-3
    hub::hunter_inventory()[2] = hub::hunter_inventory()[3] = 25;
    hub::hunter_inventory()[4] = 9;
    hub::cowgirl_inventory()[0] = 9;
    hub::cowgirl_inventory()[1] = 21;

    g::character = {};
    hub::character_inventory_assign();
    EXPECT_EQ(std::count(g::item_active.begin(), g::item_active.end(), 1.0), 0);

    g::character = core::cls::hero_classes[0].get();
    ASSERT_TRUE(g::character);
    hub::character_inventory_assign();
    EXPECT_EQ(g::item_active[25], 1);
    EXPECT_EQ(g::item_active[9], 1);
    EXPECT_EQ(std::count(g::item_active.begin(), g::item_active.end(), 1.0), 2);

    g::character = core::cls::hero_classes[1].get();
    hub::character_inventory_assign();
    EXPECT_EQ(g::item_active[25], 0);
    EXPECT_EQ(g::item_active[9], 1);
    EXPECT_EQ(g::item_active[21], 1);
}

TEST_F(Artifacts, ASaveKeepsOwnershipSaleStatesAndAShortShopListKeepsTheRest)
{
    g::item_access[57] = hub::owned_new;
    g::item_shop[20][0] = 1; // a group opened by a first clear
    g::item_shop[24][0] = 0; // the gift taken
    const std::string text = core::save_text();
    hub::artifact_create();
    ASSERT_TRUE(core::load_text(text));
    EXPECT_TRUE(hub::owned(57));
    EXPECT_FALSE(hub::owned(58)); // each copy of a key item is owned on its own
    EXPECT_EQ(g::item_shop[20][0], 1);
    EXPECT_EQ(g::item_shop[24][0], 0);
    EXPECT_EQ(g::item_shop[24][2], 0); // the rebuilt columns stand
    EXPECT_EQ(g::item_shop[29][3], 320);

    ASSERT_TRUE(core::load_text(R"({"shop": [1, 1]})"));
    EXPECT_EQ(g::item_shop[0][0], 1);
    EXPECT_EQ(g::item_shop[2][0], 0);
    EXPECT_EQ(g::item_shop[29][0], 1); // past the short list: the default
}

} // namespace
