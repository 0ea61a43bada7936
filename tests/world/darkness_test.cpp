// Darkness in the developers' test room: the on trigger closes the view in round the hero, the off trigger opens it
// up, and the picture shows full light only round him.
#include "combat/core_link.hpp"
#include "core/transition_fade.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "world/darkness.hpp"
#include "yard.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Darkness : public HeroYard {
public:
    void SetUp() override { enter("room_test", 60); }
    void put(double x) { hero().x = hero().real_x = x; }
    /// A trigger two tiles square standing on the courtyard floor, centred on x.
    template <class T> T& trigger(double x)
    {
        auto* t = rt::create_at_depth<T>(x - 16, 208, 10);
        t->xscale = 2;
        t->yscale = 2;
        return *t;
    }
};

TEST_F(Darkness, ClosesInOverEighteenStepsAndOpensUpAgain)
{
    trigger<vision_darkness_on>(200);
    trigger<vision_darkness_off>(330);
    put(200);
    h.steps(1);
    vision_darkness* d = rt::first<vision_darkness>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->active);
    put(120); // away from both triggers
    h.steps(17);
    EXPECT_TRUE(d->turn_on);
    h.steps(1);
    EXPECT_FALSE(d->turn_on);
    EXPECT_EQ(d->radius, 6);
    EXPECT_GE(d->bright_radius(), 48);
    EXPECT_LE(d->bright_radius(), 54);
    // The on trigger again changes nothing.
    put(200);
    h.steps(3);
    EXPECT_EQ(d->radius, 6);
    EXPECT_EQ(rt::count<vision_darkness>(), 1);
    put(330);
    h.steps(1);
    EXPECT_TRUE(d->turn_off);
    put(120);
    h.steps(17);
    EXPECT_TRUE(d->active);
    h.steps(1);
    EXPECT_FALSE(d->active);
    EXPECT_TRUE(d->turn_on);
}

TEST_F(Darkness, FullyDarkOnlyTheCircleRoundTheHeroKeepsItsColours)
{
    put(240);
    trigger<vision_darkness_on>(240);
    h.steps(40);
    vision_darkness& d = *rt::first<vision_darkness>();
    // The same moment with and without the overlay, one step apart.
    d.active = false;
    h.steps(1);
    const rt::Image before = rt::last_picture();
    d.active = true;
    h.steps(1);
    const rt::Image after = rt::last_picture();
    const rt::InkMap darker = rt::palette_map({asset::spr_darken_palette, 1});
    const rt::View& v = rt::view();
    const double cx = d.x - v.x, cy = d.y - v.y, r = d.bright_radius();
    int inside_same = 0, inside = 0, ring_darker = 0, ring = 0, beyond_black = 0, beyond = 0;
    for (int py = 0; py < 216; ++py)
        for (int px = 0; px < 384; ++px) {
            const double dist = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
            const rt::Ink was = before.at(px, py), is = after.at(px, py);
            if (dist < r - 2)
                inside += 1, inside_same += is == was;
            else if (dist > r + 2 && dist < r + 78)
                ring += 1, ring_darker += is == darker[was];
            else if (dist > r + 82)
                beyond += 1, beyond_black += is == 0;
        }
    EXPECT_GT(inside_same, inside * 95 / 100) << "the hero's circle keeps its colours";
    EXPECT_GT(ring_darker, ring * 95 / 100) << "the ring is darkened";
    EXPECT_GT(beyond_black, beyond * 98 / 100) << "black beyond the ring";
    h.screenshot(MK_WORLD_SHOTS "/darkness.png", 2);
}

} // namespace
