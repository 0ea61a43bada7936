// The parasite: its tongue, its hops, hits during its flash, and the ground it digs out of.
#include "beast_yard.hpp"
#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "monsters/crawler/parasite.hpp"

namespace {
using namespace yard;

class ParasiteYard : public Yard {};

TEST_F(ParasiteYard, TheTongueReachesAtLeastItsLengthAndStingsAlongIt)
{
    struct Case {
        double ahead;
        bool invul;
        double tip_at; // where the tip comes to rest, ahead of the parasite's origin
    };
    // Root 4 px ahead. 30 px: the target is put out to 48 px, steps of round(44 / 6) = 7 reach 46.
    // 63 px: steps of round(59 / 6) = 10 reach 64, a pixel past the hero.
    const Case cases[] = {{30, false, 46}, {63, false, 64}, {63, true, 64}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ahead);
        // hero_now is shared by all the cases; without the reset, hits from one case would still
        // be counted in the next. invul has to be set after it.
        hero_now = {};
        hero_now.invul = k.invul;
        parasite& p = make<parasite>(200, ground, 1);
        put_hero(200 + k.ahead, ground);
        h.steps(1);
        // Starts the tongue directly with its root 4 px ahead, past the chance and range checks of
        // tongue_trigger.
        p.tongue_setup(4);
        double farthest = 0;
        int out_steps = 0;
        const int n = until(
            [&] {
                // Measured from p.x and only while the tongue is out, so out_steps counts the
                // steps it is seen: 6 + 10 + 3 = 19, the same as counts 72 to 90 with both ends
                // included.
                if (p.tongue) out_steps += 1, farthest = std::max(farthest, p.tongue_x - p.x);
                return p.state != parasite::tongue_attack;
            },
            200);
        EXPECT_LT(n, 200);
        EXPECT_EQ(farthest, k.tip_at);
        EXPECT_EQ(out_steps, 19) << "out over 6 steps, held 10, back over 3: out from count 72 to 90";
        EXPECT_EQ(p.tongue_y_start, p.y - 2);
        // The last two cases have the same reach. Only invul differs, so the missing hit is not a
        // tongue that fell short.
        EXPECT_EQ(hero_now.hits > 0, !k.invul);
        EXPECT_EQ(p.state, parasite::walking);
        p.destroy();
    }
}

TEST_F(ParasiteYard, TonguesOnlyAHeroAheadNearlyLevelAndNotTooClose)
{
    struct Case {
        double dx, dy;
        bool tongued;
    };
    // The parasite faces right, so a negative dx is behind it, and a negative dy is above: 20 px
    // up is still near enough to level, 40 is not.
    const Case cases[] = {{40, 0, true}, {60, -20, true}, {40, -40, false}, {15, 0, false}, {-40, 0, false}};
    parasite& p = make<parasite>(200, ground, 1);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << ", " << k.dy << " at " << p.x << ", " << p.y);
        hero().x = p.x + k.dx, hero().y = p.y + k.dy;
        bool any = false;
        // The trigger goes by chance, hence up to 2000 tries: a hero in range is all but sure to
        // set it off, and one out of range must fail every try. No step runs, so nothing moves
        // meanwhile.
        for (int i = 0; i < 2000 && !any; ++i) any = p.tongue_trigger();
        EXPECT_EQ(any, k.tongued);
    }
}

TEST_F(ParasiteYard, AWalkingParasiteHopsUpOntoALedgeAboveIt)
{
    put_hero(640, ledge_top);
    parasite& p = make<parasite>(600, ground, 1);
    p.state = parasite::walking;
    p.jump_cd = p.jump_cd_max;
    // Far more than the 60 steps allowed below, so the walk does not run out before the hop.
    p.idle_walk_timer = 1000;
    const int n = until([&] { return p.state == parasite::hopping_up; }, 60);
    ASSERT_LT(n, 60);
    // Here destination is a height for the origin, unlike the floor line of the mutant's leap: two
    // rows of 16 px above p.y.
    EXPECT_EQ(p.destination, p.y - 32) << "two rows up";
    until([&] { return p.state != parasite::hopping_up; }, 200);
    EXPECT_EQ(p.state, parasite::idle);
    EXPECT_EQ(p.box().bottom, ledge_top);
}

TEST_F(ParasiteYard, HitsDuringTheFlashAreIgnored)
{
    parasite& p = make<parasite>(300, ground, 1);
    // With its plain hit points the first blow would kill it, and there would be no second hit to
    // ignore.
    p.hp_max = p.hp = 10; // as an elite
    h.steps(1);
    p.deliver(1, 0);
    h.steps(2);
    p.deliver(1, 0);
    EXPECT_EQ(p.hp, 9) << "the second hit fell within the first one's flash";
    // Two steps after the first hit the flash still holds; with these four, six in all, it has
    // passed and the next blow counts.
    h.steps(4);
    p.deliver(1, 0);
    EXPECT_EQ(p.hp, 8);

    // A plain one dies at the first hit and leaves nothing.
    const auto kills = g::monster_kill_count;
    const rt::Ref<parasite> q = &make<parasite>(400, ground, 1);
    h.steps(1);
    q.get()->deliver(1, 0);
    h.steps(3);
    EXPECT_FALSE(q.get());
    EXPECT_EQ(g::monster_kill_count - kills, 1);
}

TEST_F(ParasiteYard, ItsGroundOpensByItselfOnlyWhenAllowed)
{
    for (bool auto_rise : {true, false}) {
        SCOPED_TRACE(auto_rise);
        auto* m = rt::create<parasite_appear0>(150, 282, rt::layer_or_create("Monsters", 100));
        // Once the ground has opened the marker is gone and m must not be read, so the wait below
        // asks this Ref.
        const rt::Ref<parasite_appear0> marker = m;
        m->xscale = -1;
        m->auto_rise = auto_rise;
        put_hero(250, ground);
        h.steps(2);
        EXPECT_EQ(m->elite_type, -1);
        EXPECT_EQ(m->active, auto_rise) << "the hero stands 100 px away, in view, nothing between";
        if (auto_rise) {
            const int n = until([&] { return !marker.get(); }, 200);
            // 8 images x 6 steps is 48; the tolerance of 2 covers the two steps already taken.
            EXPECT_NEAR(n, 8 * 6, 2) << "six steps an image of the dig-out";
            ASSERT_TRUE(rt::exists<parasite>());
            EXPECT_EQ(rt::first<parasite>()->facing(), -1);
            EXPECT_EQ(rt::first<parasite>()->x, 150);
            rt::first<parasite>()->destroy();
        } else {
            // 120 steps are more than twice the 48 of a dig-out, enough for one to show if it had
            // begun.
            h.steps(120);
            EXPECT_FALSE(m->active) << "it waits for its cue";
            m->destroy();
        }
        h.steps(1);
    }
}

TEST_F(ParasiteYard, FilmStrip)
{
    parasite& p = make<parasite>(200, ground, 1);
    put_hero(250, ground);
    h.steps(1);
    // The tongue is started by hand, so the strip does not hang on chance; the hero, 50 px ahead,
    // is within its reach.
    p.tongue_setup(4);
    film("parasite_tongue.png", 120, 150, 10, 9);
    EXPECT_TRUE(rt::exists<parasite>());
}
} // namespace
