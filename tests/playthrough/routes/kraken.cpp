// The kraken's waterway: the front heads' eyes struck whenever they open, the rest of the kraken fought as it
// comes, then the big head's two eyes each time it opens them, keeping clear of its mouth while it sucks, until it
// has sunk and the fade has taken the hero to the victory.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/town/kraken/kraken.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <optional>

namespace mission::routes {

using namespace route;

namespace {
/// One of the big head's eyes while it is open.
kraken_eye_big* big_eye()
{
    kraken_eye_big* found = nullptr;
    rt::each<kraken_eye_big>([&](kraken_eye_big& e) {
        if (!found && e.visible && e.hp > 0 && e.state != 4) found = &e;
    });
    return found;
}

/// The big head opening its mouth or sucking: its pull drags the hero in to be eaten.
const kraken_head_big* sucking()
{
    const kraken_head_big* b = rt::first<kraken_head_big>();
    return b && b->active &&
                   (b->state == kraken_head_big::suck || (b->state == kraken_head_big::mouth && !b->mouth_open))
               ? b
               : nullptr;
}

/// Where to go when the raft under the hero has gone under: the middle of the nearest raft still up (the water
/// keeps setting him back on the sunk one, the last he stood on), or nothing while his own raft stands.
std::optional<double> raft_to_reach(const player& h)
{
    const kraken_platform1* under = nullptr;
    rt::each<kraken_platform1>([&](const kraken_platform1& r) {
        if (h.x >= r.x && h.x < r.x + 32) under = &r;
    });
    if (!under || under->y <= under->ystart + 1) return std::nullopt;
    std::optional<double> best;
    rt::each<kraken_platform1>([&](const kraken_platform1& r) {
        const double mid = r.x + 16;
        if (r.y <= r.ystart + 1 && (!best || std::abs(mid - h.x) < std::abs(*best - h.x))) best = mid;
    });
    return best;
}
} // namespace

Route kraken()
{
    return {{"the kraken", [](pilot::Pilot& p) {
                 const auto left = [&p] { return p.room() != "room_kraken"; };
                 // The front eyes are the kraken's only soft parts until the big head rises, drawn behind its
                 // heads: they are the boss the pilot fights while the rest comes at him.
                 p.options().foe = rt::Class::of<kraken_eye>();
                 const int end = p.steps_taken() + 60000;
                 bool won = false;
                 while (!(won = left()) && p.steps_taken() < end) {
                     if (const kraken_head_big* mouth = sucking()) {
                         // Away from the mouth, walking against the pull, but short of the rafts' ends where
                         // the last side heads stand.
                         const player* h = p.hero();
                         if (!h) return false;
                         const signed char away = h->x < mouth->x ? -1 : 1;
                         const bool clear = std::abs(h->x - mouth->x) > 100;
                         p.hold_keys({static_cast<signed char>(clear ? 0 : away), false, false});
                         p.step();
                         continue;
                     }
                     if (const player* h = p.hero()) {
                         if (const std::optional<double> raft = raft_to_reach(*h)) {
                             p.hold_keys({static_cast<signed char>(*raft < h->x ? -1 : 1), true, false});
                             p.step();
                             continue;
                         }
                     }
                     p.hold_keys({});
                     if (kraken_eye_big* eye = big_eye()) {
                         // The big head's eyes stand beside its face over the rafts: each is fought as the boss
                         // is, until it is gone or closes.
                         const rt::Ref<kraken_eye_big> handle(eye);
                         // From its outer side: from under the face a blow meets the head, which takes no harm.
                         const kraken_head_big* head = rt::first<kraken_head_big>();
                         const player* h = p.hero();
                         if (!h || !head) return false;
                         const int side = eye->x < head->x ? -1 : 1;
                         const int spot = static_cast<int>(eye->x) + side * 28, feet = static_cast<int>(h->y);
                         // Only where a way leads there: with the rafts that far side sunk, he fights from where
                         // he stands rather than wait for a footing while the mouth may open.
                         const rt::Box beside{spot - 3, feet - 8, spot + 3, feet + 1};
                         if ((h->x - eye->x) * side < 12 && p.cost_to(beside, false) >= 0 &&
                             !p.stand("beside the big head's eye", beside))
                             return false;
                         p.options().foe = rt::Class::of<kraken_eye_big>();
                         p.wait_until(
                             "the big head's eye",
                             [&] {
                                 const kraken_eye_big* e = handle.get();
                                 const player* h = p.hero();
                                 return !e || e->hp <= 0 || e->state == 4 || left() || sucking() ||
                                        (h && raft_to_reach(*h));
                             },
                             900);
                         p.options().foe = rt::Class::of<kraken_eye>();
                         continue;
                     }
                     p.wait_until(
                         "the kraken",
                         [&] {
                             const player* h = p.hero();
                             return left() || big_eye() || sucking() || (h && raft_to_reach(*h));
                         },
                         end - p.steps_taken());
                 }
                 p.hold_keys({});
                 p.options().foe = {};
                 return won;
             }}};
}

} // namespace mission::routes
