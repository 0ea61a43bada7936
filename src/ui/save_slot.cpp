/*
 * Draws one tablet of the slot screen from the state its parent holds. The parent sends
 * refresh_look whenever a slot's state changes, while each step compares the parent's active slot
 * with the last one seen to start or stop the pulse.
 */
#include "ui/select_saveslot.hpp"

#include "text/draw_text.hpp"
#include "text/fonts.hpp"

#include "runtime/gfx/draw.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {
struct Look {
    const rt::Sprite* sprite;
    rt::Colour shadow, label;
};
constexpr rt::Colour cyan = rt::make_colour(0, 170, 170), light_cyan = rt::make_colour(85, 255, 255),
                     green = rt::make_colour(0, 170, 0), light_green = rt::make_colour(85, 255, 85),
                     brown = rt::make_colour(170, 85, 0), yellow = rt::make_colour(255, 255, 85);

Look look_of(double v)
{
    // The thousands choose the tablet and are not shown: 42 is cyan, 1042 green and 1100 brown.
    if (v <= 1000) return {&spr_save_slot1, cyan, light_cyan};
    if (v < 1100) return {&spr_save_slot2, green, light_green};
    return {&spr_save_slot3, brown, yellow};
}
} // namespace

void save_slot::on_user(int n)
{
    // The parent and the slot number must be set before this event; without a parent it does
    // nothing.
    if (n != refresh_look || !parent.get()) return;
    const auto i = static_cast<std::size_t>(save_slot_number);
    const double v = parent->save_percentage[i];
    show_percentage = false;
    switch (parent->save_state[i]) {
    case core::SlotState::empty: sprite = spr_save_slot0; break;
    case core::SlotState::damaged: sprite = spr_save_slot_damaged; break;
    case core::SlotState::newer: sprite = spr_save_slot_newer; break;
    case core::SlotState::readable: {
        const Look look = look_of(v);
        sprite = *look.sprite;
        show_percentage = true;
        // Drops the thousands that look_of() used, so 1042.5 reads 42.5%.
        percentage_text = fmt::format("{}%", std::fmod(v, 1000));
        percentage_color1 = look.shadow;
        percentage_color2 = look.label;
        break;
    }
    }
}

void save_slot::on_step()
{
    const int active = parent.get() ? parent->button_active : -1;
    // Acts only when the choice changes. Without the test on parent_save the image would be set
    // back to 1 at each step and never advance.
    if (active == save_slot_number && parent_save != active) {
        image = 1;
        image_speed = 1; // the slot sprites run at 4 frames a second: one frame every 15 steps
    } else if (active != save_slot_number && parent_save == save_slot_number) {
        image = 0;
        image_speed = 0;
    }
    parent_save = active;
}

void save_slot::on_draw()
{
    draw_self();
    if (show_percentage) {
        txt::draw_set_font(g::font_menu5);
        txt::draw_set_halign(rt::HAlign::centre);
        txt::draw_set_colour(percentage_color1);
        txt::draw_text(x + 16, y + 17, percentage_text);
        txt::draw_set_colour(percentage_color2);
        txt::draw_text(x + 16, y + 16, percentage_text);
        txt::draw_set_halign(rt::HAlign::left);
    }
    // The mark blinks with the pulse, hidden on frame 0. A slot that is not chosen rests on image
    // 0 and so shows no mark. The maximum of 1 prevents a division by zero.
    if (parent.get() && parent->save_delete && static_cast<int>(image) % std::max(1, frame_count()) != 0)
        rt::draw_sprite(spr_save_delete, 0, x, y);
}

MK_CLASS(save_slot, rt::Instance);
