// The texts built from the baked language files, with the fonts loaded, and a stand-in for the neighbours the
// windows talk to: menu input by hand, a progress table and a save counter.
#pragma once
#include "runtime/data.hpp"
#include "runtime/runtime.hpp"
#include "runtime/world.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/neighbours.hpp"
#include "text/tables/artifact_text.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"

#include <gtest/gtest.h>

#include <map>

namespace texts_test {

inline void build_texts()
{
    static bool done = false;
    if (done) return;
    txt::load_text_files(rt::find_data_dir() / "text");
    txt::global_text();
    txt::mission_text();
    txt::artifact_text();
    txt::set_fonts();
    done = true;
}

/// What the windows ask of the game, recorded.
struct Game {
    static inline bool confirm = false, back = false, up = false, down = false;
    static inline std::map<int, double> stats;
    static inline int saves = 0, guard_sets = 0, guard_clears = 0, releases = 0, fades = 0;
    static inline std::vector<int> achievements;
    static void wire()
    {
        confirm = back = up = down = false;
        stats.clear();
        saves = guard_sets = guard_clears = releases = fades = 0;
        achievements.clear();
        auto& n = txt::neighbours();
        n.menu_confirm = [] { return confirm; };
        n.menu_back = [] { return back; };
        n.menu_up = [] { return up; };
        n.menu_down = [] { return down; };
        n.stat = [](int e) { return stats.contains(e) ? stats[e] : 0.0; };
        n.set_stat = [](int e, double v) { stats[e] = v; };
        n.save = [] { ++saves; };
        n.achievement = [](int id) { achievements.push_back(id); };
        n.set_pause_guard = [](bool on) { ++(on ? guard_sets : guard_clears); };
        n.release_save_slots = [] { ++releases; };
        n.fade_out = [] { ++fades; };
        n.run_finds = [] { return txt::RunFinds{120, 3, {1, 3}}; };
        n.lvl_get_name = [](rt::Room) { return g::mission_levels[static_cast<std::size_t>(g::translation)][1][3]; };
    }
};

} // namespace texts_test
