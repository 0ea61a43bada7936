// A plain yard for one mansion piece at a time: a floor across a room built in code, a level controller and the
// plain test hero, with no mission or level data behind it.
#pragma once
#include "core/globals.hpp"
#include "world/world_fixture.hpp"

#include <string>

namespace mansion {

class PlainYard : public fixture::Yard {
public:
    static constexpr double ground = 400;

    /// Builds and enters a room `width` px wide and 600 high, its floor at `ground`, the hero at x 200.
    void lay(const std::string& room, int width)
    {
        g::level_type = 0; // a plain yard, whatever a mission test left behind
        g::current_mission = 0;
        g::view_top = 0, g::view_bot = 600, g::view_l = 0, g::view_r = width; // no level data names the yard
        fixture::Plan p(room, width, 600);
        p.wall(0, ground, width, 200).put("game_controller", 32, 16).hero(200, ground - 16);
        p.define();
        enter(room, 30);
    }
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) h.steps(1), ++n;
        return n;
    }
};

} // namespace mansion
