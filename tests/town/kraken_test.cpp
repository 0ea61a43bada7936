// The kraken's fight in its own waterway: the splashes and the heads' rise, the pool the front eyes drain and
// its thresholds, the reinforcement, the side heads, the tentacles and the rafts, the final phase's refill and
// the big head's eyes, and the kill that ends in the victory room.
#include "combat/boss_bar.hpp"
#include "combat/hero_link.hpp"
#include "combat/hero_poses.hpp"
#include "content/town/kraken/kraken.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "effects/particles/builders.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "level_yard.hpp"
#include "runtime/world.hpp"
#include "world/pit_plane.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// Each test enters the kraken's room with the hero on the rafts and drives the fight through its
// one `kraken_control`, which holds the shared pool, the phase, the heads, their eyes and the
// pattern timers. The order is fixed: the opening brings three heads, the reinforcement makes
// five, and the loss of the last front eye starts the final phase with the big head. Tests reach a
// moment quickly by setting a timer to 1, and cancel the control's timers where its patterns would
// disturb what they watch. Lengths of time are differences of the fixture's step clock.
constexpr double rafts = 160;
using Tally = std::set<rt::Id>;

class KrakenFight : public fixture::BossYard {
public:
    KrakenFight() : BossYard(4, MK_TOWN_SHOTS) {}
    void SetUp() override
    {
        BossYard::SetUp();
        enter("room_kraken");
        put_hero(100, rafts);
    }
    // Looked up afresh on each call. The control is gone after the kill, so helpers that go
    // through it, such as `eye`, can only be used while the fight runs.
    kraken_control* k() const { return rt::first<kraken_control>(); }
    // Gives null for a head whose eye has not come yet or has been destroyed, which is why tests
    // check the result or loop with an if.
    kraken_eye* eye(int h) const { return k()->kraken_eye_slot[static_cast<std::size_t>(h)].get(); }
    /// Steps until the third head has risen and the fight's bar is up.
    void open()
    {
        // Two waits are needed because the control can count as started before the third head's
        // eye is in its slot. That head is number 4, not number 2, since the slots are not filled
        // in numerical order.
        until([&] { return k()->started; }, 700);
        ASSERT_TRUE(k()->started);
        until([&] { return eye(4) != nullptr; }, 200);
        ASSERT_NE(eye(4), nullptr);
    }
    /// Lets a front eye take a hit as a blow would, open and past its armour.
    static void strike(kraken_eye& e, double amount)
    {
        // Both fields are forced on each strike, because at that moment the fight may have the eye
        // shut or armoured.
        e.visible = true;
        e.armor = 0;
        e.deliver(amount, 0);
    }
    /// Raises heads 3 and 1 at once, as the reinforcement does, and waits for them.
    void reinforce()
    {
        // A timer set to 1 runs out almost at once, so the raise follows without playing through
        // the patterns that normally lead to it. The eyes come later than the change of phase and
        // get a wait of their own.
        k()->timers[kraken_control::raise_head] = 1;
        until([&] { return k()->phase == kraken_control::five_heads; }, 300);
        ASSERT_EQ(k()->phase, kraken_control::five_heads);
        until([&] { return eye(1) && eye(3); }, 200);
    }
    /// Steps until the big head is up and begins to suck.
    void until_the_big_head_sucks()
    {
        until(
            [&] {
                // The head is looked up on each pass, as it may not have risen when the wait
                // starts; until then the lookup is null and the wait goes on.
                auto* b = rt::first<kraken_head_big>();
                return b && b->state == kraken_head_big::suck;
            },
            400);
    }
};

