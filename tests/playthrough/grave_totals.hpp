// The graveyard rooms' full-clear walk: a hero who springs every trap and fights every arena through, then walks
// every corner of the room striking down what is left.
#pragma once
#include "combat/monster_activator.hpp"
#include "combat/score_ui.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "world/level_totals.hpp"
#include "world/world_fixture.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace grave {

class CemeteryTotals : public fixture::Yard {
public:
    virtual const char* room() const { return "room_graveyard1"; }
    void SetUp() override
    {
        Yard::SetUp();
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        g::global_stats[core::first_loot_seen] = 1;
        g::global_stats[core::attack_help_shown] = 1;
        g::current_mission = 3;
        score_numbers();
        enter(room(), 60);
        g::current_score = g::current_kills = 0;
    }
    void TearDown() override
    {
        g::monster_pause = false;
        Yard::TearDown();
    }
    /// Steps with the hero held at (x, feet), striking down what comes, while `waiting` holds.
    bool fight(const std::function<bool()>& waiting, double x, double feet, int limit = 30000)
    {
        for (int i = 0; i < limit && waiting() && rt::exists<test_hero>(); ++i) {
            if (i % 10 == 0) fixture::cut_down(), smash_coffins(), put(x, feet - 16);
            hero().hp = hero().hp_check = hero().hp_max = 1000;
            h.steps(1);
        }
        return !waiting();
    }
    /// The standing coffins are struck down with the monsters.
    static void smash_coffins()
    {
        rt::each<grave_coffin>([](grave_coffin& c) {
            if (c.hp > 0) c.deliver(1000, breakable::plain);
        });
    }
    template <class T> static bool running() { return rt::exists<T>(); }
    void sweep()
    {
        camera().follow_player = false;
        const int width = rt::world().room_width(), height = rt::world().room_height();
        for (int pass = 0; pass < 2; ++pass)
            for (int top = 0; top < height; top += 108)
                for (int left = 0; left < width; left += 192) {
                    // Only open air: a hero put in rock is pushed out, sometimes into harm.
                    if (rt::collision_rectangle<wall>(left + 88, top + 38, left + 104, top + 70)) continue;
                    for (int i = 0; i < 40; ++i) {
                        rt::view().x = std::min(left, width - 384), rt::view().y = std::min(top, height - 216);
                        if (i % 10 == 0) fixture::cut_down(), smash_coffins();
                        if (!rt::exists<test_hero>()) {
                            ADD_FAILURE() << "the hero was lost at " << left + 96 << ", " << top + 54;
                            return;
                        }
                        if (i == 0) put(left + 96, top + 54); // and he drops to the floor below, as one walking it
                        hero().hp = hero().hp_check = hero().hp_max = 1000;
                        h.steps(1);
                    }
                }
    }
    /// After the sweep: nothing asleep or standing, and the score with what is left to pick up and the kills are
    /// the level's, the score with 2 per cent to spare.
    static void expect_totals(double score, double kills)
    {
        rt::each<monster_appear>(
            [](monster_appear& m) { ADD_FAILURE() << "asleep: " << m.cls().name() << " at " << m.x; });
        rt::each<monster>([](monster& m) { ADD_FAILURE() << "standing: " << m.cls().name() << " at " << m.x; });
        const double loot = fixture::loot_worth();
        std::printf("%s: score %.0f (%.0f taken, %.0f left to pick up), kills %.0f\n",
                    rt::world().room().name().c_str(), g::current_score + loot, g::current_score, loot,
                    g::current_kills);
        EXPECT_GE(g::current_score + loot, score);
        EXPECT_LE(g::current_score + loot, score * 1.02);
        EXPECT_EQ(g::current_kills, kills);
    }
};

} // namespace grave
