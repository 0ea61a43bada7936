// The spirits: their spawn points, the banshee's rings, the ghost's dashes and return, the eyemouth's lunge,
// and what each pays.
#include "monsters/ghost/banshee.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/ghost/ghost.hpp"
#include "runtime/numbers.hpp"
#include "sky_yard.hpp"

namespace {

using sky::hero_now;

class Spirits : public sky::Yard {
public:
    void SetUp() override
    {
        sky::Yard::SetUp();
        // The banshee's spawn point depends on what is in view, so the corner is fixed here, after
        // the base set-up has entered the room.
        rt::view().x = 0, rt::view().y = 72;
    }
    // Makes a spawn point and leaves it to wake by itself; unlike make, it sets neither a facing
    // nor an active flag.
    template <class S> S& point(double x, double y)
    {
        return *rt::create<S>(x, y, rt::layer_or_create("Monsters", 100));
    }
};

TEST_F(Spirits, SpawnPointsWaitForTheHeroAndMayNeedToBeInView)
{
    struct Case {
        const char* what;
        double x, y;
        bool forced;
        bool appears;
    };
    // The view shows x 0-384, y 72-288; the hero stands at x 200.
    const Case cases[] = {{"near, in view", 250, 230, false, true},
                          {"near, out of view", 250, 50, false, false},
                          {"out of view but forced", 250, 50, true, true},
                          {"in view, far", 370, 120, false, false}};
    put_hero(200, sky::ground);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto& p = point<banshee_appear>(k.x, k.y);
        p.forced_spawn = k.forced;
        h.steps(40);
        EXPECT_EQ(rt::exists<banshee>(), k.appears);
        if (k.appears) {
            EXPECT_FALSE(rt::exists<banshee_appear>()) << "the point hands over and goes";
            EXPECT_EQ(rt::first<banshee>()->x, k.x);
        }
        // Removes both the banshee and a point that never fired, since either would spoil the
        // existence checks of the next case.
        rt::each<banshee>([](banshee& b) { b.destroy(); });
        rt::each<banshee_appear>([](banshee_appear& b) { b.destroy(); });
        h.steps(1);
    }
    // The ghost's point looks only at the distance.
    point<ghost_appear>(250, 250);
    // With the view starting at x 400 the point at 250 is out of sight, and the ghost must appear
    // all the same.
    rt::view().x = 400;
    h.steps(30);
    EXPECT_TRUE(rt::exists<ghost>());
}

