// The game from its first room, by the keys: the logos, the language, a new slot, the hero choice, the hub's
// way out to the map, the mission-start screen and its start points. Every step is the real game's; the pilot
// walks the hub.
#pragma once
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "drive/harness.hpp"
#include "hub/hub_selector.hpp"
#include "hub/hub_stats.hpp"
#include "loot_census.hpp"
#include "mission.hpp"
#include "missions/mission_end.hpp"
#include "missions/mission_results.hpp"
#include "missions/mission_tables.hpp"
#include "missions/start_cards.hpp"
#include "pilot/flow.hpp"
#include "pilot/pilot.hpp"
#include "pilot/route.hpp"
#include "runtime/files/files.hpp"
#include "runtime/input/input.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "text/language_files.hpp"
#include "ui/desktop.hpp"
#include "ui/menu_button.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace journey {

inline const std::array<const char*, 6> heroes{"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"};

/// Each hero, in the hub's order, for a run played once by every one of them.
inline auto every_hero()
{
    return ::testing::Values(hub::hunter, hub::cowgirl, hub::reptile, hub::werewolf, hub::sorceress, hub::warlock);
}
/// A hero's run named by the hero.
inline std::string hero_name(const ::testing::TestParamInfo<int>& info) { return heroes[std::size_t(info.param)]; }

/// A goal that notes in `left` what still stands or sleeps in the room (class and place) and the score of the gold
/// left lying, to say where a shortfall of kills or points lies.
inline route::Goal what_is_left(std::string& left)
{
    return {"what is left", [&left](pilot::Pilot&) {
                rt::each<monster>([&](monster& m) {
                    if (!m.summoned) left += fmt::format(" {} {:.0f},{:.0f}", m.cls().name(), m.x, m.y);
                });
                rt::each<monster_appear>(
                    [&](monster_appear& m) { left += fmt::format(" {} {:.0f},{:.0f}", m.cls().name(), m.x, m.y); });
                double gold = 0; // and the score its untaken gold pieces hold
                rt::each<bonus_score_01>([&](bonus_score_01& c) { gold += c.taken ? 0 : c.score_plus; });
                if (gold > 0) left += fmt::format(" gold {:.0f}", gold);
                return true;
            }};
}

/// The spot numbers a run's record of silver spots or chests holds as taken.
inline std::vector<int> taken(const std::vector<double>& record)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < record.size(); ++i)
        if (record[i] > 0) out.push_back(static_cast<int>(i) + 1);
    return out;
}

class Journey : public ::testing::Test {
protected:
    void SetUp() override
    {
        // PILOT_SEED=n plays the same run with other luck, to see how firmly a route holds.
        const char* seed = std::getenv("PILOT_SEED");
        luck = seed ? std::strtoull(seed, nullptr, 10) : fitted_luck();
        h = std::make_unique<drive::Harness>(drive::Options{.seed = luck});
        ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
        ASSERT_TRUE(std::filesystem::is_empty(h->save_dir())) << "an empty save folder";
        ui::desktop() = ui::Desktop{};
        // PILOT_LANGUAGE=de plays it in another of the game's languages, its screenshots named for it.
        const char* language = std::getenv("PILOT_LANGUAGE");
        ui::desktop().language = language ? language : "en";
        rt::input().release_all();
        pilot::Options o;
        o.shots = MK_PLAYTHROUGH_SHOTS;
        o.tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (language) o.tag += std::string("_") + language;
        p = std::make_unique<pilot::Pilot>(*h, o);
    }
    void TearDown() override
    {
        p.reset();
        rt::input().release_all();
        h.reset();
    }

    /// The luck a run plays with unless PILOT_SEED says otherwise: a suite whose runs are fitted to other luck
    /// says which.
    virtual std::uint64_t fitted_luck() const { return 1; }

