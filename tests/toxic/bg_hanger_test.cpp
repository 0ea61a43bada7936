/*
 * Puts the hanger through its whole life in the yard: throwing, turning, biting, dying over a
 * door, and how its bones burst. The fixture turns the view to the place and finds the hanger by
 * position. Tests then place the hero, force a counter or state, and step the simulation. Most
 * checks rest on exact step counts, so the order of placing, forcing and stepping matters: an
 * extra step in between shifts the expected numbers.
 */
#include "combat/gore.hpp"
#include "content/toxic/bg_hanger.hpp"
#include "works_yard.hpp"
#include "world/exit_door.hpp"

// The hanger is looked up anew on each call and after each step of the wait, so use these helpers
// while it is alive.
class HangerYard : public WorksYard {
public:
    void SetUp() override
    {
        WorksYard::SetUp();
        look_at(900);
    }
    bg_hanger& hanger() { return nearest<bg_hanger>(1040, 206); }
    /// Steps until the hanger enters a state, at most `limit` steps; the steps taken, or -1.
    int until(int state, int limit)
    {
        // Counts from 1, so a state entered on the very first step gives 1. A state already held
        // before the call gives 1 too, if it outlasts that step.
        for (int i = 1; i <= limit; ++i) {
            h.steps(1);
            if (hanger().state == state) return i;
        }
        return -1;
    }
};

TEST_F(HangerYard, ItThrowsThreeBonesAtAHeroInFrontAndInSight)
{
    put(1120, 224, 1); // short of the bulkhead, which would stand in its line of sight
    auto& hg = hanger();
    // Starts the idle loop over, so that the wait is measured from a known step.
    hg.state_counter = 0;
    const int waited = until(bg_hanger::throwing, 120);
    EXPECT_GE(waited, 29) << "only from step 30 of an idle loop";
    EXPECT_LE(waited, 31);
    h.steps(54);
    EXPECT_EQ(rt::count<bg_hanger_shot>(), 0);
    h.steps(1);
    EXPECT_EQ(rt::count<bg_hanger_shot>(), 3);
    rt::each<bg_hanger_shot>([](bg_hanger_shot& s) { EXPECT_GT(s.h_move, 0) << "thrown to its right"; });
    shot("hanger_throw", 960, 8, 4);
    h.steps(10);
    EXPECT_EQ(hg.state, bg_hanger::idle);
    EXPECT_LT(hg.attack_cd, hg.attack_cd_max) << "the cool-down starts over";
}

TEST_F(HangerYard, AHeroBehindItMakesItTurnAndOneStraightBelowIsLeftAlone)
{
    struct Case {
        double hero_x;
        int side_after;
    };
    for (Case c : {Case{880, bg_hanger::left}, Case{1040, bg_hanger::right}}) {
        SCOPED_TRACE(c.hero_x);
        auto& hg = hanger();
        // Set again for each case, or the second would inherit the left turn of the first. A hero
        // at 880 is left of the hanger at 1040 and turns it; one at 1040 leaves it facing right.
        hg.side = bg_hanger::right;
        hg.enter(bg_hanger::idle);
        put(c.hero_x, 300, 0);
        place_hero(hero(), c.hero_x, 224);
        hero().invul = true; // under it, he would be bitten: this case is about the turn
        h.steps(60);
        EXPECT_EQ(hg.side, c.side_after);
        EXPECT_EQ(rt::count<bg_hanger_shot>(), 0);
    }
}

TEST_F(HangerYard, ItBitesAHeroAgainstItTenStepsIn)
{
    put(1040, 224, 1);
    hero().hp = 3;
    hero().invul = false;
    auto& hg = hanger();
    // One short of 30, so the very next step decides and the wait returns 1.
    hg.state_counter = 29;
    ASSERT_EQ(until(bg_hanger::biting, 5), 1) << "on the 30th step of its idle loop";
    h.steps(9);
    EXPECT_EQ(hero().hp, 3);
    h.steps(2);
    EXPECT_EQ(hero().hp, 2);
}

TEST_F(HangerYard, ItsDeathOpensTheDoorUnderIt)
{
    auto& door = nearest<exit_door>(1024, 192);
    auto& hg = hanger();
    EXPECT_FALSE(door.active);
    hg.deliver(4, 0);
    h.steps(6);
    EXPECT_EQ(hg.sprite, rt::Sprite{"spr_bg_hanger_idle_w"}) << "at half its hp it looks wounded";
    hg.deliver(4, 0);
    h.steps(3);
    EXPECT_FALSE(rt::exists<bg_hanger>());
    EXPECT_EQ(rt::count<meat_gib>(), 4);
    EXPECT_FALSE(door.active) << "the shown door first swings open";
    h.steps(40);
    EXPECT_TRUE(door.active) << "and then can be used";
    shot("hanger_dead", 900);
}

TEST_F(HangerYard, OverAHiddenDoorItsDeathLeavesTheDoorUsableAtOnce)
{
    auto& door = nearest<exit_door>(1024, 192);
    door.visible = false;
    // The two blows of 4 from the test before, dealt as one. There a shown door was still inactive
    // after 3 steps.
    hanger().deliver(8, 0);
    h.steps(3);
    EXPECT_FALSE(rt::exists<bg_hanger>());
    EXPECT_TRUE(door.active);
}

TEST_F(HangerYard, ABoneBurstsOnTheLedgeTheHeroStandsOnNotOnOnesAbove)
{
    auto* bone = rt::create<bg_hanger_shot>(440, 60);
    bone->h_move = 0;
    bone->v_move = 0;
    // Far below the ledge at 144, so the bone has to pass that one and end further down.
    bone->destination = 240;
    const rt::Ref<bg_hanger_shot> kept = bone;
    h.steps(40);
    EXPECT_TRUE(kept) << "fell through the ledge at 144";
    h.steps(40);
    EXPECT_FALSE(kept);
    auto* high = rt::create<bg_hanger_shot>(440, 60);
    high->destination = 144;
    const rt::Ref<bg_hanger_shot> high_kept = high;
    double last_y = 0;
    for (int i = 0; i < 60 && high_kept; ++i) {
        // Read before the step, since the bone may be gone after it; what remains is its last
        // height before the burst.
        last_y = high->y;
        h.steps(1);
    }
    EXPECT_FALSE(high_kept);
    EXPECT_LE(last_y, 145) << "burst on the ledge";
}
