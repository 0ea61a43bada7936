/*
 * Checks how keys, sticks and pads turn into menu actions, and how the bound controls are named,
 * measured and drawn as prompts. Menu routines answer for the current step, so they are asked
 * right after a harness step, or inside one by menu_probe. The prompt tests write g::controls and
 * the gamepad globals directly, then compare sizes or whole pictures from drawn().
 */
#include "core_fixture.hpp"

#include "core/prompts.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/picture.hpp"

/// Reads a menu routine in its step, as a menu does.
struct menu_probe : rt::Instance {
    bool (*routine)() = nullptr;
    int seen = 0;
    // Adds 1 for each step in which the routine answers true; without a routine it adds nothing
    // and calls nothing.
    void on_step() override { seen += routine && routine(); }
};
MK_CLASS(menu_probe, rt::Instance)

namespace {

using Input = fixture::Core;
using Prompts = fixture::Core;

int count_over(drive::Harness& h, int steps, bool (*routine)())
{
    auto* probe = rt::create<menu_probe>(0, 0);
    probe->routine = routine;
    h.steps(steps);
    // Copied out first, because the probe is not to be read once it is destroyed.
    const int n = probe->seen;
    probe->destroy();
    return n;
}

TEST_F(Input, ConfirmActsOnReleaseAndTheKeyboardWorksWithoutAPad)
{
    EXPECT_EQ(g::gamepad_in_use, -1);
    EXPECT_EQ(core::pad_axis(g::gamepad_in_use, core::left_x), 0);
    drive().hold("z");
    EXPECT_FALSE(core::menu_confirm());
    drive().steps(5);
    EXPECT_FALSE(core::menu_confirm());
    drive().release("z");
    drive().steps(1);
    // Holding the key gives nothing, however long; the release is seen one step later and is true
    // for that step alone.
    EXPECT_TRUE(core::menu_confirm());
    drive().steps(1);
    EXPECT_FALSE(core::menu_confirm());
}

TEST_F(Input, AHeldStickMovesAtOnceAndThenEveryTenSteps)
{
    rt::input().connect_pad(0, "pad");
    steps(1);
    rt::input().move_axis(0, rt::pad::Axis::left_y, 1);
    // A move on step 1, then on 11 and 21, makes 3 in 25 steps.
    EXPECT_EQ(count_over(drive(), 25, &core::menu_down), 3);
    rt::input().move_axis(0, rt::pad::Axis::left_y, 0);
    drive().hold("pad_down");
    // A held direction button does not repeat as the stick does: one move in the same 25 steps.
    EXPECT_EQ(count_over(drive(), 25, &core::menu_down), 1);
}

TEST_F(Input, SetAsideCombatKeysNoLongerGoBackButEscapeDoes)
{
    // Slot 5 is the attack, X by default; -1 leaves it without a key.
    g::controls[5] = -1;
    drive().press("x");
    drive().steps(1);
    EXPECT_FALSE(core::menu_back());
    drive().press("escape");
    drive().steps(1);
    EXPECT_TRUE(core::menu_back());
}

TEST_F(Input, TheModeFollowsTheDeviceAndAnUnpluggedPadRaisesTheFlag)
{
    rt::input().connect_pad(0, "pad");
    steps(1);
    auto* watcher = rt::first<gamepad_controller>();
    drive().hold("pad_face1");
    steps(1);
    EXPECT_TRUE(g::gamepad_control);
    drive().hold("left"); // a key with a bound pad button held: the pad wins
    steps(1);
    EXPECT_TRUE(g::gamepad_control);
    drive().release("left");
    drive().release("pad_face1");
    steps(1);
    rt::input().disconnect_pad(0);
    steps(1);
    EXPECT_TRUE(watcher->gamepad_dc);
    EXPECT_EQ(g::gamepad_in_use, -1);
    drive().press("enter");
    // The mode changes within the press itself, while the watcher's flag stays up until the
    // following step.
    EXPECT_FALSE(g::gamepad_control);
    EXPECT_TRUE(watcher->gamepad_dc);
    steps(1);
    EXPECT_FALSE(watcher->gamepad_dc);
}

TEST_F(Prompts, KeyNames)
{
    const std::pair<int, const char*> cases[] = {{34, "PgD"},    {161, "RShift"}, {65, "A"},    {50, "2"},
                                                 {220, "\\"},    {112, "F1"},     {123, "F12"}, {96, "Num 0"},
                                                 {111, "Num /"}, {13, "Enter"}};
    for (const auto& [key, name] : cases) EXPECT_EQ(core::control_button_get(key), name) << key;
}

TEST_F(Prompts, KeyCapsTakeTheNameOrTheArrowAndGrowLeftWhenRightAligned)
{
    g::controls[0] = 'A';
    const core::KeyCap a = core::key_cap(0, 100, 50, false);
    EXPECT_EQ(a.name, "A");
    // The cap starts one pixel below the y it was given.
    EXPECT_EQ(a.top, 51);
    g::controls[0] = 37;
    const core::KeyCap arrow = core::key_cap(0, 100, 50, false);
    // Key code 37 is the left arrow: the cap holds frame 2 of the arrow sprite, with 2 pixels
    // added to its width.
    EXPECT_EQ(arrow.arrow, 2);
    EXPECT_EQ(arrow.width, rt::sprite_data(asset::spr_button_arrows)->width + 2);
    g::controls[0] = 20; // "CapsLk"
    const core::KeyCap wide = core::key_cap(0, 100, 50, true);
    ASSERT_GT(wide.width, 25);
    // A right-aligned cap has a 25-pixel place, here from 100 to 125. A wider one keeps the right
    // edge and moves left: at 31 pixels it would start at 94.
    EXPECT_EQ(wide.left + wide.width, 125);
    g::controls[0] = 'I';
    const core::KeyCap narrow = core::key_cap(0, 100, 50, true);
    ASSERT_LE(narrow.width, 25);
    // A cap that fits in the 25 pixels is not moved, so its left edge stays at the x it was given.
    EXPECT_EQ(narrow.left, 100);
}

/// The pixels a drawing leaves in a fresh picture.
template <class F> rt::Image drawn(F&& draw)
{
    rt::begin_frame(rt::ega::black);
    rt::set_gui_drawing(true);
    draw();
    rt::end_frame();
    // Returned by value, so a picture kept from one call is not changed by the next drawing.
    return rt::last_picture();
}

TEST_F(Prompts, PromptsFollowTheDeviceAndTheMenusShowTheButtonThatWorks)
{
    g::gamepad_current[0] = 32771; // jump moved to face button 3
    g::gamepad_control = true;
    const rt::Image face3 = drawn([] { rt::draw_sprite(asset::spr_gamepad_3, 0, 20, 20); });
    const rt::Image face1 = drawn([] { rt::draw_sprite(asset::spr_gamepad_1, 0, 20, 20); });
    core::PromptSize size;
    // The lambda captures by reference to bring the returned size out along with the picture.
    EXPECT_EQ(drawn([&] { size = core::control_button_draw(4, 20, 20); }).pixels, face3.pixels);
    // With the last argument true the remapping is passed over: slot 4 shows face button 1
    // although jump is on button 3.
    EXPECT_EQ(drawn([] { core::control_button_draw(4, 20, 20, true); }).pixels, face1.pixels);
    EXPECT_EQ(size.button_width, 14);
    EXPECT_EQ(size.button_height, 11);
    size = core::control_button_draw(0, 20, 20); // an arrow, still 14 x 11
    EXPECT_EQ(size.button_width, 14);
    g::gamepad_control = false;
    g::controls[4] = 'Z';
    size = core::control_button_draw(4, 20, 20);
    EXPECT_EQ(size.button_width, core::key_cap(4, 20, 20, false).width);
    // The same call as before, but with the pad mode off it draws the key's cap instead of the
    // button.
    EXPECT_NE(drawn([] { core::control_button_draw(4, 20, 20); }).pixels, face3.pixels);
}

} // namespace
