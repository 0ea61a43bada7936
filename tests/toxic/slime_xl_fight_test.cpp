// Meiosis in its arena: the opening after the lid bursts, how its hops aim, where its bombs and column parts go,
// how blows on its eyes and mouths reach it, a beast's grab, and its death, burst and score.
#include "combat/boss_bar.hpp"
#include "combat/score_ui.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "core/game_controller.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "slime_xl_yard.hpp"
#include "text/tables/mission_text.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class SlimeXlFight : public SlimeXlYard {
public:
    /// The body made at the arena's floor, the view on the arena, with no release before it.
    slime_xl& stand_body(double at_x = mid)
    {
        // The arena's view is 384 by 216 px. The camera must be there before the body is made, as
        // its hops and wall visits are measured from the view. The waiting marker goes too, or it
        // would raise a second body.
        g::view_l = 944, g::view_r = 1328, g::view_top = 496, g::view_bot = 712;
        until([] { return rt::view().x == 944 && rt::view().y == 496; }, 600); // the camera settles on the arena
        rt::each<slime_xl_appear0>([](slime_xl_appear0& m) { m.destroy(); });
        auto* b = static_cast<slime_xl*>(rt::Class::of<slime_xl>().create(at_x, lower - 41));
        return *b;
    }
    template <class T> int count() const { return rt::count<T>(); }
};

TEST_F(SlimeXlFight, TheBodyRisesThenTheQuickSaveTheTrackAndTheBarAndTheRunGoesOn)
{
    pull_gallery();
    // Placed again after the arena trigger and before the rise, because the marker's speed depends
    // on how near he stands.
    put_hero(1040, lower);
    pull_arena();
    ASSERT_LT(until([] { return rt::exists<slime_xl_control>(); }, 1000), 1000);
    put_hero(1040, lower); // away from the marker: it rises twice as fast
    const int out = until([] { return rt::exists<slime_xl>(); }, 400);
    EXPECT_NEAR(out, 130, 2) << "5 steps to start, 125 to rise";
    EXPECT_TRUE(core::run_held());
    step();
    EXPECT_TRUE(rt::Class::find("boss_room").exists()) << "the fight's quick-save is laid at the hero";
    // Either form of the bar will do, as it appears first and then becomes the full bar.
    const int bar = until([] { return rt::exists<boss_hp_bar_appear>() || rt::exists<boss_hp_bar>(); }, 200);
    EXPECT_NEAR(bar, 89, 2);
    EXPECT_TRUE(core::run_held());
    EXPECT_LT(until([] { return !core::run_held(); }, 100), 35) << "the run goes on 30 steps after the bar";
    ASSERT_LT(until([] { return rt::exists<boss_hp_bar>(); }, 200), 200);
    EXPECT_EQ(rt::first<boss_hp_bar>()->boss_text, txt::boss_banner_name(2, 0));
    EXPECT_EQ(body()->hp, 240);
}

TEST_F(SlimeXlFight, ItsFirstHopComesDownOnTheHeroAndItsFloorSeriesEndsOnAWall)
{
    put_hero(1136 + 150, lower);
    slime_xl& b = stand_body(1080);
    // Ends the idle wait on the next step.
    b.frame = b.idle_cd - 1;
    until([&] { return b.state == slime_xl::rise; }, 200);
    EXPECT_EQ(b.x_side, 1);
    // The hop's length in steps, taken from its jump frame. The hero at 1286 is beyond the limit
    // 1328 - 60 = 1268, so the distance is 1268 - 1080 = 188 px, shared over those steps and
    // capped at 3.5 a step.
    const double h = 2.0 * b.jump_frame - 5;
    EXPECT_NEAR(b.x_speed, std::min(3.5, std::abs(1080 - (1328.0 - 60)) / h), 1e-9) << "aimed at the hero, held inside";
    ASSERT_LT(until([&] { return b.state == slime_xl::cling; }, 2000), 2000);
    EXPECT_EQ(b.jumps, 0);
    steps(2);
    const rt::Box box = b.box();
    // The side walls stand 16 px in from the view's edges: 944 + 16 = 960 and 1328 - 16 = 1312.
    EXPECT_TRUE(box.left == 960 || box.right == 1312) << "against a side wall, 16 px inside the view";
    EXPECT_EQ(box.bottom, 688);
}

