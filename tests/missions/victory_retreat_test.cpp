// Victory and retreat: banking the run's finds, keeping records, paying each challenge once, opening what comes
// next, and the way back to the hub; the retreat's banking on disk before the hub is reached.
#include "missions_fixture.hpp"

#include "missions/mission_end.hpp"
#include "missions/mission_results.hpp"
#include "text/language_files.hpp"
#include "ui/menu_button.hpp"

#include <string>
#include <utility>

using namespace missions;
using fixture::Missions;

namespace {

/// Mission 1 run: chests 0 and 4 opened, 85 silver from spots 2 and 13, the soul (collectible 1) taken.
void fill_run(game_controller& c, double score, double kills, int restarts, int minutes, int seconds)
{
    // The counts and the flags are separate fields, so both are filled and agree: 2 chests found,
    // entries 0 and 4 set. The lengths 9, 14 and 2 are those of mission 1; the retreat test uses
    // 8, 23 and 3 for mission 3.
    c.mission_chests_found = 2;
    c.mission_chest_container.assign(9, 0);
    c.mission_chest_container[0] = c.mission_chest_container[4] = 1;
    c.mission_silver = 85;
    c.mission_silver_container.assign(14, 0);
    c.mission_silver_container[2] = c.mission_silver_container[13] = 1;
    c.mission_items_container.assign(2, 0);
    c.mission_items_container[1] = 1;
    c.restarts = restarts;
    g::total_score = score;
    g::monster_kill_count = kills;
    // The timer must exist by now; run_in creates one when the level room has none, so call it
    // before fill_run.
    auto* t = rt::first<::timer>();
    t->timer_hours = 0, t->timer_minutes = minutes, t->timer_seconds = seconds, t->timer_ms = 0;
}

} // namespace

TEST_F(Missions, VictoryBanksTheFindsPaysEachChallengeOnceAndOpensTheNextMission)
{
    game_controller* c = run_in(1);
    ASSERT_NE(c, nullptr);
    fill_run(*c, 12000, 400, 0, 30, 0);
    g::global_stats[core::run_mission] = 1;
    h->room("room_victory");
    auto* v = rt::first<mission_victory>();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(rt::exists<game_controller>()) << "the run ends in this room";
    // The test runs no steps between entering the room and these checks, so the banking is done by
    // the time h->room returns. Item 57 is what chest 4 of mission 1 holds.
    EXPECT_EQ(g::item_access[2], 2);
    EXPECT_EQ(g::item_access[57], 2);
    EXPECT_EQ(g::item_access[15], 1);
    EXPECT_EQ(stat(1, chest_taken), 1);
    EXPECT_EQ(stat(1, chest_taken + 4), 1);
    // 13 is the last of the 14 spots, so a loop that stops one short fails here.
    EXPECT_EQ(stat(1, spot_taken + 13), 1);
    EXPECT_EQ(stat(1, chests_banked), 2);
    EXPECT_EQ(stat(1, collectible_got + 1), 1) << "the soul";
    EXPECT_EQ(stat(1, collectible_got), 1) << "the sigil of the first clear";
    EXPECT_EQ(g::global_stats[core::souls], 1);
    EXPECT_EQ(g::global_stats[core::sigils], 1);
    EXPECT_TRUE(v->first_clear);
    EXPECT_EQ(g::mission_access[2], 1);
    EXPECT_TRUE(v->score_gold && v->kills_gold && v->restarts_gold && v->time_gold);
    EXPECT_TRUE(v->score_record && v->kills_record && v->restarts_record && v->time_record);
    // Score, kills, restarts and time pay 40 each, 85 + 160 = 245; the first clear pays a sigil
    // and no silver.
    EXPECT_EQ(g::global_stats[core::silver], 85 + 4 * 40) << "the finds and four challenges of 40";
    EXPECT_EQ(stat(1, silver_banked), 85 + 4 * 40);
    EXPECT_EQ(stat(1, best_score), 12000);
    EXPECT_EQ(stat(1, fewest_restarts), 0);
    EXPECT_EQ(stat(1, best_minutes), 30);

    // On disk already, with the run no longer in progress.
    core::fresh_save();
    ASSERT_TRUE(core::load());
    EXPECT_EQ(stat(1, cleared), 1);
    EXPECT_EQ(g::global_stats[core::run_mission], 0);
    EXPECT_EQ(g::global_stats[core::silver], 245);

    // Through the screens with the keyboard: stamp and scroll, five rows, the button, the hub.
    tap("enter");
    EXPECT_FALSE(rt::exists<mission_complete>()) << "confirm is ignored for the first 60 steps";
    h->steps(60);
    tap("enter");
    EXPECT_TRUE(rt::exists<mission_complete>());
    h->steps(90 + 54);
    EXPECT_EQ(rt::view().y, 216);
    h->steps(440);
    EXPECT_EQ(rt::count<mission_result>(), 5) << "a first clear has five rows";
    // 440 steps and this tap make 441, short of the 450; 12 more steps and the next tap make 454.
    tap("enter");
    EXPECT_EQ(room(), "room_victory") << "the button comes 450 steps after the tally begins";
    h->steps(12);
    tap("enter");
    EXPECT_NEAR(steps_until_room("room_hub", 200), 120, 1);
    EXPECT_EQ(g::hub_entry, 4);
    EXPECT_EQ(g::current_mission, 0);
}

