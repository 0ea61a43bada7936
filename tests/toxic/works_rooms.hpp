// The works' level rooms through the driver, with the plain test hero kept at full health: entering one, putting
// the hero somewhere, and where each of its doors leads.
#pragma once
#include "combat/terrain_classes.hpp"
#include "effects/particles/builders.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"
#include "world/exit_door.hpp"

namespace toxic {

class WorksRoom : public fixture::RoomYard {
public:
    rt::Instance* named(const char* cls) { return rt::Class::find(cls).first(); }
    exit_door& door(const char* name)
    {
        rt::Instance* i = named(name);
        EXPECT_NE(i, nullptr) << name;
        return static_cast<exit_door&>(*i);
    }
    /// Every door of the room that leads within it puts the hero on a floor, clear of rock, inside the view it
    /// opens; the number of such doors.
    static int check_arrivals()
    {
        int doors = 0;
        rt::each<exit_door>([&](exit_door& d) {
            if (d.dest_x < 0) return; // the way on to the next room
            ++doors;
            SCOPED_TRACE(d.cls().name());
            const double x = d.dest_x, y = d.dest_y; // the hero's origin: 14 x 30, feet 16 below
            EXPECT_EQ(rt::collision_rectangle<wall>(x - 7, y - 14, x + 6, y + 15), nullptr) << "not in a wall";
            EXPECT_TRUE(rt::collision_rectangle<wall>(x - 7, y + 16, x + 6, y + 16) ||
                        rt::collision_rectangle<platform>(x - 7, y + 16, x + 6, y + 16))
                << "on a floor";
            EXPECT_GE(x - 7, d.camera_view_l);
            EXPECT_LE(x + 7, d.camera_view_r);
            EXPECT_GE(y - 14, d.camera_view_top);
            EXPECT_LE(y + 16, d.camera_view_bot);
        });
        return doors;
    }
};

} // namespace toxic
