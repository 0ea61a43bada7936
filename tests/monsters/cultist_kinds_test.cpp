// The other cultists in the yard: each climbs to the hero's floor, winds up and strikes as far as its art
// reaches; the armoured one shrugs off light blows, the big one leaps and breaks in through doors, the host
// lashes its tongue, the mage raises fire under the hero and the wizard calls ice down on him.
#include "combat/elite_effects.hpp"
#include "combat/elite_markers.hpp"
#include "kinds_yard.hpp"
#include "monsters/crawler/parasite.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist3.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/cultist/cultist_host.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/cultist/cultist_wizard.hpp"
#include "monsters/shots/icicle_projectile.hpp"
#include "world/exit_door.hpp"

#include <functional>

namespace {

using yard::hero_now;
using yard::KindsYard;

struct walker_case {
    const char* kind;
    std::function<cultist&(KindsYard&, double x, double feet, double facing)> make;
};

template <class T> walker_case kind_of(const char* name)
{
    return {name, [](KindsYard& y, double x, double feet, double f) -> cultist& { return y.make<T>(x, feet, f); }};
}

const walker_case walkers[] = {kind_of<cultist2>("cultist2"), kind_of<cultist3>("cultist3"),
                               kind_of<cultist4>("cultist4"), kind_of<cultist_host>("cultist_host")};

TEST_F(KindsYard, EveryWalkingCultistClimbsTheLadderToTheHerosFloor)
{
    for (const walker_case& k : walkers) {
        SCOPED_TRACE(k.kind);
        put_hero(420, 176);
        cultist& c = k.make(*this, 270, 240, 1);
        c.chase_cd_max = 10000;
        ASSERT_LT(until([&] { return c.state == cultist::climbing_up; }, 300), 300) << "it starts at the ladder";
        const double x = c.x;
        until([&] { return c.state != cultist::climbing_up; }, 400);
        EXPECT_EQ(c.state, cultist::walking);
        EXPECT_EQ(c.box().bottom, 176) << "up on the shelf";
        EXPECT_EQ(c.x, x) << "straight up";
        c.destroy();
        h.steps(1);
    }
}

struct strike_case {
    walker_case kind;
    int touch_count; // where a touch starts the attack
    int strike;      // the count of the blow
    double reach;    // how far ahead of the origin the blow reaches
    int lasts;       // steps the blow stays
};

TEST_F(KindsYard, EachAttackWindsUpAndStrikesAsFarAsItsArt)
{
    const strike_case cases[] = {{walkers[0], 44, 70, 76, 1}, {walkers[1], 32, 55, 44, 1}, {walkers[2], 42, 64, 60, 4}};
    for (const strike_case& k : cases) {
        SCOPED_TRACE(k.kind.kind);
        cultist& c = k.kind.make(*this, 200, 240, 1);
        c.chase_cd_max = 10000;
        put_hero(203, 240);
        until([&] { return c.state == cultist::attacking; }, 20);
        ASSERT_EQ(c.state, cultist::attacking) << "a touch starts it";
        EXPECT_EQ(c.state_counter, k.touch_count);
        c.enter(cultist::attacking);
        put_hero(200 + k.reach - 4, 240);
        int at = -1, seen = 0;
        for (int n = 0; n < k.strike + 20; ++n) {
            h.steps(1);
            if (rt::Instance* b = rt::first<monster_hitbox>()) {
                if (at < 0) {
                    at = c.state_counter;
                    EXPECT_GE(b->box().right, c.x + k.reach - 8) << "the blow reaches as far as its art";
                }
                ++seen;
            }
        }
        EXPECT_EQ(at, k.strike);
        EXPECT_EQ(seen, k.lasts);
        EXPECT_GT(hero_now.hits, 0) << "a hero at the tip of its reach is hit";
        hero_now.hits = 0;
        c.destroy();
        h.steps(2);
    }
}

TEST_F(KindsYard, TheArmouredCultistShrugsOffLightBlows)
{
    put_hero(100, 240);
    auto& c = make<cultist4>(300, 240, -1);
    c.deliver(1, breakable::plain);
    h.steps(5);
    EXPECT_EQ(c.hp, 2) << "one damage only sparks";
    c.deliver(2, breakable::plain);
    h.steps(5);
    EXPECT_EQ(c.hp, 1);
}

TEST_F(KindsYard, TheBigCultistLeapsOnlyOntoAHeroAtLeapingDistance)
{
    struct Case {
        double ahead;
        bool leaps;
    };
    for (const Case k : {Case{63, false}, Case{100, true}, Case{200, false}}) {
        SCOPED_TRACE(k.ahead);
        auto& c = make<cultist3>(150, 240, 1);
        c.chase_cd_max = 10000;
        c.attack_cd = c.attack_cd_max;
        put_hero(150 + k.ahead, 240);
        const int n = until([&] { return c.state == cultist3::leaping || c.state == cultist::attacking; }, 100);
        EXPECT_EQ(c.state == cultist3::leaping, k.leaps) << "after " << n << " steps";
        c.destroy();
        h.steps(2);
    }
}

TEST_F(KindsYard, TheBigCultistsLeapHurtsInFlightAndLandsOnTheHerosFloor)
{
    auto& c = make<cultist3>(150, 240, 1);
    c.chase_cd_max = 10000;
    c.attack_cd = c.attack_cd_max;
    put_hero(250, 240);
    ASSERT_LT(until([&] { return c.state == cultist3::leaping; }, 200), 200);
    EXPECT_EQ(c.attack_dir, cultist3::leap_level);
    double highest = c.box().bottom + 0.0;
    until([&] { return c.state_counter == 60; }, 100);
    put_hero(c.x + 30, 240); // under its flight
    int slam_at = -1;
    while (c.state == cultist3::leaping) {
        h.steps(1);
        highest = std::min(highest, static_cast<double>(c.box().bottom));
        if (c.state_counter == 73) {
            EXPECT_EQ(c.box().bottom, 240) << "the feet exactly on the line";
        }
        if (slam_at < 0 && rt::exists<monster_hitbox>()) slam_at = c.state_counter;
    }
    EXPECT_EQ(highest, 230) << "a level leap rises 10 px";
    EXPECT_EQ(slam_at, 82);
    EXPECT_GT(hero_now.hits, 0);
    EXPECT_LE(c.attack_cd, c.attack_cd_max / 2);
    EXPECT_NEAR(c.x, 250 - 16, 2) << "it lands just short of where the hero stood";
}

TEST_F(KindsYard, HitsBringTheBigCultistsLeapCloser)
{
    put_hero(450, 240);
    auto& c = make<cultist3>(150, 240, -1);
    c.attack_cd = 0;
    h.steps(3);
    const double before = c.attack_cd;
    c.hit = true;
    h.steps(1);
    c.hit = false;
    EXPECT_EQ(c.attack_cd - before, 31);
}

TEST_F(KindsYard, TheBigCultistBreaksInThroughADoorAndTurnsToTheHero)
{
    for (bool with_door : {true, false}) {
        SCOPED_TRACE(with_door);
        put_hero(100, 240);
        exit_door* door = with_door ? rt::create<exit_door>(200 - 16, 240 - 48) : nullptr;
        if (door) door->active = false;
        auto* marker = rt::create<cultist3_appear1>(200, 223);
        marker->xscale = 1;
        EXPECT_TRUE(marker->visible) << "shown at once";
        marker->timers[monster_appear::wake] = 1;
        ASSERT_LT(until([] { return rt::exists<cultist3>(); }, 200), 200);
        auto* c = rt::first<cultist3>();
        EXPECT_EQ(c->state, cultist::turning) << "it first turns";
        if (door) {
            EXPECT_TRUE(door->active) << "the door behind it is usable";
        }
        until([&] { return c->state != cultist::turning; }, 20);
        EXPECT_EQ(c->facing(), -1) << "toward the hero";
        c->destroy();
        if (door) door->destroy();
        h.steps(2);
    }
}

TEST_F(KindsYard, AMarkerWithNoAppearanceOfItsOwnRaisesItsMonsterInItsShape)
{
    put_hero(60, 240);
    auto* marker = rt::create<cultist1_appear0>(250, 223);
    marker->xscale = -1;
    const rt::Ref<cultist1_appear0> m = marker;
    auto* usual = rt::create<cultist1>(-500, 223);
    EXPECT_EQ(marker->box().height(), usual->box().height()) << "its box is the cultist's, where it will stand";
    EXPECT_EQ(marker->box().bottom, 240);
    usual->destroy();
    marker->timers[monster_appear::wake] = 1;
    h.steps(2);
    ASSERT_TRUE(m->visible);
    film("cultist1_rising.png", 10, 3);
    ASSERT_LT(until([] { return rt::exists<cultist1>(); }, 100), 100);
    EXPECT_EQ(rt::first<cultist1>()->facing(), -1);
}

TEST_F(KindsYard, TheHostsTongueReachesEightyPxAheadAndHurtsAlongIt)
{
    auto& c = make<cultist_host>(200, 240, 1);
    c.chase_cd_max = 10000;
    put_hero(230, 240);
    ASSERT_LT(until([&] { return c.state == cultist_host::lashing; }, 4000), 4000);
    double farthest = 0;
    while (c.state == cultist_host::lashing) {
        h.steps(1);
        if (c.tongue) farthest = std::max(farthest, c.tongue_x - c.x);
    }
    EXPECT_NEAR(farthest, 80, 3) << "through the hero and beyond, to whole px";
    EXPECT_GT(hero_now.hits, 0);
    EXPECT_FALSE(c.tongue);
}

TEST_F(KindsYard, TheHostNeverTonguesAHeroStraightAboveIt)
{
    auto& c = make<cultist_host>(250, 240, 1);
    c.chase_cd_max = 10000;
    c.ladder_cd_max = 100000;
    hero_now.grounded = 0;
    put_hero(252, 160);
    for (int n = 0; n < 1500; ++n) {
        h.steps(1);
        put_hero(c.x + 2, 160);
        ASSERT_NE(c.state, cultist_host::lashing);
    }
}

TEST_F(KindsYard, TheMageRaisesEachColumnWhereTheHeroIsThen)
{
    put_hero(150, 240);
    auto& m = make<cultist_mage>(250, 240, -1);
    m.attack_cd = m.attack_cd_max;
    ASSERT_LT(until([&] { return m.state == cultist::attacking; }, 30), 30);
    until([&] { return m.state_counter == 50; }, 60);
    put_hero(120, 240); // he moves before the first column rises
    until([&] { return rt::exists<cultist_mage_firewall>(); }, 20);
    auto* wall = rt::first<cultist_mage_firewall>();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->x, 120);
    EXPECT_EQ(wall->y, 240) << "on the floor under him";
    until([&] { return m.state != cultist::attacking; }, 400);
    EXPECT_EQ(m.attack_cd, 0);
    // Three columns in all; each hurts only once it has risen.
    int columns = 0;
    rt::each<cultist_mage_firewall>([&](cultist_mage_firewall&) { ++columns; });
    EXPECT_GE(columns, 2);
}

