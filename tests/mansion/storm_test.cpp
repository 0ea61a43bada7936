// The storm over the third floor's roofs and the attic's parallax: when it rains and flashes, the double
// flash after a long wait, and where the attic's pictures stand as the camera moves.
#include "content/mansion/levels/mansion3_storm.hpp"
#include "core/particle_systems.hpp"
#include "effects/screenflash.hpp"
#include "mansion_yard.hpp"

#include <vector>

namespace {

class Storm : public MansionYard {
public:
    mansion3_sky_bg1* sky = nullptr;
    void SetUp() override
    {
        MansionYard::SetUp();
        enter_hall();
        // The sky over the hall's floor: its box from y 100 to 300, the hero's feet on 400 (inside the band,
        // within 32 px of its bottom only when standing on a ledge at 320 or higher).
        sky = rt::create<mansion3_sky_bg1>(0, 100, rt::layer_or_create("Parallax", 80));
        sky->xscale = 100, sky->yscale = 12.5;
    }
    /// The steps at which a flash started, over `n` steps with the hero's feet at `feet`.
    std::vector<int> flashes(int n, double feet)
    {
        std::vector<int> at;
        for (int i = 0; i < n; ++i) {
            put_hero(400, feet);
            const int before = rt::count<screenflash>();
            step();
            if (rt::count<screenflash>() > before) at.push_back(i);
        }
        return at;
    }
};

TEST_F(Storm, AFlashAfterALongWaitComesTwiceAndTheSecondIsNeverDoubled)
{
    const double feet = 330; // bottom 330: within B + 32 = 332
    sky->counter = 0;
    sky->interval = 450;
    const std::vector<int> at = flashes(450 + 24 + 30, feet);
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at[0], 449);
    EXPECT_EQ(at[1], 449 + 24) << "the quick second flash";
    EXPECT_GE(sky->interval, 30) << "and the next wait is a fresh one";
    EXPECT_NE(sky->interval, 24);
    // A shorter wait gives a single flash.
    sky->counter = 0;
    sky->interval = 449;
    const std::vector<int> once = flashes(449 + 24 + 1, feet);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_GE(sky->interval, 30);
}

TEST_F(Storm, OutsideTheBandNoRainFallsAndBelowItsFloorTheLightningWaits)
{
    struct Case {
        double feet;
        bool rains, counts;
    };
    // The band runs from y -28 to 480 for the hero's origin (feet 16 lower).
    const Case cases[] = {{330, true, true}, {334, true, false}, {-30, false, false}, {498, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.feet);
        rt::particle_system_clear(g::bg_system1);
        sky->counter = 0;
        sky->interval = 10000;
        for (int i = 0; i < 10; ++i) put_hero(400, k.feet), sky->on_step();
        EXPECT_EQ(rt::particle_count(g::bg_system1) > 0, k.rains);
        EXPECT_EQ(sky->counter, k.counts ? 10 : 0);
    }
}

TEST_F(Storm, TheAtticsWallMovesSixtyFourPixelsLessThanTheCameraOverItsRange)
{
    auto* attic = rt::create<mansion3_bg_attic>(560, 0, rt::layer_or_create("Parallax", 80));
    EXPECT_EQ(attic->main_x(560), 560 - 64);
    EXPECT_EQ(attic->main_x(64), 64);
    EXPECT_EQ(attic->main_x(0), 64) << "held at its left limit";
    EXPECT_EQ(attic->main_x(312), 312 - 32);
}

TEST_F(Storm, TheAtticWindowShowsItsRainLoopsThenTheLightning)
{
    auto* attic = rt::create<mansion3_bg_attic>(560, 0, rt::layer_or_create("Parallax", 80));
    attic->loop_target = 2;
    std::vector<int> frames;
    for (int i = 0; i < 5 * 30; ++i) {
        h.steps(1);
        if (frames.empty() || frames.back() != attic->rain) frames.push_back(attic->rain);
    }
    // 8 frames: 0-4 rain, 5-7 lightning. Three rounds of rain, then the flash frames, then rain again.
    const std::vector<int> rain_loops = {1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 6};
    ASSERT_GE(frames.size(), rain_loops.size() + 1);
    for (std::size_t i = 0; i < rain_loops.size(); ++i) EXPECT_EQ(frames[i + 1], rain_loops[i]) << i;
    EXPECT_TRUE(frames[rain_loops.size() + 1] == 7 || frames[rain_loops.size() + 1] == 0)
        << "the third flash frame half the time";
}

} // namespace
