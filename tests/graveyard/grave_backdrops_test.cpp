// The graveyard's sky and its ghost world. The sky's pieces creep with the camera at their own rates: the sun a
// pixel for every 40 px of travel, the moon for every 25, the far hills twice as fast. The ghost world's swirl
// fills the screen with ghosts when it starts and keeps them coming while its layer shows; once the layer is
// hidden its timers run out without coming back and every ghost is gone, the last one it made included.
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
        h.steps(150); // the camera glides into its bounds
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

TEST_F(GraveBackdrops, TheSunOrMoonCreepsAPixelPerShiftOfTravelAndTheHillsTwo)
{
    struct Sky {
        rt::Class kind;
        double shift;  // px of travel per pixel of creep
        double lx, ly; // where the test lays the sun's or the moon's picture in the view
    };
    // Each light low in its sky, under the stars, with the clouds left out.
    for (const Sky k :
         {Sky{rt::Class::of<grave_parallax1>(), 40, 20, 70}, Sky{rt::Class::of<grave_parallax2>(), 25, -200, 60}}) {
        SCOPED_TRACE(k.shift);
        auto& sky = *static_cast<grave_parallax1*>(k.kind.create(0, 0, monsters()));
        sky.skylight_x = k.lx, sky.skylight_y = k.ly;
        sky.clouds1 = sky.clouds2 = sky.clouds3 = {};
        ASSERT_NO_FATAL_FAILURE(look_from(0));
        // The light's white heart; the one lit window of the far chapel, the only brown in its rows.
        const int light0 = first_column(rt::ega::white, 96, 128), chapel0 = first_column(rt::ega::brown, 140, 168);
        ASSERT_GE(light0, 0) << "the light is drawn at its place";
        ASSERT_GE(chapel0, 0) << "the hills are drawn";
        for (const int travel : {40, 80, 160}) {
            SCOPED_TRACE(travel);
            ASSERT_NO_FATAL_FAILURE(look_from(travel));
            EXPECT_EQ(first_column(rt::ega::white, 96, 128), light0 - int(travel / k.shift));
            EXPECT_EQ(first_column(rt::ega::brown, 140, 168), chapel0 - int(travel / (k.shift / 2)));
        }
        sky.destroy();
    }
}

TEST_F(GraveBackdrops, FarAlongALongRoomTheHillsStillStandInTheView)
{
    // A fast-creeping sky stands for a long room's far end: the hills have crept past two of their widths.
    auto& sky = make<grave_parallax2>(0, 0);
    sky.skylight_shift = .5;
    sky.skylight = {};
    ASSERT_NO_FATAL_FAILURE(look_from(400));
    ASSERT_GT(400 / (sky.skylight_shift / 2), 2 * sky.bg_x);
    EXPECT_GE(first_column(rt::ega::brown, 140, 168), 0) << "the far chapel is drawn";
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
