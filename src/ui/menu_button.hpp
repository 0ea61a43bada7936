// The labelled menu buttons. A button only draws: a highlight plate while its owner selects it, and its label
// from the menu texts, black over a light red copy one pixel lower. Its owner decides what it does by its class.
// One step after it is made (timer 0) it takes its label, plate and font; running timer 0 again relabels it in
// the current language.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "text/menu_links.hpp"

#include <array>
#include <string>
#include <utility>

inline const rt::Sprite spr_menu_button_bg1{"spr_menu_button_bg1"};
inline const rt::Sprite spr_menu_button_bg2{"spr_menu_button_bg2"};
inline const rt::Sprite spr_menu_button_bg3{"spr_menu_button_bg3"};
inline const rt::Sprite spr_menu_button_bg4{"spr_menu_button_bg4"};

struct button_base : rt::Instance, txt::MenuButtonLink {
    enum Timers { labelling = 0 };
    rt::Sprite button_bg; // the highlight plate; none until labelled
    std::string button_text;
    rt::Font button_font;
    int y_offset = 0; // lowers the label for the Chinese and Japanese faces

    // What a kind labels itself with: its menu row, its plate, and the plate it takes in Russian.
    int menu_row = 0, plate = 1, russian_plate = 1;

    button_base() = default;
    button_base(int row, int plate_number, int russian_plate_number)
        : menu_row(row), plate(plate_number), russian_plate(russian_plate_number)
    {
    }
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    /// Label, plate, font and offset for the current language.
    virtual void label();
    bool selected() const;
    /// How much lower than a 12-px Latin label this one's middle stands (the CJK faces are drawn lower and
    /// taller): what a mark beside the label moves down by to stay level with it.
    double label_drop() const;
    /// How far below y the label's pen stands: the language's offset, moved as far as keeps the letters and
    /// their shadow between the plate's edges.
    double label_offset() const;
};

/// Each slanted end of a highlight plate, with its red stud.
constexpr int plate_end = 12;

/// A highlight plate `width` wide from `left`, its top where the plate's own would be drawn at y: the plate's two
/// ends with its light middle between them, so that a label set from left + plate_end stands on the light face.
void draw_plate_span(rt::Sprite plate, double left, double y, int width);
/// The first and the last row that a plate drawn at y inks in its middle: its top and bottom edges.
std::pair<double, double> plate_edges(rt::Sprite plate, double y);

/// The drop of a button's label, for a mark drawn beside it; 0 for anything that is not a button.
double label_drop(const rt::Instance* button);

// The kinds: class, menu row, plate, plate in Russian.
#define MK_MENU_BUTTON(name_, row_, plate_, russian_plate_)                                                            \
    struct name_ : button_base {                                                                                       \
        name_() : button_base(row_, plate_, russian_plate_) {}                                                         \
    }
MK_MENU_BUTTON(button_yes, 12, 4, 4);
MK_MENU_BUTTON(button_no, 13, 4, 4);
MK_MENU_BUTTON(button_got_it, 10, 3, 3);
MK_MENU_BUTTON(button_confirm, 9, 3, 3);
MK_MENU_BUTTON(button_start_tutorial, 63, 3, 3);
MK_MENU_BUTTON(button_skip_tutorial, 64, 3, 3);
MK_MENU_BUTTON(button_mission_start, 61, 1, 1);
MK_MENU_BUTTON(button_mission_continue, 8, 1, 1);
MK_MENU_BUTTON(button_pause_reselect, 45, 1, 1);
MK_MENU_BUTTON(button_pause_cp_restart, 46, 1, 1);
MK_MENU_BUTTON(button_pause_q_restart, 47, 1, 1);
MK_MENU_BUTTON(button_pause_q_training, 48, 1, 1);
MK_MENU_BUTTON(button_pause_options, 49, 1, 1);
MK_MENU_BUTTON(button_pause_quit, 50, 1, 1);
MK_MENU_BUTTON(button_pause_continue, 8, 1, 1); // the pause menu's resume entry
MK_MENU_BUTTON(button_pause_mainmenu, 51, 1, 1);
MK_MENU_BUTTON(button_pause_exit, 52, 1, 1);
MK_MENU_BUTTON(button_pause_back, 11, 1, 1);
MK_MENU_BUTTON(button_options_back, 11, 4, 4);
MK_MENU_BUTTON(button_options_video, 15, 4, 4);
MK_MENU_BUTTON(button_options_audio, 17, 4, 4);
MK_MENU_BUTTON(button_options_keyboard, 19, 2, 2);
MK_MENU_BUTTON(button_options_gamepad, 21, 2, 2);
MK_MENU_BUTTON(button_options_gameplay, 23, 4, 4);
MK_MENU_BUTTON(button_options_windowed, 24, 4, 4);
MK_MENU_BUTTON(button_options_fullscreen, 25, 4, 4);
MK_MENU_BUTTON(button_options_vsync, 29, 4, 2);
MK_MENU_BUTTON(button_options_filter, 65, 4, 4);
MK_MENU_BUTTON(button_options_sound, 32, 3, 3);
MK_MENU_BUTTON(button_options_music, 31, 3, 3); // the music-volume row
MK_MENU_BUTTON(button_options_timer, 26, 3, 2);
MK_MENU_BUTTON(button_options_score, 27, 3, 2);
MK_MENU_BUTTON(button_options_kills, 28, 3, 2);
MK_MENU_BUTTON(button_options_language, 57, 3, 3);
MK_MENU_BUTTON(button_options_left, 35, 4, 4);
MK_MENU_BUTTON(button_options_right, 36, 4, 4);
MK_MENU_BUTTON(button_options_up, 33, 4, 4);
MK_MENU_BUTTON(button_options_down, 34, 4, 4);
MK_MENU_BUTTON(button_options_jump, 37, 4, 4);
MK_MENU_BUTTON(button_options_attack, 38, 4, 4);
MK_MENU_BUTTON(button_options_evade, 39, 4, 4);
MK_MENU_BUTTON(button_options_utility, 40, 4, 4);
MK_MENU_BUTTON(button_options_retribution, 41, 4, 4);
MK_MENU_BUTTON(button_options_wrath, 42, 4, 4);
MK_MENU_BUTTON(button_options_default, 43, 2, 2);
#undef MK_MENU_BUTTON

/// "Button Icons": the label, then the four face-button glyphs of the pad in the current icon style.
struct button_options_gamepad_icons : button_base {
    /// From the button's point to its first glyph, by language.
    std::array<int, 15> icon_shift{46, 56, 42, 54, 48, 70, 56, 72, 60, 42, 42, 60, 42, 58, 66};
    button_options_gamepad_icons() : button_base(44, 3, 3) {}
    void on_create() override;
    void label() override;
    void on_draw() override;
};

namespace ui {
/// The icon style of the pad glyphs, 0 or 1; the core's setting. Default 0.
inline int (*gamepad_display)() = nullptr;
/// Runs the labelling step of every labelled button at once (after a change of language).
void relabel_all_buttons();
} // namespace ui