TEST_F(KindsYard, AFireColumnWarnsThenBurnsForSixtySteps)
{
    const rt::Ref<cultist_mage_firewall> wall =
        rt::create<cultist_mage_firewall>(150, 240, rt::layer_or_create("Monster_Effects", 78));
    int warning = 0, burning = 0;
    while (wall.get() && warning + burning < 1000) {
        h.steps(1);
        if (rt::exists<hazard>() && !rt::exists<monster_hitbox>())
            ++burning;
        else if (wall.get())
            ++warning;
    }
    EXPECT_EQ(burning, 60);
    EXPECT_GE(warning, 90) << "a long, visible rise before it hurts";
}

TEST_F(KindsYard, TheMageDoesNotCastAtAHeroOverThinAir)
{
    hero_now.grounded = 0;
    put_hero(100, 120); // 120 px over the ground: no wall within six rows under his feet
    auto& m = make<cultist_mage>(250, 240, -1);
    m.attack_cd = m.attack_cd_max;
    h.steps(200);
    EXPECT_NE(m.state, cultist::attacking);
    hero_now.grounded = 1;
    put_hero(100, 240);
    EXPECT_LT(until([&] { return m.state == cultist::attacking; }, 30), 30);
}

TEST_F(KindsYard, TheWizardCallsEightIciclesOnTheHero)
{
    put_hero(150, 240);
    auto& w = make<cultist_wizard>(250, 240, -1);
    w.attack_cd = w.attack_cd_max;
    ASSERT_LT(until([&] { return w.state == cultist_wizard::casting; }, 200), 200);
    int made = 0;
    std::vector<rt::Id> known;
    while (w.state == cultist_wizard::casting) {
        h.steps(1);
        rt::each<icicle_projectile>([&](icicle_projectile& i) {
            if (std::find(known.begin(), known.end(), i.id()) == known.end()) {
                known.push_back(i.id());
                ++made;
                EXPECT_NEAR(i.x, hero().x, 12);
                EXPECT_EQ(i.destination_y, hero().y);
            }
        });
    }
    EXPECT_EQ(made, 8);
    EXPECT_EQ(w.state, cultist_wizard::standing);
    EXPECT_EQ(w.fireballs, w.fireballs_max);
    EXPECT_EQ(w.attack_cd, 0);
}

