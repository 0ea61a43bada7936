/*
 * Drives the mission-start screen by scrolling one view over pages stacked 216 px apart. Creation
 * lays out the pages, on_step turns confirm and back into a timer, and on_timer moves the view,
 * starts the mission or returns to the map. The active flag is the lock between them: it drops on
 * each accepted key and comes back once the view has reached its page. The page instances read the
 * mission tables for themselves, and begin turns the chosen start point into a room.
 */
#include "missions/mission_start.hpp"

#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "core/neighbours.hpp"
#include "core/prompts.hpp"
#include "core/transition_fade.hpp"
#include "missions/mission.hpp"
#include "missions/mission_tables.hpp"
#include "missions/screen_text.hpp"
#include "missions/start_cards.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"
#include "ui/select_saveslot.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {

transition_fade* fade(bool out, int speed = 0)
{
    auto* f = rt::create_at_depth<transition_fade>(0, 0, 0);
    if (f) {
        if (speed > 0) f->fade_speed = speed;
        f->on_user(out ? transition_fade::fade_out_op : transition_fade::fade_in_op);
    }
    return f;
}

// Switches the player and the level camera off or on. The calls from on_room_start and on_room_end
// must stay paired, or whatever was held would remain deactivated after this screen.
void hold_hero(bool hold)
{
    for (core::NamedClass c : {core::cls::player, core::cls::level_camera})
        for (rt::Instance* i : c.get().list()) {
            if (hold)
                rt::world().deactivate(*i);
            else
                rt::world().activate(*i);
        }
}

// A mission whose start points have pictures shows its card; the others start at their one room.
rt::Class card_class(int m)
{
    // The class is empty for an unknown mission, one without start points or one whose first start
    // point has no picture. The card reference then stays null, which each later use has to check.
    const missions::Mission* table = missions::mission(m);
    if (!table || table->start_points.empty() || !table->start_points[0].picture) return {};
    return rt::Class::of<::map>();
}

::map* the_card(const rt::Ref<>& r) { return static_cast<::map*>(r.get()); }

} // namespace

void mission_start::on_create()
{
    const int m = g::current_mission;
    fade(false);
    rt::create<mission_intro_text>(x, y, layer());
    if (rt::Class c = card_class(m)) card = c.create(x + 192, y + 504, layer());
    // A side mission has the briefing alone, so confirm on it starts the mission. A main mission
    // has its details at y + 216 and the card at y + 504, which is 72 px into the third page (2 *
    // 216 + 72).
    screens = missions::is_side_mission(m) ? 1 : 3;
    if (screens == 3) {
        rt::create<mission_intro_details>(x, y + 216, layer());
        button_name = txt::make_menu_button("button_mission_start", *this, x + 192, y + 620, depth() - 1);
    }
    timers[wake] = 10;
}

void mission_start::on_room_start()
{
    hold_hero(true);
    core::music_map_set();
}

void mission_start::on_room_end() { hold_hero(false); }

void mission_start::on_step()
{
    // One lock covers both keys, so a press during a scroll or a fade out is ignored and the
    // mission can't be started twice.
    if (!active) return;
    ::map* c = the_card(card);
    const bool last = screen >= screens - 1;
    if (core::menu_confirm()) {
        active = false;
        if (!last) {
            rt::play_sound(snd_menu_click);
            ++screen;
            scroll_direction = 1;
            timers[scroll] = 1;
        } else {
            if (c) c->active = false;
            rt::play_sound(snd_menu_impact);
            rt::play_sound(snd_menu_car);
            fade(true, 20);
            timers[start_mission] = 120;
        }
    } else if (core::menu_back()) {
        active = false;
        if (screen > 0) {
            rt::play_sound(snd_menu_click);
            if (c) c->active = false;
            --screen;
            scroll_direction = -1;
            timers[scroll] = 1;
        } else {
            fade(true);
            timers[back_to_map] = 15;
        }
    }
}

void mission_start::on_timer(int n)
{
    switch (n) {
    case wake: active = true; break;
    case scroll: {
        rt::View& v = rt::view();
        // Page 1 lies at 216, which 4 px a turn reaches from 0 in 54 moves. The timer re-arms
        // itself until then, and the turn after the last move settles the view on the goal and
        // unlocks input.
        const double goal = static_cast<double>(screen * screen_height);
        const bool moving = scroll_direction > 0 ? v.y < goal : v.y > goal;
        if (moving) {
            v.y += scroll_direction * scroll_speed;
            timers[scroll] = 1;
            break;
        }
        v.y = goal;
        active = true;
        // The card wakes only on arriving from above at the last page; on_step puts it to sleep
        // again when the player goes back or starts.
        if (scroll_direction > 0 && screen == screens - 1)
            if (::map* c = the_card(card)) {
                c->active = true;
                c->timers[::map::blink] = 1;
            }
        scroll_direction = 0;
        break;
    }
    case start_mission: begin(); break;
    case back_to_map:
        if (rt::Room r = rt::Room::find("room_mission_map")) rt::world().goto_room(r);
        break;
    default: break;
    }
}

