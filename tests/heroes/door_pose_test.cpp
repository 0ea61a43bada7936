// Going through a door: each hero walks in over several pictures, and the screen starts to darken 8 steps
// before the walk's end, not in its first step.
#include "core/transition_fade.hpp"
#include "hero_yard.hpp"
#include "world/player_exit.hpp"

#include <algorithm>

namespace {

class DoorPose : public ::testing::TestWithParam<const char*>, public hero_yard::Yard {
public:
    void SetUp() override { enter(GetParam()); }
    void TearDown() override { leave(); }
};

TEST_P(DoorPose, TheHeroWalksInBeforeTheScreenDarkens)
{
    player& p = *hero();
    auto* made = rt::create<player_exit>(p.x, p.y, p.layer());
    made->whole_room_bounds();
    made->dest_x = 300, made->dest_y = 224;
    // The transfer goes away by itself when it ends, so the test watches it through a Ref, which
    // then tests false where the raw pointer would dangle.
    rt::Ref<player_exit> transfer(made);
    const int frames = transfer->frame_count();
    ASSERT_GE(frames, 6) << "a walk into the door takes several pictures";
    ASSERT_EQ(transfer->frame_transfer, 2 * frames);

    int fade_began = 0, last_shown = 0;
    // Each picture lasts two steps: with 6 frames, step 1 still shows picture 0, step 2 shows 1,
    // step 10 shows 5, and the min keeps 5 through step 12.
    for (int step = 1; step <= 2 * frames; ++step) {
        h.steps(1);
        ASSERT_TRUE(transfer) << "the transfer ended in step " << step;
        EXPECT_EQ(static_cast<int>(transfer->image), std::min(frames - 1, step / 2)) << "step " << step;
        last_shown = std::max(last_shown, static_cast<int>(transfer->image));
        // Only the first step that has a fade is kept; 0 means none was seen.
        if (!fade_began && transfer->fade) fade_began = step;
    }
    // With 6 frames the walk takes 12 steps, so the fade must begin in step 4.
    EXPECT_EQ(fade_began, 2 * frames - 8);
    EXPECT_EQ(last_shown, frames - 1);
    EXPECT_FALSE(hero()->visible) << "the pose stands in for the hero until the screen is dark";

    for (int i = 0; i < 120 && transfer; ++i) h.steps(1);
    EXPECT_FALSE(transfer) << "the transfer never ended";
    // The yard put the hero at x 100, so 300 can only come from dest_x.
    EXPECT_EQ(hero()->x, 300);
    EXPECT_TRUE(hero()->visible);
}

INSTANTIATE_TEST_SUITE_P(EveryHero, DoorPose, ::testing::ValuesIn(hero_yard::all_heroes),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
