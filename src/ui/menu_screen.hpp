// A menu screen: one object that owns its buttons, keeps the selection, reads the menu input and acts on the
// class of the selected button. It builds its buttons a little after it is made, opens sub-screens two depth
// levels in front of itself and takes the input back when they end (its timer 11). The options screens and the
// pause menu are its kinds: each names its buttons, its heading and what confirm does.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/world.hpp"
#include "text/menu_links.hpp"

#include <string>
#include <vector>

namespace ui {
/// A screen opened by another: `parent` is its opener, set right after it is made.
struct OpenedScreen {
    rt::Ref<> parent;
    virtual ~OpenedScreen() = default;
};
} // namespace ui

struct menu_screen : rt::Instance, txt::MenuOwner, ui::OpenedScreen {
    enum Timers { back_guard = 0, closing = 1, ended = 2, build = 10, input_back = 11 };
    static constexpr int build_delay = 15, guard_delay = 30, close_delay = 15, hand_back_delay = 10;
    static constexpr int pitch = 22, back_gap = 32;

    bool button_pressed = true; // input lock
    int button_active = -1;     // index into option_button; -1 before the build and from the start of closing
    int buttons = 0;
    std::vector<rt::Ref<>> option_button;        // index 0 is the bottom one
    std::vector<std::string> option_button_name; // their classes, by name
    bool escape = false;                         // the back input is honoured
    rt::Ref<> submenu;                           // the sub-screen opened last
    double map_draw_x = 0;                       // the heading's centre

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override { destroy_buttons(); }

    // ---- What a kind says.
    /// Its button classes from the bottom up, its Back button first.
    virtual std::vector<std::string> button_classes() const { return {}; }
    /// The menu text row of its heading; -1 for none.
    virtual int heading_row() const { return -1; }
    /// Confirm on a button other than Back. The sound has played.
    virtual void confirm(const std::string&) {}
    /// Where button `index` stands; the standard stacks them up from the Back button.
    virtual void place_button(int index, double& x, double& y) const;
    /// Timer 1 of the close: what the screen writes and what companions it destroys besides its buttons.
    virtual void on_close() {}
    /// After the selection moved (values beside rows follow it).
    virtual void moved() {}
    /// Left or right, read after a move and before confirm; true when the screen acted on it.
    virtual bool sideways(bool /*left*/, bool /*right*/) { return false; }
    /// Whether confirm on a row sounds (value rows whose companions take confirm stay silent).
    virtual bool confirm_sounds(const std::string&) const { return true; }

    // ---- The protocol's moves.
    bool is_back(const std::string& cls) const { return !option_button_name.empty() && cls == option_button_name[0]; }
    std::string selected_class() const;
    void build_buttons();
    void close();
    /// After a toggle: input rests for 10 steps.
    void rest();
    /// Opens a sub-screen of a class by name two depth levels in front; null when the class is not built in.
    rt::Instance* open_submenu(const std::string& cls);
    void destroy_buttons();
};

namespace ui {
/// A screen that ends tells its opener, which takes input again `steps` later through its timer 11.
void hand_back(rt::Ref<> opener, int steps);
/// The menu sounds: once, at priority 10.
void menu_sound(rt::Sound sound);
/// Opens an instance of a class by name at a point and depth, with its `parent` link (for screens that keep one)
/// set to the opener; null when the class is not built in.
rt::Instance* open_screen(const std::string& cls, rt::Instance& opener, double x, double y, double depth);
} // namespace ui
