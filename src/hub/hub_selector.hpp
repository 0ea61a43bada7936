// The hero choice, made in the hub itself: every unlocked hero stands in the room, and the selector pans the
// camera from one to the next while a card on the left of the view tells who he is. Choosing puts the real hero
// where his figure stood and slides the card away. The pause menu's "Select Another Character" wakes it again.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"

#include <array>

inline const rt::Sprite spr_hub_select_panel{"spr_hub_select_panel"};
inline const rt::Sprite spr_hub_class_icon{"spr_hub_class_icon"};
inline const rt::Sprite spr_hub_select_arrow_l{"spr_hub_select_arrow_l"};
inline const rt::Sprite spr_hub_select_arrow_r{"spr_hub_select_arrow_r"};
inline const rt::Sprite spr_hub_player_select_glow{"spr_hub_player_select_glow"};

namespace hub {

enum HeroClass : int { gunner = 0, beast = 1, mage = 2 };

/// One card of the choice, in the order the selector steps through them.
struct Card {
    const char* figure; // the figure's class in the hub
    int hero;           // hero index
    HeroClass group;
    rt::Sound select_sound;
    const char* portrait;
};
extern const std::array<Card, 6> cards;

/// The card shown after `from` when stepping by `step` (+1 or -1) over the unlocked heroes; `from` itself when
/// no other is unlocked.
int next_card(int from, int step);
/// The card of a hero index; 0 for anything else.
int card_of(int hero);

} // namespace hub

struct hub_player_selector : rt::Instance {
    enum Timers { wake = 0, show_card = 1, caption_flash = 2, slide_out = 3, echo = 4 };
    enum Operations { reselect_op = 0 };
    static constexpr int panel_width = 128, echoes = 3;

    int current_card = 0;
    bool active = false;
    bool card_shown = false;
    bool caption_shown = true;
    int caption_phase = 0;
    double slide = 0;
    double pan_divisor_x = 200, pan_divisor_y = 10;
    int input_cd = 30;
    bool keys_fresh = false; // every key that chooses has been up since the selector woke
    int echo_count = echoes;
    double echo_volume = 1;

    hub_player_selector();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;

    void reselect();
    void choose();
    /// Whether a key that moves or confirms the selection is down.
    static bool choosing_key_down();
    void focus(int card);
    /// Where the view comes to rest for the focused figure, kept inside the room.
    void view_target(double& vx, double& vy) const;

private:
    void flash_figure(bool on, int delay = 5);
    void draw_card(double left) const;
};

/// The glow round the chosen hero's feet; it blinks for four seconds.
struct hub_player_select_glow : rt::Instance {
    enum Timers { blink = 0, fade = 1 };
    hub_player_select_glow();
    void on_create() override;
    void on_timer(int n) override;
};
