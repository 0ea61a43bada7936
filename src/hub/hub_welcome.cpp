/*
 * Runs the training offer as a text window with two buttons, and the trip to the training room
 * when it is accepted. The step only records the answer and calls close(); the answer takes effect
 * in on_destroy, which either creates hub_training_auto or clears g::player_pause.
 * hub_training_auto then holds the hero, starts a fade and changes room when its timer runs out.
 */
#include "hub/hub_welcome.hpp"

#include "combat/hero_poses.hpp"
#include "core/transition_fade.hpp"
#include "hub/hub_stats.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/neighbours.hpp"
#include "text/text_tables.hpp"
#include "world/passage.hpp"

MK_CLASS(hub_text_welcome, text_info)
MK_CLASS(hub_training_auto, rt::Instance)

namespace {
constexpr int welcome_row = 1;
constexpr int simplified_chinese = txt::chinese_simplified;
} // namespace

void hub_text_welcome::on_create()
{
    text_info::on_create();
    txt::draw_set_font(txt::font(g::font4));
    const int h = txt::text_split_height(txt::text(g::message_text, welcome_row), line_sep, text_width);
    // A text 96 high gives 48 + 36 = 84, or 92 in simplified Chinese. Both buttons are placed up
    // from y + window_height, so they follow this value.
    window_height = h / 2 + 36 + (g::translation == simplified_chinese ? 8 : 0);
    message_number = hub::welcome_shown;
}

void hub_text_welcome::on_timer(int n)
{
    text_info::on_timer(n);
    if (n == input_delay) {
        start_button =
            rt::Ref<>(txt::make_menu_button("button_start_tutorial", *this, x, y + window_height - 48, depth() - 1));
        skip_button =
            rt::Ref<>(txt::make_menu_button("button_skip_tutorial", *this, x, y + window_height - 24, depth() - 1));
        button_name = start_button;
    } else if (n == shrinking) {
        start_button.destroy();
        skip_button.destroy();
    }
}

void hub_text_welcome::on_step()
{
    if (!active) return;
    // With two buttons, up and down come to the same thing: a swap.
    if (txt::menu_up() || txt::menu_down()) {
        txt::play_menu_sound(snd_menu_click);
        button_name = button_name == start_button ? skip_button : start_button;
    } else if (txt::menu_confirm()) {
        start_training = button_name == start_button;
        show_text = false;
        txt::play_menu_sound(snd_menu_confirm);
        close();
    } else if (txt::menu_back()) {
        dismissed = true;
        show_text = false;
        txt::play_menu_sound(snd_menu_back);
        close();
    }
}

void hub_text_welcome::on_draw()
{
    text_info::on_draw();
    // The buttons are instances of their own, so each draw puts them back in place under the
    // window. The offsets must match those in on_timer; get() is null until the buttons exist.
    if (rt::Instance* b = start_button.get()) b->x = x, b->y = y + window_height - 48;
    if (rt::Instance* b = skip_button.get()) b->x = x, b->y = y + window_height - 24;
    if (!show_text) return;
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::window_text_split(x, body_top() + 13, txt::text(g::message_text, welcome_row), text_width);
    txt::draw_set_halign(rt::HAlign::left);
}

void hub_text_welcome::on_destroy()
{
    text_info::on_destroy();
    // On the way to training g::player_pause is left as it stands; only the other answers clear it
    // here.
    if (start_training && !dismissed)
        rt::create<hub_training_auto>(x, y, world::players_layer());
    else
        g::player_pause = false;
}

void hub_text_welcome::on_clean_up()
{
    // Covers a window that goes before its shrinking timer has removed the buttons.
    start_button.destroy();
    skip_button.destroy();
}

void hub_training_auto::on_create()
{
    hold.take(Hold::still, *this);
    destination = hub::training_room(hub::current_hero());
    g::level_type = 1;
    g::hub_entry = 1;
    if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) {
        fade->fade_speed = 6;
        fade->on_user(transition_fade::fade_out_op);
    }
    timers[leave] = 20;
}

void hub_training_auto::on_timer(int n)
{
    if (n != leave) return;
    // The hold ends before the destination is tested, so an empty room does not leave the hero
    // held.
    hold.end();
    if (destination) rt::world().goto_room(destination);
}
