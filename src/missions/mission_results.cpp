/*
 * Shows the debriefing and the results page of a finished mission. The page copies the finds from
 * the ending screen when it is created, then waits for its show_results event, which starts a
 * timer that creates the result rows one at a time and at last the continue button. Each row takes
 * its figures from the same ending screen, sets its own fields and hands over to the shared row
 * code, which draws it and plays its reward. The ending screen therefore needs its results in
 * place before the page and the rows are created.
 */
#include "missions/mission_results.hpp"

#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "missions/mission_end.hpp"
#include "missions/mission_tables.hpp"
#include "missions/screen_text.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/text_tables.hpp"

#include "combat/score_ui.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace missions {

void draw_treasure(double centre, double y, double silver, double chests, const std::vector<int>& items,
                   TreasureLayout layout)
{
    // Each item shifts the whole group left to keep it balanced. With half 48, shift 12,
    // items_from 96 and two items, base is centre - 24, silver ends up at centre - 72, chests at
    // centre + 24 and the items at centre + 72 and centre + 96.
    const double half = layout.half;
    const double base = centre - layout.shift * static_cast<double>(items.size());
    draw_counter(base - half, y, fmt::format("{}", silver), false);
    rt::draw_sprite(spr_icon_silver, 0, base - half + 4, y - 3);
    draw_counter(base + half, y, fmt::format("{}", chests), false);
    rt::draw_sprite(spr_icon_chest, 0, base + half + 4, y - 3);
    // A code without an icon is not drawn but still takes up its 24 pixels.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (rt::Sprite icon = collectible_icon(items[k]))
            rt::draw_sprite(icon, 0, base + layout.items_from + 24.0 * static_cast<double>(k), y - 3);
}

} // namespace missions

// ---- The debriefing

void mission_outro_text::on_create() { mission = g::current_mission; }

void mission_outro_text::on_draw()
{
    const double centre = rt::view().x + 192;
    const rt::Sprite picture = missions::mission_picture(mission);
    rt::draw_sprite(picture, 0, centre, y + 8);
    const rt::SpriteData* d = rt::sprite_data(picture);
    // Keeps the name band and the text within a narrow range whatever the picture: one 90 high
    // counts as 76, and one without sprite data as 64.
    const double h = std::clamp(d ? d->height : 64, 64, 76);
    missions::draw_name_band(centre, y - 2 + 12 + h, mission);
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_colour(missions::light_red);
    // The light red copy lies one pixel lower and is drawn first, so the black text covers it and
    // leaves a shadow.
    txt::draw_text_split(centre - 150, y + 12 + h + 23, missions::mission_outro(mission), missions::body_line_sep(),
                         300);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text_split(centre - 150, y + 12 + h + 22, missions::mission_outro(mission), missions::body_line_sep(),
                         300);
}

MK_CLASS(mission_outro_text, rt::Instance)

// ---- The results page

void mission_outro_details::on_create()
{
    if (const mission_end* end = missions::ending_screen()) {
        silver = end->silver_complete;
        chests = end->chests_complete;
        items = end->draw_item;
        // The first-clear row goes in ahead of the four standing ones, so it is the first to
        // appear.
        if (end->first_clear) rows.push_back(rt::Class::of<mission_result_clear>());
    }
    for (rt::Class c : {rt::Class::of<mission_result_score>(), rt::Class::of<mission_result_kills>(),
                        rt::Class::of<mission_result_restarts>(), rt::Class::of<mission_result_time>()})
        rows.push_back(c);
    row_y = y + 90;
}

void mission_outro_details::on_user(int n)
{
    if (n != show_results) return;
    tallying = true;
    // Other user events do not reach this point, and until it runs the page shows its headings
    // without treasure or rows.
    timers[next_row] = 60;
}

void mission_outro_details::on_timer(int n)
{
    if (n != next_row) return;
    const double centre = rt::view().x + 192;
    // Rows come 60 steps apart, 17 pixels below one another, and the last is followed by a wait of
    // 150. A first clear has five rows, at 60 to 300 steps, and gets its button at 450; otherwise
    // four rows bring it at 390.
    if (!rows.empty()) {
        rows.front().create(centre, row_y, layer());
        rows.erase(rows.begin());
        row_y += 17;
        timers[next_row] = rows.empty() ? 150 : 60;
        return;
    }
    button_name = txt::make_menu_button("button_mission_continue", *this, centre, rt::view().y + 186, depth() - 1);
    // The screen is marked active only now, when all the rows are out and the button exists.
    if (mission_end* end = missions::ending_screen()) end->active = true;
}

void mission_outro_details::on_draw()
{
    const double centre = rt::view().x + 192;
    missions::draw_title(centre, y + 10, txt::text(g::message_text, 28));
    missions::draw_heading(centre, y + 40 - missions::subtitle_shift(), txt::text(g::message_text, 29));
    if (tallying) missions::draw_treasure(centre, y + 60, silver, chests, items, {48, 12, 96});
}

MK_CLASS(mission_outro_details, rt::Instance)

// ---- The rows

void mission_result::on_create()
{
    // Reads record_challenge, so a derived row must set its fields before it calls this method;
    // set afterwards, the reward would never start.
    if (record_challenge) timers[reward] = 20;
    emitter = rt::particle_emitter_create(g::se_system2);
}

void mission_result::on_timer(int n)
{
    if (n == reward) {
        fx::burst(emitter, fx::ellipse(x + 124, y + 4, x + 136, y + 12), pt::player_hit, 50);
        rt::play_sound(snd_challenge_reward_dingle);
        show_reward = true;
        timers[free_emitter] = 60;
    }
    // The emitter is given back 60 steps after the burst instead of being held as long as the row
    // stands.
    if (n == free_emitter) on_clean_up();
}