// The results page takes its words as it is made; relabelled after a change of language, it reads as a page made
// in that language: the first clear's line and the Continue button under the rows.
TEST_F(Missions, TheResultsPageRelabelledInAnotherLanguageReadsAsOneMadeInIt)
{
    // Plays a first clear of mission 1 to its results page in made_in, switches to shown_in,
    // relabels, and returns the first clear's line and the button's text. A part that never
    // appeared comes back as an empty string.
    const auto words = [this](int made_in, int shown_in) {
        g::translation = made_in;
        stat(1, cleared) = 0; // a first clear, so that its line is on the page
        game_controller* c = run_in(1);
        fill_run(*c, 12000, 400, 0, 30, 0);
        h->room("room_victory");
        h->steps(62);
        tap("enter");
        const mission_outro_details* details = nullptr;
        // Waits for the button and not just for the page, which can be there before it. The 900
        // steps bound the wait; details may still be null after them, which the cast below allows
        // for.
        for (int n = 0; n < 900 && !(details && details->button_name.get()); ++n) {
            h->steps(1);
            details = rt::first<mission_outro_details>();
        }
        g::translation = shown_in;
        ui::relabel_all_buttons();
        rt::each<mission_result>([](mission_result& row) { row.label(); });
        h->steps(1);
        std::pair<std::string, std::string> shown;
        rt::each<mission_result_clear>([&](mission_result_clear& row) { shown.first = row.challenge_text; });
        if (const auto* b = details ? dynamic_cast<const button_base*>(details->button_name.get()) : nullptr)
            shown.second = b->button_text;
        g::translation = txt::english;
        return shown;
    };
    const auto english = words(txt::english, txt::english);
    // Guards the comparisons below: pairs of empty strings would compare equal however the page
    // read.
    ASSERT_FALSE(english.first.empty() || english.second.empty()) << "the first clear's line and the button";
    for (const int language : {txt::german, txt::russian, txt::japanese}) {
        const auto made_so = words(language, language);
        // Without this, a relabelling that did nothing would pass the next check if the texts had
        // never been translated.
        EXPECT_NE(made_so, english) << txt::language_codes[language];
        EXPECT_EQ(words(txt::english, language), made_so) << txt::language_codes[language];
    }
}

