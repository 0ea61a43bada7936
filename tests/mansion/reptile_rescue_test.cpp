// The reptile's story in the house: freed from her cage, she vanishes into the dark or, when the shut room has
// been seen, lands on its ledge and runs off; in the lift arena she comes back to maul the elite cacodemon and
// is won. Once she is won her cage is gone.
#include "mansion4_fixture.hpp"

#include "combat/hero_poses.hpp"
#include "combat/monster.hpp"
#include "combat/monster_elevator.hpp"
#include "core/global_stats.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/fiend/fiend.hpp"
#include "text/got_it_windows.hpp"
#include "world/level_events.hpp"
#include "world/player_elevator.hpp"

#include <algorithm>
#include <vector>

namespace {

constexpr world::Bounds stairwell{720, 1088, 64, 928}, lift_arena{496, 768, 2256, 2704};

class Rescue : public mansion::LowerFloors {
public:
    void SetUp() override
    {
        LowerFloors::SetUp();
        g::global_stats[2] = 0;
    }
    void TearDown() override
    {
        g::global_stats[2] = 0;
        LowerFloors::TearDown();
    }
};

TEST_F(Rescue, TheFreedReptileVanishesIntoTheDarkOrLandsInTheRoomTheHeroHasSeen)
{
    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "the shut room seen" : "the shut room still black");
        enter_at(300, 816, stairwell);
        if (seen) rt::Class::find("mansion4_cover_black").first()->destroy();
        auto* cage = rt::first<reptile_unlock0>();
        ASSERT_TRUE(cage);
        cage->deliver(1, 0);
        ASSERT_TRUE(steps_until([] { return rt::exists<reptile_unlock1>(); }, 10));
        EXPECT_FALSE(rt::exists<reptile_unlock0>());
        EXPECT_TRUE(g::monster_pause);
        EXPECT_EQ(rt::count<player_pause_marker>(), 1);

        const rt::Ref<reptile_unlock1> freed = rt::first<reptile_unlock1>();
        bool landed_on_ledge = false, ran_left = false;
        int leap_started = -1, steps = 0;
        ASSERT_TRUE(steps_until(
            [&] {
                ++steps;
                if (freed.get()) {
                    if (freed->state == reptile_unlock1::leaping && leap_started < 0) leap_started = steps;
                    if (freed->state == reptile_unlock1::landed) landed_on_ledge = freed->x == 608 && freed->y == 960;
                    if (freed->state == reptile_unlock1::running_off) ran_left = true;
                }
                return !freed.get();
            },
            1200));
        EXPECT_GT(leap_started, 360 + 30) << "four breaths and a stare before the leap";
        EXPECT_EQ(landed_on_ledge, seen);
        EXPECT_EQ(ran_left, seen);
        EXPECT_FALSE(g::monster_pause);
        EXPECT_EQ(rt::count<player_pause_marker>(), 0);
        EXPECT_TRUE(rt::first<mansion4_mutant_arena>()->show_reptile) << "she will watch the mutant arena";
    }
}

TEST_F(Rescue, OnceWonTheReptileIsNoLongerCaged)
{
    g::global_stats[2] = 1;
    enter_at(300, 816, stairwell);
    EXPECT_FALSE(rt::exists<reptile_unlock0>());
}

class LiftArena : public Rescue {
public:
    /// Down the second lift and out of the cabin into the arena.
    mansion4_shaft_arena& step_out()
    {
        enter_at(2296, 688, lift_arena);
        auto* cabin = static_cast<player_elevator*>(rt::Class::find("mansion4_elevator2_1").first());
        cabin->open();
        h.steps(60);
        EXPECT_TRUE(cabin->active);
        auto* event = rt::first<mansion4_shaft_arena>();
        put(2360, 688);
        h.steps(20);
        return *event;
    }
    /// Plays the waves out by striking down every monster as it comes, the cacodemon aside.
    template <class F> bool fight_until(F&& done, int limit)
    {
        return steps_until(
            [&] {
                keep_hero_alive();
                rt::each<monster>([](monster& m) {
                    if (!m.is<cacodemon>()) m.destroy();
                });
                return done();
            },
            limit);
    }
};

