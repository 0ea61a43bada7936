// The dragon's pit as the tests play it: the plain test hero, his hits counted and his health refilled, the
// rig's parts at hand.
#pragma once
#include "combat/artifacts.hpp"
#include "combat/player_playable.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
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

namespace grave {

class DragonYard : public ::testing::Test {
public:
    static constexpr double health = 50;
    static constexpr double ground = 192; // the pit's floor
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
        g::current_mission = 3;
        g::level_type = 3;
        if (g::mission_stats.size() < 4) g::mission_stats.resize(8);
        for (core::Row& r : g::mission_stats)
            if (r.size() < 91) r.resize(91, 0);
        if (g::item_active.size() < 69) g::item_active.resize(69, 0);
        std::fill(g::item_active.begin(), g::item_active.end(), 0);
        rt::input().release_all();
    }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = g::player_pause = false;
        g::current_mission = mission_before;
        g::level_type = level_type_before;
    }
    void enter(const std::string& room = "room_bone_dragon")
    {
        h.room(room);
        step();
        ASSERT_TRUE(hero);
    }
    void put_hero(double x, double feet = ground)
    {
        if (!hero) return;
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
    /// Steps until the fight has begun: the roar is over and the control hands out its first pattern.
    void until_fight()
    {
        until([&] { return control() && control()->started; }, 900);
        ASSERT_TRUE(control() && control()->started);
    }
    bonedragon_head* head() const { return rt::first<bonedragon_head>(); }
    bonedragon_ribs* ribs() const { return rt::first<bonedragon_ribs>(); }
    bonedragon_control* control() const { return rt::first<bonedragon_control>(); }
    template <class T> std::vector<T*> all() const
    {
        std::vector<T*> v;
        rt::each<T>([&](T& t) { v.push_back(&t); });
        return v;
    }
    void film(const std::string& name, int frames, int every)
    {
        const auto out = std::filesystem::path(MK_GRAVEYARD_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 2);
    }
};

} // namespace grave
