// The pause menu: it stops play in the hub, the training rooms and the missions, and it is the screen that follows
// the hero's death (restart mode: no Continue, every resume restarts). It freezes the world in its first end
// step and resumes it in the end step after a choice. Its quit sub-menu leaves for the main menu or ends the game.
#pragma once
#include "ui/menu_screen.hpp"

#include "runtime/asset.hpp"

inline const rt::Sprite spr_menu_pause_frame1{"spr_menu_pause_frame1"};

#include <string>
#include <vector>

struct pause : menu_screen {
    enum Timers {
        escape_open = 0,
        quick_restart = 1,
        checkpoint_restart = 2,
        reselect_hero = 3,
        quit_training = 4,
        input_back = 11
    };
    /// The candidates in order, index 0 lowest on screen.
    enum Candidate { quit, options, cp_restart, q_restart, reselect_, q_training, continue_ };
    static constexpr int action_delay = 15, fade_speed = 4;
    /// The hub's hero selector's user operation that shows the current hero's card again.
    static constexpr int hub_selector_reselect = 0;
    /// The menu rows of the two restarts' labels, which the death menu's caption repeats.
    static constexpr int checkpoint_restart_row = 46, quick_restart_row = 47;
    /// How far above the highest button that caption's top stands.
    static constexpr int back_caption_rise = 24;

    rt::Room checkpoint_room; // none without a level controller
    bool restart = false;
    bool gamepad_dc = false; // pad-lost mode; a copy
    // The buttons made and their classes: the screen's `option_button` and `option_button_name`, by the pause
    // menu's own names.
    std::vector<rt::Ref<>>& pause_button() { return option_button; }
    std::vector<std::string>& pause_button_name() { return option_button_name; }
    bool deactivator = true, activator = false;
    bool quick_load = false, reselect = false, return_to_hub = false;
    rt::Ref<> fadeout;
    rt::Sprite bg_image;
    rt::Colour map_name_color1 = rt::palette_colours[rt::ega::black], map_name_color2 = map_name_color1;
    double text_y_shift = 0, text_bg_width = 0;
    double text_bg_x1 = 0, text_bg_x2 = 0, text_bg_y1 = 0, text_bg_y2 = 0;
    std::string score_string, kills_string, timer_string;
    rt::Colour score_outline = rt::palette_colours[rt::ega::black], score_fill = score_outline,
               kills_outline = score_outline, kills_fill = score_outline;
    static constexpr rt::Colour timer_outline = rt::palette_colours[rt::ega::dark_grey],
                                timer_fill = rt::palette_colours[rt::ega::white];

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override { destroy_buttons(); }

    /// The candidates the situation offers, bottom-up.
    static std::vector<std::string> candidates(int level_type, bool quick_save, bool restart, bool pad_lost);
    bool made(const char* cls) const;
    static bool has_quick_save();
    void act(const std::string& cls);
    void freeze();
    void resume();
    /// Band width and ends for the level name in the current language.
    void measure_band();
    void make_score_texts();
    void choose_panel();
    void screen_fade();
    /// The menu row of what back does after a death.
    int back_row() const;
    /// After a death: the back key's prompt and what it does.
    void draw_back_caption();
};

struct pause_quit : rt::Instance, txt::MenuOwner {
    enum Timers { escape_open = 0, closing = 1, to_main_menu = 2, exit_game = 3 };
    std::vector<rt::Ref<>> quit_button;
    std::vector<std::string> quit_button_name{"button_pause_exit", "button_pause_mainmenu", "button_pause_back"};
    int buttons = 3, button_active = 2;
    bool button_pressed = false, escape = false;
    rt::Ref<> fadeout;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
};

namespace ui {
/// Play runs again: every instance active, sounds resumed, the four particle systems moving, the music at its
/// full volume.
void unfreeze_world();
/// A darkening screen fade at a point, in front of every menu.
rt::Ref<> menu_fade(double x, double y);
} // namespace ui
