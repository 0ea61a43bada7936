// The lich: it mends the most wounded ally, its shot speeds up and follows the hero's height, and it blinks
// only to open floor 100-320 px from the hero.
#include "casters_yard.hpp"
#include "combat/hazards.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/lich/lich.hpp"

#include <cmath>

namespace {

class Lich : public casters::Yard {};

TEST_F(Lich, HealsTheAllyThatMissesTheMostHitPoints)
{
    put_hero(96, 320);
    lich& l = make<lich>(400, 320, -1);
    l.attack_cd = 0, l.tp_cd = 0;
    // Two wounded allies, the less wounded met first; a summoned one missing more is left out of the first choice.
    cultist1& scratched = make<cultist1>(300, 320, 1);
    cultist1& torn = make<cultist1>(500, 320, 1);
    scratched.hp_max = 4, scratched.hp = 3;
    torn.hp_max = 8, torn.hp = 5;
    for (cultist1* c : {&scratched, &torn}) c->chase_cd_max = 10000;
    EXPECT_EQ(l.heal_choice(360, false), &torn);
    EXPECT_EQ(l.heal_amount, 3);
    l.heal_cd = l.heal_cd_max;
    ASSERT_LT(until([&] { return l.state == lich::healing || l.state == lich::turning; }, 60), 60);
    EXPECT_EQ(l.state, lich::turning) << "the target is behind it: it turns first";
    ASSERT_LT(until([&] { return l.state == lich::healing; }, 20), 20);
    until([&] { return rt::exists<monster_heal>(); }, 60);
    until([&] { return !rt::exists<monster_heal>(); }, 30);
    EXPECT_EQ(torn.hp, 8) << "four mended, up to its most";
    EXPECT_EQ(scratched.hp, 3);
    ASSERT_LT(until([&] { return l.state == lich::standing; }, 60), 60);
    EXPECT_EQ(l.heal_cd, 0);
}

TEST_F(Lich, WithNobodyToHealItTriesAgainThirtyStepsLater)
{
    lich& l = make<lich>(400, 320, -1);
    l.attack_cd = 0, l.tp_cd = 0;
    l.heal_cd = l.heal_cd_max;
    h.steps(2);
    EXPECT_EQ(l.state, lich::standing);
    EXPECT_LE(l.heal_cd, l.heal_cd_max - 28);
}

TEST_F(Lich, ItsShotSpeedsUpAndBendsTowardTheHerosHeight)
{
    put_hero(560, 256); // on the shelf, above the shot's line
    const rt::Ref<lich_fireball> s = rt::create<lich_fireball>(250, 310, rt::layer_or_create("Monster_Effects", 78));
    s->xscale = 1;
    h.steps(1);
    const double y0 = s->y, speed0 = s->x_speed;
    EXPECT_NEAR(speed0, 0.5, 0.11);
    h.steps(60);
    ASSERT_TRUE(s);
    EXPECT_GT(s->x_speed, speed0 + 1.5) << "faster and faster";
    EXPECT_LT(s->y, y0) << "drifting up toward the hero";
    g::monster_pause = true;
    const double x = s->x, speed = s->x_speed;
    h.steps(20);
    EXPECT_EQ(s->x, x);
    EXPECT_EQ(s->x_speed, speed) << "paused, it hangs and keeps its speed";
    g::monster_pause = false;
}

TEST_F(Lich, TeleportsOnlyToOpenFloorAwayFromItselfAndNearTheHero)
{
    put_hero(500, 320);
    lich& l = make<lich>(300, 320, 1);
    // A crate-like breakable on the floor and a hazard patch: neither spot is ever chosen.
    auto* crate = rt::create<breakable>(364, 320);
    crate->sprite = rt::Sprite::find("spr_hazard");
    auto* burn = rt::create<hazard>(220, 300);
    const auto points = l.teleport_points();
    ASSERT_FALSE(points.empty());
    EXPECT_LE(points.size(), 29u);
    for (const auto& [px, py] : points) {
        SCOPED_TRACE(px);
        const double to_hero = std::hypot(px - 500, py - hero->y);
        EXPECT_GT(to_hero, 100);
        EXPECT_LT(to_hero, 320);
        EXPECT_GT(std::hypot(px - l.x, py - l.y), 60);
        EXPECT_NE(px, 364) << "not on the crate";
        EXPECT_FALSE(l.place_meeting<hazard>(px, py));
    }
    burn->destroy();
    l.tp_cd = l.tp_cd_max;
    l.attack_cd = 0, l.heal_cd = 0;
    ASSERT_LT(until([&] { return l.state == lich::teleporting; }, 5), 5);
    ASSERT_LT(until([&] { return l.x < 0; }, 30), 30);
    ASSERT_LT(until([&] { return l.state == lich::standing; }, 200), 200);
    EXPECT_EQ(l.box().bottom, 320) << "set down standing on the floor";
}

TEST_F(Lich, TurnsToAHeroBehindItAndStopsWhereAWalkWouldTurnIt)
{
    put_hero(96, 320);
    lich& l = make<lich>(400, 320, 1);
    l.attack_cd = 0, l.heal_cd = 0, l.tp_cd = 0;
    ASSERT_LT(until([&] { return l.state == lich::turning; }, 60), 60);
    until([&] { return l.state != lich::turning; }, 20);
    EXPECT_EQ(l.facing(), -1);
    // Walking toward the far hero, it meets the pit's edge: it stands instead and its teleport comes closer.
    put_hero(990, 320);
    lich& w = make<lich>(690, 320, 1);
    w.attack_cd = 0, w.heal_cd = 0, w.tp_cd = 0;
    w.tp_cd_max = 100000; // no teleport out of it in this test
    w.state = lich::walking;
    const int n = until([&] { return w.state == lich::standing; }, 400);
    ASSERT_LT(n, 400);
    EXPECT_GE(w.tp_cd, 60);
    EXPECT_LE(w.x, 704);
}

TEST_F(Lich, DiesIntoItsCorpseThatBurstsAndCollapses)
{
    lich& l = make<lich>(400, 320, -1);
    h.steps(2);
    l.deliver(4, breakable::plain);
    h.steps(3);
    EXPECT_FALSE(rt::exists<lich>());
    ASSERT_TRUE(rt::exists<lich_corpse>());
    EXPECT_GE(rt::count<meat_gib>(), 3);
    EXPECT_EQ(rt::first<lich_corpse>()->y, 320) << "on the floor line";
    until([&] { return !rt::exists<lich_corpse>(); }, 80);
    EXPECT_FALSE(rt::exists<lich_corpse>());
}

TEST_F(Lich, FilmStripOfACast)
{
    put_hero(300, 320);
    lich& l = make<lich>(180, 320, 1);
    l.heal_cd = 0, l.tp_cd = 0;
    l.attack_cd = l.attack_cd_max;
    until([&] { return l.state == lich::casting; }, 600);
    film("lich_cast.png", 100, 200, 12, 7);
}

} // namespace
