// The viper: its slithering look's 8-px offset, its hops up ladders, its bite repeated while the hero stays
// close, and its gob that falls through the floors above the target's feet.
#include "combat/hazards.hpp"
#include "combat/terrain_classes.hpp"
#include "lair.hpp"
#include "monsters/viper/viper.hpp"
#include "monsters/viper/viper_shot.hpp"

#include <vector>

namespace {

using Viper = Lair;

viper& snake(Lair& l, double x, double feet, double facing)
{
    viper& v = l.make<viper>(x, feet - 8);
    v.xscale = facing;
    return v;
}

TEST_F(Viper, SlitheringGivesBackItsOffsetOnStoppingAndAfterAHop)
{
    // Far behind it, so that nothing but its own timer moves it.
    put_hero(60, 320);
    viper& v = snake(*this, 200, 320, 1);
    v.attack_cd = 0;
    v.enter(viper::standing);
    v.idle_walk_timer = 20;
    const double x0 = v.x;
    until([&] { return v.state == viper::slithering; }, 40);
    EXPECT_EQ(v.x, x0 + 8) << "the slithering look stands 8 px ahead";
    v.idle_walk_timer = 20;
    until([&] { return v.state == viper::standing; }, 40);
    EXPECT_EQ(v.x, x0 + 20 * 1.5) << "only the 20 steps slithered remain";

    // Up the ladder: its standing box fits the rungs; it slithers off at the top onto the shelf.
    put_hero(420, 256);
    viper& c = snake(*this, 312, 320, 1);
    c.jump_cd = c.jump_cd_max;
    c.attack_cd = 0;
    c.enter(viper::standing);
    c.idle_walk_timer = 500;
    const int n = until([&] { return c.state == viper::hopping_up; }, 40);
    ASSERT_LT(n, 40);
    EXPECT_EQ(c.destination, c.y - 64) << "all four rungs at once";
    until([&] { return c.state != viper::hopping_up; }, 80);
    EXPECT_EQ(c.state, viper::slithering);
    EXPECT_EQ(c.box().bottom, 256);
    EXPECT_EQ(c.x, 312 + 8) << "the 8 px given up for the hop come back";
}

TEST_F(Viper, BitesAHeroCloseInFrontAgainAndAgain)
{
    put_hero(222, 320);
    viper& v = snake(*this, 200, 320, 1);
    v.attack_cd = 0;
    v.enter(viper::standing);
    v.idle_walk_timer = 1000;
    std::vector<int> starts;
    int box_at = -1;
    for (int t = 0; t < 200; ++t) {
        const int before = v.state;
        put_hero(v.x + 20, 320); // the hero stays close in front, whatever its lunges do
        step();
        if (v.state == viper::biting && before != viper::biting) starts.push_back(t);
        if (box_at < 0 && rt::exists<monster_hitbox>()) {
            box_at = v.state_counter;
            const rt::Box b = rt::first<monster_hitbox>()->box(), hb = hero->box();
            EXPECT_TRUE(b.left < hb.right && hb.left < b.right && b.top < hb.bottom && hb.top < b.bottom)
                << "the bite reaches the hero";
        }
        v.attack_cd = 0; // no spitting at this range anyway; keep it out of the way
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts[1] - starts[0], 61);
    EXPECT_EQ(starts[2] - starts[1], 61);
    EXPECT_EQ(box_at, 42);
    EXPECT_GT(hits, 0);
}

TEST_F(Viper, SpitsAtAHeroAheadAndTheGobFlattensUnderALowCeiling)
{
    for (bool low : {false, true}) {
        SCOPED_TRACE(low);
        put_hero(290, 320);
        viper& v = snake(*this, 200, 320, 1);
        if (low) rt::create<wall_unstable>(224, 224);
        v.attack_cd = v.attack_cd_max;
        v.enter(viper::standing);
        v.idle_walk_timer = 1000;
        const int n = until([&] { return rt::exists<viper_shot>(); }, 120);
        ASSERT_LT(n, 120);
        EXPECT_EQ(v.state, viper::spitting);
        EXPECT_EQ(v.state_counter, 49);
        const viper_shot& s = *rt::first<viper_shot>();
        EXPECT_EQ(s.h_move, 2);
        EXPECT_EQ(s.destination, 320);
        if (low) {
            EXPECT_EQ(s.v_move, -2.5);
        } else {
            EXPECT_LE(s.v_move, -4);
        }
        h.steps(120);
        v.destroy();
        rt::each<wall_unstable>([](wall_unstable& w) { w.destroy(); });
        h.steps(1);
    }
}

TEST_F(Viper, TheGobFallsThroughPlatformsAboveItsTarget)
{
    // Dropped over the wooden platform (top 256): caught there when the target stands on it, else on the ground.
    struct Case {
        double destination, lands;
    };
    for (const Case k : {Case{256, 256}, Case{320, 320}}) {
        SCOPED_TRACE(k.destination);
        put_hero(96, 320);
        auto* s = rt::create<viper_shot>(880, 200, rt::layer_or_create("Monster_Effects", 78));
        s->v_move = 0;
        s->destination = k.destination;
        double last_y = s->y;
        for (int t = 0; t < 200 && rt::exists<viper_shot>(); ++t) {
            last_y = rt::first<viper_shot>()->y;
            h.steps(1);
        }
        EXPECT_FALSE(rt::exists<viper_shot>()) << "it burst";
        EXPECT_NEAR(last_y, k.lands, 8);
    }
}

TEST_F(Viper, FilmStrips)
{
    put_hero(290, 320);
    viper& v = snake(*this, 200, 320, 1);
    v.attack_cd = v.attack_cd_max;
    v.enter(viper::standing);
    v.idle_walk_timer = 1000;
    until([&] { return v.state == viper::spitting; }, 60);
    film("viper_spit.png", 120, 200, 10, 6);
    put_hero(v.x + 20, 320);
    until([&] { return v.state == viper::biting; }, 200);
    film("viper_bite.png", 120, 200, 10, 5);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "viper_bite.png"));
}

} // namespace
