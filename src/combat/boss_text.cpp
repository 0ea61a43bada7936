/*
 * Draws a two-line banner whose lines step through the same colour table on separate timers.
 * Nothing shows until the start timer, set by whoever creates the banner, goes off. The second
 * line begins 30 steps after the first and ends last, and its end destroys the object.
 */
#include "combat/boss_bar.hpp"

#include "core/globals.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"

MK_CLASS(boss_text, rt::Instance)

namespace {
constexpr int slain_row = 15;

void banner_line(rt::Font font, double x, double y, const std::string& text, rt::Ink face, rt::Ink shadow)
{
    const rt::TextLayout centred{.halign = rt::HAlign::centre};
    // The black copies form an outline; the lower one sits at 2 because the shadow already takes
    // the row at 1.
    for (auto [dx, dy] : {std::pair{0, -1}, {0, 2}, {1, 0}, {-1, 0}})
        rt::draw_text(font, x + dx, y + dy, text, rt::ega::black, centred);
    rt::draw_text(font, x, y + 1, text, shadow, centred);
    rt::draw_text(font, x, y, text, face, centred);
}
} // namespace

void boss_text::on_create()
{
    slain_text = txt::text(g::message_text, slain_row);
    if (slain_text.empty()) slain_text = "SLAIN";
    // Phase -1 means not begun and 4 means over; on_draw shows a line only from 0 to 3.
    boss_phase = slain_phase = -1;
}

void boss_text::on_timer(int n)
{
    switch (n) {
    case start:
        timers[name_line] = 31;
        timers[slain_line] = 61;
        rt::play_music(msc_boss_outro, {.gain = g::music_volume});
        break;
    case name_line:
        boss_phase += 1;
        if (boss_phase < 4) {
            const phase_row& r = text_control[static_cast<std::size_t>(boss_phase)];
            boss_face = r.face, boss_shadow = r.shadow;
            timers[name_line] = r.length;
        }
        break;
    case slain_line:
        slain_phase += 1;
        if (slain_phase < 4) {
            const phase_row& r = text_control[static_cast<std::size_t>(slain_phase)];
            slain_face = r.face, slain_shadow = r.shadow;
            // Each phase is 10 steps shorter but at least 5: 30, 65, 5 and 5. This line thus ends
            // 166 steps after the start, and the name, with 125 steps from step 31, at 156, so
            // destroying the banner here cuts nothing off.
            timers[slain_line] = std::max(5, r.length - 10);
        } else {
            destroy();
        }
        break;
    default: break;
    }
}

void boss_text::on_draw()
{
    const rt::View& v = rt::view();
    const double cx = v.x + 192, top = v.y + 60;
    if (boss_phase >= 0 && boss_phase <= 3)
        banner_line(txt::font(g::font_boss_name), cx, top, boss_text, boss_face, boss_shadow);
    if (slain_phase >= 0 && slain_phase <= 3)
        banner_line(txt::font(g::font_boss_slain), cx, top + 32, slain_text, slain_face, slain_shadow);
}
