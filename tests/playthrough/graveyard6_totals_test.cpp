// What the descent yields: the knights' pit and the great arena fought through, then every corner of the room
// walked, reach the level's score and kill totals before the pickups are added.
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave5_great_arena.hpp"
#include "content/graveyard/levels/grave5_knights_pit.hpp"
#include "content/graveyard/levels/graveyard6.hpp"
#include "grave_totals.hpp"
#include "rooms/room_graveyard6.hpp"
#include "world/exit_door.hpp"

namespace {

class DepthsTotals : public grave::CemeteryTotals {
public:
    const char* room() const override { return "room_graveyard6"; }
    static bool arena_running()
    {
        const auto* exit = rt::first<grave_door_exit2>();
        return exit && !exit->active;
    }
};

TEST_F(DepthsTotals, AFullClearYieldsTheLevelsScoreAndKills)
{
    const rt::Box pit = rt::first<grave5_knights_pit>()->box();
    EXPECT_TRUE(fight(running<grave5_knights_pit>, pit.left + 8, pit.bottom)) << "the knights' pit is fought through";
    const world::Bounds& fought = rooms::room_graveyard6::arena;
    g::view_l = fought.l, g::view_r = fought.r, g::view_top = fought.top, g::view_bot = fought.bot;
    const rt::Box arena = rt::first<grave5_great_arena>()->box();
    EXPECT_TRUE(fight(arena_running, arena.left + 8, arena.bottom)) << "the great arena ends";
    sweep();
    expect_totals(2010, 113);
}

} // namespace
