// The bat: asleep on its roost until it sees the hero, then a leech's flight; and the bats vampires throw.
#include "combat/hazards.hpp"
#include "monsters/beast/bat.hpp"
#include "runtime/numbers.hpp"
#include "sky_yard.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using sky::hero_now;

class Bat : public sky::Yard {
public:
    void SetUp() override
    {
        sky::Yard::SetUp();
        rt::view().x = 0, rt::view().y = 72;
    }
};

TEST_F(Bat, ARoostingBatWakesOnlyForAHeroNearInViewAndInSight)
{
    struct Case {
        const char* what;
        double bx, by, hx, feet;
        bool wakes;
    };
    // The view shows x 0-384, y 72-288; the shelf is x 240-336, y 160-176.
    const Case cases[] = {{"near and seen", 200, 180, 150, sky::ground, true},
                          {"behind the shelf", 288, 190, 288, 160, false},
                          {"off screen", 200, 60, 200, sky::ground - 100, false},
                          {"too far", 360, 100, 100, sky::ground, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hx, k.feet);
        auto& b = make<bat>(k.bx, k.by);
        h.steps(3);
        EXPECT_EQ(b.up, k.wakes);
        b.destroy();
    }
}

TEST_F(Bat, ARoostingBatNeitherHurtsNorWakesWhenHitAndDies)
{
    put_hero(100, sky::ground);
    rt::view().x = 400; // out of view it sleeps on, even with the hero right under it
    auto& b = make<bat>(360, 100);
    b.x = b.float_x = hero().x, b.y = b.float_y = hero().y; // the hero walks into it: no harm
    h.steps(2);
    EXPECT_EQ(hero_now.hits, 0);
    EXPECT_FALSE(b.up);
    b.x = b.float_x = 360, b.y = b.float_y = 100;
    b.deliver(1, breakable::plain);
    h.steps(3);
    EXPECT_FALSE(rt::exists<bat>());
}

TEST_F(Bat, AWokenBatFliesAtTheHeroAndHurtsOnTouch)
{
    put_hero(150, sky::ground);
    auto& b = make<bat>(200, 200);
    const int n = until([&] { return hero_now.hits > 0; }, 600);
    EXPECT_LT(n, 600);
    EXPECT_TRUE(b.up);
    EXPECT_DOUBLE_EQ(std::hypot(b.x_speed, b.y_speed), 0.7);
}

TEST_F(Bat, AThrownBatBecomesASummonedBatUnlessItHitsOrEndsInAWall)
{
    struct Case {
        const char* what;
        double x, y, dir;
        bool invul;
        bool becomes_bat;
        int hits;
    };
    // It tumbles 40 steps at 1.5 px a step.
    const Case cases[] = {{"open air", 200, 150, 0, false, true, 0},
                          {"into the wall", 700, 150, 0, false, false, 0},
                          {"through the hero", 100, 272, 0, false, false, 1},
                          {"through an invulnerable hero", 100, 272, 0, true, true, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        hero_now = {};
        hero_now.invul = k.invul;
        put_hero(150, sky::ground);
        auto* t = rt::create<bat_appear>(k.x, k.y, rt::layer_or_create("Monster_Effects", 78));
        t->motion_set(k.dir, 1.5);
        h.steps(60);
        EXPECT_FALSE(rt::exists<bat_appear>());
        EXPECT_EQ(rt::exists<bat>(), k.becomes_bat);
        EXPECT_EQ(hero_now.hits, k.hits);
        if (auto* b = rt::first<bat>()) {
            EXPECT_TRUE(b->summoned) << "it pays nothing";
            EXPECT_TRUE(b->up);
            b->destroy();
        }
        h.steps(1);
    }
}

TEST_F(Bat, AVampireLordsThrownBatFansIntoThree)
{
    put_hero(100, sky::ground);
    auto* t = rt::create<bat_appear_elite>(300, 150, rt::layer_or_create("Monster_Effects", 78));
    t->motion_set(0, 1.5);
    h.steps(3);
    EXPECT_EQ(rt::count<bat_appear_elite>(), 3);
    std::vector<double> dirs;
    rt::each<bat_appear_elite>([&](bat_appear_elite& b) { dirs.push_back(b.direction()); });
    std::sort(dirs.begin(), dirs.end());
    EXPECT_NEAR(dirs[0], 0, 1e-9);
    EXPECT_NEAR(dirs[1], 60, 1e-9);
    EXPECT_NEAR(dirs[2], 300, 1e-9);
}

TEST_F(Bat, AVampireLordsBatFliesWorthNothingAndBurstsInItsTime)
{
    put_hero(100, sky::ground);
    auto* b = &make<elite_vamp_bat_projectile>(300, 180);
    EXPECT_TRUE(b->summoned) << "its kill pays nothing";
    EXPECT_EQ(b->speed_max, 1);
    const int fuse = b->timers[elite_vamp_bat_projectile::burst];
    EXPECT_GE(fuse, 180);
    EXPECT_LT(fuse, 260);
    const double x0 = b->x, y0 = b->y;
    h.steps(120);
    ASSERT_TRUE(rt::exists<elite_vamp_bat_projectile>());
    EXPECT_GT(rt::point_distance(b->x, b->y, x0, y0), 30) << "it flies as a bat does";
    h.steps(fuse - 120);
    EXPECT_TRUE(b->exploding);
    auto* blast = rt::first<monster_hitbox>();
    ASSERT_NE(blast, nullptr) << "the burst is a round blow";
    EXPECT_EQ(blast->xscale, 6);
    h.steps(5);
    EXPECT_FALSE(rt::exists<elite_vamp_bat_projectile>()) << "gone four steps after the burst";
}

TEST_F(Bat, FilmStrip)
{
    put_hero(150, sky::ground);
    make<bat>(250, 150);
    film("bat_wake.png", 50, 72, 12, 6);
}

} // namespace
