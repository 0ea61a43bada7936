// The hangers: the claw that reaches just to the hero's height and must grip three steps in a row, the tongue that
// knocks the hero away once, the bite, and the splat left on the surface they hung from.
#include "combat/hazards.hpp"
#include "combat/hero_effects.hpp"
#include "lair.hpp"
#include "monsters/hanger/hangers.hpp"
#include "runtime/layer.hpp"

namespace {

using Hangers = Lair;

TEST_F(Hangers, TheClawReachesTheHerosHeightButNotBeyondItsColumn)
{
    struct Case {
        double below;
        bool attacks;
    };
    for (const Case k : {Case{60, true}, Case{200, false}}) {
        SCOPED_TRACE(k.below);
        put_hero(200, 320);
        c_hanger& c = make<c_hanger>(200, hero->y - k.below);
        int deepest = 0;
        for (int t = 0; t < 60; ++t) {
            step();
            if (auto* claw = rt::first<c_hanger_claw>()) deepest = std::max(deepest, static_cast<int>(claw->y - c.y));
        }
        EXPECT_EQ(c.state == c_hanger::claw_down, k.attacks);
        if (k.attacks) {
            EXPECT_EQ(c.claw_range, k.below - 11);
            EXPECT_EQ(deepest, k.below) << "the claw stops at the hero's origin line";
            EXPECT_GT(hits, 0) << "and grips him";
            c.damage = 5;
            c.take_damage();
            h.steps(3);
            EXPECT_FALSE(rt::exists<c_hanger_claw>()) << "the claw goes with its hanger";
        } else {
            EXPECT_FALSE(rt::exists<c_hanger_claw>());
            c.destroy();
        }
        h.steps(2);
    }
}

TEST_F(Hangers, ItsTeethHurtOnlyWhileTheClawIsHome)
{
    for (bool claw_out : {false, true}) {
        SCOPED_TRACE(claw_out);
        c_hanger& c = make<c_hanger>(200, 290);
        c.attack_cd = 0;
        if (claw_out) c.enter(c_hanger::claw_down); // the claw just out: it grips only after three steps
        hits = 0;
        put_hero(200, 314); // his head in the 12 x 6 box under its teeth
        step();
        EXPECT_EQ(hits, claw_out ? 0 : 1);
        c.destroy();
        h.steps(2);
        hero->invul = false;
        hero->hit_cd = hero->hit_cd_max;
    }
}

TEST_F(Hangers, AGripHurtsOnlyAfterThreeStepsInARow)
{
    struct Case {
        const char* touches; // one letter a step: x in contact, . away
        int hurt;
    };
    const Case cases[] = {{"xx..xx..", 0}, {"xxx.....", 1}, {"x.x.x.x.", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.touches);
        c_hanger& c = make<c_hanger>(300, 200);
        c.attack_cd = 0; // it stays idle; the claw hangs where the test puts it
        c.claw_y = 60;
        auto* claw = rt::create<c_hanger_claw>(300, 260, rt::layer_or_create("Monster_Effects", 78));
        claw->parent = &c;
        hits = 0;
        put_hero(100, 320);
        step();
        for (const char* p = k.touches; *p; ++p) {
            if (*p == 'x')
                put_hero(300, 276);
            else
                put_hero(100, 320);
            step();
        }
        EXPECT_EQ(hits, k.hurt);
        c.destroy();
        h.steps(3);
        hero->invul = false;
        hero->hit_cd = hero->hit_cd_max;
    }
}

TEST_F(Hangers, TheTongueKnocksTheHeroAwayOnceAndTheBiteComesToWhoeverTouchesIt)
{
    put_hero(90, 320);
    wall_hanger& w = make<wall_hanger>(24, 304);
    const int n = until([&] { return w.state == wall_hanger::tongue_out; }, 10);
    ASSERT_LT(n, 10) << "ready at creation, the hero 66 px ahead in its strip";
    const double x0 = hero->x;
    until([&] { return rt::exists<player_push>(); }, 60);
    ASSERT_TRUE(rt::exists<player_push>());
    EXPECT_EQ(rt::first<player_push>()->x_push, 12);
    steps(20);
    EXPECT_GT(hero->x, x0 + 10) << "the push carries the hero away from the wall";
    EXPECT_EQ(hits, 1);
    until([&] { return w.state == wall_hanger::idle; }, 200);
    EXPECT_EQ(w.attack_cd, 0);

    // Cooling down, it still bites a hero who touches it; the bite brings the tongue half-way back.
    put_hero(22, 320);
    const int b = until([&] { return w.state == wall_hanger::biting; }, 5);
    ASSERT_LT(b, 5);
    until([&] { return rt::exists<monster_hitbox>(); }, 40);
    EXPECT_EQ(w.state_counter, 14);
    until([&] { return w.state == wall_hanger::idle; }, 40);
    EXPECT_EQ(w.attack_cd, 120);
}

TEST_F(Hangers, MostDeathsLeaveASplatOnTheWall)
{
    const rt::Layer stains = rt::find_layer("Aftereffects");
    ASSERT_TRUE(stains);
    auto stills = [&] { return rt::world().layer_data(stains)->stills.size(); };
    const auto before = stills();
    for (int i = 0; i < 100; ++i) {
        auto* c = rt::create<wall_hanger_corpse>(26, 315, rt::layer_or_create("Monsters", 100));
        c->xscale = 1;
        h.steps(2);
    }
    const auto made = stills() - before;
    EXPECT_GT(made, 40u) << "about 3 in 5";
    EXPECT_LT(made, 80u);
    // Away from any wall nothing is left.
    const auto at = stills();
    for (int i = 0; i < 20; ++i) rt::create<wall_hanger_corpse>(500, 200, rt::layer_or_create("Monsters", 100));
    h.steps(2);
    EXPECT_EQ(stills(), at);
}

TEST_F(Hangers, FilmStrips)
{
    put_hero(300, 320);
    c_hanger& c = make<c_hanger>(300, 210);
    until([&] { return c.state == c_hanger::claw_down; }, 10);
    film("c_hanger_claw.png", 200, 150, 10, 4);
    put_hero(100, 320);
    make<wall_hanger>(24, 304);
    film("wall_hanger_tongue.png", 0, 200, 12, 3);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "wall_hanger_tongue.png"));
}

} // namespace
