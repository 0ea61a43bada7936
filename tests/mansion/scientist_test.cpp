// The scientist: his damage rule, the action lists of his three phases and the sit-downs between them, the
// throne's healing, and his end's score and bar.
#include "combat/boss_bar.hpp"
#include "combat/boss_tether.hpp"
#include "content/mansion/levels/lab_doors.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "content/mansion/scientist/scientist_sit.hpp"
#include "core/settings.hpp"
#include "effects/circle_wave.hpp"
#include "lab.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/data.hpp"
#include "text/language_files.hpp"
#include "text/tables/mission_text.hpp"

#include <vector>

namespace {

using Scientist = Lab;

long long pending_code()
{
    auto* c = rt::first<scientist_door_control>();
    return c ? c->door_code : -1;
}

TEST_F(Scientist, HitsNeverTakeHimBelowOneAndHurtMoreAtTheStartOfEachPhase)
{
    scientist& s = arrived();
    struct Row {
        int phase;
        double hp, damage, left;
    };
    const Row rows[] = {
        {1, 100, 3, 96}, // above 80 % in phase 1: one more
        {1, 80, 3, 77},  // at 80 % no longer
        {2, 51, 1, 49},  // above half in phase 2
        {2, 50, 1, 49},  // at half no longer
        {3, 30, 1, 28},  // always in phase 3
        {1, 10, 10, 1},  // a hit equal to his health
        {3, 1, 50, 1},   // however strong, at 1
    };
    for (const Row& r : rows) {
        s.phase = r.phase;
        s.hp = r.hp;
        s.deliver(r.damage, breakable::plain);
        EXPECT_EQ(s.hp, r.left) << "phase " << r.phase << ", hp " << r.hp << ", damage " << r.damage;
        steps(5); // the hit flash ends and leaves him standing
        EXPECT_TRUE(s.exists());
        EXPECT_GE(s.hp, 1);
    }
}

TEST_F(Scientist, AtHisLastHitPointABlowRingsOff)
{
    scientist& s = arrived();
    s.phase = 3;
    s.hp = 1;
    const int rings = rt::count<circle_wave>();
    s.deliver(50, breakable::plain);
    EXPECT_EQ(s.hp, 1);
    EXPECT_FALSE(s.hit) << "no hurt flash";
    EXPECT_EQ(rt::count<circle_wave>(), rings + 1);
    EXPECT_TRUE(rt::is_playing(snd_hit_glance));
}

TEST_F(Scientist, PhaseOneRunsItsSixEntriesWhateverHisHealthThenHeSitsAndTheThroneTakesOver)
{
    scientist& s = arrived();
    s.hp = 40; // far below every mark: phase 1 does not care
    put_hero(300);
    std::vector<int> states{s.state};
    until(
        [&] {
            if (s.state != states.back()) states.push_back(s.state);
            return s.phase == 2;
        },
        3000);
    const std::vector<int> expected{scientist::fly,   scientist::stomp, scientist::fly,      scientist::cast,
                                    scientist::hover, scientist::fly,   scientist::sit_down, scientist::stand_up};
    EXPECT_EQ(states, expected);
    scientist_sit* throne = scientist::throne();
    ASSERT_NE(throne, nullptr);
    EXPECT_TRUE(throne->shown());
    EXPECT_FALSE(s.active);
    EXPECT_EQ(s.x, -1000);
    EXPECT_EQ(s.current_action, 1);
    EXPECT_EQ(throne->timers[scientist_sit::phase2_script], 10);

    // Seated, a loop of the idle image heals him 1 hp up to 48, and no further; the throne glows as it heals.
    const int loop = throne->idle_speed * throne->frame_count();
    bool glowed = false;
    const int n = until(
        [&] {
            rt::each<boss_tether>([&](boss_tether& t) { glowed = glowed || (t.source.get() == throne && t.shown()); });
            return s.hp >= 48;
        },
        loop * 9 + 120);
    EXPECT_TRUE(glowed);
    EXPECT_EQ(s.hp, 48);
    EXPECT_GE(n, loop * 7);
    steps(loop + 60);
    EXPECT_EQ(s.hp, 48);
}

// The throne's clock stands still with the monsters: a pause puts off its ticks, casts and script steps by as long
// as it lasts, rather than letting them fall due while nothing may act.
TEST_F(Scientist, TheThronesClockStandsStillWhileTheMonstersArePaused)
{
    arrived();
    scientist_sit* throne = scientist::throne();
    ASSERT_NE(throne, nullptr);
    throne->then(scientist_sit::idle_tick, 30);
    steps(10);
    const double image = throne->image;
    g::monster_pause = true;
    steps(200);
    g::monster_pause = false;
    EXPECT_EQ(throne->timers[scientist_sit::idle_tick], 20);
    EXPECT_EQ(throne->image, image);
    steps(19);
    EXPECT_EQ(throne->image, image);
    steps(1);
    EXPECT_NE(throne->image, image) << "the tick comes 20 steps after the pause, as it would have without it";
}

TEST_F(Scientist, PhaseTwoDecidesByHisHealthAndTheHomingClusters)
{
    scientist& s = arrived();
    put_hero(300);
    struct Row {
        int entry;
        double hp;
        bool homing;
        int state, next;
        long long code;
    };
    const Row rows[] = {
        {9, 60, false, scientist::fly, 15, 2003},   // hurt: to the throne, doors 2 and 3 at once
        {9, 80, true, scientist::fly, 10, 992003},  // a homing cluster lives: to the side, the doors later
        {9, 80, false, scientist::fly, 12, 2003},   // to the middle to cast
        {13, 80, false, scientist::hover, 12, 0},   // hover 90 and cast again
        {13, 69, false, scientist::fly, 15, 0},     // below 70: to the throne
        {8, 80, false, scientist::hover, 9, 91004}, // the long wait at the side opens doors 1 and 4
    };
    for (const Row& r : rows) {
        rt::each<scientist_cluster_homing>([](scientist_cluster_homing& c) { c.destroy(); });
        if (r.homing) rt::create<scientist_cluster_homing>(40, 40);
        if (auto* c = rt::first<scientist_door_control>()) c->door_code = 0;
        s.phase = 2, s.current_action = r.entry, s.hp = r.hp;
        s.scientist_next_action();
        EXPECT_EQ(s.state, r.state) << "entry " << r.entry;
        EXPECT_EQ(s.current_action, r.next) << "entry " << r.entry;
        EXPECT_EQ(pending_code(), r.code) << "entry " << r.entry;
        EXPECT_EQ(s.state_counter, 0);
    }
    s.phase = 2, s.current_action = 9, s.hp = 60;
    s.scientist_next_action();
    EXPECT_EQ(s.x_dest, scientist::throne()->x);
    EXPECT_EQ(s.y_dest, scientist::throne()->y);
}

TEST_F(Scientist, PhaseThreeGoesOnUntilHisLastHitPointSendsHimToTheThrone)
{
    scientist& s = arrived();
    put_hero(300);
    for (int entry : {7, 9, 11, 12}) {
        s.phase = 3, s.current_action = entry, s.hp = 1;
        s.scientist_next_action();
        EXPECT_EQ(s.current_action, 17) << "entry " << entry;
        EXPECT_EQ(s.x_dest, scientist::throne()->x);
    }
    // Entry 12 by the number of homing clusters: two or more to the side, one to the middle, none at the hero.
    struct Row {
        int homing, next;
        double x_dest;
    };
    const Row rows[] = {{2, 13, 64}, {1, 14, 192}, {0, 15, 300}};
    for (const Row& r : rows) {
        rt::each<scientist_cluster_homing>([](scientist_cluster_homing& c) { c.destroy(); });
        for (int i = 0; i < r.homing; ++i) rt::create<scientist_cluster_homing>(40, 40);
        s.phase = 3, s.current_action = 12, s.hp = 30;
        s.scientist_next_action();
        EXPECT_EQ(s.current_action, r.next) << r.homing << " homing";
        EXPECT_EQ(s.x_dest, r.x_dest) << r.homing << " homing";
    }
    // Entry 11 waits longer while green orbs or a green cluster are about.
    s.phase = 3, s.current_action = 11, s.hp = 30;
    s.scientist_next_action();
    EXPECT_EQ(s.idle_time, 160);
    rt::create<scientist_orb_green>(100, 100);
    rt::create<scientist_orb_green>(300, 100);
    s.current_action = 11;
    s.scientist_next_action();
    EXPECT_EQ(s.idle_time, 400);
}

TEST_F(Scientist, FlightsLeaveAfterimagesOnlyWhenTheyCrossTheArena)
{
    scientist& s = arrived();
    auto fly = [&](double dx) {
        rt::each<scientist_afterimage>([](scientist_afterimage& a) { a.destroy(); });
        s.x = s.float_x = 192, s.y = s.float_y = 140;
        s.state = scientist::fly, s.state_counter = 0, s.afterimage = true;
        s.x_dest = 192 + dx, s.y_dest = 108;
        s.current_action = 2, s.phase = 1; // what follows is of no interest
        int made = 0;
        for (int i = 0; i < 25; ++i) {
            step();
            made = std::max(made, rt::count<scientist_afterimage>());
        }
        return made;
    };
    EXPECT_EQ(fly(0), 0) << "straight up: none";
    EXPECT_GT(fly(120), 0);
}

TEST_F(Scientist, TheStompKeepsToTheFlyBandAndSendsTwoWavesApart)
{
    scientist& s = arrived();
    put_hero(24); // outside the band 64..320
    s.x = s.float_x = 100, s.y = s.float_y = 108;
    s.phase = 1, s.current_action = 2;
    s.func_scientist_stomp();
    s.state_counter = 0;
    double least = s.x;
    until(
        [&] {
            least = std::min(least, s.x);
            return rt::exists<scientist_wave_blast>();
        },
        120);
    EXPECT_GE(least, s.x_left);
    EXPECT_EQ(s.box().bottom, floor_y) << "he lands on the floor";
    std::vector<double> facings;
    rt::each<scientist_wave_blast>([&](scientist_wave_blast& w) { facings.push_back(w.xscale); });
    ASSERT_EQ(facings.size(), 2u);
    EXPECT_EQ(facings[0] * facings[1], -1);
}

TEST_F(Scientist, HisEndPaysAThousandAndBreaksTheBarIntoTheSlainBanner)
{
    if (g::mission_bosses.empty()) {
        txt::load_text_files(rt::find_data_dir() / "text");
        txt::mission_text();
    }
    h.run_line("language 0");
    core::ini_save(); // the arena's quick-save reads the settings back
    scientist& s = arrived();
    until([] { return rt::exists<boss_hp_bar>(); }, 200);
    ASSERT_TRUE(rt::exists<boss_hp_bar>());
    s.hp = 37;
    const double score = g::current_score, kills = g::current_kills;
    s.destroy();
    EXPECT_EQ(g::current_score - score, 1000);
    EXPECT_EQ(g::current_kills - kills, 1);
    const int n = until([] { return rt::exists<boss_text>(); }, 400);
    EXPECT_LT(n, 400);
    EXPECT_EQ(rt::first<boss_text>()->boss_text, "SUPERVISOR");
}

} // namespace

namespace {

TEST_F(Scientist, TheWholeFightRunsThroughItsFourPhasesIntoTheVictoryRoom)
{
    scientist& s = arrived();
    put_hero(300);
    const rt::Room victory = rt::Room::find("room_victory");
    rt::Ref<scientist> boss = &s;
    std::vector<int> phases{1};
    int step_count = 0, cultists = 0;
    // A hero who kills every lab hand as it steps out and lands a blow on the scientist every second.
    while (rt::world().room() != victory && step_count < 40000) {
        rt::each<cultist_lab>([&](cultist_lab& c) {
            c.destroy();
            ++cultists;
        });
        if (scientist* b = boss.get(); b && b->active && step_count % 60 == 0) b->deliver(2, breakable::plain);
        if (scientist* b = boss.get(); b && b->phase != phases.back()) phases.push_back(b->phase);
        step();
        ++step_count;
    }
    EXPECT_EQ(rt::world().room(), victory) << "after " << step_count << " steps";
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4}));
    // Sixteen openings of three at most: a request that lands on a door already asked replaces the first.
    EXPECT_GT(cultists, 0);
    EXPECT_LE(cultists, 48);
    RecordProperty("fight_steps", step_count);
    RecordProperty("lab_hands", cultists);
}

} // namespace
