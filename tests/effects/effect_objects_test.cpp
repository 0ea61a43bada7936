#include "effects/blood_splatter.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/explosion_smoke.hpp"
#include "effects/sparkle_burst.hpp"
#include "effects_fixture.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"

#include <set>

namespace {
/// Paints a red square of the room, to stand for blood already on the picture.
struct test_blood : rt::Instance {
    double size = 4;
    void on_draw() override { rt::draw_rectangle(x, y, x + size - 1, y + size - 1, rt::ega::red); }
};
} // namespace
MK_CLASS(test_blood, rt::Instance)

using EffectObjects = EffectsTest;

namespace {
/// The steps between the drips of a source, over a run of steps.
std::vector<int> drip_gaps(drive::Harness& h, int steps)
{
    // A drip is a step whose source begins its count again and leaves a drop in the air; the number of drops alone
    // would miss one that falls in the step an older one dies.
    std::vector<int> gaps;
    int last = 0;
    for (int s = 1; s <= steps; ++s) {
        h.steps(1);
        const ceiling_drop* source = rt::first<ceiling_drop>();
        if (source && source->frame == 0) {
            EXPECT_GT(rt::particle_count(g::bg_system1), 0) << "a drip at step " << s << " left no drop";
            gaps.push_back(s - last), last = s;
        }
    }
    return gaps;
}
} // namespace

TEST_F(EffectObjects, DripIntervalFollowsTheBoxArea)
{
    struct Case {
        double xscale, yscale;
        int interval, spread;
    };
    for (Case c : {Case{1, 1, 240, 80}, Case{2, 1, 120, 40}, Case{4, 1, 60, 20}, Case{8, 4, 8, 3},
                   Case{1.5, 1, 120, 40}, Case{20, 20, 1, 1}}) {
        rt::Instance* placed = rt::Class::of<ceiling_drop>().create(0, 0);
        auto& drop = static_cast<ceiling_drop&>(*placed);
        drop.xscale = c.xscale, drop.yscale = c.yscale;
        drop.on_create(); // as when placed with that scale
        EXPECT_EQ(drop.frame_drop, c.interval) << c.xscale << " x " << c.yscale;
        EXPECT_EQ(drop.frame_drop_random, c.spread) << c.xscale << " x " << c.yscale;
        drop.destroy();
    }
}

// A 20 x 20 source drips every step or two; a plain one every 160 to 320 steps after its first 240.
TEST_F(EffectObjects, DripSourcesDripWithinTheirSpread)
{
    auto* big = rt::create<ceiling_drop>(0, 0);
    big->xscale = big->yscale = 20;
    big->on_create();
    for (int gap : drip_gaps(*harness, 60)) EXPECT_TRUE(gap == 1 || gap == 2) << gap;
    big->destroy();
    steps(100); // the drips fall and die

    rt::create<ceiling_drop>(100, 16);
    auto gaps = drip_gaps(*harness, 2000);
    ASSERT_GE(gaps.size(), 6u);
    EXPECT_EQ(gaps[0], 240);
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_TRUE(gaps[i] >= 160 && gaps[i] <= 320) << gaps[i];
}

// The blood spot of a meat gib on a ceiling: first drip after 240 steps, then every 20 to 40, gone after 1200.
TEST_F(EffectObjects, MeatGibCeilingBloodDripsThenRunsOut)
{
    auto* spot = rt::create<ceiling_drop>(92, 32);
    spot->frame_drop = 30, spot->frame_drop_random = 10;
    spot->timers[ceiling_drop::run_out] = 1200;
    auto gaps = drip_gaps(*harness, 1300);
    EXPECT_FALSE(rt::exists<ceiling_drop>());
    ASSERT_GE(gaps.size(), 20u);
    EXPECT_EQ(gaps[0], 240);
    int at = 0;
    for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_TRUE(gaps[i] >= 20 && gaps[i] <= 40) << gaps[i];
    for (int g : gaps) at += g;
    EXPECT_LE(at, 1200);
}

TEST_F(EffectObjects, SparkleBurstAimsTheSharedTypeAndCutsTheZapBeforeIt)
{
    rt::Ref<sparkle_burst> first = rt::create<sparkle_burst>(200, 100);
    steps(2);
    EXPECT_EQ(rt::particle_count(g::se_system1), 6);
    const double from = pt::electric_sparkle->dir_min, to = pt::electric_sparkle->dir_max;
    EXPECT_GE(from, 0);
    EXPECT_LE(from, 270);
    EXPECT_GE(to, from);
    EXPECT_LE(to, std::min(from + 150, 359.0));
    ASSERT_TRUE(rt::is_playing(snd_zap_attack_3));
    EXPECT_TRUE(first);

    rt::create<sparkle_burst>(240, 100);
    steps(2);
    const double last_aim = pt::electric_sparkle->dir_min;
    EXPECT_LE(rt::voice_count(), 1) << "the second zap cut the first off";
    steps(6);
    EXPECT_FALSE(first) << "ends 10 steps after it was made";
    EXPECT_EQ(pt::electric_sparkle->dir_min, last_aim) << "the type keeps the last burst's aim";

    auto* quiet = rt::create<sparkle_burst>(300, 100);
    quiet->timers[sparkle_burst::crackle] = 12; // ends first: no burst
    int before = rt::particle_count(g::se_system1);
    steps(11);
    EXPECT_FALSE(rt::exists<sparkle_burst>());
    EXPECT_LE(rt::particle_count(g::se_system1), before);
}

