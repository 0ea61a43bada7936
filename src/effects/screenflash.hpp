// Whole-screen flashes: one lightens everything drawn behind it, the other covers it in one colour. Their depth
// decides what they touch: whatever is drawn in front of a flash is left as it is.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_lighten_palette{"spr_lighten_palette"};

/// Shows the picture drawn so far lightened through row 1 of the lighten palette until its timer 0 runs out.
struct screenflash : rt::Instance {
    enum Timers { flash_end = 0 };
    rt::Surface highlight; // a copy of the picture behind the flash, made at creation, remade when lost

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

/// Covers the view, with a 16-pixel margin all round, in one colour until its timer 0 runs out.
struct screenflash_color : rt::Instance {
    enum Timers { flash_end = 0 };
    rt::Colour flash_color = rt::c_black;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

/// At the view's top-left corner, at the given depth.
void create_screenflash(int duration, double depth);
void create_screenflash_color(int duration, rt::Colour colour, double depth);
