/*
 * Runs the screen on which a save slot is chosen, started, resumed or cleared. Creation reads the
 * slots from disk, and a timer then builds the tablets and opens the input. A choice in a step
 * locks the input and starts a timer, whose event does the work: asking a question, deleting,
 * going to the hub or handing back to the parent menu. The tablets read the state and percentage
 * arrays kept here, so those must be up to date before a tablet is refreshed.
 */
#include "ui/select_saveslot.hpp"

#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "core/prompts.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "effects/screenflash.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/question_windows.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/files/files.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

namespace {
constexpr rt::Colour dark_red = rt::make_colour(170, 0, 0), light_red = rt::make_colour(255, 85, 85);
constexpr int heading_row = 34, delete_row = 69;
constexpr int run_reward_heroes[] = {1, 2, 5}; // cowgirl, reptile, warlock
inline const rt::Sprite spr_arrow_up{"spr_arrow_up"};
} // namespace

void select_saveslot::on_create()
{
    // Input stays locked until the build timer has made the tablets.
    button_pressed = true;
    button_active = 0;
    save_delete = false;
    kkode = 0;
    confirm_sound = snd_menu_impact;
    heading_x = rt::view().x + 192;
    // Lifts the heading by a few pixels for three of the languages: in Japanese it stands 40 below
    // the top of the view instead of 44.
    heading_y = rt::view().y + 44 -
                (g::translation == txt::chinese_simplified    ? 2
                 : g::translation == txt::chinese_traditional ? 3
                 : g::translation == txt::japanese            ? 4
                                                              : 0);
    hint_x = rt::view().x + 160;
    hint_y = rt::view().y + 108;
    read_slots();
    timers[build] = build_delay;
}

void select_saveslot::read_slots()
{
    // Slots count from 1 in the save functions and from 0 in the arrays and buttons, so slot 1 is
    // index 0.
    for (int n = 1; n <= button_number; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        save_state[i] = core::slot_state(n);
        // Stays in place for every slot that turns out not to be readable.
        save_percentage[i] = ui::no_figure;
        if (save_state[i] != core::SlotState::readable) continue;
        // A readable slot has its version: one without it is damaged, and kept for the player to clear.
        if (const std::optional<double> version = core::load_save_version(n);
            version && *version < ui::oldest_version) {
            // A save older than the oldest supported version is removed right here, without a
            // question, and its slot is offered as empty.
            core::delete_slot(n);
            save_state[i] = core::SlotState::empty;
        } else {
            // A readable save without a percentage counts as 0.
            save_percentage[i] = core::load_percentage(n).value_or(0);
        }
    }
}

void select_saveslot::refresh(int slot)
{
    // Does nothing while the slot has no tablet, as before the build timer.
    if (rt::Instance* b = save_button[static_cast<std::size_t>(slot)].get()) b->on_user(save_slot::refresh_look);
}

void select_saveslot::on_timer(int n)
{
    switch (n) {
    case build:
        button_pressed = false;
        for (int i = 0; i < button_number; ++i) {
            auto* s = rt::create_at_depth<save_slot>(rt::view().x + 128 + 48 * i, rt::view().y + 64, depth() - 1);
            // Parent and number go in before refresh_look, which reads both to find its state.
            s->parent = rt::Ref<select_saveslot>(this);
            s->save_slot_number = i;
            save_button[static_cast<std::size_t>(i)] = rt::Ref<>(s);
            s->on_user(save_slot::refresh_look);
        }
        button_active = 0;
        break;
    case code_patience: kkode = 0; break;
    case to_hub: leave_for_hub(); break;
    case white_flash: create_screenflash_color(6, rt::c_white, 0); break;
    case enter_hub: rt::world().goto_room(rt::Room::find("room_hub")); break;
    case ask_continue:
        if (auto* w = rt::create_at_depth<text_continue_run>(rt::view().x + 192, rt::view().y + 108, depth() - 2))
            (void)w;
        break;
    case resume: resume_run(); break;
    case ask_delete: rt::create_at_depth<text_delete_save>(rt::view().x + 192, rt::view().y + 108, depth() - 2); break;
    case delete_chosen: delete_slot(); break;
    case back_to_menu:
        ui::hand_back(parent, 10);
        // The tablets are separate instances, so they are destroyed along with the screen.
        for (rt::Ref<>& b : save_button) b.destroy();
        destroy();
        break;
    default: break;
    }
}

