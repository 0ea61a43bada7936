/*
 * Runs the gameplay page of the options: three rows that switch the timer, score and kill
 * counters, and a row that changes the language. The build timer makes the buttons, then the row
 * index in button_active decides whether sideways or confirm has any effect. Counter flags are
 * read and written through the ui::player_gui references, so on_draw shows a change at once. The
 * language lives in g::translation, and every button label is made again when it changes.
 */
#include "ui/options.hpp"

#include "core/globals.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"
#include "ui/menu_button.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {
constexpr rt::Colour light_red = rt::make_colour(255, 85, 85);
constexpr int language_name_row = 30, japanese = 12;
// The values are indexes into option_button, so they must keep the order of the list in
// button_classes.
enum Rows { back_row = 0, timer_row = 1, score_row = 2, kills_row = 3, language_row = 4 };
} // namespace

std::vector<std::string> options_gameplay::button_classes() const
{
    return {"button_options_back", "button_options_timer", "button_options_score", "button_options_kills",
            "button_options_language"};
}

void options_gameplay::place_button(int index, double& bx, double& by) const
{
    // With the view at 0,0, Back sits at y 186 and the timer row at 130. Score and kills follow
    // upwards at 110 and 90, and the language row is at 54.
    const double vx = rt::view().x, vy = rt::view().y;
    const double back_y = vy + 216 - 30, first_counter_y = back_y - 56;
    if (index == back_row) bx = vx + 192, by = back_y;
    if (index >= timer_row && index <= kills_row) bx = vx + 176, by = first_counter_y - 20 * (index - timer_row);
    if (index == language_row) bx = vx + 152, by = first_counter_y - 40 - 36;
}

void options_gameplay::on_timer(int n)
{
    if (n == build) {
        build_buttons();
        translation_on = false;
        return;
    }
    options_subscreen::on_timer(n);
}

void options_gameplay::moved() { translation_on = button_active == language_row; }

bool options_gameplay::sideways(bool left, bool /*right*/)
{
    // Only the language row answers left and right; false tells the caller that nothing was done.
    if (button_active != language_row) return false;
    translation_on = true;
    ui::menu_sound(snd_menu_confirm);
    rest();
    g::translation += left ? -1 : 1;
    // Wraps at both ends: left from 0 gives -1 and becomes the last language, right from the last
    // becomes 0.
    if (g::translation < 0) g::translation = g::translations - 1;
    if (g::translation >= g::translations) g::translation = 0;
    ui::relabel_all_buttons();
    return true;
}

void options_gameplay::confirm(const std::string& cls)
{
    // In training the HUD is set aside; the player's own choice is what these rows show and change.
    bool* flag = cls == "button_options_timer"   ? &ui::player_gui_timer()
                 : cls == "button_options_score" ? &ui::player_gui_score()
                 : cls == "button_options_kills" ? &ui::player_gui_kills()
                                                 : nullptr;
    // Back and the language row match no counter and leave here, before any flag or rest.
    if (!flag) return;
    *flag = !*flag;
    rest();
}

void options_gameplay::on_draw()
{
    options_subscreen::on_draw();
    if (button_active < 0) return;
    const int lang = g::translation < 0 ? 0 : g::translation;
    const rt::Font heading_font = txt::font(g::font2);
    // The widest of the three labels sets one shift, so the marks line up in a column. A widest
    // label of 60 gives 38, or 54 in Japanese.
    double widest = 0;
    for (int row : {26, 27, 28})
        widest = std::max(widest, static_cast<double>(rt::text_width(heading_font, txt::text(g::menu_text, row))));
    const double shift = widest / 2 + 8 + (lang == japanese ? 16 : 0);
    const auto check = [&](int row, bool on) {
        if (const rt::Instance* b = option_button[static_cast<std::size_t>(row)].get())
            rt::draw_sprite(spr_menu_check_mark, on ? 1 : 0, b->x + shift, b->y + label_drop(b));
    };
    check(score_row, ui::player_gui_score());
    check(kills_row, ui::player_gui_kills());
    check(timer_row, ui::player_gui_timer());

    const rt::Instance* language = option_button[language_row].get();
    if (!language) return;
    const rt::Font name_font = txt::font(g::font3);
    const std::string& name = txt::text(g::menu_text, language_name_row);
    // A name 60 wide gives a width of 72 and a centre 268 from the view's left edge. The arrows
    // then stand 44 to either side.
    language_text_width = rt::text_width(name_font, name) + 12;
    language_text_x = rt::view().x + 192 + rt::round(language_text_width / 2) + 40;
    if (translation_on) {
        const double a = language_text_width / 2 + 8;
        rt::Look strip;
        strip.xscale = language_text_width + 8;
        rt::draw_sprite(language_text_bg, 0, language_text_x - a + 4, language->y + 1, strip);
        rt::draw_sprite(spr_arrow_lang_select, 0, language_text_x - a, language->y + 2);
        rt::Look mirrored;
        mirrored.xscale = -1;
        rt::draw_sprite(spr_arrow_lang_select, 0, language_text_x + a, language->y + 2, mirrored);
    }
    txt::draw_set_font(name_font);
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_set_colour(light_red);
    txt::draw_text(language_text_x, language->y + 1, name);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(language_text_x, language->y, name);
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(options_gameplay, options_subscreen);
