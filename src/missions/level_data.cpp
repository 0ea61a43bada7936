/*
 * Copies the current room's row of the mission tables into the globals and looks up level names.
 * Both paths settle the training rooms before they ask the tables, so those rooms need no row. A
 * room found nowhere leaves the globals alone and has an empty name. Names are looked up by
 * language, then mission number, then the row's name index, and an index past the end also gives
 * an empty name.
 */
#include "missions/level_data.hpp"

#include "core/globals.hpp"
#include "missions/mission.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"

#include <algorithm>
#include <array>

namespace missions {

namespace {

// The hub and the shooting range are named from the message and menu texts.
constexpr int hub_name = 12, training_name = 56, shooting_range_name = 62; // message row, menu rows
const rt::Music msc_tutorial{"msc_tutorial"};

bool training(std::string_view room)
{
    return room == "room_shooting_range" ||
           std::find(training_rooms.begin(), training_rooms.end(), room) != training_rooms.end();
}

// A bound given as world::whole is replaced by the room's full width or height; others pass
// unchanged.
double resolved(double bound, int whole) { return bound == world::whole ? whole : bound; }

} // namespace

int mission_of(std::string_view room)
{
    const Mission* m = mission_with(room);
    return m ? m->number : 0;
}

void lvl_map_data()
{
    const rt::Room room = rt::world().room();
    if (!room) return;
    if (training(room.name())) {
        g::view_top = 0, g::view_bot = 216, g::view_l = 0, g::view_r = 384;
        g::lvl_map_type = 0;
        g::lvl_map_music = msc_tutorial;
        return;
    }
    const MissionRoom* r = mission_room(room.name());
    if (!r) return;
    g::view_top = r->start.top;
    g::view_bot = resolved(r->start.bot, rt::world().room_height());
    g::view_l = r->start.l;
    g::view_r = resolved(r->start.r, rt::world().room_width());
    g::level_score = r->score;
    g::level_kills = r->kills;
    g::lvl_map_type = static_cast<int>(r->kind);
    g::lvl_map_music = *r->music ? rt::Music::find(r->music) : rt::Music{};
    // A row without a level type leaves the earlier value in place.
    if (r->level_type) g::level_type = *r->level_type;
}

std::string lvl_get_name(rt::Room room)
{
    if (!room) return {};
    const std::string& name = room.name();
    if (name == "room_hub") return txt::text(g::message_text, hub_name);
    // training() accepts the shooting range too, so its own name must be tested before.
    if (name == "room_shooting_range") return txt::text(g::menu_text, shooting_range_name);
    if (training(name)) return txt::text(g::menu_text, training_name);
    const Mission* m = mission_with(name);
    if (!m) return {};
    // A negative translation is read as language 0.
    const auto lang = static_cast<std::size_t>(std::max(0, static_cast<int>(g::translation)));
    if (lang >= g::mission_levels.size()) return {};
    const auto& missions = g::mission_levels[lang];
    if (static_cast<std::size_t>(m->number) >= missions.size()) return {};
    const auto& levels = missions[static_cast<std::size_t>(m->number)];
    // mission_with() found this room, so mission_room() cannot return null here.
    const auto k = static_cast<std::size_t>(mission_room(name)->name);
    return k < levels.size() ? levels[k] : std::string();
}

} // namespace missions
