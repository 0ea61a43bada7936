// What a full clear of the first street pays: each of its fights run to its end and every monster, placed or sent,
// killed as soon as it stands, everything that can be broken broken, every coin and silver spot taken. The level's
// figures for score and kills must be within reach of such a run, with a little to spare.
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/score_ui.hpp"
#include "combat/spawning.hpp"
#include "content/town/levels/street1_ambushes.hpp"
#include "content/town/levels/street1_mage_arena.hpp"
#include "content/town/levels/street1_worship.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "rooms/room_street1.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_totals.hpp"
#include "world/levers.hpp"

#include <functional>
#include <vector>

namespace {
namespace area = rooms::room_street1;

class Street1Clear : public fixture::RoomYard {
public:
    /// One step of the clear; the altar is left to its heretic.
    void sweep()
    {
        fixture::strike_everything([](breakable& b) {
            return b.is<lever_active>() || b.is<bonus_chest_item_closed>() || b.is<street1_heretic_altar>();
        });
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

TEST_F(Street1Clear, TheFirstStreetPaysItsLevelsFiguresWithALittleToSpare)
{
    score_numbers(); // what the gold is worth, as the game's start-up sets it
    enter("room_street1");
    g::current_score = g::current_kills = 0;
    EXPECT_TRUE(fight<street1_street_ambush>(area::main_street, 100)) << "the street ambush";
    EXPECT_TRUE(fight<street1_mage_arena>(area::mage_yard, 16)) << "the mage arena";
    EXPECT_TRUE(fight<street1_back_room_ambush>(area::back_room, 150)) << "the back room";
    EXPECT_TRUE(fight<street1_worship>(area::chapel, 8)) << "the worship";
    g::view_l = 0, g::view_r = rt::world().room_width(), g::view_top = 0, g::view_bot = rt::world().room_height();
    for (int i = 0; i < 600; ++i) sweep();
    rt::each<bonus_score_01>([&](bonus_score_01& c) { c.touch_hero(*hero()); });
    rt::each<bonus_silver_4>([&](bonus_silver_4& c) { c.touch_hero(*hero()); });
    steps(30);
    RecordProperty("score", static_cast<int>(g::current_score));
    RecordProperty("kills", static_cast<int>(g::current_kills));
    std::printf("street 1 clear: score %g, kills %g\n", g::current_score, g::current_kills);
    EXPECT_GE(g::current_score, 3160);
    EXPECT_GE(g::current_kills, 235);
    EXPECT_LE(g::current_score, 3160 * 1.15) << "not far beyond the figure either";
    EXPECT_LE(g::current_kills, 235 * 1.15);
}

} // namespace
