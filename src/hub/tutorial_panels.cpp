/*
 * Draws the training rooms' instruction panels: button glyphs with lines of translated text beside
 * or below them. on_draw sets the font and puts a pen at the panel's corner, then each panel's
 * draw_lines lays out its rows through shared helpers. The glyph helpers draw at the pen and move
 * it down; text_line leaves it in place and returns the height, so its callers make the room
 * themselves. Row numbers index the tutorial text table, and their order in draw_lines is the
 * order on the panel.
 */
#include "hub/tutorial_panels.hpp"

#include "core/prompts.hpp"
#include "hub/hub_stats.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/text_tables.hpp"

#include <algorithm>

MK_CLASS(tutorial_text, rt::Instance)
MK_CLASS(tutorial_text_gun_attack, tutorial_text)
MK_CLASS(tutorial_text_gun_charge, tutorial_text)
MK_CLASS(tutorial_text_gun_jump, tutorial_text)
MK_CLASS(tutorial_text_gun_roll, tutorial_text)
MK_CLASS(tutorial_text_gun_wrath, tutorial_text)
MK_CLASS(tutorial_text_gun_retribution, tutorial_text)
MK_CLASS(tutorial_text_beast_jump, tutorial_text)
MK_CLASS(tutorial_text_beast_attack, tutorial_text)
MK_CLASS(tutorial_text_beast_charge, tutorial_text)
MK_CLASS(tutorial_text_beast_dash, tutorial_text)
MK_CLASS(tutorial_text_beast_retribution, tutorial_text)
MK_CLASS(tutorial_text_sorc_attack, tutorial_text)
MK_CLASS(tutorial_text_sorc_charge, tutorial_text)
MK_CLASS(tutorial_text_sorc_jump, tutorial_text)
MK_CLASS(tutorial_text_sorc_tp, tutorial_text)
MK_CLASS(tutorial_text_sorc_retribution, tutorial_text)
MK_CLASS(tutorial_text_prize, tutorial_text)

namespace {
// The numbers are passed straight to control_button_draw, so they must agree with its slot
// numbering.
enum Slot : int { up = 2, down = 3, jump = 4, attack = 5, evade = 6, utility = 7, retribution = 8, wrath = 9 };
constexpr double line_sep = 12;
constexpr double ladder_wrap = 210; // the ladder's line ends short of the ladder beside it
bool simplified_chinese() { return g::translation == txt::chinese_simplified; }

/// A panel stands on whatever the room shows behind it, the moon or a lit window as well as the night: a black
/// outline keeps every letter readable on any of them. `wrap` 0 draws one line.
void outlined(double x, double y, std::string_view t, rt::Colour fill, double wrap)
{
    const auto draw = [&](double at_x, double at_y) {
        if (wrap > 0)
            txt::draw_text_split(at_x, at_y, t, line_sep, wrap);
        else
            txt::draw_text(at_x, at_y, t);
    };
    txt::draw_set_colour(rt::c_black);
    // The four black copies go first so that the coloured one covers their middle and leaves a 1
    // px rim. All five use the same wrap, or their line breaks would not match.
    draw(x - 1, y), draw(x + 1, y), draw(x, y - 1), draw(x, y + 1);
    txt::draw_set_colour(fill);
    draw(x, y);
}
} // namespace

void tutorial_text::on_draw()
{
    // Reset on every draw, because the helpers move the pen; otherwise the text would creep down
    // the screen. Font and alignment must also be set before draw_lines, since the helpers rely on
    // them.
    pen_x = x + 4;
    pen_y = y + 1;
    glyph_h = 0;
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::left);
    draw_lines();
}

void tutorial_text::next_line(double down)
{
    // Returns to the left margin too, which matters after a glyph row whose text began further
    // right.
    pen_x = x + 4;
    pen_y += down;
}

double tutorial_text::text_line(double at_x, int row, double wrap, bool chinese_split)
{
    const std::string& t = txt::text(g::tutorial_text, row);
    // One line is as tall as its face's characters need (more than 12 px in Chinese, Japanese and Korean).
    const auto one_line = [&] { return static_cast<double>(txt::text_split_height(t, line_sep, 1e6)); };
    if (wrap <= 0) {
        outlined(at_x, pen_y, t, text_c2, 0);
        return one_line();
    }
    // Only the beasts' charge panel turns splitting off; in other languages its row still wraps at
    // the given width.
    if (!chinese_split && simplified_chinese()) {
        // This row reads better broken only where it breaks itself.
        outlined(at_x, pen_y, t, text_c2, 0);
        return one_line();
    }
    outlined(at_x, pen_y, t, text_c2, wrap);
    return txt::text_split_height(t, line_sep, wrap);
}

void tutorial_text::glyph_line(int slot, int row, int gap, double wrap)
{
    const core::PromptSize g = core::control_button_draw(slot, pen_x, pen_y);
    // The text starts 12 px after the glyph, so its column follows the width of the button shown:
    // a 16 px glyph puts it 28 px from the pen.
    text_x = pen_x + g.button_width + 12;
    const double text_h = text_line(text_x, row, wrap);
    glyph_h = g.button_height;
    // A text wrapped taller than its glyph pushes the next line down with it.
    next_line(std::max(static_cast<double>(g.button_height), text_h) + gap);
}

void tutorial_text::two_glyph_line(int slot1, int slot2, int row, int gap)
{
    const core::PromptSize a = core::control_button_draw(slot1, pen_x, pen_y);
    const core::PromptSize b = core::control_button_draw(slot2, pen_x + a.button_width + 6, pen_y);
    // Two glyphs 16 px wide put the text 16 + 6 + 16 + 12 = 50 px from the pen.
    text_x = pen_x + a.button_width + 6 + b.button_width + 12;
    text_line(text_x, row);
    glyph_h = b.button_height;
    // Here the second glyph's height alone sets the step, unlike glyph_line, which also counts the
    // text.
    next_line(b.button_height + gap);
}

