// The options: the root that lists the option screens, and the video, audio and gameplay screens it opens.
// Every change takes effect the moment it is made; a screen writes the settings file when it closes.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "ui/menu_screen.hpp"

#include <array>

inline const rt::Sprite spr_menu_check_mark{"spr_menu_check_mark"};
inline const rt::Sprite spr_arrow_lang_select{"spr_arrow_lang_select"};
inline const rt::Sprite spr_menu_button_bg5{"spr_menu_button_bg5"};
inline const rt::Sprite spr_menu_corner1{"spr_menu_corner1"};
inline const rt::Sprite spr_menu_corner2{"spr_menu_corner2"};
inline const rt::Sprite spr_options_volume{"spr_options_volume"};

/// The light grey cross every options sub-screen draws first, over the root's panel.
void draw_options_menu_bg();

/// The options root: Video, Audio, Gameplay, the two binding screens and Back, over the options frame.
struct options : menu_screen {
    std::vector<std::string> button_classes() const override;
    int heading_row() const override { return 2; }
    void confirm(const std::string& cls) override;
    void on_close() override;
    void on_draw() override;
};

/// An options sub-screen: the cross panel under its heading, and the settings file written at its close.
struct options_subscreen : menu_screen {
    void on_close() override;
    void on_draw() override;
};

struct options_resolution_new;

struct options_video : options_subscreen {
    enum VideoTimers { window_centre = 3, deck_fullscreen = 4 };
    bool is_on_deck = false;
    int filter_current = 0;
    int filters = 2;
    bool filter_on = false;
    std::array<int, 15> check_x_shift{54, 80, 54, 60, 54, 54, 54, 60, 80, 54, 54, 54, 54, 54, 80};
    rt::Ref<options_resolution_new> option_resolution;

    void on_create() override;
    void on_timer(int n) override;
    void on_close() override;
    void on_draw() override;
    std::vector<std::string> button_classes() const override;
    int heading_row() const override { return 14; }
    void place_button(int index, double& x, double& y) const override;
    void moved() override;
    bool sideways(bool left, bool right) override;
    bool confirm_sounds(const std::string& cls) const override;
    void confirm(const std::string& cls) override;
    void build_picker();
};

/// The windowed-size picker beside the Windowed row: left and right choose among the offered zooms.
struct options_resolution_new : rt::Instance {
    enum Timers { window_centre = 2 };
    static constexpr std::array<int, 8> zoom_step{1, 2, 3, 4, 5, 8, 10, 20};
    bool active = false;
    int zoom_max = 1;
    int zoom_step_max = 0;
    int zoom_step_current = 2;
    int zoom_active = 3;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
};

struct options_audio : options_subscreen {
    rt::Ref<> option_music_slider, option_snd_slider;
    std::vector<std::string> button_classes() const override;
    int heading_row() const override { return 16; }
    void place_button(int index, double& x, double& y) const override;
    void on_timer(int n) override;
    void on_close() override;
    void moved() override;
    bool confirm_sounds(const std::string& cls) const override { return is_back(cls); }
};

/// A volume bar: while its row is selected, a held left or right moves the volume a step every 8 steps.
struct options_slider : rt::Instance {
    bool active = false;
    int frame_speed = 8;
    int frame_cd = 0;
    options_slider() { sprite = spr_options_volume; }
    void on_step() override;
    void on_draw() override;
    // What a kind says: the volume it moves (none on the bare family), its step, maximum and bar factor, and
    // how a new volume is heard.
    virtual double* volume() const { return nullptr; }
    virtual double step_size() const { return 0.05; }
    virtual double maximum() const { return 1; }
    virtual double bar_factor() const { return 100; }
    virtual void apply() const {}
};

struct options_music_slider : options_slider {
    double volume_adjust = 1;
    void on_create() override;
    double* volume() const override;
    double step_size() const override { return 0.05; }
    double maximum() const override { return 1; }
    double bar_factor() const override { return 100; }
    void apply() const override;
};

struct options_snd_slider : options_slider {
    double* volume() const override;
    double step_size() const override { return 0.0625; }
    double maximum() const override { return 1.25; }
    double bar_factor() const override { return 80; }
    void apply() const override;
};

struct options_gameplay : options_subscreen {
    double language_text_width = 0;
    double language_text_x = 0;
    rt::Sprite language_text_bg = spr_menu_button_bg5;
    bool translation_on = false;

    std::vector<std::string> button_classes() const override;
    int heading_row() const override { return 22; }
    void place_button(int index, double& x, double& y) const override;
    void on_timer(int n) override;
    void moved() override;
    bool sideways(bool left, bool right) override;
    void confirm(const std::string& cls) override;
    void on_draw() override;
};

namespace ui {
/// The player's own HUD counter flag: while a training room hides the counters, the one the level controller
/// keeps for the player; otherwise the setting itself.
bool& player_gui_score();
bool& player_gui_kills();
bool& player_gui_timer();
} // namespace ui
