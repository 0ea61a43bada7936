/*
 * Adds the button when the input delay timer fires, moves it along with the window at each draw
 * while the text shows, and destroys it on the shrink timer before calling the owner's hook.
 */
#include "text/got_it_windows.hpp"

#include "runtime/world.hpp"

void text_got_it_window::on_timer(int n)
{
    text_info::on_timer(n);
    if (n == input_delay) {
        rt::Instance* b = txt::make_menu_button("button_got_it", *this, x, y + button_offset(), depth() - 1);
        button = rt::Ref<>(b);
        button_name = button;
    } else if (n == shrinking) {
        button.destroy();
        on_shrink_step();
    }
}

void text_got_it_window::on_draw()
{
    text_info::on_draw();
    if (!show_text) return;
    if (rt::Instance* b = button.get()) {
        b->x = x;
        b->y = y + button_offset();
    }
    draw_content();
}

MK_CLASS(text_got_it_window, text_info);
