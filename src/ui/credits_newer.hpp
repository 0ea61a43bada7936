// The credits roll of the main menu: the credits list climbs through a band of the screen, headings and names
// in two faces and colours, some names in columns side by side, until it has gone through or the player skips
// it. It looks the same in every language.
#pragma once
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"
#include "ui/menu_screen.hpp"

#include <vector>

struct credits_newer : rt::Instance, ui::OpenedScreen {
    enum Timers { escape_open = 0, closing = 1, ended = 2, scroll = 3, build = 10 };
    static constexpr int build_delay = 15, guard_delay = 30, scroll_wait = 150, close_delay = 15, hand_back = 10;
    static constexpr int surface_w = 384;

    bool button_pressed = true;
    bool escape = false;
    int button_active = -1;
    int surface_y = 138;
    rt::Surface credits_surface;
    rt::Font credits_title_font, credits_name_font;
    int credits_text_length = 0;
    std::vector<int> credits_text_height;
    int credits_y_shift = 0;
    int credits_y_shift_max = 0;
    int credits_y_speed = 5;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;

    /// Rows that share a line with the row after them, or are never shown, take no height.
    static bool takes_no_height(int row);
    void measure_rows();
};