TEST_F(SlimeXlFight, TheMawSpitsItsBombsOnTheSlotsOfItsPattern)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1000);
    // Facing right, so the distances from the body come out positive.
    b.xscale = 1;
    b.enter(slime_xl::mouth);
    until([&] { return rt::exists<slime_xl_bomb>(); }, 60);
    std::vector<double> slots;
    rt::each<slime_xl_bomb>([&](slime_xl_bomb& bomb) { slots.push_back(bomb.dest_x - b.x); });
    ASSERT_EQ(slots.size(), 4u) << "four bombs in the first phase";
    std::sort(slots.begin(), slots.end());
    // The first pattern is slots 1, 4, 6 and 11, as 64 + 15 x 4 = 124; the second is slots 0, 5, 9
    // and 11. The found distances are sorted first, since the bombs need not be made from near to
    // far.
    const std::vector<std::vector<double>> patterns{{79, 124, 154, 229}, {64, 139, 199, 229}};
    bool matched = false;
    for (const auto& p : patterns) {
        bool all_near = true;
        for (int i = 0; i < 4; ++i) all_near &= std::abs(slots[i] - p[i]) <= 3;
        matched |= all_near;
    }
    EXPECT_TRUE(matched) << "slots 64 + 15 i px ahead, each within 3 px";
}

TEST_F(SlimeXlFight, ABlowReachesTheBodyByWhereItLands)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1000);
    b.enter(slime_xl::column);
    // One step short of the column's delay, so its eye and mouths come out in the single step
    // below.
    b.frame = b.column_delay - 1;
    b.column_starting_pattern = 1;
    step();
    auto eyes = all<slime_xl_eye>();
    auto mouths = all<slime_xl_mouth>();
    ASSERT_EQ(eyes.size(), 1u);
    ASSERT_EQ(mouths.size(), 3u);
    EXPECT_GT(eyes[0]->x, b.x) << "pattern 1 puts the eye on the right";
    EXPECT_EQ(eyes[0]->xscale, 1);

    struct Case {
        const char* what;
        breakable* part;
        bool peeking;
        double lost;
    };
    const Case cases[] = {{"a mouth: its own damage", mouths[0], false, 2},
                          {"an opening eye: once", eyes[0], false, 2},
                          {"a peeking eye: three times", eyes[0], true, 6}};
    for (const Case& c : cases) {
        if (auto* e = dynamic_cast<slime_xl_eye*>(c.part)) e->peek = c.peeking;
        const double before = b.hp;
        // The hit mark is cleared before each blow and six steps follow it, so that an earlier
        // flash cannot swallow the next case. A blow of 2 costs the body 2 x 1, 2 x 1 and 2 x 3.
        c.part->hit = false;
        c.part->deliver(2, 0);
        EXPECT_EQ(before - b.hp, c.lost) << c.what;
        steps(6);
    }
    // The flank's weak point, six times over and in the hit's own colours.
    auto* weak = static_cast<slime_xl_hitbox*>(rt::Class::of<slime_xl_hitbox>().create(b.x, b.y - 16));
    const double before = b.hp;
    weak->deliver(2, 1);
    // 2 x 6 = 12; the 1 passed with the blow turns up as the body's status.
    EXPECT_EQ(before - b.hp, 12);
    EXPECT_TRUE(b.true_hit);
    EXPECT_EQ(b.status, 1);
}

