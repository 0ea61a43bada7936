#include "effects/crt_preset_VGA.hpp"
#include "effects/screenflash.hpp"
#include "effects/screenshake.hpp"
#include "effects_fixture.hpp"
#include "runtime/gfx/draw.hpp"

namespace {
/// A band of one colour across the whole view, drawn at its depth.
struct test_band : rt::Instance {
    rt::Ink ink = rt::ega::blue;
    double top = 0, bottom = 0;
    void on_draw() override { rt::draw_rectangle(rt::view().x, top, rt::view().right() - 1, bottom, ink); }
};
/// Makes a colour flash from inside its step, as game code does.
struct flash_caller : rt::Instance {
    int duration = 0;
    rt::Colour colour = rt::c_black;
    double depth = 0;
    void on_step() override
    {
        create_screenflash_color(duration, colour, depth);
        destroy();
    }
};
} // namespace
MK_CLASS(test_band, rt::Instance)
MK_CLASS(flash_caller, rt::Instance)
MK_CLASS(still_camera, rt::Instance)

namespace {
test_band& band(double depth, rt::Ink ink, double top, double bottom)
{
    auto& b = *rt::create_at_depth<test_band>(0, 0, depth);
    b.ink = ink, b.top = top, b.bottom = bottom;
    return b;
}
} // namespace

using ScreenEffects = EffectsTest;

// The flash covers what lies deeper than itself and is covered by what lies in front, for its duration only.
TEST_F(ScreenEffects, ColourFlashHidesOnlyWhatIsBehindItForItsDuration)
{
    band(900, rt::ega::blue, 0, 215);     // the backdrop
    band(500, rt::ega::green, 50, 60);    // a fighter between the two flashes' depths
    band(-10, rt::ega::yellow, 100, 110); // in front of everything
    auto& caller = *rt::create<flash_caller>(0, 0);
    caller.duration = 6, caller.colour = rt::make_colour(170, 0, 0), caller.depth = 875;
    int red = 0;
    for (int s = 0; s < 10; ++s) {
        steps(1);
        red += ink_at(10, 10) == rt::ega::red;
        EXPECT_EQ(ink_at(10, 55), rt::ega::green);
        EXPECT_EQ(ink_at(10, 105), rt::ega::yellow);
    }
    EXPECT_EQ(red, 6);
    EXPECT_FALSE(rt::exists<screenflash_color>());

    auto& second = *rt::create<flash_caller>(0, 0);
    second.duration = 3, second.colour = rt::c_white, second.depth = 0;
    int white = 0;
    for (int s = 0; s < 6; ++s) {
        steps(1);
        bool covered = ink_at(10, 10) == rt::ega::white;
        white += covered;
        EXPECT_EQ(ink_at(10, 55), covered ? rt::ega::white : rt::ega::green);
        EXPECT_EQ(ink_at(10, 105), rt::ega::yellow);
    }
    EXPECT_EQ(white, 3);
}

TEST_F(ScreenEffects, LighteningFlashRemakesALostSurface)
{
    band(900, rt::ega::blue, 0, 215);
    band(-10, rt::ega::red, 100, 110);
    create_screenflash(8, 100);
    steps(1);
    EXPECT_EQ(ink_at(10, 10), rt::ega::light_blue);
    EXPECT_EQ(ink_at(10, 105), rt::ega::red) << "drawn in front of the flash, so not lightened";
    rt::surface_free_all();
    steps(1);
    EXPECT_EQ(ink_at(10, 10), rt::ega::light_blue);
    EXPECT_TRUE(rt::surface_exists(rt::first<screenflash>()->highlight));
    steps(6);
    EXPECT_EQ(ink_at(10, 10), rt::ega::blue);
    EXPECT_FALSE(rt::exists<screenflash>());
}

