#include "mission.hpp"

#include "runtime/world.hpp"

#include <fmt/format.h>

namespace mission {

std::vector<std::string> missing_rooms()
{
    std::vector<std::string> out;
    for (const std::string& r : rooms)
        if (!rt::Room::find(r)) out.push_back(r);
    return out;
}

bool play(pilot::Pilot& p, const Routes& routes, const std::string& last, std::vector<std::string>* visited,
          const Arrival& first_arrival)
{
    constexpr int visits = 32; // rooms entered, the side arena and restarts included
    std::set<std::string> met;
    for (int visit = 0; visit < visits; ++visit) {
        const std::string here = p.room();
        if (visited) visited->push_back(here);
        if (here == last) return true;
        if (first_arrival && met.insert(here).second) {
            if (!first_arrival(p, here)) return false;
            if (p.room() != here) continue; // the restart went back to an earlier room
        }
        const auto it = routes.find(here);
        if (it == routes.end()) {
            p.note_failure(fmt::format("in {}: no route for this room", here));
            return false;
        }
        p.shot(fmt::format("{:02}_{}_arrival", visit, here));
        if (!route::play(p, it->second)) return false;
        for (int i = 0; i < 1800 && p.room() == here; ++i) p.step();
        if (p.room() == here) {
            p.note_failure(fmt::format("in {}: the route ended but the room does not change", here));
            p.shot(fmt::format("{:02}_{}_route_end", visit, here));
            return false;
        }
        p.step(30);
    }
    p.note_failure(fmt::format("in {}: too many rooms without reaching {}", p.room(), last));
    return false;
}

} // namespace mission
