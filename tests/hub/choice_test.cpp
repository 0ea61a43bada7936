// The hero choice and the welcome: the cards skip locked heroes, the opening takes no input for its first 270
// steps, the welcome's two buttons and Back, and the pause menu's "Select Another Character".
#include "hub/hub_selector.hpp"
#include "hub/hub_welcome.hpp"
#include "hub_fixture.hpp"
#include "text_fit.hpp"
#include "ui/pause.hpp"

#include <string>
#include <vector>

namespace {

// Plays the hero choice through the keyboard and reads the outcome back from g::character, the
// focused card and the current room. Entering the hub at entry 0 leaves no hero in play, which
// brings up the selector; the opening has to run out before a tap counts. Flags that decide
// whether the welcome appears are therefore written before the hero is taken.
class Choice : public HubTest {
protected:
    hub_player_selector* selector() { return rt::first<hub_player_selector>(); }
    int card_hero() { return hub::cards[static_cast<std::size_t>(selector()->current_card)].hero; }
    // Notes the hero after each tap, so the starting card is not in the result. The 31 steps let
    // one card change end before the next tap.
    std::vector<int> walk(const char* key, int n)
    {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            tap(key, 31);
            seen.push_back(card_hero());
        }
        return seen;
    }
    // The default 280 steps outlast the 270 of the opening; Enter then takes whichever card is in
    // focus, the hunter's in a fresh slot.
    void choose_first(int wait = 280)
    {
        enter(0, {}, wait);
        tap("enter", 120);
    }
};

TEST_F(Choice, LockedHeroesAreSkippedBothWays)
{
    enter(0, {}, 280);
    ASSERT_EQ(card_hero(), hub::hunter);
    // The third step wraps round to the hunter: a fresh slot has three heroes to show, and the
    // locked ones between them take no tap.
    EXPECT_EQ(walk("left", 3), (std::vector<int>{hub::sorceress, hub::werewolf, hub::hunter}));
    EXPECT_EQ(walk("right", 3), (std::vector<int>{hub::werewolf, hub::sorceress, hub::hunter}));
    // The flags change while the selector already stands, so each press has to look at them anew.
    // With one hero left the search goes full circle.
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = i == hub::hunter ? 1 : 0;
    EXPECT_EQ(walk("left", 2), (std::vector<int>{hub::hunter, hub::hunter})) << "one hero: the same card";
}

TEST_F(Choice, TheOpeningTakesNoInputForItsFirst270Steps)
{
    // 260 steps and two taps of 5 make 270, so both keys fall inside the opening. The 20 steps
    // that follow put the next Enter past it.
    enter(0, {}, 260);
    tap("enter", 5);
    tap("left", 5);
    EXPECT_FALSE(g::character);
    EXPECT_EQ(card_hero(), hub::hunter);
    h->steps(20);
    tap("enter", 5);
    EXPECT_EQ(g::character, rt::Class::find("hunter"));
}

TEST_F(Choice, AKeyHeldFromTheScreenBeforeChoosesNothing)
{
    // Held through the opening, as from the slot screen's confirm, and let go once the card shows.
    for (const char* key : {"enter", "right"}) {
        // No settling steps: the key must be down from the first step in the room. It is let go at
        // step 280, when a selector that read held keys would already have reacted.
        enter(0, {}, 0);
        h->hold(key);
        h->steps(280);
        h->release(key);
        h->steps(40);
        EXPECT_FALSE(g::character) << key;
        EXPECT_EQ(card_hero(), hub::hunter) << key;
    }
    tap("enter", 5);
    EXPECT_EQ(g::character, rt::Class::find("hunter")) << "a fresh press chooses";
}

TEST_F(Choice, ChoosingPutsTheHeroWhereHisFigureStoodAndOffersTrainingOnce)
{
    g::inventory[hub::hunter][0] = 4;
    g::global_stats[core::vault_slots_max] = 12;
    auto* figure = rt::Class::find("hub_player_hunter").first();
    choose_first();
    figure = rt::Class::find("hub_player_hunter").first();
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->x, figure->x);
    EXPECT_FALSE(figure->visible) << "the hero stands in his figure's place";
    EXPECT_EQ(g::item_active[4], 1) << "the hero's artifacts are worked out";
    EXPECT_TRUE(rt::exists<hub_text_welcome>());
    EXPECT_TRUE(g::player_pause);
}

