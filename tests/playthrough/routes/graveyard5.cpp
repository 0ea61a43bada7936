// The way through the flooded crypt: from the landing into the great nave, under its middle gallery where the
// cultists come through the wall, along to the torch gallery whose torch is lit and its spirits fought until it
// goes out; through the door it opens into the coffin nave, its dead laid, and on to the bell loft, whose coffins
// are fought off; down to the coffin floor's east end, the cultists' hall fought out and its gate passed, and down
// into the deep east end to the way out. A run from the second start first comes back from the first hall to the
// landing.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/graveyard/levels/graveyard5_arenas.hpp"
#include "monsters/ghost/banshee.hpp"
#include "runtime/world.hpp"

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {
/// The torch that the gallery's arena lies on, stood at and lit with Up.
Goal arena_torch()
{
    return {"the torch gallery's torch", [](pilot::Pilot& p) {
                const auto* arena = rt::first<grave4_event6>();
                if (!arena) return true;
                rt::Ref<ghost_torch> torch{rt::nearest<ghost_torch>(arena->x, arena->y)};
                if (!torch.get() || !p.stand("at the torch", torch.get()->box())) return false;
                for (int i = 0; i < 60 && torch.get() && !torch.get()->on; ++i) p.tap("up", 2);
                if (!torch.get() || !torch.get()->on) p.note_failure("in " + p.room() + ": the torch would not light");
                return torch.get() && torch.get()->on;
            }};
}

/// Nothing alive stands in `area`.
bool none_standing(const rt::Box& area)
{
    bool any = false;
    rt::each<monster>([&](monster& m) {
        any = any || (m.hp > 0 && m.x >= area.left && m.x < area.right && m.y >= area.top && m.y < area.bottom);
    });
    return !any;
}

/// The bell loft's fight, stepping out from under its banshees: one hangs over the loft's floor, and a hero
/// right under it is too close for his upward aim and, going round it to aim from its far side, turns back each
/// time he passes under it. So between rounds of the fight, while he stands under one, he steps to the spot
/// on his side of it from which his aim meets it.
Goal bell_loft_fight()
{
    const auto done = [] { return !rt::exists<grave4_event5>(); };
    const rt::Box loft{4400, 1024, 4896, 1328};
    return {"the bell loft's coffins",
            [done, loft, round = fight_through("the bell loft's coffins", done, loft, 300)](pilot::Pilot& p) {
                for (int i = 0; i < 20000 / 300 && !done(); ++i) {
                    const player* h = p.hero();
                    if (!h) return false;
                    const banshee* over = nullptr;
                    rt::each<banshee>([&](banshee& b) {
                        if (b.hp > 0 && std::abs(b.x - h->x) < 24 && b.y < h->y - 24 && b.y > h->y - 80) over = &b;
                    });
                    if (over) {
                        const rt::Box feet = h->box();
                        const double spot = over->x + (h->x < over->x ? -42 : 42);
                        p.stand("beside the banshee",
                                {static_cast<int>(spot) - 6, feet.top, static_cast<int>(spot) + 6, feet.bottom});
                    }
                    round.reach(p);
                }
                return done() || round.reach(p);
            }};
}
} // namespace

Route graveyard5(bool everything)
{
    Route r;
    r.push_back(door("grave4_door2_1"));
    r.push_back(stand("under the middle gallery", {3300, 780, 3560, 800}));
    r.push_back(stand("up on the middle gallery", {3300, 600, 3560, 624}));
    r.push_back(fight_through("the cultists through the wall", [] { return !rt::exists<grave4_event1>(); },
                              {2688, 0, 4000, 912}));
    r.push_back(door("grave4_door9_1"));
    r.push_back(arena_torch());
    r.push_back(fight_through(
        "the torch gallery's spirits", [] { return !rt::exists<grave4_event6>(); }, {592, 928, 976, 1168}, 20000));
    r.push_back(door("grave4_door10_2"));
    // The coffin nave's dead are laid before the loft: its vampires would fly in over the fight and lead him off.
    r.push_back(stand("the coffin nave's east end", {3960, 1272, 4160, 1296}));
    r.push_back(until(
        "the coffin nave's dead",
        [] {
            return none_standing({3536, 960, 4320, 1296});
        },
        12000));
    // The loft's fight starts once he is past its middle, not on touching it from the west.
    r.push_back(stand("past the bell loft's middle", {4624, 1272, 4720, 1296}));
    // The loft's box stops short of its roof: the apse's dead over it, a screen up, are not his to go after.
    r.push_back(bell_loft_fight());
    r.push_back(door("grave4_door11_2"));
    r.push_back(trigger("grave4_event10"));
    r.push_back(fight_through(
        "the cultists' hall", [] { return !rt::exists<grave4_event10>(); }, {4208, 1472, 4864, 1696}, 20000));
    r.push_back(door("grave4_door_exit"));
    return r;
}

Route graveyard5_from_start2(bool everything)
{
    Route r{door("grave4_door1_2")};
    for (Goal& g : graveyard5(everything)) r.push_back(std::move(g));
    return r;
}

} // namespace mission::routes
