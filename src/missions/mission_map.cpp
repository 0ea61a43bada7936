/*
 * Runs the mission map from the list of open missions to the choice of one. Markers sign in with
 * the selector as the room starts; ten steps after its creation the selector builds the list and
 * gives each newly opened mission a reveal time, and it takes input only when the last reveal has
 * had its turn. The selector's highlighted_mission is the shared state: markers, list lines and
 * the treasure line read it each step or draw, and 0 means that nothing is highlighted. A
 * mission's access value is 0 while closed, 1 when newly opened and 2 once revealed, and leaving
 * the room saves the game.
 */
#include "missions/mission_map.hpp"

#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "core/neighbours.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "core/transition_fade.hpp"
#include "effects/circle_wave.hpp"
#include "missions/mission_tables.hpp"
#include "missions/screen_text.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"
#include "ui/menu_button.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {

mission_map_selector* selector() { return rt::first<mission_map_selector>(); }

void fade(bool out)
{
    if (auto* f = rt::create_at_depth<transition_fade>(0, 0, 0))
        f->on_user(out ? transition_fade::fade_out_op : transition_fade::fade_in_op);
}

// The hero and the level camera wait, frozen and hidden, while the map and the start screen stand.
void hold_hero(bool hold)
{
    // The release goes through the same class lists as the hold, so it depends on held instances
    // still being listed there.
    for (core::NamedClass c : {core::cls::player, core::cls::level_camera})
        for (rt::Instance* i : c.get().list()) {
            if (hold)
                rt::world().deactivate(*i);
            else
                rt::world().activate(*i);
        }
}

// A negative m turns into a huge size_t, fails the comparison and reads as closed, like one past
// the end.
double access(int m) { return static_cast<std::size_t>(m) < g::mission_access.size() ? g::mission_access[m] : 0; }

// Lets a room's placement override a number; the fallback covers both an instance without a
// placement and a placement without the field.
double placed(const char* field, double fallback)
{
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field(field)) return f->number;
    return fallback;
}

} // namespace

namespace missions {

int completion(int m)
{
    const double found = stat(m, silver_banked) + 100 * stat(m, chests_banked) + 100 * [&] {
        double n = 0;
        for (int i = 0; i < goal(m, collectible_count); ++i) n += stat(m, collectible_got + i);
        return n;
    }();
    // Silver weighs 1 a piece, a chest or collectible 100. With goals of 500 silver, 3 chests and
    // 2 collectibles the whole is 1000; 250 silver, 2 chests and 1 collectible make 550, so 55 per
    // cent. The cast cuts fractions off, so 99.9 still reads 99, and a mission with no goals gives
    // 0.
    const double all = goal(m, silver_goal) + 100 * goal(m, chest_goal) + 100 * goal(m, collectible_count);
    return all > 0 ? static_cast<int>(found * 100 / all) : 0;
}

} // namespace missions

// ---- The selector

void mission_map_selector::on_create() { timers[build_list] = 10; }

void mission_map_selector::on_room_start()
{
    hold_hero(true);
    core::music_map_set();
    fade(false);
}

// The hero and camera are woken here because every way out, to the start screen or the hub, ends
// this room. The save comes after the reveals, so their new access values are in place by then.
void mission_map_selector::on_room_end()
{
    hold_hero(false);
    core::save();
}

void mission_map_selector::build()
{
    int delay = first_reveal;
    double line_y = list_y;
    rt::Layer text_layer = rt::layer_or_create("Map_Text", depth() - 1);
    for (int m = missions::first_mission; m <= missions::last_mission; ++m) {
        const double a = access(m);
        // A closed mission takes no line height, so the list closes up without gaps, and move()
        // will step over it.
        if (a <= 0) {
            mission_on[m] = false;
            continue;
        }
        auto* line = rt::create<mission_map_text>(list_x, line_y, text_layer);
        line->my_mission = m;
        mission_lines[m] = line;
        if (a == 1) {
            // The marker and its list line get the same delay and appear together. With two new
            // missions the reveals come at 50 and 140 steps and input opens at 230; with none it
            // opens at 50.
            if (rt::Instance* marker = mission_marker[m].get()) marker->timers[mission_map_marker::reveal] = delay;
            line->visible = false;
            line->timers[mission_map_text::reveal] = delay;
            delay += reveal_gap;
        }
        line_y += line_height;
        ++open_missions;
    }
    timers[wake] = delay;
}

void mission_map_selector::on_timer(int n)
{
    switch (n) {
    case build_list: build(); break;
    case wake:
        active = true;
        // next_mission is 0 until the first move, so the map opens on mission 1; after a move this
        // brings up the mission that was picked.
        highlighted_mission = next_mission > 0 ? next_mission : 1;
        break;
    case go_to_start:
        // The highlight cannot change during the fade, because active is already false, so this is
        // still the mission that was confirmed.
        g::current_mission = highlighted_mission;
        if (rt::Room r = rt::Room::find("room_mission_start")) rt::world().goto_room(r);
        break;
    case go_to_hub:
        if (rt::Room r = rt::Room::find("room_hub")) rt::world().goto_room(r);
        break;
    default: break;
    }
}

