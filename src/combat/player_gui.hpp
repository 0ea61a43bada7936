// The in-level HUD: at the top of the view the run's score with its plus-N popup, the kill counter and the run
// timer; at the top-left the panel of the hero in play. It travels with the hero through a mission's rooms.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"

#include <string>

struct player;

struct player_gui : rt::Instance {
    double score_buffer = -1;
    std::string score_string;
    int score_timer = 0;
    int score_timer_max = 100;
    double score_plus = 0;
    std::string kills_string, timer_string;
    int ult_x = 0, ult_y = 0, gui_x = 0, gui_x_hp_shift = 0;
    int last_heart_steps = 0; // how long the hero has been on his last heart; 0 while he has more

    void on_create() override;
    void on_draw() override;

    void draw_score(double ox, double oy);
    void draw_kills(double ox, double oy);
    void draw_timer(double ox, double oy);
    void draw_gunner(const player& p, bool cowgirl, double ox, double oy);
    void draw_mage(const player& p, bool sorceress, double ox, double oy);
    void draw_beast(const player& p, bool reptile, double ox, double oy);
    /// Sounds the heartbeat as the hero comes down to his last heart, and keeps time for its flash.
    void watch_last_heart(const player& p);
    /// Whether the last heart shows its flash this step.
    bool last_heart_flash() const;
};

namespace hud {
/// The score as the HUD writes it: at least five digits, zero-padded.
std::string score_text(double score);
/// The run time as h:mm:ss.hh.
std::string timer_text(int hours, int minutes, int seconds, double hundredths);
/// Outline at the four 1-px offsets, then the fill, right-aligned and top-aligned at (x, y).
void text_right(double x, double y, const std::string& text, rt::Ink outline, rt::Ink fill);
/// The popup's outline and fill by the frames it has left.
struct popup_colours {
    rt::Ink outline, fill;
};
popup_colours popup_ink(int frames_left);
/// The first floor(width × part) columns of a frame, its top-left corner at (x, y): a gauge filling sideways.
void draw_columns(rt::Sprite s, double image, double part, double x, double y);
/// The bottom ceil(height × part) rows of a frame whose top-left corner would be at (x, y): a gauge filling up.
void draw_bottom_rows(rt::Sprite s, double image, double part, double x, double y);
/// The hearts a panel draws for `hp`: a heart begun is a heart, and a hero at 0 hp, alive until a hit takes him
/// below it, shows the one he lives on.
int hearts_shown(double hp);
/// Whether the next hit kills the hero.
bool on_last_heart(const player& p);
/// Whether a full Wrath bar shows its ready look: the second half of the idle cycle.
bool wrath_ready(const player& p);
} // namespace hud
