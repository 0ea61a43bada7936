// The growth's fight in its chamber: the opening, the beat and its orders, the face and its mouths, the heals,
// the exposure of the head and the forced refill, the regrowth, the end, and a quick-load in the middle.
#include "combat/boss_bar.hpp"
#include "combat/hero_effects.hpp"
#include "core/game_controller.hpp"
#include "core/hold.hpp"
#include "core/transition_fade.hpp"
#include "effects/screenflash.hpp"
#include "meta_yard.hpp"
#include "text/tables/mission_text.hpp"

#include <cmath>
#include <map>

namespace {

using toxic::MetaYard;

// Starts each test in the chamber with the hero at the far left. The helpers strike the pieces
// with real blows instead of destroying them, so that their own reactions to death run, and they
// step the room, so the clock moves on. An assertion that fails inside a helper leaves only that
// helper; the test itself goes on.
class MetaFight : public MetaYard {
public:
    void SetUp() override
    {
        MetaYard::SetUp();
        enter("room_meta");
        put_hero(40, 192);
    }
    /// Kills the face with one blow, from the hero's side.
    void kill_face()
    {
        ASSERT_TRUE(face());
        // A face being healed stays alive at 0 hp, so the mark must go before the blow. The blow
        // is 10 above what is left, enough at whatever hp the test has set.
        face()->unbreakable = false;
        face()->deliver(face()->hp + 10, 0);
        step();
    }
    /// Breaks every tank on the spot.
    void break_tanks()
    {
        for (meta_container_full* c : all<meta_container_full>()) {
            // Tanks glow and cannot break during a heal or after a forced refill, so the mark is
            // cleared first.
            c->unbreakable = false;
            c->deliver(c->hp + 5, 0);
        }
        step();
    }
    /// The face gone and the head out and bare.
    void expose_head()
    {
        kill_face();
        // The face's death alone is not enough: the head stays armoured while the torn face is
        // still there. Blows dealt before this wait ends would be lost.
        until([] { return !rt::exists<meta_face_dead>(); }, 40);
    }
};

TEST_F(MetaFight, TheOpeningHoldsOnlyTheRunTimerThenOpensTheBarOnTheHead)
{
    steps(10);
    EXPECT_TRUE(control()->hold.held()) << "the run timer stands for the opening";
    EXPECT_FALSE(g::player_pause) << "the hero keeps his controls";
    EXPECT_TRUE(rt::exists<transition_fade>()) << "the arena opens on a fade of its own";
    EXPECT_LT(head()->y, 0) << "the head is parked behind the face";
    // The opening is over by this clock. Tests that strike the face or tanks early go to 250 first
    // for the same reason.
    at_clock(245);
    EXPECT_FALSE(control()->hold.held());
    until([] { return rt::exists<boss_hp_bar>(); }, 200);
    ASSERT_TRUE(rt::exists<boss_hp_bar>());
    boss_hp_bar& bar = *rt::first<boss_hp_bar>();
    EXPECT_EQ(bar.boss_text, txt::boss_banner_name(2, 1));
    EXPECT_EQ(bar.hp_max, 128);
    EXPECT_EQ(bar.boss_timer, 420);
}

// The first pass of the first pattern, "000102003": claws under the hero at the fifth beat, leeches from the
// seventh, fire at the tenth; the second pass begins at the eleventh.
TEST_F(MetaFight, TheFirstPassGivesItsOrdersOnTheBeat)
{
    std::vector<int> beats, positions, claws, leech_orders, fire_orders;
    int last_beat = control()->timers[meta_control::beat];
    std::map<rt::Id, bool> seen_claws;
    // Starts at -1, so that a queue first seen at 0 does not count as an order.
    std::vector<int> queue_before(4, -1);
    while (clock < 1630) {
        step();
        meta_control& c = *control();
        // The beat timer runs down and is wound up again on a beat, so a rise between two steps
        // marks one. The pattern position is read on that same step, after it has moved on.
        if (c.timers[meta_control::beat] > last_beat) {
            beats.push_back(clock);
            positions.push_back(c.cycle_pattern_i);
        }
        last_beat = c.timers[meta_control::beat];
        rt::each<meta_claw>([&](meta_claw& k) {
            // Looking up an unknown id adds it as false, so a claw is noted once, on the first
            // step it is seen.
            if (!seen_claws[k.id()]) claws.push_back(clock);
            seen_claws[k.id()] = true;
        });
        for (int k = 0; k < 4; ++k) {
            const int q = c.summoner[k]->timers[meta_summoner::queue];
            // A rise of one is not taken for an order; only a larger jump is. From -1, for
            // instance, 0 is passed over and 1 or more is recorded.
            if (q > queue_before[k] + 1) leech_orders.push_back(clock);
            queue_before[k] = q;
        }
        for (int k = 0; k < 6; ++k)
            if (c.hair_fireball[k]->timers[meta_hair::action_timer] == 29) fire_orders.push_back(clock);
        // Holds the hero in place through the whole pass, so that pushes and hits cannot move the
        // target of the claws.
        put_hero(40, 192);
    }
    ASSERT_GE(beats.size(), 11u);
    // The first beat falls at 120 and the eleventh at 120 + 1500 = 1620, just inside the loop's
    // end at 1630.
    for (int k = 0; k < 11; ++k) EXPECT_EQ(beats[k], 120 + 150 * k) << "beat " << k + 1;
    ASSERT_GE(claws.size(), 3u);
    // The fifth beat is at 720; the first claw comes 45 steps after it and the next two follow 45
    // steps apart.
    EXPECT_EQ(claws[0], 765);
    EXPECT_EQ(claws[1], 810);
    EXPECT_EQ(claws[2], 855);
    ASSERT_GE(leech_orders.size(), 3u);
    // The seventh beat is at 1020, so the first leech order comes 60 steps after it. The fire
    // order below comes one step after the tenth beat at 1470.
    EXPECT_EQ(leech_orders[0], 1080);
    ASSERT_EQ(fire_orders.size(), 1u) << "the fight's first fire beat gives one fireball";
    EXPECT_EQ(fire_orders[0], 1471);
    // Each beat moves on one position; the tenth (its one fireball given) ends the pass, the eleventh reads
    // the second pass's first position.
    const std::vector<int> moved_to{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    // Only ever cuts the list: the assertion on the beats guarantees at least eleven entries, and
    // both lists grow together.
    positions.resize(moved_to.size());
    EXPECT_EQ(positions, moved_to);
}

TEST_F(MetaFight, TheFaceLosesOneMoreThanEachBlowAndAtLeastTwo)
{
    // One is added to the blow and the fraction dropped: 2.7 gives 3.7 and costs 3. A blow of 0.2
    // would cost 1 by that, so the minimum of 2 applies.
    for (const auto& [blow, lost] : {std::pair{1.0, 2.0}, {2.7, 3.0}, {0.2, 2.0}, {6.0, 7.0}}) {
        meta_face& f = *face();
        // Filled up for each blow, so that the losses do not add up and bring the face low enough
        // to throw mouths.
        f.hp = 42;
        const int mouths = rt::count<meta_mouth>();
        f.deliver(blow, 0);
        EXPECT_EQ(42 - f.hp, lost) << "a blow of " << blow;
        EXPECT_EQ(rt::count<meta_mouth>(), mouths) << "a sound face and head throw no mouths";
    }
}

TEST_F(MetaFight, AHurtFaceThrowsMouthsByWhatIsLeftOfItAndOfTheHead)
{
    meta_face& f = *face();
    head()->hp = 0.6 * head()->hp_max; // below 70 %, not below 40 %
    f.hp = 25;
    f.deliver(4, 0); // 5 lost, down to 20: m = 1, so 5 div 2 = 2 mouths
    EXPECT_EQ(f.hp, 20);
    EXPECT_EQ(rt::count<meta_mouth>(), 2);
    // The first mouth of a face flies to the hero's side (he is on the left).
    EXPECT_LT(all<meta_mouth>().front()->dest_x, f.x);

    // Removes the two mouths of the first blow, so that the count below belongs to the killing
    // blow alone.
    rt::each<meta_mouth>([](meta_mouth& m) { m.destroy(); });
    f.deliver(f.hp + 20, 0);
    EXPECT_GE(rt::count<meta_mouth>(), 5) << "the killing blow throws at least five";
}

TEST_F(MetaFight, AMouthWaitsInTheFaceAndBitesOnceOutOfIt)
{
    meta_face& f = *face();
    const rt::Ref<meta_mouth> in_face = rt::create_at_depth<meta_mouth>(f.x, f.y, f.depth() + 1);
    // Only 4 px from the middle of the face, so this mouth arrives still inside it. The other one
    // goes 100 px to the side and 30 up, which is clear of it.
    in_face->dest_x = f.x + 4, in_face->dest_y = f.y;
    const rt::Ref<meta_mouth> out = rt::create_at_depth<meta_mouth>(f.x, f.y, f.depth() + 1);
    out->dest_x = f.x + 100, out->dest_y = f.y - 30;
    int bite_hitboxes = 0;
    for (int i = 0; i < 400 && out; ++i) {
        step();
        // Adds 1 for each step on which a hitbox exists while the outer mouth is biting.
        bite_hitboxes += rt::count<monster_hitbox>() > 0 && out->state == meta_mouth::biting;
    }
    EXPECT_FALSE(out) << "flight, growth, wait and bite, then gone";
    EXPECT_GT(bite_hitboxes, 0);
    ASSERT_TRUE(in_face);
    EXPECT_EQ(in_face->state, meta_mouth::growing) << "arrived, but it cannot grow inside the face";
    EXPECT_EQ(in_face->frame, 0);
}

TEST_F(MetaFight, AHealWaitsForTheTanksAndGivesThirteenATank)
{
    // Below the full 42, so that there is something to heal.
    face()->hp = 30;
    // Four tanks stand: no heal before the fourth beat.
    at_clock(120 + 150 * 3 - 1);
    // This is one step before the fourth beat at 570; the next check is one step after it, so the
    // heal must start on the beat itself.
    EXPECT_FALSE(face()->unbreakable);
    at_clock(120 + 150 * 3 + 1);
    EXPECT_TRUE(face()->unbreakable) << "the heal has begun";
    EXPECT_EQ(control()->heals, 4);
    for (meta_container_full* c : all<meta_container_full>()) EXPECT_TRUE(c->unbreakable);
    // More than the 30 hp left. The face stops at 0 instead of dying, which also gives the heal a
    // known starting point.
    face()->deliver(40, 0);
    EXPECT_TRUE(face()->exists()) << "a face being healed cannot die";
    EXPECT_EQ(face()->hp, 0);
    until([] { return rt::exists<meta_face_heal>(); }, 130);
    until([&] { return !face()->unbreakable; }, 30);
    // Thirteen for each of four tanks would be 52, so the limit of 42 is what this checks.
    EXPECT_EQ(face()->hp, 42) << "0 + 13 x 4, held to 42";
    for (meta_container_full* c : all<meta_container_full>()) EXPECT_FALSE(c->unbreakable);
}

TEST_F(MetaFight, TheWardAgainstHealingLeavesAQuarterOfAHeal)
{
    g::item_active[combat::weak_heals] = 1;
    meta_face& f = *face();
    f.hp = 20;
    // The worth of a single tank, so the full heal would be 13. The ward leaves 3.25 of it,
    // rounded to 3: 20 becomes 23.
    f.heal_mult = 1;
    f.on_user(meta_face::heal_op);
    EXPECT_EQ(f.hp, 23) << "13 x 0.25, rounded";
}

TEST_F(MetaFight, TheFacesDeathBaresTheHeadWhichTakesOneMoreUntilAThirdHasGone)
{
    at_clock(250);
    const double fx = face()->x, fy = face()->y;
    kill_face();
    EXPECT_FALSE(face());
    EXPECT_EQ(head()->x, fx);
    EXPECT_EQ(head()->y, fy);
    EXPECT_NEAR(control()->timers[meta_control::exposure], 300, 1);
    // Dealt on purpose before the torn face has gone: the armour takes the whole blow.
    head()->deliver(5, 0);
    EXPECT_EQ(head()->hp, 128) << "still armoured while the face tears away";
    until([] { return !rt::exists<meta_face_dead>(); }, 40);
    EXPECT_EQ(head()->armor, 0);
    double dealt = 0;
    while (dealt < 60) {
        // The total is read before the blow, because that value decides the extra point. The limit
        // is 0.35 x 128 = 44.8, so a blow that crosses it still costs 5 and the next one costs 4.
        const double before = head()->hp, total = head()->damage_total;
        head()->deliver(4, 0);
        EXPECT_EQ(before - head()->hp, total < 0.35 * 128 ? 5 : 4) << "after " << total << " in this exposure";
        dealt += before - head()->hp;
        steps(5);
    }
}

TEST_F(MetaFight, TooMuchLostInOneExposureFillsTheTanksGlowingAndTheFaceGrowsBack)
{
    at_clock(250);
    break_tanks();
    EXPECT_EQ(rt::count<meta_container_empty>(), 4);
    expose_head();
    // The limit is 0.22 x 128 = 28.16, so 29 is the smallest whole loss above it.
    head()->hp -= 29; // more than 22 % of 128
    until([] { return rt::count<meta_container_full>() == 4; }, 400);
    ASSERT_EQ(rt::count<meta_container_full>(), 4) << "refilled 30 steps after the check";
    for (meta_container_full* c : all<meta_container_full>()) {
        EXPECT_TRUE(c->unbreakable);
        EXPECT_EQ(c->hp, 6);
        c->deliver(10, 0);
    }
    step();
    EXPECT_EQ(rt::count<meta_container_full>(), 4) << "a glowing tank cannot break";
    // A beast's grab has left the head elsewhere: the face grows back where it hung all the same, over it.
    const double home_x = control()->face_x, home_y = control()->face_y;
    // The position is kept in two pairs of fields, and both are set so that they agree on where
    // the head is.
    head()->x = head()->float_x = 100;
    head()->y = head()->float_y = 90;
    // The regrowth begins at the next beat and covers the head again.
    until([] { return rt::exists<meta_face_appear>(); }, 400);
    ASSERT_TRUE(rt::exists<meta_face_appear>());
    until([] { return rt::exists<meta_face>(); }, 40);
    ASSERT_TRUE(face());
    EXPECT_EQ(face()->hp, 42);
    EXPECT_EQ(face()->x, home_x);
    EXPECT_EQ(face()->y, home_y);
    // Covered again means both things: parked out of the room and armoured as before the exposure.
    EXPECT_LT(head()->y, 0);
    EXPECT_EQ(head()->armor, 100);
}

TEST_F(MetaFight, NoRegrowthWhileATankIsEmpty)
{
    at_clock(250);
    break_tanks();
    expose_head();
    meta_container_empty* slow = all<meta_container_empty>().front();
    // Shortens the wait of all the empty tanks but one, so that three fill within the next 100
    // steps while the last stays empty.
    for (meta_container_empty* e : all<meta_container_empty>())
        if (e != slow) e->timers[meta_container_empty::refill] = 1;
    steps(100);
    EXPECT_EQ(rt::count<meta_container_full>(), 3);
    steps(600);
    EXPECT_FALSE(rt::exists<meta_face_appear>() || rt::exists<meta_face>()) << "one tank is still empty";
    // Now the last tank fills as well. The face must start to grow back, which shows that the
    // empty tank was all that held it.
    slow->timers[meta_container_empty::refill] = 1;
    until([] { return rt::exists<meta_face_appear>(); }, 800);
    EXPECT_TRUE(rt::exists<meta_face_appear>());
}

TEST_F(MetaFight, TheHeadsDeathEndsTheFightAndFadesToVictory)
{
    // Just past the first leech order at 1080, so that leeches are about when the head dies.
    at_clock(1100); // leeches ordered
    until([] { return rt::exists<meta_leech>(); }, 400);
    ASSERT_TRUE(rt::exists<meta_leech>());
    expose_head();
    // Made by hand with a target of its own, since it has to be in flight at the moment of death.
    auto* mouth = rt::create<meta_mouth>(100, 100, rt::layer_or_create("Monsters", 60));
    mouth->dest_x = 150, mouth->dest_y = 60;
    // Noted before the blow, so that the differences below hold only what the head's death pays:
    // 1200 points and one kill, however many leeches go with it.
    const double score = g::total_score, kills = g::monster_kill_count;
    head()->hp = 3;
    head()->deliver(10, 0);
    steps(2);
    EXPECT_FALSE(head());
    EXPECT_EQ(g::total_score - score, 1200);
    EXPECT_EQ(g::monster_kill_count - kills, 1) << "the leeches pay nothing";
    steps(6);
    EXPECT_FALSE(control());
    EXPECT_FALSE(rt::exists<meta_leech>());
    EXPECT_FALSE(rt::exists<meta_hair>());
    EXPECT_FALSE(rt::exists<meta_container_full>() || rt::exists<meta_container_empty>());
    EXPECT_TRUE(mouth->exists()) << "a mouth already thrown finishes its bite";
    EXPECT_TRUE(rt::exists<meta_death>());
    EXPECT_TRUE(core::run_held()) << "the run timer stands to the end";
    // The summoners outlast the rest of the body by a few steps, so they are checked later than
    // the hair and tanks.
    steps(6);
    EXPECT_FALSE(rt::exists<meta_summoner>());
    EXPECT_EQ(rt::count<meta_death_summoner>(), 4) << "the wall mouths die with it";
    // The body bleeds out, hides, and 360 steps later the fade begins; the room changes 80 steps into it.
    meta_death& d = *rt::first<meta_death>();
    const int body = until([&] { return !d.visible; }, 1000);
    // The 10 allows for steps the dying body has already lived through before this count starts.
    EXPECT_GE(body + 10, 504) << "long enough for the whole blood path";
    // A fade that opens a room is of the same type, so finding one is not enough; it has to be a
    // fade out.
    auto fading = [] {
        bool out = false;
        rt::each<transition_fade>([&](transition_fade& f) { out = out || f.fade_out; });
        return out;
    };
    const int wait = until(fading, 400);
    EXPECT_NEAR(wait, 360, 1);
    const int to_victory = until([] { return rt::world().room().name() == "room_victory"; }, 100);
    EXPECT_NEAR(to_victory, 80, 1);
}

TEST_F(MetaFight, AHeroInTheAirOverTheMiddleIsThrownClearAtTheEnd)
{
    expose_head();
    put_hero(180, 120);
    // Marks him as off the ground, which is the case under test; his x of 180 is left of the
    // middle, so the push must be negative.
    hero->grounded = 0;
    head()->hp = 1;
    head()->deliver(10, 0);
    steps(6);
    ASSERT_TRUE(rt::exists<player_push>());
    const player_push& p = *rt::first<player_push>();
    EXPECT_LT(p.x_push, 0) << "away from the middle, to the left";
}

TEST_F(MetaFight, AQuickLoadInTheMiddleOfTheFightPutsEveryPieceBack)
{
    at_clock(800);
    break_tanks();
    expose_head();
    head()->deliver(10, 0);
    steps(3);
    // The hp and the beat are noted before the save, to be compared after the load.
    const double hp = head()->hp;
    const int beat = control()->timers[meta_control::beat];
    game_controller* c = core::level_controller();
    ASSERT_TRUE(c);
    c->on_user(game_controller::quick_save_op);
    steps(2);
    // Ends the fight after the save, so that the load has to bring back pieces that no longer
    // exist, not merely reset living ones.
    head()->hp = 1;
    head()->deliver(10, 0);
    steps(20);
    ASSERT_FALSE(control());
    core::level_controller()->on_user(game_controller::quick_load_op);
    steps(3);
    ASSERT_TRUE(head());
    ASSERT_TRUE(control());
    EXPECT_EQ(head()->hp, hp);
    EXPECT_EQ(rt::count<meta_container_empty>(), 4);
    EXPECT_FALSE(rt::exists<meta_death>());
    // Two steps after the save request and three after the load take about 5 off the timer, which
    // runs down. The margin of 4 allows for the steps on which saving and loading take effect.
    EXPECT_NEAR(control()->timers[meta_control::beat], beat - 5, 4);
    // The fight goes on from there: the next beat comes.
    const int last = control()->cycle_pattern_i;
    // Beats are 150 steps apart, so 200 steps must contain the next one.
    until([&] { return control()->cycle_pattern_i != last; }, 200);
    EXPECT_NE(control()->cycle_pattern_i, last);
}

// Makes no checks of its own; it leaves pictures to be looked at.
TEST_F(MetaFight, FilmStripsOfTheFight)
{
    film("meta_opening.png", 10, 28);
    face()->hp = 20;
    // Five steps before the fourth beat at 570, when the heal of the hurt face begins, so the
    // strip catches its start.
    at_clock(565);
    film("meta_heal.png", 12, 12);
    at_clock(1540);
    film("meta_fire_beat.png", 12, 8);
    break_tanks();
    film("meta_tanks_broken.png", 6, 4);
    expose_head();
    steps(60); // the spray of the tanks and the face settles
    shot("meta_head_bare.png");
    head()->hp = 1;
    head()->deliver(10, 0);
    film("meta_death.png", 14, 40);
}

} // namespace