// kkode is the position of the next key expected. The right key moves it on and restarts the
// patience timer; a wrong key, or none until that timer runs out, sets it back to 0. The length
// test comes first so that no position past the end is checked.
void select_saveslot::count_code()
{
    if (!core::any_key(true)) return;
    if (kkode < core::CheatCode::length && core::kkode_check(kkode)) {
        ++kkode;
        timers[code_patience] = core::CheatCode::patience;
    } else {
        kkode = 0;
    }
}

void select_saveslot::on_step()
{
    if (button_pressed) return;
    count_code();
    const bool up = core::menu_up(), down = core::menu_down();
    const bool left = core::menu_left(), right = core::menu_right();
    // Up and down switch the delete mode, and only on a used slot. On an unused one the press
    // falls through to the tests below.
    if ((up || down) && used(button_active)) {
        ui::menu_sound(snd_menu_click);
        save_delete = !save_delete;
        // Makes the tablet take itself for newly chosen, so its pulse starts again from image 1, a
        // frame on which the delete mark can show.
        if (auto* s = dynamic_cast<save_slot*>(save_button[static_cast<std::size_t>(button_active)].get()))
            s->parent_save = -1;
    } else if (left || right) {
        // Moving to another slot leaves the delete mode, so the mark never carries over to a slot
        // the player did not pick for it.
        save_delete = false;
        ui::menu_sound(snd_menu_click);
        // Adding button_number keeps the left side from going negative: with three slots, left
        // from 0 gives (0 + 2) % 3 = 2.
        button_active =
            left ? (button_active + button_number - 1) % button_number : (button_active + 1) % button_number;
    } else if (core::menu_confirm()) {
        choose();
    } else if (core::menu_back()) {
        ui::menu_sound(snd_menu_back);
        button_pressed = true;
        timers[back_to_menu] = act_delay;
    }
}

void select_saveslot::choose()
{
    if (save_delete) {
        button_pressed = true;
        // The slot is remembered because the deletion happens later, in a timer event of its own.
        delete_asked = button_active;
        timers[ask_delete] = act_delay;
        return;
    }
    if (!playable(button_active)) {
        // Nothing can be started from a file that does not read or that a newer game wrote; the player may only
        // clear it.
        ui::menu_sound(snd_menu_back);
        // Input is not locked here, so the player can move on or switch to the delete mode.
        return;
    }
    ui::menu_sound(snd_menu_confirm);
    button_pressed = true;
    // Set before load() and fresh_save(), neither of which is told a slot.
    g::current_save = button_active + 1;
    if (used(button_active)) {
        core::load();
        // A run that cannot be resumed is dropped before run_mission is read below to choose the
        // next step.
        if (!ui::run_resumable()) core::clear_run();
    } else {
        core::fresh_save();
        // The finished code counts only when a new save is started. It unlocks three heroes,
        // checks three achievements and changes the sound that leave_for_hub() plays.
        if (kkode == core::CheatCode::length) {
            confirm_sound = snd_master_laugh;
            for (int hero : run_reward_heroes) g::global_stats[hero] = 1;
            for (int achievement : {1, 2, 3}) core::steam_achievement_check(achievement);
        }
    }
    // A run_mission of 0 means no run is waiting, and the way leads to the hub; any other value
    // brings the question whether to continue.
    timers[g::global_stats[core::run_mission] == 0 ? to_hub : ask_continue] = act_delay;
}

