// The vat hall as the tests play it: the real room with the plain test hero, his hits counted and his health
// refilled; the levers pulled, the release run and the body at hand.
#pragma once
#include "combat/player_playable.hpp"
#include "content/toxic/levels/slime_xl_room.hpp"
#include "content/toxic/slime_xl/slime_xl_fight.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class SlimeXlYard : public ::testing::Test {
public:
    static constexpr double health = 50;
    static constexpr double gallery = 400, lower = 688, mid = 1136;
    drive::Harness h;
    rt::Ref<player_playable> hero;
    int hits = 0;
    int level_type_before = 0, mission_before = 0;

    void SetUp() override
    {
        level_type_before = g::level_type, mission_before = g::current_mission;
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::of<test_hero>();
        g::current_mission = 2;
        g::level_type = 3;
        if (g::mission_stats.size() < 3) g::mission_stats.resize(8);
        for (core::Row& r : g::mission_stats)
            if (r.size() < 91) r.resize(91, 0);
        if (g::item_active.size() < 69) g::item_active.resize(69, 0);
        rt::input().release_all();
        h.room("room_slime_xl");
        step();
    }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = g::player_pause = false;
        g::current_mission = mission_before;
        g::level_type = level_type_before;
    }
    void put_hero(double x, double feet)
    {
        hero->x = hero->real_x = x;
        hero->y = hero->real_y = feet - 16;
        hero->v_move = 0;
    }
    void step()
    {
        h.steps(1);
        hero = static_cast<player_playable*>(g::character.first());
        if (hero) {
            if (hero->hp < health) ++hits;
            hero->hp = hero->hp_check = hero->hp_max = health;
        }
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) step();
    }
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) step(), ++n;
        return n;
    }
    toxics_event1* monitor() const { return rt::first<toxics_event1>(); }
    slime_xl* body() const { return rt::first<slime_xl>(); }
    template <class T> std::vector<T*> all() const
    {
        std::vector<T*> found;
        rt::each<T>([&](T& t) { found.push_back(&t); });
        return found;
    }
    /// Strikes a lever as the hero would, standing beside it.
    void pull(lever_active& lever)
    {
        put_hero(lever.x - 24, lever.box().bottom);
        steps(20); // past its guard
        lever.deliver(1, 0);
        steps(6); // it breaks as its flash ends
    }
    void pull_gallery()
    {
        for (auto* l : all<toxics_lever_active1>()) pull(*l);
    }
    void pull_arena()
    {
        for (auto* l : all<toxics_lever_active2>()) pull(*l);
    }
    /// Up to the fight: the release run to the lid's burst and the body out of its marker.
    void open_fight()
    {
        pull_gallery();
        pull_arena();
        ASSERT_TRUE(until([] { return rt::exists<slime_xl>(); }, 1400) < 1400);
    }
    void film(const std::string& name, int frames, int every)
    {
        const auto out = std::filesystem::path(MK_TOXIC_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 2);
    }
};
