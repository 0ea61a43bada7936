/*
 * Labels and draws the menu buttons. label() gathers text, font, plate and offset for the current
 * language, first from a timer and again whenever the language changes, and on_draw works only
 * from what it stored. Where the letters stand is measured anew at each draw from the plate's
 * pixels and the inked rows of the text. The plate itself appears only while the button's parent
 * names it as selected, and is stretched when the label is too long for it.
 */
#include "ui/menu_button.hpp"

#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/text_tables.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

#include <algorithm>
#include <cmath>

namespace {
const rt::Sprite spr_gamepad[4] = {rt::Sprite{"spr_gamepad_1"}, rt::Sprite{"spr_gamepad_2"},
                                   rt::Sprite{"spr_gamepad_3"}, rt::Sprite{"spr_gamepad_4"}};
// Plates are numbered from 1, so entry 0 is an empty place that must not be dereferenced;
// plate_index never returns it.
const rt::Sprite* const plates[5] = {nullptr, &spr_menu_button_bg1, &spr_menu_button_bg2, &spr_menu_button_bg3,
                                     &spr_menu_button_bg4};
constexpr rt::Colour light_red = rt::make_colour(255, 85, 85);

// A number outside 1 to 4 falls back to plate 1.
int plate_index(int p) { return p >= 1 && p <= 4 ? p : 1; }

/// The highlight plate behind a label: as drawn when the label fits between its slanted ends, else widened by
/// repeating its middle column, so that no letter of a long label (Japanese kana, mostly) stands on an end.
void draw_plate(rt::Sprite plate, double x, double y, int label_width)
{
    constexpr int margin = 4; // kept clear between a slanted end and the label
    const rt::SpriteData* d = rt::sprite_data(plate);
    // The label plus 16 px at either side: a label of 50 needs 82. A plate picture 120 wide takes
    // up to 116, so labels up to 84 use it as drawn.
    const int width = label_width + 2 * (plate_end + margin);
    if (!d || width <= d->width - 4) { // the picture has 2 px of room either side of its outline
        rt::draw_sprite(plate, 0, x, y);
        return;
    }
    // Rounded down so that the pieces land on whole pixels: centred on 160, a width of 83 starts
    // at 118, not 118.5.
    draw_plate_span(plate, std::floor(x - width / 2.0), y, width);
}
} // namespace

void draw_plate_span(rt::Sprite plate, double left, double y, int width)
{
    const rt::SpriteData* d = rt::sprite_data(plate);
    if (!d) return;
    // At least both ends and one middle column, 25 px, so the ends never overlap.
    width = std::max(width, 2 * plate_end + 1);
    const double top = y - d->origin_y;
    rt::draw_sprite_part(plate, 0, 0, 0, plate_end, d->height, left, top);
    // The middle column is drawn once for each pixel between the ends: 76 times for a width of
    // 100.
    for (int k = plate_end; k < width - plate_end; ++k)
        rt::draw_sprite_part(plate, 0, d->width / 2, 0, 1, d->height, left + k, top);
    rt::draw_sprite_part(plate, 0, d->width - plate_end, 0, plate_end, d->height, left + width - plate_end, top);
}

// Looks down the middle column of the first frame for its outermost solid pixels. With height 20,
// origin 10 and ink in rows 2 to 17, a plate at y 100 gives 92 and 107. A column without ink gives
// the last row twice, and a missing sprite gives y twice.
std::pair<double, double> plate_edges(rt::Sprite plate, double y)
{
    const rt::SpriteData* d = rt::sprite_data(plate);
    if (!d) return {y, y};
    int first = 0, last = d->height - 1;
    while (first < last && !d->solid(0, d->width / 2, first)) ++first;
    while (last > first && !d->solid(0, d->width / 2, last)) --last;
    return {y - d->origin_y + first, y - d->origin_y + last};
}

void button_base::on_create()
{
    // Set here already because label() runs only a step later, and a draw may come before it.
    button_font = txt::font(g::font3);
    timers[labelling] = 1;
}

void button_base::on_timer(int n)
{
    if (n == labelling) label();
}

void button_base::label()
{
    button_bg = spr_menu_button_bg1;
    button_text.clear();
    button_font = txt::font(g::font3);
    y_offset = g::translation == txt::chinese_simplified || g::translation == txt::chinese_traditional ? 1
               : g::translation == txt::japanese                                                       ? 2
                                                                                                       : 0;
    button_text = txt::text(g::menu_text, menu_row);
    // Russian has its own choice of plate: button_options_vsync, for one, takes plate 2 there and
    // plate 4 elsewhere.
    button_bg = *plates[plate_index(g::translation == txt::russian ? russian_plate : plate)];
}

bool button_base::selected() const
{
    // The cast gives null for a button without a parent or with one that is not a menu owner, and
    // such a button counts as not selected.
    const auto* owner = dynamic_cast<const txt::MenuOwner*>(parent.get());
    return owner && owner->button_name.id() == id();
}

double button_base::label_drop() const
{
    const rt::FontData* face = rt::font_data(button_font);
    // Half of what the face is taller than 12 px is added to the offset: a line height of 17 adds
    // 2. A missing face counts as 12 and adds nothing.
    return label_offset() + std::floor(std::max(0, (face ? face->line_height : 12) - 12) / 2.0);
}

