// What the sepulcher yields: a hero who fights every nest, elite and arena through, then walks every corner of
// the room striking down what is left, reaches the level's score and kill totals before the pickups are added.
#include "content/graveyard/levels/grave3_ghost_pair.hpp"
#include "content/graveyard/levels/grave3_hilltop_arena.hpp"
#include "content/graveyard/levels/grave3_mutant_cell.hpp"
#include "content/graveyard/levels/grave3_necromancer_cell.hpp"
#include "content/graveyard/levels/grave3_ossuary.hpp"
#include "content/graveyard/levels/grave3_ram_cell.hpp"
#include "content/graveyard/levels/grave3_spider_nest.hpp"
#include "content/graveyard/levels/grave3_two_floor_hall.hpp"
#include "content/graveyard/levels/graveyard3.hpp"
#include "grave_totals.hpp"

#include <vector>

namespace {

class SepulcherTotals : public grave::CemeteryTotals {
public:
    const char* room() const override { return "room_graveyard3"; }
    /// Touches the zone with his feet at (x, feet) for a few steps, then fights at (fx, ffeet) until it is gone.
    bool spring(rt::Instance* zone, double x, double feet, double fx, double ffeet)
    {
        if (!zone) return false;
        const rt::Ref<> ref = zone;
        fight([] { return true; }, x, feet, 3);
        return fight([&] { return ref.get() != nullptr; }, fx, ffeet);
    }
};

TEST_F(SepulcherTotals, AFullClearYieldsTheLevelsScoreAndKills)
{
    g::view_l = 0, g::view_r = 2224, g::view_top = 0, g::view_bot = 352;
    const rt::Box ghosts = rt::first<grave3_ghost_pair>()->box();
    fight([] { return true; }, ghosts.left + 8, ghosts.bottom, 3);
    fight([] { return true; }, ghosts.left + 8, ghosts.bottom, 300);
    auto* hall = rt::first<grave3_two_floor_hall>();
    const rt::Box h2 = hall->box();
    EXPECT_TRUE(spring(hall, h2.left + 8, h2.top + 8, h2.left + 8, h2.top + 208)) << "the two-floor hall ends";
    auto* ossuary = rt::first<grave3_ossuary>();
    const rt::Box o = ossuary->box();
    g::view_l = 880, g::view_r = rt::world().room_width(), g::view_top = 304, g::view_bot = 1088;
    EXPECT_TRUE(spring(ossuary, o.left + 8, o.bottom, o.left + 8, o.bottom)) << "the ossuary ends";
    std::vector<rt::Ref<grave3_spider_nest>> nests;
    rt::each<grave3_spider_nest>([&](grave3_spider_nest& n) { nests.emplace_back(&n); });
    for (auto& n : nests) {
        grave3_spider_nest* nest = n.get();
        if (!nest) continue;
        const rt::Box b = nest->box();
        // The view over the nest, where the vampire it wakes stands.
        g::view_l = b.left - 160, g::view_r = b.left + 224, g::view_top = b.top - 16, g::view_bot = b.top + 200;
        EXPECT_TRUE(spring(nest, b.left + 8, b.top + 8, b.left + 8, b.top + 8)) << "a nest is cleared";
    }
    const rt::Box e1 = rt::first<grave3_mutant_cell>()->box();
    EXPECT_TRUE(spring(rt::first<grave3_mutant_cell>(), e1.left - 4, e1.bottom, e1.left - 60, e1.bottom));
    const rt::Box e2 = rt::first<grave3_necromancer_cell>()->box();
    EXPECT_TRUE(spring(rt::first<grave3_necromancer_cell>(), e2.left + 8, e2.bottom, e2.left + 40, e2.bottom));
    const rt::Box e3 = rt::first<grave3_ram_cell>()->box();
    EXPECT_TRUE(spring(rt::first<grave3_ram_cell>(), e3.left + 8, e3.bottom, e3.left + 8, e3.bottom));
    auto* arena = rt::first<grave3_hilltop_arena>();
    const rt::Box a = arena->box();
    g::view_l = 2208, g::view_r = 2880, g::view_top = 0, g::view_bot = 320;
    EXPECT_TRUE(spring(arena, a.left + 8, a.bottom, a.left + 100, a.bottom)) << "the hilltop arena ends";
    if (auto* lever = rt::first<grave3_lever8>()) lever->destroy();
    sweep();
    expect_totals(2680, 188);
}

} // namespace
