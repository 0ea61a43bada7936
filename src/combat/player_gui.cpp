/*
 * Draws the HUD once per frame, relative to the corner of the view. The score, kill count and run
 * time come from globals and the timer instance, each behind its own switch, and are drawn even
 * when no hero is in play. After them the hero's hud_panel name picks one of three panel methods.
 * The last-heart counter is advanced just before that choice, because the panels read it for their
 * flash. Two timers, the score popup's and the last heart's, count draws, so drawing twice in a
 * step would speed them up.
 */
#include "combat/player_gui.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/run_timer.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

MK_CLASS(player_gui, rt::Instance)

namespace {
inline const rt::Sprite spr_killcounter{"spr_killcounter"};
inline const rt::Sprite spr_timer_icon{"spr_timer_icon"};
inline const rt::Sound snd_last_heart{"snd_last_heart"};

rt::Colour colour(rt::Ink i) { return rt::palette_colours[i]; }
} // namespace

namespace hud {

std::string score_text(double score)
{
    // The cast drops any fraction, so 42.9 gives 00042; longer scores keep all their digits.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05lld", static_cast<long long>(score));
    return buf;
}

std::string timer_text(int hours, int minutes, int seconds, double hundredths)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d.%02d", hours, minutes, seconds, static_cast<int>(hundredths));
    return buf;
}

void text_right(double x, double y, const std::string& text, rt::Ink outline, rt::Ink fill)
{
    txt::draw_set_font(g::font_score);
    txt::draw_set_halign(rt::HAlign::right);
    txt::draw_text_outline4(x, y, colour(outline), colour(fill), text);
    // Alignment is shared drawing state, so it is put back to left for whatever draws next. The
    // font stays changed.
    txt::draw_set_halign(rt::HAlign::left);
}

popup_colours popup_ink(int frames_left)
{
    // For a popup that starts at 100 frames, this is the first 20; the last 20 fade to grey.
    if (frames_left > 80) return {rt::ega::red, rt::ega::yellow};
    if (frames_left > 20) return {rt::ega::black, rt::ega::white};
    return {rt::ega::black, rt::ega::dark_grey};
}

void draw_columns(rt::Sprite s, double image, double part, double x, double y)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    if (!d) return;
    // Rounds down, so the gauge looks full only when it is: 0.99 of 13 columns draws 12.
    const int w = static_cast<int>(std::floor(d->width * std::clamp(part, 0.0, 1.0)));
    if (w > 0) rt::draw_sprite_part(s, image, 0, 0, w, d->height, x, y);
}

void draw_bottom_rows(rt::Sprite s, double image, double part, double x, double y)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    if (!d) return;
    // Rounds up, so any amount above 0 shows at least one row. At a quarter of 16 rows, the last 4
    // are drawn 12 pixels below y, which keeps them in their place in the frame.
    const int rows = static_cast<int>(std::ceil(d->height * std::clamp(part, 0.0, 1.0)));
    if (rows > 0) rt::draw_sprite_part(s, image, 0, d->height - rows, d->width, rows, x, y + d->height - rows);
}

int hearts_shown(double hp) { return hp < 0 ? 0 : std::max(1, static_cast<int>(std::ceil(hp))); }

bool on_last_heart(const player& p) { return p.hp >= 0 && p.hp < 1; }

bool wrath_ready(const player& p) { return p.stand_timer >= 60; }

} // namespace hud

void player_gui::on_create()
{
    // Differs from a score of 0 or more, so the first draw builds the text.
    score_buffer = -1;
    score_string.clear();
    score_timer = 0;
    score_timer_max = 100;
    score_plus = 0;
    persistent = true;
}

void player_gui::draw_score(double ox, double oy)
{
    // The text is rebuilt only when the score changes.
    if (g::total_score != score_buffer) {
        score_string = hud::score_text(g::total_score);
        score_buffer = g::total_score;
    }
    hud::text_right(ox + 375, oy, score_string, rt::ega::black, rt::ega::white);
    if (score_timer > 0) {
        const hud::popup_colours ink = hud::popup_ink(score_timer);
        hud::text_right(ox + 375, oy + 12, "+" + std::to_string(static_cast<long long>(score_plus)), ink.outline,
                        ink.fill);
        // The sum is cleared only when the popup runs out, so until then score_plus keeps its
        // value.
        if (--score_timer == 0) score_plus = 0;
    }
}

void player_gui::draw_kills(double ox, double oy)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%3lld", static_cast<long long>(g::monster_kill_count));
    kills_string = buf;
    hud::text_right(ox + 294, oy, kills_string, rt::ega::black, rt::ega::white);
    rt::draw_sprite(spr_killcounter, 0, ox + 296, oy);
}

void player_gui::draw_timer(double ox, double oy)
{
    const timer* t = rt::first<timer>();
    if (!t) return;
    timer_string = hud::timer_text(t->timer_hours_show, t->timer_minutes, t->timer_seconds, t->timer_ms);
    // The time turns grey while the run is held.
    const bool held = core::run_held();
    hud::text_right(ox + 216, oy, timer_string, rt::ega::black, held ? rt::ega::dark_grey : rt::ega::white);
    rt::draw_sprite(spr_timer_icon, 0, ox + 218, oy);
}

void player_gui::watch_last_heart(const player& p)
{
    // Both healing to 1 hp and dying reset the count, so coming down to the last heart again
    // replays the sound.
    if (!hud::on_last_heart(p)) {
        last_heart_steps = 0;
        return;
    }
    if (last_heart_steps++ == 0) rt::play_sound(snd_last_heart, {.priority = 30});
}

// Two quick flashes every 40 steps, a heartbeat in time with the sound that began it.
bool player_gui::last_heart_flash() const
{
    // The count is already 1 at the first draw, giving beat 0 and an immediate flash. At a count
    // of 0 the remainder is -1, which would pass beat < 6; the test for more than 0 stops that.
    const int beat = (last_heart_steps - 1) % 40;
    return last_heart_steps > 0 && (beat < 6 || (beat >= 10 && beat < 16));
}

void player_gui::on_draw()
{
    const rt::View& v = rt::view();
    const double ox = v.x + 6, oy = v.y + 5;
    if (g::gui_score) draw_score(ox, oy);
    if (g::gui_kills) draw_kills(ox, oy);
    if (g::gui_timer) draw_timer(ox, oy);
    rt::Instance* i = g::character ? g::character.first() : nullptr;
    if (!i || !i->is<player>()) return;
    const player& p = *static_cast<player*>(i);
    // Must come before the panel, whose flash depends on this step's count.
    watch_last_heart(p);
    const std::string_view panel = p.hud_panel();
    if (panel == "hunter" || panel == "cowgirl")
        draw_gunner(p, panel == "cowgirl", ox, oy);
    else if (panel == "sorceress" || panel == "warlock")
        draw_mage(p, panel == "sorceress", ox, oy);
    else if (panel == "reptile" || panel == "werewolf")
        draw_beast(p, panel == "reptile", ox, oy);
}