TEST_F(KrakenFight, SplashesQuickenToTheBeholdPoseAndTheHeadsRiseInTurn)
{
    // The control counts splashes down from 33, so the first drop below that marks the first
    // splash. Every time in this test is measured from there; adding 150 gives steps since the
    // room began.
    until([&] { return k()->splashes < 33; }, 400);
    const int first = clock; // the first splash, 150 steps after the room began
    std::vector<int> splash_steps{0}, head_steps;
    std::vector<int> heads;
    int left = k()->splashes, known = 0;
    int behold_at = -1;
    while (clock - first < 400) {
        step();
        // The list starts with 0 for the splash already seen, and a later splash is noted as the
        // step on which the count falls again.
        if (k()->splashes < left) left = k()->splashes, splash_steps.push_back(clock - first);
        if (behold_at < 0 && rt::exists<player_behold>()) behold_at = clock - first;
        if (k()->kraken_head_current > known) {
            known = k()->kraken_head_current;
            head_steps.push_back(clock - first);
        }
    }
    // The gaps are 64, then 32 twice, 16 twice, 8 twice and 4 from there on.
    const std::vector<int> opening{0, 64, 96, 128, 144, 160, 168, 176, 180, 184};
    ASSERT_GE(splash_steps.size(), opening.size());
    EXPECT_EQ(std::vector<int>(splash_steps.begin(), splash_steps.begin() + 10), opening) << "the interval halves";
    // From 184 to 276 at 4 steps each is 23 more splashes; with the ten listed above that makes
    // the 33 the count began with.
    EXPECT_EQ(splash_steps.back(), 276) << "then every 4 steps up to 426";
    EXPECT_EQ(behold_at, 144) << "the pose starts with the splash at 294";
    EXPECT_EQ(head_steps, (std::vector<int>{271, 319, 367})) << "heads at 421, 469 and 517";
    EXPECT_TRUE(k()->head(2)->is<kraken_head_f>());
    EXPECT_TRUE(k()->head(0)->is<kraken_head_34>());
    EXPECT_LT(k()->head(4)->xscale, 0) << "head 4 faces left";
    EXPECT_TRUE(k()->started) << "the bar opens with the third head";
    EXPECT_TRUE(k()->timers[kraken_control::pattern2].running());
}

TEST_F(KrakenFight, TheArenaIsOneScreenOfRaftsOnTheColumnsWithTheFightsLayersReady)
{
    const rt::View& v = rt::view();
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(g::view_r - g::view_l, 384) << "one screen, 384 by 216";
    EXPECT_EQ(g::view_bot - g::view_top, 216);
    ASSERT_FALSE(rt::exists<kraken_head_f>()) << "nothing of the fight has made a layer yet";
    // A greater depth lies farther back, so the side eye at 175 is drawn over its head at 180, and
    // the tentacles at 190 behind both.
    const struct {
        const char* name;
        double depth;
    } layers[] = {{"Kraken_Head_BG1", 470}, {"Kraken_Head_BG2", 460},  {"Eyes", 455},
                  {"Tentacles", 190},       {"Kraken_Head_Side", 180}, {"Kraken_Eye_Side", 175}};
    for (const auto& l : layers) {
        const rt::Layer found = rt::find_layer(l.name);
        ASSERT_TRUE(found) << l.name << " comes with the room";
        EXPECT_EQ(rt::layer_depth(found), l.depth) << l.name;
    }
    std::set<double> rafts_at;
    rt::each<kraken_platform1>([&](const kraken_platform1& p) { rafts_at.insert(p.x); });
    std::set<double> columns;
    // Eleven columns from 16 to 336. Rafts are 32 px wide and measured from their left edge, so
    // together they cover 16 to 368 of the 384 px screen.
    for (int k = 0; k < 11; ++k) columns.insert(16 + 32 * k);
    EXPECT_EQ(rafts_at, columns);
}

TEST_F(KrakenFight, TheRoomStopsTheRunClockOnlyUntilTheThirdHead)
{
    step();
    // Read after a single step, while the opening still holds the clock; once the third head is up
    // and the pose is over the marker must be gone.
    const auto* marker = rt::first<player_pause_marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->still) << "a timer-only hold";
    open();
    steps(90);
    EXPECT_FALSE(rt::exists<player_behold>()) << "the pose has ended";
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    EXPECT_TRUE(rt::exists<kraken_hp_bar>());
}

TEST_F(KrakenFight, InPhaseOneTheEyesCannotTakeThePoolLowNorDie)
{
    open();
    kraken_eye& e = *eye(2);
    // Starting just above the limit makes it matter. Six blows of 5 are 30 points, which at even
    // one pool point each would leave 10, yet the pool must stay above 26.5.
    k()->hp = 40;
    for (int i = 0; i < 6; ++i) {
        strike(e, 5);
        steps(12);
    }
    EXPECT_GT(k()->hp, 32.5 - 6) << "it stops at 32.5, a step's loss overshooting it at most";
    EXPECT_LE(k()->hp, 35);
    // Side-eye hits take the pool past every threshold, and still no front eye dies while three heads stand.
    k()->damage = 200;
    k()->take_damage();
    EXPECT_EQ(k()->hp, 3) << "an emptied pool is left at the number of living front eyes";
    strike(e, 1);
    steps(12);
    EXPECT_TRUE(eye(2)) << "no threshold kill in phase 1";
    // The pool is now far below each level that matters in phase 2, so an unchanged count and flag
    // show that the phase, not the pool, holds them back.
    EXPECT_EQ(k()->death_threshold_current, 0);
    EXPECT_TRUE(k()->hp_dec) << "nor the levelling";
}

