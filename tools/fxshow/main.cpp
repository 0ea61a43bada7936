// Shows the visual effects: film strips of each effect through the headless driver, and the picture in a real
// window with the screen filter off, on the graphics card or on the processor, timing each way.
//
//     mirkhold-fxshow films OUT_DIR            one strip per effect, enlarged
//     mirkhold-fxshow window off|gl|cpu SECONDS     a 1920 x 1080 window; prints the cost of a shown frame
#include "core/particle_systems.hpp"
#include "drive/harness.hpp"
#include "effects/blood_splatter.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/circle_wave.hpp"
#include "effects/constant_sparkle_burst.hpp"
#include "effects/crt_preset_VGA.hpp"
#include "effects/explosion_smoke.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/screenshake.hpp"
#include "effects/sparkle.hpp"
#include "effects/sparkle_burst.hpp"
#include "platform/platform.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using rt::make_colour;
const rt::Colour white = make_colour(255, 255, 255), light_cyan = make_colour(85, 255, 255),
                 light_magenta = make_colour(255, 85, 255), red = make_colour(170, 0, 0);

// The courtyard of the test room, its ground in view, with the spark and drip types the effects burst.
void courtyard(drive::Harness& h)
{
    // Each group of effects calls this again, entering the room and making the particle types anew
    // before its strip is filmed.
    h.room("room_test");
    h.steps(1);
    // Set after the step, since the game may move the camera while it steps.
    rt::view().x = 40, rt::view().y = 60;
    core::create_menu_and_blood_systems();
    core::create_level_systems();
    pt::electric_sparkle = rt::particle_type_create();
    // Directions are in degrees with 90 pointing up the screen, so 0 to 359 scatters the sparks
    // all round and gravity at 270 pulls them down.
    pt::electric_sparkle->set_life(16, 24).set_speed(2, 4, -0.2).set_direction(0, 359).set_gravity(0.1, 270);
    pt::electric_sparkle->set_colour(white);
    pt::drop_dk_grey = rt::particle_type_create();
    // Both limits of the direction are 270, so a drip falls straight down.
    pt::drop_dk_grey->set_life(60, 90).set_speed(0.1, 0.5, 0.025).set_direction(270, 270);
    pt::drop_dk_grey->set_colour(make_colour(85, 85, 85));
}

void films(const std::filesystem::path& out)
{
    std::filesystem::create_directories(out);
    drive::Harness h;
    // Strips share a zoom of 2. Filming also runs the world on, so effects must be created before
    // the call: 8 frames at every 2 cover 14 steps.
    auto film = [&](const char* name, int frames, int every) {
        h.film(out / fmt::format("{}.png", name), frames, every, 2);
    };

    courtyard(h);
    // The wide cyan bolt and the white one after it share their ends, so they are seen as a pair.
    create_lightning_x({.from = {180, 120},
                        .to = {300, 230},
                        .cycles = 4,
                        .duration = 3,
                        .colour = light_cyan,
                        .thickness = 3,
                        .segment = 16});
    create_lightning(
        {.from = {180, 120}, .to = {300, 230}, .cycles = 4, .duration = 3, .colour = white, .segment = 16});
    // The second pair stands upright, its bolts 6 pixels apart at x 120 and 126.
    create_lightning2({.from = {120, 90}, .to = {120, 238}, .cycles = 4, .duration = 3, .colour = light_magenta});
    create_lightning({.from = {126, 90}, .to = {126, 238}, .cycles = 4, .duration = 3, .colour = white});
    film("lightning", 8, 2);

    courtyard(h);
    for (int i = 0; i < 6; ++i) {
        // Six points on an ellipse around (200, 160), at 20, 80, 140 and on to 320 degrees. The
        // sine is subtracted because y grows downwards: the first point lies near (313, 133),
        // above the centre.
        double a = i * 60 + 20;
        create_sparkle(200 + 120 * std::cos(a * M_PI / 180), 160 - 80 * std::sin(a * M_PI / 180), 200, 160, 24, white);
    }
    create_sparkle_x(300, 100, 340, 200, 12, light_cyan, 2);
    create_double_sparkle_x(80, 220, 330, 120, 10, light_magenta, 2);
    film("sparkles", 8, 3);

    courtyard(h);
    create_circle_wave(140, 170, 1, 8, 4, 20);
    create_circle_wave(140, 170, 1, 32, 4, 14);
    create_circle_wave(300, 150, 7, 168, -16, 10);
    film("circle_waves", 8, 2);

    courtyard(h);
    rt::create<explosion_smoke>(200, 220);
    create_screenflash(6, 100);
    create_screenshake_v(5, 8);
    film("smoke_flash_shake", 10, 4);

    courtyard(h);
    create_screenflash_color(8, red, 875);
    film("colour_flash", 4, 3);

    courtyard(h);
    // Bursts stand 60 pixels apart from x 120 to 300, at heights alternating between 180 and 190.
    for (int i = 0; i < 4; ++i) rt::create<sparkle_burst>(120 + 60 * i, 180 + 10 * (i % 2));
    auto* drip = rt::create<ceiling_drop>(240, 112);
    drip->xscale = 8, drip->yscale = 1;
    // Called by hand once the scales are set, so that on_create works from a width of 8 and not
    // from the scale that create left.
    drip->on_create();
    film("spark_bursts_and_drips", 8, 2);

    courtyard(h);
    rt::Layer after = rt::layer_or_create("Aftereffects", 90);
    // A plain local instance, not made through rt::create. It gives the splatter function a source
    // with a position, and the loops below move it from splash to splash.
    rt::Instance drop;
    for (int i = 0; i < 40; ++i) {
        // The remainder of i by 3 makes the spacing uneven: x starts at 120, 123.5 and 127, then
        // 127.5. The drop sits at 239, one pixel above the 240 passed as the point of the splash.
        drop.x = 120 + i * 2.5 + (i % 3), drop.y = 239;
        blood_splatter_create(drop, 0, 1, drop.x, 240, 0, after);
        if (i % 4 == 0) h.steps(1); // later drops see the blood the earlier ones left
    }
    // The same against an upright surface at x 416: the angle is 90, the 0 and 1 change places,
    // and y runs from 214 to 235. A step follows each splash, where the ground had one for every
    // four.
    for (int i = 0; i < 8; ++i) {
        drop.x = 416, drop.y = 214 + i * 3;
        blood_splatter_create(drop, 1, 0, 416, drop.y, 90, after);
        h.steps(1);
    }
    film("blood_decals", 2, 2);
}