TEST_F(EffectObjects, SmokeHoldsItsImageWhileMonstersPause)
{
    rt::Ref<explosion_smoke> smoke = rt::create<explosion_smoke>(100, 100);
    const int images = smoke->frame_count();
    ASSERT_GE(images, 4);
    steps(9);
    EXPECT_EQ(smoke->image, 2);
    g::monster_pause = true;
    steps(50);
    EXPECT_EQ(smoke->image, 2);
    g::monster_pause = false;
    steps(4 * images - 9 - 1);
    EXPECT_TRUE(smoke);
    steps(1);
    EXPECT_FALSE(smoke);
}

// Where no blood shows, a drop always leaves its decal on the surface; on blood, sometimes, further out.
TEST_F(EffectObjects, BloodDecalsStackOutFromTheSurfaceOnBloodAndNeverMoveTheGamesGenerator)
{
    // What the picture shows (particles included, which no snapshot keeps) must not steer the game's course.
    const rt::Random generator = rt::rng();
    rt::Layer after = rt::find_layer("Aftereffects");
    rt::Instance drop;
    std::vector<int> images(3);
    for (int i = 0; i < 400; ++i) {
        drop.x = 40 + (i % 50), drop.y = 100;
        blood_splatter_create(drop, 0, 1, drop.x, 104, 0, after);
    }
    const auto& stills = rt::layer_data(after)->stills;
    ASSERT_EQ(stills.size(), 400u);
    for (const rt::Still& s : stills) {
        EXPECT_EQ(s.y, 104);
        EXPECT_EQ(s.sprite, spr_blood_splat_e1);
        ++images.at(static_cast<std::size_t>(s.image));
    }
    EXPECT_NEAR(images[0], 240, 45); // 60 %, 20 %, 20 %
    EXPECT_NEAR(images[1], 80, 30);
    EXPECT_NEAR(images[2], 80, 30);

    // A side face: the decal sits at the drop's own place; no layer, no decal.
    drop.x = 300, drop.y = 150;
    blood_splatter_create(drop, 1, 0, 304, 150, 90, after);
    EXPECT_EQ(rt::layer_data(after)->stills.back().x, 300);
    EXPECT_EQ(rt::layer_data(after)->stills.back().angle, 90);
    blood_splatter_create(drop, 1, 0, 304, 150, 90, rt::Layer{});
    EXPECT_EQ(rt::layer_data(after)->stills.size(), 401u);

    // Blood under the drop and two pixels above it: 4 px out, image 0 or 1, 5 times in 8 on odd columns.
    rt::layer_data(after)->stills.clear();
    auto* red = rt::create<test_blood>(300, 96);
    red->size = 8;
    steps(1);
    ASSERT_EQ(ink_at(301, 100), rt::ega::red);
    int odd = 0, even = 0;
    for (int i = 0; i < 800; ++i) {
        drop.x = 301 + (i % 2), drop.y = 100;
        std::size_t before = rt::layer_data(after)->stills.size();
        blood_splatter_create(drop, 0, 1, drop.x, 104, 0, after);
        if (rt::layer_data(after)->stills.size() == before) continue;
        (i % 2 ? even : odd) += 1;
        const rt::Still& s = rt::layer_data(after)->stills.back();
        EXPECT_EQ(s.y, 100);
        EXPECT_LE(s.image, 1);
    }
    EXPECT_NEAR(odd, 250, 40);
    EXPECT_NEAR(even, 150, 40);

    // Blood under the drop only: 2 px out, any of the four images.
    red->size = 3; // covers rows 96-98: the drop sits at 97, and 95 above it is clear
    rt::layer_data(after)->stills.clear();
    steps(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        drop.x = 301, drop.y = 97;
        blood_splatter_create(drop, 0, 1, drop.x, 101, 0, after);
    }
    for (const rt::Still& s : rt::layer_data(after)->stills) {
        EXPECT_EQ(s.y, 99);
        seen.insert(static_cast<int>(s.image));
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_TRUE(rt::rng() == generator) << "the stains' chances come from the effects generator";
}
