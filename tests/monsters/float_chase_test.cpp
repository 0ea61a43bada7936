// The float chase that the flying kinds share, tried on a bare floater with the cacodemon's rules.
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "runtime/numbers.hpp"
#include "sky_yard.hpp"

#include <cmath>

// Gives a bare monster the shared chase rules, places it at a chosen spot relative to the hero and
// reads its speeds and re-aim count after one step or a few. The count decides what a test sees:
// at the period the next step aims afresh, while a test that sets it to 0 keeps the given speeds
// and sees only what walls or platforms do to them.
MK_CLASS(sky_hero, still_hero)

/// A floater that does nothing but chase.
struct chase_probe : monster {
    // Starts at the full period, so the very first step aims.
    double chase_cd = 120;
    float_chase_rules rules{.speed = 0.2,
                            .period = 120,
                            .far_beyond = 80,
                            .rise_line = 32,
                            .rise_only_grounded = true,
                            .repick_below = 0.2,
                            .away_within = 40};
    // The sprite gives it a body to collide with, reaching 8 px to the right of its origin: at x
    // 744 it touches the wall at 752.
    chase_probe() { sprite = spr_empty_hitbox_center_round; }
    void on_create() override
    {
        monster::on_create();
        float_ = true;
    }
    void count() override { float_chase_count(chase_cd, rules.period); }
    void act() override { float_chase(rules, chase_cd); }
};
MK_CLASS(chase_probe, monster)

namespace {

using sky::hero_now;

class FloatChase : public sky::Yard {};

TEST_F(FloatChase, AFarOrHiddenHeroIsFlownAtStraightTwiceAsFastAcross)
{
    struct Case {
        const char* what;
        double mx, my, hx, feet;
    };
    // Far in the open; near but behind the shelf (x 240-336, y 160-176).
    const Case cases[] = {{"far", 300, 120, 100, sky::ground}, {"hidden", 290, 200, 300, 150}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hx, k.feet);
        auto& m = make<chase_probe>(k.mx, k.my);
        h.steps(1);
        const double dir = rt::point_direction(k.mx, k.my, hero().x, hero().y);
        // Across it flies at twice the rule's 0.2, up and down at 0.2 itself. The sine is negated
        // below because y grows downward.
        EXPECT_NEAR(m.x_speed, 0.4 * rt::dcos(dir), 1e-9);
        EXPECT_NEAR(m.y_speed, -0.2 * rt::dsin(dir), 1e-9);
        EXPECT_EQ(m.chase_cd, 0) << "re-aimed";
        const double x0 = m.float_x;
        h.steps(50);
        EXPECT_NEAR(m.float_x - x0, 50 * m.x_speed, 1e-6) << "no re-aim before the period";
        m.destroy();
    }
}

TEST_F(FloatChase, NearAndInSightItHoversAboveTheHero)
{
    struct Case {
        const char* what;
        // Here my comes before mx, unlike in the test above.
        double my, mx;
        int grounded;
        // The height above the hero's 272 picks the case: from 200 it is 72, over 64, so down;
        // from 250 it is 22, under 32, so up; from 235 it is 37, so the old speed stays. A speed
        // of 0.1 beforehand tells holding from stopping. A negative x_speed means that either
        // direction will do.
        double y_speed_before, y_speed, x_speed;
    };
    // The hero's origin is at y 272, x 200.
    const Case cases[] = {
        {"more than 64 above: down", 200, 230, 1, 0, 0.2, -1},
        {"under the rise line: up", 250, 230, 1, 0, -0.2, -1},
        {"under the line, hero in the air: holds", 250, 230, 0, 0.1, 0.1, -1},
        {"between: holds, backs off when close", 235, 210, 1, 0.1, 0.1, 0.2},
    };
    put_hero(200, sky::ground);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        hero_now.grounded = k.grounded;
        auto& m = make<chase_probe>(k.mx, k.my);
        m.y_speed = k.y_speed_before;
        h.steps(1);
        EXPECT_DOUBLE_EQ(m.y_speed, k.y_speed);
        if (k.x_speed > 0)
            EXPECT_DOUBLE_EQ(m.x_speed, k.x_speed);
        else
            EXPECT_DOUBLE_EQ(std::abs(m.x_speed), 0.2) << "sidles either way";
        m.destroy();
    }
}

TEST_F(FloatChase, AFastSidewaysSpeedIsKeptNear)
{
    put_hero(200, sky::ground);
    auto& m = make<chase_probe>(250, 230);
    // Above repick_below, 0.2, so the aim on this step leaves it alone; the cases before started
    // from 0 and got a new one.
    m.x_speed = 0.3;
    h.steps(1);
    EXPECT_DOUBLE_EQ(m.x_speed, 0.3);
}

TEST_F(FloatChase, WallsSendItBackAtHalfSpeedPerhapsOffToOneSide)
{
    put_hero(600, sky::ground);
    int veered = 0;
    for (int i = 0; i < 12; ++i) {
        auto& m = make<chase_probe>(744, 200); // its right edge against the wall at 752
        // No aim is due on this step, so any change of speed comes from the wall: 0.4 turns into
        // -0.2.
        m.chase_cd = 0;
        m.x_speed = 0.4, m.y_speed = 0.05;
        h.steps(1);
        EXPECT_DOUBLE_EQ(m.x_speed, -0.2);
        if (m.y_speed != 0.05) {
            ++veered;
            const double dir = rt::point_direction(744, 200, hero().x, hero().y);
            // The veer runs at right angles to the line to the hero, to either side, so only its
            // size is compared.
            EXPECT_NEAR(std::abs(m.y_speed), std::abs(0.4 * rt::dsin(dir + 90)), 1e-9);
        }
        m.destroy();
    }
    // Whether it veers varies from try to try, so over twelve tries both outcomes have to turn up.
    EXPECT_GT(veered, 0);
    EXPECT_LT(veered, 12);

    auto& up = make<chase_probe>(300, 40); // its top against the ceiling
    up.chase_cd = 0;
    up.y_speed = -0.2;
    h.steps(1);
    EXPECT_DOUBLE_EQ(up.y_speed, 0.1);
}

TEST_F(FloatChase, PlatformsDoNotStopIt)
{
    put_hero(600, sky::ground);
    auto& m = make<chase_probe>(600, 180); // above the one-way ledge at 192
    m.chase_cd = 0;
    m.x_speed = 0, m.y_speed = 0.2;
    // 100 steps at 0.2 carry it 20 px, from 180 to 200, past the ledge, and end before the period
    // of 120 could re-aim it.
    h.steps(100);
    EXPECT_GT(m.y, 195);
}

TEST_F(FloatChase, BeingHitBringsTheReAimCloser)
{
    auto& m = make<chase_probe>(300, 120);
    h.steps(1);
    EXPECT_EQ(m.chase_cd, 0);
    m.hit = true;
    m.timers[breakable::hit_flash] = 100;
    h.steps(2);
    // One for each of the two steps and a single 60 for the hit.
    EXPECT_EQ(m.chase_cd, 62);
}

} // namespace