// Steps over closed missions and wraps between 1 and 7: with 1, 2 and 5 open, down from 5 passes 6
// and 7 and lands on 1. Eight tries are enough to come round to the starting mission. The
// highlight then goes out for 8 steps, with input off, until wake sets the new one.
void mission_map_selector::move(int direction)
{
    int m = highlighted_mission;
    for (int k = 0; k < 8; ++k) {
        m += direction;
        if (m > 7) m = 1;
        if (m < 1) m = 7;
        if (mission_on[m]) break;
    }
    next_mission = m;
    active = false;
    highlighted_mission = 0;
    timers[wake] = 8;
}

void mission_map_selector::on_step()
{
    if (!active) return;
    const bool up = core::menu_up(), down = core::menu_down();
    // One action at most is taken in a step: a move wins over confirm, confirm over back, and up
    // over down. With a single open mission there is nowhere to move, so the keys are ignored.
    if (open_missions > 1 && (up || down)) {
        rt::play_sound(snd_menu_click);
        move(up ? -1 : 1);
    } else if (core::menu_confirm()) {
        rt::play_sound(snd_menu_confirm);
        fade(true);
        active = false;
        timers[go_to_start] = 30;
    } else if (core::menu_back()) {
        rt::play_sound(snd_menu_back);
        fade(true);
        active = false;
        timers[go_to_hub] = 30;
    }
}

void mission_map_selector::on_draw()
{
    // Every face stands on one line, clear of the paper's burnt edge: lifted, the Korean and Japanese titles ran
    // into it. The broad-nib letters carry a grey outline on the light paper; the one-pixel strokes of the Chinese,
    // Japanese and Korean faces need a black one to stand out from it.
    txt::draw_set_font(txt::font(g::font_boss_slain));
    txt::draw_set_halign(rt::HAlign::left);
    const rt::Colour outline = txt::east_asian() ? rt::c_black : missions::dark_grey;
    txt::draw_text_outline4(x + 120, y, outline, rt::c_white, txt::text(g::message_text, 42));
}

MK_CLASS(mission_map_selector, rt::Instance)

// ---- Markers

mission_map_marker::mission_map_marker()
{
    // The frames are states, not an animation, so playback is stopped and on_step picks the frame.
    sprite = spr_map_marker;
    image_speed = 0;
}

void mission_map_marker::on_create()
{
    my_mission = static_cast<int>(placed("my_mission", my_mission));
    visible = false;
}

void mission_map_marker::on_room_start()
{
    using namespace missions;
    // A newly opened mission, with access 1, stays hidden here until the selector's timer reveals
    // it.
    if (access(my_mission) == 2) {
        visible = true;
        image = inactive_look;
        if (stat(my_mission, cleared) > 0) {
            complete = 1;
            if (completion(my_mission) >= 100) complete = 2;
        }
    }
    // Has to be done before the selector's build() runs, which finds the marker through this slot
    // to start its reveal.
    if (mission_map_selector* s = selector())
        if (my_mission >= 0 && my_mission < 8) s->mission_marker[static_cast<std::size_t>(my_mission)] = this;
}

void mission_map_marker::on_timer(int n)
{
    if (n != reveal) return;
    visible = true;
    image = inactive_look;
    create_circle_wave(x, y, 1, 4, 4, 18);
    create_circle_wave(x, y, 1, 4, 2, 30);
    rt::PlayOptions o;
    o.priority = 30;
    rt::play_sound(snd_map_mission_reveal, o);
    // Marks the reveal as done, so the next visit shows the marker at once and build() adds no
    // delay for it.
    if (static_cast<std::size_t>(my_mission) < g::mission_access.size()) g::mission_access[my_mission] = 2;
    if (my_mission == 6) core::steam_achievement_check(15);
    if (my_mission == 7) core::steam_achievement_check(14);
}

void mission_map_marker::on_step()
{
    const mission_map_selector* s = selector();
    // complete doubles as a frame number: its values 0, 1 and 2 match the inactive, cleared and
    // complete looks.
    image = s && s->highlighted_mission == my_mission ? highlighted_look : complete;
}

MK_CLASS(mission_map_marker, rt::Instance)

// ---- List lines

namespace {
// Both tables are indexed by a line's colour, which must stay within 0 to 3. Entry 0 is the
// resting look, black over light red; the others are the steps of a reveal.
constexpr std::array<rt::Colour, 4> line_shadow{missions::light_red, rt::c_white, rt::c_white, missions::light_red};
constexpr std::array<rt::Colour, 4> line_face{rt::c_black, missions::light_red, rt::c_white, missions::red};
} // namespace

