// Pictures of the Screening Chamber at play, for looking at: the start of the street, a grate crossing open over
// its toxic pit, the works' halls, the serpent's bridge and its far bank, and the final arena's scaffolds in a
// wave.
#include "content/town/levels/street6.hpp"
#include "content/town/levels/street6_final_arena.hpp"
#include "content/town/levels/street6_grate_puzzle.hpp"
#include "core/globals.hpp"
#include "rooms/room_street6.hpp"
#include "town_shots.hpp"

namespace {
namespace area = rooms::room_street6;

class Street6Shots : public town_test::TownShots {
public:
    static void bounds(const world::Bounds& b)
    {
        g::view_top = b.top, g::view_bot = b.bot, g::view_l = b.l, g::view_r = b.r;
    }
};

TEST_F(Street6Shots, AlongTheRoute)
{
    enter("room_street6", 10);
    shoot("street6_start", 60);
    auto* west = rt::first<street6_grate_puzzle>();
    put(west->x - 40, west->floor());
    bounds(area::street_all);
    west->active = true;
    west->start_event();
    shoot("street6_west_crossing", 900);
    put(west->platform_start_x + 400, west->floor());
    bounds(area::street_all);
    shoot("street6_west_pit", 120);
    put(560, 576);
    bounds(area::works2);
    shoot("street6_works_hall", 60);
    put(1250, 576);
    bounds(area::works4);
    shoot("street6_bridge", 60);
    put(1800, 544);
    bounds(area::works4);
    shoot("street6_far_bank", 120); // the spring's pool by the ladder, over the holy sword
    enter("room_street6", 10);
    auto* arena = rt::first<street6_final_arena>();
    put(arena->x - 120, arena->floor());
    bounds(area::arena); // the view of door 5's arrival
    shoot("street6_arena", 60);
    put(arena->x + 8, arena->floor());
    bounds(area::arena);
    shoot("street6_arena_pan", 200);
    shoot("street6_arena_wave", 1800);
}

} // namespace
