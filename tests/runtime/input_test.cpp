#include "runtime/input/input.hpp"

#include <gtest/gtest.h>

namespace {

using rt::Input;
namespace vk = rt::vk;
namespace pad = rt::pad;

// What one step of the world sees of one key.
struct Seen {
    bool down, pressed, released;
    friend bool operator==(const Seen&, const Seen&) = default;
};
Seen step_key(Input& in, int key)
{
    in.begin_step();
    return {in.key_down(key), in.key_pressed(key), in.key_released(key)};
}
constexpr Seen idle{false, false, false}, press{true, true, false}, held{true, false, false},
    release{false, false, true};

TEST(Input, KeyEdgesLastExactlyOneStep)
{
    Input in;
    EXPECT_EQ(step_key(in, vk::left), idle);
    in.press_key(vk::left);
    EXPECT_EQ(step_key(in, vk::left), press);
    EXPECT_EQ(step_key(in, vk::left), held); // a frame that runs several steps reports the press once
    EXPECT_EQ(step_key(in, vk::left), held);
    in.press_key(vk::left); // the keyboard's own repeat is no new press
    EXPECT_EQ(step_key(in, vk::left), held);
    in.release_key(vk::left);
    EXPECT_EQ(step_key(in, vk::left), release);
    EXPECT_EQ(step_key(in, vk::left), idle);
}

TEST(Input, ChangesBetweenStepsAreNeitherLostNorMerged)
{
    // A tap, and a tap-tap, inside one display frame that ran no step.
    Input in;
    in.press_key(vk::enter);
    in.release_key(vk::enter);
    in.press_key(vk::enter);
    in.release_key(vk::enter);
    EXPECT_EQ(step_key(in, vk::enter), press);
    EXPECT_EQ(step_key(in, vk::enter), release);
    EXPECT_EQ(step_key(in, vk::enter), press);
    EXPECT_EQ(step_key(in, vk::enter), release);
    EXPECT_EQ(step_key(in, vk::enter), idle);
    EXPECT_EQ(in.waiting(), 0u);

    // Other keys are not held back by one that waits.
    in.press_key(vk::letter('z'));
    in.release_key(vk::letter('z'));
    in.press_key(vk::letter('x'));
    in.begin_step();
    EXPECT_TRUE(in.key_pressed(vk::letter('z')));
    EXPECT_TRUE(in.key_pressed(vk::letter('x')));
    in.begin_step();
    EXPECT_TRUE(in.key_released(vk::letter('z')));
    EXPECT_TRUE(in.key_down(vk::letter('x')));
}

TEST(Input, AnyKeyAndLastKey)
{
    Input in;
    EXPECT_EQ(in.last_key(), vk::none);
    in.press_key(vk::letter('a'));
    in.press_key(vk::f1);
    in.begin_step();
    EXPECT_TRUE(in.any_key_pressed());
    EXPECT_FALSE(in.any_key_released());
    EXPECT_EQ(in.last_key(), vk::f1);
    in.release_key(vk::f1);
    in.begin_step();
    EXPECT_FALSE(in.any_key_pressed());
    EXPECT_TRUE(in.any_key_released());
    EXPECT_TRUE(in.any_key_down());
    EXPECT_EQ(in.last_key(), vk::f1); // the last press stays known after its release
    in.begin_step();
    EXPECT_FALSE(in.any_key_pressed() || in.any_key_released());
}

TEST(Input, CodesOutsideTheirRangesAreIgnored)
{
    Input in;
    for (int key : {0, -1, 256, 100000}) in.press_key(key);
    in.press_button(0, pad::face1);
    in.connect_pad(-1);
    in.connect_pad(pad::slots);
    in.begin_step();
    EXPECT_FALSE(in.any_key_pressed());
    EXPECT_FALSE(in.key_down(256));
    EXPECT_FALSE(in.button_pressed(0, pad::face1)); // no pad in slot 0 yet
    EXPECT_EQ(in.first_pad(), -1);
    in.connect_pad(0);
    in.begin_step();
    in.press_button(0, pad::first - 1);
    in.press_button(0, pad::last + 1);
    in.begin_step();
    EXPECT_FALSE(in.button_down(0, pad::first - 1));
    EXPECT_FALSE(in.button_down(pad::slots, pad::face1));
    EXPECT_EQ(in.axis(pad::slots, pad::Axis::left_x), 0);
}

TEST(Input, PadButtonsAxesAndDeadZone)
{
    Input in;
    in.connect_pad(2, "test pad");
    in.press_button(2, pad::face1); // waits for the step after the connection
    in.move_axis(2, pad::Axis::left_x, -0.1);
    in.begin_step();
    EXPECT_TRUE(in.pad_connected(2));
    EXPECT_EQ(in.first_pad(), 2);
    EXPECT_EQ(in.pad_name(2), "test pad");
    EXPECT_FALSE(in.button_down(2, pad::face1));
    in.begin_step();
    EXPECT_TRUE(in.button_pressed(2, pad::face1));
    EXPECT_FALSE(in.button_pressed(2, pad::face2));
    EXPECT_EQ(in.axis(2, pad::Axis::left_x), 0); // inside the dead zone of 0.15
    in.move_axis(2, pad::Axis::left_x, -0.4);
    in.move_axis(2, pad::Axis::left_y, 3.0);    // out of range: clamped
    in.move_axis(2, pad::Axis::right_x, -0.15); // on the edge of the dead zone still reads 0
    in.begin_step();
    EXPECT_DOUBLE_EQ(in.axis(2, pad::Axis::left_x), -0.4);
    EXPECT_DOUBLE_EQ(in.axis(2, pad::Axis::left_y), 1.0);
    EXPECT_EQ(in.axis(2, pad::Axis::right_x), 0);
    in.set_dead_zone(2, 0.5);
    EXPECT_EQ(in.axis(2, pad::Axis::left_x), 0);
    in.release_button(2, pad::face1);
    in.begin_step();
    EXPECT_TRUE(in.button_released(2, pad::face1));
}

TEST(Input, UnpluggedPadReportsOnceAndLetsGoWithoutReleases)
{
    Input in;
    in.connect_pad(0);
    in.begin_step();
    in.press_button(0, pad::face2);
    in.move_axis(0, pad::Axis::left_y, 0.9);
    in.begin_step();
    // Unplugged and plugged back within one frame: the game still sees the loss, a step before the return.
    in.disconnect_pad(0);
    in.connect_pad(0, "back");
    in.begin_step();
    EXPECT_TRUE(in.pad_disconnected(0));
    EXPECT_FALSE(in.pad_connected(0));
    EXPECT_FALSE(in.button_down(0, pad::face2));
    EXPECT_FALSE(in.button_released(0, pad::face2)); // a lost pad confirms nothing
    EXPECT_EQ(in.axis(0, pad::Axis::left_y), 0);
    in.begin_step();
    EXPECT_FALSE(in.pad_disconnected(0));
    EXPECT_TRUE(in.pad_connected(0));
    EXPECT_EQ(in.pad_name(0), "back");
    EXPECT_EQ(in.axis(0, pad::Axis::left_y), 0);
}

TEST(Input, FocusLossIsOneStepAndReleaseAllLetsGoOfQueuedPresses)
{
    Input in;
    in.connect_pad(1);
    in.press_key(vk::right);
    in.press_button(1, pad::start);
    in.lose_focus();
    in.release_all();
    in.begin_step();
    EXPECT_TRUE(in.focus_lost());
    EXPECT_FALSE(in.focused());
    EXPECT_TRUE(in.key_pressed(vk::right));
    in.begin_step();
    EXPECT_FALSE(in.focus_lost());
    EXPECT_TRUE(in.key_released(vk::right));
    EXPECT_TRUE(in.button_pressed(1, pad::start));
    in.begin_step();
    EXPECT_TRUE(in.button_released(1, pad::start));
    EXPECT_FALSE(in.any_key_down());
    in.gain_focus();
    in.begin_step();
    EXPECT_TRUE(in.focused());
}

} // namespace