TEST_F(Spirits, TheBansheesRingHurtsOnlyAtItsFullSizeAndWithinItsReach)
{
    struct Case {
        const char* what;
        double hx;
        bool hurt;
    };
    // The banshee hangs at (300, 220); the hero's box is 14 wide and his origin 52 px below it.
    const Case cases[] = {
        {"close", 240, true}, {"at the edge of the ring", 300 - 90, true}, {"beyond it", 300 - 105, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The counter is shared by the whole test, so each case has to start it again from zero.
        hero_now.hits = 0;
        put_hero(k.hx, sky::ground);
        auto& b = make<banshee>(300, 220);
        b.attack_distance = 1000; // so that the far hero too draws a scream
        // Stops at the step in which the first ring exists; the counts below run from there.
        const int n = until([&] { return rt::exists<banshee_attack>(); }, 400);
        ASSERT_LT(n, 400);
        EXPECT_EQ(b.state, banshee::screaming);
        EXPECT_EQ(b.state_counter, 65);
        // Nineteen steps of growth are harmless and the twentieth is the one that can hurt, so the
        // two checks pin the hit to a single step.
        h.steps(19);
        EXPECT_EQ(hero_now.hits, 0) << "a growing ring never hurts";
        h.steps(1);
        EXPECT_EQ(hero_now.hits, k.hurt ? 1 : 0);
        until([&] { return b.state != banshee::screaming; }, 200);
        // The count still holds the first ring's hit, so four means one hit from each ring.
        EXPECT_EQ(hero_now.hits, k.hurt ? 4 : 0) << "four rings";
        b.destroy();
        // Gives leftover rings time to go. One still present would end the next case's wait at
        // once.
        h.steps(30);
    }
}

TEST_F(Spirits, TheGhostDashesAtTheHeroVanishesAndComesBackAboveHim)
{
    put_hero(200, sky::ground);
    auto& g = make<ghost>(300, 200);
    until([&] { return g.state == ghost::hovering; }, 100);
    const int dashes = g.haunts_number;
    EXPECT_GE(dashes, 2);
    EXPECT_LE(dashes, 5);
    double d0 = 0;
    until(
        [&] {
            // Measured anew at every check, so that d0 ends as the distance in the very step the
            // dash is first seen; the exact speed check depends on that.
            d0 = rt::point_distance(g.x, g.y, hero().x, hero().y);
            return g.state == ghost::dashing;
        },
        100);
    // Speed grows with distance but has a floor: 160 px gives 1.25 * 5 = 6.25, and anything up to
    // 96 px gives 1.25 * 3 = 3.75.
    EXPECT_NEAR(g.haunt_speed, 1.25 * std::max(3.0, d0 / 32), 1e-9);
    h.steps(20);
    EXPECT_LT(rt::point_distance(g.x, g.y, hero().x, hero().y), d0);
    hero_now.invul = true; // so that it goes through its dashes unhindered
    until([&] { return g.state == ghost::vanishing; }, 2000);
    // Hits from the dash before the hero became invulnerable may have been counted, so the count
    // is cleared before the fading ghost is laid on him.
    hero_now.hits = 0;
    hero_now.invul = false;
    g.x = g.float_x = hero().x, g.y = g.float_y = hero().y;
    h.steps(5);
    EXPECT_EQ(hero_now.hits, 0) << "no harm while it fades";
    // The ghost is not destroyed but put aside, inactive at x -1000, while a spawn point stands in
    // for it. That is why g can still be read when it returns.
    until([&] { return !g.active; }, 100);
    EXPECT_EQ(g.x, -1000);
    ASSERT_TRUE(rt::exists<ghost_appear>());

    put_hero(600, sky::ground); // the hero has moved on meanwhile
    const int n = until([&] { return g.visible; }, 1000);
    // The wait varies, so only its bounds are checked: 204 to 385 steps.
    EXPECT_GE(n, 180 + 24);
    EXPECT_LE(n, 361 + 24);
    EXPECT_LT(g.y, hero().y) << "above him";
    const double d = rt::point_distance(g.x, g.y, hero().x, hero().y);
    EXPECT_GE(d, 46);
    EXPECT_LE(d, 82);
    EXPECT_FALSE(rt::exists<ghost_appear>());
}

TEST_F(Spirits, TheEyemouthDriftsThroughWallsAndLungesAlongItsFirstAim)
{
    put_hero(150, 176); // level with the shelf, so that the eyemouth beyond it must come through it
    auto& e = make<eyemouth>(400, 165);
    e.state = eyemouth::drifting;
    e.state_counter = 0;
    until([&] { return e.state == eyemouth::lunging; }, 300);
    // It started at x 400 and the shelf spans 240 to 336, so an x below 240 means the whole shelf
    // lies behind it.
    EXPECT_LT(e.x, 240) << "it came through the shelf";
    EXPECT_EQ(hero_now.hits, 0) << "touching it outside the dash is harmless";

    // Made straight into its lunge; the hero steps aside during the wind-up and is missed.
    e.destroy();
    put_hero(200, sky::ground);
    auto& l = make<eyemouth>(200, 220);
    l.state = eyemouth::lunging;
    l.state_counter = 0;
    h.steps(2);
    // The hero is straight below, and 270 degrees points down the screen. Two steps into the lunge
    // the aim is already taken.
    EXPECT_DOUBLE_EQ(l.attack_direction, 270);
    put_hero(260, sky::ground);
    until([&] { return l.state != eyemouth::lunging; }, 100);
    EXPECT_EQ(hero_now.hits, 0);
    // The hero moved 60 px to the right after the aim was taken, so an unchanged x proves that the
    // lunge does not follow him.
    EXPECT_EQ(l.x, 200);
    EXPECT_EQ(l.y, 275) << "55 px down";
}

TEST_F(Spirits, LeftBehindTheyWaitAtTheirStartUnlessSummoned)
{
    put_hero(100, sky::ground);
    for (bool summoned : {false, true}) {
        SCOPED_TRACE(summoned);
        auto& b = make<eyemouth>(300, 200);
        b.summoned = summoned;
        b.colorless = true;
        h.steps(1);
        // Moved 40 px from its start, so that the check for 300 can tell the start from the place
        // where it fell asleep.
        b.x = b.float_x = 340;
        const double score = g::total_score;
        // Calls the timer's handler directly instead of waiting for the hero to be far away long
        // enough.
        b.on_timer(monster::fall_asleep);
        h.steps(1);
        EXPECT_EQ(rt::exists<eyemouth>(), summoned);
        EXPECT_EQ(g::total_score, score) << "no score either way";
        if (!summoned) {
            ASSERT_TRUE(rt::exists<eyemouth_spawn>());
            EXPECT_EQ(rt::first<eyemouth_spawn>()->x, 300);
            EXPECT_TRUE(rt::first<eyemouth_spawn>()->colorless);
            rt::first<eyemouth_spawn>()->destroy();
        } else {
            EXPECT_TRUE(b.active) << "it keeps acting";
            b.destroy();
        }
    }
}

TEST_F(Spirits, EachPaysItsOwnScoreAndASummonedOneNothing)
{
    struct Case {
        const char* kind;
        bool summoned;
        double pays;
    };
    const Case cases[] = {{"banshee", false, 4}, {"ghost", false, 3}, {"eyemouth", false, 2}, {"ghost", true, 0}};
    put_hero(100, sky::ground);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        // Held by reference because the blow destroys the monster; the pointer must read as null
        // afterwards. The cast requires every kind in the table to derive from monster.
        const rt::Ref<monster> m = static_cast<monster*>(h.spawn(k.kind, 300, 150, "Monsters"));
        // Has to be set before the blow, since the same ghost pays 3 when it is not summoned.
        m.get()->summoned = k.summoned;
        h.steps(1);
        const double score = g::total_score;
        m.get()->deliver(1, breakable::plain);
        h.steps(3);
        EXPECT_FALSE(m.get());
        EXPECT_EQ(g::total_score - score, k.pays);
    }
}

TEST_F(Spirits, FilmStrips)
{
    put_hero(230, sky::ground);
    auto& b = make<banshee>(300, 220);
    until([&] { return b.state == banshee::screaming; }, 400);
    // Filming starts with the scream already under way and covers it in 16 pictures, 6 steps
    // apart.
    film("banshee_scream.png", 150, 100, 16, 6);
    b.destroy();
    auto& g = make<ghost>(330, 200);
    (void)g;
    film("ghost_dash.png", 150, 100, 16, 6);
}

} // namespace