    std::string room() const { return std::string(rt::world().room().name()); }
    void tap(const char* key, int after = 1)
    {
        h->press(key);
        h->steps(after);
    }
    /// Steps until the room is `name`; false after `limit` steps.
    bool wait_for(const std::string& name, int limit)
    {
        for (int i = 0; i < limit && room() != name; ++i) h->steps(1);
        return room() == name;
    }

    /// From the first room through the logos, the language and the main menu to a new game in slot 1.
    void new_game()
    {
        h->room("room_start");
        ASSERT_TRUE(wait_for("room_main_menu", 900)) << "the logos lead to the menu";
        h->steps(80);
        tap("enter", 48); // the language
        tap("enter", 40); // Start Game
        tap("enter", 30); // slot 1, empty
        ASSERT_TRUE(wait_for("room_hub", 120)) << "a new slot opens in the hub";
    }
    /// The hero choice on the cards; the welcome's offer of training is declined.
    void choose(int hero_index)
    {
        h->steps(280);
        auto* sel = rt::first<hub_player_selector>();
        ASSERT_NE(sel, nullptr);
        for (int i = 0; i < 6 && hub::cards[static_cast<std::size_t>(sel->current_card)].hero != hero_index; ++i) {
            tap("left", 1);
            h->steps(31);
        }
        ASSERT_EQ(hub::cards[static_cast<std::size_t>(sel->current_card)].hero, hero_index);
        tap("enter", 120);
        if (rt::Class::find("hub_text_welcome").first()) {
            h->steps(70);
            tap("escape", 60);
        }
        ASSERT_NE(the_hero(), nullptr);
        ASSERT_FALSE(g::player_pause);
    }
    /// The pilot walks to the hub's way out and takes it to the mission map.
    void to_map()
    {
        rt::Instance* exit = rt::Class::find("hub_event_mission").first();
        ASSERT_NE(exit, nullptr);
        ASSERT_TRUE(p->stand("the way to the map", exit->box())) << p->failure();
        p->let_go(); // the keys it walked with come up before the menus' presses
        p->step();
        p->shot("hub_exit");
        tap("enter", 1);
        ASSERT_TRUE(wait_for("room_mission_map", 120));
    }
    /// On the map, mission `mission` (the list opens on the first); on its screen, the briefing, the card and
    /// start point `point`.
    void start_mission(int point, int mission = 1)
    {
        h->steps(160);
        for (int m = 1; m < mission; ++m) tap("down", 30);
        p->shot("map");
        tap("enter", 1);
        ASSERT_TRUE(wait_for("room_mission_start", 60));
        h->steps(10);
        tap("enter", 60); // to the details
        p->shot("mission_start");
        tap("enter", 60); // to the card
        for (int i = 0; i < point; ++i) tap("right", 8);
        tap("enter", 1);
        h->steps(130);
    }

    /// The save as it stands written and read back as the next start would, hero `hero_index` chosen, and on
    /// to the mission map.
    void reload_to_map(int hero_index)
    {
        core::save();
        core::fresh_save();
        ASSERT_TRUE(core::load());
        ASSERT_NO_FATAL_FAILURE(choose(hero_index));
        ASSERT_NO_FATAL_FAILURE(to_map());
    }

    /// A new game with every hero open and hero `hero_index` chosen, then straight into room `name` of the
    /// mission, as though the run had come that far (the whole runs go through the rooms before it). A hero named
    /// by `still_locked` stays to be won in the room; a `starter` places the hero as a start further in does.
    void into_room(int hero_index, const std::string& name, int still_locked = -1, int mission = 1,
                   const char* starter = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(new_game());
        for (int i = 0; i < 6; ++i) g::global_stats[core::hero_unlocked + i] = i == still_locked ? 0 : 1;
        ASSERT_NO_FATAL_FAILURE(choose(hero_index));
        g::current_mission = mission;
        g::level_type = core::mission_level;
        g::hub_entry = 0;
        g::mid_start = starter ? rt::Class::find(starter) : rt::Class{};
        h->room(name);
        h->steps(60);
        ASSERT_EQ(room(), name);
        ASSERT_NE(the_hero(), nullptr);
    }

