// The egg-born crawlers: a maggot falling through the floors above the hero, bold after six seconds, the green
// maggot's burst, the leech's turn before it re-aims, the spider sliding along a floor and stacked spiders
// spreading, and the eggs and the spider marker that bring them.
#include "combat/hazards.hpp"
#include "lair.hpp"
#include "monsters/crawler/leech.hpp"
#include "monsters/crawler/maggot.hpp"
#include "monsters/crawler/spider1.hpp"

#include <cmath>

namespace {

using Crawlers = Lair;

TEST_F(Crawlers, AFallingMaggotPassesThePlatformsAboveTheHeroAndTurnsOnLanding)
{
    struct Case {
        double hero_feet, lands;
    };
    // Dropped over the wooden platform (top 256), with the hero on it or on the ground below it.
    for (const Case k : {Case{256, 256}, Case{320, 320}}) {
        SCOPED_TRACE(k.hero_feet);
        put_hero(800, k.hero_feet);
        maggot1& m = make<maggot1>(880, 180);
        m.xscale = 1;
        ASSERT_EQ(m.state, maggot::falling) << "nothing under it";
        m.destination = hero->box().bottom;
        until([&] { return m.state == maggot::landing; }, 200);
        EXPECT_EQ(m.box().bottom, k.lands);
        until([&] { return m.state == maggot::crawling; }, 60);
        EXPECT_EQ(m.facing(), -1) << "every landing turns it around";
        m.destroy();
        h.steps(2);
    }
}

TEST_F(Crawlers, AMaggotTurnsAtLedgesUntilItGrowsBold)
{
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold);
        put_hero(100, 320);
        maggot1& m = make<maggot1>(940, 249);
        m.xscale = 1;
        if (bold) m.fall_cd = m.fall_cd_max;
        int fell = 0, turned = 0;
        for (int t = 0; t < 200; ++t) {
            step();
            fell += m.state == maggot::falling;
            turned += m.state == maggot::turning;
        }
        EXPECT_EQ(fell > 0, bold) << "only a bold one walks off the platform's end";
        if (!bold) {
            EXPECT_GT(turned, 0);
        }
        m.destroy();
        h.steps(2);
    }
}

TEST_F(Crawlers, TheGreenMaggotBurstsEvenIfTheHeroStepsAway)
{
    put_hero(420, 320);
    maggot2& m = make<maggot2>(400, 313);
    m.xscale = 1;
    const double kills = g::monster_kill_count;
    const int n = until([&] { return m.state == maggot::attacking; }, 20);
    ASSERT_LT(n, 20);
    put_hero(100, 320);
    until([&] { return !rt::exists<maggot2>(); }, 200);
    EXPECT_FALSE(rt::exists<maggot2>());
    ASSERT_TRUE(rt::exists<monster_hitbox>()) << "its thorns outlive it";
    EXPECT_EQ(rt::first<monster_hitbox>()->box().right - rt::first<monster_hitbox>()->box().left, 64);
    EXPECT_EQ(g::monster_kill_count - kills, 1) << "the kill counts";
    h.steps(5);
    EXPECT_FALSE(rt::exists<monster_hitbox>()) << "for five steps";
}

TEST_F(Crawlers, ALeechTurnsForTheHeroBehindItThenDriftsAtHim)
{
    put_hero(100, 320);
    leech& l = make<leech>(200, 250);
    step();
    EXPECT_EQ(l.state, leech::turning);
    const int n = until([&] { return l.state == leech::chasing; }, 30);
    EXPECT_EQ(n, 12) << "a turn lasts 12 steps";
    EXPECT_EQ(l.facing(), -1);
    until([&] { return l.x_speed != 0; }, 30);
    EXPECT_LT(l.x_speed, 0);
    EXPECT_GT(l.y_speed, 0);
    EXPECT_NEAR(std::hypot(l.x_speed, l.y_speed), 0.5, 1e-9);
    until([&] { return hits > 0; }, 600);
    EXPECT_GT(hits, 0) << "it reaches him and bites by touch";
}

TEST_F(Crawlers, ASpiderSlidesAlongTheFloorAndStackedSpidersSpreadApart)
{
    put_hero(200, 320);
    spider1& s = make<spider1>(300, 313);
    s.enter(spider1::moving);
    s.state_counter = 2;
    s.x_speed = 0.6, s.y_speed = 0.5; // diagonally into the floor
    step();
    EXPECT_EQ(s.y_speed, 0);
    EXPECT_EQ(s.x_speed, -0.8) << "at full speed toward the hero's side";
    s.destroy();

    spider1& upper = make<spider1>(500, 200);
    spider1& lower = make<spider1>(500, 204);
    upper.enter(spider1::moving), lower.enter(spider1::moving);
    upper.state_counter = lower.state_counter = 70;
    upper.x_speed = upper.y_speed = lower.x_speed = lower.y_speed = 0;
    step();
    EXPECT_TRUE(upper.bumped);
    EXPECT_FALSE(lower.bumped);
    EXPECT_LT(lower.state_counter, 20) << "the lower one moves up to 60 steps longer";
    steps(2);
    EXPECT_EQ(upper.state, spider1::idle) << "the upper one stops within 2 steps";
    EXPECT_EQ(lower.state, spider1::moving);
}

TEST_F(Crawlers, EggsHatchTheirKindAndTheSpiderMarkerWakesByItself)
{
    put_hero(300, 320);
    rt::Class::find("maggot1_egg").create(340, 312, rt::layer_or_create("Monsters", 100));
    const int n = until([&] { return rt::exists<maggot1>(); }, 200);
    EXPECT_LT(n, 200);

    auto* marker = rt::create<spider1_appear0>(380, 280, rt::layer_or_create("Monsters", 100));
    EXPECT_EQ(marker->elite_type, -1);
    const int m = until([&] { return rt::exists<spider1>(); }, 300);
    EXPECT_LT(m, 300) << "the hero near and in plain sight";
}

TEST_F(Crawlers, FilmStrips)
{
    put_hero(430, 320);
    maggot1& m = make<maggot1>(400, 313);
    m.xscale = 1;
    until([&] { return m.state == maggot::attacking; }, 40);
    film("maggot1_bite.png", 300, 200, 8, 8);
    put_hero(430, 320);
    maggot2& g = make<maggot2>(400, 313);
    g.xscale = 1;
    until([&] { return g.state == maggot::attacking; }, 40);
    film("maggot2_burst.png", 300, 200, 8, 8);
    make<spider1>(300, 250);
    make<leech>(480, 250);
    film("spider_leech.png", 250, 150, 8, 10);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "spider_leech.png"));
}

} // namespace
