// The water serpent: it rises after six splashes, raises a wave of five tentacles before each volley and throws
// only once the wave is up, four fireballs in its first volley and five in later ones, alternating sides; and it
// sinks back when killed, leaving no new tentacle to rise.
#include "content/town/monsters/tentacle.hpp"
#include "content/town/serpent/serpent.hpp"
#include "town_yard.hpp"

namespace {

using town_test::ground;
using town_test::Tally;
using town_test::TownYard;

class Serpents : public TownYard {
public:
    static constexpr double surface = 160;
    void SetUp() override
    {
        TownYard::SetUp();
        flood(32, 256, surface);
        put_hero(100, 176);
    }
    void awake()
    {
        rt::each<monster>([](monster& m) { m.active = true; });
    }
    /// Steps with every monster awake, watching the fireballs and tentacles made; until `done` or the limit.
    template <class F> int watch(F done, int limit)
    {
        int n = 0;
        for (; n < limit && !done(); ++n) {
            awake();
            h.steps(1);
            rt::each<serpent_fireball>([&](serpent_fireball& f) {
                if (!fireballs.seen.count(f.id())) throws.push_back(f.h_move);
            });
            fireballs.look();
            tentacles.look();
            rt::each<serpent_fireball>([](serpent_fireball& f) { f.destroy(); });
        }
        return n;
    }
    Tally<serpent_fireball> fireballs;
    std::vector<double> throws; // each fireball's sideways speed, in the order thrown
    Tally<tentacle> tentacles;
};

TEST_F(Serpents, ItRisesAfterSixSplashesAndAlternatesWavesWithVolleys)
{
    auto* up = rt::create<serpent_up>(160, surface + 40, rt::layer_or_create("Serpent", 70));
    up->border_left = 72;
    up->border_right = 248;
    Tally<water2_splash2> splashes;
    int waited = 0;
    for (; waited < 600 && !rt::exists<serpent>(); ++waited) {
        h.steps(1);
        splashes.look();
    }
    serpent* s = rt::first<serpent>();
    ASSERT_TRUE(s);
    EXPECT_GE(splashes.count(), 6);
    EXPECT_GT(waited, 180) << "three seconds under the water first";
    // The first wave comes up before any throw.
    watch([&] { return tentacles.count() == 5; }, 400);
    EXPECT_EQ(tentacles.count(), 5);
    EXPECT_EQ(fireballs.count(), 0);
    // Its first volley: four throws, the first toward the hero, then alternating.
    watch([&] { return s->attack_end; }, 800);
    const std::vector<double> sides = throws;
    EXPECT_EQ(fireballs.count(), 4);
    ASSERT_EQ(sides.size(), 4U);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (sides[i] != 0) {
            EXPECT_EQ(sides[i] < 0, i % 2 == 0) << "the hero stands to its left";
        }
    }
    // The next wave, then the next volley of five.
    watch([&] { return tentacles.count() == 10; }, 1500);
    EXPECT_EQ(tentacles.count(), 10);
    EXPECT_EQ(fireballs.count(), 4) << "no throw while the wave is raised";
    watch([&] { return fireballs.count() == 9 && s->state == serpent::idle; }, 1500);
    EXPECT_EQ(fireballs.count(), 9);
    // Killed, it sinks away; no new tentacle rises, and its control goes once the last has sunk.
    const int raised = tentacles.count();
    kill(*s);
    watch([] { return !rt::exists<serpent>() && !rt::exists<serpent_down>(); }, 1200);
    EXPECT_FALSE(rt::exists<serpent_down>());
    watch([] { return !rt::exists<serpent_tentacle_control>(); }, 1500);
    EXPECT_FALSE(rt::exists<serpent_tentacle_control>());
    EXPECT_FALSE(rt::exists<tentacle>());
    EXPECT_LE(tentacles.count(), raised + 1) << "at most the one already on its way";
}

TEST_F(Serpents, EachHitTakesOneMoreHitPointThanItsDamage)
{
    auto* s = rt::create<serpent>(260, 100, monsters());
    s->active = true;
    s->deliver(2, 0);
    EXPECT_DOUBLE_EQ(s->hp, s->hp_max - 3);
}

TEST_F(Serpents, OutOfWaterItsVolleysRunOnItsOwnCooldown)
{
    auto* s = rt::create<serpent>(260, 40, monsters());
    s->attack_cd = s->attack_cd_max - 10;
    watch([&] { return s->state == serpent::volley; }, 20);
    EXPECT_EQ(s->state, serpent::volley);
    EXPECT_FALSE(rt::exists<serpent_tentacle_control>());
}

} // namespace