// Runs the headless driver just long enough to make one picture. The harness is local, so its
// runtime has stopped by the time the caller opens a window.
std::vector<std::uint8_t> scene_picture()
{
    drive::Harness h;
    courtyard(h);
    create_lightning_x({.from = {180, 120},
                        .to = {300, 238},
                        .cycles = 100,
                        .duration = 3,
                        .colour = light_cyan,
                        .thickness = 3,
                        .segment = 16});
    create_lightning(
        {.from = {180, 120}, .to = {300, 238}, .cycles = 100, .duration = 3, .colour = white, .segment = 16});
    create_circle_wave(140, 200, 2, 8, 4, 20);
    h.steps(8);
    const rt::Image& p = rt::last_picture();
    // The pixels are copied into the result before the harness is destroyed. A reference to the
    // last picture would not do here, as the runtime that owns it stops on return.
    return {p.pixels.begin(), p.pixels.end()};
}

int window(const std::string& mode, double seconds, int width, int height)
{
    std::vector<std::uint8_t> picture = scene_picture();
    std::string error;
    // Zoom 5 turns a 384 x 216 picture into 1920 x 1080. With vsync off, the timing below doesn't
    // include waiting for the screen's refresh.
    auto desk = platform::Platform::start({.zoom = 5, .fullscreen = false, .vsync = false}, error);
    if (!desk) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    platform::Window& w = desk->window();
    // Refused before the filter is turned on below. Modes other than "cpu" and "off" take the path
    // of "gl", and crt_mode in the printed line tells which way the window really used.
    if (mode == "cpu") w.crt_refuse_gl();
    crt_preset_VGA preset; // the preset's settings, asked for as the game would
    if (mode != "off") rt::crt_filter_on(preset.settings);
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::duration<double>(seconds);
    std::vector<double> costs;
    while (clock::now() < end) {
        auto t0 = clock::now();
        // finish belongs inside the timed span, so its share counts towards the cost of a frame.
        // The pause after it is left out of the cost but keeps the loop under 200 frames a second.
        w.present(picture.data());
        w.finish();
        costs.push_back(std::chrono::duration<double, std::milli>(clock::now() - t0).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Sorted so that positions give the figures: of 200 costs, index 100 is the median and index
    // 180 the 90th percentile.
    std::sort(costs.begin(), costs.end());
    auto size = w.window_size();
    std::printf("%s (%s) at %dx%d: %zu frames, median %.2f ms, 90th percentile %.2f ms a shown frame\n", mode.c_str(),
                w.crt_mode(), size.width, size.height, costs.size(), costs[costs.size() / 2],
                costs[costs.size() * 9 / 10]);
    (void)width, (void)height;
    // Turned off while the window still exists, since desk is destroyed on return.
    rt::crt_filter_off();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "films") {
        films(args[1]);
        return 0;
    }
    // Needs the mode and the seconds. Too few words or an unknown command fall through to the
    // usage text and exit code 2, while a window that can't start gives 1.
    if (args.size() >= 3 && args[0] == "window")
        return window(args[1], std::stod(args[2]), args.size() > 3 ? std::stoi(args[3]) : 0,
                      args.size() > 4 ? std::stoi(args[4]) : 0);
    std::fprintf(stderr, "usage: mirkhold-fxshow films OUT_DIR | window off|gl|cpu SECONDS\n");
    return 2;
}
