// The save-slot screen: three slots in a row with their progress. Left and right choose a slot, up and down
// switch delete mode on a used one; confirm starts a new game in an empty slot, loads a used one and goes to the
// hub, or asks whether to continue the run in progress. A slot whose file does not read shows as damaged, and one
// written by a newer version of the game says so: neither can be started, only cleared through the delete question.
#pragma once
#include "core/cheat_code.hpp"
#include "core/save_file.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "text/menu_links.hpp"
#include "ui/menu_screen.hpp"

#include <array>
#include <string>

inline const rt::Sprite spr_save_slot0{"spr_save_slot0"};
inline const rt::Sprite spr_save_slot1{"spr_save_slot1"};
inline const rt::Sprite spr_save_slot2{"spr_save_slot2"};
inline const rt::Sprite spr_save_slot3{"spr_save_slot3"};
inline const rt::Sprite spr_save_slot_damaged{"spr_save_slot_damaged"};
inline const rt::Sprite spr_save_slot_newer{"spr_save_slot_newer"};
inline const rt::Sprite spr_save_slot_cursor{"spr_save_slot_cursor"};
inline const rt::Sprite spr_save_delete{"spr_save_delete"};
inline const rt::Sound snd_menu_impact{"snd_menu_impact"};
inline const rt::Sound snd_master_laugh{"snd_master_laugh"};

namespace ui {
/// The completion figure of a slot that has none to show: it is empty, damaged or from a newer version.
constexpr double no_figure = -1;
/// Save files older than this are deleted when the screen opens.
constexpr double oldest_version = 28;
/// The run in progress of the loaded slot, or false when its mission, room or hero is not one the game has.
bool run_resumable();
} // namespace ui

struct select_saveslot : rt::Instance, ui::OpenedScreen {
    enum Timers {
        back_to_menu = 0,
        to_hub = 1,
        white_flash = 2,
        enter_hub = 3,
        ask_continue = 4,
        resume = 5,
        ask_delete = 6,
        delete_chosen = 7,
        code_patience = 9,
        build = 10
    };
    static constexpr int build_delay = 10, act_delay = 10;
    static constexpr int newer_row = 50; // in message_text: the note under a slot from a newer version

    bool button_pressed = true;
    int button_number = 3;
    std::array<rt::Ref<>, 3> save_button{};
    int button_active = 0;
    std::array<double, 3> save_percentage{ui::no_figure, ui::no_figure, ui::no_figure};
    std::array<core::SlotState, 3> save_state{}; // what each file holds, apart from the figure read from it
    bool save_delete = false;
    int kkode = 0;
    rt::Sound confirm_sound = snd_menu_impact;
    int button_width = 0, button_height = 0;
    int delete_asked = -1; // the slot the delete question is about
    double heading_x = 0, heading_y = 0, hint_x = 0, hint_y = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;

    core::SlotState state(int slot) const { return save_state[static_cast<std::size_t>(slot)]; }
    bool used(int slot) const { return state(slot) != core::SlotState::empty; }
    /// A slot the game can start from: empty, or a file of this version or an older one that reads.
    bool playable(int slot) const
    {
        return state(slot) == core::SlotState::empty || state(slot) == core::SlotState::readable;
    }
    void read_slots();
    void count_code();
    void choose();
    void leave_for_hub();
    void resume_run();
    void delete_slot();
    void refresh(int slot);
    void draw_delete_hint();
    void draw_newer_note();
};

struct save_slot : rt::Instance {
    enum Operation { refresh_look = 0 };
    int save_slot_number = 0;
    rt::Ref<select_saveslot> parent;
    int parent_save = -1;
    bool show_percentage = true;
    std::string percentage_text;
    rt::Colour percentage_color1 = rt::c_black, percentage_color2 = rt::c_black;

    save_slot()
    {
        sprite = spr_save_slot0;
        image_speed = 0;
    }
    void on_user(int n) override;
    void on_step() override;
    void on_draw() override;
};
