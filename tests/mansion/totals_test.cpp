// What each level yields: a hero who fights every event through and kills everything, then takes every pickup,
// reaches the level's score and kill totals, with a little to spare.
#include "combat/monster.hpp"
#include "combat/score_ui.hpp"
#include "content/mansion/levels/mansion3_book_arena.hpp"
#include "content/mansion/levels/mansion3_gallery.hpp"
#include "content/mansion/levels/mansion3_landing_fiends.hpp"
#include "content/mansion/levels/mansion3_mage_wakes.hpp"
#include "content/mansion/levels/mansion3_pit_arena.hpp"
#include "core/global_stats.hpp"
#include "core/music.hpp"
#include "world/arena.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_totals.hpp"
#include "world/world_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

/// Where the hero stands to set an event off, and what else it needs.
struct Visit {
    const char* event;
    double dx = 8, feet_dy = 0; // from the trigger's left edge and bottom
    double then_dx = 1e9;       // where the hero goes once it has started (it stays by default)
    int done_wave = -1;         // an event that waits in this wave for something else has done its part
    std::function<void(fixture::Yard&)> before = {};
    std::vector<double> view = {}; // top, bottom, left, right while there
};

struct Level {
    const char* room;
    double score, kills;
    std::vector<Visit> visits;
};

class Totals : public fixture::Yard, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override
    {
        Yard::SetUp();
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        g::global_stats[core::first_loot_seen] = 1;
        g::global_stats[core::attack_help_shown] = 1;
        score_numbers(); // the start-up's tables of what pickups are worth
    }
};

const std::vector<Level>& levels()
{
    static const std::vector<Level> all{
        {"room_mansion1",
         1410,
         59,
         {{"mansion1_bait_ambush", 40, 0, 176, -1,
           [](fixture::Yard& y) {
               // Takes the bait first, then steps out of the hollow.
               rt::first<bonus_chest_closed>()->deliver(100, breakable::plain);
               y.h.steps(60);
           }},
          {"mansion1_second_nest"},
          {"mansion1_court", 16}}},
        {"room_mansion2",
         1430,
         61,
         {{"mansion2_event_eyemouth", 30, 40},
          {"mansion2_specimen_room", 8, 0, -100},
          {"mansion2_sealed_room", 8, 0, 260, 3, {}, {960, 1200, 896, 1920}},
          {"mansion2_mages_room", 16, 0, 16, -1, {}, {1232, 1440, 176, 560}},
          {"mansion2_mutants_room", 16, 0, 16, -1, {}, {1232, 1440, 560, 944}},
          {"mansion2_specimens_room", 16, 0, 16, -1, {}, {1232, 1440, 944, 1328}},
          {"mansion2_kitchen", 8, 0, 100, -1, {}, {1488, 1680, 160, 1376}}}},
        {"room_mansion3",
         3370,
         105,
         {{"mansion3_landing_fiends"},
          {"mansion3_mage_wakes", 8, 0, 1e9, -1, {}, {576, 1344, 960, 2432}},
          // The pit arena's last wave waits for the gallery's; the library's stays to hold its covers open.
          {"mansion3_pit_arena", 8, 0, 1e9, mansion3_pit_arena::burn_out, {}, {1456, 2320, 784, 1632}},
          {"mansion3_book_arena", 8, 0, 1e9, mansion3_book_arena::open_up, {}, {1456, 2320, 784, 1628}},
          {"mansion3_gallery", 8, 0, 1e9, -1, {}, {2368, 3120, 1296, 2656}}}},
        {"room_mansion4",
         1560,
         69,
         {{"mansion4_lift_ambush", 8, 0, 100},
          {"mansion4_specimen", 8, 0, 1e9, -1, {}, {464, 704, 176, 2192}},
          {"mansion4_cacodemon_arena", 16, 0, 1e9, -1, {}, {464, 704, 176, 2192}},
          {"mansion4_mutant_arena", 16, 0, 1e9, -1, {}, {464, 704, 176, 2192}},
          {"mansion4_hidden_chest", 8, 0, 1e9, -1, {}, {464, 704, 176, 2192}},
          {"mansion4_shaft_arena",
           88,
           0,
           1e9,
           -1,
           [](fixture::Yard& y) {
               // Down the lift, out of the cabin.
               rt::Class::find("mansion4_elevator2_1").first()->on_user(0);
               y.h.steps(60);
           },
           {496, 768, 2256, 2704}}}},
    };
    return all;
}

TEST_P(Totals, EveryLevelYieldsItsScoreAndKills)
{
    const Level& level = levels()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(level.room);
    enter(level.room, 60);
    g::current_score = g::current_kills = 0;
    for (const Visit& v : level.visits) {
        SCOPED_TRACE(v.event);
        rt::Instance* e = rt::Class::find(v.event).first();
        ASSERT_NE(e, nullptr);
        const rt::Box b = e->box();
        double at = v.dx;
        auto stand = [&] {
            if (v.view.size() == 4)
                g::view_top = v.view[0], g::view_bot = v.view[1], g::view_l = v.view[2], g::view_r = v.view[3];
            put(b.left + at, b.bottom + v.feet_dy - 16);
        };
        stand();
        h.steps(3);
        if (v.before) v.before(*this), stand();
        auto waiting = [&] {
            auto* e = dynamic_cast<level_event*>(rt::Class::find(v.event).first());
            return e && (v.done_wave < 0 || e->wave != v.done_wave);
        };
        for (int i = 0; i < 12000 && waiting(); ++i) {
            if (i == 30 && v.then_dx < 1e9) at = v.then_dx;
            if (i % 10 == 0) fixture::cut_down(), stand();
            h.steps(1);
        }
        if (auto* left = dynamic_cast<level_event*>(rt::Class::find(v.event).first()); left && waiting())
            ADD_FAILURE() << v.event << " still waits in wave " << left->wave;
    }
    for (int i = 0; i < 60; ++i) fixture::cut_down(), h.steps(5);
    const double loot = fixture::loot_worth(); // what is left to pick up
    const double score = g::current_score + loot;
    std::printf("%s: score %.0f of %.0f (%.0f taken, %.0f left to pick up), kills %.0f of %.0f\n", level.room, score,
                level.score, g::current_score, loot, g::current_kills, level.kills);
    EXPECT_GE(score, level.score);
    EXPECT_LE(score, level.score * 1.08);
    EXPECT_GE(g::current_kills, level.kills);
    EXPECT_LE(g::current_kills, level.kills * 1.1);
}

INSTANTIATE_TEST_SUITE_P(Mansion, Totals, ::testing::Values(0, 1, 2, 3));

} // namespace
