/*
 * The base of the message windows. Creation freezes the monsters, takes the hold if the run has
 * none and starts two timers, one that grows the window and one that lets input in. The text shows
 * once the window has its full height. Confirm calls close(), which only starts the shrinking; its
 * last tick lifts the freeze and destroys the window, and destruction records the message as seen.
 */
#include "text/text_info.hpp"

#include "core/globals.hpp"
#include "core/hold.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"
#include "text/draw_text.hpp"
#include "text/neighbours.hpp"

namespace txt {

namespace {
const rt::Colour light_red = rt::make_colour(255, 85, 85), dark_grey = rt::make_colour(85, 85, 85),
                 light_grey = rt::make_colour(170, 170, 170);

void pause_guard(bool on)
{
    if (neighbours().set_pause_guard) neighbours().set_pause_guard(on);
}
} // namespace

void play_menu_sound(rt::Sound sound)
{
    rt::PlayOptions o;
    o.priority = 10;
    rt::play_sound(sound, o);
}

// Draws the text twice, red one pixel lower and then black on top, which leaves a red lower edge.
// The order matters, and the colour stays black afterwards.
void window_text(double x, double y, std::string_view text)
{
    draw_set_colour(light_red);
    draw_text(x, y + 1, text);
    draw_set_colour(rt::c_black);
    draw_text(x, y, text);
}

void window_text_split(double x, double y, std::string_view text, double width)
{
    draw_set_colour(light_red);
    draw_text_split(x, y + 1, text, 12, width);
    draw_set_colour(rt::c_black);
    draw_text_split(x, y, text, 12, width);
}

// Reaches the first instance of the class only; an unknown class or one without instances is
// passed over silently.
void arm_owner_timer(const char* class_name, int timer, int steps)
{
    if (rt::Class c = rt::Class::find(class_name))
        if (rt::Instance* owner = c.first()) owner->timers[static_cast<std::size_t>(timer)] = steps;
}

} // namespace txt

void text_info::on_create()
{
    // A scene that opened the window holds the run already, and hands its hold over or ends it itself.
    if (!core::run_held()) hold.take(Hold::still, *this);
    g::monster_pause = true;
    active = false;
    // Runs apart from the growing timer, so input opens after a fixed wait and not when the text
    // appears.
    timers[input_delay] = input_wait;
    // Marks nothing as seen by default. A window that wants to be remembered sets its own number
    // after calling this.
    message_number = -1;
    txt::pause_guard(true);
    show_text = false;
    window_height1 = 4;
    window_height2 = window_height1 + frame_width;
    timers[growing] = 1;
    txt::play_menu_sound(snd_menu_appear);
    button_name.reset();
}

void text_info::on_timer(int n)
{
    switch (n) {
    case growing:
        if (window_height1 < window_height) {
            window_height1 += grow_step;
            timers[growing] = 1;
        } else {
            // The last growing step may pass the target, so the next tick sets the exact height
            // and only then shows the text.
            window_height1 = window_height;
            show_text = true;
        }
        window_height2 = window_height1 + frame_width;
        break;
    case input_delay: active = true; break;
    case shrinking:
        // Tested before subtracting, so the height never reaches zero or below; the tick that
        // could no longer subtract a full step ends the window.
        if (window_height1 > shrink_step) {
            window_height1 -= shrink_step;
            window_height2 = window_height1 + frame_width;
            timers[shrinking] = 1;
        } else {
            hold.end();
            core::end_loose_holds(); // what a scene that went before its window left behind
            g::monster_pause = false;
            destroy();
        }
        break;
    default: break;
    }
}

void text_info::close()
{
    // Cleared at once, so a confirm during the shrinking cannot close the window again or repeat
    // the sound.
    active = false;
    show_text = false;
    timers[shrinking] = 1;
}

void text_info::on_step()
{
    if (active && txt::menu_confirm()) {
        close();
        txt::play_menu_sound(snd_menu_confirm);
    }
}

void text_info::on_destroy()
{
    // Zero is left out along with -1, so this cannot mark progress entry 0.
    if (message_number > 0) {
        txt::set_stat(message_number, 1);
        txt::save();
    }
    txt::pause_guard(false);
}

void text_info::on_draw()
{
    const rt::View& v = rt::view();
    // The position follows the view at every draw. Content placed by x and y has to be drawn after
    // this to move with the window.
    x = v.x + 192;
    y = v.y + 108;
    const double right = v.x + 383;
    // Three nested bars, the largest first, so that each later one leaves a border of the one
    // before. The -1 keeps them even about the middle: a half height of 70 runs from y - 70 to y +
    // 69, 140 rows counting both ends.
    rt::draw_rectangle(v.x, y - window_height2 - 4, right, y + window_height2 + 4 - 1, rt::c_black);
    rt::draw_rectangle(v.x, y - window_height2, right, y + window_height2 - 1, txt::dark_grey);
    rt::draw_rectangle(v.x, y - window_height1, right, y + window_height1 - 1, txt::light_grey);
    rt::draw_sprite(spr_menu_skulls1, 0, v.x + 192, y - window_height2 - 6);
    rt::draw_sprite(spr_menu_skulls2, 0, v.x + 192, y + window_height2 + 6);
}

MK_CLASS(text_info, rt::Instance);
