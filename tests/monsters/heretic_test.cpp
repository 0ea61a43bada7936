// The heretic: its snares root a hero who stands on them, its bombs fly, blink and burst, and it drifts faster
// the more it is hurt.
#include "casters_yard.hpp"
#include "combat/hazards.hpp"
#include "monsters/heretic/heretic.hpp"
#include "monsters/heretic/heretic_shots.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class Heretic : public casters::Yard {};

// Returns a Ref, which turns null when the snare goes; the tests wait on that to see it end.
rt::Ref<heretic_trap> snare_at(double x, double floor)
{
    return rt::create<heretic_trap>(x, floor, rt::layer_or_create("Monster_Effects", 78));
}

TEST_F(Heretic, ASnareRootsAHeroStandingOnItUntilItLetsGo)
{
    heretic& caster = make_at<heretic>(600, 200);
    // The counters climb to their _max before a cast, as the bomb tests show by setting attack_cd
    // to attack_cd_max. Zero keeps the caster from adding snares or bombs of its own. It has to
    // stay alive, since snares vanish with the last heretic.
    caster.trap_cd = caster.attack_cd = 0;
    put_hero(200, 320);
    h.steps(3);
    const rt::Ref<heretic_trap> s = snare_at(201, 320);
    ASSERT_LT(until([&] { return s->caught; }, 5), 5) << "it snaps shut on him";
    EXPECT_EQ(s->frame, 3);
    ASSERT_LT(until([&] { return hero->rooted; }, 12), 12) << "within 3 px, he is held once the jaws meet";
    const double x = hero->x;
    h.hold("right");
    // The key is held for the snare's whole remaining life, so an unchanged x proves he was rooted
    // throughout and not only at the start.
    const int held = until([&] { return !s; }, 120);
    h.release("right");
    EXPECT_EQ(hero->x, x) << "a rooted hero cannot walk";
    EXPECT_GT(held, 70);
    EXPECT_LT(held, 90);
    EXPECT_FALSE(hero->rooted) << "let go at frame 90";
}

TEST_F(Heretic, AHeroFarFromTheMiddleSlipsFreeAndAnAirborneOneSetsItOffEmpty)
{
    heretic& caster = make_at<heretic>(600, 200);
    caster.trap_cd = caster.attack_cd = 0;
    put_hero(200, 320);
    h.steps(3);
    const rt::Ref<heretic_trap> wide = snare_at(206, 320); // caught at the edge, 6 px off the jaws' middle
    ASSERT_LT(until([&] { return wide->caught; }, 5), 5);
    until([&] { return !wide; }, 60);
    EXPECT_FALSE(hero->rooted);
    EXPECT_FALSE(wide) << "an empty snare ends after its animation";

    // Jumping over one: four touching steps in a row close it with nobody held.
    const rt::Ref<heretic_trap> under = snare_at(300, 320);
    put_hero(300, 317);
    // With his feet at 317, 3 px above the floor, and grounded cleared, he touches the snare
    // without standing on it. That is the case that closes it empty.
    hero->grounded = 0;
    g::player_pause = true; // hold him in the air over it
    int n = 0;
    while (!under->active && n < 10) h.steps(1), ++n;
    // A global flag, so it is cleared before the checks and cannot reach later tests.
    g::player_pause = false;
    EXPECT_EQ(n, 4);
    EXPECT_FALSE(under->caught);
}

TEST_F(Heretic, KillingTheLastHereticFreesTheHeroAndClearsItsSnares)
{
    heretic& caster = make_at<heretic>(600, 200);
    caster.trap_cd = caster.attack_cd = 0;
    put_hero(200, 320);
    h.steps(3);
    snare_at(200, 320);
    // This one lies 200 px from the hero and holds nobody, so the kill must clear idle snares as
    // well as the one gripping him.
    snare_at(400, 320);
    until([&] { return hero->rooted; }, 12);
    ASSERT_TRUE(hero->rooted);
    caster.deliver(99, breakable::plain);
    h.steps(4);
    EXPECT_FALSE(rt::exists<heretic>());
    EXPECT_EQ(rt::count<heretic_trap>(), 0);
    EXPECT_FALSE(hero->rooted);
}

