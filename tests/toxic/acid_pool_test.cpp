// The acid pools: the splashes of wading, the hit or the instant death, the destroyer pool's kill of a sunk
// monster, the level change with its return plane, and the drum that rides the surface.
#include "content/toxic/toxic_acid.hpp"
#include "toxic_yard.hpp"
#include "world/pit_plane.hpp"

namespace {

constexpr double surface = toxic::ToxicYard::ground - 16;

class AcidPools : public toxic::ToxicYard {
public:
    /// A yard with a pool 128 px wide from x 160, its surface 16 px above the floor, and the hero at x 100.
    void SetUp() override
    {
        ToxicYard::SetUp();
        lay("room_acid_pool_yard", 800, 100, [](fixture::Plan& p) {
            p.put("toxic_acid", 160, surface, 8);
            p.put("toxic_bg_floating_barrel1", 200, surface + 2);
            p.put("toxic_bg_floating_barrel1", 600, 200); // over no pool
        });
    }
    toxic_acid& pool() { return *rt::first<toxic_acid>(); }
    /// Steps with the hero kept invulnerable, so that wading is seen apart from the hits it costs.
    void wade(int n, toxic::Tally<toxic_acid_splash1>& small, toxic::Tally<toxic_acid_splash2>& big)
    {
        for (int i = 0; i < n; ++i) {
            hero().invul = true;
            h.steps(1);
            small.look();
            big.look();
        }
    }
};

TEST_F(AcidPools, WadingThrowsOneBigSplashThenSmallOnesAndNoneWhenWalkingOffTheEnd)
{
    toxic::Tally<toxic_acid_splash1> small;
    toxic::Tally<toxic_acid_splash2> big;
    h.hold("right");
    wade(200, small, big); // from x 100 across the whole pool and out past its right end
    h.release("right");
    wade(10, small, big);
    ASSERT_GT(hero().x, pool().box().right) << "the hero walked out of the pool";
    EXPECT_EQ(big.count(), 1) << "one splash going in, none walking off the end";
    EXPECT_GE(small.count(), 3) << "ripples while he waded";
    EXPECT_FALSE(pool().player_in_water);
}

TEST_F(AcidPools, JumpingOutInsideThePoolThrowsAnExitSplash)
{
    toxic::Tally<toxic_acid_splash1> small;
    toxic::Tally<toxic_acid_splash2> big;
    put(220, toxic::ToxicYard::ground - 16);
    wade(10, small, big);
    ASSERT_TRUE(pool().player_in_water);
    put(220, toxic::ToxicYard::ground - 80); // out of the acid upward, as a jump takes him
    for (int i = 0; i < 40 && pool().player_in_water; ++i) wade(1, small, big);
    EXPECT_EQ(big.count(), 2) << "one going in, one coming out";
    EXPECT_FALSE(pool().player_in_water);
}

TEST_F(AcidPools, APlainPoolCostsOneHitAndADeadlyOneKillsAtOnce)
{
    hero().hp = 3;
    put(220, toxic::ToxicYard::ground - 16);
    h.steps(20);
    EXPECT_EQ(hero().hp, 2) << "one hit, then the invulnerability after it";

    put(100, toxic::ToxicYard::ground - 16);
    h.steps(120);
    hero().hp = 3;
    hero().invul = true; // a deadly pool kills through the invulnerability
    pool().deadly_hazard = true;
    put(220, toxic::ToxicYard::ground - 16);
    h.steps(2);
    EXPECT_LE(hero().hp, 0);
}

TEST_F(AcidPools, ADestroyerPoolFinishesOnlyAMonsterSunkBelowItsSurface)
{
    struct Case {
        bool destroyer;
        double surface_y; // the parasite's origin is 6 px above the floor, at 394
        bool dies;
    };
    const Case cases[] = {{true, surface, true}, {false, surface, false}, {true, toxic::ToxicYard::ground - 4, false}};
    for (const Case& c : cases) {
        pool().destroyer = c.destroyer;
        pool().y = pool().y_dest = pool().float_y = c.surface_y;
        rt::Instance* m = rt::Class::find("parasite").create(240, toxic::ToxicYard::ground - 6, monsters());
        ASSERT_TRUE(m);
        const rt::Ref<> r = m;
        h.steps(3);
        EXPECT_EQ(r.get() == nullptr, c.dies) << "destroyer " << c.destroyer << ", surface " << c.surface_y;
        if (rt::Instance* alive = r.get()) alive->destroy();
        h.steps(1);
    }
}

TEST_F(AcidPools, ARaisedPoolCarriesItsPlaneAndItsDrum)
{
    EXPECT_EQ(rt::count<toxic_bg_floating_barrel1>(), 1) << "the drum over no pool removed itself";
    pool().create_plane = true;
    pool().timers[toxic_acid::make_plane] = 1;
    h.steps(2);
    retract_plane* plane = pool().plane.get();
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->y, surface + 10);
    const double drum_gap = rt::first<toxic_bg_floating_barrel1>()->y - surface;

    pool().move_to(surface - 20, 5);
    h.steps(5);
    EXPECT_EQ(pool().y, surface) << "it waits for its delay";
    const int took = until([&] { return pool().at_rest(); }, 200);
    // A quarter pixel a step, the shown height rounded (half to even) from the exact one.
    EXPECT_NEAR(took, 20 / 0.25, 4);
    EXPECT_EQ(pool().y, surface - 20);
    EXPECT_EQ(plane->y, surface - 10);
    h.steps(1);
    EXPECT_EQ(rt::first<toxic_bg_floating_barrel1>()->y, surface - 20 + drum_gap);

    pool().destroy();
    h.steps(2);
    EXPECT_FALSE(rt::exists<retract_plane>());
    EXPECT_FALSE(rt::exists<toxic_bg_floating_barrel1>()) << "a drum whose pool is gone goes with it";
}

} // namespace
