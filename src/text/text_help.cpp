// The first-visit help of the Trading Post and the Vault: a line of what the place does, then the controls.
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/language_files.hpp"
#include "text/neighbours.hpp"
#include "text/text_tables.hpp"

#include "runtime/numbers.hpp"

namespace {
enum Action { jump = 4, attack = 5, evade = 6, utility = 7, wrath = 9 };
} // namespace

void text_prompt_help::on_create()
{
    text_info::on_create();
    // Chosen once, at creation: if the player changes device while the window is open, the prompt
    // keeps the first choice.
    back_action = txt::gamepad_control() ? wrath : attack;
}

// With no drawing function filled in, just the button picture is left out; the callers still draw
// the text beside it.
void text_prompt_help::prompt(int action, double px, double py) const
{
    if (auto draw = txt::neighbours().control_button_draw) draw(action, px, py, true, true);
}

void text_shop::on_create()
{
    text_prompt_help::on_create();
    // Set after the base on_create, which resets the number to -1. On destruction the base writes
    // 1 to this progress entry and saves.
    message_number = 23;
    // The font must be selected before the text is measured, or the height would belong to
    // whichever font was last in use.
    txt::draw_set_font(txt::font(g::font4));
    text_height = 6 + txt::text_split_height(txt::text(g::message_text, txt::msg_trading_post), 12, 300);
    // `window_height` is half the window's height, hence the factor 0.5. A text 24 high gives 6 +
    // 24 = 30, and so 15 + 36 = 51.
    window_height = static_cast<int>(rt::round(text_height * 0.5)) + 36;
    // The window height is already computed here, so the two additions are independent: 20 makes
    // the window 40 taller in all, and 24 moves the control lines down.
    if (g::translation == txt::chinese_simplified) {
        window_height += 20;
        text_height += 24;
    }
}

// Sets the shop's timer 7 to 20 steps; without a shop instance nothing happens.
void text_shop::on_shrink_step() { txt::arm_owner_timer("shop", 7, 20); }

void text_shop::draw_content()
{
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::window_text_split(x, body_top() + 8, txt::text(g::message_text, txt::msg_trading_post), 300);
    txt::draw_set_halign(rt::HAlign::left);
    // The controls follow the measured text, starting from the same offset of 8 at which it is
    // drawn, so a longer translation moves them down instead of running into them.
    const double line = body_top() + 8 + text_height;
    prompt(jump, x - 120, line);
    txt::window_text(x - 90, line, txt::text(g::message_text, txt::msg_trading_confirm));
    prompt(back_action, x - 120, line + 18);
    txt::window_text(x - 90, line + 18, txt::text(g::message_text, txt::msg_trading_back));
}

void text_vault::on_create()
{
    text_prompt_help::on_create();
    // Fixed, unlike the shop's: the intro is drawn without wrapping and the control lines have set
    // offsets, the last at 76 of a body 120 high.
    window_height = 60;
    message_number = 22;
}

void text_vault::on_shrink_step()
{
    // While sigils wait, the Vault goes on to the sigil ceremony before it hands over its cursor.
    if (txt::stat(9) > 0)
        txt::arm_owner_timer("vault_inventory", 6, 10);
    else
        txt::arm_owner_timer("vault_inventory", 7, 20);
}

void text_vault::draw_content()
{
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::window_text(x, body_top() + 8, txt::text(g::message_text, txt::msg_vault));
    txt::draw_set_halign(rt::HAlign::left);
    // Rows stand 16 pixels apart. `back_action` differs between windows, so the table is built at
    // each draw and not kept as a constant.
    const struct {
        int offset, action, row;
    } lines[] = {{28, jump, txt::msg_vault_confirm},
                 {44, back_action, txt::msg_vault_back},
                 {60, evade, txt::msg_vault_evade},
                 {76, utility, txt::msg_vault_utility}};
    for (const auto& l : lines) {
        prompt(l.action, x - 120, body_top() + l.offset);
        txt::window_text(x - 90, body_top() + l.offset, txt::text(g::message_text, l.row));
    }
}

MK_CLASS(text_prompt_help, text_got_it_window);
MK_CLASS(text_shop, text_prompt_help);
MK_CLASS(text_vault, text_prompt_help);