TEST_F(SlimeXlFight, ItDiesOnlyAsAColumnBurstingItsPartsInTurnAndPaysItsScore)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1000);
    // A blow through a part may take the body below 0. Outside the column that is no death: the
    // end of the flash brings it back to 0 and the fight goes on.
    b.hp = -5; // as a part's blow leaves it
    b.timers[breakable::hit_flash] = 4;
    step();
    steps(6);
    EXPECT_EQ(b.hp, 0) << "the hit flash lifts it to 0";
    EXPECT_TRUE(rt::exists<slime_xl>()) << "it goes on hopping";
    b.enter(slime_xl::column);
    b.frame = b.column_delay - 1;
    // Given some health back, so the column can put its parts out before it dies.
    b.hp = 10;
    step();
    ASSERT_EQ(count<slime_xl_mouth>(), 3);
    b.hp = 0;
    step();
    EXPECT_EQ(b.state, slime_xl::dying);
    std::vector<int> eye_gone, mouths_gone;
    int mouths = 3;
    const double score = g::current_score;
    for (int t = 1; t <= 300 && rt::exists<slime_xl>(); ++t) {
        step();
        if (eye_gone.empty() && !rt::exists<slime_xl_eye>()) eye_gone.push_back(t);
        // One entry for each step in which the count falls, so three entries mean the mouths burst
        // singly, 20 steps apart.
        if (count<slime_xl_mouth>() < mouths) mouths_gone.push_back(t), mouths = count<slime_xl_mouth>();
    }
    EXPECT_EQ(eye_gone, (std::vector<int>{20}));
    EXPECT_EQ(mouths_gone, (std::vector<int>{60, 80, 100}));
    EXPECT_FALSE(rt::exists<slime_xl>());
    // Read as a difference over the whole death, so a second payment would show as 1400.
    EXPECT_EQ(g::current_score - score, 700) << "350 hp, a normal kill, paid once";
    ASSERT_TRUE(rt::exists<slime_xl_death>());
    EXPECT_TRUE(core::run_held()) << "the run timer stands through the burst";
    ASSERT_LT(until([] { return rt::first<slime_xl_death>()->show_gib; }, 400), 400);
    EXPECT_FALSE(core::run_held());
    // The pieces lie at least 60 px to either side of where the body stood, so at 940 or less, or
    // 1060 or more.
    for (double gx : rt::first<slime_xl_death>()->gib_x) EXPECT_GE(std::abs(gx - 1000), 60);
}

// The rain from the ceiling, cleared as fast as it lands: the first phase comes down once its clinging picture
// has played out; the second first lets go of its five spare slimes, three small and then two medium, one a
// step while the screen holds fewer than three monsters, and comes down with the last.
TEST_F(SlimeXlFight, ItLeavesTheCeilingOnceTheRainIsClearedAndItsSecondPhaseSpendsItsSpareSlimesFirst)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1136);
    const int n = rt::sprite_data(spr_slime_xl_jump_ceiling)->frame_count;
    for (int phase : {0, 1}) {
        SCOPED_TRACE(phase);
        b.phase = phase;
        b.enter(slime_xl::ceiling);
        // K is 8 in the first phase and 6 in the second, so the rain falls at step 40 or step 30.
        // The second phase's spares then come at steps 37 to 41, and 6 x 6 + 5 = 41 is also the
        // step it drops.
        const int k = 8 - 2 * phase;
        std::vector<std::string> spares;
        int rain = 0, down_at = 0;
        for (int t = 1; t <= 400 && !down_at; ++t) {
            step();
            if (b.state == slime_xl::drop) down_at = t;
            for (slime* s : all<slime>()) {
                // What is on the screen at step 5K is the rain; whatever turns up at another step
                // is a spare, noted by size in the order it came.
                if (t == 5 * k)
                    ++rain;
                else
                    spares.push_back(s->is<slime_m>() ? "m" : "s");
                // Split halves would be counted as spares and would keep the screen from clearing.
                s->drop_parts = false; // gone without a split, as if burnt away
                s->destroy();
            }
        }
        EXPECT_EQ(rain, 6) << "six slimes at step 5K";
        if (phase == 0) {
            EXPECT_TRUE(spares.empty());
            EXPECT_EQ(b.extra_slimes, 5);
            EXPECT_EQ(down_at, k * n + 1) << "down on the first step after its picture, the screen being clear";
        } else {
            EXPECT_EQ(spares, (std::vector<std::string>{"s", "s", "s", "m", "m"}));
            EXPECT_EQ(b.extra_slimes, 0);
            EXPECT_EQ(down_at, 6 * k + 5) << "one spare a step from 6K + 1, down with the last";
        }
    }
}

TEST_F(SlimeXlFight, ItsTouchHurtsFromItsEleventhActiveStepAndAgainAfterAGrab)
{
    slime_xl& b = stand_body(mid);
    // Steps until the hero, kept inside the body, is first hurt.
    auto first_hurt = [&] {
        const int before = hits;
        int n = 0;
        while (hits == before && n < 40) {
            put_hero(b.x, lower);
            step();
            ++n;
        }
        return n;
    };
    EXPECT_EQ(first_hurt(), 11) << "harmless for its first ten steps";
    b.become_stand_in();
    // The long wait lets the invulnerability from the first hit run out, so that the second count
    // measures the body's own delay.
    steps(240); // parked behind its picture, long past the hero's blink
    ASSERT_TRUE(rt::exists<slime_xl_dummy>());
    rt::first<slime_xl_dummy>()->release_target();
    EXPECT_EQ(first_hurt(), 11) << "harmless again for ten steps once it is back";
}

