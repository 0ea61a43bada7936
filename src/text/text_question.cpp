/*
 * Runs a window with two buttons, one of which is chosen at a time. The input timer makes the
 * buttons, on_step() moves the choice or takes the answer, and the shrinking timer destroys them.
 * Derived windows decide in answer() whether to call close(), while backing out closes the window
 * here after on_back().
 */
#include "text/neighbours.hpp"
#include "text/question_windows.hpp"

void text_question::on_timer(int n)
{
    text_info::on_timer(n);
    if (n == input_delay) {
        button1 = rt::Ref<>(txt::make_menu_button("button_yes", *this, x, y + yes_offset(), depth() - 1));
        button2 = rt::Ref<>(txt::make_menu_button("button_no", *this, x, y + no_offset(), depth() - 1));
        button_name = yes_first() ? button1 : button2;
    } else if (n == shrinking) {
        button1.destroy();
        button2.destroy();
        on_shrink_step();
    }
}

void text_question::on_step()
{
    if (!active) return;
    if (txt::menu_up() || txt::menu_down()) {
        txt::play_menu_sound(snd_menu_click);
        button_name = button_name == button1 ? button2 : button1;
    } else if (txt::menu_confirm()) {
        active = false;
        // Hides the question even when answer() leaves the window standing.
        show_text = false;
        txt::play_menu_sound(snd_menu_confirm);
        answer(button_name == button1);
    } else if (txt::menu_back()) {
        txt::play_menu_sound(snd_menu_back);
        on_back();
        close();
    }
}

void text_question::on_draw()
{
    text_info::on_draw();
    if (!show_text) return;
    if (rt::Instance* b = button1.get()) b->x = x, b->y = y + yes_offset();
    if (rt::Instance* b = button2.get()) b->x = x, b->y = y + no_offset();
    draw_content();
}

MK_CLASS(text_question, text_info);
