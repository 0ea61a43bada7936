// Water laid in the developers' test room: the hero wading in, through and out, the fill below the surface and
// the deep-water zone's tentacles.
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "world/water.hpp"
#include "world/water_hazards.hpp"
#include "yard.hpp"

#include <gtest/gtest.h>

namespace {

class Water : public HeroYard {
public:
    void SetUp() override { enter("room_test", 1); }
    /// A strip of water 4 tiles wide over the courtyard floor (row 240), its surface 12 px above it.
    water1& lay(double x = 160)
    {
        auto* w = rt::create_at_depth<water1>(x, 224, 10);
        w->xscale = 4;
        w->on_create();
        return *w;
    }
};

TEST_F(Water, WadingSplashesOnceInSmallWhileMovingAndOnceOut)
{
    water1& w = lay();
    hero().x = hero().real_x = 120;
    h.steps(60);
    EXPECT_EQ(rt::count<water1_splash2>(), 0);
    h.hold("right");
    int big = 0, small_max = 0;
    for (int i = 0; i < 200 && hero().x < 260; ++i) {
        h.steps(1);
        small_max = std::max(small_max, rt::count<water1_splash1>());
        if (w.player_in_water) big = std::max(big, rt::count<water1_splash2>());
        if (i == 40) h.screenshot(MK_WORLD_SHOTS "/water_wading.png", 2);
    }
    h.release("right");
    EXPECT_EQ(big, 1) << "one big splash on the way in";
    EXPECT_GE(small_max, 1) << "small splashes while he wades";
    h.steps(3);
    EXPECT_FALSE(w.player_in_water);
    EXPECT_GE(rt::count<water1_splash2>(), 1) << "the big splash on the way out";
    EXPECT_DOUBLE_EQ(w.player_position, w.box().right - 1 - 10) << "kept 10 px inside the water's end";
}

TEST_F(Water, StandingStillInWaterMakesNoSmallSplashes)
{
    lay();
    hero().x = hero().real_x = 200;
    h.steps(30);
    int small = 0;
    for (int i = 0; i < 60; ++i) h.steps(1), small += rt::count<water1_splash1>();
    EXPECT_EQ(small, 0);
}

TEST_F(Water, TheFillReachesTheFirstWallBelowOrAViewsHeightAndNoneInsideAWall)
{
    water1& over_floor = lay();
    EXPECT_TRUE(over_floor.draw_extra);
    EXPECT_EQ(over_floor.draw_depth, 240);
    auto* in_wall = rt::create_at_depth<water1>(100, 250, 10);
    EXPECT_FALSE(in_wall->draw_extra);
    auto* over_air = rt::create_at_depth<water1>(100, -400, 10);
    EXPECT_TRUE(over_air->draw_extra);
    EXPECT_EQ(over_air->draw_depth, -400 + 216);
}

TEST_F(Water, DeepWaterRaisesTentaclesOnceUntilItRearms)
{
    auto* zone = rt::create_at_depth<water_hazard>(160, 200, 10);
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
    EXPECT_FALSE(zone->active) << "touched again within 90 steps";
    hero().x = hero().real_x = 100;
    h.steps(95);
    EXPECT_TRUE(zone->active);
}

} // namespace