TEST_F(SlimeXlFight, AnEyeBurstWhileABeastHoldsItLetsTheBodyGo)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1000);
    b.enter(slime_xl::column);
    b.frame = b.column_delay - 1;
    step();
    slime_xl_eye* eye = all<slime_xl_eye>().front();
    eye->on_user(monster::become_grab_dummy_op);
    EXPECT_FALSE(b.active);
    EXPECT_LT(b.x, 0) << "parked behind its picture";
    EXPECT_EQ(count<slime_xl_dummy>(), 1 + count<slime_xl_mouth>());
    eye->timers[slime_xl_eye::burst] = 1; // the body's death bursts it while it is held
    steps(2);
    EXPECT_FALSE(rt::exists<slime_xl_eye>());
    EXPECT_TRUE(b.active) << "the body is back in play";
    // Back at the x it was taken from, not where it was parked.
    EXPECT_EQ(b.x, 1000);
    EXPECT_EQ(count<slime_xl_dummy>(), 0);
}

TEST_F(SlimeXlFight, AQuickLoadInItsWallVisitPutsItBackWithItsAcidStillRunning)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1000);
    b.enter(slime_xl::mouth);
    steps(20);
    core::level_controller()->on_user(game_controller::quick_save_op);
    steps(2);
    // Read two steps after the save and compared one step after the load, hence the leeway of 2.
    // From here the body is looked up anew, as the earlier reference need not outlive the load.
    const int saved_state = body()->state, saved_frame = body()->frame;
    // Carries the fight well past the saved moment, so that matching values can come from the load
    // alone.
    steps(200);
    core::level_controller()->on_user(game_controller::quick_load_op);
    steps(1);
    ASSERT_TRUE(body());
    EXPECT_EQ(body()->state, saved_state);
    EXPECT_NEAR(body()->frame, saved_frame, 2);
    until([&] { return rt::exists<slime_xl_bomb>(); }, 60);
    EXPECT_TRUE(rt::exists<slime_xl_bomb>()) << "the maw spits again";
    EXPECT_TRUE(rt::particle_emitter_exists(body()->acid_se1)) << "its aura and sprays run on a live emitter";
}

TEST_F(SlimeXlFight, AFullGrabCostsTheHeldPartTenAndTheBodyHalfThatByThePartsMultiplier)
{
    struct Case {
        const char* part;
        bool column_eye; // else the flank's weak point
        double body_cost;
    };
    // The part loses 10 and the body half of that times the part's multiplier: 5 x 6 = 30 for the
    // flank, 5 x 3 = 15 for the eye, which leaves the body 210 or 225.
    for (const Case& k : {Case{"the flank", false, 30}, Case{"a column eye", true, 15}}) {
        SCOPED_TRACE(k.part);
        put_hero(1250, lower);
        slime_xl& b = stand_body(1000);
        slime_xl_hitbox* weak = nullptr;
        if (k.column_eye) {
            b.enter(slime_xl::column);
            b.frame = b.column_delay - 1;
            step();
            weak = all<slime_xl_eye>().front();
        } else {
            weak = static_cast<slime_xl_hitbox*>(rt::Class::of<slime_xl_hitbox>().create(b.x, b.y - 16));
        }
        const double part_hp = weak->hp;
        weak->on_user(monster::become_grab_dummy_op); // as a beast's grab runs it, and then takes the part on
        auto* held = rt::first<beast_boss_dummy>();
        ASSERT_TRUE(held);
        held->adopt(*weak);
        EXPECT_EQ(held->hp, std::min(16.0, part_hp));
        EXPECT_FALSE(b.active);
        // Sets by hand what a finished maul leaves behind, health at 0 and the measure halved from
        // 16 to 8, since the release works out the loss from these.
        held->hp = 0; // the maul ran to its end: the dummy's measure halves as it empties
        held->hp_max = 8;
        held->release_target();
        step();
        step();
        EXPECT_TRUE(b.active) << "the body is back once the part's flash ends";
        EXPECT_EQ(weak->hp, part_hp - 10);
        EXPECT_EQ(b.hp, 240 - k.body_cost) << "half the loss, by the part's multiplier";
        // Cleared away so the second case starts with a single body and no flank point from the
        // first.
        rt::each<slime_xl_hitbox>([](slime_xl_hitbox& w) { w.destroy(); });
        b.destroy();
        steps(2);
    }
}

