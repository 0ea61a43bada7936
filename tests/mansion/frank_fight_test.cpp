// The Prototype's fight in the generator room: the control's opening and phases, the dynamos and their shocks,
// the armour, the attacks, the last stand, the score however it dies, and a quick-load in the middle.
#include "combat/boss_bar.hpp"
#include "combat/boss_tether.hpp"
#include "combat/hero_poses.hpp"
#include "core/game_controller.hpp"
#include "effects/circle_wave.hpp"
#include "frank_yard.hpp"
#include "runtime/audio/audio.hpp"
#include "text/tables/mission_text.hpp"
#include "world/exit_door.hpp"

#include <cmath>

namespace {

// Every test gets the boss's room freshly entered, with the hero on the scaffold at (96, 144). The
// boss, the control and the dynamos are looked up through boss(), control() and generators() at
// each use, because several tests destroy them or enter the room again, and a reference taken
// earlier would then point at something gone.
class FrankFight : public FrankYard {
public:
    void SetUp() override
    {
        FrankYard::SetUp();
        enter("room_frank");
        put_hero(96, 144);
    }
};

TEST_F(FrankFight, TheControlHoldsTheBossDownThenOpensTheBarAndLetsItRise)
{
    steps(60);
    EXPECT_EQ(boss()->state, frankenstein::lying);
    EXPECT_EQ(boss()->state_counter, 2) << "held on the floor";
    EXPECT_TRUE(rt::exists<player_pause_marker>()) << "the run timer stands for the opening";
    // The checkpoints add up: 60 steps in it is still held down, at 95 the bar is coming, and by
    // 125 the hold is over. The next test relies on the same 125.
    steps(35);
    // Either object will do, since by this step the bar's entrance may or may not have given way
    // to the bar itself.
    EXPECT_TRUE(rt::exists<boss_hp_bar_appear>() || rt::exists<boss_hp_bar>());
    EXPECT_GE(boss()->state_counter, boss()->down_time) << "rising at once";
    EXPECT_EQ(boss()->armor, 0) << "no armour while it rises";
    steps(30);
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    start_fight();
    EXPECT_EQ(boss()->armor, frankenstein::armor_max);
    EXPECT_TRUE(boss()->show_armor);
    ASSERT_TRUE(rt::exists<boss_hp_bar>());
    EXPECT_EQ(rt::first<boss_hp_bar>()->boss_text, txt::boss_banner_name(1, 0));
}

TEST_F(FrankFight, TheOpeningEndsItsOwnHoldAndNoOtherAndAFightThatGoesEarlyTakesItsHoldWithIt)
{
    // The two holds differ in reach: the opening's sets g::player_pause and freezes the hero,
    // while this one stops only the run timer. So once the opening ends, player_pause must be
    // false while run_held() stays true. It is ended before the room is entered again, so that the
    // second half sees the opening's hold alone.
    Hold other; // someone else's, that only stops the run timer
    other.take(Hold::timer_only, *boss());
    steps(125);
    EXPECT_FALSE(control()->hold.held());
    EXPECT_FALSE(g::player_pause) << "the hero is free";
    EXPECT_TRUE(other.held()) << "the other hold stands";
    EXPECT_TRUE(core::run_held());
    other.end();

    enter("room_frank");
    steps(10);
    // The opening is still running at 10 steps, so destroying the control here cuts it short long
    // before it would release its hold at about step 125.
    ASSERT_TRUE(g::player_pause);
    control()->destroy();
    step();
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    EXPECT_FALSE(g::player_pause) << "no hold is left behind to freeze him";
}

TEST_F(FrankFight, ADynamoTakesEachBlowRoundedUpAndOneMoreAndWoundsAtHalf)
{
    frank_generator& g = *generators().front();
    // A blow costs its damage rounded up, plus one: 2.2 becomes 3 and costs 4, leaving 28 of 32.
    // The 11 below costs 12 and leaves 16, exactly half, which already shows the wounded sprite.
    // The 40 stops at 0 and does not go negative.
    g.deliver(2.2, 0);
    EXPECT_EQ(g.hp, 28);
    EXPECT_TRUE(g.hit);
    g.deliver(11, 0);
    EXPECT_EQ(g.hp, 16);
    EXPECT_EQ(g.sprite, spr_frank_generator_w);
    steps(6);
    EXPECT_FALSE(g.hit) << "its flash lasts 5 steps";
    g.deliver(40, 0);
    EXPECT_EQ(g.hp, 0);
    g.deliver(40, 0); // a blow on a dying dynamo changes nothing
    EXPECT_EQ(g.hp, 0);
    // The dynamo goes on the next step, after which g must not be touched. The Ref can still be
    // asked, and reads as false once its instance is gone.
    const rt::Ref<frank_generator> dynamo = &g;
    step();
    EXPECT_FALSE(dynamo);
}

TEST_F(FrankFight, EachWreckedDynamoCostsAHundredButTwoAtOnceStartOneElectrocution)
{
    start_fight();
    auto gens = generators();
    // The second dynamo falls while the first one's shock is still under way. Both cost their 100
    // hp, hence 250 from a start of 450, but the second must not start the electrocution over.
    wreck(*gens[0]);
    steps(4);
    wreck(*gens[1]);
    step();
    step();
    EXPECT_EQ(boss()->hp, 250);
    int electrocutions = 0, last = boss()->state;
    for (int i = 0; i < 40; ++i) {
        step();
        // Counts entries into the state, not steps spent in it, by comparing with the state of the
        // step before.
        if (boss()->state == frankenstein::electrocuted && last != frankenstein::electrocuted) ++electrocutions;
        last = boss()->state;
    }
    EXPECT_EQ(electrocutions, 1);
    EXPECT_EQ(boss()->phase, 2) << "a third of the dynamos' health left";
    until([&] { return boss()->state == frankenstein::lying; }, 200);
    EXPECT_EQ(boss()->armor, 0);
    EXPECT_FALSE(boss()->summoned);
}

TEST_F(FrankFight, TheArmourStopsEveryBlowWhileItStandsAndLyingItBleeds)
{
    start_fight();
    const double before = boss()->hp;
    // The same plus-one rule as for the dynamos applies here: 49 counts as 50, which has to exceed
    // the armour's 50 to get through.
    boss()->deliver(49, 0); // 49 + 1 does not pierce 50
    EXPECT_EQ(boss()->hp, before);
    boss()->enter(frankenstein::lying);
    boss()->armor = 0;
    boss()->state_counter = 5;
    // Lying with no armour, the boss loses 8 for this blow and 5 for the next, 13 in all. That is
    // enough for the following step to bring state_counter to down_time and end its rest.
    boss()->deliver(7, 0);
    EXPECT_EQ(boss()->hp, before - 8);
    boss()->deliver(4, 0);
    step();
    EXPECT_GE(boss()->state_counter, boss()->down_time) << "12 hp lost on the floor: it gets up";
}

TEST_F(FrankFight, ABlowTheArmourStopsRingsOffUnlikeOneThatHurts)
{
    start_fight();
    auto rings = [] { return rt::count<circle_wave>(); };
    // No step runs between this count and the second blow, so no older ring can fade in between
    // and both blows land within the same step. After the 10 steps below, the count is taken
    // afresh for the same reason.
    const int before = rings();
    boss()->deliver(49, 0);
    EXPECT_EQ(rings(), before + 1) << "a grey ring where it struck";
    EXPECT_TRUE(rt::is_playing(snd_hit_glance));
    EXPECT_FALSE(boss()->hit) << "and no hurt flash";
    boss()->deliver(49, 0);
    EXPECT_EQ(rings(), before + 1) << "a flurry of blows rings once every few steps";
    steps(10);
    boss()->enter(frankenstein::lying);
    boss()->armor = 0;
    boss()->state_counter = 5;
    const int lying = rings();
    boss()->deliver(7, 0);
    EXPECT_EQ(rings(), lying) << "a blow that hurts does not ring";
    EXPECT_TRUE(boss()->hit);
}

TEST_F(FrankFight, EachDynamoIsTiedToTheGiantWhileItsArmourStands)
{
    start_fight();
    auto shown = [] {
        int n = 0;
        rt::each<boss_tether>([&](boss_tether& t) { n += t.shown() ? 1 : 0; });
        return n;
    };
    EXPECT_EQ(shown(), static_cast<int>(generators().size()));
    wreck(*generators()[0]);
    steps(2);
    // generators() is asked again after the wreck, so this compares the ties left with the dynamos
    // left, not with the number at the start.
    EXPECT_EQ(rt::count<boss_tether>(), static_cast<int>(generators().size())) << "the wrecked one's tie goes with it";
    until([&] { return boss()->state == frankenstein::lying; }, 200);
    ASSERT_EQ(boss()->armor, 0);
    EXPECT_EQ(shown(), 0) << "thrown down, the giant wears no armour and nothing ties it";
}

TEST_F(FrankFight, StandingItsArmourBurnsWhoeverTouchesItLyingItDoesNot)
{
    start_fight();
    frankenstein& b = *boss();
    // With both cool-downs back at 0 no attack is due, so the one hit counted after the step comes
    // from the contact.
    b.attack1_cd = b.attack2_cd = 0;
    put_hero(b.x, 208);
    hits = 0;
    step();
    EXPECT_EQ(hits, 1);
    b.enter(frankenstein::lying);
    b.armor = 0;
    b.show_armor = false;
    // The first hit may have left him invulnerable. Without clearing that, the zero below could
    // come from his protection and not from the missing armour.
    hero->invul = false;
    hits = 0;
    steps(10);
    EXPECT_EQ(hits, 0);
}

TEST_F(FrankFight, HalfTheDynamosHealthGoneIsPhaseTwoOnThatStep)
{
    start_fight();
    auto gens = generators();
    // Three dynamos of 32 hp make 96, so half is 48. Here 16 + 16 + 17 = 49 is left and phase 1
    // holds; one point less and phase 2 starts on that very step.
    gens[0]->hp = 16, gens[1]->hp = 16, gens[2]->hp = 17;
    step();
    EXPECT_EQ(boss()->phase, 1);
    gens[2]->hp = 16;
    step();
    EXPECT_EQ(boss()->phase, 2);
    // The control's own number runs one behind the boss's: 1 here while the boss is in phase 2.
    EXPECT_EQ(control()->boss_phase, 1);
}

TEST_F(FrankFight, TheFloorTimerCountsHitsAndWaitsForTheBeamAndForTheBolts)
{
    start_fight();
    frank_control& c = *control();
    frank_generator& g = *generators().front();
    // A dynamo showing its hit: 15 a step to the floor, 8 a step off the boss's time on the floor.
    boss()->enter(frankenstein::lying);
    boss()->state_counter = 100;
    c.floor_timer = 0;
    g.deliver(1, 0);
    step();
    EXPECT_EQ(c.floor_timer, 15);
    // 1 is the step the state counts by itself, 8 is what the dynamo's hit adds.
    EXPECT_EQ(boss()->state_counter, 100 + 1 + 8);
    // Outlasts the 5-step hit flash, which would otherwise go on adding 15 a step to the floor
    // timer and blur the figures below.
    steps(10);
    // Reaching the threshold during the beam keeps the count until the beam is over.
    boss()->enter(frankenstein::beam);
    // Already past the threshold of 600. During the beam the count is kept and no charge starts;
    // on the first step of walking it is spent, which resets it to 0 and starts the charge.
    c.floor_timer = 650;
    step();
    EXPECT_GE(c.floor_timer, 600);
    EXPECT_EQ(rt::first<frank_electrified_floor>()->timers[frank_electrified_floor::charge].running(), false);
    boss()->enter(frankenstein::walk);
    step();
    EXPECT_EQ(c.floor_timer, 0);
    EXPECT_TRUE(rt::first<frank_electrified_floor>()->timers[frank_electrified_floor::charge].running());
    // The floor fires; while a bolt stands the timer is held at 0.
    until([] { return rt::exists<frank_floor_lightning>(); }, 400);
    ASSERT_TRUE(rt::exists<frank_floor_lightning>());
    c.floor_timer = 300;
    step();
    EXPECT_EQ(c.floor_timer, 0);
}

TEST_F(FrankFight, TheFiredFloorHurtsAHeroOnThePlatesButNotOnTheScaffold)
{
    start_fight();
    // Moves the boss 90 px away from the hero, whom its armour would burn on touch, so that the
    // hits counted come from the floor. x and float_x are set together so that the two agree.
    boss()->x = boss()->float_x = 250;
    put_hero(160, 208);
    rt::each<frank_electrified_floor>([](frank_electrified_floor& f) { f.electrify(); });
    hits = 0;
    until([] { return rt::exists<frank_floor_lightning>(); }, 400);
    steps(12);
    EXPECT_GE(hits, 1);
    // The first volley has to be gone before the floor is fired again; otherwise the next wait
    // would end at once on an old bolt, and the count for the scaffold would not cover the new
    // volley.
    until([] { return !rt::exists<frank_floor_lightning>(); }, 200);
    put_hero(96, 144);
    rt::each<frank_electrified_floor>([](frank_electrified_floor& f) { f.electrify(); });
    hits = 0;
    until([] { return rt::exists<frank_floor_lightning>(); }, 400);
    steps(12);
    EXPECT_EQ(hits, 0);
}

// One beam to check: facing is 1 for right and -1 for left, and also decides on which side the
// hero is put. The angles are in degrees, anticlockwise from the right, and are not wrapped at
// 360.
struct BeamCase {
    double facing;
    bool hero_above;
    double start, end;
};

TEST_F(FrankFight, TheBeamSweepsThirtySixDegreesUpFromItsSideAndAim)
{
    start_fight();
    // Facing right at a low hero, the beam starts 40 degrees below level, at 320, and climbs 36 to
    // 356. For a high hero it starts where that sweep ends and reaches 392, which is 32 above
    // level. Facing left mirrors this around 180, so the angle falls: 220 to 184, then 184 to 148.
    // The last angle is reached at count 149, and the step after returns it to walking.
    for (const BeamCase& c :
         {BeamCase{1, false, 320, 356}, {1, true, 356, 392}, {-1, false, 220, 184}, {-1, true, 184, 148}}) {
        frankenstein& b = *boss();
        b.xscale = c.facing;
        put_hero(b.x + 60 * c.facing, c.hero_above ? 128 : 208);
        b.enter(frankenstein::beam);
        step();
        EXPECT_EQ(b.lightning_dir, c.start) << c.facing << c.hero_above;
        until([&] { return b.state_counter >= 149; }, 200);
        EXPECT_EQ(b.lightning_dir, c.end) << c.facing << c.hero_above;
        step();
        EXPECT_EQ(b.state, frankenstein::walk);
    }
}

TEST_F(FrankFight, AHeroOnTheBeamIsHitOnTheSixthStep)
{
    start_fight();
    frankenstein& b = *boss();
    b.xscale = 1;
    b.x = b.float_x = 120;
    b.enter(frankenstein::beam);
    // Aimed 40 degrees down from the muzzle: the beam meets the floor about 32 px ahead.
    put_hero(b.x + 28 + 32, 208);
    until([&] { return b.state_counter >= 79; }, 100);
    hits = 0;
    int first = -1;
    // i counts from 0, so a first hit at 5 is the sixth step after the count of 79. The loop ends
    // at the first hit.
    for (int i = 0; i < 12 && first < 0; ++i) {
        step();
        if (hits) first = i;
    }
    EXPECT_EQ(first, 5) << "the 6th step on the beam";
}

TEST_F(FrankFight, PhaseOneThrowsOneBallAtATimeAndPhaseTwoTwo)
{
    start_fight();
    frankenstein& b = *boss();
    put_hero(b.x + 80 * b.facing(), 208);
    for (int phase : {1, 2}) {
        // Balls left from phase 1 would otherwise count towards the most seen in phase 2.
        rt::each<frank_ball_lightning>([](frank_ball_lightning& x) { x.destroy(); });
        b.phase = phase;
        int most = 0;
        for (int i = 0; i < 1500; ++i) {
            // Keeps the throw nearly ready at all times while attack2_cd is held at 0, so the
            // other attack never comes due. The armour and the hero's place ahead of the boss are
            // renewed each step too, which leaves the phase as the only limit on how many balls
            // are out together.
            b.attack1_cd = std::max(b.attack1_cd, 389.0);
            b.attack2_cd = 0;
            b.armor = frankenstein::armor_max;
            put_hero(b.x + 80 * b.facing(), 208);
            step();
            most = std::max(most, rt::count<frank_ball_lightning>());
        }
        EXPECT_EQ(most, phase);
    }
}

TEST_F(FrankFight, TheLastStandFiresTheTablesInTurnFromTheHerosSide)
{
    start_fight();
    frankenstein& b = *boss();
    // The hero's side picks only the first table, 2 when he is on the right and 0 when he is on
    // the left. From there the four follow in turn and wrap after 3.
    for (const auto& [hero_right, order] : {std::pair{true, std::array{2, 3, 0, 1}}, {false, std::array{0, 1, 2, 3}}}) {
        put_hero(b.x + (hero_right ? 100 : -100), 144);
        b.enter(frankenstein::final_phase);
        step();
        for (int table : order) {
            EXPECT_EQ(b.lightning_death_pointer, table);
            until([&] { return b.state_counter == 180; }, 300);
            EXPECT_EQ(b.armor, frankenstein::armor_max) << "armoured while it discharges";
            // The count has passed 180, so reaching 2 again means that a new cycle has begun. By
            // then the pointer has moved on, which the next pass of the loop checks.
            until([&] { return b.state_counter == 2; }, 300);
            EXPECT_EQ(b.armor, 0) << "open between volleys";
        }
    }
}

// The warning beat of the last stand runs on every 20th step up to the cycle's end, through the discharge too.
TEST_F(FrankFight, TheLastStandsOutlineKeepsTheWarningBeatThroughTheDischarge)
{
    start_fight();
    frankenstein& b = *boss();
    put_hero(b.x - 150, 144);
    b.enter(frankenstein::final_phase);
    b.state_counter = 2;
    // The outline shows while the count divided by 20, cut to a whole number, is odd: 100 gives 5
    // and shows, 120 gives 6 and does not, 199 gives 9, 200 gives 10. The outline blinks, but from
    // 180 on the armour itself stays full even where the outline is off.
    for (const auto& [at, outline] : {std::pair{100, true},
                                      {120, false},
                                      {180, true},
                                      {199, true},
                                      {200, false},
                                      {219, false},
                                      {220, true},
                                      {239, true}}) {
        until([&, at = at] { return b.state_counter == at; }, 300);
        EXPECT_EQ(b.show_armor, outline) << "at step " << at << " of the cycle";
        if (at >= 180) {
            EXPECT_EQ(b.armor, frankenstein::armor_max) << "at step " << at << " of the cycle";
        }
    }
}

TEST_F(FrankFight, AHeroOnARayOfTheLastStandIsHitEverySixthStep)
{
    start_fight();
    frankenstein& b = *boss();
    b.lightning_death_pointer = 0;
    b.enter(frankenstein::final_phase);
    b.state_counter = 2;
    // Set again after enter(), and with the count put at 2, so that the choice by the hero's side
    // made at the start of the stand cannot replace it. A hero on the right, as here, would get
    // table 2.
    b.lightning_death_pointer = 0; // table 0 has a ray at 350 degrees: down to the right
    const double a = 350 * M_PI / 180;
    // y grows downwards, so the sine is subtracted: 60 px along the ray is about 59 to the right
    // and 10 down, before the further 16.
    put_hero(b.x + 60 * std::cos(a), b.y - 60 * std::sin(a) + 16);
    until([&] { return b.state_counter == 180; }, 300);
    hits = 0;
    // From 180 these steps run to 239, the end of the cycle, so the discharge lasts throughout.
    // The ninth hit falls on step 54 and a tenth would need step 60, so the whole-number division
    // gives 9.
    for (int i = 0; i < 59; ++i) {
        step();
        hero->invul = false; // so that every count of 6 shows
    }
    EXPECT_EQ(hits, 59 / 6) << "one hit per 6 steps on the ray";
}

TEST_F(FrankFight, TheLastDynamoRunsItThroughTwiceAndIntoItsLastStand)
{
    start_fight();
    // Three shocks of 100 then leave 100, enough for the boss to outlive its last dynamo and reach
    // the last stand.
    boss()->hp = 400;
    for (frank_generator* g : generators()) wreck(*g);
    step();
    step();
    EXPECT_FALSE(control()) << "the control ends with the last dynamo";
    EXPECT_FALSE(rt::exists<frank_electrified_floor>());
    EXPECT_EQ(boss()->phase, 3);
    EXPECT_EQ(boss()->hp, 100);
    until([&] { return boss()->state == frankenstein::final_phase; }, 400);
    EXPECT_EQ(boss()->phase, 4);
}

// However it dies (a dynamo's shock while it rises and counts as summoned, or a blow in its last stand), the
// Prototype pays its 900 points and its kill.
TEST_F(FrankFight, ItPaysItsScoreAndItsKillHoweverItDies)
{
    for (bool by_shock : {true, false}) {
        SCOPED_TRACE(by_shock ? "a dynamo's shock" : "a blow in the last stand");
        // The boss of the pass before is dead, so each way of dying needs a new room. The totals
        // may carry over from it, which is why score and kills are checked as differences.
        enter("room_frank");
        put_hero(96, 144);
        start_fight();
        frankenstein& b = *boss();
        const double score = g::total_score, kills = g::monster_kill_count;
        if (by_shock) {
            b.summoned = true; // standing up: the no-charge flag is on
            // Below the 100 of one shock, so a single dynamo kills it.
            b.hp = 60;
            wreck(*generators().front());
        } else {
            b.enter(frankenstein::final_phase);
            // Between two volleys, when the armour is down, so the blow of 10, costing 11, gets
            // through to the 5 hp left.
            b.state_counter = 30;
            b.armor = 0;
            b.hp = 5;
            b.deliver(10, 0);
        }
        until([] { return !rt::exists<frankenstein>(); }, 30);
        ASSERT_FALSE(rt::exists<frankenstein>());
        EXPECT_EQ(g::total_score - score, 900);
        EXPECT_EQ(g::monster_kill_count - kills, 1);
        EXPECT_TRUE(rt::exists<frank_corpse>());
    }
}

TEST_F(FrankFight, TheCorpseOpensTheWayOutAfterItsDeath)
{
    start_fight();
    auto* exit = rt::first<exit_door>();
    ASSERT_TRUE(exit);
    EXPECT_FALSE(exit->active);
    // Dying from a shock, the boss skips its last stand, and that is what selects the corpse's
    // other sprite below.
    boss()->hp = 50;
    wreck(*generators().front());
    until([] { return rt::exists<frank_corpse>(); }, 30);
    frank_corpse& c = *rt::first<frank_corpse>();
    EXPECT_EQ(c.sprite, spr_frank_death_alt) << "it died before its last stand";
    EXPECT_EQ(c.cycles, 15);
    const int shaken = until([&] { return c.timers[frank_corpse::collapse].running(); }, 400);
    EXPECT_NEAR(shaken, 192, 4);
    until([&] { return c.timers[frank_corpse::settled].running(); }, 400);
    // Stops shortly before the settled timer runs out: the door must not even have begun to move
    // by now, and has 100 more steps to become active.
    steps(358);
    EXPECT_FALSE(exit->active || exit->animating());
    until([&] { return exit->active; }, 100);
    EXPECT_TRUE(exit->active);
}

TEST_F(FrankFight, AQuickLoadInTheMiddleOfTheFightPutsEveryPieceBack)
{
    start_fight();
    game_controller* c = core::level_controller();
    ASSERT_TRUE(c);
    wreck(*generators().front());
    steps(20);
    // Copied as plain values, because the boss they are read from is replaced when the save is
    // loaded.
    const double hp = boss()->hp;
    const int state = boss()->state, phase = boss()->phase;
    const int gens = static_cast<int>(generators().size());
    c->on_user(game_controller::quick_save_op);
    steps(2);
    // Takes the fight as far from the saved moment as it goes: with no dynamo left the control
    // ends too, so the load has to bring back objects that no longer exist, not just their
    // numbers.
    for (frank_generator* g : generators()) wreck(*g);
    steps(300);
    core::level_controller()->on_user(game_controller::quick_load_op);
    steps(3);
    ASSERT_TRUE(boss());
    EXPECT_EQ(boss()->hp, hp);
    EXPECT_EQ(boss()->phase, phase);
    EXPECT_EQ(static_cast<int>(generators().size()), gens);
    ASSERT_TRUE(control());
    // Still 3 although one dynamo was wrecked before the save: this is the number the fight began
    // with, not the number standing.
    EXPECT_EQ(control()->generators, 3);
    (void)state;
    // The fight goes on from there: a dynamo still shocks it.
    wreck(*generators().front());
    steps(2);
    EXPECT_EQ(boss()->hp, hp - 100);
}

// Has no expectations of its own; it forces the attacks one after another and takes pictures of
// them. All strips come from one running fight, so the dynamo wrecked for the shock is missing
// from the later ones.
TEST_F(FrankFight, FilmStripsOfThePrototype)
{
    start_fight();
    frankenstein& b = *boss();
    put_hero(96, 144);
    b.enter(frankenstein::ball_lightning);
    film("frank_ball.png", 12, 9);
    b.enter(frankenstein::beam);
    put_hero(b.x - 120, 208);
    film("frank_beam.png", 12, 12);
    wreck(*generators().front());
    film("frank_shock.png", 12, 10);
    b.enter(frankenstein::final_phase);
    film("frank_last_stand.png", 12, 20);
    rt::each<frank_electrified_floor>([](frank_electrified_floor& f) { f.electrify(); });
    until([] { return rt::exists<frank_floor_lightning>(); }, 400);
    shot("frank_floor_fired.png");
}

} // namespace
