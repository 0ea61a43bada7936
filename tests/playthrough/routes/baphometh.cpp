// The catacombs down to the Overseer: the knights' aisle, the four candles lit by a hero who carries the Ritual
// Candles (the fourth ends the ghost below), then either the lever on the west landing, which drops him to the
// chapel's door, or the hole the ghost guarded, the middle hall and the seam into the lower hall, along to the
// enhanced chapel's door. In either chapel the Overseer is fought until it is gone; the enhanced one leaves the
// soul to take before its exit opens.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/graveyard/baphometh/baphometh.hpp"
#include "content/graveyard/levels/baphometh_intro.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "runtime/world.hpp"
#include "world/collectibles.hpp"

#include <algorithm>

namespace mission::routes {

using namespace route;

namespace {
/// The two death knights of the crypt's aisle: their guards turn shots away but for their swings, so he goes
/// down into the aisle where they come at him and cut, and fights them there until both have fallen.
Goal knights()
{
    return {"the knights' aisle", [](pilot::Pilot& p) {
                if (!rt::exists<death_knight>()) return true;
                const auto fallen = [] { return !rt::exists<death_knight>(); };
                for (int round = 0; round < 24 && !fallen(); ++round) {
                    // Up to the nearest, on the side it faces, close enough that it cuts.
                    const death_knight* k = rt::nearest<death_knight>(p.hero()->x, p.hero()->y);
                    const double side = k->xscale < 0 ? -1 : 1;
                    const int at = static_cast<int>(std::clamp(k->x + side * 56, 416.0, 704.0));
                    p.stand("before a death knight", rt::Box{at - 8, 176, at + 8, 208});
                    p.wait_until("a death knight fallen", fallen, 600);
                }
                if (!fallen()) p.note_failure("in " + p.room() + ": the knights still stand");
                return fallen();
            }};
}

/// Each candle that still offers its light, stood at and lit with Up; nothing when the hero carries no Ritual
/// Candle, since then none offers.
Goal ghost_candles()
{
    return {"the ghost candles",
            [](pilot::Pilot& p) { return use_slots(p, "a ghost candle", rt::Class::of<grave_ghost_candle>()); }};
}

/// East along the middle hall until the seam has taken him on into the lower hall, the way a player walks it.
Goal seam()
{
    return {"the seam into the lower hall", [](pilot::Pilot& p) {
                const auto through = [&] { return p.hero() && p.hero()->y > 700; };
                p.hold_keys({.dir = 1});
                for (int i = 0; i < 400 && !through(); ++i) p.step();
                p.let_go();
                if (!through()) p.note_failure("in " + p.room() + ": the seam never took him into the lower hall");
                return through();
            }};
}

/// The Overseer, once its circle has called it up, fought until `done` (by default, until it is gone).
Goal overseer(std::function<bool()> done = [] { return !rt::exists<::baphometh>(); })
{
    return {"the Overseer", [done](pilot::Pilot& p) {
                if (!until(
                         "the summoning", [] { return rt::exists<::baphometh>(); }, 900)
                         .reach(p))
                    return false;
                return boss("the Overseer", "baphometh", done).reach(p);
            }};
}
} // namespace

Route baphometh_intro(bool everything)
{
    Route r;
    r.push_back(knights());
    r.push_back(ghost_candles());
    r.push_back(gold("the catacombs' gold"));
    if (everything) {
        // With the ghost gone its hole is free: down through the middle hall and the seam.
        r.push_back(until(
            "the ghost gone", [] { return !rt::exists<graveb_ghost>(); }, 120));
        r.push_back(silver(9)); // at the middle hall's west end
        r.push_back(stand("the middle hall", rt::Box{960, 608, 1120, 656}));
        r.push_back(seam());
        r.push_back(door("graveb_door_elite"));
        return r;
    }
    r.push_back(stand("the west landing", rt::Box{96, 240, 160, 288}));
    r.push_back(strike("graveb_lever1"));
    r.push_back(door("graveb_door_arena"));
    return r;
}

namespace {
/// Either chapel: the Overseer fought until it is gone; in the enhanced one the soul that shows then is taken;
/// then out by the exit once it opens.
Route chapel(bool enhanced)
{
    Route r;
    r.push_back(overseer());
    if (enhanced) {
        r.push_back(until(
            "the soul", [] { return rt::exists<bonus_soul>() || door_open("grave_door_exitb"); }, 900));
        r.push_back(
            {"the soul", [](pilot::Pilot& p) { return !rt::exists<bonus_soul>() || take("bonus_soul").reach(p); }});
    }
    r.push_back(until(
        "the way on", [] { return door_open("grave_door_exitb"); }, 900));
    r.push_back(door("grave_door_exitb"));
    return r;
}
} // namespace

Route baphometh_intro_chased()
{
    Route r;
    r.push_back(knights());
    // Down the shaft to its foot, which wakes the ghost (a leap that drifts west on the way down lands out of
    // its hearing and leaves it asleep over the hole), and straight on west up the steps away from it.
    r.push_back(stand("the shaft's foot", rt::Box{904, 400, 928, 432}));
    r.push_back(stand("the west landing", rt::Box{96, 240, 160, 288}));
    r.push_back(until(
        "the ghost gone by", [] { return !rt::exists<graveb_ghost>(); }, 1800));
    r.push_back(strike("graveb_lever1"));
    r.push_back(door("graveb_door_arena"));
    return r;
}

Route baphometh(bool) { return chapel(false); }

Goal overseer_hurt()
{
    return overseer([] {
        const ::baphometh* b = rt::first<::baphometh>();
        return !b || b->hp <= 0.9 * b->hp_max;
    });
}

Route baphometh_elite(bool) { return chapel(true); }

} // namespace mission::routes
