/*
 * Registers each mission's table by number as its MissionTable is constructed, and answers lookups
 * by number or room name. The lookups return null when nothing matches, and otherwise pointers
 * into one shared map, whose entries do not move when others are added. Room searches go through
 * the missions in number order and the first match wins.
 */
#include "missions/mission.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace missions {

namespace {

// Built on first use, so a MissionTable with static lifetime can register whatever the order in
// which statics are set up.
std::map<int, Mission>& tables()
{
    static std::map<int, Mission> all;
    return all;
}

} // namespace

MissionTable::MissionTable(Mission m)
{
    if (tables().contains(m.number))
        throw std::logic_error(fmt::format("mission {} has two tables, one opening with {} and one with {}", m.number,
                                           tables()[m.number].rooms.at(0).room, m.rooms.at(0).room));
    // Rooms marked aside stay out of the chain. The names are read before m is moved into the map.
    if (m.walked) {
        std::vector<std::string> walk;
        for (const MissionRoom& r : m.rooms)
            if (!r.aside) walk.emplace_back(r.room);
        world::RoomChain{std::move(walk)};
    }
    const int number = m.number;
    tables().emplace(number, std::move(m));
}

const Mission* mission(int m)
{
    auto it = tables().find(m);
    return it == tables().end() ? nullptr : &it->second;
}

const Mission* mission_with(std::string_view room)
{
    for (const auto& [number, m] : tables())
        if (std::any_of(m.rooms.begin(), m.rooms.end(), [&](const MissionRoom& r) { return r.room == room; }))
            return &m;
    return nullptr;
}

const MissionRoom* mission_room(std::string_view room)
{
    for (const auto& [number, m] : tables())
        for (const MissionRoom& r : m.rooms)
            if (r.room == room) return &r;
    return nullptr;
}

} // namespace missions
