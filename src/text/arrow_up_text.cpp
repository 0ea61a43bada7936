/*
 * Draws a label above and an arrow or button glyph below, while a timer that arms itself again
 * flips image between 0 and 1 to pick the arrow's frame and the label's colours.
 */
#include "text/arrow_up_text.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/neighbours.hpp"
#include "text/text_tables.hpp"

namespace {
constexpr int confirm_action = 4; // the jump binding, which also confirms
}

arrow_up_text::arrow_up_text()
{
    sprite = spr_arrow_up_text;
    image_speed = 0;
}

void arrow_up_text::on_create()
{
    image = 0;
    image_speed = 0;
    timers[blink] = 10;
}

void arrow_up_text::on_timer(int n)
{
    if (n != blink) return;
    image = image == 0 ? 1 : 0;
    // Frame 1 stays twice as long as frame 0: a blink_speed of 30 gives 60 against 30.
    timers[blink] = blink_speed * (static_cast<int>(image) + 1);
}

void arrow_up_text::on_draw()
{
    const bool lit = image != 0;
    if (arrow_text_sprite) {
        const rt::SpriteData* s = rt::sprite_data(arrow_text_sprite);
        // Raised by the sprite's own height plus 2; a sprite without data counts as height 0.
        rt::draw_sprite(arrow_text_sprite, image, x, y - 2 - (s ? s->height : 0));
    } else if (arrow_text > 0) {
        txt::draw_set_font(txt::font(g::font5));
        txt::draw_set_halign(rt::HAlign::centre);
        txt::draw_text_outline4(x, y - 22, arrow_text_color[lit ? 3 : 1], arrow_text_color[lit ? 2 : 0],
                                txt::text(g::menu_text, arrow_text));
        // The alignment is shared with later text draws, so it goes back to left.
        txt::draw_set_halign(rt::HAlign::left);
    }
    if (arrow_confirm) {
        if (auto draw = txt::neighbours().control_button_draw) draw(confirm_action, x - 2, y, false, false);
    } else {
        rt::draw_sprite(spr_arrow_up_text, image, x, y);
    }
}

arrow_up::arrow_up() { sprite = spr_arrow_up; }

MK_CLASS(arrow_up_text, rt::Instance);
MK_CLASS(arrow_up, rt::Instance);