// The tally starts once, in the step the view reaches the results page, so its first row comes a full
// 60 steps after that and not a step later.
TEST_F(Missions, TheResultsBeginInTheStepTheViewReachesThem)
{
    game_controller* c = run_in(1);
    ASSERT_NE(c, nullptr);
    fill_run(*c, 12000, 400, 0, 30, 0);
    h->room("room_victory");
    h->steps(60);
    tap("enter");
    // One step at a time, so that the count below starts in the very step the view arrives; the
    // assertion after it catches the loop running out at 400.
    for (int n = 0; rt::view().y < 216 && n < 400; ++n) h->steps(1);
    ASSERT_EQ(rt::view().y, 216);
    int waited = 0;
    while (rt::count<mission_result>() == 0 && waited < 200) {
        h->steps(1);
        ++waited;
    }
    EXPECT_EQ(waited, 60);
}

TEST_F(Missions, ALaterVictoryKeepsTheBestAndPaysNothingAgain)
{
    stat(1, cleared) = 1;
    for (int k : {11, 12, 13, 14}) stat(1, k) = 1; // every challenge paid before
    stat(1, best_score) = 20000;
    stat(1, fewest_restarts) = 0;
    // The hundredths are set to 0 because the -1 of a new save would mean no time at all.
    stat(1, best_hours) = 0, stat(1, best_minutes) = 30, stat(1, best_seconds) = 50, stat(1, best_hundredths) = 0;
    const double silver_before = g::global_stats[core::silver];
    game_controller* c = run_in(1);
    fill_run(*c, 12000, 400, 0, 30, 10);
    c->mission_silver = 0;
    c->mission_items_container.assign(2, 0);
    h->room("room_victory");
    auto* v = rt::first<mission_victory>();
    EXPECT_FALSE(v->first_clear);
    EXPECT_TRUE(v->score_gold);
    // time_record is false here although the stored time improves from 30:50 to 30:10 below, so
    // the flag does not tell whether the stored time changed.
    EXPECT_FALSE(v->score_record || v->kills_record || v->restarts_record || v->time_record);
    EXPECT_EQ(g::global_stats[core::silver], silver_before) << "no challenge pays twice";
    EXPECT_EQ(stat(1, best_score), 20000);
    EXPECT_EQ(g::global_stats[core::sigils], 0);
    EXPECT_EQ(stat(1, best_seconds), 10) << "30:10 beats 30:50, though both are 30 whole minutes";
}

TEST_F(Missions, OnlyTheWholeTimeDecidesTheBestTimeAndOnlyWholeMinutesTheChallenge)
{
    struct Case {
        double stored_minutes, stored_seconds, run_minutes, run_seconds, run_cc;
        double best_seconds;
        bool time_gold;
    };
    // Rows one and two keep the better of 30:10 and 30:50, whichever was stored first. In rows
    // three and four a stored -1 means no earlier time: 35:59.98 is 35 whole minutes and earns the
    // challenge, 36:00.00 is 36 and misses it.
    for (const Case t : {Case{30, 50, 30, 10, 0, 10, true}, Case{30, 10, 30, 50, 0, 10, true},
                         Case{-1, 0, 35, 59, 98, 59, true}, Case{-1, 0, 36, 0, 0, 0, false}}) {
        core::fresh_save();
        if (t.stored_minutes >= 0)
            stat(1, best_minutes) = t.stored_minutes, stat(1, best_seconds) = t.stored_seconds,
                    stat(1, best_hundredths) = 0;
        game_controller* c = run_in(1);
        fill_run(*c, 0, 0, 5, static_cast<int>(t.run_minutes), static_cast<int>(t.run_seconds));
        // fill_run sets timer_ms to 0, so the hundredths go in after it.
        rt::first<::timer>()->timer_ms = t.run_cc;
        h->room("room_victory");
        EXPECT_EQ(stat(1, best_seconds), t.best_seconds) << t.run_minutes << ":" << t.run_seconds;
        EXPECT_EQ(rt::first<mission_victory>()->time_gold, t.time_gold) << t.run_minutes << ":" << t.run_seconds;
    }
}