double button_base::label_offset() const
{
    if (!rt::sprite_data(button_bg)) return y_offset;
    const auto [edge_top, edge_bottom] = plate_edges(button_bg, y);
    const auto [top, bottom] = txt::ink_rows(button_font, button_text);
    // Text without ink, such as the empty label before the first labelling, has nothing to fit and
    // keeps the plain offset.
    if (top >= bottom) return y_offset;
    // The offset is first raised to clear the top edge, then limited by the bottom edge, which
    // wins when the letters are too tall for both. With edges 92 and 107, y 100 and ink rows -6 to
    // 5, the top allows -1 or more and the bottom at most 1, so an offset of 2 becomes 1.
    return std::min(std::max<double>(y_offset, edge_top + 1 - y - top), edge_bottom - 1 - y - bottom);
}

double label_drop(const rt::Instance* button)
{
    const auto* b = dynamic_cast<const button_base*>(button);
    return b ? b->label_drop() : 0;
}

void button_base::on_draw()
{
    if (selected()) draw_plate(button_bg, x, y, rt::text_width(button_font, button_text));
    txt::draw_set_font(button_font);
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_set_colour(light_red);
    const double offset = label_offset();
    // The light red copy goes first so that the black letters cover it and only its lower rim
    // shows.
    txt::draw_text(x, y + 1 + offset, button_text);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(x, y + offset, button_text);
    // Later text drawing would otherwise inherit the centring.
    txt::draw_set_halign(rt::HAlign::left);
}

void button_options_gamepad_icons::on_create()
{
    button_base::on_create();
    // This shift is taken from x itself, so it belongs here, where it runs once, and not in
    // label(), where each relabelling would add another 30 px.
    if (g::translation == txt::french || g::translation == txt::spanish_spain || g::translation == txt::turkish)
        x -= 30;
}

void button_options_gamepad_icons::label()
{
    button_base::label();
    // Counted from the starting place, so labelling again does not move the button further.
    if (g::translation == txt::russian) x = xstart - 12;
}

void button_options_gamepad_icons::on_draw()
{
    button_base::on_draw();
    // An unknown language uses the first shift, which keeps the index within the 15 entries of
    // icon_shift.
    const int lang = g::translation >= 0 && g::translation < 15 ? g::translation : 0;
    const int style = ui::gamepad_display ? ui::gamepad_display() : 0;
    // The glyphs stand 16 px apart: with x 100 and language 0 they are drawn at 146, 162, 178 and
    // 194.
    for (int k = 0; k < 4; ++k) rt::draw_sprite(spr_gamepad[k], style, x + icon_shift[lang] + 16 * k, y);
}

namespace ui {
void relabel_all_buttons()
{
    // Calls label() directly instead of setting the timer, so no button shows the old language for
    // another step. The call is virtual, so kinds with their own label() run that.
    rt::world().each(rt::Class::of<button_base>(), [](rt::Instance& b) { static_cast<button_base&>(b).label(); });
}
} // namespace ui

MK_CLASS(button_base, rt::Instance);
MK_CLASS(button_yes, button_base);
MK_CLASS(button_no, button_base);
MK_CLASS(button_got_it, button_base);
MK_CLASS(button_confirm, button_base);
MK_CLASS(button_start_tutorial, button_base);
MK_CLASS(button_skip_tutorial, button_base);
MK_CLASS(button_mission_start, button_base);
MK_CLASS(button_mission_continue, button_base);
MK_CLASS(button_pause_reselect, button_base);
MK_CLASS(button_pause_cp_restart, button_base);
MK_CLASS(button_pause_q_restart, button_base);
MK_CLASS(button_pause_q_training, button_base);
MK_CLASS(button_pause_options, button_base);
MK_CLASS(button_pause_quit, button_base);
MK_CLASS(button_pause_continue, button_base);
MK_CLASS(button_pause_mainmenu, button_base);
MK_CLASS(button_pause_exit, button_base);
MK_CLASS(button_pause_back, button_base);
MK_CLASS(button_options_back, button_base);
MK_CLASS(button_options_video, button_base);
MK_CLASS(button_options_audio, button_base);
MK_CLASS(button_options_keyboard, button_base);
MK_CLASS(button_options_gamepad, button_base);
MK_CLASS(button_options_gameplay, button_base);
MK_CLASS(button_options_windowed, button_base);
MK_CLASS(button_options_fullscreen, button_base);
MK_CLASS(button_options_vsync, button_base);
MK_CLASS(button_options_filter, button_base);
MK_CLASS(button_options_sound, button_base);
MK_CLASS(button_options_music, button_base);
MK_CLASS(button_options_timer, button_base);
MK_CLASS(button_options_score, button_base);
MK_CLASS(button_options_kills, button_base);
MK_CLASS(button_options_language, button_base);
MK_CLASS(button_options_left, button_base);
MK_CLASS(button_options_right, button_base);
MK_CLASS(button_options_up, button_base);
MK_CLASS(button_options_down, button_base);
MK_CLASS(button_options_jump, button_base);
MK_CLASS(button_options_attack, button_base);
MK_CLASS(button_options_evade, button_base);
MK_CLASS(button_options_utility, button_base);
MK_CLASS(button_options_retribution, button_base);
MK_CLASS(button_options_wrath, button_base);
MK_CLASS(button_options_default, button_base);
MK_CLASS(button_options_gamepad_icons, button_base);
