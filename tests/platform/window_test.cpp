#include "platform/keys.hpp"
#include "platform/system.hpp"
#include "platform/window.hpp"
#include "runtime/input/codes.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(Letterbox, LargestWholeScaleCentred)
{
    struct Case {
        platform::Size output;
        platform::Rect expected;
    };
    const Case cases[] = {
        {{384, 216}, {0, 0, 384, 216}},
        {{768, 432}, {0, 0, 768, 432}},
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{1366, 768}, {107, 60, 1152, 648}},
        {{2560, 1440}, {128, 72, 2304, 1296}},
        {{1280, 1024}, {64, 188, 1152, 648}},
        {{300, 200}, {0, 16, 300, 168}}, // smaller than the view: shrunk to fit, never cut
        {{0, 0}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        platform::Rect r = platform::letterbox(c.output);
        EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}),
                  (std::array{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.output.width << "x" << c.output.height;
    }
}

// Full screen asked for and not granted yet: the video system's output is the display's size, the window on the
// desktop is still its own, and the picture is laid out for the window, in the corner of the output it shows.
TEST(Letterbox, LaidOutForTheWindowAsItReallyIs)
{
    struct Case {
        platform::Size output, real;
        bool rows_from_bottom;
        platform::Rect expected;
    };
    const Case cases[] = {
        {{1280, 800}, {768, 432}, false, {0, 0, 768, 432}},
        {{1280, 800}, {768, 432}, true, {0, 368, 768, 432}},
        {{1920, 1080}, {800, 600}, true, {16, 84 + 480, 768, 432}},
        {{1280, 800}, {0, 0}, true, {64, 76, 1152, 648}}, // nothing known of the window: the output's own layout
    };
    for (const Case& c : cases) {
        platform::Rect r = platform::letterbox_in(c.output, c.real, c.rows_from_bottom);
        EXPECT_EQ((std::array{r.x, r.y, r.width, r.height}),
                  (std::array{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.real.width << "x" << c.real.height << (c.rows_from_bottom ? " from the bottom" : "");
    }
}

TEST(Keys, DesktopKeysBecomeVirtualKeyCodes)
{
    namespace vk = rt::vk;
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        int expected;
    };
    const Case cases[] = {
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
        {SDL_SCANCODE_UP, SDLK_UP, 38},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
        {SDL_SCANCODE_Z, SDLK_z, 90},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
        {SDL_SCANCODE_F1, SDLK_F1, 112},
        {SDL_SCANCODE_F12, SDLK_F12, 123},
        {SDL_SCANCODE_0, SDLK_0, 48},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, 103},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, vk::shift},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
        // The key labelled A on a French keyboard sits where Q is elsewhere: the label counts.
        {SDL_SCANCODE_Q, SDLK_a, 65},
        // A Cyrillic layout gives no Latin letter: the key's position counts.
        {SDL_SCANCODE_Z, 0x44F, 90},
        // French digits are shifted keys; the position gives the digit.
        {SDL_SCANCODE_1, SDLK_AMPERSAND, 49},
        {SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP, vk::none},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::virtual_key(c.scancode, c.keycode), c.expected) << c.scancode;

    EXPECT_EQ(platform::pad_button_code(SDL_CONTROLLER_BUTTON_A), rt::pad::face1);
    EXPECT_EQ(platform::pad_button_code(SDL_CONTROLLER_BUTTON_B), rt::pad::face2);
    EXPECT_EQ(platform::pad_button_code(SDL_CONTROLLER_BUTTON_START), rt::pad::start);
    EXPECT_EQ(platform::pad_button_code(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), rt::pad::dpad_right);
    EXPECT_EQ(platform::pad_button_code(SDL_CONTROLLER_BUTTON_MISC1), 0);
}

TEST(Links, OnlyWebLinksOpen)
{
    for (const char* good : {"https://example.org/invite", "HTTP://example.org"})
        EXPECT_TRUE(platform::is_web_link(good)) << good;
    for (const char* bad :
         {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "https://a b", "example.org", "https://x\n"})
        EXPECT_FALSE(platform::is_web_link(bad)) << bad;
    EXPECT_FALSE(platform::open_link(""));
}

} // namespace
