// The fiend: its fireball and the running fire it lights, its throw and bite, and its teleport beside the hero.
#include "casters_yard.hpp"
#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/fiend/fiend_fireball.hpp"

#include <algorithm>
#include <set>

namespace {

class Fiend : public casters::Yard {};

/// Watches the columns a fireball lights: how many, and how far apart the first and last.
struct chain_seen {
    std::set<double> xs;
    void look()
    {
        rt::each<fiend_explosion>([&](fiend_explosion& e) { xs.insert(e.x); });
    }
};

TEST_F(Fiend, AFireballLandsOnTheHerosFloorAndLightsARunningChain)
{
    struct Case {
        const char* where;
        double x, y, facing, destination;
        double land_y; // the line it comes to rest on
        bool ledge;    // whether the chain runs into a ledge before its sixth column
    };
    // Thrown from high above the drop-through platform at a hero on the ground, it passes the platform; with the
    // hero on the platform it rests there. Toward the pit the chain stops at the ledge.
    const Case cases[] = {
        {"open ground", 200, 200, 1, 320, 320, false},
        {"through the platform", 790, 200, 1, 320, 320, false},
        {"on the platform", 790, 200, 1, 256, 256, false},
        {"toward the pit", 580, 250, 1, 320, 320, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        const rt::Ref<fiend_fireball> f =
            rt::create<fiend_fireball>(k.x, k.y, rt::layer_or_create("Monster_Effects", 78));
        f->xscale = k.facing;
        f->h_move = 1.5 * k.facing;
        f->destination = k.destination;
        chain_seen seen;
        double rest = -1;
        for (int i = 0; i < 300 && (rt::exists<fiend_fireball>() || rt::exists<fiend_explosion>()); ++i) {
            h.steps(1);
            if (f && f->explode > 0 && rest < 0) rest = f->box().bottom;
            seen.look();
        }
        EXPECT_EQ(rest, k.land_y);
        ASSERT_FALSE(seen.xs.empty());
        const int columns = static_cast<int>(seen.xs.size());
        EXPECT_EQ(*seen.xs.rbegin() - *seen.xs.begin(), 16 * (columns - 1)) << "16 px apart";
        if (k.ledge) {
            EXPECT_LT(columns, 6);
            EXPECT_LT(*seen.xs.rbegin(), 704) << "the last column stands on the ground";
            EXPECT_GE(*seen.xs.rbegin() + 8, 704) << "and finds no floor 8 px ahead";
        } else {
            EXPECT_EQ(columns, 6) << "80 px of fire on open floor";
        }
        EXPECT_FALSE(rt::exists<fiend_fireball>()) << "it burns out after landing";
    }
}

TEST_F(Fiend, AFireballAgainstAWallStopsFlushAndFallsStraight)
{
    const rt::Ref<fiend_fireball> f = rt::create<fiend_fireball>(990, 200, rt::layer_or_create("Monster_Effects", 78));
    f->h_move = 1.5;
    f->destination = 320;
    until([&] { return f->explode > 0; }, 300);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->box().right, 1008) << "flush with the right wall";
    EXPECT_EQ(f->box().bottom, 320);
    chain_seen seen;
    for (int i = 0; i < 40; ++i) h.steps(1), seen.look();
    EXPECT_EQ(seen.xs.size(), 1u) << "the first column, against the wall, starts no other";
}

TEST_F(Fiend, AFireballOverThePitIsGoneOnceBelowTheRoom)
{
    const rt::Ref<fiend_fireball> f = rt::create<fiend_fireball>(736, 280, rt::layer_or_create("Monster_Effects", 78));
    f->destination = 320;
    const int n = until([&] { return !rt::exists<fiend_fireball>(); }, 400);
    EXPECT_LT(n, 400) << "it does not fall and smoulder for ever";
    EXPECT_EQ(rt::count<fiend_explosion>(), 0);
}

TEST_F(Fiend, TheWizardsVariantFallsFromRestThroughPlatformsDownToItsLine)
{
    g::view_bot = 384;
    const rt::Ref<elite_wizard_fireball> f =
        rt::create<elite_wizard_fireball>(880, 150, rt::layer_or_create("Monster_Effects", 78));
    EXPECT_EQ(f->v_move, 0);
    EXPECT_EQ(f->destination, 384 - 70);
    until([&] { return f->explode > 0; }, 300);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->box().bottom, 320) << "past the platform at 256, onto the ground";
}