TEST_F(Missions, ALaterStartPointKeepsNoRecordsButStillClearsAndOpens)
{
    game_controller* c = run_in(1);
    fill_run(*c, 12000, 400, 0, 30, 0);
    // The run is the one that earns four challenges in the first test; the start point makes the
    // difference. The clear, its sigil and the next mission still come.
    g::global_stats[core::start_point] = 1;
    h->room("room_victory");
    auto* v = rt::first<mission_victory>();
    EXPECT_TRUE(v->first_clear);
    EXPECT_EQ(g::mission_access[2], 1);
    EXPECT_EQ(g::global_stats[core::sigils], 1);
    EXPECT_FALSE(v->score_gold || v->kills_gold || v->restarts_gold || v->time_gold);
    EXPECT_EQ(stat(1, best_score), -1);
    EXPECT_EQ(stat(1, best_hundredths), -1);
    // Column 11 is one of the four paid marks; it stays 0, so that challenge was not paid.
    EXPECT_EQ(stat(1, 11), 0);
}

TEST_F(Missions, RetreatBanksTooAndTheBankingIsOnDiskBeforeTheHub)
{
    game_controller* c = run_in(3);
    c->mission_silver = 60;
    c->mission_silver_container.assign(23, 0);
    c->mission_silver_container[5] = 1;
    c->mission_items_container.assign(3, 0);
    c->mission_items_container[1] = 1; // the scroll
    c->mission_chests_found = 1;
    c->mission_chest_container.assign(8, 0);
    c->mission_chest_container[3] = 1;
    g::total_score = 900;
    g::global_stats[core::run_mission] = 3;
    h->room("room_retreat");
    // Collectible 1 is banked on retreat just as on victory, and its effect on mission 7 is there
    // without a clear.
    EXPECT_EQ(g::mission_access[7], 1) << "a banked scroll opens the river";
    EXPECT_EQ(g::item_access[25], 2);

    // Closing the game here keeps what the retreat banked.
    core::fresh_save();
    // Loaded after a fresh save, the values below come from the file. cleared staying at 0 is what
    // sets a retreat apart from a victory.
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats[core::silver], 60);
    EXPECT_EQ(stat(3, spot_taken + 5), 1);
    EXPECT_EQ(g::item_access[25], 2);
    EXPECT_EQ(stat(3, cleared), 0);
    EXPECT_EQ(g::global_stats[core::run_mission], 0);

    h->steps(180);
    auto* score = rt::first<mission_result_score>();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->challenge_text, "900");
    EXPECT_FALSE(score->gold_challenge || score->record_challenge);
    // This tap is step 181 in the room and too early; the button is there by step 361, and the
    // next tap lands on 362.
    tap("enter");
    EXPECT_EQ(room(), "room_retreat") << "no confirm before the button";
    h->steps(180);
    tap("enter");
    EXPECT_NEAR(steps_until_room("room_hub", 200), 120, 1);
    EXPECT_EQ(g::hub_entry, 4);
}

TEST_F(Missions, ASideMissionVictoryIsOnePageAndOneConfirm)
{
    game_controller* c = run_in(6);
    c->mission_silver = 100;
    c->mission_silver_container.assign(2, 1);
    c->mission_items_container.assign(1, 1);
    h->room("room_victory");
    EXPECT_EQ(stat(6, cleared), 1);
    EXPECT_EQ(stat(6, collectible_got), 1);
    EXPECT_EQ(g::global_stats[core::souls], 1);
    // Without a details page the confirm after 60 steps leaves straight for the hub, where a main
    // mission's first confirm brings the stamp and then the tally.
    EXPECT_FALSE(rt::exists<mission_outro_details>());
    h->steps(60);
    tap("enter");
    EXPECT_NEAR(steps_until_room("room_hub", 200), 120, 1);
}
