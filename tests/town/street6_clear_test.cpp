// What a full clear of the Screening Chamber pays: each puzzle's guards, the serpent and the final arena fought
// to their ends and every monster, placed or sent, killed as soon as it stands, every coin and the silver taken.
// The level's figures for score and kills must be within reach of such a run, with a little to spare.
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/score_ui.hpp"
#include "content/town/levels/street6.hpp"
#include "content/town/levels/street6_final_arena.hpp"
#include "content/town/levels/street6_grate_puzzle.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "rooms/room_street6.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_totals.hpp"
#include "world/levers.hpp"

namespace {
namespace area = rooms::room_street6;

class Street6Clear : public fixture::RoomYard {
public:
    void sweep()
    {
        fixture::strike_everything([](breakable& b) { return b.is<lever_active>(); });
        steps(1);
    }
    /// Sweeps with the hero past the puzzle's start line and the view on it until its lever has risen.
    template <class Puzzle> bool guards(const world::Bounds& view)
    {
        for (Puzzle* p : all<Puzzle>()) {
            if (p->cls() != rt::Class::of<Puzzle>()) continue;
            g::view_top = view.top, g::view_bot = view.bot, g::view_l = view.l, g::view_r = view.r;
            for (int i = 0; i < 6000 && !p->lever; ++i) {
                put_hero(p->x_spawn + 8, p->floor());
                sweep();
            }
            return bool(p->lever);
        }
        return false;
    }
};

TEST_F(Street6Clear, TheScreeningChamberPaysItsLevelsFiguresWithALittleToSpare)
{
    score_numbers();
    enter("room_street6");
    g::current_score = g::current_kills = 0;
    EXPECT_TRUE(guards<street6_grate_puzzle>(area::street_all)) << "the west pit";
    EXPECT_TRUE(guards<street6_grate_puzzle_east>(area::street_all)) << "the east pit";
    EXPECT_TRUE(guards<street6_serpent_bridge>(area::works4)) << "the serpent's bridge";
    auto* arena = rt::first<street6_final_arena>();
    ASSERT_NE(arena, nullptr);
    g::view_top = area::arena.top, g::view_bot = area::arena.bot, g::view_l = area::arena.l, g::view_r = area::arena.r;
    for (int i = 0; i < 30000 && rt::exists<street6_final_arena>(); ++i) {
        put_hero(arena->x + 8, arena->floor());
        sweep();
    }
    EXPECT_FALSE(rt::exists<street6_final_arena>()) << "the final arena";
    g::view_l = 0, g::view_r = rt::world().room_width(), g::view_top = 0, g::view_bot = rt::world().room_height();
    for (int i = 0; i < 600; ++i) sweep();
    rt::each<bonus_score_01>([&](bonus_score_01& c) { c.touch_hero(*hero()); });
    rt::each<bonus_silver_4>([&](bonus_silver_4& c) { c.touch_hero(*hero()); });
    steps(30);
    RecordProperty("score", static_cast<int>(g::current_score));
    RecordProperty("kills", static_cast<int>(g::current_kills));
    std::printf("street 6 clear: score %g, kills %g\n", g::current_score, g::current_kills);
    EXPECT_GE(g::current_score, 1420);
    EXPECT_GE(g::current_kills, 106);
    EXPECT_LE(g::current_score, 1420 * 1.15) << "not far beyond the figure either";
    EXPECT_LE(g::current_kills, 106 * 1.15);
}

} // namespace
