// The acid spitter: which way it spits from where the hero stands, the glob that comes down on the hero's floor,
// the puddle that burns and dries over its own life, and the coffin a spitter bursts out of.
#include "combat/hazards.hpp"
#include "lair.hpp"
#include "monsters/acid/acid_spitter.hpp"

namespace {

using AcidSpitter = Lair;

TEST_F(AcidSpitter, SpitsTheWayTheHeroLiesAndTheGlobComesDownOnHisFloor)
{
    struct Case {
        const char* where;
        double x, feet, facing, hero_x, hero_feet;
        int state;       // -1: it never spits
        double lo, hi;   // attack_direction
        double puddle_y; // its puddle: on a ground wall's top line, or a row above a platform
    };
    const Case cases[] = {
        {"below, ahead", 560, 256, 1, 640, 320, acid_spitter::spitting_sideways, 1.33, 2, 320},
        {"above", 880, 320, 1, 893, 256, acid_spitter::spitting_vertically, 3, 3, 255},
        {"below", 880, 256, -1, 880, 320, acid_spitter::spitting_vertically, 4, 4, 320},
        {"below, behind", 560, 256, -1, 640, 320, -1, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        put_hero(k.hero_x, k.hero_feet);
        acid_spitter& s = make<acid_spitter>(k.x, k.feet - 17);
        s.xscale = k.facing;
        s.attack_cd = s.attack_cd_max;
        s.state_cd = 100000;
        s.turning_rate = 100000; // a turn would spoil the case
        const int n = until([&] { return s.state >= acid_spitter::spitting_sideways; }, 400);
        if (k.state < 0) {
            EXPECT_EQ(n, 400) << "a hero below and behind is never spat at";
        } else {
            ASSERT_LT(n, 400);
            if (k.hero_feet < k.feet) {
                EXPECT_LE(n, 8) << "a hero above draws a spit at once, without the 1 in 41";
            }
            EXPECT_EQ(s.state, k.state);
            EXPECT_GE(s.attack_direction, k.lo);
            EXPECT_LE(s.attack_direction, k.hi);
            until([&] { return rt::exists<acid_shot>(); }, 60);
            ASSERT_TRUE(rt::exists<acid_shot>()) << "released at count 53";
            until([&] { return rt::exists<acid_puddle>(); }, 200);
            ASSERT_TRUE(rt::exists<acid_puddle>());
            EXPECT_EQ(rt::first<acid_puddle>()->y, k.puddle_y);
            EXPECT_FALSE(rt::exists<acid_shot>()) << "the glob is gone";
        }
        s.destroy();
        rt::each<acid_puddle>([](acid_puddle& p) { p.destroy(); });
        h.steps(2);
    }
}

TEST_F(AcidSpitter, ItsFirstSpitWaitsOutTheCoolDownItWasMadeWith)
{
    // As it comes it is half cooled down; a script that sets 0 (the works' flooded floor) has it wait the whole of
    // it, even at a hero above, who is spat at without the chance.
    for (const double made_with : {-1.0, 0.0}) {
        SCOPED_TRACE(made_with);
        put_hero(893, 256);
        acid_spitter& s = make<acid_spitter>(880, 320 - 17);
        s.xscale = 1;
        if (made_with >= 0) s.attack_cd = made_with;
        const int wait = int(s.attack_cd_max - s.attack_cd);
        s.state_cd = 100000;
        s.turning_rate = 100000;
        const int n = until([&] { return s.state >= acid_spitter::spitting_sideways; }, 400);
        EXPECT_GE(n, wait);
        EXPECT_LE(n, wait + 3);
        s.destroy();
        rt::each<acid_shot>([](acid_shot& a) { a.destroy(); });
        h.steps(2);
    }
}

TEST_F(AcidSpitter, APuddleBurnsAndDriesOverItsOwnLife)
{
    for (int life : {120, 480}) {
        SCOPED_TRACE(life);
        put_hero(300, 320);
        auto* p = rt::create<acid_puddle>(300, 320, rt::layer_or_create("Monster_Effects", 78));
        p->life_time = life;
        hits = 0;
        step();
        EXPECT_EQ(hits, 1) << "it hurts the hero who stands in it";
        put_hero(96, 320);
        h.steps(life / 2 - 1);
        ASSERT_TRUE(rt::exists<acid_puddle>());
        EXPECT_EQ(static_cast<int>(p->image), p->frame_count() / 2) << "half dried at half its life";
        h.steps(life / 2);
        EXPECT_FALSE(rt::exists<acid_puddle>());
        hero->invul = false;
        hero->hit_cd = hero->hit_cd_max;
    }
}

TEST_F(AcidSpitter, ItsSkinBurnsOnTouch)
{
    acid_spitter& s = make<acid_spitter>(400, 303);
    s.attack_cd = 0;
    put_hero(400, 320);
    step();
    EXPECT_EQ(hits, 1);
}

TEST_F(AcidSpitter, ABurstingCoffinLetsOutASpitterSoonerUnlessTheHeroStandsOnIt)
{
    struct Case {
        bool on_lid;
        int lo, hi;
    };
    for (const Case k : {Case{false, 58, 62}, Case{true, 118, 122}}) {
        SCOPED_TRACE(k.on_lid);
        put_hero(k.on_lid ? 500 : 420, 320);
        auto* c = rt::create<acid_coffin_appear>(500, 303, rt::layer_or_create("Monsters", 100));
        c->xscale = -1;
        c->timers[monster_appear::wake] = 1;
        const int n = until([&] { return rt::exists<acid_spitter>(); }, 200);
        EXPECT_GE(n, k.lo);
        EXPECT_LE(n, k.hi);
        ASSERT_TRUE(rt::exists<acid_spitter>());
        acid_spitter& s = *rt::first<acid_spitter>();
        EXPECT_EQ(s.x, 498) << "2 px along its facing";
        EXPECT_EQ(s.facing(), -1);
        EXPECT_TRUE(s.spawner == rt::Class::of<acid_coffin_appear>());
        EXPECT_FALSE(rt::exists<acid_coffin_appear>());
        s.destroy();
        h.steps(6);
    }
}

TEST_F(AcidSpitter, FilmStrip)
{
    put_hero(640, 320);
    acid_spitter& s = make<acid_spitter>(560, 239);
    s.attack_cd = s.attack_cd_max;
    s.state_cd = 100000;
    until([&] { return s.state == acid_spitter::spitting_sideways; }, 400);
    film("acid_spitter_spit.png", 460, 150, 12, 8);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "acid_spitter_spit.png"));
}

} // namespace
