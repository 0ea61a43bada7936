// A room's own run started as the whole mission's run comes into it: through the way out of the room before it,
// the same few steps after the change of room, and the room's luck drawn afresh as the long runs draw it. A route
// that crosses the room from such a start crosses it in the whole run too (save what the hero carries in).
#pragma once
#include "journey.hpp"
#include "mission.hpp"

#include "combat/player.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <gtest/gtest.h>

#include <string>

namespace journey {

class Arrival : public Journey {
protected:
    /// The luck the whole runs of the mission are fitted to.
    std::uint64_t fitted_luck() const override { return 3; }

    /// Hero `hero_index` set down on the door of class `door` in room `from` of mission `mission`, through it and
    /// into `into`, as the whole run leaves the room by its route's last goal.
    void arrive(int hero_index, const std::string& from, const std::string& door, const std::string& into, int mission)
    {
        ASSERT_NO_FATAL_FAILURE(into_room(hero_index, from, -1, mission));
        ASSERT_NO_FATAL_FAILURE(through(from, door, into));
    }
    /// From anywhere in room `from`, set down on its door of class `door`, and through it into `into`.
    void through(const std::string& from, const std::string& door, const std::string& into)
    {
        rt::Instance* way = rt::Class::find(door).first();
        ASSERT_NE(way, nullptr) << door;
        player* hero = the_hero();
        const rt::Box b = way->box();
        hero->x = hero->real_x = (b.left + b.right) / 2;
        hero->y = hero->real_y = b.bottom - 16;
        ASSERT_NO_FATAL_FAILURE(arrive_by(from, {route::door(door)}, into));
    }

    /// From the room the hero is in (`from`) by `way` into `into`, as the whole run goes on: the luck of `into`
    /// drawn afresh once it is there.
    void arrive_by(const std::string& from, route::Route way, const std::string& into)
    {
        const mission::Routes routes{{from, std::move(way)}};
        ASSERT_TRUE(mission::play(*p, routes, into)) << p->failure();
        ASSERT_EQ(room(), into);
        fresh_luck(into);
    }
};

} // namespace journey
