/*
 * Lets the player rebind keys and pad buttons, and shows a notice when no pad can be used. Confirm
 * on an action row sets reconfigure, which diverts on_step from menu input to waiting for a key or
 * button; end_wait returns to the menu after a short rest. The gamepad screen and the notice
 * replace each other through a two-stage timer hand-over that passes on the parent link, so the
 * opener stays locked until one of them really closes.
 */
#include "ui/options_controls.hpp"

#include "core/input.hpp"
#include "core/prompts.hpp"
#include "core/settings.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/input/codes.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {

constexpr int input_rest = 10, hand_over_wait = 5;
constexpr rt::Colour light_red = rt::palette_colours[rt::ega::light_red];

// Codes outside 0 to 14 fall back to 0, because the result indexes icon_x_shift.
int language() { return g::translation >= 0 && g::translation < 15 ? g::translation : 0; }

// Positions are offsets from the view's top left corner.
struct Row {
    const char* cls;
    double x, y;
};

// Index 0 is the bottom button; an action row's index i binds its slot (11 - i on the keyboard, 8 - i on the pad).
constexpr Row keyboard_rows[12] = {
    {"button_options_back", 192, 180},        {"button_options_default", 192, 154}, {"button_options_wrath", 242, 120},
    {"button_options_retribution", 242, 102}, {"button_options_utility", 242, 84},  {"button_options_evade", 242, 66},
    {"button_options_attack", 242, 48},       {"button_options_jump", 102, 120},    {"button_options_down", 102, 102},
    {"button_options_up", 102, 84},           {"button_options_right", 102, 66},    {"button_options_left", 102, 48},
};
// Indexes 3 to 5 form the right column and 6 to 8 the left, each from the bottom up. The slots and
// the step of 3 in sideways both depend on this order.
constexpr Row gamepad_rows[9] = {
    {"button_options_back", 192, 180},          {"button_options_default", 192, 154},
    {"button_options_gamepad_icons", 182, 128}, {"button_options_wrath", 242, 100},
    {"button_options_retribution", 242, 82},    {"button_options_utility", 242, 64},
    {"button_options_evade", 102, 100},         {"button_options_attack", 102, 82},
    {"button_options_jump", 102, 64},
};

// The lock stays on for 10 more steps, until input_back clears it, so the input that ended the
// wait is not also taken as a menu command.
void end_wait(menu_screen& s, bool& reconfigure)
{
    reconfigure = false;
    s.timers[menu_screen::input_back] = input_rest;
}

// Gives null for an index out of range as well as for a button that is gone, so callers need just
// one test.
const rt::Instance* button_at(const menu_screen& s, int index)
{
    return index >= 0 && index < s.buttons ? s.option_button[static_cast<std::size_t>(index)].get() : nullptr;
}

} // namespace

// ---- Keyboard

std::vector<std::string> options_controls_keyboard::button_classes() const
{
    std::vector<std::string> out;
    // Names and positions come from the same table, which keeps a button's index and its place in
    // step.
    for (const Row& r : keyboard_rows) out.emplace_back(r.cls);
    return out;
}

void options_controls_keyboard::place_button(int index, double& bx, double& by) const
{
    // The index is not checked here; build_buttons passes 0 to buttons - 1, and buttons equals the
    // table's length.
    bx = rt::view().x + keyboard_rows[index].x;
    by = rt::view().y + keyboard_rows[index].y;
}

bool options_controls_keyboard::sideways(bool, bool)
{
    // Returning false lets on_step go on to test confirm in the same step.
    if (slot_of(button_active) < 0) return false;
    ui::menu_sound(snd_menu_click);
    // Both directions do the same, as there are only two columns of five. Jump at 7 goes to 12 and
    // wraps to 2, Wrath, at the same height; from 2 the move leads back to 7.
    button_active += 5;
    if (button_active > 11) button_active -= 10;
    button_name = option_button[static_cast<std::size_t>(button_active)];
    return true;
}

void options_controls_keyboard::confirm(const std::string& cls)
{
    if (cls == "button_options_default") {
        g::controls = g::controls_default;
        rest();
    } else if (slot_of(button_active) >= 0) {
        reconfigure = true;
        // Locked for the whole wait; the timer set by end_wait releases it.
        button_pressed = true;
    }
}