void mission_map_text::on_create()
{
    const int l = missions::language();
    // Language 3 gives -4, language 10 gives -1 and language 4 gives 0. on_draw treats this as a
    // wish and moves the name further where the plate needs it.
    text_offset = (l > 2 && l != 4) ? -4 : 0;
    if (l == 10 || l == 12) text_offset += 3;
    // The name waits a step because build() sets my_mission only after the line has been created.
    timers[take_name] = 1;
}

void mission_map_text::on_timer(int n)
{
    switch (n) {
    case take_name: name = missions::mission_name(my_mission); break;
    case reveal:
        visible = true;
        colour = 1;
        timers[next_colour] = 20;
        break;
    case next_colour:
        // A reveal runs 1, 2, 3 and back to 0, 20 steps each. At 0 no timer is set, so it ends
        // after 60 steps, before the next line's turn 90 steps on.
        colour = colour >= 3 ? 0 : colour + 1;
        if (colour != 0) timers[next_colour] = 20;
        break;
    default: break;
    }
}

void mission_map_text::on_draw()
{
    const mission_map_selector* s = selector();
    txt::draw_set_font(txt::font(g::font4));
    // The plate's light face runs under the whole name, from its first letter, however long the name is.
    if (s && s->highlighted_mission == my_mission)
        draw_plate_span(spr_menu_button_bg3, x - plate_end - 2, y - 2,
                        std::max(96, rt::text_width(txt::font(g::font4), name) + 2 * plate_end + 6));
    // The name keeps between its plate's edges, its shadow and its accents too, in a face taller than the plate
    // was made for: it is moved down or up as far as it must.
    const auto [edge_top, edge_bottom] = plate_edges(spr_menu_button_bg3, y - 2);
    const auto [top, bottom] = txt::ink_rows(txt::font(g::font4), name);
    // The inner max pushes the name down from the top edge, the outer min pulls it up from the
    // bottom one, so the bottom wins if both cannot hold. With y 40, a top edge at 38, ink
    // starting at row 2 and a wish of -4, the limit is -3 and the ink starts at 39.
    const double offset = std::min(std::max<double>(text_offset, edge_top + 1 - y - top), edge_bottom - 1 - y - bottom);
    txt::draw_set_halign(rt::HAlign::left);
    txt::draw_set_colour(line_shadow[static_cast<std::size_t>(colour)]);
    txt::draw_text(x, y + 1 + offset, name);
    txt::draw_set_colour(line_face[static_cast<std::size_t>(colour)]);
    txt::draw_text(x, y + offset, name);
}

MK_CLASS(mission_map_text, rt::Instance)

// ---- The treasure line

void mission_map_collectibles::on_step()
{
    using namespace missions;
    const mission_map_selector* s = selector();
    const int m = s ? s->highlighted_mission : 0;
    // Without a selector, or during the short gap of a move, the highlight is 0 and the whole line
    // disappears.
    shown = m > 0;
    highlighted_mission = m;
    if (!shown) return;
    const double silver = stat(m, silver_banked), silver_all = goal(m, silver_goal);
    const double chests = stat(m, chests_banked), chests_all = goal(m, chest_goal);
    silver_text = fmt::format("{}/{}", silver, silver_all);
    chest_text = fmt::format("{}/{}", chests, chests_all);
    // A goal of 0 never counts as complete, so a mission without silver or chests keeps the plain
    // colours.
    silver_complete = silver_all > 0 && silver >= silver_all;
    chests_complete = chests_all > 0 && chests >= chests_all;
}

void mission_map_collectibles::on_draw()
{
    using namespace missions;
    if (!shown) return;
    txt::draw_set_font(g::font_score);
    txt::draw_set_halign(rt::HAlign::left);
    rt::draw_sprite(spr_icon_silver, 0, x, y);
    txt::draw_text_outline4(x + 20, y + 2, silver_complete ? red : dark_grey, silver_complete ? yellow : rt::c_white,
                            silver_text);
    rt::draw_sprite(spr_icon_chest, 0, x + 100, y);
    txt::draw_text_outline4(x + 132, y + 2, chests_complete ? red : dark_grey, chests_complete ? yellow : rt::c_white,
                            chest_text);
    const int m = highlighted_mission;
    // Collectibles not yet found keep their place under the unknown icon, 24 pixels apart, so the
    // row shows how many there are.
    for (int i = 0; i < goal(m, collectible_count); ++i) {
        const rt::Sprite icon = stat(m, collectible_got + i) > 0
                                    ? collectible_icon(static_cast<int>(goal(m, collectible_kind + i)))
                                    : spr_icon_unknown;
        rt::draw_sprite(icon, 0, x + 172 + 24.0 * i, y);
    }
}

MK_CLASS(mission_map_collectibles, rt::Instance)
