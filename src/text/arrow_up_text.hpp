// The blinking prompt over a door, an elevator or a zone while the hero stands at it: an up-arrow (or the
// confirm button's glyph) with an optional label from the menu texts above it. Its owner makes it, sets its
// fields and removes it a few steps after the hero has left.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

#include <array>

inline const rt::Sprite spr_arrow_up_text{"spr_arrow_up_text"};
inline const rt::Sprite spr_arrow_up{"spr_arrow_up"};

struct arrow_up_text : rt::Instance {
    enum Timers { blink = 0 };
    int arrow_text = -1;          // menu row of the label; 0 or less: none
    rt::Sprite arrow_text_sprite; // drawn as the label instead, when set
    bool arrow_confirm = false;   // the confirm button's glyph in place of the arrow
    std::array<rt::Colour, 4> arrow_text_color{rt::make_colour(170, 170, 170), rt::c_black, rt::c_white,
                                               rt::make_colour(170, 0, 0)};
    int blink_speed = 30;

    arrow_up_text();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

/// The plain arrow over a door that leads elsewhere in the same room.
struct arrow_up : rt::Instance {
    arrow_up();
};
