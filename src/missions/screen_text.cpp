/*
 * Supplies the mission screens with their lettering, stone bands, pictures and mission texts.
 * Titles and mission names share one path: the text is measured, a band is drawn to fit it, and
 * the letters are struck on top. The current language selects the table texts and, through the
 * font lookup, the face, so widths and heights are measured at draw time. The drawing helpers set
 * the shared text state and put only the alignment back to left, so a caller must choose its own
 * font and colour afterwards.
 */
#include "missions/screen_text.hpp"

#include "core/globals.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"
#include "ui/pause.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

#include <algorithm>

namespace missions {

// Kept out of the unnamed namespace because the header declares it extern for other screens.
const rt::Sprite spr_icon_unknown{"spr_icon_unknown"};

namespace {
const rt::Sprite spr_menu_pause_hell{"spr_menu_pause_hell"};
const rt::Sprite spr_menu_pause_mansion{"spr_menu_pause_mansion"};
const rt::Sprite spr_menu_pause_toxic{"spr_menu_pause_toxic"};
const rt::Sprite spr_menu_pause_grave{"spr_menu_pause_grave"};
const rt::Sprite spr_menu_pause_street{"spr_menu_pause_street"};
const rt::Sprite spr_menu_pause_mountain{"spr_menu_pause_mountain"};
const rt::Sprite spr_menu_pause_river{"spr_menu_pause_river"};

const std::string& mission_text(const g::TextTable& table, int mission) { return txt::text(table, mission); }
} // namespace

// A negative setting means no language has been chosen; clamping it to 0 keeps comparisons and
// lookups on a valid number.
int language() { return std::max(0, static_cast<int>(g::translation)); }

int subtitle_shift()
{
    const int l = language();
    return l == 2 ? 8 : (l == 10 || l == 12) ? 10 : 0;
}

namespace {
double band_height()
{
    // Without sprite data the band falls back to 18 px, so the fill and the centring still have a
    // height to work with.
    const rt::SpriteData* frame = rt::sprite_data(spr_menu_pause_frame1);
    return frame ? frame->height : 18;
}

/// A label struck three times on its band, dark red lowest, light red highest and light grey between, its letters
/// in the middle of the band.
void draw_on_band(double centre, double band_top, std::string_view text)
{
    const rt::Font f = txt::font(g::font1);
    draw_band(centre, band_top, rt::text_width(f, text));
    // The pen is placed from this text in this face, not from a fixed offset, so tall and short
    // faces both sit in the middle.
    const double top = txt::pen_top_in_band(f, text, band_top, band_height(), 2);
    txt::draw_set_font(f);
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_text_struck(centre, top, text, red, light_red, light_grey);
    txt::draw_set_halign(rt::HAlign::left);
}
} // namespace

void draw_band(double centre, double top, double text_width)
{
    const double w = std::max(180.0, text_width);
    const double h = band_height();
    // The fill reaches 8 px past the width on both sides. A 100 px text at centre 160 is widened
    // to 180, so the fill runs from 62 to 258 and the second frame is placed at 298.
    rt::draw_rectangle(centre - w / 2 - 8, top, centre + w / 2 + 8, top + h - 1, dark_grey);
    rt::draw_sprite(spr_menu_pause_frame1, 0, centre - w / 2 - 8, top);
    rt::draw_sprite(spr_menu_pause_frame1, 1, centre + w / 2 + 8 + 40, top);
}

void draw_title(double x, double y, std::string_view text)
{
    // The page's title stands on the stone band of the mission names, so its light face reads on the paper.
    draw_on_band(x, y - 3, text);
}

void draw_heading(double x, double y, std::string_view text)
{
    txt::draw_set_font(txt::font(g::font1));
    txt::draw_set_halign(rt::HAlign::centre);
    // The shadow goes first; drawn after the black face it would cover it.
    txt::draw_set_colour(light_red);
    txt::draw_text(x, y + 1, text);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(x, y, text);
    txt::draw_set_halign(rt::HAlign::left);
}

double top_over_rule(double top, double rule, std::string_view text, rt::Font font)
{
    // With the rule on row 100 and the lowest ink 12 rows below the pen, the limit is 100 - 1 - 12
    // = 87: a top of 90 rises to 87, one of 80 stays.
    return std::min(top, rule - 1 - txt::ink_rows(font, text).second);
}

void draw_counter(double x, double y, std::string_view text, bool reached)
{
    txt::draw_set_font(g::font_score);
    txt::draw_set_halign(rt::HAlign::right);
    txt::draw_text_outline4(x, y, reached ? red : dark_grey, reached ? yellow : rt::c_white, text);
    txt::draw_set_halign(rt::HAlign::left);
}

rt::Sprite collectible_icon(int kind)
{
    switch (kind) {
    case 1: return spr_icon_sigil;
    case 2: return spr_icon_soul;
    case 3: return spr_icon_scroll;
    default: return {};
    }
}

rt::Sprite mission_picture(int mission)
{
    switch (mission) {
    case 1: return spr_menu_pause_mansion;
    case 2: return spr_menu_pause_toxic;
    case 3: return spr_menu_pause_grave;
    case 4: return spr_menu_pause_street;
    case 5: return spr_menu_pause_mountain;
    case 7: return spr_menu_pause_river;
    // Mission 6 has no case of its own and lands here with every other unlisted number.
    default: return spr_menu_pause_hell;
    }
}

double body_line_sep()
{
    const rt::FontData* face = rt::font_data(txt::font(g::font4));
    // A line height of 13 gives 14, one of 16 gives 17; a missing face counts as 0, leaving 14.
    return std::max(14, face ? face->line_height + 1 : 0);
}

std::string mission_name(int mission) { return mission_text(g::mission_name, mission); }
std::string mission_intro(int mission) { return mission_text(g::mission_intro, mission); }
std::string mission_outro(int mission) { return mission_text(g::mission_outro, mission); }

void draw_name_band(double centre, double band_top, int mission)
{
    // The name is a temporary string, but it lives until this call returns, so the view passed on
    // stays valid while drawing.
    draw_on_band(centre, band_top, mission_name(mission));
}

} // namespace missions
