// What a full clear of the Subway Tunnel pays: the bats, the mine and both arenas run to their ends and every
// monster, placed or sent, killed as soon as it stands, everything that can be broken broken, every coin and
// silver spot taken. The level's figures for score and kills must be within reach of such a run, with a little to
// spare.
#include "combat/breakable.hpp"
#include "combat/score_ui.hpp"
#include "content/town/levels/street4.hpp"
#include "content/town/levels/street4_gorgon_arena.hpp"
#include "content/town/levels/street4_great_arena.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "rooms/room_street4.hpp"
#include "runtime/world.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_totals.hpp"

#include <cstdio>

namespace {
namespace area = rooms::room_street4;

class Street4Clear : public fixture::RoomYard {
public:
    void sweep()
    {
        fixture::strike_everything([](breakable&) { return false; });
        steps(1);
    }
    /// Sweeps with the hero held in an event's box and the view on it until the event is over.
    template <class Event> bool fight(const world::Bounds& view, double dx = 8)
    {
        Event* e = rt::first<Event>();
        if (!e) return false;
        const double hx = e->x + dx, floor = e->floor();
        g::view_top = view.top, g::view_bot = view.bot, g::view_l = view.l, g::view_r = view.r;
        for (int i = 0; i < 30000 && rt::exists<Event>(); ++i) {
            put_hero(hx, floor);
            sweep();
        }
        return !rt::exists<Event>();
    }
};

TEST_F(Street4Clear, TheTunnelPaysItsLevelsFiguresWithALittleToSpare)
{
    score_numbers(); // what the gold is worth, as the game's start-up sets it
    enter("room_street4");
    g::current_score = g::current_kills = 0;
    EXPECT_TRUE(fight<street4_bat_flock>(area::start)) << "the bats";
    EXPECT_TRUE(fight<street4_water_mine>(area::cutting)) << "the mine";
    EXPECT_TRUE(fight<street4_gorgon_arena>(area::gorgon_pit, 40)) << "the gorgon platform";
    EXPECT_TRUE(fight<street4_great_arena>({192, 544, 5664, 6048})) << "the great hall";
    g::view_l = 0, g::view_r = rt::world().room_width(), g::view_top = 0, g::view_bot = rt::world().room_height();
    for (int i = 0; i < 600; ++i) sweep();
    rt::each<bonus_score_01>([&](bonus_score_01& c) { c.touch_hero(*hero()); });
    rt::each<bonus_silver_4>([&](bonus_silver_4& c) { c.touch_hero(*hero()); });
    steps(30);
    RecordProperty("score", static_cast<int>(g::current_score));
    RecordProperty("kills", static_cast<int>(g::current_kills));
    std::printf("street 4 clear: score %g, kills %g\n", g::current_score, g::current_kills);
    EXPECT_GE(g::current_score, 1680);
    EXPECT_GE(g::current_kills, 157);
    EXPECT_LE(g::current_score, 1680 * 1.15) << "not far beyond the figure either";
    EXPECT_LE(g::current_kills, 157 * 1.15);
}

} // namespace
