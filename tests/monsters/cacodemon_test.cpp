// The cacodemon: its float chase and sight, its spit and the extra spits of a wounded one, its fireball and
// its body.
#include "combat/elite_markers.hpp"
#include "combat/gore.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "sky_yard.hpp"

#include <set>

namespace {

using sky::hero_now;

class Caco : public sky::Yard {
public:
    /// Runs one whole spit and counts the fireballs it made.
    int fireballs_of_one_spit(cacodemon& c)
    {
        std::set<rt::Id> seen;
        rt::each<caco_fireball>([](caco_fireball& f) { f.destroy(); });
        c.attack_cd = c.attack_cd_max;
        until([&] { return c.state == cacodemon::spitting; }, 5);
        EXPECT_EQ(c.state, cacodemon::spitting);
        for (int n = 0; n < 400 && c.state == cacodemon::spitting; ++n) {
            h.steps(1);
            rt::each<caco_fireball>([&](caco_fireball& f) { seen.insert(f.id()); });
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(Caco, StartsAsTheTableSays)
{
    auto& c = make<cacodemon>(300, 150);
    EXPECT_EQ(c.hp, 8);
    EXPECT_EQ(c.hp_threshold, 4);
    EXPECT_GE(c.attack_cd, 120);
    EXPECT_LE(c.attack_cd, 300);
    EXPECT_EQ(c.chase_cd, 120) << "full: the first active step re-aims";
    EXPECT_TRUE(c.float_);
}

TEST_F(Caco, AHiddenHeroIsFlownAtButNeverSpatAtUntilTheLineIsClear)
{
    put_hero(288, 160); // on the shelf, right above it
    auto& c = make<cacodemon>(288, 240);
    c.attack_cd = c.attack_cd_max;
    for (int i = 0; i < 300; ++i) {
        h.steps(1);
        ASSERT_NE(c.state, cacodemon::spitting) << "step " << i;
    }
    put_hero(150, sky::ground);
    h.steps(2);
    EXPECT_EQ(c.state, cacodemon::spitting) << "in sight within 300 px with its cool-down full";
}

TEST_F(Caco, ItsLookFollowsTheHero)
{
    struct Case {
        const char* what;
        double hx, feet, hp;
        const char* sprite;
        double facing;
    };
    // It floats at (300, 180); the hero's origin is 16 px above his feet.
    const Case cases[] = {{"straight below", 300, sky::ground, 8, "spr_caco_float", 1},
                          {"to the left", 100, 196, 8, "spr_caco_float_side", -1},
                          {"to the right, wounded", 500, 196, 4, "spr_caco_float_side_w", 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hx, k.feet);
        auto& c = make<cacodemon>(300, 180);
        c.hp = k.hp;
        h.steps(1);
        EXPECT_EQ(c.sprite.name(), k.sprite);
        EXPECT_EQ(c.facing(), k.facing);
        c.destroy();
    }
}

TEST_F(Caco, SpitsOnceAtFullHealthAndAgainAndAgainWhenWounded)
{
    put_hero(300, sky::ground);
    auto& c = make<cacodemon>(500, 150);
    EXPECT_EQ(fireballs_of_one_spit(c), 1);
    EXPECT_EQ(c.double_atttack, 1) << "no roll at full health";

    // The mansion arena's setting: the roll cannot fail twice, so each spit is three fireballs.
    c.hp = 4;
    c.double_attack_random = 0;
    c.double_atttack = 2;
    EXPECT_EQ(fireballs_of_one_spit(c), 3);
}

TEST_F(Caco, TheFirstExtraSpitComesOneTimeInFour)
{
    put_hero(150, sky::ground);
    int extra = 0;
    constexpr int tries = 200;
    for (int i = 0; i < tries; ++i) {
        auto& c = make<cacodemon>(300, 150);
        c.hp = 4;
        c.state = cacodemon::spitting;
        c.state_counter = 64;
        h.steps(1);
        if (c.state_counter == 36) ++extra; // the end of the wind-up again
        c.destroy();
        rt::each<caco_fireball>([](caco_fireball& f) { f.destroy(); });
    }
    EXPECT_GT(extra, tries / 4 - 22);
    EXPECT_LT(extra, tries / 4 + 22);
}

TEST_F(Caco, TheFireballSpeedsUpAndPassesAnInvulnerableHero)
{
    put_hero(100, sky::ground);
    hero_now.invul = true;
    auto& f = *rt::create<caco_fireball>(300, 272, rt::layer_or_create("Monster_Effects", 78));
    EXPECT_EQ(f.dir, 180);
    h.steps(16);
    EXPECT_EQ(f.my_speed, 6);
    h.steps(26);
    ASSERT_TRUE(rt::exists<caco_fireball>()) << "it flew through the hero";
    EXPECT_LT(f.x, hero().x);
    h.steps(40);
    EXPECT_FALSE(rt::exists<caco_fireball>()) << "burst on the wall";

    hero_now.invul = false;
    rt::create<caco_fireball>(300, 272, rt::layer_or_create("Monster_Effects", 78));
    EXPECT_LT(until([] { return !rt::exists<caco_fireball>(); }, 60), 60);
    EXPECT_GT(hero().x, 90);
}

TEST_F(Caco, TheBodyBurstsOverAPitAndMayFallAndSplatOverAFloor)
{
    const rt::Layer stains = rt::find_layer("Aftereffects");
    ASSERT_TRUE(stains);
    for (int i = 0; i < 8; ++i) {
        rt::create<caco_corpse>(432, 200);
        EXPECT_FALSE(rt::exists<caco_corpse>()) << "over the pit it always bursts";
        EXPECT_EQ(rt::count<meat_gib>(), 5);
        rt::each<meat_gib>([](meat_gib& g) { g.destroy(); });
        h.steps(1);
    }
    auto splats = [&] {
        int n = 0;
        for (const rt::Still& s : rt::layer_data(stains)->stills)
            if (s.sprite.name() == "spr_caco_splat" && s.y == sky::ground) ++n;
        return n;
    };
    int fell = 0;
    for (int i = 0; i < 16; ++i) {
        const int before = splats();
        auto* c = rt::create<caco_corpse>(150, 260);
        if (!c->exists()) {
            EXPECT_EQ(rt::count<meat_gib>(), 5);
            rt::each<meat_gib>([](meat_gib& g) { g.destroy(); });
            continue;
        }
        ++fell;
        EXPECT_EQ(c->dest_y, sky::ground);
        until([] { return !rt::exists<caco_corpse>(); }, 200);
        EXPECT_EQ(splats(), before + 1) << "a splat on the floor";
    }
    EXPECT_GT(fell, 2);
    EXPECT_LT(fell, 14);
}

TEST_F(Caco, AnEliteMarkerUnderItMakesItAnEliteThatSpitsTwiceAsOften)
{
    rt::create<trigger_elite_fire>(300, 150);
    auto& c = make<cacodemon>(300, 150);
    EXPECT_GT(c.elite_type, 0);
    EXPECT_EQ(c.attack_cd_max, 180);
    EXPECT_GT(c.hp, 8) << "an elite is tougher";
    EXPECT_EQ(c.hp_threshold, 4) << "the double-shot line is drawn before the elite's extra hit points";
    EXPECT_FALSE(rt::exists<trigger_elite>()) << "the marker is taken";
}

TEST_F(Caco, DiesPayingSixteen)
{
    auto& c = make<cacodemon>(300, 150);
    h.steps(1);
    const double score = g::total_score;
    c.deliver(8, breakable::plain);
    h.steps(3);
    EXPECT_FALSE(rt::exists<cacodemon>());
    EXPECT_EQ(g::total_score - score, 16);
}

TEST_F(Caco, FilmStrip)
{
    put_hero(150, sky::ground);
    auto& c = make<cacodemon>(300, 200);
    c.hp = 4;
    c.double_attack_random = 0;
    c.double_atttack = 1;
    c.attack_cd = c.attack_cd_max;
    until([&] { return c.state == cacodemon::spitting; }, 5);
    film("caco_spit.png", 100, 100, 16, 8);
}

} // namespace
