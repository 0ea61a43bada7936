#include "missions/start_cards.hpp"

#include "combat/player_playable.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "core/prompts.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "missions/mission.hpp"
#include "missions/mission_tables.hpp"
#include "missions/screen_text.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "world/trigger_box.hpp"

#include <map>

namespace {

struct StandIn {
    std::string room, starter;
};

std::map<std::pair<int, int>, StandIn>& start_rooms()
{
    // Built on first use, so a registration made during another file's static initialisation still
    // finds a live map.
    static std::map<std::pair<int, int>, StandIn> rooms;
    return rooms;
}

} // namespace

namespace missions {
void set_start_room(int mission, int point, std::string room, std::string starter)
{
    // A second registration for the same mission and point replaces the first.
    start_rooms()[{mission, point}] = {std::move(room), std::move(starter)};
}
} // namespace missions

map::map()
{
    sprite = spr_map_card;
    image_speed = 0;
}

void map::on_create()
{
    using namespace missions;
    const int m = g::current_mission;
    maps = static_cast<int>(goal(m, start_points));
    shown_point = 0;
    // Point 0 is always open, and each of the two midpoint stats adds one: with both at 1 the
    // count is 3.
    maps_unlocked = 1 + static_cast<int>(stat(m, midpoint_reached) + stat(m, midpoint_reached + 1));
    // A negative goal becomes an empty list here instead of wrapping to a huge unsigned size.
    const auto n = static_cast<std::size_t>(std::max(0, maps));
    map_sprite.assign(n, {});
    map_text.assign(n, {});
    map_level.assign(n, {});
    point_starters.assign(n, {});
    if (const Mission* table = mission(m))
        for (std::size_t p = 0; p < std::min(n, table->start_points.size()); ++p) {
            const StartPoint& point = table->start_points[p];
            const MissionRoom* room = mission_room(point.room);
            map_level[p] = point.room;
            map_text[p] = core::neighbours().mission_level_name && room
                              ? core::neighbours().mission_level_name(m, room->name)
                              : "";
            map_sprite[p] = point.picture;
            point_starters[p] = point.starter;
        }
    for (const auto& [key, stand_in] : start_rooms())
        if (key.first == m && key.second >= 0 && key.second < maps) {
            map_level[static_cast<std::size_t>(key.second)] = stand_in.room;
            if (!stand_in.starter.empty()) point_starters[static_cast<std::size_t>(key.second)] = stand_in.starter;
        }
    // The point that starts the run is always the one the card shows.
    g::global_stats[core::start_point] = 0;
}

bool map::unlocked(int p) const
{
    // Point p depends on the midpoint before it: point 2 reads midpoint_reached + 1.
    return p == 0 || missions::stat(g::current_mission, missions::midpoint_reached + p - 1) != 0;
}

rt::Class map::starter(int p) const
{
    // An empty class tells the caller that no mid starter applies: point 0, a point out of range,
    // or one without a name.
    if (p <= 0 || static_cast<std::size_t>(p) >= point_starters.size() ||
        point_starters[static_cast<std::size_t>(p)].empty())
        return {};
    return rt::Class::find(point_starters[static_cast<std::size_t>(p)]);
}

// Steps one point and then over locked ones, wrapping at both ends. With three points and only
// point 1 locked, right goes 0, 2, 0 and left does the same. The loops are bounded by maps.
void map::page(int direction)
{
    rt::play_sound(snd_menu_click);
    int p = shown_point;
    if (direction < 0) {
        p -= 1;
        if (p < 0) p = maps - 1;
        for (int k = 0; k < maps && p > 0 && !unlocked(p); ++k) --p;
    } else {
        p += 1;
        for (int k = 0; k < maps && p < maps && !unlocked(p); ++k) ++p;
        if (p >= maps) p = 0;
    }
    // With no points at all, paging left yields -1; this brings it back to 0.
    shown_point = std::max(0, p);
    blink_frame = 0;
    // Restarts the blink, so the new picture shows its first image briefly before the 30-tick
    // rhythm sets in.
    timers[blink] = 1;
    g::global_stats[core::start_point] = shown_point;
}

void map::on_step()
{
    // maps_unlocked counts point 0, so paging needs at least one midpoint reached.
    if (!active || maps_unlocked <= 1) return;
    if (core::menu_left())
        page(-1);
    else if (core::menu_right())
        page(1);
}

