// The way through the press tower: up the shaft to the press hall, down through its broken floor into the basin
// and up the ladder to the catwalk hall, where the flying arena is fought; on into the tower, fought from top to
// bottom, whose lower door leads back into the shaft; down to the long hall of the cultist stream, through it
// and down at its east end into the hall under it, whose west end is the way out. Taking everything, it also
// goes out onto the balcony beside the shaft and down into the basin's sump.
#include "playthrough/mission.hpp"

#include "content/toxic/levels/toxic4_flying_arena.hpp"
#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

namespace {
bool over(const char* event) { return !rt::Class::find(event).first(); }

/// Up into the catwalk hall, unless the basin's hunt has already drawn him on over the flying arena's trigger:
/// its shutter has dropped behind him then, and the fight is where he stands.
Goal into_the_catwalk_hall()
{
    const Goal up = stand("up in the catwalk hall", {1600, 304, 1700, 336});
    return {up.name, [up](pilot::Pilot& p) {
                const toxic4_flying_arena* arena = rt::first<toxic4_flying_arena>();
                return !arena || arena->active || up.reach(p);
            }};
}
} // namespace

Route toxic4(bool everything)
{
    Route r;
    if (everything) r.push_back(silver(18));
    r.push_back(door("toxic4_door1_1"));
    if (everything) r.push_back(hunting_ground("the press hall", {1000, 400, 1100, 432}));
    r.push_back(stand("in the basin", {1568, 704, 1680, 736}));
    // The sump's silver first: the basin's hunt may draw him up after what is left in the catwalk hall, and on
    // over the flying arena's trigger, whose shutter then cuts him off from the sump.
    if (everything) r.push_back(silver(19));
    if (everything) r.push_back(hunting_ground("the basin", {1568, 704, 1680, 736}));
    r.push_back(into_the_catwalk_hall());
    r.push_back(trigger("toxic4_flying_arena"));
    r.push_back(until(
        "the flying arena", [] { return over("toxic4_flying_arena"); }, 20000));
    if (everything) r.push_back(hunting_ground("the catwalk hall", {1600, 304, 1700, 336}));
    r.push_back(trigger("toxic4_tower_arena"));
    r.push_back(stand("down in the tower", {2400, 560, 2560, 592}));
    r.push_back(until(
        "the tower", [] { return door_open("toxic4_door5_2"); }, 40000));
    r.push_back(door("toxic4_door5_2"));
    r.push_back(door("toxic4_door3_1"));
    r.push_back(trigger("toxic4_cultist_stream"));
    r.push_back(until(
        "the cultist stream", [] { return over("toxic4_cultist_stream"); }, 30000));
    if (everything) {
        r.push_back(hunting_ground("the stream hall's west end", {320, 1120, 440, 1152}));
        r.push_back(hunting_ground("the middle of the stream hall", {1400, 1120, 1500, 1152}));
    }
    if (everything) r.push_back(hunting_ground("the hall under the stream", {1400, 1344, 1500, 1376}));
    r.push_back(stand("under the stream hall's east end", {2400, 1344, 2480, 1376}));
    if (everything) r.push_back(silver(20));
    r.push_back(door("toxic4_door_exit"));
    return r;
}

} // namespace mission::routes
