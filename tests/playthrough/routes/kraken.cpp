// The kraken's waterway: the front heads' eyes struck whenever they open, the rest of the kraken fought as it
// comes, then the big head's two eyes each time it opens them, until it has sunk and the fade has taken the hero
// to the victory.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/town/kraken/kraken.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <string_view>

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
                     if (kraken_eye_big* eye = big_eye()) {
                         // The big head's eyes hang high beside its face, out of the fight's reach from most
                         // rafts: each is shot from the raft under its line of fire.
                         const rt::Ref<kraken_eye_big> handle(eye);
                         const auto done = [&] {
                             const kraken_eye_big* e = handle.get();
                             return !e || e->hp <= 0 || e->state == 4 || left();
                         };
                         const player* h = p.hero();
                         if (!h) return false;
                         if (const std::string_view kind = h->pose_kind(); kind == "werewolf" || kind == "reptile") {
                             // A beast's claws do not reach so high from the rafts: his pounce, aimed up, takes
                             // the eye in his maul.
                             p.options().foe = rt::Class::of<kraken_eye_big>();
                             p.wait_until("the big head's eye", done, 900);
                             p.options().foe = rt::Class::of<kraken_eye>();
                             continue;
                         }
                         // From outside the head: a shot from under its face meets the head, which takes no
                         // harm, before the eye.
                         const kraken_head_big* head = rt::first<kraken_head_big>();
                         const int side = head && eye->x < head->x ? -1 : 1;
                         const int spot = static_cast<int>(std::lround(p.aim_spot(*eye, -side)));
                         const int feet = static_cast<int>(h->y);
                         if (!p.stand("under the big head's eye", {spot - 1, feet - 8, spot + 1, feet + 1}))
                             return false;
                         // The last few pixels onto the spot, a step at a time: standing there is enough for the
                         // planner, but the line of fire wants the spot itself.
                         for (int i = 0; i < 90 && p.hero() && std::abs(p.hero()->x - spot) > 2; ++i) {
                             p.hold_keys({static_cast<signed char>(p.hero()->x < spot ? 1 : -1), false, false});
                             p.step();
                             p.hold_keys({});
                             p.step(2);
                         }
                         for (int shots = 0; shots < 40 && !done(); ++shots) {
                             const player* me = p.hero();
                             if (!me || std::abs(me->x - spot) > 3) break; // the suck has dragged him off
                             if (me->facing() == side) p.hold_keys({static_cast<signed char>(-side), false, false});
                             p.step();
                             p.hold_keys({});
                             p.attack_up(6);
                         }
                         continue;
                     }
                     p.wait_until(
                         "the kraken", [&] { return left() || big_eye(); }, end - p.steps_taken());
                 }
                 p.options().foe = {};
                 return won;
             }}};
}

} // namespace mission::routes