TEST_F(KrakenFight, FromPhaseTwoThresholdsKillTheHitEyeAndTheLowPoolLevelsTheRest)
{
    open();
    reinforce();
    EXPECT_EQ(k()->kraken_head_current, 5);
    // Just under the 22.5 threshold, so the weakest of hits is enough to set off the kill and the
    // damage itself cannot explain it.
    k()->hp = 22;
    strike(*eye(3), 1);
    step();
    EXPECT_EQ(eye(3), nullptr) << "a 1-point hit at 22.5 or less kills the eye hit";
    EXPECT_EQ(k()->death_threshold_current, 1);
    for (int h : {0, 1, 2, 4}) EXPECT_NE(eye(h), nullptr) << "and only it";
    // Set by hand, with no blow struck, so the levelling is shown to follow from the pool alone.
    // The flag then drops, which marks it as done.
    k()->hp = 16;
    step();
    for (int h : {0, 1, 2, 4}) {
        ASSERT_NE(eye(h), nullptr);
        EXPECT_EQ(eye(h)->hp, 16) << "levelled on the first step at 16 or less";
    }
    EXPECT_FALSE(k()->hp_dec);
}

TEST_F(KrakenFight, TheRemnantPatternKeepsOpeningTheLastEye)
{
    // One eye left, its head's fan lasting longer than the pattern's round: each round's fan order must not
    // push the eye's order back for ever, or the fight can never end.
    open();
    reinforce();
    // Silences the ordinary patterns, so the orders reaching the last head come from the remnant
    // pattern started below.
    for (int t = 0; t < rt::timer_count; ++t) k()->timers[t].cancel();
    for (int h : {0, 1, 2, 3}) eye(h)->destroy();
    auto* head = static_cast<kraken_head_f*>(k()->head(4));
    // Counting starts from a resting head with a shut eye, so an opening ordered earlier is not
    // credited to the remnant pattern.
    until([&] { return head->state == kraken_head_f::idle && !eye(4)->visible; }, 600);
    k()->death_threshold_current = 1;
    k()->timers[kraken_control::remnant] = 1;
    int opened = 0;
    bool shown = false;
    for (int i = 0; i < 2400 && eye(4); ++i) {
        step();
        // Counts only the change from shut to open. An eye that stayed open for a hundred steps
        // would add one, so three openings mean that it also shut in between.
        if (eye(4)->visible && !shown) ++opened;
        shown = eye(4)->visible;
    }
    EXPECT_GE(opened, 3) << "it opens round after round";
}

TEST_F(KrakenFight, ABeastHoldingAnEyeFreezesItsHeadUntilHeLetsGo)
{
    open();
    for (int t = 0; t < rt::timer_count; ++t) k()->timers[t].cancel();
    auto* head = static_cast<kraken_head_f*>(k()->head(2));
    until([&] { return head->state == kraken_head_f::idle; }, 600);
    head->timers[kraken_head_f::eye_order] = 1;
    // Visible alone is not enough, since an eye can show while it is still marked `summoned`; the
    // grab is made only after that mark has gone.
    until([&] { return eye(2)->visible && !eye(2)->summoned; }, 200);
    ASSERT_FALSE(eye(2)->summoned);
    eye(2)->on_user(monster::become_grab_dummy_op);
    rt::Instance* dummy = eye(2)->dummy.get();
    ASSERT_NE(dummy, nullptr);
    // With the control's timers cancelled no new order reaches the head, so a frame unchanged over
    // 30 steps is due to the grab.
    const int frame = head->frame;
    steps(30);
    EXPECT_EQ(head->frame, frame) << "frozen mid-animation";
    dummy->on_user(beast_target_dummy::release_target_op);
    steps(2);
    EXPECT_GT(head->frame, frame) << "and going on once he lets go";
}

