// A works level in the room itself, with the plain test hero: the view's bounds that its arenas and zones write
// are put back after each test, and the helpers its tests share.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "core/global_stats.hpp"
#include "core/music.hpp"
#include "world/world_fixture.hpp"

#include <array>
#include <functional>
#include <vector>

namespace toxic {

class WorksLevel : public fixture::Yard {
public:
    void enter_level(const char* room, int settle = 2)
    {
        saved = {g::view_l, g::view_r, g::view_top, g::view_bot};
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        g::global_stats[core::first_loot_seen] = 1;
        g::current_mission = 2;
        enter(room, settle);
    }
    // The arenas and zones write the view's bounds, which would hold the camera in the next test's room.
    void TearDown() override
    {
        g::view_l = saved[0], g::view_r = saved[1], g::view_top = saved[2], g::view_bot = saved[3];
        g::monster_pause = false;
        Yard::TearDown();
    }
    std::array<double, 4> saved{};
    template <class T> T& the() { return *rt::first<T>(); }
    /// Takes every monster and marker out of the room, so that an arena's waits are met at once.
    static void sweep()
    {
        std::vector<rt::Ref<>> all;
        rt::each<monster>([&](monster& m) { all.emplace_back(&m); });
        rt::each<monster_appear>([&](monster_appear& m) { all.emplace_back(&m); });
        for (auto& r : all)
            if (auto* m = r.get(); m && m->is<slime>()) static_cast<slime*>(m)->drop_parts = false;
        for (auto& r : all) r.destroy();
    }
};

} // namespace toxic