void map::on_timer(int n)
{
    if (n != blink) return;
    blink_frame = 1 - blink_frame;
    timers[blink] = 30;
}

void map::on_draw()
{
    using namespace missions;
    draw_self();
    rt::draw_sprite(spr_map_car, 0, x - 155, y - 16);
    // An inactive card still shows its background and car. The check on maps also protects the
    // clamp and the indexing below, which need at least one point.
    if (!active || maps <= 0) return;
    const auto i = static_cast<std::size_t>(std::clamp(shown_point, 0, maps - 1));
    rt::draw_sprite(map_sprite[i], blink_frame, x, y);
    const int l = language();
    // The strip, its lines and both texts hang from this value, so the language shift moves them
    // together.
    const double name_y = y + 76 + ((l == 2 || l == 10 || l == 12) ? 2 : 0);
    // The caption and the level's name are light on a dark strip under the picture.
    rt::draw_rectangle(x - 140, name_y - 3, x + 152, name_y + 13, dark_grey);
    rt::draw_line(x - 140, name_y - 3, x + 152, name_y - 3, rt::c_black);
    rt::draw_line(x - 140, name_y + 13, x + 152, name_y + 13, rt::c_black);
    txt::draw_set_font(txt::font(g::font3));
    txt::draw_set_halign(rt::HAlign::left);
    txt::draw_set_colour(light_grey);
    txt::draw_text(x - 132 + (l == 7 ? 12 : 0), name_y, txt::text(g::message_text, 21));
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_set_colour(red);
    // Red goes one row down, light red one row up, and the grey face last so that it covers both.
    txt::draw_text(x + 66, name_y + 1, map_text[i]);
    txt::draw_set_colour(light_red);
    txt::draw_text(x + 66, name_y - 1, map_text[i]);
    txt::draw_set_colour(light_grey);
    txt::draw_text(x + 66, name_y, map_text[i]);
    if (maps_unlocked > 1) {
        rt::draw_sprite(asset::spr_button_arrow_r, blink_frame, x + 142, name_y + 2);
        rt::draw_sprite(asset::spr_button_arrow_l, blink_frame, x - 10, name_y + 2);
    }
    if (shown_point > 0) {
        txt::draw_set_font(txt::font(g::font4));
        txt::draw_set_colour(rt::c_black);
        txt::draw_text(x, y + 98, txt::text(g::message_text, 22));
    }
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(map, rt::Instance)

// ---- Midpoint markers

event_mission_midpoint1::event_mission_midpoint1()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void event_mission_midpoint1::setup(rt::ClassSetup& c) { c.collides<&event_mission_midpoint1::touch_hero>(); }

void event_mission_midpoint1::on_create()
{
    // A marker without a placement or a point field keeps point 0.
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("point")) point = static_cast<int>(f->number);
}

void event_mission_midpoint1::on_room_start()
{
    // A midpoint already recorded removes its marker, so replaying the level doesn't unlock or
    // save again.
    if (missions::stat(g::current_mission, missions::midpoint_reached + point) != 0) destroy();
}

void event_mission_midpoint1::touch_hero(player_playable&)
{
    // Without this guard, a further touch would set the timer back to 10 and put off the unlock.
    if (active) return;
    active = true;
    timers[unlock] = 10;
}

void event_mission_midpoint1::on_timer(int n)
{
    using namespace missions;
    if (n != unlock) return;
    rt::create_at_depth<text_midpoint>(x, y, 12);
    // Written before the sum and the save below, so both include this midpoint.
    stat(g::current_mission, midpoint_reached + point) = 1;
    core::steam_achievement_check(16);
    const double reached = stat(1, midpoint_reached) + stat(2, midpoint_reached) + stat(3, midpoint_reached) +
                           stat(3, midpoint_reached + 1) + stat(4, midpoint_reached) + stat(4, midpoint_reached + 1);
    // Missions 1 and 2 have one midpoint each, missions 3 and 4 two each: six in all when each
    // stat is 1.
    if (reached >= 6) core::steam_achievement_check(17);
    core::save();
    destroy();
}

MK_CLASS(event_mission_midpoint1, rt::Instance)