TEST_F(KrakenFight, HeadsThreeAndOneComeAtTheEndOfPatternThreeEvenAtAFullPool)
{
    open();
    // Puts the control near the end of its third pattern without playing the rounds before it. The
    // second pattern's timer runs after the opening and has to be cancelled, or it would go on
    // beside the third.
    k()->pattern = 3;
    k()->attack = 7;
    k()->timers[kraken_control::pattern2].cancel();
    k()->timers[kraken_control::pattern3] = 1;
    until([&] { return k()->phase == kraken_control::five_heads; }, 600);
    EXPECT_EQ(k()->phase, kraken_control::five_heads);
    EXPECT_EQ(k()->hp, 150);
    EXPECT_TRUE(k()->head(3) && k()->head(1));
}

TEST_F(KrakenFight, TheLastFrontEyeOpensTheFinalPhaseWhichRefillsThePool)
{
    open();
    reinforce();
    for (int h = 0; h < 5; ++h)
        if (kraken_eye* e = eye(h)) e->destroy();
    // Destroying the eyes does not change the phase in itself; the control notices on its next
    // step that none is left.
    step();
    EXPECT_EQ(k()->phase, kraken_control::final_phase);
    EXPECT_EQ(k()->hp, 0);
    const int opened = clock;
    until([&] { return rt::exists<kraken_head_big>(); }, 500);
    // 400 + 80 + 15 is 495 steps, and the margin of 40 absorbs small shifts in the splashes.
    EXPECT_NEAR(clock - opened, 400 + 4 * 20 + 15, 40) << "the big head rises with the last splashes";
    until([&] { return k()->hp > 0; }, 300);
    // This moment is already the first step of the refill, so a refill of 75 steps shows as a
    // difference of 74.
    const int refill = clock;
    until([&] { return k()->hp >= k()->hp_max; }, 200);
    EXPECT_EQ(clock - refill, 74) << "from empty to full in 75 steps";
    EXPECT_EQ(refill - opened, 520);
    // It stands in the near water in front of the rafts, where its suck reaches a hero on them, not in the far
    // water behind them.
    const kraken_head_big& big = *rt::first<kraken_head_big>();
    // The box is measured only at rest, because the head's position is still changing while it
    // rises.
    until([&] { return big.state == kraken_head_big::idle; }, 300);
    EXPECT_EQ(big.box().bottom, 184);
}

TEST_F(KrakenFight, TheBigHeadsEyesCostTwentySixHoweverTheyDie)
{
    open();
    reinforce();
    for (int h = 0; h < 5; ++h)
        if (kraken_eye* e = eye(h)) e->destroy();
    until([&] { return rt::count<kraken_eye_big>() == 2; }, 1400);
    ASSERT_EQ(rt::count<kraken_eye_big>(), 2);
    auto eyes = all<kraken_eye_big>();
    // Saved before the eyes are struck, so the last check can show that neither death was counted
    // as a kill.
    const double kills = g::monster_kill_count;
    const kraken_head_big& face = *rt::first<kraken_head_big>();
    for (const kraken_eye_big* e : eyes)
        EXPECT_FALSE(e->overlaps(face)) << "the head, which no blow hurts, would take the blows meant for an eye";
    const double full = k()->hp;
    // At two pool points for each point of damage, 30 would cost 60. The loss is capped at what
    // the eye has: 13 points, or 26.
    eyes[0]->deliver(30, 0);
    step();
    EXPECT_EQ(k()->hp, full - 26) << "one big blow costs 26, not 60";
    for (int i = 0; i < 9; ++i) {
        // The eight hits cost 16. The ninth kills the eye with 5 points left and charges those
        // too, 10 more, so small blows add up to the same 26. The steps between keep the hits
        // apart.
        eyes[1]->deliver(1, 0);
        steps(12);
    }
    EXPECT_EQ(k()->hp, full - 52) << "nine 1-point hits: 8 x 2 and then 2 x 5";
    EXPECT_EQ(rt::count<kraken_eye_big>(), 0);
    EXPECT_EQ(g::monster_kill_count, kills) << "the eyes pay no kill of their own";
}

