// Mirkhold's start. For now a small walking figure under a night sky: the arrow keys (or a pad's stick and
// direction pad) walk it, Z (or face button 1) jumps, V switches vertical sync, F full screen; closing the
// window ends the program.
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "runtime/colour.hpp"
#include "runtime/files/files.hpp"
#include "runtime/files/log.hpp"
#include "runtime/input/input.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int W = platform::view_width, H = platform::view_height, ground = 180;
using Picture = std::array<std::uint8_t, W * H>;
namespace ega = rt::ega;

struct Walker {
    double x = W / 2.0, y = ground, vy = 0;
    int facing = 1;
    std::int64_t steps = 0;

    void step(const rt::Input& in)
    {
        int pad = in.first_pad();
        double stick = in.axis(pad, rt::pad::Axis::left_x);
        bool left = in.key_down(rt::vk::left) || in.button_down(pad, rt::pad::dpad_left) || stick < 0;
        bool right = in.key_down(rt::vk::right) || in.button_down(pad, rt::pad::dpad_right) || stick > 0;
        double dx = (right ? 1.0 : 0.0) - (left ? 1.0 : 0.0);
        if (dx != 0) facing = dx > 0 ? 1 : -1;
        x = std::clamp(x + dx * 1.5, 4.0, W - 5.0);
        bool on_ground = y >= ground;
        if (on_ground && (in.key_pressed(rt::vk::letter('z')) || in.button_pressed(pad, rt::pad::face1))) vy = -4.5;
        vy += 0.25;
        y = std::min(y + vy, static_cast<double>(ground));
        if (y >= ground) vy = 0;
        ++steps;
    }
};

void put(Picture& p, int x, int y, std::uint8_t ink)
{
    if (x >= 0 && x < W && y >= 0 && y < H) p[y * W + x] = ink;
}

void draw(Picture& p, const Walker& walker)
{
    // Night sky in dithered bands, a moon, two rows of hills and the ground.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int band = y * 4 / ground;
            bool dot = (x + y) % 2 == 0;
            p[y * W + x] = band == 0   ? ega::black
                           : band == 1 ? (dot && y % 4 == 0 ? ega::blue : ega::black)
                           : band == 2 ? (dot ? ega::blue : ega::black)
                                       : ega::blue;
        }
    for (int y = -12; y <= 12; ++y)
        for (int x = -12; x <= 12; ++x)
            if (x * x + y * y <= 144)
                put(p, 300 + x, 40 + y,
                    x * x + y * y > 100 || (x - 3) * (x - 3) + (y + 2) * (y + 2) < 9 ? ega::light_grey : ega::white);
    for (int x = 0; x < W; ++x) {
        int far = ground - 38 + static_cast<int>(10 * std::sin(x * 0.021) + 6 * std::sin(x * 0.057));
        int near = ground - 18 + static_cast<int>(7 * std::sin(x * 0.035 + 1.3) + 3 * std::sin(x * 0.11));
        for (int y = far; y < ground; ++y) put(p, x, y, ega::dark_grey);
        for (int y = near; y < ground; ++y) put(p, x, y, (x + y) % 2 ? ega::green : ega::dark_grey);
        for (int y = ground; y < H; ++y)
            put(p, x, y,
                y == ground                 ? ega::light_green
                : y < ground + 3            ? ega::green
                : (x * 7 + y * 3) % 11 == 0 ? ega::black
                                            : ega::brown);
    }
    for (int i = 0; i < 40; ++i) put(p, (i * 97 + 13) % W, (i * 53 + 7) % 80, i % 3 ? ega::light_grey : ega::white);

    // The walker: hat, face, coat, legs; 7 x 14 pixels, feet on its y.
    static const char* figure[] = {"  bbb  ", " bbbbb ", "bbbbbbb", "  sss  ", "  sks  ", "  sss  ", " rrrrr ",
                                   "rrrrrrr", "s rrr s", "  rrr  ", "  g g  ", "  g g  ", "  g g  ", " dd dd "};
    int left = static_cast<int>(walker.x) - 3, top = static_cast<int>(walker.y) - 14;
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 7; ++col) {
            char c = figure[row][walker.facing > 0 ? col : 6 - col];
            std::uint8_t ink = c == 'b'   ? ega::brown
                               : c == 's' ? ega::light_red
                               : c == 'k' ? ega::black
                               : c == 'r' ? ega::red
                               : c == 'g' ? ega::dark_grey
                               : c == 'd' ? ega::black
                                          : rt::clear;
            if (ink != rt::clear) put(p, left + col, top + row, ink);
        }
}

} // namespace

int main()
{
    if (std::string folder = platform::user_folder_path(); !folder.empty()) rt::set_user_folder(folder);
    rt::open_log_file("mk_debug.log");

    std::string error;
    auto desk = platform::Platform::start({.zoom = 2, .fullscreen = false, .vsync = false}, error);
    if (!desk) {
        rt::log_line("cannot start: {}", error);
        return 1;
    }
    platform::Window& window = desk->window();
    rt::log_line("display {}x{}, language \"{}\", region \"{}\"", window.display_size().width,
                 window.display_size().height, platform::system_language(), platform::system_region());

    Walker walker;
    Picture picture{};
    const double start_x = walker.x;
    platform::FrameFigures last{};
    desk->run_frames(
        [&] {
            rt::input().begin_step();
            const rt::Input& in = rt::input();
            if (in.key_pressed(rt::vk::letter('v'))) window.set_vsync(!window.vsync());
            if (in.key_pressed(rt::vk::letter('f'))) window.set_fullscreen(!window.fullscreen());
            walker.step(in);
            draw(picture, walker);
            if (walker.steps % 300 == 0) {
                platform::FrameFigures now = desk->figures();
                double seconds = now.seconds - last.seconds;
                rt::log_line("{:.2f} steps and {:.2f} pictures a second, vertical sync {}",
                             (now.steps - last.steps) / seconds, (now.pictures - last.pictures) / seconds,
                             window.vsync() ? "on" : "off");
                last = now;
            }
        },
        [&] { window.present(picture.data()); });

    platform::FrameFigures f = desk->figures();
    rt::log_line(
        "closed after {} steps in {:.2f} s ({:.2f} a second, {} dropped, {} pictures); the walker went from x {} to {}",
        f.steps, f.seconds, f.steps / f.seconds, f.dropped_steps, f.pictures, start_x, walker.x);
    return 0;
}
