// The necromancer: it falls when brought low, mends itself on the floor and rises again; it calls corpses and
// skulls that sink back at a hit, a ledge or its death, and bite only after nine steps of contact.
#include "casters_yard.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "monsters/necromancer/necro_summon.hpp"
#include "monsters/necromancer/necromancer.hpp"

#include <algorithm>
#include <cmath>

namespace {

class Necromancer : public casters::Yard {};

TEST_F(Necromancer, BroughtLowItFallsMendsItselfOnTheFloorAndRisesAgain)
{
    put_hero(100, 320);
    necromancer& n = make_at<necromancer>(220, 250);
    // The cooldown counts up to attack_cd_max, so 0 keeps a call from mixing with the fall.
    n.attack_cd = 0;
    until([&] { return n.active; }, 20);
    // The blow of 1 leaves 2 hit points, low enough to fall. The dash test below leaves 5, which
    // is not.
    n.hp = 3;
    const double x0 = n.x;
    n.deliver(1, breakable::plain);
    ASSERT_LT(until([&] { return n.state == necromancer::falling; }, 3), 3);
    ASSERT_LT(until([&] { return n.state == necromancer::lying; }, 120), 120);
    h.steps(1);
    EXPECT_FALSE(n.float_);
    EXPECT_EQ(n.box().bottom, 320) << "lying on the ground";
    // The hero stands at x 100, to its left, so away from him means a growing x.
    EXPECT_GT(n.x - x0, 12) << "knocked away from the hero as it fell";
    const int mended = until([&] { return n.hp > 2; }, 400);
    // 2 and five more would be 7, cut to its most, 6.
    EXPECT_EQ(n.hp, 6) << "five hit points, up to its most";
    // One step on the floor has already passed before the count begins; the tolerance of 3 takes
    // that in.
    EXPECT_NEAR(mended, 170, 3) << "160 steps on the floor and the heal's 10";
    ASSERT_LT(until([&] { return n.state == necromancer::rising; }, 3), 3);
    ASSERT_LT(until([&] { return n.state == necromancer::hovering; }, 80), 80);
    EXPECT_TRUE(n.float_);
    EXPECT_LT(n.box().bottom, 320) << "back in the air";
}

TEST_F(Necromancer, OverThePitItComesToRestAtTheRoomsBottom)
{
    put_hero(600, 320);
    necromancer& n = make_at<necromancer>(724, 250); // knocked some 20 px on, to the middle of the pit
    n.attack_cd = 0;
    until([&] { return n.active; }, 20);
    n.hp = 2;
    n.x_dir = 0; // hold it over the pit
    n.deliver(1, breakable::plain);
    const int steps = until([&] { return n.state == necromancer::lying; }, 400);
    // Without a floor at the room's bottom the fall would not end, and the limit of 400 turns that
    // into a failure instead of a hang.
    ASSERT_LT(steps, 400) << "the fall ends";
    h.steps(1);
    EXPECT_EQ(n.box().bottom, rt::world().room_height());
    // These 30 steps lie well inside the 160 it spends on the floor before the heal, so it must
    // still be resting, not rising.
    h.steps(30);
    EXPECT_EQ(n.box().bottom, rt::world().room_height()) << "and it stays there";
}

TEST_F(Necromancer, CallsCorpsesBesideAGroundedHeroAndOnlySkullsAtAnAirborneOne)
{
    // The bounds are for the walkers among 16 calls. 1 to 12 shows that a grounded hero gets
    // corpses but not at every call; 0 to 0 allows none for an airborne one.
    struct Case {
        bool airborne;
        int walkers_min, walkers_max;
    };
    for (const Case k : {Case{false, 1, 12}, Case{true, 0, 0}}) {
        SCOPED_TRACE(k.airborne);
        put_hero(300, 320);
        necromancer& n = make_at<necromancer>(300, 230);
        int walkers = 0, flyers = 0;
        // An airborne hero is held high in the air, above the necromancer's own floor.
        auto hold = [&] {
            if (k.airborne) put_hero(300, 200);
            return n.state == necromancer::casting;
        };
        for (int i = 0; i < 16; ++i) {
            // A full cooldown brings the next call on at once.
            n.attack_cd = n.attack_cd_max;
            until(hold, 40);
            // Waits for the call to end through the same hold, so the hero stays up for all of it,
            // and attack_summon is then read once for each call.
            until([&] { return !hold(); }, 60);
            walkers += n.attack_summon == necromancer::walker;
            flyers += n.attack_summon == necromancer::flyer;
        }
        EXPECT_GE(walkers, k.walkers_min);
        EXPECT_LE(walkers, k.walkers_max);
        EXPECT_GT(flyers, 0);
        rt::each<necro_summon>([](necro_summon& s) {
            // rt::each visits derived summons too, so necro_summon2 is left out here, and so are
            // corpses already up and walking.
            if (!s.is<necro_summon2>() && !s.summoning) {
                EXPECT_EQ(s.y_start, 304) << "a corpse rises at the hero's height";
            }
        });
        n.destroy();
        until([&] { return !rt::exists<necro_summon>(); }, 200);
        EXPECT_FALSE(rt::exists<necro_summon>()) << "without their master they sink away";
    }
}

TEST_F(Necromancer, ACorpseBitesOnlyAfterNineStepsOfContactAndSinksAtAHit)
{
    // A master has to exist, since summons without one sink away. It is kept far off with its
    // cooldown at 0, so that its own calls do not disturb the count.
    necromancer& n = make_at<necromancer>(600, 200);
    n.attack_cd = 0;
    put_hero(300, 320);
    const rt::Ref<necro_summon> c = rt::create<necro_summon>(330, 304, rt::layer_or_create("Monster_Effects", 78));
    ASSERT_LT(until([&] { return c->summoning; }, 200), 200);
    EXPECT_EQ(c->xscale, -1) << "it sets out toward the hero";
    // It walks into the hero: the ninth touching step in a row hurts him, once, and it sinks.
    int hurt_at = -1, touching = 0;
    // The hero is refilled before each step, so hit points under 9 afterwards mean that this very
    // step hurt him. touching is raised first, to include that step, and a gap does not reset it:
    // broken contact would end above 9.
    for (int i = 0; i < 200 && c && hurt_at < 0; ++i) {
        refill();
        h.steps(1);
        if (c && hero->overlaps(*c)) ++touching;
        if (hero->hp < 9) hurt_at = touching;
    }
    EXPECT_EQ(hurt_at, 9);
    until([&] { return c && c->desummoning; }, 3);
    // The corpse may already have sunk and gone, so an empty Ref passes as well.
    EXPECT_TRUE(!c || c->desummoning);

    const rt::Ref<necro_summon> d = rt::create<necro_summon>(500, 304, rt::layer_or_create("Monster_Effects", 78));
    until([&] { return d->summoning; }, 200);
    d->deliver(0, breakable::plain);
    ASSERT_LT(until([&] { return !d || d->desummoning; }, 10), 10) << "even a blow of nothing sends it back";
    n.destroy();
}

TEST_F(Necromancer, ABloodElitesSummonsBurstUnlessStruck)
{
    necromancer& n = make_at<necromancer>(600, 200);
    n.summon1 = rt::Class::of<elite_blood_summon>();
    put_hero(300, 320);
    const rt::Ref<elite_blood_summon> quiet =
        rt::create<elite_blood_summon>(120, 304, rt::layer_or_create("Monster_Effects", 78));
    const rt::Ref<elite_blood_summon> struck =
        rt::create<elite_blood_summon>(200, 304, rt::layer_or_create("Monster_Effects", 78));
    // Both have to be up before one is struck, so that the blow and not an unfinished rise makes
    // the difference.
    until([&] { return quiet->summoning && struck->summoning; }, 200);
    struck->deliver(1, breakable::plain);
    bool quiet_burst = false, struck_burst = false;
    for (int i = 0; i < 300 && (quiet || struck); ++i) {
        h.steps(1);
        refill();
        // exploding can be read only while the summon exists, so it is noted at each step and kept
        // after the Ref has gone empty.
        if (quiet && quiet->exploding) quiet_burst = true;
        if (struck && struck->exploding) struck_burst = true;
    }
    EXPECT_TRUE(quiet_burst) << "its life over, it bursts where it sank";
    EXPECT_FALSE(struck_burst);
    n.destroy();
}

TEST_F(Necromancer, AHitSendsItDashingAlongItsHeadingAtUpTo12TimesItsDrift)
{
    put_hero(100, 320);
    necromancer& n = make_at<necromancer>(400, 280);
    n.attack_cd = 0;
    until([&] { return n.active; }, 20);
    h.steps(5);
    const double heading = n.x_dir;
    double fastest = 0;
    n.deliver(1, breakable::plain);
    for (int i = 0; i < 30; ++i) {
        const double x0 = n.float_x;
        h.steps(1);
        // Steps on which the heading has changed are left out, so only movement along the heading
        // it had before the hit is measured.
        if (n.x_dir == heading) fastest = std::max(fastest, std::abs(n.float_x - x0));
    }
    EXPECT_GT(fastest, 1.0) << "a dash, not a drift";
    // 12 x 0.2 is 2.4; the 1e-9 allows for rounding in the subtraction of positions.
    EXPECT_LE(fastest, 2.4 + 1e-9) << "12 times the 0.2 px drift at the most";
    EXPECT_EQ(n.state, necromancer::hovering) << "at 5 hp it stays up";
}

TEST_F(Necromancer, FilmStripOfACall)
{
    put_hero(300, 320);
    necromancer& n = make_at<necromancer>(360, 240);
    n.attack_cd = n.attack_cd_max;
    // Filming starts only once the call has begun, so no frames go to the hovering before it.
    until([&] { return n.state == necromancer::casting; }, 200);
    film("necromancer_call.png", 150, 150, 12, 10);
}

} // namespace
