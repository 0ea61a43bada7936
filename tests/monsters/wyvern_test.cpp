// The wyvern: perched or flying from the start, its turns and spits in the air, the knock-down at its last hit
// point and its spit from the ground.
#include "combat/elite_markers.hpp"
#include "combat/hazards.hpp"
#include "monsters/beast/elite_wyvern_fireball.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/viper/viper_shot.hpp"
#include "sky_yard.hpp"

namespace {

using sky::hero_now;

// Google Test builds a new fixture for each test, so no wyvern, hero or view setting carries over
// from one to the next.
class Wyvern : public sky::Yard {
public:
    // A facing of 1 looks right and -1 left; the reference lets a test set fields before the first
    // step.
    wyvern& make_wyvern(double x, double y, double facing) { return make<wyvern>(x, y, facing); }
};

TEST_F(Wyvern, PerchesOnALedgeOrAPlatformAndFliesInOpenAir)
{
    struct Case {
        const char* where;
        double x, y;
        int state;
    };
    // The origin sits 9 px above the feet, so 183 puts them at 192, the ledge's top, and the start
    // state follows from what lies beneath.
    const Case cases[] = {{"the shelf", 300, 151, wyvern::perched},
                          {"the one-way ledge", 600, 183, wyvern::perched},
                          {"the air", 500, 120, wyvern::flying}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        EXPECT_EQ(make_wyvern(k.x, k.y, 1).state, k.state);
    }
}

TEST_F(Wyvern, AHealthyPerchedOneTakesOffWhenTheHeroComesNear)
{
    put_hero(100, sky::ground);
    auto& w = make_wyvern(300, 151, -1);
    h.steps(20);
    EXPECT_EQ(w.state, wyvern::perched) << "the shelf hides the hero";
    // Now 100 px to the left and out of the shelf's cover, so two steps are enough for it to take
    // off.
    put_hero(200, 176);
    h.steps(2);
    EXPECT_EQ(w.state, wyvern::flying);
}

TEST_F(Wyvern, SpitsFromTheAirAtAHeroAheadStepping4pxForward)
{
    put_hero(250, sky::ground);
    rt::view().x = 100, rt::view().y = 72;
    auto& w = make_wyvern(330, 220, -1);
    // A full counter makes the spit ready at once; a plain wyvern's whole wait is 300 steps,
    // longer than the 200 allowed below.
    w.attack_cd = w.attack_cd_max;
    w.turn_cd = 0;
    const int n = until([&] { return w.state == wyvern::spitting; }, 200);
    ASSERT_LT(n, 200);
    // Stops one step short of the shot, so that x can be read before the step that both moves the
    // wyvern and creates the gob.
    until([&] { return w.state_counter == 29; }, 40);
    const double x = w.x;
    h.steps(1);
    EXPECT_EQ(w.x, x - 4);
    auto* gob = rt::first<viper_shot>();
    ASSERT_NE(gob, nullptr);
    // Measured from where the wyvern stands after its 4 px step: from x 300 it moves to 296 and
    // the gob starts at 286.
    EXPECT_EQ(gob->x, w.x - 10);
    EXPECT_EQ(gob->y, w.y - 6);
    EXPECT_LE(gob->h_move, -1.2);
    EXPECT_GE(gob->h_move, -2.5);
    EXPECT_DOUBLE_EQ(gob->v_move, -0.2);
    EXPECT_DOUBLE_EQ(gob->v_gravity, 0.1);
    EXPECT_EQ(gob->destination, sky::ground);
}

TEST_F(Wyvern, OnlyTheHitThatLeavesItAtOneHitPointKnocksItDown)
{
    put_hero(100, sky::ground);
    // One damage takes 3 to 2, which must leave it flying, and 2 to 1, which must bring it down.
    for (double hp : {3.0, 2.0}) {
        SCOPED_TRACE(hp);
        auto& w = make_wyvern(500, 150, -1);
        w.hp = hp;
        h.steps(1);
        w.deliver(1, breakable::plain);
        h.steps(1);
        EXPECT_EQ(w.state == wyvern::falling, hp == 2.0);
        if (hp == 2.0) {
            // The count reaches 400 only if it never lands, so the check below also catches a fall
            // that doesn't end.
            const int n = until([&] { return w.state == wyvern::perched; }, 400);
            EXPECT_LT(n, 400);
            EXPECT_EQ(w.box().bottom, sky::ground) << "down on the ground";
            EXPECT_FALSE(w.float_);
        }
        w.destroy();
    }
}

TEST_F(Wyvern, AFallingOneStopsOnAOneWayLedge)
{
    put_hero(100, sky::ground);
    auto& w = make_wyvern(600, 150, -1);
    // The fall is set by hand, without a hit, so the hit points and the counter are put where a
    // fresh knock-down needs them.
    w.hp = 1;
    w.state = wyvern::falling;
    w.state_counter = 0;
    until([&] { return w.state != wyvern::falling; }, 300);
    EXPECT_EQ(w.state, wyvern::perched);
    EXPECT_EQ(w.box().bottom, 192);
}

TEST_F(Wyvern, AGroundedWoundedOneSpitsOnlyAtAHeroInFrontWellInView)
{
    struct Case {
        const char* what;
        double hx;
        double view_y;
        bool spits;
    };
    // It lies on the ground at x 300 facing right; its origin is 9 px above the floor.
    const Case cases[] = {{"ahead, in view", 380, 100, true},
                          {"too close", 320, 100, false},
                          {"behind", 220, 100, false},
                          {"ahead, at the view's bottom edge", 380, 70, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hx, sky::ground);
        auto& w = make_wyvern(300, sky::ground - 9, 1);
        // Lowered before the first step, since a healthy one would take off with the hero this
        // near.
        w.hp = 1;
        w.attack_cd = w.attack_cd_max;
        rt::view().x = 150, rt::view().y = k.view_y;
        h.steps(2);
        EXPECT_EQ(w.state == wyvern::perched_spit, k.spits);
        w.destroy();
    }
}

TEST_F(Wyvern, AStoneEliteSpitsSlowerAcrossAndTwiceAsOften)
{
    // The marker has to exist before the wyvern made on its spot; the second wyvern, 200 px away,
    // stays plain.
    rt::create<trigger_elite_stone>(500, 150);
    auto& w = make<wyvern>(500, 150, -1);
    EXPECT_EQ(w.elite_type, 8);
    EXPECT_EQ(w.projectile_h_speed, 0.05);
    EXPECT_EQ(w.attack_cd_max, 150);
    auto& plain = make<wyvern>(300, 150, -1);
    EXPECT_EQ(plain.projectile_h_speed, 0.1);
    EXPECT_EQ(plain.attack_cd_max, 300);
}

TEST_F(Wyvern, AStoneEliteSpitsSolidBouncingFire)
{
    put_hero(250, sky::ground);
    rt::view().x = 100, rt::view().y = 72;
    rt::create<trigger_elite_stone>(330, 220);
    auto& w = make_wyvern(330, 220, -1);
    ASSERT_EQ(w.elite_type, 8);
    w.attack_cd = w.attack_cd_max;
    w.turn_cd = 0;
    // Waits for the shot itself, not the spitting state, so the speeds below are read on the step
    // it first appears.
    until([&] { return rt::exists<elite_wyvern_fireball>(); }, 400);
    auto* fire = rt::first<elite_wyvern_fireball>();
    ASSERT_NE(fire, nullptr) << "its shot is the bouncing fire, not the gob";
    EXPECT_FALSE(rt::exists<viper_shot>());
    EXPECT_FALSE(fire->ethereal) << "solid from the start";
    EXPECT_DOUBLE_EQ(fire->v_slowdown, 0.55);
    EXPECT_DOUBLE_EQ(fire->v_gravity, 0.1);
    EXPECT_EQ(fire->destination, sky::ground);
    EXPECT_LT(fire->h_move, 0) << "thrown the way it faces";
    // Half the gob's limit of 2.5, as the stone elite's 0.05 is half the plain 0.1.
    EXPECT_GE(fire->h_move, -1.25) << "slower across than the gob";
}

// Makes pictures to look at and has no expectation of its own; the film is taken even if no spit
// began within 200 steps.
TEST_F(Wyvern, FilmStrip)
{
    put_hero(250, sky::ground);
    rt::view().x = 100, rt::view().y = 72;
    auto& w = make_wyvern(330, 220, -1);
    w.attack_cd = w.attack_cd_max;
    until([&] { return w.state == wyvern::spitting; }, 200);
    film("wyvern_spit.png", 150, 100, 12, 4);
}

} // namespace
