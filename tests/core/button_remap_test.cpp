/*
 * Checks that a key bound to a slot is read as that slot's default key, first under the hub's map
 * and then under the full one.
 */
#include "core/globals.hpp"
#include "core/input.hpp"
#include "runtime/input/input.hpp"

#include <gtest/gtest.h>

TEST(ButtonRemap, ABoundKeyIsReportedAsItsSlotsDefaultKey)
{
    rt::Input& in = rt::input();
    in.clear_key_map();
    g::controls = g::controls_factory;
    g::controls[4] = rt::vk::letter('q'); // jump on Q
    g::controls[5] = rt::vk::letter('w'); // attack on W
    core::hub_button_remap();             // the hub maps the moves and the jump only
    in.press_key(rt::vk::letter('q'));
    in.press_key(rt::vk::letter('w'));
    in.begin_step();
    EXPECT_TRUE(in.key_down(rt::vk::letter('z')));
    // Slot 5 is outside the hub's map, so W still reads as itself.
    EXPECT_TRUE(in.key_down(rt::vk::letter('w')));
    in.release_all();
    in.begin_step();
    in.begin_step();

    core::button_remap();
    in.press_key(rt::vk::letter('w'));
    in.begin_step();
    EXPECT_TRUE(in.key_down(rt::vk::letter('x')));
    EXPECT_FALSE(in.key_down(rt::vk::letter('w')));
    in.release_all();
    in.begin_step();
    // The key map and g::controls are global, so both are put back for later tests.
    in.clear_key_map();
    g::controls = g::controls_factory;
}
