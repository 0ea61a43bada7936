/*
 * Runs a menu screen as a chain of timers around one input lock, button_pressed. Creation locks
 * input and arms the build, the build makes the buttons and unlocks, and on_step then turns menu
 * input into selection moves, confirms or a close. close() locks again, and two more timers remove
 * the buttons, wake the opener and destroy the screen. Derived screens hook in through virtual
 * methods such as confirm, moved and on_close, and on_step changes button_active and button_name
 * together.
 */
#include "ui/menu_screen.hpp"

#include "core/input.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/audio/audio.hpp"

namespace {
constexpr rt::Colour dark_red = rt::make_colour(170, 0, 0), light_red = rt::make_colour(255, 85, 85);
}

namespace ui {

// Arms the opener's input_back timer instead of unlocking it directly; its on_timer clears the
// lock when that runs out. An opener that no longer exists is skipped.
void hand_back(rt::Ref<> opener, int steps)
{
    if (rt::Instance* o = opener.get()) o->timers[menu_screen::input_back] = steps;
}

void menu_sound(rt::Sound sound)
{
    rt::PlayOptions o;
    o.priority = 10;
    rt::play_sound(sound, o);
}

rt::Instance* open_screen(const std::string& cls, rt::Instance& opener, double x, double y, double depth)
{
    rt::Class c = rt::Class::find(cls);
    if (!c) return nullptr;
    rt::Instance* screen = c.create_at_depth(x, y, depth);
    // The link is set after creation, so code that runs during creation still finds parent empty.
    // A class that is no OpenedScreen is returned without a link.
    if (auto* s = dynamic_cast<OpenedScreen*>(screen)) s->parent = rt::Ref<>(&opener);
    return screen;
}

} // namespace ui

void menu_screen::on_create()
{
    button_pressed = true;
    button_active = -1;
    option_button_name = button_classes();
    buttons = static_cast<int>(option_button_name.size());
    // The slots are sized here and filled by build_buttons, so both lists share one index from the
    // start.
    option_button.assign(static_cast<std::size_t>(buttons), {});
    button_name.reset();
    escape = false;
    timers[build] = build_delay;
}

void menu_screen::place_button(int index, double& x, double& y) const
{
    x = rt::view().x + 192;
    // Index 0 stands at 180; the gap lifts the rest clear of it, so index 1 stands at 180 - 22 -
    // 32 = 126 and index 2 at 104.
    y = rt::view().y + 180 - pitch * index - (index > 0 ? back_gap : 0);
}

void menu_screen::build_buttons()
{
    button_pressed = false;
    x = rt::view().x + 48;
    y = rt::view().y;
    map_draw_x = rt::view().x + 192;
    // Back input is ignored until this runs out, 30 steps after the build, while moves and confirm
    // work at once.
    timers[back_guard] = guard_delay;
    for (int i = 0; i < buttons; ++i) {
        double bx = 0, by = 0;
        place_button(i, bx, by);
        rt::Instance* b =
            txt::make_menu_button(option_button_name[static_cast<std::size_t>(i)].c_str(), *this, bx, by, depth() - 1);
        option_button[static_cast<std::size_t>(i)] = rt::Ref<>(b);
    }
    button_active = 0;
    button_name = buttons > 0 ? option_button[0] : rt::Ref<>();
}

std::string menu_screen::selected_class() const
{
    if (button_active < 0 || button_active >= buttons) return {};
    return option_button_name[static_cast<std::size_t>(button_active)];
}

void menu_screen::on_timer(int n)
{
    switch (n) {
    case build: build_buttons(); break;
    case back_guard: escape = true; break;
    case closing:
        // on_close runs while the buttons still exist.
        on_close();
        destroy_buttons();
        timers[ended] = close_delay;
        break;
    case ended:
        ui::hand_back(parent, hand_back_delay);
        destroy();
        break;
    case input_back: button_pressed = false; break;
    default: break;
    }
}

void menu_screen::on_step()
{
    // The test for no buttons also protects the wrap below: with buttons at 0, a move down would
    // select index -1.
    if (button_pressed || buttons == 0) return;
    const bool down = core::menu_down(), up = core::menu_up();
    if (down || up) {
        ui::menu_sound(snd_menu_click);
        // Down lowers the index because index 0 is the bottom button. With six buttons, down from
        // 0 wraps to 5 and up from 5 wraps to 0.
        if (down)
            button_active = button_active == 0 ? buttons - 1 : button_active - 1;
        else
            button_active = button_active == buttons - 1 ? 0 : button_active + 1;
        button_name = option_button[static_cast<std::size_t>(button_active)];
        // Called once both selection fields are updated, so an override can read either.
        moved();
    } else if ((core::menu_left() || core::menu_right()) && sideways(core::menu_left(), core::menu_right())) {
    } else if (core::menu_confirm()) {
        // Copied before close() sets button_active to -1, after which selected_class() returns an
        // empty string.
        const std::string chosen = selected_class();
        if (confirm_sounds(chosen)) ui::menu_sound(snd_menu_confirm);
        if (is_back(chosen))
            close();
        else
            confirm(chosen);
    } else if (escape && core::menu_back()) {
        ui::menu_sound(snd_menu_back);
        close();
    }
}

void menu_screen::close()
{
    timers[closing] = 1;
    button_pressed = true;
    button_active = -1;
}

void menu_screen::rest()
{
    button_pressed = true;
    timers[input_back] = hand_back_delay;
}

rt::Instance* menu_screen::open_submenu(const std::string& cls)
{
    rt::Instance* screen = ui::open_screen(cls, *this, x, y, depth() - 2);
    // On failure the lock is left alone, so this menu stays usable. On success it stays locked
    // until the sub-screen hands input back.
    if (!screen) return nullptr;
    submenu = rt::Ref<>(screen);
    button_pressed = true;
    return screen;
}

void menu_screen::destroy_buttons()
{
    for (rt::Ref<>& b : option_button) b.destroy();
}

void menu_screen::on_draw()
{
    if (button_active < 0 || heading_row() < 0) return;
    txt::draw_set_font(txt::font(g::font2));
    txt::draw_set_halign(rt::HAlign::centre);
    const std::string& heading = txt::text(g::menu_text, heading_row());
    // The dark copy goes first, one pixel lower, and shows as a shadow under the light one.
    txt::draw_set_colour(dark_red);
    txt::draw_text(map_draw_x, rt::view().y + 13, heading);
    txt::draw_set_colour(light_red);
    txt::draw_text(map_draw_x, rt::view().y + 12, heading);
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(menu_screen, rt::Instance);