TEST_F(LiftArena, TheCabinShutsBehindTheHeroAndEveryLiftWaveBringsTheRightLiftFirst)
{
    mansion4_shaft_arena& event = step_out();
    EXPECT_EQ(rt::Class::find("mansion4_elevator2_1").first()->y, -1000);
    const rt::Ref<monster_elevator> right = event.elevator2, left = event.elevator3;
    ASSERT_TRUE(right.get() && left.get());
    EXPECT_EQ(left->x, 2288) << "the cabin he came down in is now a monster lift";
    // The first wave's lifts: the right one in its phase 0, the left one 360 steps after it.
    int right_at = -1, left_at = -1, step = 0;
    ASSERT_TRUE(fight_until(
        [&] {
            ++step;
            if (right_at < 0 && right.get() && right->in) right_at = step;
            if (left_at < 0 && left.get() && left->in) left_at = step;
            return left_at > 0;
        },
        1200));
    ASSERT_GT(right_at, 0);
    EXPECT_NEAR(left_at - right_at, 360, 2);
}

TEST_F(LiftArena, ItsFiendsStandOnTheLedgeAndWalk)
{
    mansion4_shaft_arena& event = step_out();
    event.timers[mansion4_shaft_arena::fiends] = 1; // their wave, without the waves before it
    // The arena's own, not the ones the rooms above keep.
    const auto in_arena = [](const fiend& f) { return on_screen_check_other(f, 16, 16); };
    const auto arena_fiend = [&] {
        bool any = false;
        rt::each<fiend>([&](fiend& f) { any = any || in_arena(f); });
        return any;
    };
    ASSERT_TRUE(steps_until(
        [&] {
            keep_hero_alive();
            return arena_fiend();
        },
        600));
    std::vector<rt::Id> seen, walked;
    auto note = [](std::vector<rt::Id>& ids, rt::Id id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    steps_until(
        [&] {
            keep_hero_alive();
            rt::each<fiend>([&](fiend& f) {
                if (!in_arena(f)) return;
                note(seen, f.id());
                if (f.state == fiend::walking && f.x != f.xprevious) note(walked, f.id());
            });
            return false;
        },
        300);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(walked.size(), seen.size()) << "every fiend walks (one made inside its floor never moves)";
}

TEST_F(LiftArena, AHeroWhoGoesBackIntoTheCabinBeforeWalkingOutLeavesTheArenaWaitingForHim)
{
    enter_at(2296, 688, lift_arena);
    auto* cabin = static_cast<player_elevator*>(rt::Class::find("mansion4_elevator2_1").first());
    cabin->open();
    h.steps(60);
    auto& event = *rt::first<mansion4_shaft_arena>();
    put(2320, 688); // out, but not yet 80 px
    h.steps(20);
    EXPECT_TRUE(event.elevator1.get()) << "latched on his first step out";
    hold_for("up", 3);
    ASSERT_TRUE(steps_until([&] { return !hero().visible; }, 30)) << "he did not get back in";
    h.steps(10);
    EXPECT_FALSE(event.elevator1.get()) << "the latch let go";
    ASSERT_TRUE(steps_until([&] { return hero().visible; }, 400)) << "the ride up never arrived";
    EXPECT_LT(hero().x, 2192) << "he rode back up to the middle floor";
    EXPECT_NE(cabin->y, -1000);

    // Down again and out: now the arena begins.
    h.steps(60);
    hold_for("up", 3);
    ASSERT_TRUE(steps_until([&] { return !hero().visible; }, 30));
    ASSERT_TRUE(steps_until([&] { return hero().visible; }, 400));
    put(2360, 688);
    h.steps(20);
    EXPECT_EQ(cabin->y, -1000);
}

TEST_F(LiftArena, AQuickLoadDuringTheRescuePlaysItAgainAndStrandsNothing)
{
    mansion4_shaft_arena& event = step_out();
    event.on_user(show_reptile_op);
    ASSERT_TRUE(fight_until([&] { return event.empower; }, 6000));
    h.run_line("quicksave");
    auto nearly_beaten = [&] {
        if (cacodemon* c = rt::first<mansion4_shaft_arena>()->caco.get(); c && c->state == cacodemon::chasing)
            c->hp = std::min(c->hp, 8.0);
        return rt::exists<reptile_unlock3>() && rt::first<reptile_unlock3>()->state == reptile_unlock3::mauling;
    };
    ASSERT_TRUE(fight_until(nearly_beaten, 800));
    EXPECT_TRUE(g::monster_pause);
    h.run_line("quickload");
    h.steps(2);
    EXPECT_FALSE(rt::exists<reptile_unlock3>());
    EXPECT_FALSE(g::monster_pause) << "the world came back as it was before she came";
    EXPECT_EQ(rt::count<player_pause_marker>(), 0);
    ASSERT_TRUE(fight_until(nearly_beaten, 800)) << "the rescue comes again";
    ASSERT_TRUE(fight_until([] { return rt::exists<text_char_unlock>(); }, 800));
    EXPECT_EQ(g::global_stats[2], 1);
}

TEST_F(LiftArena, TheReptileMaulsTheEliteCacodemonAndIsWonThenTheLiftLeadsOn)
{
    mansion4_shaft_arena& event = step_out();
    event.on_user(show_reptile_op); // she saw the mutant arena won
    const rt::Ref<mansion4_shaft_arena> arena = &event;
    ASSERT_TRUE(fight_until([&] { return event.empower; }, 6000)) << "the storm never brought the elite out";
    const rt::Ref<cacodemon> caco = event.caco;
    ASSERT_TRUE(caco.get());
    EXPECT_GT(caco->elite_type, 0);
    EXPECT_EQ(caco->hp_threshold, caco->hp);

    // The hero has it nearly beaten; while a beast holds a grabbed monster she waits, then she comes as soon
    // as it floats idle.
    const auto nearly_beaten = [&] {
        if (caco.get() && caco->state == cacodemon::chasing) caco->hp = std::min(caco->hp, 8.0);
        return rt::exists<reptile_unlock3>();
    };
    rt::Ref<beast_target_dummy> held = rt::create<beast_target_dummy>(2400, 600, rt::layer_or_create("Monsters", 200));
    EXPECT_FALSE(fight_until(nearly_beaten, 120)) << "she came while a grabbed monster was held";
    held.destroy();
    ASSERT_TRUE(fight_until(nearly_beaten, 600));
    EXPECT_FALSE(event.show_reptile);
    EXPECT_EQ(caco->hp, 8);
    const rt::Ref<reptile_unlock3> reptile = rt::first<reptile_unlock3>();
    ASSERT_TRUE(fight_until([&] { return reptile->state == reptile_unlock3::mauling; }, 300));
    EXPECT_EQ(caco->hp, 12) << "her pounce";
    h.steps(2 * 8); // one loop of the maul: eight frames of two steps
    EXPECT_EQ(caco->hp, 10) << "two bites a loop";
    ASSERT_TRUE(fight_until([&] { return !caco.get(); }, 600)) << "the maul never finished it";
    // The arena goes on only once the window she brings has been closed: no way out, no lights off and no
    // exploring track before then.
    const auto arena_waits = [&] {
        return !event.timers[mansion4_shaft_arena::way_out].running() &&
               !event.timers[mansion4_shaft_arena::lights_off].running();
    };
    bool waited = true;
    ASSERT_TRUE(fight_until(
        [&] {
            waited = waited && arena_waits();
            return rt::exists<text_char_unlock>();
        },
        600));
    EXPECT_TRUE(waited) << "the arena went on while she was still at work";
    EXPECT_EQ(g::global_stats[2], 1);

    h.steps(70);
    EXPECT_TRUE(arena_waits()) << "the arena went on under the window";
    h.press("enter");
    ASSERT_TRUE(steps_until([] { return !rt::exists<text_char_unlock>(); }, 60));
    EXPECT_FALSE(g::monster_pause);
    ASSERT_TRUE(steps_until([&] { return !arena.get(); }, 400));
    // The right lift is now the way down to the laboratory, and the cabin is back for the way up.
    player_elevator* exit = nullptr;
    rt::each<player_elevator>([&](player_elevator& e) {
        if (!e.dest_elevator) exit = &e;
    });
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->x, 2640);
    rt::each<monster_elevator>(
        [](monster_elevator& l) { EXPECT_LT(l.y, lift_arena.top) << "a monster lift is left in the arena"; });
    EXPECT_NE(rt::Class::find("mansion4_elevator2_1").first()->y, -1000);
}

} // namespace
