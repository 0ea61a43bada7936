// The way up through the stairwell, the library and the attic.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/mansion/levels/mansion3_book_arena.hpp"
#include "content/mansion/levels/mansion3_gallery.hpp"
#include "content/mansion/levels/mansion3_landing_fiends.hpp"
#include "content/mansion/levels/mansion3_mage_wakes.hpp"
#include "content/mansion/levels/mansion3_pit_arena.hpp"
#include "content/mansion/monsters/cerberus.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <string>

namespace mission::routes {

using namespace route;

namespace {

bool gone(const char* name) { return !rt::Class::find(name).first(); }

/// The wave an event of the floor has come to; past its last when it has gone.
template <class Event> bool past(int wave)
{
    const auto* e = rt::first<Event>();
    return !e || e->wave >= wave;
}

/// A start on the attic (the mission's second start point) is on the floor's top, cut off from the rest but
/// by the door down to the landing's cellar.
bool on_the_attic() { return the_hero() && the_hero()->y < 512; }

/// `then` only while the hero is on the attic, else nothing.
Goal while_on_the_attic(Goal then)
{
    return {then.name, [then](pilot::Pilot& p) { return !on_the_attic() || then.reach(p); }};
}

/// A mage of the gallery's fight hanging in the air right over the hero, too close for an upward aim.
const cultist_mage* mage_over(const player& h)
{
    const cultist_mage* over = nullptr;
    rt::each<cultist_mage>([&](const cultist_mage& m) {
        if (m.hp > 0 && std::abs(m.x - h.x) < 24 && m.y < h.y - 24 && m.y > h.y - 80) over = &m;
    });
    return over;
}

/// The gallery's fight, to the phantom's fall. Its mages come down onto the tables and the air between them; a
/// hero who shoots or casts up at one right over him goes round it to aim from its far side, and turns back each
/// time he passes under it. So whenever one hangs over him he steps out to the spot on his side of it from which
/// his aim meets it, and fights on from there. A beast leaps at it where it is.
Goal gallery_fight()
{
    const std::string name = "the gallery's phantom";
    return {name, [name](pilot::Pilot& p) {
                const auto over = [&p] {
                    const player* h = p.hero();
                    return h && !h->is<beast_hero>() ? mage_over(*h) : nullptr;
                };
                const int end = p.steps_taken() + 14400;
                while (true) {
                    const int round = p.steps_taken();
                    const auto done_or_over = [&] {
                        return gone("mansion3_gallery") || (p.steps_taken() - round > 30 && over());
                    };
                    if (!p.wait_until(name, done_or_over, end - p.steps_taken())) return false;
                    if (gone("mansion3_gallery")) return true;
                    const cultist_mage* m = over();
                    const player* h = p.hero();
                    if (!m || !h) continue;
                    // The aim leaves him a little ahead and above and climbs one px a px to the mage's middle.
                    const double beside = h->y - m->y - 8;
                    const double spot = m->x + (h->x < m->x ? -beside : beside);
                    const rt::Box feet = h->box();
                    p.stand("beside the mage",
                            {static_cast<int>(spot) - 6, feet.top, static_cast<int>(spot) + 6, feet.bottom});
                }
            }};
}

} // namespace

Route mansion3(bool everything)
{
    Route r;
    if (everything) {
        // The attic first: its chest behind the lever's wall, and the silver up on the storm roof.
        r.push_back(
            {"up to the attic", [](pilot::Pilot& p) { return on_the_attic() || door("mansion3_door2_2").reach(p); }});
        r.push_back(silver(9));
        r.push_back({"the attic lever",
                     [](pilot::Pilot& p) { return gone("mansion3_lever1") || strike("mansion3_lever1").reach(p); }});
        r.push_back(chest(8));
        r.push_back(hunting_ground("the corridor under the roof", {1680, 448, 1776, 496}));
    }
    r.push_back(while_on_the_attic(door("mansion3_door2_1"))); // down to the landing's cellar
    r.push_back(trigger("mansion3_landing_fiends"));           // the fiends on the shelves
    // The fiends walk their ledges and the floor, and come down to him one by one: a long fight.
    r.push_back(until(
        "the landing's fiends", [] { return gone("mansion3_landing_fiends"); }, 10800));
    if (everything) {
        // Up to the great hall and its side rooms: the chapel and the picture gallery.
        // What flies about the hall first: met in a leap along the gallery, it drops him to the floor (a beast
        // mauls it in the air and falls with it).
        r.push_back(sweep("the great hall's monsters"));
        // The mage on the gallery wakes as he passes under it, and casts at him as he leaps along it: woken and
        // brought down first.
        r.push_back(trigger("mansion3_mage_wakes"));
        r.push_back(until(
            "the gallery's mage", [] { return !rt::exists<cultist_mage_appear0>(); }, 600));
        r.push_back(sweep("the gallery's mage"));
        r.push_back(silver(8));
        r.push_back(door("mansion3_door7_1"));
        r.push_back(chest(5));
        r.push_back(door("mansion3_door7_2"));
        r.push_back(door("mansion3_door8_1"));
        r.push_back(silver(11));
        r.push_back(trigger("mansion3_gallery"));
        r.push_back(gallery_fight());
        r.push_back(door("mansion3_door8_2"));
    }
    r.push_back(door("mansion3_door4_1")); // to the west wing
    // Down its east end into the study, past its lone hound, rather than through the crowded lower study.
    r.push_back(stand("the study", {1296, 1824, 1392, 1872}));
    if (everything) r.push_back(hunting_ground("the lower study", {400, 2016, 560, 2064}));
    r.push_back(trigger("mansion3_pit_arena"));
    r.push_back(until("the pit arena", [] { return past<mansion3_pit_arena>(mansion3_pit_arena::burn_out); }));
    if (everything) r.push_back(chest(7)); // in the nook its gate opened
    r.push_back(trigger("mansion3_book_arena"));
    r.push_back(until("the book-cover arena", [] { return past<mansion3_book_arena>(mansion3_book_arena::open_up); }));
    if (everything) {
        r.push_back(strike("mansion_bell_lever"));
        r.push_back(silver(10));
    }
    r.push_back(strike("mansion3_door_lock1")); // it opens the strongroom and lifts the gate to the reading rooms
    // The library's hound stands between the lock and that gate.
    r.push_back(until("the library's hound", [] {
        bool hound = false;
        rt::each<cerberus>([&](cerberus& c) {
            hound = hound || (c.hp > 0 && c.x >= 1600 && c.x < 2272 && c.y >= 2200 && c.y < 2304);
        });
        return !hound;
    }));
    if (everything) {
        r.push_back(door("mansion3_door3_1"));
        r.push_back(chest(6));
        r.push_back(door("mansion3_door3_2"));
    }
    if (everything) r.push_back(hunting_ground("the upper reading room", {1968, 1632, 2112, 1680}));
    r.push_back(door("mansion3_door5_1")); // from the loft down to the cellars
    if (everything) {
        r.push_back(hunting_ground("the cellars' east end", {1232, 3344, 1376, 3392}));
        r.push_back(hunting_ground("the wine vault", {560, 3056, 688, 3104}));
        r.push_back(silver(12));
        r.push_back(hunting_ground("the tunnel's east end", {2080, 3344, 2176, 3392}));
    }
    r.push_back(door("mansion3_door_exit"));
    return r;
}

} // namespace mission::routes