TEST_F(Choice, TheWelcomeStartsTrainingOrLetsTheHeroGo)
{
    // The keys go in one after the other: Down moves to the second button, and Escape skips from
    // either button.
    struct Row {
        std::vector<const char*> keys;
        const char* room;
    };
    for (const Row& r : std::vector<Row>{{{"enter"}, "room_tutorial_hunter"},
                                         {{"down", "enter"}, "room_hub"},
                                         {{"escape"}, "room_hub"},
                                         {{"down", "escape"}, "room_hub"}}) {
        // The first row leaves welcome_shown set, so without a new save the next row would get no
        // welcome at all.
        core::fresh_save();
        choose_first();
        h->steps(70);
        for (const char* k : r.keys) tap(k, 2);
        h->steps(120);
        SCOPED_TRACE(r.keys.back());
        EXPECT_EQ(rt::world().room().name(), r.room);
        EXPECT_EQ(g::global_stats[hub::welcome_shown], 1);
        if (std::string(r.room) == "room_hub") {
            EXPECT_FALSE(g::player_pause) << "skipping frees the hero at once";
            EXPECT_FALSE(rt::exists<hub_text_welcome>());
        } else {
            EXPECT_EQ(g::hub_entry, 1) << "back at the training door";
            EXPECT_EQ(g::level_type, core::training);
        }
    }
    core::fresh_save();
    g::global_stats[hub::welcome_shown] = 1;
    choose_first();
    EXPECT_FALSE(rt::exists<hub_text_welcome>()) << "offered once a slot";
    EXPECT_FALSE(g::player_pause);
}

TEST_F(Choice, SelectAnotherCharacterFromThePauseMenu)
{
    // Keeps the welcome away, which would otherwise pause the hero and take the keys meant for the
    // pause menu.
    g::global_stats[hub::welcome_shown] = 1;
    choose_first();
    tap("left", 5); // walk a step: the hero is free
    tap("escape", 30);
    ASSERT_TRUE(rt::exists<struct pause>());
    tap("down", 2); // Continue, then Select Another Character
    tap("enter", 60);
    EXPECT_FALSE(rt::exists<struct pause>());
    EXPECT_FALSE(g::character);
    EXPECT_EQ(hero(), nullptr);
    ASSERT_TRUE(selector()->active);
    EXPECT_EQ(card_hero(), hub::hunter) << "the card of the hero that was in play";
    // Only 60 + 20 steps have passed since the menu's choice, far fewer than 270: this second
    // choice does not make the player sit through the opening again.
    h->steps(20);
    tap("left", 31); // the sorceress
    tap("enter", 120);
    EXPECT_EQ(g::character, rt::Class::find("sorceress"));
    EXPECT_EQ(rt::count<player>(), 1);
    EXPECT_FALSE(g::player_pause);
}

TEST_F(Choice, EveryCardReadsInEveryLanguage)
{
    for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = 1;
    enter(0, {}, 280);
    ASSERT_TRUE(selector()->card_shown);
    for (std::size_t c = 0; c < hub::cards.size(); ++c) {
        selector()->focus(static_cast<int>(c));
        for (int l = 0; l < txt::language_count; ++l) {
            g::translation = l;
            // Made anew for each language and before the step, so it holds just what that one step
            // draws.
            text_fit::Watch drawn;
            h->steps(1);
            const std::string at = std::string(txt::language_codes[l]) + " " + hub::cards[c].figure;
            // A card that drew nothing would have no faults either; the minimum of ten lines keeps
            // such a card from passing.
            EXPECT_GE(drawn.lines().size(), 10u) << at << ": the card and its caption";
            for (const std::string& fault : drawn.faults()) ADD_FAILURE() << at << ": " << fault;
        }
    }
}

} // namespace