TEST_F(KrakenFight, TheKillClampsTheHeroAndTheBigHeadSinksIntoVictory)
{
    open();
    reinforce();
    for (int h = 0; h < 5; ++h)
        if (kraken_eye* e = eye(h)) e->destroy();
    until([&] { return rt::exists<kraken_head_big>() && k()->hp >= k()->hp_max; }, 1400);
    // Both coordinates are set, so the hero really stands at 20, left of the limit of 72 to which
    // the kill must move him.
    hero->x = hero->real_x = 20;
    k()->damage = 1000;
    // The kill removes the control inside this call, before any step, so nothing below may go
    // through `k()` again.
    k()->take_final_damage();
    EXPECT_FALSE(rt::exists<kraken_control>());
    EXPECT_EQ(hero->x, 72);
    auto* big = rt::first<kraken_head_big>();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->state, kraken_head_big::dying);
    until([&] { return big->state == kraken_head_big::dead; }, 2000);
    ASSERT_EQ(big->state, kraken_head_big::dead);
    // Timed from the end of the sinking, so the 530 steps cover only the passage to the victory
    // room, whatever the death itself took.
    const int sunk = clock;
    until([&] { return rt::world().room().name() == "room_victory"; }, 700);
    EXPECT_EQ(clock - sunk, 530);
}

TEST_F(KrakenFight, ATentacleStrikesTheHerosColumnAndSinksTheRaftForAWhile)
{
    put_hero(100, rafts);
    // Made at 192, well away from the hero, so that striking at 112 shows it moved to him and did
    // not just come up where it stood.
    auto* t = rt::create<kraken_tentacle>(192, 184, rt::layer_or_create("Tentacles", 190));
    // Shifts the tentacle so that the top of its box lies at 180, whatever the height of its
    // sprite.
    t->y += 184 - 4 - t->box().top;
    t->timers[kraken_tentacle::rise] = 1;
    const rt::Ref<kraken_tentacle> tentacle(t); // freed once it has sunk
    double struck_x = -1;
    int last_image_for = 0;
    kraken_platform1* raft = nullptr;
    until(
        [&] {
            // The wait's condition also does the recording, once a step. The position is copied
            // out while the tentacle lives, because the object is gone when the wait ends.
            if (const kraken_tentacle* now = tentacle.get()) {
                struck_x = now->x;
                if (now->attacking && now->image == now->frame_count() - 1) ++last_image_for;
            }
            return !tentacle.get();
        },
        800);
    ASSERT_GE(struck_x, 0);
    EXPECT_EQ(std::fmod(struck_x - 16, 32), 0) << "on a 32-px column";
    // The columns near a hero at 100 are 80 and 112; 112 is 12 px away and 80 is 20, so the nearer
    // one is struck.
    EXPECT_EQ(struck_x, 112) << "the hero's";
    EXPECT_EQ(last_image_for, 4) << "the blow lands 4 steps after its last image comes";
    rt::each<kraken_platform1>([&](kraken_platform1& p) {
        // Heights grow downward, so a raft below its starting height is one that has sunk.
        if (p.y > p.ystart) raft = &p;
    });
    ASSERT_NE(raft, nullptr) << "the raft it struck has gone under";
    EXPECT_EQ(raft->y, raft->ystart + 64);
    // Ten steps more than the 680 + 320 the raft needs, so it is fully back at its starting height
    // when checked.
    steps(680 + 330);
    EXPECT_EQ(raft->y, raft->ystart) << "and is back 680 + 320 steps later";
}

TEST_F(KrakenFight, AFallSetsTheHeroBackOnTheLastRaftHeStoodOnThatStillStands)
{
    const retract_plane* rescue = rt::first<retract_plane>();
    ASSERT_NE(rescue, nullptr);
    put_hero(100, rafts);
    steps(3);
    EXPECT_EQ(rescue->retract_x, 96) << "the middle of the raft from 80";
    EXPECT_EQ(rescue->retract_y, rafts - 16);
    rt::each<kraken_platform1>([](kraken_platform1& p) {
        if (p.x == 112) p.sink();
    });
    steps(3);
    // 128 is the middle of the raft just sunk, so a rescue point that followed the hero's x alone
    // would move from 96 to 128 here.
    put_hero(128, rafts);
    steps(2);
    EXPECT_EQ(rescue->retract_x, 96) << "not onto the raft that has gone under";
}

