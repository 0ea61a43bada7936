// The combat yard for any of the six heroes: the real game headless with the artifacts of the case equipped, the
// hero on the ground at x 100, a level controller for the pause menu and quick-saves, and a dummy monster that
// stands where it is put and only takes blows.
#pragma once
#include "combat/core_link.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "core/game_controller.hpp"
#include "core/progress_tables.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

/// A still monster on the cultist's art that takes hits and does nothing else but what an elite kind adds.
struct yard_dummy : monster {
    yard_dummy() { sprite = rt::Sprite::find("spr_cultist1_walk"); }
    void on_create() override
    {
        monster::on_create();
        hp = hp_max = 50;
        ult_charge = 1;
        elite_create(); // an elite marker under it makes it an elite
    }
};

namespace hero_yard {

inline const char* const all_heroes[] = {"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"};

class Yard {
public:
    drive::Harness h;

    /// Enters the yard with `hero` and the artifacts listed equipped (all others off).
    void enter(const std::string& hero, std::initializer_list<int> artifacts = {})
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::item_active.assign(core::artifact_count, 0);
        for (int a : artifacts) g::item_active[static_cast<std::size_t>(a)] = 1;
        g::character = rt::Class::find(hero);
        rt::input().release_all();
        rt::world().clear(); // a hero kept from an earlier entry took its artifacts when it was made
        h.room("room_combat_test");
        h.run_line("view 0 72");
        rt::Layer players = rt::layer_or_create("Players", 50);
        auto* c = rt::create<game_controller>(0, 0, players);
        c->on_room_start();
        put(100, 224);
    }
    void leave() { g::character = {}; }

    /// The hero in play, or none; looked up anew, since a quick-load puts a copy in its place.
    player* hero() const
    {
        rt::Instance* i = g::character ? g::character.first() : nullptr;
        return i && i->is<player>() ? static_cast<player*>(i) : nullptr;
    }
    /// The hero as the family or class a test reads; it throws when the hero in play is something else.
    template <class T> T& as() const
    {
        player* p = hero();
        if (!p || !p->is<T>()) throw std::runtime_error("the hero in play is not of the family the test reads");
        return *static_cast<T*>(p);
    }
    void put(double x, double y)
    {
        player* p = hero();
        if (!p) return;
        p->x = p->real_x = x;
        p->y = p->real_y = y;
        p->v_move = 0;
        h.steps(20);
    }
    yard_dummy* dummy(double x, double y = 223, double hp = 50)
    {
        auto* m = static_cast<yard_dummy*>(h.spawn("yard_dummy", x, y, "Monsters"));
        m->hp = m->hp_max = hp;
        return m;
    }
    void hold_for(const std::string& key, int n)
    {
        h.hold(key);
        h.steps(n);
        h.release(key);
    }
    /// Steps until `done` holds or `limit` steps have passed; the steps taken, or -1.
    template <class F> int until(F done, int limit)
    {
        for (int n = 0; n < limit; ++n) {
            if (done()) return n;
            h.steps(1);
        }
        return done() ? limit : -1;
    }
};

} // namespace hero_yard
