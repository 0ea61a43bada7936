// The input state the world reads. The window (or a script in the headless driver) reports what happens as it
// happens; the world sees it one step at a time. A display frame may run no step or several, so every change
// waits in a queue until a step takes it: each step takes at most one change per key, button or pad, which
// means a tap between two steps still shows as a press in one step and a release in the next, and nothing is
// lost when a frame runs no step or counted twice when it runs several.
#pragma once
#include "runtime/input/codes.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class Input {
public:
    // What the window or a script reports. Unknown codes and slots are ignored.
    void press_key(int key);
    void release_key(int key);
    void connect_pad(int slot, std::string name = {});
    void disconnect_pad(int slot);
    void press_button(int slot, int button);
    void release_button(int slot, int button);
    /// The latest value before a step is the one the step sees; a pad that is not connected ignores it.
    void move_axis(int slot, pad::Axis axis, double value);
    void lose_focus();
    void gain_focus();
    /// Lets go of every held key and button with their release edges, as when the window loses the keyboard.
    void release_all();
    /// From now on the key is reported as another (a key of the keyboard standing in for a default key).
    void map_key(int key, int reported_as);
    void unmap_key(int key);
    void clear_key_map();

    /// Called once before every world step: takes the waiting changes that this step may see.
    void begin_step();

    // What the world reads, the same throughout a step.
    bool key_down(int key) const;
    bool key_pressed(int key) const;
    bool key_released(int key) const;
    bool any_key_down() const;
    bool any_key_pressed() const;
    bool any_key_released() const;
    /// The code of the key pressed most recently, in this step or before; vk::none until the first press.
    int last_key() const { return last_key_; }

    bool pad_connected(int slot) const;
    /// True in the one step that takes the pad's removal.
    bool pad_disconnected(int slot) const;
    const std::string& pad_name(int slot) const;
    /// The first connected slot, or -1.
    int first_pad() const;
    bool button_down(int slot, int button) const;
    bool button_pressed(int slot, int button) const;
    bool button_released(int slot, int button) const;
    /// The axis value, exactly 0 inside the slot's dead zone and for a slot without a pad.
    double axis(int slot, pad::Axis axis) const;
    void set_dead_zone(int slot, double dead_zone);
    double dead_zone(int slot) const;

    bool focused() const { return focused_; }
    /// True in the one step that takes the loss of focus.
    bool focus_lost() const { return focus_lost_; }

    /// Changes still waiting for a step.
    std::size_t waiting() const { return queue_.size(); }

private:
    enum class Kind : std::uint8_t {
        key_down,
        key_up,
        pad_on,
        pad_off,
        button_down,
        button_up,
        axis,
        focus_off,
        focus_on
    };
    struct Change {
        Kind kind;
        std::int8_t slot;
        std::int16_t code; // key, button index or axis
        double value;
        std::string name;
    };
    struct Pad {
        bool connected = false, removed = false;
        std::string name;
        double dead_zone = pad::default_dead_zone;
        std::array<bool, pad::button_count> down{}, pressed{}, released{};
        std::array<double, pad::axis_count> axes{};
    };

    void push(Change change);
    static bool valid_key(int key) { return key > 0 && key < vk::count; }
    static bool valid_slot(int slot) { return slot >= 0 && slot < pad::slots; }

    int reported(int key) const;

    std::vector<Change> queue_;
    std::array<int, vk::count> key_map_{}; // 0: the key reports itself
    std::array<bool, vk::count> down_{}, pressed_{}, released_{};
    bool any_pressed_ = false, any_released_ = false;
    int last_key_ = vk::none;
    std::array<Pad, pad::slots> pads_{};
    bool focused_ = true, focus_lost_ = false;
};

/// The game's one input state, fed by the window or by the headless driver.
Input& input();

} // namespace rt
