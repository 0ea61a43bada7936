// A new save slot, played through the keyboard: the hero choice in the hub, the welcome, each hero's course from
// its first section to the prize room, the prize chest, and the Vault door that opens on the way home.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "core/storefront/offline.hpp"
#include "core/storefront/storefront.hpp"
#include "course_runner.hpp"
#include "hub/hub_controller.hpp"
#include "hub/hub_doors.hpp"
#include "hub/hub_selector.hpp"
#include "runtime/files/files.hpp"
#include "text/language_files.hpp"
#include "ui/desktop.hpp"
#include "world/chests.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using course::Runner;

class NewSlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
        ui::desktop() = ui::Desktop{};
        ui::desktop().language = "en";
        run = std::make_unique<Runner>(Runner{*h});
    }
    void TearDown() override
    {
        run.reset();
        h.reset();
    }
    std::string room() const { return rt::world().room().name(); }
    void wait_for_room(const std::string& name, int limit)
    {
        for (int i = 0; i < limit && room() != name; ++i) h->steps(1);
        ASSERT_EQ(room(), name);
    }
    /// From the first room through the language choice and the main menu to a new game in slot 1.
    void new_game()
    {
        h->room("room_start");
        wait_for_room("room_main_menu", 600);
        h->steps(80);
        run->tap("enter", 48); // the language
        run->tap("enter", 40); // Start Game
        run->tap("enter", 30); // slot 1, empty
        wait_for_room("room_hub", 120);
    }
    /// The hero choice: steps to the hero's card and takes him.
    void choose(int hero_index)
    {
        h->steps(280);
        auto* sel = rt::first<hub_player_selector>();
        ASSERT_NE(sel, nullptr);
        for (int i = 0; i < 6 && hub::cards[static_cast<std::size_t>(sel->current_card)].hero != hero_index; ++i) {
            run->tap("left", 1);
            h->steps(31);
        }
        ASSERT_EQ(hub::cards[static_cast<std::size_t>(sel->current_card)].hero, hero_index);
        run->tap("enter", 1);
        h->steps(120);
    }

    /// Plays the course of the hero in play; true once he stands in the prize room.
    void play_course(int hero_index)
    {
        Runner& r = *run;
        const bool gunner = hero_index == hub::hunter || hero_index == hub::cowgirl;
        const bool beast = hero_index == hub::reptile || hero_index == hub::werewolf;
        r.step(60);
        // 0: the door back by the first wall.
        ASSERT_TRUE(r.go_through()) << "first section: hero at " << (r.hero() ? r.hero()->x : -1) << " in " << room()
                                    << ", door " << (r.door_here() ? r.door_here()->x : -1);
        // 1: plain attacks on a wooden dummy.
        ASSERT_TRUE(r.fight([&] { r.attack(); })) << "attack lesson";
        ASSERT_TRUE(r.go_through());
        // 2: armour: a charged shot or a double attack up close.
        ASSERT_TRUE(r.fight([&] { beast ? (r.attack(), r.step(6), r.attack()) : r.charged(); }, 30)) << "armour";
        ASSERT_TRUE(r.go_through());
        // 3: the force field, crossed by the hero's evade.
        {
            const double left = rt::view().x;
            r.walk_to(left + 200);
            h->hold("right");
            for (int i = 0; i < 200 && r.hero()->x < left + 240; ++i) r.step();
            r.tap("c", 2);
            for (int i = 0; i < 120 && r.hero()->x < left + 300; ++i) r.step();
            h->release("right");
            ASSERT_GT(r.hero()->x, left + 290) << "through the field";
            ASSERT_TRUE(r.go_through());
        }
        // 4: the hunter's grenade (a Wrath attack), a plastic dummy or an armoured one for the others.
        if (hero_index == hub::hunter) {
            ASSERT_TRUE(r.fight([&] {
                if (r.hero()->ult_charge < r.hero()->ult_charge_chunk) {
                    r.gather_wrath(r.hero()->ult_charge_chunk);
                    r.walk_to(rt::view().x + 166);
                    r.face(+1);
                }
                r.tap("s", 40);
            })) << "grenade lesson";
        } else {
            ASSERT_TRUE(r.fight([&] { beast ? (r.attack(), r.step(6), r.attack()) : r.charged(); }, 30));
        }
        ASSERT_TRUE(r.go_through());
        // 5: Retribution for the beasts, the force shield for the mages, an ice dummy for the gunners.
        if (gunner) {
            ASSERT_TRUE(r.fight([&] { r.charged(); }, 30)) << "last lesson";
        } else if (beast) {
            ASSERT_TRUE(r.fight([&] {
                if (!r.hero()->ult_on) {
                    r.gather_wrath(r.hero()->ult_charge_max);
                    r.walk_to(rt::view().x + 170);
                    r.face(+1);
                    r.tap("a", 60);
                }
                r.attack();
            })) << "Retribution lesson";
        } else {
            const double left = rt::view().x;
            r.walk_to(left + 100);
            ASSERT_EQ(r.hero()->hp, 0) << "the course takes every hit point";
            ASSERT_TRUE(r.gather_wrath(r.hero()->ult_charge_chunk));
            h->hold("v");
            for (int i = 0; i < 600 && r.hero()->hp < 1; ++i) r.step();
            h->release("v");
            ASSERT_GE(r.hero()->hp, 1) << "the shield recharged";
            for (int i = 0; i < 400 && !r.door_open(); ++i) r.step();
        }
        ASSERT_TRUE(r.door_open());
        ASSERT_TRUE(r.go_through());
        ASSERT_EQ(room(), "room_tutorial_prize");
    }

    /// Breaks the prize chest, takes its artifact and goes home through the door it opens.
    void take_prize()
    {
        Runner& r = *run;
        r.step(40);
        r.walk_to(170);
        r.face(+1);
        for (int i = 0; i < 40 && rt::Class::of<bonus_chest_item_closed>().first(); ++i) r.tap("x", 12);
        r.walk_to(196);
        r.step(90);
        ASSERT_TRUE(r.door_open()) << "the way home opens once the artifact is taken";
        ASSERT_TRUE(r.go_through());
        wait_for_room("room_hub", 60);
    }

    std::unique_ptr<drive::Harness> h;
    std::unique_ptr<Runner> run;
};