TEST_F(KindsYard, HitsHastenTheWizardsVolleyAndTurnItEvenWhileStanding)
{
    put_hero(150, 240);
    auto& w = make<cultist_wizard>(250, 240, -1); // facing the hero
    w.state_cd = 100000;                          // it keeps standing
    w.attack_cd = 0;
    h.steps(2);
    const double before = w.attack_cd;
    w.hit = true;
    h.steps(3);
    w.hit = false;
    EXPECT_EQ(w.attack_cd - before, 3 * 31) << "each flashing step brings the volley 31 closer";

    put_hero(350, 240); // now behind it
    w.hit = true;
    EXPECT_LT(until([&] { return w.state == cultist_wizard::turning; }, 40), 40) << "a hit from behind turns it";
    EXPECT_EQ(w.state_cd, 100000) << "while it stands";
}

TEST_F(KindsYard, AnElementalistWizardCyclesItsShotsAndLengthensItsVolleys)
{
    put_hero(150, 240);
    rt::create<trigger_elite_elementalist>(250, 223);
    auto& w = make<cultist_wizard>(250, 240, -1);
    ASSERT_EQ(w.elite_type, 13);
    EXPECT_EQ(w.fireballs_max, 10);
    EXPECT_EQ(w.fireballs, 8) << "the first volley keeps eight";
    EXPECT_EQ(w.fireball_cd_max, 21);
    w.attack_cd = w.attack_cd_max;
    ASSERT_LT(until([&] { return w.state == cultist_wizard::casting; }, 200), 200);
    h.steps(2);
    EXPECT_EQ(w.fireball_projectile, rt::Class::of<elite_shock>()) << "lightning first";
    EXPECT_EQ(w.fireballs_max, 12);
}