// Can run twice, from the timer and again at the row's end. The existence test and the emptied
// handle make the second run do nothing.
void mission_result::on_clean_up()
{
    if (rt::particle_emitter_exists(emitter)) rt::particle_emitter_destroy(emitter);
    emitter = {};
}

void mission_result::on_draw()
{
    rt::draw_line(x - 120, y + 10, x + 120, y + 10, missions::light_red);
    // The first-clear row sets -1 here and so has no label on the left, only its text on the
    // right.
    if (challenge_description > 0) {
        const std::string label = txt::text(g::message_text, challenge_description);
        const double top = missions::top_over_rule(y - 2, y + 10, label, txt::font(g::font4));
        txt::draw_set_font(txt::font(g::font4));
        txt::draw_set_colour(missions::light_red);
        txt::draw_text(x - 120, top + 1, label);
        txt::draw_set_colour(rt::c_black);
        txt::draw_text(x - 120, top, label);
    }
    txt::draw_set_halign(rt::HAlign::right);
    // The first-clear text is words in the player's language, so it takes the text font and is
    // fitted above the rule; the other rows use the score font at a fixed height.
    const bool clear_row = challenge_number == missions::first_clear_challenge;
    txt::draw_set_font(clear_row ? txt::font(g::font4) : g::font_score);
    const double top = clear_row ? missions::top_over_rule(y - 5, y + 10, challenge_text, txt::font(g::font4)) : y - 2;
    txt::draw_text_outline4(x + 120, top, gold_challenge ? missions::red : missions::dark_grey,
                            gold_challenge ? missions::yellow : rt::c_white, challenge_text);
    // The reward amount below is placed by its left edge, so the right alignment must be undone
    // first.
    txt::draw_set_halign(rt::HAlign::left);
    if (!show_reward) return;
    const int code =
        static_cast<int>(missions::goal(g::current_mission, missions::challenge_rewards + challenge_number));
    if (code == missions::reward_silver) {
        rt::draw_sprite(spr_icon_silver, 0, x + 122, y - 2);
        // The silver amounts for challenges start at slot 6, so challenge number 2 reads slot 8. A
        // slot beyond the table shows 0.
        const std::size_t slot = static_cast<std::size_t>(6 + challenge_number);
        const std::string amount = fmt::format("{}", slot < g::silver_array.size() ? g::silver_array[slot] : 0);
        txt::draw_set_font(g::font_score);
        txt::draw_set_colour(missions::light_blue);
        // Copies one pixel above and below in light blue form an edge for the cyan amount drawn
        // between them.
        txt::draw_text(x + 140, y - 3, amount);
        txt::draw_text(x + 140, y - 1, amount);
        txt::draw_set_colour(missions::light_cyan);
        txt::draw_text(x + 140, y - 2, amount);
    } else if (rt::Sprite icon = missions::collectible_icon(code); icon && code != missions::reward_scroll) {
        // A code without an icon, or the scroll reward, leaves the place beside the row empty.
        rt::draw_sprite(icon, 0, x + 122, y - 2);
    }
}

MK_CLASS(mission_result, rt::Instance)

namespace {
// Gives the rows a blank result when no ending screen exists: the figures are 0 and no record or
// gold is set, so they need no null test.
const mission_end& screen()
{
    static const mission_end none;
    const mission_end* e = missions::ending_screen();
    return e ? *e : none;
}
} // namespace

void mission_result_clear::on_create()
{
    challenge_description = -1;
    label();
    record_challenge = screen().first_clear;
    gold_challenge = true;
    challenge_number = missions::first_clear_challenge;
    // Comes last in each row's on_create, because the shared code decides on the reward from the
    // fields set above.
    mission_result::on_create();
}

void mission_result_clear::label() { challenge_text = txt::text(g::message_text, 23); }

void mission_result_score::on_create()
{
    challenge_description = 24;
    // The figure is turned into text once, at creation, so a later change on the ending screen
    // would not show in the row.
    challenge_text = fmt::format("{}", screen().score_complete);
    record_challenge = screen().score_record;
    gold_challenge = screen().score_gold;
    challenge_number = missions::score_challenge;
    mission_result::on_create();
}

void mission_result_kills::on_create()
{
    challenge_description = 25;
    challenge_text = fmt::format("{}", screen().kills_complete);
    record_challenge = screen().kills_record;
    gold_challenge = screen().kills_gold;
    challenge_number = missions::kills_challenge;
    mission_result::on_create();
}

void mission_result_restarts::on_create()
{
    challenge_description = 26;
    challenge_text = fmt::format("{}", screen().restarts_complete);
    record_challenge = screen().restarts_record;
    gold_challenge = screen().restarts_gold;
    challenge_number = missions::restarts_challenge;
    mission_result::on_create();
}

void mission_result_time::on_create()
{
    const mission_end& s = screen();
    challenge_description = 27;
    // The time is kept on the screen in four parts, and time_text joins them into the single
    // string that the shared code draws.
    challenge_text = missions::time_text(s.timer_complete_hours, s.timer_complete_minutes, s.timer_complete_seconds,
                                         s.timer_complete_ms);
    record_challenge = s.time_record;
    gold_challenge = s.time_gold;
    challenge_number = missions::time_challenge;
    mission_result::on_create();
}

MK_CLASS(mission_result_clear, mission_result)
MK_CLASS(mission_result_score, mission_result)
MK_CLASS(mission_result_kills, mission_result)
MK_CLASS(mission_result_restarts, mission_result)
MK_CLASS(mission_result_time, mission_result)