TEST_F(SlimeXlFight, AMouthsGlobLeavesOnlyItsOwnGoo)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1000);
    // Made by hand, so facing, activity and state have to be set before it will spit; a column
    // does this for its own mouths.
    auto* m = static_cast<slime_xl_mouth*>(rt::Class::of<slime_xl_mouth>().create(b.x + 4, 620));
    m->xscale = 1;
    m->active = true;
    m->enter(slime_xl_mouth::spitting);
    step();
    ASSERT_EQ(count<slime_xl_spit>(), 2);
    // Kept by id, because a puddle lies for many steps and would otherwise be counted in each of
    // them.
    std::set<rt::Id> goo, other;
    for (int t = 0; t < 300 && count<slime_xl_spit>() > 0; ++t) {
        step();
        // The goo is itself a kind of acid puddle, so one pass finds both sorts and the type test
        // parts them.
        rt::each<acid_puddle>([&](acid_puddle& a) { (a.is<slime_xl_floor_goo>() ? goo : other).insert(a.id()); });
    }
    EXPECT_EQ(count<slime_xl_spit>(), 0);
    EXPECT_EQ(other.size(), 0u) << "no spitter's puddle beside the goo";
    EXPECT_EQ(goo.size(), 2u);
}

TEST_F(SlimeXlFight, ItRunsItsWholeCourseThroughBothPhasesToItsDeathAndEachStageIsFilmed)
{
    put_hero(1250, lower);
    slime_xl& b = stand_body(1000);
    // The body dies during the run, so the loop asks the handle each time round instead of
    // trusting the reference.
    const rt::Ref<slime_xl> handle(&b);
    std::vector<int> course;
    std::vector<std::string> filmed;
    auto film_once = [&](const std::string& name) {
        if (std::find(filmed.begin(), filmed.end(), name) != filmed.end()) return;
        filmed.push_back(name);
        film("slime_xl_" + name + ".png", 8, 6);
    };
    for (int t = 0; t < 40000 && handle.get(); ++t) {
        slime_xl* body = handle.get();
        if (course.empty() || course.back() != body->state) {
            course.push_back(body->state);
            // Indexed by the state's number, so the names must stay in the order of the states; a
            // new state needs its name in the same place.
            const char* names[] = {"idle",  "take_off",  "rise",  "fall",     "cling", "eye",
                                   "mouth", "slide_out", "slide", "slide_in", "leave", "ceiling",
                                   "drop",  "column",    "sink",  "re_form",  "dying"};
            film_once(std::string(names[body->state]) + (body->phase ? "_phase1" : ""));
            // Filming moves the game on and the body may have died in it, so the pointer taken
            // above must not be used any further.
            if (!handle.get()) break;
        }
        // The hero's blows on any eye that is open, held back in the first phase short of a kill (it would
        // die at its first column); and the slimes it rains taken down at once.
        if (body->phase == 1 || body->hp > 100)
            rt::each<slime_xl_hitbox>([](slime_xl_hitbox& w) {
                // Skips points that are still flashing, spent, or eyes not yet open. Each blow is
                // worth 1, small enough that the body passes through all its stages before it
                // dies.
                if (!w.hit && w.hp > 0 && (w.peek || !w.is<slime_xl_eye>())) w.deliver(1, 0);
            });
        // The ceiling visit ends once the rain is cleared, so leaving the slimes alive would stall
        // the course.
        rt::each<slime>([](slime& s) { s.destroy(); });
        step();
    }
    EXPECT_FALSE(handle.get()) << "it died";
    auto seen = [&](int state) { return std::find(course.begin(), course.end(), state) != course.end(); };
    // Walks the states by number, so one added between the first and the last is expected in the
    // course as well.
    for (int st = slime_xl::idle; st <= slime_xl::dying; ++st) EXPECT_TRUE(seen(st)) << "state " << st;
    // Its course in the order the fight runs: a wall visit, the ceiling, a column, the second phase, death.
    const auto first = [&](int state) { return std::find(course.begin(), course.end(), state) - course.begin(); };
    EXPECT_LT(first(slime_xl::cling), first(slime_xl::ceiling));
    EXPECT_LT(first(slime_xl::ceiling), first(slime_xl::column));
    EXPECT_LT(first(slime_xl::column), first(slime_xl::re_form));
    EXPECT_LT(first(slime_xl::re_form), first(slime_xl::dying));
    EXPECT_TRUE(rt::exists<slime_xl_death>());
}

} // namespace