TEST_F(KindsYard, AnIcicleFallsThroughTheShelfUntilTheHerosHeightThenShattersOnAWall)
{
    hero_now.invul = true; // it passes through an evading hero
    put_hero(400, 240);
    const rt::Ref<icicle_projectile> i =
        rt::create<icicle_projectile>(400, 100, rt::layer_or_create("Monster_Effects", 78));
    EXPECT_TRUE(i.get()->ethereal);
    int n = 0;
    while (i.get() && n < 300) h.steps(1), ++n;
    EXPECT_FALSE(i.get());
    EXPECT_EQ(hero_now.hits, 0);
    EXPECT_GT(n, 20) << "it fell past the shelf at 176";

    // Made below the hero's height it is solid at once, and the shelf stops it.
    put_hero(400, 176);
    hero_now.invul = false;
    put_hero(200, 100);
    const rt::Ref<icicle_projectile> j =
        rt::create<icicle_projectile>(400, 150, rt::layer_or_create("Monster_Effects", 78));
    h.steps(1);
    ASSERT_TRUE(j.get());
    EXPECT_FALSE(j.get()->ethereal);
    until([&] { return !j.get(); }, 100);
    EXPECT_FALSE(j.get());
}

TEST_F(KindsYard, FilmStripsOfTheStrikes)
{
    put_hero(260, 240);
    auto& c = make<cultist2>(200, 240, 1);
    c.chase_cd_max = 10000;
    c.enter(cultist::attacking);
    film("cultist2_chain.png", 10, 9);
    c.destroy();
    auto& b = make<cultist3>(150, 240, 1);
    b.chase_cd_max = 10000;
    b.attack_cd = b.attack_cd_max;
    put_hero(250, 240);
    until([&] { return b.state == cultist3::leaping; }, 200);
    film("cultist3_leap.png", 10, 10);
    b.destroy();
    put_hero(150, 240);
    auto& m = make<cultist_mage>(250, 240, -1);
    m.attack_cd = m.attack_cd_max;
    until([&] { return m.state == cultist::attacking; }, 30);
    film("cultist_mage_cast.png", 12, 16);
    m.destroy();
    auto& w = make<cultist_wizard>(250, 240, -1);
    w.attack_cd = w.attack_cd_max;
    until([&] { return w.state == cultist_wizard::casting; }, 200);
    film("cultist_wizard_volley.png", 12, 14);
    w.destroy();
    auto& t = make<cultist_host>(200, 240, 1);
    t.chase_cd_max = 10000;
    put_hero(250, 240);
    until([&] { return t.state == cultist_host::lashing; }, 4000);
    until([&] { return t.state_counter == 70; }, 100);
    film("cultist_host_tongue.png", 10, 4);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "cultist_host_tongue.png"));
}

} // namespace

