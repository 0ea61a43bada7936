// The skull wards: a dormant ward wakes only for a hero near it, inside its cone and in sight, or when a hit on
// it ends; an awake ward shoots along its cone's upper edge at a hero outside it; waking and sleeping pay
// nothing and keep the damage, and a kill pays its hp once.
#include "combat/score_ui.hpp"
#include "content/graveyard/monsters/skull_ward.hpp"
#include "content/graveyard/monsters/skull_ward_fireball.hpp"
#include "grave_yard.hpp"

namespace {

constexpr double ground = grave::GraveYard::ground;

class SkullWards : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_grave_ward_yard", 800, 200, [](fixture::Plan& p) { p.wall(496, ground - 64, 16, 64); });
        hero().hp = 1000;
    }
};

TEST_F(SkullWards, ADormantWardWakesOnlyForAHeroNearInItsConeAndInSight)
{
    struct Case {
        const char* what;
        double hero_x, ward_x, side;
        bool wakes;
    };
    // The ward is set low, so the hero on the floor is a little above it; the yard's wall stands at x 496.
    const Case cases[] = {{"ahead, facing him", 200, 100, 1, true},
                          {"ahead, facing away", 200, 100, -1, false},
                          {"facing left, he on its left", 200, 300, -1, true},
                          {"behind a wall", 440, 560, -1, false},
                          {"too far", 200, 20, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.hero_x, ground - 16);
        h.steps(10);
        make<skull_ward_h_spawner0>(c.ward_x, ground - 12, c.side);
        h.steps(12);
        EXPECT_EQ(rt::exists<skull_ward_h>(), c.wakes);
        rt::each<skull_ward_base>([](skull_ward_base& s) {
            s.summoned = true;
            s.destroy();
        });
        h.steps(1);
    }
}

TEST_F(SkullWards, AHitWakesItWhenItEndsAndNothingIsPaidUntilTheKill)
{
    put(600, ground - 16);
    auto& d = make<skull_ward_h_spawner0>(100, ground - 12, -1); // facing away from the hero
    h.steps(8);
    const double score = g::current_score, kills = g::monster_kill_count;
    d.deliver(1, 0);
    h.steps(6);
    ASSERT_TRUE(rt::exists<skull_ward_h>());
    skull_ward_h& a = *rt::first<skull_ward_h>();
    EXPECT_EQ(a.hp, 1) << "the damage is kept";
    EXPECT_GT(a.attack_dir_min, 90) << "the cone mirrored for a ward facing left";
    EXPECT_EQ(g::current_score, score);
    a.deliver(1, 0);
    h.steps(6);
    EXPECT_FALSE(rt::exists<skull_ward_base>());
    EXPECT_EQ(g::current_score - score, 2) << "small: hp_max once";
    EXPECT_EQ(g::monster_kill_count, kills + 1);
}

TEST_F(SkullWards, AHeroOutsideTheWidenedConeGetsAShotAlongItsUpperEdge)
{
    put(200, ground - 16);
    auto& a = make<skull_ward_h>(150, ground - 12, 1);
    a.set_attack_cone();
    a.attacking = true;
    a.frame = 0;
    h.steps(1);
    put(100, ground - 16); // behind it
    until([] { return rt::exists<skull_ward_fireball>(); }, 40);
    ASSERT_TRUE(rt::exists<skull_ward_fireball>());
    EXPECT_EQ(rt::first<skull_ward_fireball>()->dir, a.attack_dir_max);
}

} // namespace
