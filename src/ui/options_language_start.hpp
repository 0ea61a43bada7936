// The first start's language choice: the language's own name between two blinking arrows; left and right go
// through the fifteen languages, confirm keeps the one shown, writes the settings and gives the main menu back.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "ui/menu_screen.hpp"

struct options_language_start : rt::Instance, ui::OpenedScreen {
    enum Timers { save_choice = 1, hand_over = 2, blink = 3, build = 10, rest_over = 11 };
    static constexpr int build_delay = 15, blink_time = 30, change_rest = 10, hand_over_delay = 15;

    bool button_pressed = true;
    bool active = false;
    int arrow_blink = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
};