    /// Through the victory screen's pages to the hub, photographing each; the saved file is read back.
    void home()
    {
        p->shot("victory");
        for (int i = 0; i < 40 && room() != "room_hub"; ++i) {
            tap("enter", 60);
            if (room() == "room_victory") p->shot(fmt::format("victory_{}", i + 2));
        }
        ASSERT_EQ(room(), "room_hub");
        p->step(90); // the hub fades in
        p->shot("home");
        core::fresh_save();
        ASSERT_TRUE(core::load());
    }
    /// To the nearest retreat zone and away with what the run found: the retreat screen's pages to the hub, and
    /// the saved file read back.
    void retreat_home()
    {
        ASSERT_TRUE(flow::retreat(*p)) << p->failure();
        p->shot("retreat");
        for (int i = 0; i < 40 && room() != "room_hub"; ++i) tap("enter", 60);
        ASSERT_EQ(room(), "room_hub");
        core::fresh_save();
        ASSERT_TRUE(core::load());
    }
    /// After a run from the mission's first room, read back from the saved file: each later start point of
    /// mission `mission` was unlocked by its marker on the way, and the mission's card offers them all.
    void expect_start_points_unlocked(int mission) const
    {
        const int points = static_cast<int>(missions::goal(mission, missions::start_points));
        for (int point = 1; point < points; ++point)
            EXPECT_EQ(missions::stat(mission, missions::midpoint_reached + point - 1), 1)
                << "start point " << point << " of mission " << mission << " was unlocked on the way";
        const int current = g::current_mission;
        g::current_mission = mission;
        auto* card = rt::create<::map>(0, 0);
        EXPECT_EQ(card->maps_unlocked, points) << "the card of mission " << mission;
        for (int point = 1; point < points; ++point) EXPECT_TRUE(card->unlocked(point)) << "start point " << point;
        card->destroy();
        g::current_mission = current;
    }
    /// The way through the room that takes everything, played into the room it leads to: the run's record then
    /// holds exactly the silver spots and chests that the room's source numbers, and its silver is what they held.
    void take_all(const route::Route& way, const std::string& next)
    {
        const std::string here = room();
        const fixture::PlacedSpots spots = fixture::placed_spots(here);
        double coin = 0; // what the spots hold, read before they are taken
        rt::each<bonus_silver_4>([&](bonus_silver_4& s) { coin += s.spot_number > 0 ? s.silver_plus : 0; });
        rt::each<bonus_chest_silver_closed>(
            [&](bonus_chest_silver_closed& c) { coin += c.spot_number > 0 ? c.silver_to_add : 0; });
        ASSERT_TRUE(route::play(*p, way)) << p->failure();
        for (int i = 0; i < 1800 && room() == here; ++i) p->step();
        EXPECT_EQ(room(), next);
        const game_controller* run = core::level_controller();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(taken(run->mission_silver_container), spots.silver);
        EXPECT_EQ(run->mission_silver, coin);
        EXPECT_EQ(taken(run->mission_chest_container), spots.chests);
    }

