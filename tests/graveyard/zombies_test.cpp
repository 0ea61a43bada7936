// The zombies: the grab that roots the hero and the bite that lands on its 40th step and lets him go, the
// heroes it will not grab, the bursting coffin that the hero's weight holds down, and the standing coffin's
// lid, its summoned zombies, its whole-number damage and its kill.
#include "combat/score_ui.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "grave_yard.hpp"

namespace {

constexpr double ground = grave::GraveYard::ground;
constexpr double feet = 14; // the zombie's and its coffins' origin above the floor

// Lays the yard both fixtures here use. Its one wall fills x 1200 to 1216 and is 32 px high: it is
// the obstacle that stops a running zombie and the screen between the hero and a standing coffin.
// The hero gets 1000 hp so that a bite shows as a loss without killing him.
class Zombies : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_grave_zombie_yard", 1600, 200, [](fixture::Plan& p) { p.wall(1200, ground - 32, 16, 32); });
        hero().hp = 1000;
    }
    zombie& make(double x, double side = 1)
    {
        // The facing is set inside the callback given to create, on the fresh instance, while
        // attack_cd is cleared only on the finished one.
        auto* z = static_cast<zombie*>(rt::Class::of<zombie>().create(
            x, ground - feet, monsters(), [&](rt::Instance& fresh) { fresh.xscale = side; }));
        z->attack_cd = 0;
        return *z;
    }
};

TEST_F(Zombies, ItGrabsAStandingHeroRootsHimAndBitesOnTheFortiethStep)
{
    put(260, ground - 16);
    h.steps(10);
    zombie& z = make(200);
    // until returns the steps it took, so this number also proves that the run-up outlasted the
    // warm-up.
    const int reached = until([&] { return z.state == zombie::biting; }, 200);
    ASSERT_EQ(z.state, zombie::biting);
    EXPECT_GT(reached, zombie::bite_warm_up) << "no grab in its first 15 steps of running";
    EXPECT_TRUE(hero().rooted);
    const double hp = hero().hp;
    // Together with the two steps further down this closes in on the bite: no loss after 38 steps,
    // a loss after 40. A bite that came earlier, or one step later than that, fails the test.
    h.steps(38);
    EXPECT_EQ(hero().hp, hp) << "the grab itself does not hurt";
    EXPECT_TRUE(hero().rooted);
    h.steps(2);
    EXPECT_LT(hero().hp, hp) << "the bite lands on its 40th step";
    EXPECT_FALSE(hero().rooted) << "and lets him go";
    until([&] { return z.state != zombie::biting; }, 10);
    EXPECT_EQ(z.state, zombie::stopping);
}

TEST_F(Zombies, ARemovedBiterReleasesTheHero)
{
    put(260, ground - 16);
    h.steps(10);
    zombie& z = make(200);
    until([&] { return z.state == zombie::biting; }, 200);
    ASSERT_TRUE(hero().rooted);
    // No step runs between this call and the check, so the removal itself has to free the hero; a
    // release left to the zombie's next step would never come.
    z.destroy();
    EXPECT_FALSE(hero().rooted);
}

TEST_F(Zombies, ItLeavesAnAirborneOrInvulnerableHeroAlone)
{
    struct Case {
        const char* what;
        bool airborne, invulnerable;
    };
    for (const Case c : {Case{"in the air", true, false}, Case{"invulnerable", false, true}}) {
        SCOPED_TRACE(c.what);
        put(260, ground - 16);
        h.steps(10);
        zombie& z = make(200);
        bool grabbed = false;
        // Both conditions wear off, so they are renewed before every step: the hero would fall
        // back to the floor, and hit_cd would run on. The result is gathered over all 80 steps, so
        // a grab that has ended by the last one still counts.
        for (int i = 0; i < 80; ++i) {
            if (c.airborne) put(260, ground - 24); // his feet 8 px up, in its reach
            if (c.invulnerable) hero().hit_cd = 0; // just hit: invulnerable for a while
            h.steps(1);
            grabbed = grabbed || z.state == zombie::biting;
        }
        EXPECT_FALSE(grabbed);
        EXPECT_FALSE(hero().rooted);
        hero().hit_cd = hero().hit_cd_max;
        z.destroy();
        h.steps(1);
    }
}

TEST_F(Zombies, ItStopsAtAWallAhead)
{
    // Facing away from the hero: the wall 40 px ahead stops it long before its 120 steps of running away.
    put(1000, ground - 16);
    h.steps(10);
    zombie& z = make(1160, 1);
    // If the zombie never left its run, until would give up at 100 and the bound of 60 below would
    // fail too.
    const int n = until([&] { return z.state != zombie::running; }, 100);
    EXPECT_EQ(z.state, zombie::stopping);
    EXPECT_LT(n, 60);
    EXPECT_LT(z.box().right, 1200);
}