TEST_F(KrakenFight, ABeamLaysItsBoxDownAfterThreeStepsAndAStoppedOneEndsAtOnce)
{
    auto* l = rt::create<kraken_lazer_v>(100, 60, rt::layer_or_create("Lazers", 78));
    EXPECT_EQ(l->frame_count(), 34);
    // The box is looked for after two steps and again after four, which brackets the third step
    // without depending on the order of updates within it.
    steps(2);
    EXPECT_FALSE(l->my_hitbox.get()) << "no box before the third step";
    steps(2);
    ASSERT_TRUE(l->my_hitbox.get());
    EXPECT_EQ(l->my_hitbox.get()->angle, 270) << "straight down";
    auto* g = rt::create<kraken_lazer_v>(200, 60, rt::layer_or_create("Lazers", 78));
    // Stopped before its first step, so it should skip to its end; running through all 34 images
    // would take it past the limit of 10 steps.
    g->stop_beam();
    const rt::Ref<kraken_lazer_v> stopped(g); // freed once it has ended
    int steps_alive = 0;
    while (stopped.get() && steps_alive < 100) step(), ++steps_alive;
    EXPECT_LT(steps_alive, 10) << "a stopped beam plays only its last images";
}

TEST_F(KrakenFight, AFrontHeadHoldsItsMouthWhileItsBeamRunsThenIdlesAndItsFansSweepBothWays)
{
    open();
    for (int t = 0; t < rt::timer_count; ++t) k()->timers[t].cancel();
    auto* head = static_cast<kraken_head_f*>(k()->head(2));
    head->timers[kraken_head_f::beam_order] = 1;
    until([&] { return rt::exists<kraken_lazer_v>(); }, 200);
    ASSERT_TRUE(rt::exists<kraken_lazer_v>());
    until([&] { return !rt::exists<kraken_lazer_v>(); }, 200);
    // Checked just as the beam disappears, which shows that the head leaves the state after the
    // beam and not along with it.
    EXPECT_EQ(head->state, kraken_head_f::beam) << "the mouth stays wide until the beam has ended";
    until([&] { return head->state == kraken_head_f::idle; }, 200);
    EXPECT_EQ(head->state, kraken_head_f::idle);
    // Two fans: the first sweeps -2 .. 2 along its facing, the next 2 .. -2.
    std::vector<double> sweeps;
    // Kept across both fans, so a fireball adds its speed once, in the order of appearance,
    // however many steps it flies.
    Tally seen;
    for (int fan = 0; fan < 2; ++fan) {
        head->timers[kraken_head_f::fan_order] = 1;
        // The head is still idle when the order is given. Without this step the wait could end at
        // once, before the fan has begun.
        step();
        until(
            [&] {
                rt::each<kraken_fireball>([&](kraken_fireball& f) {
                    // Multiplying by the facing gives the speed relative to the head, so the
                    // expected sweep does not depend on which way it looks.
                    if (seen.insert(f.id()).second) sweeps.push_back(f.x_speed * f.xscale);
                });
                return head->state == kraken_head_f::idle && head->frame > 2;
            },
            400);
    }
    EXPECT_EQ(sweeps, (std::vector<double>{-2, -1, 0, 1, 2, 2, 1, 0, -1, -2}));
}