/// The welcome's first button sends the hero straight to his course.
void start_training(drive::Harness& h, Runner& r)
{
    h.steps(70);
    r.tap("enter", 1);
    for (int i = 0; i < 200 && rt::world().room().name() == "room_hub"; ++i) h.steps(1);
}

TEST_F(NewSlot, ChooseTheHunterTrainTakeThePrizeAndTheVaultOpens)
{
    core::OfflineSteam steam; // the storefront that hears of the training and the Vault
    core::set_steam_service(&steam);
    ASSERT_NO_FATAL_FAILURE(new_game());
    core::connect_storefront(core::Storefront::steam);
    EXPECT_FALSE(g::character) << "a new slot opens the hero choice";
    EXPECT_EQ(g::controls[5], -1) << "no attack key in the hub";
    ASSERT_NO_FATAL_FAILURE(choose(hub::hunter));
    ASSERT_TRUE(rt::Class::find("hub_text_welcome").first()) << "the first choice offers training";
    start_training(*h, *run);
    ASSERT_EQ(room(), "room_tutorial_hunter");
    EXPECT_EQ(g::level_type, core::training);
    EXPECT_NE(g::controls[5], -1) << "the combat keys are back in the course";
    ASSERT_NO_FATAL_FAILURE(play_course(hub::hunter));
    ASSERT_NO_FATAL_FAILURE(take_prize());

    EXPECT_EQ(g::global_stats[core::hub_prize_chest], 1) << "the gunners' prize is taken";
    EXPECT_EQ(g::item_access[4], 2) << "the Silver Cross is owned and new";
    EXPECT_EQ(g::global_stats[hub::welcome_shown], 1);
    auto* hero = run->hero();
    ASSERT_NE(hero, nullptr);
    auto* training = rt::first<hub_door_training>();
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(hero->x, training->box().right + 8) << "back at the training door";
    EXPECT_EQ(g::global_stats[core::vault_door], 1) << "the first artifact calls the Vault door";
    for (int i = 0; i < 300 && !rt::exists<hub_door_vault>(); ++i) h->steps(1);
    EXPECT_TRUE(rt::exists<hub_door_vault>()) << "the hero faces the door from beside it: it opens";
    EXPECT_FALSE(rt::exists<hub_door_vault_closed>());
    EXPECT_EQ(g::global_stats[core::vault_door], 2);
    EXPECT_FALSE(g::player_pause) << "the opening's hold is over";
    EXPECT_TRUE(steam.unlocked.count("TUTORIAL_FC")) << "left the prize room through its door";
    EXPECT_TRUE(steam.unlocked.count("VAULT_OPEN"));
    core::set_steam_service(nullptr);
    g::on_steam = false;
}

class EveryCourse : public NewSlot, public ::testing::WithParamInterface<int> {};

TEST_P(EveryCourse, CanBeFinishedThroughTheKeyboard)
{
    const int hero_index = GetParam();
    ASSERT_NO_FATAL_FAILURE(new_game());
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
    ASSERT_NO_FATAL_FAILURE(choose(hero_index));
    start_training(*h, *run);
    ASSERT_EQ(room(), hub::training_room(hero_index).name());
    ASSERT_NO_FATAL_FAILURE(play_course(hero_index));
    ASSERT_NO_FATAL_FAILURE(take_prize());
    RecordProperty("steps_through_course", run->budget);
    const int group = hero_index == hub::hunter || hero_index == hub::cowgirl     ? 0
                      : hero_index == hub::reptile || hero_index == hub::werewolf ? 1
                                                                                  : 2;
    EXPECT_EQ(g::global_stats[core::hub_prize_chest + group], 1);
    EXPECT_EQ(g::item_access[static_cast<std::size_t>(g::hub_chest[static_cast<std::size_t>(group)])], 2);
}

std::string hero_name(const ::testing::TestParamInfo<int>& info)
{
    static const std::array<const char*, 6> names{"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Heroes, EveryCourse,
                         ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf, hub::sorceress,
                                           hub::warlock),
                         hero_name);

} // namespace
