// A short line on the screen when progress could not be written: the old slot is still there, but what was
// played since is not. It stands at the foot of every room for a few seconds, and over the pause menu (whose
// opening saves) between the menu's picture and its buttons; a second failure while it shows starts its time
// again.
#pragma once
#include "runtime/instance.hpp"

struct save_notice : rt::Instance {
    enum Timers { gone = 0 };
    static constexpr int shown_for = 240;    // steps
    static constexpr int message_row = 49;   // in message_text
    static constexpr double foot = 200;      // the line's top, in screen pixels, over play
    static constexpr double over_pause = 95; // and over the pause menu, between its picture and its buttons

    save_notice()
    {
        persistent = true;
        visible = true;
    }
    void on_create() override { timers[gone] = shown_for; }
    void on_timer(int n) override
    {
        if (n == gone) destroy();
    }
    void on_draw() override {}
    void on_draw_gui() override;
};

namespace ui {
/// Shows the notice, or gives the one on screen its whole time again.
void show_save_notice();
} // namespace ui
