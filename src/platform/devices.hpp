// The desktop's events turned into the game's input: keys by virtual key code, game controllers in device
// slots as they come and go, window focus, and the request to close.
#pragma once
#include "runtime/input/input.hpp"

#include <array>

namespace platform {

class Devices {
public:
    /// Starts the game-controller system; without it the game runs on with the keyboard alone.
    Devices();
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    struct Happenings {
        bool quit = false;           // the window was closed or the system asked the game to end
        bool window_changed = false; // shown, restored, moved to another display, or focus came back
    };
    /// Takes every waiting event into `input`.
    Happenings pump(rt::Input& input);

    int pads_open() const;

private:
    void pad_added(rt::Input& input, int device_index);
    void pad_removed(rt::Input& input, int instance_id);
    int slot_of(int instance_id) const;
    void key(rt::Input& input, int scancode, int keycode, bool down);

    struct Slot {
        void* controller = nullptr; // SDL_GameController
        int instance_id = -1;
        std::array<bool, 2> trigger_down{};
    };
    std::array<Slot, rt::pad::slots> slots_{};
    bool controllers_ = false;
    // Both shift, control and alt keys share one code, held while either is.
    std::array<std::array<bool, 2>, 3> sides_{};
};

} // namespace platform
