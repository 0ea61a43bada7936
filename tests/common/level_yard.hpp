// The yards that play the game's own rooms with the plain test hero: what every test of them sets up and puts
// back, the level rooms' form and the boss rooms' form, both counting the hero's hits and filling his health up
// after each step.
#pragma once
#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "drive/harness.hpp"
#include "runtime/world.hpp"
#include "step_until.hpp"
#include "test_hero.hpp"
#include "world/exit_door.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

/// The real game headless, the plain test hero the one the next room places, no start further in, his health
/// kept up by each step. The view's bounds are put back after each test: an arena or a zone writes them, and they
/// would hold the camera in the next test's room.
class LevelYard : public ::testing::Test {
public:
    static constexpr double health = 50;
    drive::Harness h;
    int hits = 0;

    void SetUp() override
    {
        bounds = {g::view_l, g::view_r, g::view_top, g::view_bot};
        prepare_test_hero();
        g::mid_start = {};
    }
    void TearDown() override
    {
        g::character = {};
        g::mid_start = {};
        g::monster_pause = g::player_pause = false;
        g::view_l = bounds[0], g::view_r = bounds[1], g::view_top = bounds[2], g::view_bot = bounds[3];
    }
    /// One step of the game; a hit the hero took is counted and his health filled up again.
    virtual void step() = 0;
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    /// Steps until the test holds or the limit runs out; the steps taken.
    template <class F> int until(F done, int limit)
    {
        return fixture::step_until([&] { step(); }, done, limit);
    }
    template <class T> static std::vector<T*> all()
    {
        std::vector<T*> found;
        rt::each<T>([&](T& t) { found.push_back(&t); });
        return found;
    }

private:
    std::array<double, 4> bounds{};
};

/// Stands a hero with his feet on the line given, at rest.
inline void stand(player& hero, double x, double feet) { place_hero(hero, x, feet - 16); }

/// A level room with the plain test hero kept at full health, the hits he takes counted: entering it, and
/// standing him anywhere in it.
class RoomYard : public LevelYard {
public:
    /// Loads a room and lets it settle; his arrival with the test hero's single point is no hit.
    void enter(const std::string& room, int settle = 3)
    {
        h.room(room);
        for (int i = 0; i < settle; ++i) h.steps(1), refill();
    }
    player_playable* hero() { return static_cast<player_playable*>(g::character.first()); }
    void put_hero(double x, double feet) { stand(*hero(), x, feet); }
    void step() override
    {
        h.steps(1);
        if (refill()) ++hits;
    }
    rt::Instance* named(const char* cls) { return rt::Class::find(cls).first(); }
    /// Every door of the room that leads within it puts the hero on a floor, clear of `Rock`, inside the view it
    /// opens; the number of such doors.
    template <class Rock = wall> static int check_arrivals()
    {
        int doors = 0;
        rt::each<exit_door>([&](exit_door& d) {
            if (d.dest_x < 0) return; // the way on to the next room
            ++doors;
            SCOPED_TRACE(d.cls().name());
            const double x = d.dest_x, y = d.dest_y; // the hero's origin: 14 x 30, feet 16 below
            EXPECT_EQ(rt::collision_rectangle<Rock>(x - 7, y - 14, x + 6, y + 15), nullptr) << "not in a wall";
            EXPECT_TRUE(rt::collision_rectangle<Rock>(x - 7, y + 16, x + 6, y + 16) ||
                        rt::collision_rectangle<platform>(x - 7, y + 16, x + 6, y + 16))
                << "on a floor";
            EXPECT_GE(x - 7, d.camera_view_l);
            EXPECT_LE(x + 7, d.camera_view_r);
            EXPECT_GE(y - 14, d.camera_view_top);
            EXPECT_LE(y + 16, d.camera_view_bot);
        });
        return doors;
    }

private:
    /// Fills the hero's health up again; whether he had lost any.
    bool refill()
    {
        player_playable* p = hero();
        if (!p) return false;
        const bool hurt = p->hp < health;
        p->hp = p->hp_check = p->hp_max = health;
        return hurt;
    }
};

/// A boss's rooms as the tests play them: entered as a level of its mission, the hero's hits counted and his
/// health filled up again after every step, no artifact worn. Film strips and pictures go to the folder given.
class BossYard : public LevelYard {
public:
    rt::Ref<player_playable> hero; // found again after each step: a quick-load makes a new one
    int clock = 0;                 // steps since the room was entered

    BossYard(int mission, std::filesystem::path shots) : mission(mission), shots(std::move(shots)) {}

    void SetUp() override
    {
        LevelYard::SetUp();
        level_type_before = g::level_type, mission_before = g::current_mission;
        g::current_mission = mission;
        g::level_type = 3;
        if (g::mission_stats.size() < 8) g::mission_stats.resize(8);
        for (core::Row& r : g::mission_stats)
            if (r.size() < 91) r.resize(91, 0);
        if (g::item_active.size() < 69) g::item_active.resize(69, 0);
        std::fill(g::item_active.begin(), g::item_active.end(), 0);
    }
    void TearDown() override
    {
        std::fill(g::item_active.begin(), g::item_active.end(), 0);
        g::current_mission = mission_before;
        g::level_type = level_type_before;
        LevelYard::TearDown();
    }
    /// Loads a room and takes the hero it made; his arrival with the test hero's single point is no hit.
    void enter(const std::string& room)
    {
        h.room(room);
        clock = 0;
        const int before = hits;
        step();
        hits = before;
        ASSERT_TRUE(hero);
    }
    void put_hero(double x, double feet)
    {
        if (hero) stand(*hero, x, feet);
    }
    void step() override
    {
        advance();
        if (hero) {
            if (hero->hp < health) ++hits;
            hero->hp = hero->hp_check = hero->hp_max = health;
        }
    }
    /// Steps until the clock since entering the room shows `at`.
    void at_clock(int at)
    {
        while (clock < at) step();
    }
    void film(const std::string& name, int frames, int every)
    {
        std::filesystem::create_directories(shots);
        h.film(shots / name, frames, every, 2);
    }
    void shot(const std::string& name)
    {
        std::filesystem::create_directories(shots);
        h.screenshot(shots / name, 3);
    }

protected:
    /// One step of the game and of the clock, the hero found again.
    void advance()
    {
        h.steps(1);
        ++clock;
        hero = static_cast<player_playable*>(g::character.first());
    }

private:
    int mission;
    std::filesystem::path shots;
    int level_type_before = 0, mission_before = 0;
};

} // namespace fixture
