// The new start point and the first find of a mission.
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/language_files.hpp"
#include "text/neighbours.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

// The base creation runs first and the height is set after it. The value is a half-height: 56
// gives a body 112 px tall at full size.
void text_midpoint::on_create()
{
    text_info::on_create();
    window_height = 56;
}

// Each line hangs from body_top(), so the content follows the window. At full size the heading
// lies at y - 48, the room's name at y - 32 and the note at y - 8.
void text_midpoint::draw_content()
{
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_set_font(txt::font(g::font3));
    txt::window_text(x, body_top() + 8, txt::text(g::message_text, txt::msg_new_start));
    txt::draw_set_font(txt::font(g::font_boss_slain));
    txt::window_text(x, body_top() + 24, txt::lvl_get_name(rt::world().room()));
    txt::draw_set_font(txt::font(g::font4));
    txt::window_text_split(x, body_top() + 48, txt::text(g::message_text, txt::msg_new_start_note), 300);
    txt::draw_set_halign(rt::HAlign::left);
}

// The font is set before the measuring because text_split_height() is given none. Its spacing of
// 12 and width of 280 have to match the way draw_content() lays out the rule, or the window gets
// the wrong height.
void text_mission_item::on_create()
{
    text_info::on_create();
    message_number = 24;
    txt::draw_set_font(txt::font(g::font4));
    const int h = txt::text_split_height(txt::text(g::message_text, txt::msg_mission_rule), 12, 280);
    // The body comes to the rule's height plus 72. With h = 36 the half-height is 18 + 36 = 54, so
    // the body is 108 px: the rule starts 42 px down, ends at 78 and leaves 30 px below it.
    window_height = static_cast<int>(rt::round(h * 0.5)) + 36 + (g::translation == txt::chinese_simplified ? 16 : 0);
}

void text_mission_item::draw_content()
{
    const double top = body_top();
    txt::draw_set_font(txt::font(g::font3));
    txt::draw_set_halign(rt::HAlign::right);
    txt::window_text_split(x - 16, top + 20,
                           txt::text(g::message_text, message_item ? txt::msg_artifact_found : txt::msg_silver_found),
                           280);
    if (message_item) {
        txt::draw_set_font(txt::font(g::font5));
        txt::draw_set_halign(rt::HAlign::left);
        // The label is measured in the font set just above, and the plate and picture follow from
        // that width. With w = 50 the plate runs from x + 4 to x + 86, the label from x + 12 to x
        // + 62, and the picture is placed at x + 66 plus its own shift.
        const int w = rt::text_width(txt::style().font, item_label);
        rt::draw_rectangle(x + 4, top + 18, x + 36 + w, top + 34, rt::make_colour(85, 85, 85));
        txt::draw_set_colour(rt::c_black);
        // Three copies one pixel apart: black below, item_color1 above, item_color2 between them.
        // The middle one comes last so that it covers the other two.
        txt::draw_text(x + 12, top + 21, item_label);
        txt::draw_set_colour(item_color1);
        txt::draw_text(x + 12, top + 19, item_label);
        txt::draw_set_colour(item_color2);
        txt::draw_text(x + 12, top + 20, item_label);
        rt::draw_sprite(item_sprite, 0, x + 16 + w + item_x_shift, top + 20 + item_y_shift);
    } else {
        txt::draw_set_font(g::font_score);
        txt::draw_set_halign(rt::HAlign::right);
        txt::draw_text_outline4(x + 40, top + 24, silver_color2, silver_color1, silver_text);
        rt::draw_sprite(spr_icon_silver, 0, x + 44, top + 22);
    }
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::left);
    txt::window_text_split(x - 100, top + 42, txt::text(g::message_text, txt::msg_mission_rule), 280);
    rt::draw_sprite(spr_text_car, 0, x - 160, top + 42);
}

MK_CLASS(text_midpoint, text_got_it_window);
MK_CLASS(text_mission_item, text_got_it_window);