void options_controls_keyboard::on_step()
{
    if (!reconfigure) {
        options_subscreen::on_step();
        return;
    }
    const rt::Input& in = rt::input();
    // A player on the pad alone has no key to give: the pad's back or start leaves the row as it was.
    const int pad = g::gamepad_in_use;
    if (core::pad_released(pad, core::pad_face2) || core::pad_released(pad, core::pad_start)) {
        end_wait(*this, reconfigure);
        return;
    }
    // Binding happens on the press and the wait ends on a release, so a second key pressed while
    // the first is held binds again. Escape binds nothing, but its release still ends the wait.
    if (in.any_key_pressed() && !in.key_pressed(core::key_escape)) {
        ui::menu_sound(snd_menu_confirm);
        ui::rebind(g::controls, slot_of(button_active), in.last_key());
    }
    if (in.any_key_released()) end_wait(*this, reconfigure);
}

void options_controls_keyboard::on_draw()
{
    options_subscreen::on_draw();
    if (button_active < 0) return;
    // Rows 0 and 1, Back and Default, have no key to show.
    for (int i = 2; i < buttons; ++i) {
        if (reconfigure && i == button_active) continue; // the missing key cap says a key is awaited
        if (const rt::Instance* b = button_at(*this, i))
            core::control_button_draw_keyboard(
                slot_of(i), b->xstart + icon_x_shift[static_cast<std::size_t>(language())], b->ystart);
    }
}

// ---- Handing over between the gamepad screen and the notice

void options_controls_pad_screen::start_hand_over()
{
    // Hides the heading and the rows at once, since drawing stops at a negative selection. The
    // lock keeps either screen from starting a second hand-over.
    button_active = -1;
    button_pressed = true;
    timers[hand_over_write] = 1;
}

void options_controls_pad_screen::on_timer(int n)
{
    if (n == hand_over_write) {
        // The settings are saved before the twin appears, as on_close is not run on this path.
        core::ini_save();
        destroy_buttons();
        timers[hand_over] = hand_over_wait;
    } else if (n == hand_over) {
        if (rt::Class c = rt::Class::find(twin())) {
            rt::Instance* next = c.create_at_depth(x, y, depth());
            // The twin inherits this screen's opener, not this screen, so its own close hands
            // input back to the right menu. No hand_back is sent here, which keeps that menu
            // locked meanwhile.
            if (auto* s = dynamic_cast<ui::OpenedScreen*>(next)) s->parent = parent;
        }
        destroy();
    } else {
        options_subscreen::on_timer(n);
    }
}

// ---- Gamepad

std::vector<std::string> options_controls_gamepad::button_classes() const
{
    std::vector<std::string> out;
    for (const Row& r : gamepad_rows) out.emplace_back(r.cls);
    return out;
}

void options_controls_gamepad::place_button(int index, double& bx, double& by) const
{
    bx = rt::view().x + gamepad_rows[index].x;
    by = rt::view().y + gamepad_rows[index].y;
}

void options_controls_gamepad::on_timer(int n)
{
    if (n == build) {
        // These are the codes polled during a wait. Start and Select are absent and end the wait
        // instead.
        gamepad_button_name = {rt::pad::face1,          rt::pad::face2,         rt::pad::face3,
                               rt::pad::face4,          rt::pad::shoulder_left, rt::pad::trigger_left,
                               rt::pad::shoulder_right, rt::pad::trigger_right};
    }
    options_controls_pad_screen::on_timer(n);
}

bool options_controls_gamepad::sideways(bool, bool)
{
    if (slot_of(button_active) < 0) return false;
    ui::menu_sound(snd_menu_click);
    // Swaps columns within a row: 5, Utility, goes to 8, Jump, and 6, Evade, goes to 3, Wrath.
    button_active = button_active > 5 ? button_active - 3 : button_active + 3;
    button_name = option_button[static_cast<std::size_t>(button_active)];
    return true;
}

void options_controls_gamepad::confirm(const std::string& cls)
{
    if (cls == "button_options_default") {
        g::gamepad_current = g::gamepad_default;
        rest();
    } else if (cls == "button_options_gamepad_icons") {
        // Changes only which icons are shown; any value other than 0 goes back to 0.
        g::gamepad_display = g::gamepad_display == 0 ? 1 : 0;
    } else if (slot_of(button_active) >= 0) {
        reconfigure = true;
        button_pressed = true;
    }
}

