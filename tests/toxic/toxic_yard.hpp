// A plain yard for the chemical works' pieces: a floor across a room built in code, a level controller and the
// plain test hero, with no mission or level data behind it.
#pragma once
#include "core/globals.hpp"
#include "runtime/world.hpp"
#include "world/world_fixture.hpp"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toxic {

class ToxicYard : public fixture::Yard {
public:
    static constexpr double ground = 400;
    /// Holes in the floor, left edge and width, for the next `lay`.
    std::vector<std::pair<double, double>> gaps;

    /// Builds and enters a room `width` px wide and 600 high, its floor at `ground`, the hero at `hero_x`.
    template <class F> void lay(const std::string& room, int width, double hero_x, F&& more)
    {
        g::level_type = 0;
        g::current_mission = 0;
        g::view_top = 0, g::view_bot = 600, g::view_l = 0, g::view_r = width;
        fixture::Plan p(room, width, 600);
        double from = 0;
        for (const auto& [left, w] : gaps) {
            p.wall(from, ground, left - from, 200);
            from = left + w;
        }
        p.wall(from, ground, width - from, 200).put("game_controller", 32, 16).hero(hero_x, ground - 16);
        more(p);
        p.define();
        enter(room, 30);
    }
    void lay(const std::string& room, int width, double hero_x = 200)
    {
        lay(room, width, hero_x, [](fixture::Plan&) {});
    }
    template <class F> int until(F done, int limit)
    {
        int n = 0;
        while (!done() && n < limit) h.steps(1), ++n;
        return n;
    }
    rt::Layer monsters() { return rt::layer_or_create("Monsters", 60); }
};

/// Counts the instances of a class that ever existed while it watched, step by step.
template <class T> struct Tally {
    std::set<rt::Id> seen;
    void look()
    {
        rt::each<T>([&](T& t) { seen.insert(t.id()); });
    }
    int count() const { return static_cast<int>(seen.size()); }
};

} // namespace toxic
