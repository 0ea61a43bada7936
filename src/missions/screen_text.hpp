// How the mission screens letter their pages: the triple-struck titles, the headings over a light red shadow,
// the outlined counters, and the shifts the Chinese and Japanese faces need.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace missions {

inline constexpr rt::Colour red = rt::make_colour(170, 0, 0), light_red = rt::make_colour(255, 85, 85),
                            light_grey = rt::make_colour(170, 170, 170), dark_grey = rt::make_colour(85, 85, 85),
                            yellow = rt::make_colour(255, 255, 85), light_blue = rt::make_colour(85, 85, 255),
                            light_cyan = rt::make_colour(85, 255, 255), brown = rt::make_colour(170, 85, 0),
                            blue = rt::make_colour(0, 0, 170);

/// The current language, 0 before one is chosen.
int language();
/// The up-shift of a page's subtitle for the Chinese and Japanese faces.
int subtitle_shift();

/// The stone band of a page's name or title, at least 180 px wide, centred.
void draw_band(double centre, double top, double text_width);
/// A title in `font1` on its band, whose top is 3 px above y: dark red lowest, light red highest, light grey
/// between, the letters in the middle of the band in every language.
void draw_title(double x, double y, std::string_view text);
/// A heading in `font1`, centred: light red one pixel lower, black on the line.
void draw_heading(double x, double y, std::string_view text);
/// The pen's top of a label over a rule drawn on the row `rule`: `top`, or higher where the face's letters and
/// the shadow or outline a pixel under them would otherwise reach the rule (tall faces, descenders).
double top_over_rule(double top, double rule, std::string_view text, rt::Font font);
/// A counter in the score face, right-aligned at x: gold when reached, else plain.
void draw_counter(double x, double y, std::string_view text, bool reached);

/// The picture of a collectible kind: 1 sigil, 2 soul, 3 scroll; none for anything else.
rt::Sprite collectible_icon(int kind);
/// The question mark of a collectible not found yet.
extern const rt::Sprite spr_icon_unknown;

/// The pause panel's picture of a mission (the hell portal for the side missions).
rt::Sprite mission_picture(int mission);
/// The separation of the mission screens' body lines in the current language's body face: 14 px, or more for a
/// face taller than 13 px (the Chinese ones), so that no two lines touch.
double body_line_sep();
/// The mission's name, briefing and debriefing in the current language.
std::string mission_name(int mission);
std::string mission_intro(int mission);
std::string mission_outro(int mission);

/// The mission's name on its band at the top of a briefing or debriefing page, in the middle of the band.
void draw_name_band(double centre, double band_top, int mission);

} // namespace missions
