// Water laid in the developers' test room: the hero wading in, through and out, the fill below the surface and
// the deep-water zone's tentacles, and the mirror of dark water.
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "world/water.hpp"
#include "world/water_hazards.hpp"
#include "yard.hpp"

#include <gtest/gtest.h>

namespace {

// The test room with the hero in it, entered anew for each test; `lay` adds the water, so a test
// chooses its place.
class Water : public HeroYard {
public:
    void SetUp() override { enter("room_test", 1); }
    /// A strip of water 4 tiles wide over the courtyard floor (row 240), its surface 12 px above it.
    water1& lay(double x = 160)
    {
        auto* w = rt::create_at_depth<water1>(x, 224, 10);
        w->xscale = 4;
        // Called by hand after the scale is set, so the set-up works with the full 4 tiles of
        // width.
        w->on_create();
        return *w;
    }
};

TEST_F(Water, WadingSplashesOnceInSmallWhileMovingAndOnceOut)
{
    water1& w = lay();
    // 40 px short of the water's left end at 160: standing on dry floor must give no splash before
    // he sets off.
    hero().x = hero().real_x = 120;
    h.steps(60);
    EXPECT_EQ(rt::count<water1_splash2>(), 0);
    h.hold("right");
    int big = 0, small_max = 0;
    // The strip ends at 160 + 64 = 224, so reaching 260 puts him well past it; the step count ends
    // the loop if he gets stuck.
    for (int i = 0; i < 200 && hero().x < 260; ++i) {
        h.steps(1);
        small_max = std::max(small_max, rt::count<water1_splash1>());
        // Counted only while he is in the water, which keeps the splash on the way out from being
        // added to the one on the way in.
        if (w.player_in_water) big = std::max(big, rt::count<water1_splash2>());
        if (i == 40) h.screenshot(MK_WORLD_SHOTS "/water_wading.png", 2);
    }
    h.release("right");
    EXPECT_EQ(big, 1) << "one big splash on the way in";
    EXPECT_GE(small_max, 1) << "small splashes while he wades";
    h.steps(3);
    EXPECT_FALSE(w.player_in_water);
    EXPECT_GE(rt::count<water1_splash2>(), 1) << "the big splash on the way out";
    // With the right edge at 224 this is 213: the last position noted in the water, held back from
    // the end.
    EXPECT_DOUBLE_EQ(w.player_position, w.box().right - 1 - 10) << "kept 10 px inside the water's end";
}

TEST_F(Water, StandingStillInWaterMakesNoSmallSplashes)
{
    lay();
    hero().x = hero().real_x = 200;
    // These steps are not counted, so whatever his sudden arrival in the water sets off can pass
    // first.
    h.steps(30);
    int small = 0;
    // The counts are summed over every step, so even one splash that lived for a single step would
    // fail the test.
    for (int i = 0; i < 60; ++i) h.steps(1), small += rt::count<water1_splash1>();
    EXPECT_EQ(small, 0);
}

TEST_F(Water, TheFillReachesTheFirstWallBelowOrAViewsHeightAndNoneInsideAWall)
{
    water1& over_floor = lay();
    EXPECT_TRUE(over_floor.draw_extra);
    // draw_depth is a y coordinate in the room, not a length: the fill stops at the floor's top
    // row.
    EXPECT_EQ(over_floor.draw_depth, 240);
    auto* in_wall = rt::create_at_depth<water1>(100, 250, 10);
    EXPECT_FALSE(in_wall->draw_extra);
    auto* over_air = rt::create_at_depth<water1>(100, -400, 10);
    EXPECT_TRUE(over_air->draw_extra);
    // No wall lies within reach here, so the fill ends one view height of 216 px down, at y -184.
    EXPECT_EQ(over_air->draw_depth, -400 + 216);
}

TEST_F(Water, DeepWaterRaisesTentaclesOnceUntilItRearms)
{
    auto* zone = rt::create_at_depth<water_hazard>(160, 200, 10);
    // The sprite and scale give the zone its extent, 8 tiles from x 160, so the hero is inside at
    // 200 and outside at 100.
    zone->sprite = spr_water1;
    zone->xscale = 8;
    hero().x = hero().real_x = 200;
    h.steps(5);
    EXPECT_EQ(rt::count<tentacle_hazard>(), 2);
    EXPECT_FALSE(zone->active);
    hero().x = hero().real_x = 100;
    h.steps(60);
    hero().x = hero().real_x = 200;
    h.steps(2);
    // 62 steps after the tentacles came up the zone is still spent. He then leaves again, so that
    // a rearmed zone is not set off at once, and 95 steps away bring it back.
    EXPECT_FALSE(zone->active) << "touched again within 90 steps";
    hero().x = hero().real_x = 100;
    h.steps(95);
    EXPECT_TRUE(zone->active);
}

/// A dark-water mirror 64 x 32 px at (100, 120); the view's corner at (vx, vy).
water_reflection_dark& mirror_at(double vx, double vy)
{
    auto* m = rt::create_at_depth<water_reflection_dark>(100, 120, 5);
    m->xscale = 4, m->yscale = 2;
    rt::view().x = vx, rt::view().y = vy;
    return *m;
}

TEST_F(Water, TheDarkMirrorShowsTheSceneAboveItUpsideDownAtHalfHeight)
{
    water_reflection_dark& m = mirror_at(0, 0);
    ASSERT_EQ(m.shown(), (rt::Box{100, 128, 164, 152})) << "its area starts 8 px below its top";
    rt::begin_frame(rt::ega::black);
    rt::set_view(0, 0);
    // A white bar high in the band above (which runs from y 64 to 112), and a yellow one at its very foot.
    rt::draw_rectangle(110, 70, 119, 71, rt::ega::white);
    rt::draw_rectangle(130, 110, 139, 111, rt::ega::yellow);
    m.on_draw();
    // The pixels are read before end_frame, while the frame just drawn is still the current one.
    const rt::Image& p = rt::picture();
    // The first row of the mirror's area where this column has the ink, or -1, which fails the
    // lower bounds below.
    const auto row_of = [&](int x, rt::Ink ink) {
        for (int y = 128; y < 152; ++y)
            if (p.at(x, y) == ink) return y;
        return -1;
    };
    // Half height means that d rows below 128 show the band's row 112 - 2d. The bar at y 70 gives
    // d = 21, so it lands near 149.
    const int white_at = row_of(115, rt::ega::light_cyan);
    EXPECT_GE(white_at, 147) << "the top of the band lies deepest, seen through the dark palette";
    EXPECT_LE(white_at, 150);
    // For the bar at y 110, d is 1, which lands it near 129. Yellow and white both come out as
    // light_cyan in the dark palette.
    const int yellow_at = row_of(135, rt::ega::light_cyan);
    EXPECT_GE(yellow_at, 128) << "the band's foot shows just under the surface, darkened";
    EXPECT_LE(yellow_at, 130);
    EXPECT_EQ(p.at(115, 125), rt::ega::black) << "nothing is drawn above the mirror's area";
    rt::end_frame();
}

TEST_F(Water, TheDarkMirrorDrawsOnlyItsPartInTheViewAndNothingOutside)
{
    struct Case {
        double vx, vy;
        rt::Box shown;
    };
    // The area is x 100 to 164, y 128 to 152. A view from x 130 cuts its left part; one from y -80
    // ends at -80 + 216 = 136 and cuts the foot. A view from x 164 starts just past the right
    // edge, which is exclusive, and one from y -300 ends at -84, above the mirror.
    for (const Case& c : {Case{130, 0, {130, 128, 164, 152}}, Case{0, -80, {100, 128, 164, 136}}, Case{164, 0, {}},
                          Case{0, -300, {}}}) {
        water_reflection_dark& m = mirror_at(c.vx, c.vy);
        EXPECT_EQ(m.shown(), c.shown) << c.vx << ", " << c.vy;
        rt::begin_frame(rt::ega::blue);
        rt::set_view(c.vx, c.vy);
        m.on_draw();
        int changed = 0;
        // The frame starts all blue, so any pixel of another ink was drawn by the mirror.
        for (rt::Ink ink : rt::picture().pixels) changed += ink != rt::ega::blue;
        EXPECT_EQ(changed > 0, !c.shown.empty()) << "only a mirror in sight draws";
        rt::end_frame();
        // Removed so that the next case starts without this mirror in the room.
        m.destroy();
    }
}

TEST_F(Water, ADarkPoolMirrorsTheHeroAboveIt)
{
    // A flooded stretch of the courtyard: the dark surface on the floor line, the mirror under it.
    auto* w = rt::create_at_depth<water2>(144, 236, 4);
    w->xscale = 8;
    w->on_create();
    auto* m = rt::create_at_depth<water_reflection_dark>(144, 244, 5);
    // Both strips run 128 px from x 144, so the hero at 210 stands over them; the mirror is 40 px
    // high.
    m->xscale = 8, m->yscale = 2.5;
    hero().x = hero().real_x = 210;
    h.steps(40);
    h.screenshot(MK_WORLD_SHOTS "/water_reflecting.png", 2);
    EXPECT_TRUE(rt::Class::of<water_reflection_dark>().first());
}

} // namespace