TEST_F(Heretic, ABombFliesForItsFlightTimeBlinksAndBurstsInADisc)
{
    struct Case {
        const char* how;
        double dx, dy;
    };
    // 80 px and 90 px both arrive at frame 25, so the flight has a fixed time and not a fixed
    // speed. The zero distance checks that a bomb with nowhere to go rests at frame 1. All three
    // burst at frame 120, counted from creation and not from arrival.
    const Case cases[] = {{"sideways", 80, 0}, {"straight down", 0, 90}, {"nowhere", 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        const rt::Ref<heretic_fireball> b =
            rt::create<heretic_fireball>(300, 200, rt::layer_or_create("Monster_Effects", 78));
        b->dest_x = 300 + k.dx, b->dest_y = 200 + k.dy;
        // -1 means "not seen yet", so only the first frame of each event is kept.
        int arrived = -1, burst = -1;
        for (int i = 1; i <= 130 && b; ++i) {
            h.steps(1);
            if (arrived < 0 && b->visible) arrived = b->frame;
            if (burst < 0 && rt::exists<monster_hitbox>()) burst = b->frame;
        }
        EXPECT_EQ(arrived, k.dx == 0 && k.dy == 0 ? 1 : 25) << "seen only once it rests";
        EXPECT_EQ(burst, 120);
        EXPECT_FALSE(b);
        // A hitbox still present from this burst would be taken for the next bomb's burst, so it
        // gets a few steps to go.
        h.steps(6);
    }
}

TEST_F(Heretic, DriftsFasterTheMoreItIsHurt)
{
    put_hero(500, 320);
    struct Case {
        double hp;
        bool hit;
        double speed;
    };
    for (const Case k : {Case{5, false, 0.5}, Case{1, false, 1.5}, Case{1, true, 3}}) {
        SCOPED_TRACE(k.hp);
        heretic& c = make_at<heretic>(400, 200);
        c.trap_cd = c.attack_cd = 0;
        c.hp = k.hp;
        h.steps(2);
        c.hit = k.hit;
        c.x_dir = 1;
        c.dir_change = 0;
        const double x0 = c.float_x;
        c.state_counter = 0;
        // act() is called directly, with direction and counters fixed just before, so float_x
        // changes by exactly one step's drift. At 1 hit point that is 1.5, and being hit doubles
        // it to 3. Speeds such as 0.5 show only in float_x.
        c.act();
        EXPECT_NEAR(c.float_x - x0, k.speed, 1e-9);
        c.destroy();
        h.steps(1);
    }
}

TEST_F(Heretic, CastsSnaresBackToBackUntilThreeAreOnScreenAndTheyHurtNothingButHold)
{
    put_hero(300, 320);
    heretic& c = make_at<heretic>(350, 220);
    c.attack_cd = 0;
    c.trap_cd = c.trap_cd_max;
    rt::view().x = 150, rt::view().y = 150;
    // Waiting for hovering as well means the count is read after the cast has finished, so a
    // fourth snare from the same run of casts would be noticed.
    const int n = until([&] { return rt::count<heretic_trap>() >= 3 && c.state == heretic::hovering; }, 600);
    EXPECT_LT(n, 600);
    EXPECT_EQ(rt::count<heretic_trap>(), 3);
    rt::each<heretic_trap>([](heretic_trap& t) { EXPECT_EQ(static_cast<int>(t.y) % 16, 0) << "on a floor line"; });
}

TEST_F(Heretic, BelowHalfItsHitPointsItChainsUpToTwoMoreBombs)
{
    put_hero(300, 320);
    heretic& c = make_at<heretic>(300, 230);
    c.trap_cd = 0;
    // A snare can never become ready within this test, so each cast is a bomb.
    c.trap_cd_max = 100000; // bombs only
    c.hp = 2;
    int most = 0, chained = 0;
    for (int cast = 0; cast < 12; ++cast) {
        c.attack_cd = c.attack_cd_max;
        ASSERT_LT(until([&] { return c.state == heretic::bomb_casting; }, 200), 200);
        // Ids are gathered every step because bombs may burst while the chain goes on, and
        // counting live ones would miss them. The bombs present at the start are subtracted: 1
        // before and 4 ids after make 3 thrown.
        std::set<rt::Id> seen;
        rt::each<heretic_fireball>([&](heretic_fireball& f) { seen.insert(f.id()); });
        const std::size_t before = seen.size();
        while (c.state == heretic::bomb_casting) {
            h.steps(1);
            refill();
            rt::each<heretic_fireball>([&](heretic_fireball& f) { seen.insert(f.id()); });
        }
        const int bombs = static_cast<int>(seen.size() - before);
        most = std::max(most, bombs);
        chained += bombs > 1;
    }
    EXPECT_LE(most, 3) << "at most two chained";
    // The chain is random, so no single cast can be checked for it. At an even chance, twelve
    // casts without one chain would happen about once in 4096 runs.
    EXPECT_GT(chained, 0) << "a coin flip each time";
}

TEST_F(Heretic, FilmStripOfABombCast)
{
    put_hero(300, 320);
    heretic& c = make_at<heretic>(250, 230);
    c.trap_cd = 0;
    c.attack_cd = c.attack_cd_max;
    until([&] { return c.state == heretic::bomb_casting; }, 600);
    film("heretic_bomb.png", 130, 150, 12, 10);
}

} // namespace