// Where the remembered edge stands after each step of a shake, as offsets from its start.
std::vector<double> shake_path(drive::Harness& h, still_camera& camera, bool vertical, int steps_run)
{
    std::vector<double> path;
    double start = vertical ? camera.prev_y_view : camera.prev_x_view;
    for (int s = 0; s < steps_run; ++s) {
        h.steps(1);
        path.push_back((vertical ? camera.prev_y_view : camera.prev_x_view) - start);
    }
    return path;
}

TEST_F(ScreenEffects, ShakeCyclesShrinkToTheShakesLeft)
{
    auto& camera = *rt::create<still_camera>(0, 0);
    camera.prev_x_view = 100, camera.prev_y_view = 50;
    g::view_l = 0, g::view_r = 1024, g::view_top = 0, g::view_bot = 512;
    create_screenshake_h(3, 3);
    EXPECT_EQ(shake_path(*harness, camera, false, 13), (std::vector<double>{0, 3, 3, 0, 0, 2, 2, 0, 0, 1, 1, 0, 0}));
    EXPECT_FALSE(rt::exists<screenshake_h>()) << "3 shakes live 12 steps";
    create_screenshake_v(5, 8);
    EXPECT_EQ(shake_path(*harness, camera, true, 20),
              (std::vector<double>{0, 8, 8, 0, 0, 7, 7, 0, 0, 6, 6, 0, 0, 5, 5, 0, 0, 4, 4, 0}));
    EXPECT_EQ(rt::view().y, 50);
}

// The push stops at the far bound itself, so at the bound the picture shows what lies past it; the pull back
// stops at the near bound. Shakes at once add up.
TEST_F(ScreenEffects, ShakesPassTheFarBoundKeepTheNearOneAndAddUp)
{
    auto& camera = *rt::create<still_camera>(0, 0);
    g::view_l = 0, g::view_r = 400, g::view_top = 0, g::view_bot = 300;
    camera.prev_x_view = 398; // the view already reaches 382 px past view_r
    create_screenshake_h(1, 5);
    auto path = shake_path(*harness, camera, false, 4);
    EXPECT_EQ(path[1], 2) << "capped at view_r itself";
    EXPECT_EQ(rt::view().x, 395);

    camera.prev_x_view = 16;
    create_screenshake_h(1, 4);
    create_screenshake_h(1, 3);
    steps(2);
    EXPECT_EQ(rt::view().x, 23);
    camera.prev_x_view = 5; // the camera has moved back meanwhile
    camera.prev_y_view = 1;
    create_screenshake_v(1, 4);
    steps(2);
    EXPECT_EQ(rt::view().x, 0) << "not below view_l";
    steps(2);
    EXPECT_EQ(rt::view().y, 1);
}

TEST_F(ScreenEffects, TubePresetAsksForItsLookWhileItExists)
{
    EXPECT_FALSE(rt::crt_filter());
    auto* crt = rt::create<crt_preset_VGA>(0, 0, rt::create_layer(0, "CRT"));
    ASSERT_TRUE(rt::crt_filter());
    const rt::CrtSettings& s = *rt::crt_filter();
    rt::CrtSettings defaults;
    EXPECT_EQ(s.game_width, 384);
    EXPECT_EQ(s.game_height, 216);
    EXPECT_DOUBLE_EQ(s.aspect, 16.0 / 9.0);
    EXPECT_EQ(s.scanline_strength, 0.5);
    EXPECT_EQ(s.scanline_shape, 1.5);
    EXPECT_EQ(s.mask_strength, 0.5);
    EXPECT_TRUE(s.shadow_mask);
    EXPECT_EQ(s.glow_spread, 1.5);
    EXPECT_EQ(s.post_brightness, 1.1);
    EXPECT_EQ(s.curvature, defaults.curvature);
    EXPECT_EQ(s.input_gamma, defaults.input_gamma);
    crt->on_clean_up(); // before a quick-save
    EXPECT_FALSE(rt::crt_filter());
    crt->on_clean_up();
    crt->on_create();
    crt->on_room_start();
    EXPECT_TRUE(rt::crt_filter());
    crt->destroy();
    EXPECT_FALSE(rt::crt_filter());
}
