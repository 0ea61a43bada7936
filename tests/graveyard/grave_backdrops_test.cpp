// The graveyard's sky and its ghost world. The sky's pieces creep with the camera at their own rates: the moon
// and the clouds a pixel for every 25 px of travel, the far hills two. The ghost world's swirl fills the screen
// with ghosts when it starts and keeps them coming while its layer shows; once the layer is hidden its timers
// run out without coming back and every ghost is gone, the last one it made included.
#include "content/graveyard/grave_backdrops.hpp"
#include "grave_yard.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/layer.hpp"

namespace {

class GraveBackdrops : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_backdrops_yard", 1600, 200);
        h.steps(120); // the room's fade from black is over
    }
    /// Holds the camera at the top of the room with its left edge at x, the ground out of sight, and draws a
    /// picture there.
    void look_from(double x)
    {
        g::view_l = x, g::view_r = x + 384;
        g::view_top = 0, g::view_bot = 216;
        h.steps(90); // the camera glides into its bounds
        ASSERT_EQ(rt::view().x, x);
        ASSERT_LT(rt::view().y, 32) << "the ground and the hero out of sight, the hills not yet climbing";
    }
    /// The leftmost column in a band of rows of the last picture that holds the ink, or -1.
    static int first_column(rt::Ink ink, int y0, int y1)
    {
        const rt::Image& p = rt::last_picture();
        for (int x = 0; x < p.width; ++x)
            for (int y = y0; y < y1; ++y)
                if (p.at(x, y) == ink) return x;
        return -1;
    }
};

TEST_F(GraveBackdrops, TheMoonCreepsAPixelPerTwentyFivePxOfTravelAndTheHillsTwo)
{
    auto& sky = make<grave_parallax2>(0, 0);
    // The moon low in the sky, under the stars and clear of the clouds, which are left out.
    sky.skylight_x = -200, sky.skylight_y = 60;
    sky.clouds1 = sky.clouds2 = sky.clouds3 = {};
    ASSERT_NO_FATAL_FAILURE(look_from(0));
    // The moon's white face; the one lit window of the far chapel, the only brown in the picture.
    const int moon0 = first_column(rt::ega::white, 96, 128), chapel0 = first_column(rt::ega::brown, 100, 216);
    ASSERT_GE(moon0, 0) << "the moon is drawn at its place";
    ASSERT_GE(chapel0, 0) << "the hills are drawn";
    for (const int travel : {25, 50, 100}) {
        SCOPED_TRACE(travel);
        ASSERT_NO_FATAL_FAILURE(look_from(travel));
        EXPECT_EQ(first_column(rt::ega::white, 96, 128), moon0 - travel / 25);
        EXPECT_EQ(first_column(rt::ega::brown, 100, 216), chapel0 - 2 * (travel / 25));
    }
}

TEST_F(GraveBackdrops, AHiddenGhostWorldRunsDownAndEveryGhostGoes)
{
    rt::Layer swirl_layer = rt::layer_or_create("Ghost_Swirl", 870);
    rt::Layer ghosts = rt::layer_or_create("Ghost_Ghosts", 860);
    auto* swirl = rt::create<grave_bg_swirl>(0, 0, swirl_layer);
    ASSERT_NE(swirl, nullptr);
    swirl->on_user(grave_bg_swirl::start_swirl_op);
    EXPECT_EQ(rt::count<grave_bg_ghost>(), 8) << "seven on the screen and one below it";
    h.steps(400);
    EXPECT_GT(rt::count<grave_bg_ghost>(), 8) << "more keep rising while the world shows";
    EXPECT_GT(rt::count<grave_bg_ghost_star>(), 0);

    rt::set_layer_visible(swirl_layer, false);
    rt::set_layer_visible(ghosts, false);
    // The timers fire once more each and are not armed again; whatever they make goes on its next step.
    for (int i = 0; i < 220; ++i) {
        h.steps(1);
        EXPECT_LE(rt::count<grave_bg_ghost>(), 1) << "step " << i;
    }
    h.steps(1);
    EXPECT_EQ(rt::count<grave_bg_ghost>(), 0);
    EXPECT_LE(swirl->timers[grave_bg_swirl::star], 0);
    EXPECT_LE(swirl->timers[grave_bg_swirl::ghost], 0);
}

} // namespace
