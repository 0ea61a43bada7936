// The pause menu's quit sub-menu: back to the pause menu, to the main menu, or out of the game.
#include "core/input.hpp"
#include "text/text_info.hpp"
#include "ui/pause.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

namespace {
// Delays between a choice and its effect. back_delay is also what the pause menu's input_back
// timer is given on closing.
constexpr int back_delay = 10, leave_delay = 15;
} // namespace

void pause_quit::on_create()
{
    escape = false;
    button_pressed = false;
    // The back key is ignored until this timer sets escape; moving and confirming work at once.
    timers[escape_open] = 30;
    const double view_x = rt::view().x, view_y = rt::view().y;
    // Index 0 is the lowest button: exit at 132, main menu at 112, back at 92, all relative to the
    // view.
    for (int i = 0; i < buttons; ++i)
        quit_button.emplace_back(txt::make_menu_button(quit_button_name[static_cast<std::size_t>(i)].c_str(), *this,
                                                       view_x + 192, view_y + 132 - 20 * i, depth() - 1));
    // The top button, back, starts as the chosen one. button_name has to follow button_active at
    // every change.
    button_active = buttons - 1;
    button_name = quit_button.back();
}

void pause_quit::on_step()
{
    // One choice is final: the flag is not cleared again, so no second timer can start while the
    // first one runs.
    if (button_pressed) return;
    const bool down = core::menu_down();
    if (down || core::menu_up()) {
        ui::menu_sound(snd_menu_click);
        // Down lowers the index because index 0 is at the bottom, and both ends wrap: down from 0
        // goes to 2.
        if (down)
            button_active = button_active == 0 ? buttons - 1 : button_active - 1;
        else
            button_active = button_active == buttons - 1 ? 0 : button_active + 1;
        button_name = quit_button[static_cast<std::size_t>(button_active)];
    } else if (core::menu_confirm()) {
        ui::menu_sound(snd_menu_confirm);
        const std::string& chosen = quit_button_name[static_cast<std::size_t>(button_active)];
        button_pressed = true;
        if (chosen == "button_pause_back") {
            timers[closing] = back_delay;
        } else {
            fadeout = ui::menu_fade(rt::view().x, rt::view().y);
            timers[chosen == "button_pause_mainmenu" ? to_main_menu : exit_game] = leave_delay;
        }
    } else if (escape && core::menu_back()) {
        ui::menu_sound(snd_menu_back);
        timers[closing] = back_delay;
        button_pressed = true;
    }
}

void pause_quit::on_timer(int n)
{
    switch (n) {
    case escape_open: escape = true; break;
    case closing:
        // The pause menu gets its timer before this menu goes, as nothing here could start it
        // afterwards.
        rt::each<struct pause>([](struct pause& p) { p.timers[pause::input_back] = back_delay; });
        destroy();
        break;
    case to_main_menu:
        // The world is still frozen under the menu, so it is set running before the room changes.
        // Ending the game needs no such step.
        ui::unfreeze_world();
        rt::world().goto_room(rt::Room::find("room_main_menu"));
        break;
    case exit_game: rt::world().end_game(); break;
    default: break;
    }
}

void pause_quit::on_clean_up()
{
    // The buttons are instances of their own and would outlive the menu.
    for (rt::Ref<>& b : quit_button) b.destroy();
}

void pause_quit::on_draw()
{
    const double vx = rt::view().x, vy = rt::view().y;
    rt::draw_rectangle(vx, vy, vx + 384, vy + 216, rt::palette_colours[rt::ega::black]);
    // The dark grey band reaches 8 px past the light one above and below, which gives the panel
    // its two edges.
    rt::draw_rectangle(vx, vy + 40, vx + 384, vy + 176, rt::palette_colours[rt::ega::dark_grey]);
    rt::draw_rectangle(vx, vy + 48, vx + 384, vy + 168, rt::palette_colours[rt::ega::light_grey]);
    rt::draw_sprite(spr_menu_skulls1, 0, vx + 192, vy + 42);
    rt::draw_sprite(spr_menu_skulls2, 0, vx + 192, vy + 180);
}

MK_CLASS(pause_quit, rt::Instance);
