// The control screens of the options: the keyboard screen rebinds the ten keys, the gamepad screen the six pad
// buttons and the icon style, and the notice stands in for the gamepad screen while no pad is the device in
// use. A binding given to one action is taken from any other action that held it, which gets the old one.
#pragma once
#include "ui/options.hpp"

#include <array>

struct options_controls_keyboard : options_subscreen {
    bool reconfigure = false; // waiting for a key for the selected row
    std::array<int, 15> icon_x_shift{44, 50, 44, 44, 44, 44, 44, 46, 44, 44, 44, 44, 44, 44, 48};

    std::vector<std::string> button_classes() const override;
    int heading_row() const override { return 18; }
    void place_button(int index, double& x, double& y) const override;
    bool sideways(bool left, bool right) override;
    void confirm(const std::string& cls) override;
    void on_step() override;
    void on_draw() override;
    /// The key slot bound by button `index`; -1 for Back and Reset Defaults.
    static int slot_of(int index) { return index >= 2 && index <= 11 ? 11 - index : -1; }
};

/// What the gamepad screen and the notice share: handing over to each other.
struct options_controls_pad_screen : options_subscreen {
    enum PadTimers { hand_over_write = 3, hand_over = 4 };
    void on_timer(int n) override;
    void start_hand_over();
    virtual const char* twin() const { return ""; }
};

struct options_controls_gamepad : options_controls_pad_screen {
    bool reconfigure = false; // waiting for a pad button for the selected row
    int gamepad_buttons = 8;
    std::array<int, 8> gamepad_button_name{};
    std::array<int, 15> icon_x_shift{48, 54, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48, 48};

    std::vector<std::string> button_classes() const override;
    int heading_row() const override { return 20; }
    void place_button(int index, double& x, double& y) const override;
    void on_timer(int n) override;
    bool sideways(bool left, bool right) override;
    void confirm(const std::string& cls) override;
    void on_step() override;
    void on_draw() override;
    const char* twin() const override { return "options_controls_no_gamepad"; }
    static int slot_of(int index) { return index >= 3 && index <= 8 ? 8 - index : -1; }
};

struct options_controls_no_gamepad : options_controls_pad_screen {
    std::vector<std::string> button_classes() const override { return {"button_options_back"}; }
    int heading_row() const override { return 20; }
    void on_step() override;
    void on_draw() override;
    const char* twin() const override { return "options_controls_gamepad"; }
};

namespace ui {
/// Gives slot `slot` of a binding table a code; another slot holding that code takes the slot's old one.
template <class Table> void rebind(Table& table, int slot, int code)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) return;
    const int old = table[static_cast<std::size_t>(slot)];
    table[static_cast<std::size_t>(slot)] = code;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<int>(i) != slot && table[i] == code) table[i] = old;
}
} // namespace ui