void tutorial_text::combo_line(int slot1, int slot2, int row, int gap)
{
    const core::PromptSize a = core::control_button_draw(slot1, pen_x, pen_y);
    double at = pen_x + a.button_width + 4;
    outlined(at, pen_y, "+", text_c2, 0);
    // Measured in the font on_draw selected, so the second glyph keeps 4 px from the sign. With 16
    // px glyphs and a 6 px sign, it stands at 30 and the text at 58.
    at += rt::text_width(txt::font(g::font4), "+") + 4;
    const core::PromptSize b = core::control_button_draw(slot2, at, pen_y);
    text_x = at + b.button_width + 12;
    text_line(text_x, row);
    glyph_h = b.button_height;
    next_line(b.button_height + gap);
}

// ---- Gunners

void tutorial_text_gun_attack::draw_lines()
{
    glyph_line(attack, 1);
    two_glyph_line(up, down, 2);
    glyph_line(utility, 5, 5);
    // Last on the panel, so the pen is not moved on; a row added below needs a next_line with this
    // text's height.
    text_line(pen_x, 6, 160);
}

void tutorial_text_gun_charge::draw_lines()
{
    glyph_line(attack, 9);
    glyph_line(attack, 7, 5);
    text_line(pen_x, 11);
}

void tutorial_text_gun_jump::draw_lines()
{
    glyph_line(jump, 17);
    combo_line(jump, down, 19);
    // The only row here given a wrap width, as it must stay clear of the ladder.
    glyph_line(jump, 29, 8, ladder_wrap);
}

void tutorial_text_gun_roll::draw_lines() { glyph_line(evade, 14); }

void tutorial_text_gun_wrath::draw_lines()
{
    glyph_line(wrath, 20, 4);
    // "or" takes a line of its own height: 4 px more in Simplified Chinese, and in any face whose characters
    // stand taller than the line.
    const double or_height =
        std::max(line_sep + (simplified_chinese() ? 4 : 0),
                 static_cast<double>(txt::text_split_height(txt::text(g::tutorial_text, 21), line_sep, 1000)));
    text_line(pen_x, 21);
    next_line(or_height);
    // Drawn directly instead of through glyph_line because two rows share this glyph: both start
    // at tx, and the pen has to move by the first row's height only.
    const core::PromptSize g = core::control_button_draw(utility, pen_x, pen_y);
    const double tx = pen_x + g.button_width + 12;
    const double h22 = text_line(tx, 22, 200);
    // Changes pen_y alone. If row 22 wraps to 24 px, row 23 starts 28 px below it, in the same
    // column.
    pen_y += h22 + 4;
    text_line(tx, 23, 200);
}

void tutorial_text_gun_retribution::draw_lines()
{
    glyph_line(retribution, 24, 8, 180);
    // The hero is looked up at every draw, so the one panel serves both gunners and adds this row
    // for the cowgirl.
    if (hub::current_hero() == hub::cowgirl) glyph_line(utility, 26, 8, 160);
}

// ---- Beasts

void tutorial_text_beast_jump::draw_lines()
{
    glyph_line(jump, 17);
    combo_line(jump, down, 19);
    glyph_line(jump, 29, 8, ladder_wrap);
}

void tutorial_text_beast_attack::draw_lines()
{
    glyph_line(attack, 1);
    two_glyph_line(up, down, 2, 5);
    text_line(pen_x, 3);
    // text_line does not move the pen, so without this step row 4 would be drawn over row 3. The
    // 18 px are one 12 px line and 6 px of space.
    next_line(18);
    text_line(pen_x, 4);
}

void tutorial_text_beast_charge::draw_lines()
{
    glyph_line(attack, 9, 10);
    // The false keeps this row unwrapped in Simplified Chinese.
    text_line(pen_x, 12, 224, false);
}

void tutorial_text_beast_dash::draw_lines() { glyph_line(evade, 13); }

void tutorial_text_beast_retribution::draw_lines()
{
    glyph_line(retribution, 24);
    // The werewolf gets the first row alone.
    if (hub::current_hero() == hub::reptile) glyph_line(utility, 25, 8, 160);
}

// ---- Mages

void tutorial_text_sorc_attack::draw_lines()
{
    glyph_line(attack, 1);
    two_glyph_line(up, down, 2);
    glyph_line(attack, 7, 5);
    text_line(pen_x, 8, 200);
}

void tutorial_text_sorc_charge::draw_lines()
{
    glyph_line(attack, 9);
    text_line(pen_x, 10, 200);
}

void tutorial_text_sorc_jump::draw_lines()
{
    glyph_line(jump, 17);
    // Two rows with the same glyph: the mages' panel has row 18 in addition to the jump rows of
    // the other groups.
    glyph_line(jump, 18);
    combo_line(jump, down, 19);
    glyph_line(jump, 29, 8, ladder_wrap);
}

void tutorial_text_sorc_tp::draw_lines()
{
    glyph_line(evade, 15);
    text_line(pen_x, 16, 160);
}

void tutorial_text_sorc_retribution::draw_lines()
{
    glyph_line(retribution, 24);
    // No hero test here, so both mages see the same two rows.
    glyph_line(utility, 27, 8, 180);
}

// Text without a glyph, so it starts at the panel's left margin.
void tutorial_text_prize::draw_lines() { text_line(pen_x, 28, 160); }
