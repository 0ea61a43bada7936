// Keys, pad buttons and pictures for the driver.
#include "harness.hpp"

#include "runtime/gfx/picture.hpp"
#include "runtime/input/input.hpp"

#include <map>
#include <stdexcept>

namespace drive {
namespace {

// One table serves both kinds of input: keyboard keys and pad buttons share a single range of
// ints, and callers tell them apart with rt::pad::is_button.
const std::map<std::string, int>& names()
{
    // Filled by the lambda on the first call and then kept, so later lookups only search it.
    static const std::map<std::string, int> table = [] {
        std::map<std::string, int> t{
            {"left", rt::vk::left},
            {"right", rt::vk::right},
            {"up", rt::vk::up},
            {"down", rt::vk::down},
            {"enter", rt::vk::enter},
            {"escape", rt::vk::escape},
            {"space", rt::vk::space},
            {"backspace", rt::vk::backspace},
            {"tab", rt::vk::tab},
            {"shift", rt::vk::shift},
            {"control", rt::vk::control},
            {"alt", rt::vk::alt},
            {"pad_face1", rt::pad::face1},
            {"pad_face2", rt::pad::face2},
            {"pad_face3", rt::pad::face3},
            {"pad_face4", rt::pad::face4},
            {"pad_shoulder_left", rt::pad::shoulder_left},
            {"pad_shoulder_right", rt::pad::shoulder_right},
            {"pad_trigger_left", rt::pad::trigger_left},
            {"pad_trigger_right", rt::pad::trigger_right},
            {"pad_select", rt::pad::select},
            {"pad_start", rt::pad::start},
            {"pad_up", rt::pad::dpad_up},
            {"pad_down", rt::pad::dpad_down},
            {"pad_left", rt::pad::dpad_left},
            {"pad_right", rt::pad::dpad_right},
        };
        for (char c = 'a'; c <= 'z'; ++c) t[std::string(1, c)] = rt::vk::letter(c);
        for (char c = '0'; c <= '9'; ++c) t[std::string(1, c)] = rt::vk::digit_0 + (c - '0');
        // The code range starts at f1, hence the minus one: "f1" gives f1 + 0 and "f12" gives f1 +
        // 11.
        for (int f = 1; f <= 12; ++f) t["f" + std::to_string(f)] = rt::vk::f1 + f - 1;
        return t;
    }();
    return table;
}

int code_of(const std::string& name)
{
    // key_code reports an unknown name as -1. Here that becomes an error, so hold and release
    // never pass a negative code to the input.
    int code = Harness::key_code(name);
    if (code < 0) throw std::invalid_argument("no key or button called " + name);
    // A pad button needs a pad in slot 0, so one is plugged in on first use. A script can press
    // pad_face1 without a "pad on" line before it.
    if (rt::pad::is_button(code) && !rt::input().pad_connected(0)) rt::input().connect_pad(0, "driver pad");
    return code;
}

rt::Image enlarged(const rt::Image& image, int zoom)
{
    // Zoom 1, 0 or a negative number gives an unenlarged copy, which also keeps the divisions
    // below away from zero.
    if (zoom <= 1) return image;
    rt::Image big(image.width * zoom, image.height * zoom);
    // Integer division repeats source pixels without blending. At zoom 3, columns 0 to 2 read
    // source column 0 and columns 3 to 5 read column 1.
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.row(y)[x] = image.at(x / zoom, y / zoom);
    return big;
}

} // namespace

int Harness::key_code(const std::string& name)
{
    auto it = names().find(name);
    return it == names().end() ? -1 : it->second;
}

void Harness::hold(const std::string& key)
{
    int code = code_of(key);
    if (rt::pad::is_button(code))
        rt::input().press_button(0, code);
    else
        rt::input().press_key(code);
}

void Harness::release(const std::string& key)
{
    int code = code_of(key);
    if (rt::pad::is_button(code))
        rt::input().release_button(0, code);
    else
        rt::input().release_key(code);
}

void Harness::press(const std::string& key)
{
    // The step must lie between the two calls, or the game would run no step with the key down.
    hold(key);
    steps(1);
    release(key);
}

void Harness::screenshot(const std::filesystem::path& file, int zoom) const
{
    rt::write_png(file, enlarged(rt::last_picture(), zoom));
}

void Harness::film(const std::filesystem::path& file, int frames, int every, int zoom)
{
    // At least one frame, so the strip's width below stays positive.
    frames = std::max(frames, 1);
    const int w = rt::view_width, h = rt::view_height, gap = 2;
    // Gaps lie between frames and not at the ends: 8 frames take 8 * w + 14 pixels. The copy loop
    // skips the gaps, which keep the dark grey fill.
    rt::Image strip(frames * w + (frames - 1) * gap, h, rt::ega::dark_grey);
    for (int f = 0; f < frames; ++f) {
        // The first frame is the picture as it stands, so 8 frames at every 5 run 7 * 5 = 35
        // steps.
        if (f > 0) steps(std::max(every, 1));
        const rt::Image& shot = rt::last_picture();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) strip.row(y)[f * (w + gap) + x] = shot.at(x, y);
    }
    rt::write_png(file, enlarged(strip, zoom));
}

} // namespace drive
