// The pause menu's panel: the room's picture, its name on a framed band and, in missions, the score row.
#include "ui/pause.hpp"

#include "core/input.hpp"
#include "core/prompts.hpp"
#include "core/run_timer.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/neighbours.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/numbers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {
// The pictures that choose_panel() picks from. The last three names are the icons of the score
// row.
inline const rt::Sprite spr_menu_pause_hub{"spr_menu_pause_hub"};
inline const rt::Sprite spr_menu_pause_tutorial{"spr_menu_pause_tutorial"};
inline const rt::Sprite spr_menu_pause_hell{"spr_menu_pause_hell"};
inline const rt::Sprite spr_menu_pause_mansion{"spr_menu_pause_mansion"};
inline const rt::Sprite spr_menu_pause_toxic{"spr_menu_pause_toxic"};
inline const rt::Sprite spr_menu_pause_grave{"spr_menu_pause_grave"};
inline const rt::Sprite spr_menu_pause_street{"spr_menu_pause_street"};
inline const rt::Sprite spr_menu_pause_mountain{"spr_menu_pause_mountain"};
inline const rt::Sprite spr_menu_pause_river{"spr_menu_pause_river"};
inline const rt::Sprite spr_bonus_score12{"spr_bonus_score12"};
inline const rt::Sprite spr_killcounter{"spr_killcounter"};
inline const rt::Sprite spr_timer_icon{"spr_timer_icon"};

constexpr rt::Colour black = rt::palette_colours[rt::ega::black], white = rt::palette_colours[rt::ega::white],
                     dark_grey = rt::palette_colours[rt::ega::dark_grey],
                     light_grey = rt::palette_colours[rt::ega::light_grey],
                     dark_red = rt::palette_colours[rt::ega::red], yellow = rt::palette_colours[rt::ega::yellow],
                     light_red = rt::palette_colours[rt::ega::light_red],
                     light_blue = rt::palette_colours[rt::ega::light_blue], brown = rt::palette_colours[rt::ega::brown],
                     magenta = rt::palette_colours[rt::ega::magenta], cyan = rt::palette_colours[rt::ega::cyan],
                     light_cyan = rt::palette_colours[rt::ega::light_cyan];
constexpr int pad_lost_row = 72;

/// The picture of each mission, 1 to 7.
const std::array<const rt::Sprite*, 8> mission_image{
    &spr_menu_pause_mansion, &spr_menu_pause_mansion,  &spr_menu_pause_toxic, &spr_menu_pause_grave,
    &spr_menu_pause_street,  &spr_menu_pause_mountain, &spr_menu_pause_hell,  &spr_menu_pause_river};

// The cast drops the fraction towards zero, so 1250.9 is shown as 1250.
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }
} // namespace

// Sets the picture, the two colours of the level name and text_y_shift together, so a new level
// type needs a case that fills both colours as well as the picture.
void pause::choose_panel()
{
    switch (g::level_type) {
    case 0: bg_image = spr_menu_pause_hub, map_name_color1 = light_blue, map_name_color2 = white; break;
    case 1: bg_image = spr_menu_pause_tutorial, map_name_color1 = brown, map_name_color2 = light_grey; break;
    case 2: bg_image = spr_menu_pause_hell, map_name_color1 = magenta, map_name_color2 = yellow; break;
    default:
        // The clamp keeps the index inside the eight entries. Mission 0 and anything below it show
        // the mansion, and a number above 7 shows the river.
        bg_image = *mission_image[static_cast<std::size_t>(std::clamp(g::current_mission, 0, 7))];
        // Missions share one picture per number, and only the colours of the name tell the map
        // types apart: red for a type above 0, cyan for the rest.
        if (g::lvl_map_type > 0)
            map_name_color1 = dark_red, map_name_color2 = light_red;
        else
            map_name_color1 = cyan, map_name_color2 = light_cyan;
        break;
    }
    const rt::SpriteData* picture = rt::sprite_data(bg_image);
    // The shift stays between 68 and 74 whatever the picture measures. A height of 67 gives 71, a
    // height of 90 gives 74, and a sprite without data counts as 64 and gives 68.
    text_y_shift = 4 + std::clamp(picture ? picture->height : 64, 64, 70);
}

// The ends are offsets from the menu's x, so on_draw() adds x to them. The band is never narrower
// than 180 plus 8 on either side: a short name gives 94 to 290, and a name 200 wide gives 84 to
// 300.
void pause::measure_band()
{
    const std::string name = txt::lvl_get_name(rt::world().room());
    text_bg_width = std::max(180, rt::text_width(txt::font(g::font1), name));
    text_bg_x1 = 192 - text_bg_width / 2 - 8;
    text_bg_x2 = 192 + text_bg_width / 2 + 8;
}

// Builds the strings and colours that on_draw() only reads, so the row shows the figures as they
// were at the last call.
void pause::make_score_texts()
{
    score_string = whole(g::current_score) + " / " + whole(g::level_score);
    kills_string = whole(g::current_kills) + " / " + whole(g::level_kills);
    // Reaching the level's figure exactly already counts, so 500 / 500 turns yellow on dark red
    // while 499 / 500 stays white on dark grey.
    const bool score_reached = g::current_score >= g::level_score, kills_reached = g::current_kills >= g::level_kills;
    score_outline = score_reached ? dark_red : dark_grey;
    score_fill = score_reached ? yellow : white;
    kills_outline = kills_reached ? dark_red : dark_grey;
    kills_fill = kills_reached ? yellow : white;
    // Cleared first, so that without a timer instance the row shows no time instead of an old one.
    timer_string.clear();
    if (const timer* t = rt::first<timer>()) {
        char text[48];
        // Minutes, seconds and the last part are padded to two digits: 1, 5, 9 and 7.2 become
        // 1:05:09.07. The size argument makes snprintf cut the text to fit the buffer.
        std::snprintf(text, sizeof text, "%d:%02d:%02d.%02d", t->timer_hours, t->timer_minutes, t->timer_seconds,
                      static_cast<int>(rt::round(t->timer_ms)));
        timer_string = text;
    }
}