TEST_F(KrakenFight, ASideHeadBitesAHeroInFrontBeamsWhenLeftAloneAndFlinchesAtItsEye)
{
    open();
    for (int t = 0; t < rt::timer_count; ++t) k()->timers[t].cancel(); // no pattern's tentacles under the hero
    rt::each<kraken_tentacle>([](kraken_tentacle& t) { t.destroy(); });
    rt::each<kraken_platform1>([](kraken_platform1& p) { // and every raft up, none sunk by the opening's
        // Putting back the height alone would not do: the floating height has to agree with it,
        // and a pending resurface is cancelled so it cannot act on a raft that is already up.
        p.y = p.float_y = p.ystart;
        p.timers[kraken_platform1::resurface].cancel();
    });
    auto side_head = [&](double x) {
        // The facing is set while the head is being made, before it takes a step, and the helper
        // returns it once it has risen and is watching.
        auto* s = rt::create<kraken_head_side>(x, 180, rt::layer_or_create("Kraken_Head_Side", 180),
                                               [](kraken_head_side& fresh) { fresh.xscale = -1; });
        until([&] { return s->state == kraken_head_side::watching; }, 200);
        return s;
    };
    put_hero(40, rafts);

    kraken_head_side* beamer = side_head(300);
    until([&] { return rt::exists<kraken_lazer_h>(); }, 400);
    EXPECT_TRUE(rt::exists<kraken_lazer_h>()) << "a hero out of reach gets the beam";
    until([&] { return beamer->state == kraken_head_side::waiting; }, 400);

    put_hero(350, rafts); // behind it, clear of its snout: the eye opens on the back of its head
    until([&] { return rt::exists<kraken_eye_side>(); }, 200);
    auto* e = rt::first<kraken_eye_side>();
    ASSERT_NE(e, nullptr);
    // Pool and countdown are noted just before the hit and compared with no step between, so only
    // the hit can have changed them: 2 points cost the pool 4.
    const double pool = k()->hp;
    const int down = beamer->down_cd;
    e->deliver(2, 0);
    EXPECT_EQ(beamer->state, kraken_head_side::pain);
    EXPECT_EQ(beamer->down_cd, down - 20);
    EXPECT_EQ(k()->hp, pool - 4) << "each point on it costs the pool two";
    steps(9);
    EXPECT_TRUE(e->hit) << "its hit state lasts 10 steps, not a plain monster's 4";
    steps(2);
    EXPECT_FALSE(e->hit);
    // Removed before the second head is raised, so the bite is tested with one head in the water.
    beamer->destroy();

    put_hero(260, rafts);
    kraken_head_side* biter = side_head(330);
    until([&] { return biter->state == kraken_head_side::bite; }, 100);
    EXPECT_EQ(biter->state, kraken_head_side::bite) << "a grounded hero 70 px in front is bitten";
    const double from = biter->x;
    until([&] { return biter->hitbox.get() != nullptr; }, 100);
    int jaws_shut = 0;
    // The box is fetched again on each pass, as it goes when the lunge ends. Measuring it from the
    // head's current x shows that it travels with the head.
    while (const rt::Instance* hb = biter->hitbox.get()) {
        const rt::Box b = hb->box(); // facing left: 48 x 64 px ahead of the snout, from 48 px above the origin
        EXPECT_EQ(b.right, biter->x - 16);
        EXPECT_EQ(b.left, biter->x - 64);
        EXPECT_EQ(b.top, biter->y - 48);
        EXPECT_EQ(b.bottom, biter->y + 16);
        ++jaws_shut;
        step();
    }
    EXPECT_EQ(jaws_shut, 15) << "the box lasts the lunge and goes on its last step";
    until([&] { return biter->state != kraken_head_side::bite; }, 300);
    // That is 120 px, from 330 to 210, so the lunge carries the head past where the hero stood at
    // 260.
    EXPECT_EQ(biter->x, from - 15 * 8) << "fifteen lunge steps of 8 px";
    biter->destroy();
}

TEST_F(KrakenFight, ABeastTearingOutASideEyeSinksItsHeadAtOnce)
{
    open();
    for (int t = 0; t < rt::timer_count; ++t) k()->timers[t].cancel();
    auto* s = rt::create<kraken_head_side>(300, 180, rt::layer_or_create("Kraken_Head_Side", 180),
                                           [](kraken_head_side& fresh) { fresh.xscale = -1; });
    put_hero(350, rafts); // behind it
    until([&] { return s->state == kraken_head_side::waiting; }, 600);
    until([&] { return rt::exists<kraken_eye_side>(); }, 200);
    auto* e = rt::first<kraken_eye_side>();
    ASSERT_NE(e, nullptr);
    e->on_user(monster::become_grab_dummy_op);
    // The eye refers to its dummy as a plain instance, so the cast checks its class. It is held by
    // reference because the hold could end while the world steps.
    const rt::Ref<beast_target_dummy> held(dynamic_cast<beast_target_dummy*>(e->dummy.get()));
    ASSERT_NE(held.get(), nullptr);
    if (!held.get()->target_id.get()) held.get()->adopt(*e); // as the beast's pounce does
    steps(2);
    EXPECT_FALSE(s->active) << "held by its eye";
    EXPECT_EQ(s->depth(), combat::hero()->depth() + 2) << "drawn just behind the hero";
    const int frame = s->frame;
    steps(20);
    EXPECT_EQ(s->frame, frame);
    const double pool = k()->hp;
    ASSERT_NE(held.get(), nullptr) << "still in his maul";
    held.get()->finish();
    step();
    // The head must react within a single step, so it cannot be sinking merely because its time
    // above water ran out.
    EXPECT_FALSE(rt::exists<kraken_eye_side>());
    EXPECT_EQ(s->state, kraken_head_side::sinking) << "torn out, the eye takes its head down with it";
    EXPECT_TRUE(s->guided);
    // While held it was drawn by the hero's depth; letting go has to put it back on the layer it
    // came from.
    EXPECT_EQ(s->layer(), s->layer_start);
    EXPECT_EQ(k()->hp, pool - 10) << "the eye's five hp cost the pool ten";
}

} // namespace