void mission_start::begin()
{
    const int m = g::current_mission;
    g::level_type = core::mission_level;
    g::hub_entry = 0;
    std::string room;
    // The first start point's room is the default, replaced only when a card exists and has a room
    // for the chosen point.
    if (const missions::Mission* table = missions::mission(m); table && !table->start_points.empty())
        room = table->start_points[0].room;
    if (const ::map* c = the_card(card)) {
        const int p = static_cast<int>(g::global_stats[core::start_point]);
        g::mid_start = p > 0 ? c->starter(p) : rt::Class{};
        if (p >= 0 && static_cast<std::size_t>(p) < c->map_level.size())
            room = c->map_level[static_cast<std::size_t>(p)];
    }
    rt::Room r = room.empty() ? rt::Room{} : rt::Room::find(room);
    if (!r) {
        // The mission's rooms are not part of this build: back to the hub, at the mission door.
        g::level_type = core::hub_rooms;
        g::hub_entry = 4;
        g::current_mission = 0;
        g::mid_start = {};
        r = rt::Room::find("room_hub");
    }
    if (r) rt::world().goto_room(r);
}

void mission_start::on_draw()
{
    // A page that stands waiting says which key turns it: the confirm key's cap and the word for going on, in
    // the page's lower right corner. The start card has its own button, and moving pages show nothing.
    if (!active || scroll_direction != 0) return;
    const bool last = screen >= screens - 1;
    // The last page of a main mission has the start button, so the prompt serves the earlier pages
    // and a side mission's single page, where it takes the start word.
    if (last && button_name) return;
    const std::string& word = txt::text(g::menu_text, last ? start_row : continue_row);
    const rt::Font face = txt::font(g::font4);
    const core::KeyCap cap = core::key_cap(core::act_jump, 0, 0, false);
    const rt::View& v = rt::view();
    // The prompt is laid out from the right edge. With a word 50 px wide and a cap of 10, the word
    // starts 322 px from the view's left and the cap, counted as at least 14, at 304 (372 - 50 - 4
    // - 14).
    const double right = v.x + 384 - prompt_margin, top = v.y + 216 - prompt_margin - prompt_height;
    const double pen = right - rt::text_width(face, word);
    core::control_button_draw(core::act_jump, pen - prompt_gap - std::max(cap.width, 14), top);
    txt::draw_set_font(face);
    txt::draw_set_halign(rt::HAlign::left);
    txt::draw_set_colour(missions::light_red);
    txt::draw_text(pen, top + 1, word);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(pen, top, word);
}

MK_CLASS(mission_start, rt::Instance)

// ---- The briefing

void mission_intro_text::on_draw()
{
    const int m = g::current_mission;
    const double centre = rt::view().x + 192;
    const rt::Sprite picture = missions::mission_picture(m);
    rt::draw_sprite(picture, 0, centre, y + 8);
    const rt::SpriteData* d = rt::sprite_data(picture);
    // The picture's height places everything below it, capped at 72 and taken as 64 without sprite
    // data. A picture 100 px high thus puts the band at y + 82 and the black text at y + 106.
    const double h = std::min(d ? d->height : 64, 72);
    missions::draw_name_band(centre, y + 10 + h, m);
    const std::string intro = missions::mission_intro(m);
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::left);
    // The light red copy lies one pixel lower and is drawn first, so that the black text stays on
    // top.
    txt::draw_set_colour(missions::light_red);
    txt::draw_text_split(centre - 144, y + 35 + h, intro, missions::body_line_sep(), 300);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text_split(centre - 144, y + 34 + h, intro, missions::body_line_sep(), 300);
}

MK_CLASS(mission_intro_text, rt::Instance)

// ---- The details

void mission_intro_details::on_create()
{
    const double centre = rt::view().x + 192;
    // The rows take their values when created, so they show the records as they stood on entering
    // the screen.
    rt::create<mission_challenge_score>(centre, y + 124, layer());
    rt::create<mission_challenge_kills>(centre, y + 142, layer());
    rt::create<mission_challenge_restarts>(centre, y + 160, layer());
    rt::create<mission_challenge_time>(centre, y + 178, layer());
}

