// The control screens by the keyboard alone and by the pad alone: a binding given to one action is taken from
// the action that held it, which gets the old one; waiting for a key or a button never traps the player.
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/settings.hpp"
#include "drive/harness.hpp"
#include "text/language_files.hpp"
#include "ui/options_controls.hpp"

#include "runtime/files/files.hpp"
#include "runtime/input/codes.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Rebinding : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
        core::first_start_settings();
        g::translation = txt::english;
        g::controls = g::controls_default = g::controls_factory;
        g::gamepad_current = g::gamepad_default = g::gamepad_factory;
        rt::RoomPlan plain;
        plain.name = "room_rebinding_test";
        if (!rt::Room::find("room_rebinding_test")) rt::define_room(plain);
        h->room("room_rebinding_test");
        h->steps(1);
        rt::create<gamepad_controller>(0, 0, {});
        h->steps(1);
    }
    void tap(const char* key, int after = 2)
    {
        h->press(key);
        h->steps(after);
    }
    template <class Screen> Screen* open()
    {
        auto* s = rt::create_at_depth<Screen>(0, 0, -100);
        h->steps(17);
        return s;
    }
    std::unique_ptr<drive::Harness> h;
};

TEST_F(Rebinding, KeyboardAloneSwapsAKeyThatIsInUse)
{
    auto* s = open<options_controls_keyboard>();
    ASSERT_TRUE(s && !s->button_pressed);
    for (int i = 0; i < 7; ++i) tap("up"); // Back, Reset Defaults, then up the right column and on to Jump
    ASSERT_EQ(s->selected_class(), "button_options_jump");
    tap("enter");
    ASSERT_TRUE(s->reconfigure);
    tap("x", 14); // the attack key
    EXPECT_FALSE(s->reconfigure);
    EXPECT_EQ(g::controls[core::act_jump], 'X');
    EXPECT_EQ(g::controls[core::act_attack], 'Z'); // attack takes the old jump key

    // Escape binds nothing; its release ends the wait.
    tap("enter");
    ASSERT_TRUE(s->reconfigure);
    tap("escape", 14);
    EXPECT_FALSE(s->reconfigure);
    EXPECT_EQ(g::controls[core::act_jump], 'X');
    EXPECT_FALSE(s->button_pressed);

    // Left and right jump between the columns at the same height.
    tap("right");
    EXPECT_EQ(s->selected_class(), "button_options_wrath");

    // Reset Defaults puts every key back and leaves the pad alone; the file keeps what the screen left.
    g::gamepad_current[0] = rt::pad::face4;
    tap("down"); // from Wrath, the row below is Reset Defaults
    ASSERT_EQ(s->selected_class(), "button_options_default");
    tap("enter", 12);
    EXPECT_EQ(g::controls, g::controls_factory);
    EXPECT_EQ(g::gamepad_current[0], rt::pad::face4);
    tap("down");
    tap("enter", 20); // Back: the settings file is written
    g::controls[core::act_jump] = 'Q';
    core::ini_load();
    EXPECT_EQ(g::controls, g::controls_factory);
}

TEST_F(Rebinding, PadAloneReachesTheKeyRowsAndLeavesTheWaitWithBackOrStart)
{
    auto* s = open<options_controls_keyboard>();
    for (int i = 0; i < 7; ++i) tap("pad_up");
    tap("pad_face1");
    ASSERT_TRUE(s->reconfigure);
    tap("pad_face2", 14); // a pad-only player has no key to give
    EXPECT_FALSE(s->reconfigure);
    EXPECT_EQ(g::controls, g::controls_factory);
    tap("pad_face1");
    ASSERT_TRUE(s->reconfigure);
    tap("pad_start", 14);
    EXPECT_FALSE(s->reconfigure);
    EXPECT_TRUE(rt::exists<options_controls_keyboard>());
}

TEST_F(Rebinding, PadAloneSwapsAButtonThatIsInUse)
{
    tap("pad_face3", 3); // the pad becomes the device in use
    ASSERT_TRUE(g::gamepad_control);
    auto* s = open<options_controls_gamepad>();
    ASSERT_TRUE(s && !s->button_pressed);
    for (int i = 0; i < 8; ++i) tap("pad_up");
    ASSERT_EQ(s->selected_class(), "button_options_jump");
    tap("pad_face1");
    ASSERT_TRUE(s->reconfigure);
    tap("pad_face3", 14); // the attack button
    EXPECT_EQ(g::gamepad_current[0], rt::pad::face3);
    EXPECT_EQ(g::gamepad_current[1], rt::pad::face1);

    // A d-pad press binds nothing; the left trigger does.
    tap("pad_face1");
    tap("pad_down");
    EXPECT_TRUE(s->reconfigure);
    tap("pad_trigger_left", 14);
    EXPECT_EQ(g::gamepad_current[0], rt::pad::trigger_left);
}

TEST_F(Rebinding, EscapeOrALostPadEndsTheWaitForAButton)
{
    struct Case {
        const char* name;
        bool unplug;
    };
    for (const Case c : {Case{"escape", false}, Case{"unplugged", true}}) {
        SCOPED_TRACE(c.name);
        rt::each<options_subscreen>([](options_subscreen& o) { o.destroy(); });
        rt::input().connect_pad(0, "test pad");
        tap("pad_face3", 3);
        auto* s = open<options_controls_gamepad>();
        for (int i = 0; i < 8; ++i) tap("pad_up");
        tap("pad_face1");
        ASSERT_TRUE(s->reconfigure);
        if (c.unplug)
            rt::input().disconnect_pad(0);
        else
            h->press("escape");
        h->steps(2);
        EXPECT_FALSE(s->reconfigure);
        EXPECT_EQ(g::gamepad_current, g::gamepad_factory);
        // Input comes back with no pad in use: the notice stands in for the screen.
        h->steps(40);
        EXPECT_FALSE(rt::exists<options_controls_gamepad>());
        EXPECT_TRUE(rt::exists<options_controls_no_gamepad>());
    }
}

TEST_F(Rebinding, TheNoticeGivesWayToThePadAndClosesOnAKeyAfterItsGuard)
{
    auto* notice = open<options_controls_no_gamepad>();
    ASSERT_TRUE(notice && !notice->button_pressed);
    tap("pad_face4", 8); // any pad button: the gamepad screen takes its place
    EXPECT_FALSE(rt::exists<options_controls_no_gamepad>());
    ASSERT_TRUE(rt::exists<options_controls_gamepad>());

    // The keyboard used again: the gamepad screen hands back to the notice, which closes on Escape only
    // once its guard has passed.
    tap("a", 30);
    ASSERT_TRUE(rt::exists<options_controls_no_gamepad>());
    h->steps(16); // built
    tap("escape", 2);
    EXPECT_TRUE(rt::exists<options_controls_no_gamepad>());
    EXPECT_FALSE(rt::first<options_controls_no_gamepad>()->button_pressed);
    h->steps(30);
    tap("escape", 20);
    EXPECT_FALSE(rt::exists<options_controls_no_gamepad>());
}

} // namespace
