#include "combat/quicksave_text.hpp"

#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"

MK_CLASS(quicksave_text, rt::Instance)

namespace {
constexpr int label_row = 60; // "QUICKSAVE" among the interface texts
}

void quicksave_text::on_create()
{
    timers[blink] = 4;
    timers[rise] = 8;
}

void quicksave_text::on_timer(int n)
{
    if (n == blink) {
        lit = !lit;
        timers[blink] = 4;
    } else if (n == rise) {
        y -= 1;
        if (y <= ystart - 12)
            destroy();
        else
            timers[rise] = 8;
    }
}

void quicksave_text::on_draw()
{
    txt::draw_set_font(txt::font(g::font5));
    txt::draw_set_halign(rt::HAlign::centre);
    const rt::Colour outline = rt::palette_colours[lit ? rt::ega::red : rt::ega::black];
    const rt::Colour fill = rt::palette_colours[lit ? rt::ega::white : rt::ega::light_grey];
    txt::draw_text_outline4(x, y, outline, fill, txt::text(g::menu_text, label_row));
    txt::draw_set_halign(rt::HAlign::left);
}