    /// The mission by `routes` to its victory screen, every room's gold taken on the way; `rooms` tells the
    /// score, kills, silver and chests as each room was first entered. False where the run stopped. With
    /// `fresh`, each room's luck is drawn afresh on its first arrival (see `fresh_luck`).
    bool play_for_everything(mission::Routes routes, std::string& rooms, std::vector<std::string>* visited = nullptr,
                             bool fresh = false)
    {
        std::map<std::string, std::array<double, 4>> arrivals;
        mission::Interlude tally;
        tally.act = [&](pilot::Pilot&, const std::string& here) {
            const game_controller* run = core::level_controller();
            arrivals[here] = {g::total_score, g::monster_kill_count, run ? run->mission_silver : 0,
                              run ? run->mission_chests_found : 0};
            if (fresh) fresh_luck(here);
            return true;
        };
        // What still stands or sleeps in each room as he goes through its way out, to say where a shortfall lies.
        std::map<std::string, std::string> left;
        for (auto& [room, r] : routes) {
            r = route::with_gold(std::move(r));
            if (r.empty()) continue;
            // Before the last way out it takes (a route may end with a goal in the room it leads into).
            auto last_way_out = std::find_if(r.rbegin(), r.rend(), [](const route::Goal& g) { return g.passage; });
            const auto at = last_way_out == r.rend() ? r.end() - 1 : std::prev(last_way_out.base());
            r.insert(at, {"what is left", [&what = left[room]](pilot::Pilot& pilot) {
                              what.clear();
                              return what_is_left(what).reach(pilot);
                          }});
        }
        const bool won = mission::play(*p, routes, "room_victory", visited, tally);
        for (const auto& [room, at] : arrivals)
            rooms += fmt::format(" {} {:.0f}/{:.0f} {:.0f}s {:.0f}c", room, at[0], at[1], at[2], at[3]);
        for (const auto& [room, what] : left)
            if (!what.empty()) rooms += fmt::format("\n left in {}:{}", room, what);
        RecordProperty("arrivals", rooms);
        return won;
    }
    /// The victory screen of a run that took everything in mission `number`: the `silver` and `chests` it found,
    /// and the score and kill challenges met. The challenges' golds it won.
    int expect_everything_found(int number, double silver, double chests, const std::string& rooms)
    {
        const auto* v = rt::first<mission_victory>();
        if (!v) {
            ADD_FAILURE() << "no victory screen";
            return 0;
        }
        RecordProperty("score", static_cast<int>(v->score_complete));
        RecordProperty("kills", static_cast<int>(v->kills_complete));
        RecordProperty("steps", p->steps_taken());
        EXPECT_EQ(v->silver_complete, silver) << "every silver spot";
        EXPECT_EQ(v->chests_complete, chests);
        EXPECT_TRUE(v->score_gold) << "the score challenge: " << v->score_complete << " of "
                                   << missions::goal(number, missions::score_target) << ";" << rooms;
        EXPECT_TRUE(v->kills_gold) << "the kill challenge: " << v->kills_complete << " of "
                                   << missions::goal(number, missions::kills_target) << ";" << rooms;
        return v->score_gold + v->kills_gold + v->restarts_gold + v->time_gold;
    }
    /// The victory's pages of a run that took everything, photographed as they come: the story page, then the
    /// finds and results once every row is counted, each in English, German, Russian and Japanese, with each
    /// language's own letters on them. The pages take their words as they are made, in the language the run was
    /// played in, and the game offers no change of language there; so each photograph first relabels them in its
    /// own language, as if they had been made in it. The score and kills it shows, for the bank's check after.
    std::pair<double, double> photograph_victory_pages()
    {
        const auto* v = rt::first<mission_victory>();
        if (!v) {
            ADD_FAILURE() << "no victory screen";
            return {0, 0};
        }
        const std::pair<double, double> shown{v->score_complete, v->kills_complete};
        const auto in_language = [this](int language) {
            g::translation = language;
            ui::relabel_all_buttons();
            rt::each<mission_result>([](mission_result& row) { row.label(); });
            p->step(2);
        };
        const int played_in = g::translation;
        const auto photograph = [&](const char* page) {
            for (const int language : {txt::english, txt::german, txt::russian, txt::japanese}) {
                in_language(language);
                p->shot(fmt::format("victory_{}_{}", page, txt::language_codes[language]));
            }
            in_language(played_in);
        };
        p->step(120); // the victory screen fades in
        photograph("story");
        const auto counted = [] {
            const auto* d = rt::first<mission_outro_details>();
            return d && d->tallying && d->rows.empty() && d->button_name.get(); // its Continue is offered
        };
        for (int i = 0; i < 20 && !counted(); ++i) tap("enter", 60);
        EXPECT_TRUE(counted()) << "the results counted out";
        p->step(60);
        photograph("results");
        return shown;
    }
    /// Home after a first clear of mission `number` that took everything: the saved file banks the `silver` with
    /// 40 more for each of the `golds`, the `chests`, and the run's `score` and `kills` as the mission's best.
    void expect_everything_banked(int number, double silver, double chests, int golds, double score, double kills)
    {
        EXPECT_EQ(missions::stat(number, missions::silver_banked), silver + 40 * golds);
        EXPECT_EQ(missions::stat(number, missions::chests_banked), chests);
        EXPECT_EQ(missions::stat(number, missions::cleared), 1);
        EXPECT_EQ(missions::stat(number, missions::best_score), score) << "the run's score is the mission's best";
        EXPECT_EQ(missions::stat(number, missions::most_kills), kills);
        EXPECT_GE(missions::stat(number, missions::best_score), missions::goal(number, missions::score_target));
        EXPECT_GE(missions::stat(number, missions::most_kills), missions::goal(number, missions::kills_target));
    }
    /// The saved file as first clears of the missions before `number` leave it: each cleared, and mission
    /// `number` open, to be shown on the map as it is after the clear before.
    static void open_up_to(int number)
    {
        for (int m = 1; m < number; ++m) {
            missions::stat(m, missions::cleared) = 1;
            g::mission_access[static_cast<std::size_t>(m)] = 2;
        }
        g::mission_access[static_cast<std::size_t>(number)] = 1;
    }
    /// What a long run does as it first comes into each room: its luck drawn afresh (see `fresh_luck`).
    mission::Interlude fresh_luck_on_arrival() const
    {
        mission::Interlude fresh;
        fresh.act = [this](pilot::Pilot&, const std::string& here) {
            fresh_luck(here);
            return true;
        };
        return fresh;
    }
    /// No living monster within 96 px of the restarted `hero`.
    static void expect_no_monster_beside(const player& hero)
    {
        rt::each<monster>([&](monster& m) {
            if (m.hp <= 0) return;
            EXPECT_GT(std::abs(m.x - hero.x) + std::abs(m.y - hero.y), 96)
                << m.cls().name() << " at " << m.x << "," << m.y << " beside the restarted hero";
        });
    }
    /// The hero just back from a death: on his feet on a floor, nothing alive within 96 px of him, and the run's
    /// score and kills what they were at the checkpoint (`score`, `kills`), what he won before he died gone.
    static void expect_restarted_in_the_clear(double score, double kills)
    {
        const player* hero = the_hero();
        ASSERT_NE(hero, nullptr);
        EXPECT_GT(hero->grounded, 0) << "on his feet at " << hero->x << "," << hero->y;
        expect_no_monster_beside(*hero);
        EXPECT_EQ(g::total_score, score) << "the score as the checkpoint kept it";
        EXPECT_EQ(g::monster_kill_count, kills) << "the kills as the checkpoint kept them";
    }
    /// The rooms a run went through, and the steps it took, for the test's report.
    void record_way(const std::vector<std::string>& visited)
    {
        std::string way;
        for (const std::string& r : visited) way += " " + r;
        RecordProperty("rooms", way);
        RecordProperty("steps", p->steps_taken());
    }
    /// Draws the luck of the room `here` afresh from the run's seed and the room's name. A long run that calls it
    /// on each arrival meets in every room the same luck whatever happened in the rooms before, so that a change
    /// in one room's layout or route leaves the fights of the rooms after it as they were.
    void fresh_luck(const std::string& here) const
    {
        std::uint64_t mix = 14695981039346656037ull; // the name's FNV-1a hash, stirred with the seed
        for (const char c : here) mix = (mix ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        rt::seed_generators(mix ^ (luck * 0x9E3779B97F4A7C15ull));
    }

    std::unique_ptr<drive::Harness> h;
    std::unique_ptr<pilot::Pilot> p;
    std::uint64_t luck = 1; // the run's seed
};

} // namespace journey