void select_saveslot::leave_for_hub()
{
    core::clear_run();
    ui::menu_sound(confirm_sound);
    core::music_stop(0, 0.25);
    create_screenflash(10, 0);
    // Both timers start now: the white flash comes after 5 steps and the room change after 10. The
    // input stays locked in between.
    timers[white_flash] = 5;
    timers[enter_hub] = 10;
}

void select_saveslot::delete_slot()
{
    // delete_asked is -1 when no slot has been asked about. If the file is already gone, the
    // arrays and the tablet are left as they are.
    if (delete_asked >= 0 && rt::file_exists(core::slot_file(delete_asked + 1))) {
        core::delete_slot(delete_asked + 1);
        save_percentage[static_cast<std::size_t>(delete_asked)] = ui::no_figure;
        save_state[static_cast<std::size_t>(delete_asked)] = core::SlotState::empty;
        // Comes after the two arrays are changed, because the tablet takes its new look from them.
        refresh(delete_asked);
    }
    delete_asked = -1;
    save_delete = false;
}

void select_saveslot::on_draw()
{
    txt::draw_set_font(txt::font(g::font1));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_set_colour(light_red);
    txt::draw_text(heading_x, heading_y, txt::text(g::message_text, heading_row));
    txt::draw_set_halign(rt::HAlign::left);
    // Three empty tablets look alike: the chosen one is framed, in step with its gem's pulse, behind the hint.
    if (const rt::Instance* slot = save_button[static_cast<std::size_t>(button_active)].get())
        rt::draw_sprite(spr_save_slot_cursor, slot->image, slot->x, slot->y);
    draw_delete_hint();
    draw_newer_note();
}

void select_saveslot::draw_newer_note()
{
    // Before the tablets are built there is nothing to explain, so the note waits for the button
    // as well as for the state.
    if (!save_button[static_cast<std::size_t>(button_active)].get() || state(button_active) != core::SlotState::newer)
        return;
    txt::draw_set_font(txt::font(g::font5));
    txt::draw_set_halign(rt::HAlign::centre);
    const std::string& text = txt::text(g::message_text, newer_row);
    // Under the delete hint: the slot can still be cleared, but not played or written over.
    txt::draw_set_colour(dark_red);
    txt::draw_text(heading_x, hint_y + 19, text);
    txt::draw_set_colour(light_red);
    txt::draw_text(heading_x, hint_y + 18, text);
    txt::draw_set_halign(rt::HAlign::left);
}

void select_saveslot::draw_delete_hint()
{
    if (!save_button[static_cast<std::size_t>(button_active)].get() || !used(button_active)) return;
    // The words start 18 px right of the symbol unless the key is wider: a key 17 wide keeps 18,
    // one 20 wide gives 24.
    int offset = 18;
    rt::Colour shadow = dark_red, label = light_red;
    if (!save_delete) {
        rt::draw_sprite(spr_arrow_up, 0, hint_x, hint_y + 6);
        // The same arrow turned upside down, so the pair stands for up and down, the keys that
        // switch the delete mode.
        rt::draw_sprite(spr_arrow_up, 0, hint_x + 9, hint_y + 6, {.yscale = -1});
    } else {
        const core::PromptSize size = core::control_button_draw(core::act_jump, hint_x, hint_y - 1);
        button_width = size.button_width;
        button_height = size.button_height;
        if (button_width >= 18) offset = button_width + 4;
        // In delete mode the colours move one step brighter, and the light red of the label
        // becomes the shadow.
        shadow = light_red;
        label = rt::c_white;
    }
    txt::draw_set_font(txt::font(g::font4));
    const std::string& text = txt::text(g::menu_text, delete_row);
    txt::draw_set_colour(shadow);
    txt::draw_text(hint_x + offset, hint_y + 1, text);
    txt::draw_set_colour(label);
    txt::draw_text(hint_x + offset, hint_y, text);
}

MK_CLASS(select_saveslot, rt::Instance);