void pause::on_draw()
{
    rt::draw_rectangle(x, y, x + 384, y + 216, light_grey);
    rt::draw_sprite(bg_image, 0, x + 192, y + 8);

    // Measured again at each draw, because the width depends on the name in the current language.
    // It has to come before the rectangle and the frame ends, which use the result.
    measure_band();
    rt::draw_rectangle(x + text_bg_x1, y + text_bg_y1, x + text_bg_x2, y + text_bg_y2, dark_grey);
    rt::draw_sprite(spr_menu_pause_frame1, 0, x + text_bg_x1, y + text_bg_y1);
    rt::draw_sprite(spr_menu_pause_frame1, 1, x + text_bg_x2 + 40, y + text_bg_y1);

    const std::string name = txt::lvl_get_name(rt::world().room());
    const rt::Font heading = txt::font(g::font1);
    txt::draw_set_font(heading);
    txt::draw_set_halign(rt::HAlign::centre);
    if (!name.empty()) {
        // The letters and the shadow 2 px under them stand in the middle of the band, in every script's face.
        const double top = txt::pen_top_in_band(heading, name, y + text_bg_y1, text_bg_y2 - text_bg_y1, 2);
        txt::draw_text_struck(map_draw_x, top, name, black, map_name_color1, map_name_color2);
    }

    // The hub (0) and the tutorial (1) have no score row. It starts 4 px under the band, and its
    // strings and colours come from make_score_texts().
    if (g::level_type >= 2) {
        const double row = y + text_bg_y2 + 4;
        txt::draw_set_font(g::font_score);
        txt::draw_set_halign(rt::HAlign::right);
        txt::draw_text_outline4(x + 110, row, score_outline, score_fill, score_string);
        txt::draw_text_outline4(x + 334, row, kills_outline, kills_fill, kills_string);
        txt::draw_text_outline4(x + 224, row, timer_outline, timer_fill, timer_string);
        rt::draw_sprite(spr_bonus_score12, 0, x + 120, row + 10);
        rt::draw_sprite(spr_killcounter, 0, x + 338, row + 1);
        rt::draw_sprite(spr_timer_icon, 0, x + 226, row);
    }

    // The caption gives way when the pad is lost, since the pad-lost line below is drawn in the
    // same part of the panel.
    if (restart && !gamepad_dc) draw_back_caption();

    if (gamepad_dc) {
        const std::string& lost = txt::text(g::menu_text, pad_lost_row);
        txt::draw_set_font(txt::font(g::font1));
        txt::draw_set_halign(rt::HAlign::centre);
        txt::draw_set_colour(white);
        // After a death the restart list stands as well; the line then keeps clear of its top button.
        const double top = std::min(text_bg_y2 + 50, 192.0 - 20 * buttons - 6);
        // With three buttons the upper limit is 192 - 60 - 6 = 126, so the line stands there or
        // higher. The dark red copy goes on last and 1 px up, which leaves the white one showing
        // as a lower edge.
        txt::draw_text(map_draw_x, y + top, lost);
        txt::draw_set_colour(dark_red);
        txt::draw_text(map_draw_x, y + top - 1, lost);
    }
    // Alignment is shared drawing state, so it is put back to left for whatever draws text next.
    txt::draw_set_halign(rt::HAlign::left);
}

// Asks for the button and not for the save itself, so the caption agrees with the list on screen:
// row 47 with a quick restart button, row 46 without.
int pause::back_row() const
{
    // Back after a death restarts: from the quick save where there is one, else from the checkpoint.
    return made("button_pause_q_restart") ? quick_restart_row : checkpoint_restart_row;
}

void pause::draw_back_caption()
{
    // A player who keeps striking after his death meets the menu's back key: the caption says what it does, in
    // the words of the button it stands for, between the score row and the highest button.
    const std::string& what = txt::text(g::menu_text, back_row());
    const rt::Font face = txt::font(g::font4);
    // The cap's width is needed before anything is drawn, because key and words are centred as one
    // piece. A cap 10 wide counts as 12, so with words 60 wide the whole is 12 + 4 + 60 = 76 and
    // starts at x + 154.
    const core::KeyCap cap = core::key_cap(core::act_attack, 0, 0, false);
    const int gap = 4, width = std::max(cap.width, 12) + gap + rt::text_width(face, what);
    // Buttons stand 20 px apart, the lowest at 192. With three of them the highest is at 152 and
    // the caption's top at 128.
    const double highest = 192 - 20.0 * (buttons - 1);
    const double left = x + 192 - width / 2.0, top = y + highest - back_caption_rise;
    const core::PromptSize size = core::control_button_draw(core::act_attack, left, top);
    txt::draw_set_font(face);
    txt::draw_set_halign(rt::HAlign::left);
    // Uses the width that was really drawn, with the same minimum of 12 as the measurement above.
    // The two must agree or the piece is no longer centred.
    const double pen = left + std::max(size.button_width, 12) + gap;
    txt::draw_set_colour(dark_grey);
    txt::draw_text(pen, top + 1, what);
    txt::draw_set_colour(black);
    txt::draw_text(pen, top, what);
}
