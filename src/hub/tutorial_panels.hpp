// The text panels of the training rooms: each line pairs the glyph of the key or button really bound to an
// action with a line of the tutorial texts, so a panel always shows the controls the player uses.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

#include <string_view>

/// What every panel shares: the font, the colour and the pen that lays out the lines.
struct tutorial_text : rt::Instance {
    rt::Colour text_c2 = rt::make_colour(170, 170, 170);
    void on_draw() override;
    virtual void draw_lines() {}

protected:
    double pen_x = 0, pen_y = 0, glyph_h = 0, text_x = 0;
    /// A glyph and its text 12 px right of it; the pen then moves down by the glyph's height + `gap`.
    void glyph_line(int slot, int row, int gap = 8, double wrap = 0);
    /// Two glyphs 6 px apart (aiming up or down) and the text.
    void two_glyph_line(int slot1, int slot2, int row, int gap = 8);
    /// A glyph, "+" and a second glyph (jump down through a platform) and the text.
    void combo_line(int slot1, int slot2, int row, int gap = 8);
    /// A line of text alone at the pen, wrapped when `wrap` is set; returns its height.
    double text_line(double at_x, int row, double wrap = 0, bool chinese_split = true);
    void next_line(double down);
};

struct tutorial_text_gun_attack : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_gun_charge : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_gun_jump : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_gun_roll : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_gun_wrath : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_gun_retribution : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_beast_jump : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_beast_attack : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_beast_charge : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_beast_dash : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_beast_retribution : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_sorc_attack : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_sorc_charge : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_sorc_jump : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_sorc_tp : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_sorc_retribution : tutorial_text {
    void draw_lines() override;
};
struct tutorial_text_prize : tutorial_text {
    void draw_lines() override;
};
