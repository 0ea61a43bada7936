// The bone dragon in its pit: the opening, the patterns and the withdrawals their health calls for, the
// ribs' lasers, the bite's aim, the wings, the arms' walls, the fire, the death that runs once, the heart
// and the way to the victory.
#include "combat/boss_bar.hpp"
#include "combat/hero_poses.hpp"
#include "combat/score_ui.hpp"
#include "combat/terrain_classes.hpp"
#include "core/hold.hpp"
#include "dragon_yard.hpp"

#include <cmath>

namespace {

using grave::DragonYard;

// Fixture over DragonYard, whose head(), ribs() and control() the tests read afresh, because these
// objects come and go. Most tests call quiet_fight and then write an order straight into a field
// such as bites, attack_command or attack_sequence. Those that need the control's own patterns
// stop at until_fight and leave its timers running.
class BoneDragon : public DragonYard {
public:
    void SetUp() override
    {
        DragonYard::SetUp();
        enter();
        put_hero(96);
    }
    /// The head up and idle, the control's patterns stopped so that a test gives the orders itself.
    void quiet_fight()
    {
        until_fight();
        // The timers go before the wait: a pattern still running could hand the head a new order
        // while it finishes the last one, and idle might not come or not last.
        for (auto& t : control()->timers) t.cancel();
        until([&] { return head()->state == bonedragon_head::idle; }, 600);
        // On failure ASSERT_EQ returns from this helper only, so the calling test runs on with the
        // failure recorded. It also needs the function to return void.
        ASSERT_EQ(head()->state, bonedragon_head::idle);
    }
};

TEST_F(BoneDragon, TheOpeningHoldsTheRunUntilTheRoarIsOverThenOpensTheBarOnTheHead)
{
    steps(20);
    EXPECT_TRUE(core::run_held()) << "the run timer stands through the intro";
    EXPECT_FALSE(head()->active) << "the dragon waits behind its eyes";
    EXPECT_LT(head()->y, 0);
    steps(140);
    EXPECT_TRUE(rt::exists<player_behold>()) << "the hero beholds it from step 150";
    const int waited = until([&] { return control()->started; }, 900);
    // The 20 and 140 steps already run count too, so a wait of exactly 140 here would be the
    // earliest start allowed, step 300.
    EXPECT_GE(waited + 160, 300) << "never before step 300";
    EXPECT_TRUE(head()->active);
    EXPECT_EQ(head()->state, bonedragon_head::idle) << "the roar is over before the fight begins";
    EXPECT_LE(std::abs(head()->y - head()->ystart), 12) << "the roar may leave it a little low";
    EXPECT_TRUE(ribs()->active);
    // An arm may be resting or moving at this moment, and the two are separate classes, so only
    // the sum of both counts is fixed.
    EXPECT_EQ(rt::count<bonedragon_arm_stable>() + rt::count<bonedragon_arm_move>(), 2) << "both arms are out";
    steps(60);
    EXPECT_TRUE(rt::exists<boss_hp_bar_appear>() || rt::exists<boss_hp_bar>());
    EXPECT_FALSE(core::run_held()) << "the run goes on once the fight has begun";
    EXPECT_GT(control()->step, 0) << "the opening pattern is under way";
}

TEST_F(BoneDragon, TheHealthCallsTheInterludesAndAtHalfTheSkullsAndTheSecondPhase)
{
    quiet_fight();
    bonedragon_control& c = *control();
    bonedragon_head& hd = *head();
    struct Case {
        const char* what;
        double hp;
        int flames;
        bool interlude;
    };
    // Thresholds are fractions of 200 health: 70 % is 140 and 40 % is 80. The flames field counts
    // the interludes left, and each threshold needs its own count: two left answers at 140, one
    // left not before 80. The row at 141 shows that the 70 % limit itself belongs to the interlude
    // side.
    const Case cases[] = {{"above 70 %", 141, 2, false},
                          {"at 70 % with two left", 140, 2, true},
                          {"at 70 % with one left", 140, 1, false},
                          {"at 40 % with one left", 80, 1, true},
                          {"none left", 10, 0, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        hd.hp = k.hp;
        c.flames = k.flames;
        c.step = 1;
        // Each case starts with the sweep timer running and the interlude timer stopped, so
        // nothing left by the case before can pass for a result.
        c.timers[bonedragon_control::triple_sweeps] = 100;
        c.timers[bonedragon_control::interlude_start].cancel();
        c.pattern_switch(3, bonedragon_control::lasers_and_bites, bonedragon_control::thrust_and_lasers,
                         bonedragon_control::triple_sweeps);
        EXPECT_EQ(c.timers[bonedragon_control::interlude_start].running(), k.interlude);
        // The interlude takes the place of the pattern: exactly one of the two timers runs after
        // the switch.
        EXPECT_EQ(c.timers[bonedragon_control::triple_sweeps].running(), !k.interlude);
        if (k.interlude) {
            EXPECT_EQ(c.timers[bonedragon_control::interlude_start], 110) << "after the step's own wait";
        }
    }
    // An interlude at half health or less calls two skulls, the one on the hero's side first, and the dragon
    // comes back from it in its second phase with no interlude left.
    for (auto& t : c.timers) t.cancel();
    // 90 of 200 is 45 %, below half, which is what brings the skulls; with two interludes left
    // this is also the first one.
    hd.hp = 90;
    c.flames = 2;
    put_hero(300);
    // The timer's handler is called directly, so its effects can be read at once, with no step run
    // in between.
    c.on_timer(bonedragon_control::interlude_start);
    EXPECT_FALSE(hd.active);
    const auto markers = all<bone_skull_appear0>();
    ASSERT_EQ(markers.size(), 2u);
    // The hero stands at 300, to the right of the head, so the marker on the right wakes after 120
    // steps and the other after 390, 270 steps later.
    for (const bone_skull_appear0* m : markers)
        EXPECT_EQ(m->timers[monster_appear::wake], m->x > hd.x ? 120 : 390) << "the near one rises first";
    EXPECT_EQ(markers[0]->y, hd.y + 48);
    hd.active = true; // as its eyes would bring it back
    c.on_timer(bonedragon_control::interlude_end);
    // Phases count from 0 here, so 1 is the second phase. It also drops both interludes: flames
    // was 2 when this one began, not 1.
    EXPECT_EQ(c.phase, 1);
    EXPECT_EQ(c.flames, 0);
    EXPECT_EQ(c.timers[bonedragon_control::second_opening], 75);
}

TEST_F(BoneDragon, AWithdrawalBringsTheDragonBackThroughItsFaceAndItsBeamSetsTheFloorAblaze)
{
    quiet_fight();
    head()->active = false;
    // until gives back the number of steps it waited, so a result below the limit means that the
    // condition came true in time. The other waits in these tests are read the same way.
    EXPECT_TRUE(until([] { return rt::exists<bonedragon_eyes>(); }, 80) < 80) << "the eyes at the rest pose";
    EXPECT_TRUE(rt::exists<bonedragon_arm_move>() && !rt::exists<bonedragon_arm_stable>())
        << "the arms go back into the ground";
    EXPECT_FALSE(ribs()->active);
    EXPECT_TRUE(until([&] { return head()->hidden(); }, 80) < 80);
    ASSERT_LT(until([] { return rt::exists<bonedragon_face>(); }, 400), 400) << "the face comes to breathe";
    // Each stage brings on the next: face, beam, then fire. An ASSERT stops at the first one
    // missing instead of letting the later waits fail for the same reason.
    ASSERT_LT(until([] { return rt::exists<bonedragon_beam>(); }, 200), 200);
    ASSERT_LT(until([] { return rt::count<bonedragon_fire>() >= 32; }, 200), 200);
    std::vector<double> xs;
    for (const bonedragon_fire* f : all<bonedragon_fire>()) xs.push_back(f->x);
    // Sorting frees the two checks from the order in which the fires were made. The row must reach
    // from 72 to 320, a span of 248, which fits 32 fires 8 px apart (31 x 8).
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs.front(), 192 - 120);
    EXPECT_EQ(xs.back(), 192 + 128);
    // Both conditions are needed: active tells that the dragon is back, and pattern_frame at 0
    // that it has no pattern in hand, so idle can be expected right after.
    EXPECT_LT(until([&] { return head()->active && head()->pattern_frame == 0; }, 900), 900)
        << "the new eyes bring the dragon up again";
    EXPECT_EQ(head()->state, bonedragon_head::idle);
}

TEST_F(BoneDragon, AHeadLeftFarFromItsRestPoseStillCallsItsEyesOnceHomeHiddenOrNot)
{
    quiet_fight();
    // Farther out than its 60-step fade can walk back: done literally, it would hide on the way home and never
    // make the eyes that bring it back.
    head()->x = head()->xstart + 80;
    head()->y = head()->ystart + 90;
    head()->active = false;
    // The limit of 200 leaves room for a walk home longer than the 60-step fade. The eyes alone
    // would not prove the return, hence the checks that the head is hidden and stands exactly at
    // xstart.
    EXPECT_LT(until([] { return rt::exists<bonedragon_eyes>(); }, 200), 200);
    EXPECT_TRUE(head()->hidden());
    EXPECT_EQ(head()->x, head()->xstart);
}

TEST_F(BoneDragon, TheBiteAimsWhereTheHeroStandsOnlyNearlyUnderIt)
{
    quiet_fight();
    const double W = rt::world().room_width(), H = rt::world().room_height();
    struct Case {
        const char* what;
        double hero_x;
        double bite_x;
        bool under;
    };
    // Nearly under the head the bite takes the hero's own x. Far to the right it stops at five
    // eighths of the width, 240 in a room 384 wide, and not at the hero's 320.
    const Case cases[] = {{"under it", 200, 200, true}, {"far to the right", 320, W * 5 / 8, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hero_x);
        steps(2);
        // One bite is ordered by the count alone; the idle head takes it up by itself.
        head()->bites = 1;
        ASSERT_LT(until([&] { return head()->state == bonedragon_head::bite_lunge; }, 400), 400);
        EXPECT_EQ(head()->bite_x, k.bite_x);
        // y grows downward, so max picks the lower point: a hero high in the air cannot draw the
        // bite above H - 65. Away from the hero the height is fixed at H - 45.
        EXPECT_EQ(head()->bite_y, k.under ? std::max(H - 65, hero->y - 8) : H - 45);
        // The head must be idle again before the next case, or that case's order would meet a bite
        // still under way.
        ASSERT_LT(until([&] { return head()->state == bonedragon_head::idle; }, 300), 300);
        EXPECT_EQ(head()->y, head()->ystart) << "back at its rest height";
        EXPECT_EQ(head()->x_shift, 0);
    }
}

TEST_F(BoneDragon, TheRibsFireTheirStringInTurnAndALaserHurtsAlongItsWholeLine)
{
    // Digit 9 picks the skull whose laser strikes nearest the hero; the fifth skull is never its choice.
    const double c = 192;
    const struct {
        // Offsets from the middle, mostly in pairs on either side of a limit. The lower end
        // belongs to the band: x 144 (-48) gives spot 6 while 143 (-49) gives 7.
        double dx;
        int spot;
    } bands[] = {{-49, 7}, {-48, 6}, {-33, 6}, {-32, 5}, {-17, 5}, {-16, 3}, {15, 3}, {16, 2}, {47, 1}, {48, 0}};
    for (const auto& b : bands) EXPECT_EQ(bonedragon_ribs::nearest_spot(c + b.dx, 384), b.spot) << b.dx;
    // Spots count from 0, so the fifth skull is 4. All whole positions across the width are tried,
    // since the bands above only sample a few.
    for (double x = 0; x < 384; x += 1) EXPECT_NE(bonedragon_ribs::nearest_spot(x, 384), 4);

    quiet_fight();
    put_hero(60);
    ribs()->attack_sequence = "112";
    steps(2); // read in one step, the first laser in the next
    ASSERT_EQ(rt::count<bonedragon_rib_skull>(), 1);
    EXPECT_EQ(ribs()->skull[0]->target_x, 280);
    // 19 steps and then one more pin the interval down: at 19 there is still a single laser, at 20
    // the second skull is set.
    steps(19);
    EXPECT_EQ(rt::count<bonedragon_rib_skull>(), 1);
    step();
    EXPECT_TRUE(ribs()->skull[1]) << "the next 20 steps later";
    EXPECT_EQ(ribs()->attack_speed, 0) << "the string is done";
    // A hero standing where the first laser's line passes through him, well short of where it strikes, is hurt.
    const bonedragon_rib_skull& s = *ribs()->skull[0];
    // t is how far along the line, from 0 at its start to 1 at its target, it comes down to 20 px
    // above the ground. With made-up ends (200, 100) and (280, 300) and a height of 280, t is 180
    // / 200 = 0.9 and the crossing is x 272.
    const double t = (ground - 20 - s.line_y()) / (s.target_y - s.line_y());
    const double crossing = s.line_x() + t * (s.target_x - s.line_x());
    // Were the crossing within 10 px of the target, a hit could come from the strike point and
    // would say nothing about the line.
    ASSERT_GT(std::abs(crossing - s.target_x), 10);
    // The hero stays away until two frames before the strike, so he meets the laser on its line
    // and nothing earlier. The skull is tested first because it may be gone.
    until([&] { return ribs()->skull[0] && ribs()->skull[0]->frame >= bonedragon_rib_skull::strike - 2; }, 80);
    put_hero(crossing);
    // The hit cooldown is set to its full value, so a hit taken earlier cannot keep this one from
    // counting.
    hero->hit_cd = hero->hit_cd_max;
    const int before = hits;
    until([] { return !rt::exists<bonedragon_rib_skull>(); }, 80);
    EXPECT_GT(hits, before);
}

TEST_F(BoneDragon, AWingStabsOnlyAHeroWhoStaysInItsColumnPastTheWarning)
{
    quiet_fight();
    bonedragon_wing& w = *static_cast<bonedragon_wing*>(rt::Class::of<bonedragon_wing>().nth(1));
    put_hero(w.x);
    ASSERT_LT(until([&] { return w.state == bonedragon_wing::warning; }, 5), 5);
    steps(10);
    // At most 5 steps of waiting and 10 of warning have passed, so he leaves inside the 20 steps
    // in which a stab can still be called off.
    put_hero(192 - 40); // out of its column within the first 20 steps
    step();
    EXPECT_EQ(w.state, bonedragon_wing::stab_return) << "the stab is called off";
    until([&] { return w.state == bonedragon_wing::idle; }, 120);
    put_hero(w.x_default);
    ASSERT_LT(until([&] { return w.state == bonedragon_wing::stab; }, 60), 60);
    ASSERT_LT(until([&] { return w.y_speed == 0; }, 60), 60);
    // The lower edge of the box may lie from 0 to 24 px below target_y, so both a stab that stops
    // short and one that goes too deep fail.
    EXPECT_GE(w.box().bottom, w.target_y) << "down to the floor";
    EXPECT_LE(w.box().bottom, w.target_y + 24) << "its point sunk into the floor, no further";
}

TEST_F(BoneDragon, TheArmsCloseTheSidesAndTakeTheirWallsWithThemWhenTheyGo)
{
    quiet_fight();
    // Probes lie in mirrored pairs around the middle at 192: 40 and 344 are both 152 away and find
    // the arms' walls, 16 and 368 are both 176 away and find the room's own.
    const auto walls_at = [](double x) { return rt::collision_point<wall_stable>(x, 170) != nullptr; };
    EXPECT_TRUE(walls_at(40)) << "the left arm's wall";
    EXPECT_TRUE(walls_at(344)) << "the right arm's";
    EXPECT_FALSE(walls_at(60));
    head()->active = false;
    // A resting arm is not a bonedragon_arm_move, so without this step the wait below could end at
    // once, before the arms have begun to leave.
    step();
    until([] { return !rt::exists<bonedragon_arm_move>(); }, 120);
    EXPECT_FALSE(walls_at(40));
    EXPECT_FALSE(walls_at(344));
    EXPECT_TRUE(walls_at(16)) << "the room's own side walls stay";
    EXPECT_TRUE(walls_at(368));
}

TEST_F(BoneDragon, ASweepLeavesABurningTrailThatStopsWhenTheFireSoundDoes)
{
    quiet_fight();
    put_hero(96);
    head()->attack_command = "40225280";
    ASSERT_LT(until([&] { return head()->state == bonedragon_head::flame_sweep; }, 300), 300);
    ASSERT_LT(until([] { return rt::exists<bonedragon_fire>(); }, 200), 200) << "bolts come to rest and burn";
    ASSERT_LT(until([&] { return head()->state == bonedragon_head::idle; }, 400), 400);
    // The remainder is 0 for negative multiples of 5 as well, so the check holds whichever way the
    // sweep turned.
    EXPECT_EQ(head()->attack_dir % 5, 0);
    for (const bonedragon_fire* f : all<bonedragon_fire>()) EXPECT_EQ(f->y, ground - 1) << "on the floor line";
}

TEST_F(BoneDragon, OnlyTheKillingBlowStartsTheThroesAndTheHeartLeadsToTheVictory)
{
    quiet_fight();
    const double score = g::current_score, kills = g::monster_kill_count;
    // A sweep is started first so that the killing blow has flames and floor fire to clear away.
    head()->attack_command = "40225280";
    until([&] { return head()->state == bonedragon_head::flame_sweep; }, 300);
    steps(20);
    head()->hp = 2;
    head()->deliver(1, 0); // raised by one: the head takes 2
    ASSERT_EQ(head()->hp, 0);
    EXPECT_EQ(head()->state, bonedragon_head::throes);
    EXPECT_FALSE(rt::exists<bonedragon_fire>()) << "the floor fire goes at once";
    EXPECT_FALSE(rt::exists<bonedragon_flamethrower_fire>());
    for (const auto& t : control()->timers) EXPECT_FALSE(t.running());
    EXPECT_TRUE(core::run_held());
    // Blows after the killing one change nothing: the throes run on to the collapse.
    int collapse_at = 0;
    // The loop ends when head() turns null, and collapse_at then holds the number of the last step
    // run. A blow of 5 lands before each step: if one started the throes over, the collapse could
    // not come within 130 steps.
    for (int n = 1; n <= 400 && head(); ++n) {
        if (head()) head()->deliver(5, 0);
        step();
        collapse_at = n;
    }
    ASSERT_FALSE(head()) << "collapsed";
    EXPECT_LE(collapse_at, 130);
    // The score and the single kill are differences from the values saved at the start, so a
    // reward paid again by a later blow would show.
    EXPECT_EQ(g::current_score - score, 2000);
    EXPECT_EQ(g::monster_kill_count, kills + 1);
    ASSERT_TRUE(rt::exists<bonedragon_heart>());
    EXPECT_TRUE(core::run_held()) << "the heart keeps the run still";
    bonedragon_heart& heart = *rt::first<bonedragon_heart>();
    EXPECT_FALSE(heart.is<breakable>()) << "nothing the hero does can break it";
    // It hangs, drops, bounces at least once and settles on its ground; the wings fall with it.
    bool bounced = false, landed = false;
    int n = 0;
    // exists comes before the read of the timer, so the condition touches heart only while there
    // is one.
    for (; n < 600 && rt::exists<bonedragon_heart>() && !heart.timers[bonedragon_heart::fade].running(); ++n) {
        step();
        if (heart.y >= heart.y_ground) landed = true;
        // y below y_ground means above the ground. Only a rise after the first landing counts as a
        // bounce, not the hanging or the first drop.
        if (landed && heart.y < heart.y_ground) bounced = true;
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(heart.y, heart.y_ground);
    for (const bonedragon_wing* w : all<bonedragon_wing>()) EXPECT_EQ(w->target_y, rt::world().room_height());
    const int to_victory = until([&] { return rt::world().room().name() == "room_victory"; }, 500);
    // Counted from the step at which the fade timer was found running, where the loop above
    // stopped: 378 to 382 steps.
    EXPECT_GE(to_victory, 300 + 80 - 2);
    EXPECT_LE(to_victory, 300 + 80 + 2);
}

} // namespace

namespace {

TEST_F(BoneDragon, AQuickLoadInMidSweepPutsTheWholeRigBackAndTheFightGoesOn)
{
    until_fight();
    put_hero(96);
    ASSERT_LT(until([&] { return head()->state == bonedragon_head::flame_sweep; }, 1500), 1500);
    steps(6);
    // Copies, not references: the load must be compared with the values at the save, and the head
    // itself moves on.
    const int dir = head()->attack_dir, counter = head()->state_counter;
    const double hp = head()->hp;
    const std::string pending = head()->attack_command;
    h.run_line("quicksave");
    // The blow and the 120 steps move health, direction and counter away from the saved values, so
    // a load that did nothing would be noticed.
    head()->deliver(30, 0);
    steps(120);
    h.run_line("quickload");
    step();
    ASSERT_TRUE(head());
    EXPECT_EQ(head()->hp, hp);
    EXPECT_EQ(head()->attack_command, pending);
    // One step has run since the load, so direction and counter get a little room, while health
    // and the pending command must match exactly.
    EXPECT_NEAR(head()->attack_dir, dir, 5);
    EXPECT_LE(head()->state_counter, counter + 2);
    ASSERT_TRUE(head()->jaw);
    // Links between the parts are compared with the head as it is after the load; one still
    // pointing at an earlier head would fail.
    EXPECT_EQ(head()->jaw->head.get(), head()) << "the jaw still follows its head";
    EXPECT_EQ(ribs()->target_y.get(), head());
    // The fight goes on from there: the patterns hand out their orders and the head takes blows.
    EXPECT_LT(until([&] { return head()->state != bonedragon_head::flame_sweep; }, 400), 400);
    const double before = head()->hp;
    head()->deliver(3, 0);
    EXPECT_LT(head()->hp, before);
    bool ordered = false;
    // This test left the control's timers running, so an order can come from its patterns. Any one
    // sign will do: a command, a bite, a rib string waiting, or one already being read.
    for (int n = 0; n < 1500 && !ordered; ++n) {
        step();
        ordered = !head()->attack_command.empty() || head()->bites > 0 || !ribs()->attack_sequence.empty() ||
                  ribs()->attack_speed > 0;
    }
    EXPECT_TRUE(ordered);
}

TEST_F(BoneDragon, ASkullKeepsToItsLeashAndDashesToASpotInSightWithItsBreathReady)
{
    quiet_fight();
    put_hero(120);
    auto* skull = rt::create<bone_skull>(240, 120, rt::layer_or_create("Monsters", 200));
    ASSERT_TRUE(skull);
    // The handle turns null when the skull goes, so the loop and the checks after it can ask
    // before they read.
    const rt::Ref<bone_skull> ref(skull);
    int dashes = 0, steps_run = 0;
    for (; steps_run < 1500 && ref.get(); ++steps_run) {
        const int before = ref->state;
        step();
        if (!ref.get()) break;
        // The tiny margin is for rounding only; at exactly 120 px from xstart the skull is still
        // within its leash.
        EXPECT_LE(std::abs(ref->float_x - ref->xstart), 120 + 1e-9) << "a drift never leaves its leash sideways";
        if (before != bone_skull::dash && ref->state == bone_skull::dash) ++dashes;
        // The state before the step is compared with the one after it, so the cooldowns are
        // checked on the very step that ends a dash: attack_cd at its maximum means ready, tp_cd
        // starts again from 0.
        if (before == bone_skull::dash && ref->state == bone_skull::drift) {
            EXPECT_GE(ref->attack_cd, ref->attack_cd_max) << "it may breathe at once after a dash";
            EXPECT_EQ(ref->tp_cd, 0);
        }
    }
    EXPECT_GE(dashes, 2);
    ASSERT_TRUE(ref.get());
    const double score = g::current_score;
    ref->deliver(ref->hp + 1, 0);
    until([&] { return !ref.get(); }, 30);
    EXPECT_EQ(g::current_score - score, 24);
    EXPECT_EQ(rt::count<bone_skull_spine1>(), 10) << "its spine outlives it";
    EXPECT_LT(until([] { return !rt::exists<bone_skull_spine1>(); }, 90), 90) << "and breaks up toward its anchor";
}

// Film strips of each attack and phase, for the eye: the roar, a sweep and its fire, a bite, the lasers, a
// wing's stab, the withdrawal into the face and its beam, and the death.
TEST_F(BoneDragon, FilmsItsAttacksAndPhases)
{
    steps(200);
    film("bone_dragon_rise.png", 8, 12);
    until_fight();
    for (auto& t : control()->timers) t.cancel();
    until([&] { return head()->state == bonedragon_head::idle; }, 600);
    put_hero(110);
    head()->attack_command = "40225280";
    until([&] { return head()->state == bonedragon_head::flame_charge; }, 60);
    film("bone_dragon_sweep.png", 8, 16);
    until([&] { return head()->state == bonedragon_head::idle; }, 400);
    put_hero(200);
    head()->bites = 1;
    film("bone_dragon_bite.png", 8, 10);
    until([&] { return head()->state == bonedragon_head::idle; }, 400);
    put_hero(260);
    ribs()->attack_sequence = "19293";
    film("bone_dragon_lasers.png", 8, 12);
    put_hero(112);
    film("bone_dragon_wing.png", 8, 6);
    head()->active = false;
    steps(150);
    film("bone_dragon_face_beam.png", 8, 12);
    until([&] { return head()->active && head()->pattern_frame == 0; }, 900);
    // The timers are cancelled once more after the return, so that no pattern cuts into the death.
    for (auto& t : control()->timers) t.cancel();
    head()->hp = 1;
    head()->deliver(1, 0);
    film("bone_dragon_death.png", 8, 30);
    EXPECT_TRUE(rt::exists<bonedragon_heart>());
}

} // namespace
