// The rising label that names a find: it climbs 1 px every 12 steps for 144 steps, then goes, opening the window
// that explains the find when one is set.
#pragma once
#include "runtime/gfx/draw.hpp"
#include "runtime/instance.hpp"

#include <string>

struct bonus_item_up : rt::Instance {
    enum Timers { rise = 0 };
    std::string item_text;
    rt::Colour item_color1 = rt::make_colour(170, 0, 0), item_color2 = rt::c_white;
    rt::Sprite item_sprite;
    int item_x_shift = 0, item_y_shift = 4;
    rt::Class my_text_message;
    double text_right = 0; // the text's right edge, fixed where the label was made
    int risen = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

namespace world {
/// Where the label of a find stands: right of the hero, never nearer the view's left edge than 80 px.
double find_label_x();
double find_label_y();
} // namespace world
