// A plain yard for the graveyard's monsters and pieces: a floor across a room built in code, walls at both ends,
// a level controller and the plain test hero, with no mission or level data behind it.
#pragma once
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "runtime/world.hpp"
#include "world/world_fixture.hpp"

#include <string>

namespace grave {

class GraveYard : public fixture::Yard {
public:
    static constexpr double ground = 400;

    /// Builds and enters a room `width` px wide and 600 high, its floor at `ground`, the hero at `hero_x`; the view
    /// may not go right of `view_r` (the room's width when 0).
    template <class F> void lay(const std::string& room, int width, double hero_x, F&& more, int view_r = 0)
    {
        g::level_type = 0;
        g::current_mission = 0;
        g::view_top = 0, g::view_bot = 600, g::view_l = 0, g::view_r = view_r ? view_r : width;
        fixture::Plan p(room, width, 600);
        p.wall(0, ground, width, 200).wall(0, 0, 16, ground).wall(width - 16, 0, 16, ground);
        p.put("game_controller", 32, 16).hero(hero_x, ground - 16);
        more(p);
        p.define();
        enter(room, 30);
    }
    void lay(const std::string& room, int width = 1600, double hero_x = 200)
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
    /// A T (a monster or any marker of one) with its feet on the ground, facing `side`.
    template <class T> T& stand(double x, double side = 1)
    {
        return make<T>(x, standing_on(rt::Class::of<T>(), ground), side);
    }
    template <class T> T& make(double x, double y, double side = 1)
    {
        return *static_cast<T*>(
            rt::Class::of<T>().create(x, y, monsters(), [&](rt::Instance& fresh) { fresh.xscale = side; }));
    }
    /// Stands the hero with its feet on the ground at x.
    void hero_at(double x) { put(x, ground - 16); }
};

} // namespace grave