TEST_F(Zombies, ABurstingCoffinReleasesOneZombieAheadAndTheHeroStandingOnItHoldsItDown)
{
    struct Case {
        const char* what;
        bool hero_on_it;
        int steps; // of its rise, with spawn_speed 60
    };
    for (const Case c : {Case{"free", false, 30}, Case{"held down", true, 60}}) {
        SCOPED_TRACE(c.what);
        const double x = 700;
        put(c.hero_on_it ? x : 200, ground - 16);
        h.steps(5);
        auto* m = static_cast<zombie_coffin1_appear*>(rt::Class::of<zombie_coffin1_appear>().create(
            x, ground - feet, monsters(), [](rt::Instance& fresh) { fresh.xscale = -1; }));
        h.steps(2);
        m->spawn_speed = 60;
        m->active = m->visible = true;
        // Stopping one step short pins the exact moment. A free coffin has shown nothing after 29
        // steps and bursts on the 30th; with the hero's weight on it the same rise takes 60, so it
        // is still whole after 59.
        h.steps(c.steps - 1);
        EXPECT_FALSE(rt::exists<zombie>()) << "not a step early";
        h.steps(1);
        ASSERT_EQ(rt::count<zombie>(), 1);
        const zombie& z = *rt::first<zombie>();
        // The coffin faces left (xscale -1), so ahead means a smaller x: 700 - 8 = 692.
        EXPECT_EQ(z.x, x - 8) << "8 px ahead of the coffin, the way it faces";
        EXPECT_LT(z.xscale, 0);
        EXPECT_FALSE(z.summoned) << "it pays as a normal monster";
        EXPECT_TRUE(rt::exists<zombie_coffin_dead>());
        EXPECT_TRUE(rt::exists<zombie_coffin_splinter>());
        // The zombie has to go before the next case, which expects to find none at first and then
        // exactly one. The long wait likewise clears the remains.
        rt::each<zombie>([](zombie& o) { o.destroy(); });
        h.steps(200);
        EXPECT_FALSE(rt::exists<zombie_coffin_dead>()) << "the remains fall apart and go";
    }
}

class StandingCoffin : public Zombies {
public:
    zombie_coffin_spawner& coffin(double x = 700)
    {
        auto* c = rt::create<zombie_coffin_spawner>(x, ground - feet, monsters());
        return *c;
    }
};

TEST_F(StandingCoffin, ItOpensItsLidOnSummonedZombiesWhileTheHeroIsInSight)
{
    put(600, ground - 16);
    h.steps(60); // the camera on him
    zombie_coffin_spawner& c = coffin();
    // spawn_cd counts up, so one short of its maximum makes the lid due almost at once.
    c.spawn_cd = c.spawn_cd_max - 1;
    until([&] { return c.spawning; }, 5);
    ASSERT_TRUE(c.spawning);
    const int n = c.frame_count();
    EXPECT_EQ(n, 5) << "the lid's five images";
    until([&] { return rt::exists<zombie>(); }, 40);
    ASSERT_TRUE(rt::exists<zombie>());
    const zombie& z = *rt::first<zombie>();
    EXPECT_TRUE(z.summoned);
    EXPECT_FALSE(z.corpse) << "a summoned zombie leaves no corpse";
    EXPECT_EQ(z.x, c.x + 8);
    until([&] { return !c.spawning; }, 80);
    EXPECT_FALSE(c.spawning);
    EXPECT_GE(c.living(), 1);
    EXPECT_LE(c.living(), 2) << "at most a second one follows at once";
    EXPECT_EQ(c.image, 0);
}

TEST_F(StandingCoffin, AWallBetweenKeepsItsCountStill)
{
    struct Case {
        const char* what;
        double hero_x;
        bool counts;
    };
    // The coffin stands at 1250, right of the wall. A hero at 1300 shares its side; at 1100 the
    // wall lies between them, though he is still only 150 px away.
    for (const Case k : {Case{"in sight", 1300, true}, Case{"the yard's wall between", 1100, false}}) {
        SCOPED_TRACE(k.what);
        put(k.hero_x, ground - 16);
        h.steps(90); // the camera on him
        zombie_coffin_spawner& c = coffin(1250);
        h.steps(2);
        const double was = c.spawn_cd;
        h.steps(10);
        // The count rises by one a step while he is seen, hence 10 in ten steps. Behind the wall
        // it keeps its value and is not reset.
        EXPECT_EQ(c.spawn_cd - was, k.counts ? 10 : 0);
        c.destroy();
    }
}

TEST_F(StandingCoffin, ItTakesWholeHitPointsAndPaysTwelveWhenSmashed)
{
    struct Case {
        double damage, left;
    };
    zombie_coffin_spawner& c = coffin();
    // Far below zero, the upward count cannot reach its maximum during the test.
    c.spawn_cd = -100000; // no lid meanwhile
    h.steps(2);
    // The coffin starts with 6 hp. The blow of 0.5 still costs a full point, 6 to 5, while 2.7
    // loses its fraction and costs two, 5 to 3.
    for (const Case k : {Case{0.5, 5}, Case{2.7, 3}}) {
        c.deliver(k.damage, 0);
        EXPECT_EQ(c.hp, k.left) << k.damage;
        h.steps(6);
    }
    EXPECT_EQ(c.sprite, spr_zombie_coffin2_spawn_w) << "cracked at half";
    const double score = g::current_score, kills = g::monster_kill_count;
    // More than the 3 hp left: the surplus is cut off, so hp ends at 0 and not at -7.
    c.deliver(10, 0);
    EXPECT_EQ(c.hp, 0);
    h.steps(3);
    EXPECT_FALSE(rt::exists<zombie_coffin_spawner>());
    EXPECT_TRUE(rt::exists<zombie_coffin_dead>());
    EXPECT_EQ(g::monster_kill_count, kills + 1);
    // Twice its 6 hp.
    EXPECT_EQ(g::current_score - score, 12) << "6 hp, a normal breakable's kill";
}

} // namespace
