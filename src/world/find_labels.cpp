#include "world/find_labels.hpp"

#include "combat/player.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"

#include "runtime/world.hpp"

#include <algorithm>

MK_CLASS(bonus_item_up, rt::Instance)

void bonus_item_up::on_create()
{
    text_right = x - 2;
    timers[rise] = 12;
}

void bonus_item_up::on_timer(int n)
{
    if (n != rise) return;
    y -= 1;
    if (++risen < 12) {
        timers[rise] = 12;
        return;
    }
    if (my_text_message) my_text_message.create_at_depth(x, y, 12);
    destroy();
}

void bonus_item_up::on_draw()
{
    txt::draw_set_font(txt::font(g::font5));
    txt::draw_set_halign(rt::HAlign::right);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(text_right, y + 1, item_text);
    txt::draw_set_colour(item_color1);
    txt::draw_text(text_right, y - 1, item_text);
    txt::draw_set_colour(item_color2);
    txt::draw_text(text_right, y, item_text);
    txt::draw_set_halign(rt::HAlign::left);
    if (item_sprite) rt::draw_sprite(item_sprite, 0, x + item_x_shift, y + item_y_shift);
}

double world::find_label_x()
{
    const player* hero = the_hero();
    return std::max(rt::view().x + 80, hero ? hero->x + 16 : rt::view().x + 80);
}

double world::find_label_y()
{
    const player* hero = the_hero();
    return hero ? hero->y - 40 : rt::view().y + 68;
}