void options_controls_gamepad::on_step()
{
    const int pad = g::gamepad_in_use;
    if (!reconfigure) {
        // Tested before menu input and only while unlocked, so losing the pad cannot interrupt the
        // build, a rest or a close.
        if (!button_pressed && (pad < 0 || !g::gamepad_control)) {
            start_hand_over();
            return;
        }
        options_controls_pad_screen::on_step();
        return;
    }
    // Start or Select leaves the row as it was; so do Escape and a pad that is gone, which no button can follow.
    if (core::pad_pressed(pad, rt::pad::start) || core::pad_pressed(pad, rt::pad::select) ||
        core::key_released(core::key_escape) || !core::pad_connected(pad)) {
        end_wait(*this, reconfigure);
        return;
    }
    // The first pressed code in list order wins, and returning at once limits a wait to one
    // binding.
    for (int code : gamepad_button_name) {
        if (!core::pad_pressed(pad, code)) continue;
        ui::menu_sound(snd_menu_confirm);
        ui::rebind(g::gamepad_current, slot_of(button_active), code);
        end_wait(*this, reconfigure);
        return;
    }
}

void options_controls_gamepad::on_draw()
{
    options_subscreen::on_draw();
    if (button_active < 0) return;
    txt::draw_set_font(txt::font(g::font3));
    txt::draw_set_halign(rt::HAlign::centre);
    const std::string& note = txt::text(g::menu_text, 59);
    // The red copy lies one pixel below the black one and acts as its shadow.
    txt::draw_set_colour(light_red);
    txt::draw_text(map_draw_x, rt::view().y + 45, note);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(map_draw_x, rt::view().y + 44, note);
    txt::draw_set_halign(rt::HAlign::left);
    // Back, Default and the icon choice come first and have no binding to draw.
    for (int i = 3; i < buttons; ++i) {
        if (reconfigure && i == button_active) continue;
        // Adding 4 lines pad slots up with the keyboard's numbering: Jump is pad slot 8 - 8 = 0
        // and keyboard slot 11 - 7 = 4, and both are drawn as 4.
        if (const rt::Instance* b = button_at(*this, i))
            core::control_button_draw_gamepad(
                4 + slot_of(i), b->xstart + icon_x_shift[static_cast<std::size_t>(language())], b->ystart);
    }
}

// ---- The notice

void options_controls_no_gamepad::on_step()
{
    // Replaces the menu's step entirely, so this screen has no selection to move. The hand-over is
    // tested before escape and can start right after the build, while closing waits for the guard
    // timer.
    if (button_pressed) return;
    if (core::any_key(false)) {
        start_hand_over();
        return;
    }
    if (!escape) return;
    // Enter and Escape are fixed keys beside the two bound ones, so the notice can be closed
    // whatever Jump and Attack are bound to.
    if (core::key_pressed(g::controls[core::act_jump]) || core::key_pressed(core::key_enter) ||
        core::key_pressed(g::controls[core::act_attack]) || core::key_pressed(core::key_escape)) {
        ui::menu_sound(snd_menu_confirm);
        close();
    }
}

void options_controls_no_gamepad::on_draw()
{
    options_subscreen::on_draw();
    if (button_active < 0) return;
    const rt::Font font = txt::font(g::font3);
    txt::draw_set_font(font);
    txt::draw_set_halign(rt::HAlign::centre);
    const std::string& notice = txt::text(g::message_text, 33);
    // Lines keep 2 px apart by the face's own height: the CJK faces stand taller than 12 px.
    const rt::FontData* face = rt::font_data(font);
    const double line = std::max(12, face ? face->line_height : 0) + 2;
    txt::draw_set_colour(light_red);
    // Both passes use the same spacing and width, so the lines break alike and the shadow stays
    // under its text.
    txt::draw_text_split(map_draw_x, rt::view().y + 65, notice, line, 280);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text_split(map_draw_x, rt::view().y + 64, notice, line, 280);
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(options_controls_keyboard, options_subscreen);
MK_CLASS(options_controls_pad_screen, options_subscreen);
MK_CLASS(options_controls_gamepad, options_controls_pad_screen);
MK_CLASS(options_controls_no_gamepad, options_controls_pad_screen);
