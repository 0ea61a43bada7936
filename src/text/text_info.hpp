// The message window: a band across the middle of the view that grows open, shows its content, takes a confirm
// after a second, shrinks and goes. While it stands the monsters are frozen, a still hold freezes the hero and
// the run timer, and the pause menu cannot open. A window with a seen flag records it, and saves, when it goes.
// Kinds set their height and seen flag in their creation, make their buttons when input opens (timer 10) and
// destroy them on the first shrink step (timer 11), and draw their content while `show_text` is true.
#pragma once
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"
#include "text/menu_links.hpp"

#include <string_view>

inline const rt::Sprite spr_menu_skulls1{"spr_menu_skulls1"};
inline const rt::Sprite spr_menu_skulls2{"spr_menu_skulls2"};
inline const rt::Sound snd_menu_appear{"snd_menu_appear"};
inline const rt::Sound snd_menu_confirm{"snd_menu_confirm"};
inline const rt::Sound snd_menu_click{"snd_menu_click"};
inline const rt::Sound snd_menu_back{"snd_menu_back"};

struct text_info : rt::Instance, txt::MenuOwner {
    enum Timers { growing = 9, input_delay = 10, shrinking = 11 };
    static constexpr int input_wait = 60, grow_step = 4, shrink_step = 6, frame_width = 24;

    int window_height = 0;   // half-height of the body at full size; every kind sets it
    int window_height1 = 4;  // half-height of the body now
    int window_height2 = 28; // half-height of the frame: body + 24
    bool show_text = false;  // open at full size: content is drawn
    bool active = false;     // takes input
    int message_number = -1; // the seen flag in the progress table; -1 none
    Hold hold;               // its own, or the one the scene that opened it handed over

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    double body_top() const { return y - window_height1; }
    double frame_top() const { return y - window_height2; }
    /// Ends the input and starts closing.
    void close();
};

namespace txt {
void play_menu_sound(rt::Sound sound);
/// The windows' style: a light red copy one pixel lower, then the text in black.
void window_text(double x, double y, std::string_view text);
void window_text_split(double x, double y, std::string_view text, double width);
/// Arms a timer of the first instance of a class, when one exists.
void arm_owner_timer(const char* class_name, int timer, int steps);
} // namespace txt
