// A player for the training courses: walks, fights and uses each hero's moves through the keyboard, section by
// section, deciding only from what the screen would tell him (where the hero, the targets and the doors are).
#pragma once
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <cmath>
#include <iostream>
#include <string>

namespace course {

constexpr double section = 384;

struct Runner {
    drive::Harness& h;
    int budget = 0; // steps spent

    player* hero() const { return rt::first<player>(); }
    std::string room() const { return rt::world().room().name(); }

    void step(int n = 1)
    {
        h.steps(n);
        budget += n;
    }
    void tap(const char* key, int after = 1)
    {
        h.press(key);
        step(after);
    }
    /// Walks until the hero's x is within 3 px of `x`; false when he got stuck.
    bool walk_to(double x, int limit = 600)
    {
        for (int i = 0; i < limit; ++i) {
            player* p = hero();
            if (!p) return false;
            const double d = x - p->x;
            if (std::abs(d) < 3) {
                h.release("left");
                h.release("right");
                step(2);
                return true;
            }
            h.release(d > 0 ? "left" : "right");
            h.hold(d > 0 ? "right" : "left");
            step();
        }
        h.release("left");
        h.release("right");
        return false;
    }
    void face(int dir)
    {
        player* p = hero();
        if (p && p->facing() != dir) {
            h.hold(dir > 0 ? "right" : "left");
            step(1);
            h.release(dir > 0 ? "right" : "left");
            step(1);
        }
    }
    int section_of_view() const { return static_cast<int>(rt::view().x / section); }
    /// The door of the section in view.
    exit_door* door_here() const
    {
        exit_door* found = nullptr;
        const rt::View& v = rt::view();
        rt::each<exit_door>([&](exit_door& d) {
            if (!found && d.x >= v.x && d.x < v.right()) found = &d;
        });
        return found;
    }
    bool door_open() const
    {
        const exit_door* d = door_here();
        return d && d->active;
    }
    /// Through the open door of this section: into the next section, or out of the room.
    bool go_through()
    {
        exit_door* d = door_here();
        if (!d) {
            std::cerr << "no door in view " << rt::view().x << " in " << room() << "\n";
            return false;
        }
        const std::string before = room();
        const double left = rt::view().x, door_x = d->x;
        const bool door_active = d->active;
        if (!walk_to(d->x + 16)) {
            std::cerr << "could not reach door " << d->x << ", hero at " << (hero() ? hero()->x : -1) << "\n";
            h.screenshot("/tmp/hubshots/stuck.png", 2);
            return false;
        }
        for (int i = 0; i < 240; ++i) {
            h.hold("up");
            step();
            if (room() != before || rt::view().x != left) break;
        }
        h.release("up");
        step(30);
        const bool moved = room() != before || rt::view().x != left;
        if (!moved && hero())
            std::cerr << "stuck at door " << door_x << " (active " << door_active << "), hero at " << hero()->x << ","
                      << hero()->y << " view " << rt::view().x << " in " << room() << " after " << budget << "\n";
        return moved;
    }
    /// Keeps using `move` on the section's target, from `stand_off` px to its left, until the door opens.
    template <class Move> bool fight(Move move, double stand_off = 34, int limit = 2400)
    {
        const double left = rt::view().x;
        walk_to(left + 200 - stand_off);
        face(+1);
        for (int used = 0; used < limit && !door_open(); used += 10) {
            move();
            step(10);
        }
        return door_open();
    }
    /// Waits on the section's Wrath dispenser until the bar holds `amount`.
    bool gather_wrath(double amount)
    {
        walk_to(rt::view().x + 150);
        for (int i = 0; i < 1500; ++i) {
            if (hero() && hero()->ult_charge >= amount) return true;
            step();
        }
        return false;
    }
    void attack() { tap("x"); }
    void charged()
    {
        h.hold("x");
        step(70);
        h.release("x");
    }
};

} // namespace course