namespace {

TEST_F(KindsYard, ADeadHostReleasesItsParasiteAwayFromTheWall)
{
    struct Case {
        const char* where;
        double x, hero_x, facing;
    };
    // In the open with the hero to its right the parasite faces left; against the right wall, left as well;
    // with the hero to its left, right.
    const Case cases[] = {{"hero right", 200, 300, -1}, {"wall right", 470, 300, -1}, {"hero left", 200, 100, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        put_hero(k.hero_x, 240);
        auto& c = make<cultist_host>(k.x, 240, 1);
        h.steps(2);
        c.deliver(5, breakable::plain);
        h.steps(3);
        ASSERT_FALSE(rt::exists<cultist_host>());
        auto* p = rt::first<parasite>();
        ASSERT_TRUE(p) << "the parasite bursts out";
        EXPECT_EQ(p->facing(), k.facing);
        EXPECT_TRUE(p->jump_side);
        const double hp = p->hp;
        p->deliver(5, breakable::plain);
        EXPECT_EQ(p->hp, hp) << "it ignores hits while it flashes";
        p->destroy();
        h.steps(20);
    }
}

} // namespace

namespace {

TEST_F(KindsYard, TheHostSwipesAtAHeroStandingAgainstIt)
{
    auto& c = make<cultist_host>(200, 240, 1);
    c.chase_cd_max = 10000;
    put_hero(205, 240);
    ASSERT_LT(until([&] { return c.state == cultist_host::swiping; }, 60), 60) << "1 in 13 a step";
    until([&] { return rt::exists<monster_hitbox>(); }, 30);
    EXPECT_EQ(c.state_counter, 15);
    h.steps(20);
    EXPECT_EQ(c.state, cultist::walking);
    EXPECT_GT(hero_now.hits, 0);
}

TEST_F(KindsYard, AnEliteBigCultistHasItsLeapReadyAtOnce)
{
    rt::create<trigger_elite_fire>(150, 223);
    auto* c = rt::create<cultist3>(150, 223, rt::layer_or_create("Monsters", 100));
    ASSERT_EQ(c->elite_type, 1);
    EXPECT_EQ(c->attack_cd_max, 240);
    EXPECT_GE(c->attack_cd, c->attack_cd_max);
}

} // namespace