TEST_F(Fiend, ThrowsAfterAReadableWindUpAndItsFireHurtsTheHero)
{
    put_hero(300, 320);
    fiend& f = make<fiend>(200, 320, 1);
    f.attack_cd = f.attack_cd_max;
    f.tp_cd = 0;
    ASSERT_LT(until([&] { return f.state == fiend::throwing; }, 600), 600);
    bool early = false;
    int hurts = 0;
    while (f.state == fiend::throwing) {
        refill();
        h.steps(1);
        hurts += hero->hp < 9;
        if (f.state == fiend::throwing && f.state_counter < 52 && rt::exists<fiend_fireball>()) early = true;
    }
    EXPECT_FALSE(early) << "nothing leaves the claw before the hurl";
    hurts += hurts_over(60);
    EXPECT_GT(hurts, 0) << "the fire on the hero's floor hurts him";
}

TEST_F(Fiend, BitesAHeroAtItsSnoutAgainAndAgain)
{
    put_hero(216, 320);
    const rt::Ref<fiend> f = &make<fiend>(200, 320, 1);
    f->attack_cd = 0, f->tp_cd = 0;
    f->hp = f->hp_max = 40; // the hero's hurt shatters the air around him: let it outlast the bites
    std::vector<int> starts;
    for (int i = 0; i < 200 && f; ++i) {
        const int before = f->state;
        h.steps(1);
        refill();
        put_hero(f->x + 16, 320);
        if (f->state == fiend::biting && before != fiend::biting) starts.push_back(i);
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts[2] - starts[1], 57) << "no cool-down between bites";
}

TEST_F(Fiend, TeleportsToAFloorSpotBesideTheHeroAndIsGoneMeanwhile)
{
    put_hero(500, 320);
    fiend& f = make<fiend>(150, 320, 1);
    f.attack_cd = 0;
    const auto spots = f.teleport_spots();
    // Beside the hero on the ground, left then right at 72, 96 and 120 px; the shelf's ends are walls at 256.
    ASSERT_GE(spots.size(), 6u);
    EXPECT_EQ(spots[0].first, 428);
    EXPECT_EQ(spots[1].first, 572);
    for (const auto& s : spots) EXPECT_EQ(s.second + (f.box().bottom - f.y), 320) << "feet on the hero's floor";
    f.tp_cd = f.tp_cd_max;
    ASSERT_LT(until([&] { return f.state == fiend::teleporting; }, 10), 10);
    until([&] { return f.x < 0; }, 40);
    EXPECT_EQ(f.x, -1000) << "parked while its fire carries it";
    EXPECT_TRUE(rt::exists<fiend_tp>());
    ASSERT_LT(until([&] { return f.x > 0; }, 200), 200);
    EXPECT_NEAR(std::abs(f.x - 500), 96, 24.5) << "beside the hero";
    EXPECT_EQ(f.facing(), f.x > 500 ? -1 : 1) << "facing him";
    ASSERT_LT(until([&] { return f.state == fiend::walking; }, 100), 100);
}

TEST_F(Fiend, WithNoSpotItSearchesAgainSixtyStepsLater)
{
    // The hero last stood on a line with no floor 72-120 px beside him and no wide platform near: no spot.
    put_hero(100, 320);
    fiend& f = make<fiend>(420, 320, -1);
    f.player_grounded_y = 200;
    EXPECT_TRUE(f.teleport_spots().empty());
    f.attack_cd = 0;
    f.tp_cd = f.tp_cd_max;
    f.state_counter = 5;
    f.act(); // one walking step, as the skeleton runs it
    EXPECT_EQ(f.state, fiend::walking);
    EXPECT_EQ(f.tp_cd, f.tp_cd_max - 60);
}

TEST_F(Fiend, DiesIntoTheImpsRemainsInItsOwnColours)
{
    const rt::Class remains = rt::Class::find("imp_corpse");
    if (!remains) GTEST_SKIP() << "the imp's remains are not in this build";
    fiend& f = make<fiend>(300, 320, -1);
    h.steps(2);
    f.deliver(4, breakable::plain);
    h.steps(3);
    EXPECT_FALSE(rt::exists<fiend>());
    ASSERT_TRUE(remains.exists() || rt::exists<meat_gib>()) << "a body, or one burst at once into pieces";
    if (auto* body = static_cast<human_corpse*>(remains.first())) {
        EXPECT_EQ(body->corpse_palette, 4);
        EXPECT_EQ(body->y, 320) << "on the floor line";
    }
}

TEST_F(Fiend, FilmStripOfAThrow)
{
    put_hero(300, 320);
    fiend& f = make<fiend>(200, 320, 1);
    f.attack_cd = f.attack_cd_max;
    f.tp_cd = 0;
    until([&] { return f.state == fiend::throwing; }, 600);
    film("fiend_throw.png", 120, 200, 12, 8);
}

} // namespace
