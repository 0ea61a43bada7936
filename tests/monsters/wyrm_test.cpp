// The wyrm: its plates, the roll it launches at the hero, the bounces that slow it, and what its armour stops.
#include "beast_yard.hpp"
#include "combat/elite_markers.hpp"
#include "monsters/beast/wyrm.hpp"

namespace {
using namespace yard;

// Adds nothing to the yard; it only gives these tests a suite of their own.
class WyrmYard : public Yard {};

TEST_F(WyrmYard, RollsFlatAtALevelHeroAndHopsAtOneAbove)
{
    struct Case {
        double hero_feet;
        double x_speed, y_speed;
    };
    // Negative y speed points up. A level hero draws a fast flat roll, one on the ledge a slower
    // run of 2 with a leap of 6.1.
    const Case cases[] = {{ground, 4.5, 0}, {ledge_top, 2, -6.1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hero_feet);
        put_hero(600, k.hero_feet);
        wyrm& w = make<wyrm>(520, ground, 1);
        h.steps(2);
        ASSERT_TRUE(w.armor1.get() && w.armor2.get()) << "plates from its first active step";
        w.attack_cd = w.attack_cd_max;
        const int n = until([&] { return w.state == wyrm::rolling; }, 100);
        ASSERT_LT(n, 100);
        // Counted from the step after the cool-down was filled: 17 steps of curling up before the
        // ball moves.
        EXPECT_EQ(n, 4 * 4 + 1) << "it launches at the roll look's second-to-last image";
        EXPECT_EQ(w.x_speed, k.x_speed);
        EXPECT_EQ(w.y_speed, k.y_speed);
        EXPECT_EQ(w.armor, 1);
        EXPECT_FALSE(w.armor1.get()) << "no plates while it rolls";
        w.destroy();
        h.steps(2);
    }
}

TEST_F(WyrmYard, BouncesOffAWallSlowerAndUncoilsWhereItStops)
{
    hero_now.invul = true;
    // The hero stands behind the wyrm, which faces left, so the roll goes to the near wall and not
    // at him.
    put_hero(200, ground);
    wyrm& w = make<wyrm>(100, ground, -1);
    h.steps(1);
    w.attack_cd = w.attack_cd_max;
    until([&] { return w.state == wyrm::rolling; }, 100);
    ASSERT_EQ(w.x_speed, -4.5);
    double before = 0;
    const int n = until(
        [&] {
            // Keeps the last leftward speed, the one it met the wall with; once the sign has
            // turned that value can no longer be read from the wyrm.
            if (w.x_speed < 0) before = w.x_speed;
            return w.x_speed > 0;
        },
        100);
    ASSERT_LT(n, 100) << "it met the wall";
    EXPECT_LE(w.x_speed, 0.9 * -before + 1e-9) << "it keeps 0.9 of its speed at most";
    // The share kept varies between 0.4 and 0.9, with 2 percent of slack at the lower end. Meeting
    // the wall at 4.5 it may leave at 1.764 to 4.05.
    EXPECT_GE(w.x_speed, 0.4 * -before * 0.98 - 1e-9);
    EXPECT_EQ(w.facing(), 1) << "and faces the way it now rolls";
    EXPECT_GT(w.box().left, 15);
    const int rest = until([&] { return w.state == wyrm::coiled; }, 1500);
    ASSERT_LT(rest, 1500) << "it comes to rest";
    EXPECT_EQ(w.box().bottom, ground);
    // The roll uses up the cool-down, so the next one has to wait for it to fill again.
    EXPECT_EQ(w.attack_cd, 0);
    EXPECT_EQ(w.armor, 0);
    EXPECT_TRUE(w.armor1.get() && w.armor2.get()) << "new plates once it lies coiled again";
}

TEST_F(WyrmYard, AfterAHopOnlyAPlatformAtOrBelowTheLaunchHeightCatchesIt)
{
    struct Case {
        const char* what;
        double x, feet, hero_x, hero_feet;
        bool caught; // it comes down onto the ledge after its first 30 steps
    };
    // The ledge (x 560 to 688) is 32 px up. Hopping down from it the ball falls back through it; hopping up at a
    // hero on it, the ledge catches it (and it rolls on along it).
    const Case cases[] = {{"down from the ledge", 562, ledge_top, 740, ground, false},
                          {"up to the ledge", 520, ground, 650, ledge_top, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        hero_now.invul = true;
        put_hero(k.hero_x, k.hero_feet);
        wyrm& w = make<wyrm>(k.x, k.feet, 1);
        h.steps(2);
        w.attack_cd = w.attack_cd_max;
        until([&] { return w.state == wyrm::rolling; }, 100);
        ASSERT_EQ(w.y_speed, -6.1) << "a hop";
        bool caught = false;
        const int n = until(
            [&] {
                // Latched, because a caught ball may roll on and leave the ledge. The first 30
                // steps are left out since one case starts on the ledge, and a ball that is still
                // falling past its height does not count.
                caught = caught || (w.state_counter > 30 && w.box().bottom == ledge_top && w.y_speed <= 0 &&
                                    w.x >= 560 && w.x < 688);
                return w.state == wyrm::coiled;
            },
            1500);
        ASSERT_LT(n, 1500);
        EXPECT_EQ(caught, k.caught);
        // Where a caught ball comes to rest is left open; one that fell through must end on the
        // ground.
        if (!k.caught) {
            EXPECT_EQ(w.box().bottom, ground);
        }
        w.destroy();
        h.steps(2);
    }
}

TEST_F(WyrmYard, WhatItsArmourStops)
{
    struct Case {
        const char* where;
        double damage;
        double lost;
    };
    // The plate stops a blow of 1 whole and takes one point off a blow of 3; from 1.5 one hit
    // point still gets through. The ball stops a blow of 1 that the bare body takes in full.
    const Case cases[] = {{"plate", 1, 0}, {"plate", 1.5, 1}, {"plate", 3, 2}, {"ball", 1, 0}, {"body", 1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.damage << " on the " << k.where);
        wyrm& w = make<wyrm>(200, ground, 1);
        // The plates appear only once the wyrm is active, and armor2 is dereferenced below without
        // a check.
        h.steps(2);
        w.hp_max = w.hp = 4;
        const std::string where = k.where;
        if (where == "plate")
            w.armor2.get()->deliver(k.damage, 0);
        else {
            // Stands in for the rolling state, in which armor is 1, without having to launch the
            // wyrm.
            if (where == "ball") w.armor = 1;
            w.deliver(k.damage, 0);
        }
        EXPECT_EQ(4 - w.hp, k.lost);
        w.destroy();
        h.steps(2);
    }
}

TEST_F(WyrmYard, AFullCoolDownRollsItAtOnceEvenAwayFromTheHero)
{
    put_hero(100, ground);
    // Placed to the right of the hero and facing right, so a roll aimed at him would show a
    // negative speed.
    wyrm& w = make<wyrm>(250, ground, 1);
    w.attack_cd = w.attack_cd_max;
    until([&] { return w.state == wyrm::rolling; }, 40);
    EXPECT_EQ(w.x_speed, 4.5) << "its own way, not the hero's";
}

TEST_F(WyrmYard, EliteCoolDowns)
{
    struct Case {
        rt::Class marker;
        double limit;
    };
    // The empty class makes no marker and gives the plain limit of 320. Fire halves it to 160;
    // stink leaves it as it is.
    const Case cases[] = {
        {{}, 320}, {rt::Class::of<trigger_elite_fire>(), 160}, {rt::Class::of<trigger_elite_stink>(), 320}};
    for (const Case& k : cases) {
        // Serves only to learn the height of the origin, so that marker and wyrm can be made at
        // exactly the same point.
        wyrm& probe = make<wyrm>(200, ground, 1);
        const double y = probe.y;
        probe.destroy();
        if (k.marker) k.marker.create(200, y, rt::layer_or_create("Monsters", 100));
        wyrm& w = *rt::create<wyrm>(200, y, rt::layer_or_create("Monsters", 100));
        // Read before any step is taken, so the marker must have had its effect while the wyrm was
        // being created.
        EXPECT_EQ(w.attack_cd_max, k.limit);
        w.destroy();
        h.steps(2);
    }
}

TEST_F(WyrmYard, FilmStrip)
{
    hero_now.invul = true;
    put_hero(60, ground);
    wyrm& w = make<wyrm>(160, ground, -1);
    h.steps(1);
    // Two short of full, so that the strip opens just before the wyrm begins to curl up.
    w.attack_cd = w.attack_cd_max - 2;
    film("wyrm_roll.png", 0, 150, 12, 6);
    EXPECT_TRUE(rt::exists<wyrm>());
}
} // namespace
