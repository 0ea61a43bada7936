// The press hall's lever: shot, it holds the run while the view glides over to the row of idle presses over the
// upper floor, which start up one after the other as it arrives, and then comes back.
// Once toxic4_event4, started by toxic4_lever1.
#pragma once
#include "world/level_events.hpp"
#include "world/levers.hpp"

struct toxic4_press_pan : scene {
    enum Wave { glide_over = 0, start_presses = 1, glide_back = 2 };
    enum Operations { start_press_pan_op = 0 };
    /// The height of the presses the pan starts: those placed idle for it stand with their heads exactly there.
    static constexpr double press_row = 448;
    double view_l_temp = 0, view_r_temp = 0, view_top_temp = 0;

    toxic4_press_pan();
    void on_user(int n) override;
    void on_wave(int n) override;
    /// Holds the run and, a second later, sends the view over to the presses. Only the first call counts.
    void start_press_pan();

private:
    bool started = false;
};

/// Shot, starts the press pan.
struct toxic4_lever1 : lever_active {
    void on_destroy() override;
};