namespace {

// Pictures of the fight's phases for looking at: the heads up and attacking, a side head and a tentacle, the big
// head sucking in the final phase.
TEST_F(KrakenFight, PicturesOfThePhases)
{
    open();
    steps(260);
    shot("kraken_front_heads.png");
    // The three orders are given together, so one picture can show a beam, a fan and an open eye
    // on different heads.
    k()->head(2)->timers[kraken_head_f::beam_order] = 1;
    k()->head(0)->timers[kraken_head_f::fan_order] = 1;
    k()->head(4)->timers[kraken_head_f::eye_order] = 1;
    steps(75);
    shot("kraken_attacks.png");
    reinforce();
    rt::create<kraken_head_side>(328, 180, rt::layer_or_create("Kraken_Head_Side", 180),
                                 [](kraken_head_side& s) { s.xscale = -1; });
    steps(120);
    shot("kraken_side_head.png");
    for (int h = 0; h < 5; ++h)
        if (kraken_eye* e = eye(h)) e->destroy();
    until([&] { return rt::count<kraken_eye_big>() == 2; }, 1400);
    steps(30);
    shot("kraken_big_head.png");
    // The loop runs over a list gathered beforehand, so destroying the eyes does not disturb it.
    for (kraken_eye_big* e : all<kraken_eye_big>()) e->destroy();
    until_the_big_head_sucks();
    steps(40);
    shot("kraken_suck.png");
    EXPECT_TRUE(rt::exists<kraken_head_big>());
}

} // namespace

namespace {

// Film strips of the fight for looking at, phase by phase: the splashes and the heads' rise, the front heads'
// fans and beams, a side head's bite and beam, a tentacle breaking a raft, the big head's suck, its death and
// the fade.
TEST_F(KrakenFight, FilmStripsOfThePhases)
{
    // Taken before `open`, because the splashes and the rising heads are over by the time it
    // returns.
    at_clock(280);
    film("kraken_splashes.png", 8, 20);
    film("kraken_heads_rise.png", 8, 14);
    open();
    // Leaves only the attacks ordered below in the strip, with none added by the patterns.
    for (int t = 0; t < rt::timer_count; ++t) k()->timers[t].cancel();
    put_hero(40, rafts);
    k()->head(2)->timers[kraken_head_f::beam_order] = 1;
    k()->head(0)->timers[kraken_head_f::fan_order] = 1;
    k()->head(4)->timers[kraken_head_f::eye_order] = 1;
    film("kraken_front_attacks.png", 8, 16);
    steps(240);
    put_hero(250, rafts);
    auto* biter = rt::create<kraken_head_side>(330, 180, rt::layer_or_create("Kraken_Head_Side", 180),
                                               [](kraken_head_side& s) { s.xscale = -1; });
    const rt::Ref<kraken_head_side> side(biter);
    film("kraken_side_bite.png", 8, 12);
    put_hero(40, rafts);
    // The head may sink before it beams, so the wait also ends when it is gone, and the reference
    // is checked again before it is destroyed.
    until([&] { return !side.get() || side.get()->state == kraken_head_side::beam; }, 400);
    film("kraken_side_beam.png", 8, 14);
    if (kraken_head_side* s = side.get()) s->destroy();
    put_hero(150, rafts);
    auto* t = rt::create<kraken_tentacle>(192, 184, rt::layer_or_create("Tentacles", 190));
    t->y += 184 - 4 - t->box().top;
    t->timers[kraken_tentacle::rise] = 1;
    film("kraken_tentacle.png", 8, 24);
    put_hero(40, rafts);
    reinforce();
    for (int h = 0; h < 5; ++h)
        if (kraken_eye* e = eye(h)) e->destroy();
    until([&] { return rt::exists<kraken_head_big>(); }, 600);
    film("kraken_big_head_rises.png", 8, 30);
    until([&] { return rt::count<kraken_eye_big>() == 2; }, 1400);
    for (kraken_eye_big* e : all<kraken_eye_big>()) e->destroy();
    until_the_big_head_sucks();
    film("kraken_suck.png", 8, 8);
    k()->damage = 1000;
    k()->take_final_damage();
    film("kraken_death.png", 10, 60);
    // Besides making pictures, the test fails if the final blow did not end the fight.
    EXPECT_FALSE(rt::exists<kraken_control>());
}

} // namespace
