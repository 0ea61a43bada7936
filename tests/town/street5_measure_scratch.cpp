/*
 * Kills the monsters of two rooms in turn, then walks the hero onto the bonus pickups, and prints
 * the scores; it asserts nothing, so the printed figures are the only result.
 */
#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "world/gold_pickups.hpp"
#include "world/chests.hpp"
#include <cstdio>
namespace {
class Measure5 : public fixture::RoomYard {};
TEST_F(Measure5, PlacedScoreAndKills)
{
  for (const char* ROOM : {"room_street2", "room_street5"}) {
    enter(ROOM);
    g::current_score = 0, g::current_kills = 0;
    int monsters = 0;
    rt::each<monster>([&](monster&) { ++monsters; });
    // Twenty rounds, ten steps apart, also catch monsters that turn up after the first kill, so
    // kills may exceed the count above.
    for (int r = 0; r < 20; ++r) {
        for (monster* m : all<monster>()) m->deliver(m->hp + 10, 0);
        steps(10);
    }
    // Copied before the pickups add to the same running score; the pickups' share is the final
    // score minus this.
    const double kill_score = g::current_score, kills = g::current_kills;
    // every pickup in the room, touched by the hero
    std::vector<rt::Instance*> picks;

    rt::world().each(rt::Class::find("bonus_score_09"), [&](rt::Instance& i) { picks.push_back(&i); });
    rt::world().each(rt::Class::find("bonus_silver_4"), [&](rt::Instance& i) { picks.push_back(&i); });
    for (auto* p : picks) {
        put_hero(p->x, p->y + 16);
        steps(12);
    }
    printf("%s placed monsters %d; kills %g kill score %g; after pickups score %g (%zu pickups)\n", ROOM, monsters, kills,
           kill_score, g::current_score, picks.size());
  }
}
} // namespace
