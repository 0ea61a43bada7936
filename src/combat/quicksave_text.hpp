// The floating "QUICKSAVE" label shown where a quick-save is announced: it blinks between two colour pairs, rises
// a pixel with every second blink and is gone 12 px above where it started.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

#include <array>

struct quicksave_text : rt::Instance {
    enum Timers { blink = 0 };
    int blink_speed = 4; // steps per colour switch
    std::array<rt::Colour, 2> fg_color{rt::palette_colours[rt::ega::white], rt::palette_colours[rt::ega::light_cyan]};
    std::array<rt::Colour, 2> bg_color{rt::palette_colours[rt::ega::light_blue], rt::palette_colours[rt::ega::blue]};
    int current_color = 0; // the phase
    double y_shift = 3;    // the text stands this far above the position
    double y_up = 12;      // how far it rises before it goes
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};
