// A bone hand: its hurt rule (open palm four times, a nearly broken fist untouchable, a buried hand out of
// reach), its choice of attack by the hero's distance, its skulls and the remains it leaves, and the pause.
#include "bone_hands_yard.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_effects.hpp"
#include "core/game_controller.hpp"
#include "runtime/numbers.hpp"

namespace {

using grave::BoneHandsRoom;
using BoneHand = BoneHandsRoom;

TEST_F(BoneHand, AHitCountsFourTimesOnAnOpenPalmAndNotAtAllOnAWeakFistOrABuriedHand)
{
    struct Case {
        bool active, open;
        double hp, blow, lost;
    };
    // The fraction of the blow is dropped, one is added, and an open palm takes that four times:
    // 1.5 becomes 1, then 2, then 8. So even a blow of 0 costs an open hand 4.
    const Case cases[] = {
        {true, true, 112, 1.5, 8},  // (1 + 1) x 4
        {true, false, 112, 1.5, 2}, // 1 + 1
        {true, false, 8, 5, 0},     // a closed fist this weak shrugs it off
        {true, true, 8, 0, 4},      // but open it can be finished
        {false, true, 112, 30, 0},  // buried: out of reach
    };
    for (const Case& c : cases) {
        bonehand_stationary& hand = *hands()[0];
        hand.active = c.active, hand.open = c.open, hand.hp = c.hp;
        // All cases strike the same hand, so the mark of the last hit is cleared here and its
        // flash cancelled below; otherwise one case could affect the next.
        hand.hit = false;
        hand.deliver(c.blow, 0);
        EXPECT_EQ(c.hp - hand.hp, c.lost) << "open " << c.open << " hp " << c.hp << " blow " << c.blow;
        hand.timers[breakable::hit_flash].cancel();
        hand.active = false;
    }
}

TEST_F(BoneHand, HalfBrokenItTurnsToItsSecondPhase)
{
    bonehand_stationary& hand = raised(0, true);
    hand.hp = 60;
    hand.deliver(0, 0); // 4 taken: 56, half its health
    EXPECT_EQ(hand.hp, 56);
    // Phases count from 1 on the hand, and exactly half of 112 is already enough for the second.
    EXPECT_EQ(hand.phase, 2);
}

TEST_F(BoneHand, ItChoosesItsAttackByTheHerosDistance)
{
    struct Case {
        double dx;
        int phase;
        bool loaded;
        int state;
    };
    // From near to far: punch, slam, toss, snap. At 150 px the second phase puts the bang in place
    // of the snap, but only while it is loaded; the last row shows it falling back.
    const Case cases[] = {
        {10, 1, true, bonehand_stationary::punch}, {40, 1, true, bonehand_stationary::slam_sweep},
        {80, 1, true, bonehand_stationary::toss},  {150, 1, true, bonehand_stationary::snap},
        {150, 2, true, bonehand_stationary::bang}, {150, 2, false, bonehand_stationary::snap},
    };
    bonehand_stationary& hand = *hands()[1];
    for (const Case& c : cases) {
        put_hero(hand.x - c.dx, pit);
        h.steps(1);
        // The view is set after the step and just before the choice, because whether the hand is
        // on the screen decides between snap and toss.
        rt::view().x = hand.x - 200;
        hand.phase = c.phase, hand.bang_loaded = c.loaded;
        hand.choose_attack();
        EXPECT_EQ(hand.state, c.state) << c.dx << " px, phase " << c.phase;
        EXPECT_TRUE(hand.visible);
    }
    // Off the screen, far off, it throws instead of snapping.
    rt::view().x = hand.x + 10;
    put_hero(hand.x - 150, pit);
    hand.phase = 1;
    hand.choose_attack();
    EXPECT_EQ(hand.state, bonehand_stationary::toss);
}

TEST_F(BoneHand, RaisedItComesUpAttacksAndGoesBackDownHidden)
{
    bonehand_stationary& hand = *hands()[1];
    in_pit(hand.x - 40); // close: the slam
    hand.active = true;
    bool seen_up = false, hit_box = false;
    // The rise and the hit box last only part of the attack, so both are gathered at every step
    // with |=; after the hand has gone down neither could be seen any more.
    const int n = until(
        [&] {
            seen_up |= hand.visible && hand.y < hand.ystart - 20;
            hit_box |= rt::exists<monster_hitbox>();
            return !hand.active;
        },
        400);
    EXPECT_LT(n, 400);
    EXPECT_TRUE(seen_up) << "it rose out of the floor";
    EXPECT_TRUE(hit_box) << "its sweep hits along the floor";
    EXPECT_FALSE(hand.visible);
    EXPECT_EQ(hand.y, hand.ystart);
    EXPECT_TRUE(hand.slam) << "ready for its next sweep";
}

TEST_F(BoneHand, ItsUppercutHurtsAndThrowsBackAStillHeroStandingOverIt)
{
    bonehand_stationary& hand = *hands()[2];
    in_pit(hand.x + 4);
    const double hp = hero->hp;
    hand.active = true;
    // The wait also ends when the hand goes down, so a punch that misses fails at the health check
    // without using up all 200 steps.
    until([&] { return hero->hp < hp || !hand.active; }, 200);
    EXPECT_LT(hero->hp, hp);
    EXPECT_EQ(hand.state, bonehand_stationary::punch);
    EXPECT_TRUE(rt::exists<player_push>()) << "knocked away from the fist";
}

TEST_F(BoneHand, WhileMonstersArePausedTheHandAndItsSkullsStandStill)
{
    bonehand_stationary& hand = raised(2, true);
    // A handle: once it flies on, the skull may break and go within the steps.
    const rt::Ref<bonehand_skull> skull = rt::create<bonehand_skull>(hand.x - 60, pit - 40, hand.layer());
    skull->h_move = -2;
    // The hand is put in the middle of an attack, since a resting hand could keep its image and
    // counter even without the pause.
    hand.state = bonehand_stationary::snap, hand.state_counter = 20;
    g::monster_pause = true;
    const double sx = skull->x, image = hand.image;
    h.steps(10);
    ASSERT_TRUE(skull) << "a paused skull does not break";
    EXPECT_EQ(skull->x, sx);
    EXPECT_EQ(hand.image, image);
    EXPECT_EQ(hand.state_counter, 20);
    g::monster_pause = false;
    h.steps(2);
    // The handle is tested first, so x is read only if the skull is still there.
    EXPECT_TRUE(!skull || skull->x != sx) << "it flies on, or has already broken";
}

TEST_F(BoneHand, ASkullBreaksAtOnceOnAWallAndOtherwiseOnItsThirdBounce)
{
    bonehand_stationary& hand = *hands()[0];
    // The hero is kept 150 px or more from both skulls, so that walls and floor are what breaks
    // them.
    put_hero(1700, pit);
    // Toward the pit's west wall, close by: gone within a few steps.
    auto* walled = rt::create<bonehand_skull>(1440, pit - 20, hand.layer());
    walled->h_move = -4;
    rt::Ref<bonehand_skull> w{walled};
    h.steps(6);
    EXPECT_FALSE(w) << "broken on the wall";
    // Dropped straight down: it bounces twice and breaks on the third.
    auto* dropped = rt::create<bonehand_skull>(1550, pit - 30, hand.layer());
    rt::Ref<bonehand_skull> d{dropped};
    int floor_hits = 0, last = dropped->bounces;
    until(
        [&] {
            // bounces counts down, and each drop is one floor contact. The comma keeps both
            // updates under the if; without the new value in last, one contact would be counted at
            // every step.
            if (d && d->bounces < last) ++floor_hits, last = d->bounces;
            return !d;
        },
        400);
    EXPECT_FALSE(d);
    EXPECT_EQ(floor_hits, 2) << "the third contact breaks it before it counts";
}

TEST_F(BoneHand, ABrokenHandLeavesItsRemainsAndPays250AndAKill)
{
    bonehand_stationary& hand = raised(3, true);
    // Score and kills are saved first and compared as differences, so earlier totals do not
    // matter.
    const double score = g::current_score;
    const int kills = g::current_kills;
    hand.hp = 1;
    hand.deliver(3, 0);
    h.steps(3);
    EXPECT_EQ(grave::bone_hands().size(), 3u);
    EXPECT_TRUE(rt::exists<bonehand_corpse>());
    EXPECT_EQ(g::current_score - score, 250);
    EXPECT_EQ(g::current_kills - kills, 1);
}

TEST_F(BoneHand, ARemnantCloseToTheScreensEdgeItIsPushedTowardMovesAQuarterAsFar)
{
    const rt::View& v = rt::view();
    auto push_of = [&](double x) {
        auto* c = rt::create<bonehand_corpse>(x, pit, rt::layer_or_create("Monsters", 60));
        c->xscale = 1;
        // The operation is called directly and the corpse destroyed before any step runs, so
        // push_speed is read just as the operation left it.
        c->on_user(bonehand_corpse::damp_push_at_edge_op);
        const double p = c->push_speed;
        c->destroy();
        return p;
    };
    // With xscale 1, a remnant 20 px from the right edge gets 2, and one at 200 px, well inside
    // the 384 px view, keeps 8.
    EXPECT_EQ(push_of(v.x + 384 - 20), 2);
    EXPECT_EQ(push_of(v.x + 200), 8);
}

TEST_F(BoneHand, AQuickLoadInTheMiddleOfAnAttackPutsTheHandBack)
{
    bonehand_stationary& hand = *hands()[1];
    // 150 px is the distance at which a hand in its first phase chooses the snap, the attack
    // awaited below.
    in_pit(hand.x - 150);
    hand.active = true;
    until([&] { return hand.state == bonehand_stationary::snap && hand.state_counter == 30; }, 200);
    ASSERT_EQ(hand.state, bonehand_stationary::snap);
    const double y = hand.y;
    core::level_controller()->on_user(game_controller::quick_save_op);
    // Long enough for the attack to move on, so that finding the snap again can only come from the
    // load.
    h.steps(200);
    core::level_controller()->on_user(game_controller::quick_load_op);
    h.steps(1);
    // The hand is looked up again, because the reference taken before the load need not name the
    // hand that is there now.
    bonehand_stationary& back = *grave::bone_hands()[1];
    EXPECT_EQ(back.state, bonehand_stationary::snap);
    EXPECT_TRUE(back.active);
    EXPECT_NEAR(back.y, y, 2);
    // Saved at count 30, the attack must still bring its skulls within 40 steps, which shows that
    // the counter runs on and not just that the state was restored.
    until([&] { return rt::exists<bonehand_skull>(); }, 40);
    EXPECT_TRUE(rt::exists<bonehand_skull>()) << "and snaps its skulls from there";
}

} // namespace
