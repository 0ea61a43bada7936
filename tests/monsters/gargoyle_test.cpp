// The gargoyle and its pedestal: the pedestal's rise out of the floor and its crush, the view's borders it holds
// and gives back, the statue woken at once, and the fireball's aim, bounce and ghostly start.
#include "combat/terrain_classes.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "lair.hpp"
#include "monsters/gargoyle/gargoyle.hpp"
#include "monsters/viper/viper.hpp"

#include <cmath>

namespace {

using Gargoyle = Lair;

gargoyle_pedestal& pedestal(Lair& l, double x, double y)
{
    return *rt::create<gargoyle_pedestal>(x, y, rt::layer_or_create("Gargoyles", 90));
}

// Both pedestals stand free, so each rises and takes a border unprompted. Destroying them one at a
// time, with a step after each so the release can take effect, shows that the two borders are held
// independently.
TEST_F(Gargoyle, TwoPedestalsFrameTheViewAndGiveEachBorderBackToItsOwnSide)
{
    put_hero(476, 320);
    steps(200); // the camera settles on the hero: both pedestals will be on screen
    // Read before any pedestal exists: these are the values the borders must return to, so they
    // cannot be taken later.
    const double l0 = g::view_l, r0 = g::view_r;
    // Each border ends 16 px outside its pedestal, so 352 px between the two gives 352 + 32 = 384.
    // With the view at x 100 the pedestals stand at 116 and 468 and the borders at 100 and 484.
    const double lx = rt::view().x + 16, rx = lx + 352;
    gargoyle_pedestal& left = pedestal(*this, lx, 288);
    gargoyle_pedestal& right = pedestal(*this, rx, 288);
    steps(3);
    ASSERT_TRUE(left.risen && right.risen) << "standing free, they rise at once";
    EXPECT_EQ(g::view_l, lx - 16);
    EXPECT_EQ(g::view_r, rx + 16);
    EXPECT_EQ(g::view_r - g::view_l, 384) << "exactly one view wide";
    EXPECT_TRUE(left.wall_block && left.gargoyle) << "its column and its statue";

    // The hero got past the left one after all; when it goes, the left border gets its own value back.
    put_hero(lx - 100, 320);
    left.destroy();
    step();
    EXPECT_EQ(g::view_l, l0);
    EXPECT_EQ(g::view_r, rx + 16) << "the right border stays held by the other pedestal";
    right.destroy();
    step();
    EXPECT_EQ(g::view_r, r0);
}

TEST_F(Gargoyle, ABuriedPedestalRisesOutOfTheFloorCrushingWhatStandsThere)
{
    put_hero(96, 320);
    gargoyle_pedestal& p = pedestal(*this, 200, 330);
    // It shares the pedestal's x, so it stands in the path of the rise. It must live through the
    // 15-step wait, which shows that the movement kills it and not the call to rise().
    viper& v = make<viper>(200, 312);
    steps(2);
    EXPECT_FALSE(p.risen) << "buried in the ground, it waits";
    // Called directly: a buried pedestal stays put by itself, and the step counts below run from
    // this call.
    p.rise();
    steps(14);
    EXPECT_EQ(p.y, 330) << "it waits 15 steps before it moves";
    EXPECT_TRUE(rt::exists<viper>());
    step();
    EXPECT_EQ(p.y, 327) << "3 px in its first step";
    step();
    EXPECT_EQ(p.y, 325) << "then 2 px a step";
    until([&] { return p.risen; }, 60);
    EXPECT_TRUE(p.risen);
    EXPECT_FALSE(rt::exists<viper>()) << "crushed as it came up";
    EXPECT_EQ(p.box().bottom, 320) << "standing on the floor";
    ASSERT_TRUE(rt::exists<gargoyle_inactive>());
    EXPECT_EQ(rt::first<gargoyle_inactive>()->y, p.y - 11);
    (void)v;
}

TEST_F(Gargoyle, APedestalThatLosesItsFloorIsNoCrash)
{
    put_hero(96, 320);
    // Rising, its floor taken away: it stands where it got to.
    gargoyle_pedestal& p = pedestal(*this, 200, 330);
    steps(2);
    ASSERT_TRUE(p.wall_surface);
    // Seventeen steps cover the wait and the first three moves, of 3, 2 and 2 px, so the pedestal
    // is at about y 323 and still climbing when its floor goes.
    p.rise();
    steps(17);
    p.wall_surface.get()->destroy();
    steps(5);
    EXPECT_TRUE(p.exists());
    EXPECT_TRUE(p.risen);
    // Both flags matter: risen says it settled, and go_up being false says it will not go on
    // climbing without a floor to measure against.
    EXPECT_FALSE(p.go_up);

    // Sinking over the pit, with no floor to sink into: gone 128 px below where it stood.
    const rt::Ref<gargoyle_pedestal> q = &pedestal(*this, 736, 200);
    steps(2);
    ASSERT_TRUE(q.get()->risen);
    q.get()->sink();
    // The Ref reads as null once the pedestal is gone, which is what the wait looks for; a plain
    // reference could not tell. A result of 300 would mean the limit ran out first.
    const int n = until([&] { return !q.get(); }, 300);
    EXPECT_LT(n, 300);
}

TEST_F(Gargoyle, WokenAtOnceItStillHoldsItsStonePoseThenSpitsTowardTheHero)
{
    // h_move is hero_dx / 20 held between 0.12 and 2. A hero at -100 gives -5, raised to 0.12; one
    // at 20 gives 1; one at 300 gives 15, cut to 2. A hero behind the statue therefore still gets
    // a shot out of the front.
    struct Case {
        double hero_dx, h_move;
    };
    // A twentieth of the way, at least 0.12 and at most 2, always out of its mouth.
    for (const Case k : {Case{-100, 0.12}, Case{20, 1}, Case{300, 2}}) {
        SCOPED_TRACE(k.hero_dx);
        put_hero(200 + k.hero_dx, 320);
        auto* statue = rt::create<gargoyle_inactive>(200, 309, rt::layer_or_create("Monsters", 100));
        statue->spawn();
        ASSERT_TRUE(rt::exists<gargoyle>());
        gargoyle& g = *rt::first<gargoyle>();
        EXPECT_EQ(g.state, gargoyle::rising);
        steps(59);
        EXPECT_EQ(g.image, 0) << "still stone";
        const int n = until([&] { return rt::exists<gargoyle_fireball>(); }, 200);
        // At least 60 steps must follow the 59 already run, so no fireball may appear earlier than
        // 119 steps after waking.
        EXPECT_GE(n, 120 - 60);
        ASSERT_TRUE(rt::exists<gargoyle_fireball>());
        EXPECT_NEAR(rt::first<gargoyle_fireball>()->h_move, k.h_move, 1e-9);
        // The next case finds its gargoyle and fireball with rt::first and rt::exists, so
        // leftovers from this one would be measured in their place.
        g.destroy();
        rt::each<gargoyle_fireball>([](gargoyle_fireball& f) { f.destroy(); });
        steps(2);
    }
}

TEST_F(Gargoyle, AFireballBouncesOnceItHasTouchedAWallAndFallsThroughFloorsUntilThen)
{
    put_hero(96, 320);
    for (bool ghost : {true, false}) {
        SCOPED_TRACE(ghost);
        auto* f = rt::create<gargoyle_fireball>(600, 200, rt::layer_or_create("Monster_Effects", 78));
        // Set by hand so that the two runs differ in this flag alone; start, layer and sideways
        // speed are the same.
        f->ethereal = ghost;
        f->h_move = 0.5;
        double lowest = 0, first_up = 0;
        int steps_lived = 0;
        for (; steps_lived < 950 && rt::exists<gargoyle_fireball>(); ++steps_lived) {
            h.steps(1);
            // f is a raw pointer and the step may have ended the fireball, so its existence is
            // checked again before f is read.
            if (!rt::exists<gargoyle_fireball>()) break;
            lowest = std::max(lowest, f->y);
            // Keeps the first upward speed, negative because y grows downward. Zero stands for
            // "not yet", so a fireball that never bounces leaves 0 and fails the check below -1.
            if (first_up == 0 && f->v_move < 0) first_up = f->v_move;
        }
        if (ghost) {
            EXPECT_GT(lowest, 330) << "through the ground";
        } else {
            EXPECT_LT(lowest, 324) << "it stays on the ground";
            EXPECT_LT(first_up, -1) << "and bounces";
            // The loop allows 950 steps, so 900 or fewer shows that the fireball ended by itself
            // and was not merely cut off by the loop.
            EXPECT_LE(steps_lived, 900);
        }
        rt::each<gargoyle_fireball>([](gargoyle_fireball& b) { b.destroy(); });
        h.steps(1);
    }
}

TEST_F(Gargoyle, DiesIntoCrumblingStoneAndPaysAPlainScore)
{
    put_hero(96, 320);
    auto* statue = rt::create<gargoyle_inactive>(300, 309, rt::layer_or_create("Monsters", 100));
    statue->spawn();
    gargoyle& g = *rt::first<gargoyle>();
    // The score is a running total, so the reward is checked as a difference from here.
    const double before = g::current_score;
    g.damage = 8;
    g.take_damage();
    h.steps(3);
    EXPECT_FALSE(rt::exists<gargoyle>());
    EXPECT_TRUE(rt::exists<gargoyle_corpse>());
    EXPECT_EQ(g::current_score - before, 16);
}

TEST_F(Gargoyle, ARifleBulletFromEitherSideMeetsTheGargoyleBeforeThePedestalsColumn)
{
    put_hero(420, 320); // the view on the pedestal: a bullet off screen is gone
    gargoyle_pedestal& p = pedestal(*this, 500, 288);
    steps(3);
    ASSERT_TRUE(p.risen && p.wall_block && p.gargoyle);
    static_cast<gargoyle_inactive*>(p.gargoyle.get())->spawn();
    ASSERT_TRUE(rt::exists<gargoyle>());
    gargoyle& g = *rt::first<gargoyle>();
    steps(200); // awake, out of its stone pose
    const double mid = (g.box().top + g.box().bottom) / 2.0;
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        // Read afresh for each side, because the first bullet has already taken a point when the
        // second is fired.
        const double hp = g.hp;
        // Side 1 starts at x 440 and flies right, side -1 at 560 and flies left, both level with
        // the middle of the gargoyle's box. The column stands in the same place, so a bullet
        // stopped by it would leave hp unchanged.
        auto* b = rt::create<rifle_bullet>(500 - 60 * side, mid, rt::layer_or_create("Monsters", 100));
        b->shot_side = side;
        b->aim_from_side();
        steps(14);
        EXPECT_EQ(g.hp, hp - 1) << "the bullet stopped on the stone it sits in";
    }
}

TEST_F(Gargoyle, FilmStrip)
{
    put_hero(290, 320);
    gargoyle_pedestal& p = pedestal(*this, 200, 330);
    p.rise();
    film("gargoyle_pedestal_rise.png", 100, 150, 10, 5);
    until([&] { return p.risen; }, 60);
    steps(2);
    if (auto* s = rt::first<gargoyle_inactive>()) s->spawn();
    // The null check comes first because the condition may run while no gargoyle exists.
    until([&] { return rt::first<gargoyle>() && rt::first<gargoyle>()->state == gargoyle::spitting; }, 400);
    film("gargoyle_spit.png", 100, 150, 12, 6);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "gargoyle_spit.png"));
}

} // namespace
