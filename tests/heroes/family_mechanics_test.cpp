// The gunners' magazine and rifle butt, and the beasts' blood turning into hearts, through the keys.
#include "combat/elite_markers.hpp"
#include "combat/hitboxes.hpp"
#include "hero_yard.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "heroes/gunner/gunner.hpp"
#include "heroes/gunner/gunner_shots.hpp"

#include <string>

namespace {

class GunnerMagazine : public ::testing::TestWithParam<const char*>, public hero_yard::Yard {
public:
    void SetUp() override { enter(GetParam()); }
    void TearDown() override { leave(); }
    gunner& g() { return as<gunner>(); }
    /// Taps Attack and waits out the shot's recovery.
    void shoot()
    {
        h.press("x");
        h.steps(g().normal_shot_cd + 4);
    }
};

TEST_P(GunnerMagazine, EmptiesShotByShotAndReloadsWhenLeftStanding)
{
    const int full = g().rifle_bullets_max;
    ASSERT_EQ(g().rifle_bullets, full);
    for (int i = 1; i <= full; ++i) {
        shoot();
        EXPECT_EQ(g().rifle_bullets, full - i);
    }
    const int shots = rt::count<rifle_shot>();
    h.press("x");
    h.steps(2);
    EXPECT_EQ(g().rifle_bullets, 0);
    EXPECT_EQ(rt::count<rifle_shot>(), shots) << "an empty rifle only clicks";

    // Standing, nothing for 90 steps, then the reload animation; the hunter loads round by round, the cowgirl at once.
    h.steps(80 - g().normal_shot_cd);
    EXPECT_EQ(g().rifle_bullets, 0);
    const int back = until([&] { return g().rifle_bullets > 0; }, 200);
    ASSERT_GE(back, 0);
    EXPECT_EQ(g().rifle_bullets, std::string(GetParam()) == "hunter" ? 1 : full);
    until([&] { return g().rifle_bullets == full; }, 1200);
    EXPECT_EQ(g().rifle_bullets, full);

    // A tap of Utility skips the wait.
    for (int i = 0; i < full; ++i) shoot();
    ASSERT_EQ(g().rifle_bullets, 0);
    h.press("v");
    const int skipped = until([&] { return g().rifle_bullets > 0; }, 200);
    EXPECT_GE(skipped, 0);
    EXPECT_LT(skipped, back) << "Utility started the reload at once";

    // A jump throws the progress away.
    for (int i = 0; i < full; ++i) shoot();
    h.steps(60);
    h.press("z");
    h.steps(40);
    EXPECT_EQ(g().rifle_bullets, 0) << "the wait began again on landing";
}

TEST_P(GunnerMagazine, AMonsterCloseAheadTakesTheRifleButtNotARound)
{
    struct Case {
        double dx;
        bool butt;
    } cases[] = {{14, true}, {20, true}, {58, false}};
    for (const Case& c : cases) {
        put(100, 224);
        g().rifle_bullets = g().rifle_bullets_max;
        yard_dummy* d = dummy(g().x + c.dx);
        const rt::Ref<yard_dummy> kept(d);
        h.steps(1);
        h.press("x");
        bool struck = false;
        for (int i = 0; i < 40; ++i) {
            struck |= g().attack_melee;
            h.steps(1);
        }
        ASSERT_TRUE(kept);
        EXPECT_EQ(struck, c.butt) << c.dx << " px ahead";
        EXPECT_EQ(g().rifle_bullets, g().rifle_bullets_max - (c.butt ? 0 : 1)) << c.dx << " px ahead";
        EXPECT_LT(kept->hp, kept->hp_max) << "hurt either way";
        kept->destroy();
        h.steps(30);
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, GunnerMagazine, ::testing::Values("hunter", "cowgirl"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

class BeastYard : public ::testing::TestWithParam<const char*>, public hero_yard::Yard {
public:
    void SetUp() override { enter(GetParam()); }
    void TearDown() override { leave(); }
    beast_hero& b() { return as<beast_hero>(); }
};

TEST_P(BeastYard, AFullBloodGaugeBecomesAHeart)
{
    const double full = b().beast_blood_max;
    struct Case {
        double hp, blood;
        double hp_after, blood_after;
        int hearts_shown;
    } cases[] = {
        {2, full - 1, 2, full - 1, 0},      // not yet
        {2, full, 3, 0, 1},                 // one heart
        {2, full + 10, 3, 10, 1},           // the rest stays in the gauge
        {2, 2 * full, 4, 0, 2},             // one a step, two in two steps
        {b().hp_max, 50, b().hp_max, 0, 0}, // blood at full health is lost
    };
    for (const Case& c : cases) {
        for (rt::Instance* u : rt::Class::of<beast_hp_up>().list()) u->destroy();
        h.steps(1);
        b().hp = c.hp;
        b().beast_blood = c.blood;
        h.steps(1);
        EXPECT_LE(b().hp, c.hp + 1) << "at most one heart a step";
        h.steps(1);
        EXPECT_EQ(b().hp, c.hp_after) << "from " << c.hp << " hp and " << c.blood << " blood";
        EXPECT_EQ(b().beast_blood, c.blood_after);
        EXPECT_EQ(rt::count<beast_hp_up>(), c.hearts_shown);
    }

    // Blood from a maul tops up a nearly full gauge into a heart.
    b().hp = 2;
    b().beast_blood = full - 1;
    const rt::Ref<yard_dummy> prey(dummy(190, 223, 2));
    hold_for("x", b().attack_charge_time + 6);
    until([&] { return !prey; }, 300);
    h.steps(2);
    EXPECT_FALSE(prey);
    EXPECT_EQ(b().hp, 3) << "the kill's blood filled the gauge";
}

INSTANTIATE_TEST_SUITE_P(Heroes, BeastYard, ::testing::Values("reptile", "werewolf"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// A bomb elite in a beast's maul throws its bombs twice as fast and at the hero; one that is not held does not,
// even while it is parked off the map for another reason, as in the middle of a teleport.
TEST_P(BeastYard, ABombEliteHeldInTheMaulBombsTwiceAsFastAtTheHero)
{
    elite_marker_class(5).create(190, 223);
    const rt::Ref<yard_dummy> held(dummy(190));
    elite_marker_class(5).create(700, 223);
    const rt::Ref<yard_dummy> free(dummy(700));
    ASSERT_EQ(held->elite_type, 5);
    hold_for("x", b().attack_charge_time + 4);
    ASSERT_GE(until([] { return rt::exists<beast_target_dummy>(); }, 60), 0) << "the pounce has its prey";
    ASSERT_LT(held->x, 0) << "parked while held";
    free->x = free->float_x = -1000;
    free->y = free->float_y = -1000;
    held->bomb_timer = free->bomb_timer = 0;
    h.steps(10);
    EXPECT_EQ(held->bomb_timer, 20);
    EXPECT_TRUE(held->homing_bomb);
    EXPECT_EQ(free->bomb_timer, 10);
    EXPECT_FALSE(free->homing_bomb);
}

} // namespace
