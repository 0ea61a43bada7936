// The works' level rooms through the driver, with the plain test hero kept at full health: entering one, putting
// the hero somewhere, and where each of its doors leads.
#pragma once
#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "world/exit_door.hpp"

#include <gtest/gtest.h>

#include <string>

namespace toxic {

class WorksRoom : public ::testing::Test {
public:
    drive::Harness h;
    double bounds[4] = {};

    void SetUp() override
    {
        bounds[0] = g::view_l, bounds[1] = g::view_r, bounds[2] = g::view_top, bounds[3] = g::view_bot;
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::mid_start = {};
        g::character = rt::Class::of<test_hero>();
        rt::input().release_all();
    }
    void TearDown() override
    {
        g::character = {};
        g::mid_start = {};
        g::monster_pause = false;
        g::view_l = bounds[0], g::view_r = bounds[1], g::view_top = bounds[2], g::view_bot = bounds[3];
    }
    void enter(const std::string& room, int settle = 3)
    {
        h.room(room);
        steps(settle);
    }
    player_playable* hero() { return static_cast<player_playable*>(g::character.first()); }
    void put_hero(double x, double feet)
    {
        player_playable* p = hero();
        p->x = p->real_x = x;
        p->y = p->real_y = feet - 16;
        p->v_move = 0;
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            h.steps(1);
            if (player_playable* p = hero()) p->hp = p->hp_check = p->hp_max = 50;
        }
    }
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
