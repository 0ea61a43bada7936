// A pad that SDL itself plugs in and pulls out (its virtual game controller) reaches the game's input as a
// connection, a button press and a disconnection; the level controller's own tests show that the
// disconnection pauses the game.
#include "platform/devices.hpp"
#include "runtime/input/input.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

void pump(platform::Devices& devices, rt::Input& input)
{
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    devices.pump(input);
    input.begin_step();
}

} // namespace

TEST(VirtualPad, PluggingPressingAndPullingAPadReachTheInput)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    rt::Input input;
    {
        platform::Devices devices;
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) GTEST_SKIP() << "SDL has no virtual pads here: " << SDL_GetError();
        for (int i = 0; i < 5 && !input.pad_connected(0); ++i) pump(devices, input);
        ASSERT_TRUE(input.pad_connected(0));

        SDL_Joystick* stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr);
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
        bool pressed = false;
        for (int i = 0; i < 5 && !pressed; ++i) {
            pump(devices, input);
            pressed = input.button_pressed(0, rt::pad::face1);
        }
        EXPECT_TRUE(pressed) << "face button 1 arrives as 32769";
        SDL_JoystickClose(stick);

        SDL_JoystickDetachVirtual(index);
        bool gone = false;
        for (int i = 0; i < 5 && !gone; ++i) {
            pump(devices, input);
            gone = input.pad_disconnected(0);
        }
        EXPECT_TRUE(gone);
        EXPECT_FALSE(input.pad_connected(0));
    }
    SDL_Quit();
}