void mission_intro_details::on_draw()
{
    using namespace missions;
    const int m = g::current_mission;
    const double centre = rt::view().x + 192;
    const int l = language();
    const double t = l == 2 ? 4 : (l == 10 || l == 12) ? 6 : 0, h = l == 2 ? 8 : (l == 10 || l == 12) ? 10 : 0;
    draw_title(centre, y + 10, txt::text(g::message_text, 30));
    draw_heading(centre, y + 40 - h, txt::text(g::message_text, 31));
    draw_heading(centre, y + 96 - t, txt::text(g::message_text, 32));
    const int c = static_cast<int>(goal(m, collectible_count));
    // Each collectible takes 24 px, so the base moves 12 px left for each to keep the line
    // balanced. With three, b is centre - 36 and the icons land at centre + 46, + 70 and + 94.
    const double b = centre - 12.0 * c;
    const double silver = stat(m, silver_banked), silver_all = goal(m, silver_goal);
    const double chests = stat(m, chests_banked), chests_all = goal(m, chest_goal);
    // A goal of 0 never counts as reached: without that test a mission with no chests would pass
    // with 0 of 0.
    draw_counter(b - 34, y + 64, fmt::format("{} / {}", silver, silver_all), silver_all > 0 && silver >= silver_all);
    rt::draw_sprite(spr_icon_silver, 0, b - 30, y + 61);
    draw_counter(b + 34, y + 64, fmt::format("{} / {}", chests, chests_all), chests_all > 0 && chests >= chests_all);
    rt::draw_sprite(spr_icon_chest, 0, b + 38, y + 61);
    for (int i = 0; i < c; ++i) {
        const rt::Sprite icon = stat(m, collectible_got + i) > 0
                                    ? collectible_icon(static_cast<int>(goal(m, collectible_kind + i)))
                                    : spr_icon_unknown;
        rt::draw_sprite(icon, 0, b + 82 + 24.0 * i, y + 61);
    }
}

MK_CLASS(mission_intro_details, rt::Instance)

// ---- Challenge rows

namespace missions {
// Against mission 1's target of 36 minutes, 35:59.99 passes and 36:00.00 does not. The hundredths
// are tested first because a mission without a record has 0 hours and 0 minutes, which would
// otherwise pass.
bool best_time_reached(int m)
{
    return stat(m, best_hundredths) >= 0 &&
           stat(m, best_hours) * 60 + stat(m, best_minutes) < goal(m, time_hours) * 60 + goal(m, time_minutes);
}
} // namespace missions

namespace {
std::string record_text(double record, double target)
{
    return record >= 0 ? fmt::format("{} / {}", record, target) : fmt::format("{}", target);
}
} // namespace

void mission_challenge::on_draw()
{
    const int l = missions::language();
    rt::draw_line(x - 140, y + 10, x + 140, y + 10, missions::light_red);
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_halign(rt::HAlign::left);
    const std::string text = txt::text(g::message_text, label);
    const double label_y = missions::top_over_rule(y - (l > 2 ? 4 : 2), y + 10, text, txt::font(g::font4));
    txt::draw_set_colour(missions::light_red);
    txt::draw_text(x - 140, label_y + 1, text);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(x - 140, label_y, text);
    missions::draw_counter(x + 140, y, value, reached);
}

MK_CLASS(mission_challenge, rt::Instance)

void mission_challenge::show_count(int label_text, int target_column, int record_entry, bool fewer_is_better)
{
    const int m = g::current_mission;
    const double target = missions::goal(m, target_column), record = missions::stat(m, record_entry);
    label = label_text;
    value = record_text(record, target);
    // Where fewer is better the record must be checked for being set, since -1 would otherwise
    // meet a limit of 0 restarts. In the other direction -1 already fails against a target of 0 or
    // more.
    reached = fewer_is_better ? record >= 0 && record <= target : record >= target;
}

void mission_challenge_score::on_create() { show_count(24, missions::score_target, missions::best_score, false); }

void mission_challenge_kills::on_create() { show_count(25, missions::kills_target, missions::most_kills, false); }

void mission_challenge_restarts::on_create()
{
    show_count(26, missions::restarts_allowed, missions::fewest_restarts, true);
}

void mission_challenge_time::on_create()
{
    using namespace missions;
    const int m = g::current_mission;
    label = 27;
    const std::string target =
        time_text(goal(m, time_hours), goal(m, time_minutes), goal(m, time_seconds), goal(m, time_hundredths));
    value = stat(m, best_hundredths) >= 0 ? time_text(stat(m, best_hours), stat(m, best_minutes), stat(m, best_seconds),
                                                      stat(m, best_hundredths)) +
                                                " / " + target
                                          : target;
    // The text shows hundredths, but whether the row counts as reached is judged on whole minutes.
    reached = best_time_reached(m);
}

MK_CLASS(mission_challenge_score, mission_challenge)
MK_CLASS(mission_challenge_kills, mission_challenge)
MK_CLASS(mission_challenge_restarts, mission_challenge)
MK_CLASS(mission_challenge_time, mission_challenge)
