// What a full clear of the Underground pays: its nine ambushes, both fights on the move, the viper pit and the
// mutants' drop run to their ends and every monster, placed or sent, killed as soon as it stands, everything that
// can be broken broken (the mimic's chest among it), every coin and silver spot taken. The level's figures for score
// and kills must be within reach of such a run, with a little to spare.
#include "combat/breakable.hpp"
#include "combat/score_ui.hpp"
#include "content/town/levels/street3.hpp"
#include "content/town/levels/street3_ambush.hpp"
#include "content/town/levels/street3_car_fights.hpp"
#include "content/town/levels/street3_moments.hpp"
#include "content/town/levels/street3_viper_pit.hpp"
#include "content/town/subway_car.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "missions/start_cards.hpp"
#include "rooms/room_street3.hpp"
#include "runtime/world.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_totals.hpp"

#include <cstdio>

namespace {
namespace area = rooms::room_street3;

class Street3Clear : public fixture::RoomYard {
public:
    void sweep()
    {
        fixture::strike_everything([](breakable&) { return false; });
        steps(1);
    }
    void show(const world::Bounds& b) { g::view_top = b.top, g::view_bot = b.bot, g::view_l = b.l, g::view_r = b.r; }
    /// Sweeps with the hero held at (`x`, `feet`) and the view on `view` until `done`.
    template <class Done> bool hold(const world::Bounds& view, double x, double feet, Done done)
    {
        show(view);
        for (int i = 0; i < 30000 && !done(); ++i) {
            put_hero(x, feet);
            sweep();
        }
        return done();
    }
    /// The car whose box holds the fight's.
    subway_train* car_of(const rt::Instance& fight)
    {
        subway_train* found = nullptr;
        rt::each<subway_train>([&](subway_train& c) {
            if (c.overlaps(fight)) found = &c;
        });
        return found;
    }
    /// A fight on the move in its car, the car shown riding as the hero's ride shows it.
    template <class Fight> bool ride(const world::Bounds& car)
    {
        Fight* f = rt::first<Fight>();
        if (!f) return false;
        subway_train* c = car_of(*f);
        if (!c) return false;
        c->visible = true;
        return hold(car, f->x - 100, f->box().bottom, [] { return !rt::exists<Fight>(); });
    }
};

TEST_F(Street3Clear, TheUndergroundPaysItsLevelsFiguresWithALittleToSpare)
{
    score_numbers(); // what the gold is worth, as the game's start-up sets it
    enter("room_street3");
    if (auto* m = rt::first<event_mission_midpoint1>()) m->destroy(); // its message would pause the monsters
    g::current_score = g::current_kills = 0;
    // Each ambush set off in the area it stands in, and fought until its three have come and gone.
    const world::Bounds areas[] = {area::start,     area::platform_a, area::platform_b,     area::lower_platform,
                                   area::concourse, area::far_line,   area::lower_concourse};
    int ambushes = 0;
    for (street3_ambush* a : all<street3_ambush>()) {
        const rt::Ref<street3_ambush> ref(a);
        const double x = a->x + 8, feet = a->box().bottom;
        const world::Bounds* in = nullptr;
        for (const world::Bounds& b : areas)
            if (!in && x >= b.l && x <= b.r && feet >= b.top && feet <= b.bot) in = &b;
        ASSERT_NE(in, nullptr) << "an ambush at " << x << "," << feet;
        EXPECT_TRUE(hold(*in, x, feet, [&] { return !ref.get() && all<monster>().empty(); })) << x << "," << feet;
        ++ambushes;
    }
    EXPECT_EQ(ambushes, 9);
    EXPECT_TRUE(ride<street3_car_fight1>(area::car_b)) << "the first car fight";
    EXPECT_TRUE(ride<street3_car_fight2>(area::car_c)) << "the second car fight";
    {
        street3_viper_pit* pit = rt::first<street3_viper_pit>();
        ASSERT_NE(pit, nullptr);
        const rt::Box b = pit->box();
        show(area::viper_pit);
        g::view_r = 3344;
        put_hero(3312, b.bottom + 28); // climbing in through the hatch
        steps(1);
        EXPECT_TRUE(hold(area::viper_pit, b.left + 80, b.bottom, [] { return !rt::exists<street3_viper_pit>(); }))
            << "the viper pit";
    }
    {
        street3_mutant_drop* drop = rt::first<street3_mutant_drop>();
        ASSERT_NE(drop, nullptr);
        const double x = drop->x + 8, feet = drop->box().bottom;
        EXPECT_TRUE(hold(area::mezzanine, x, feet, [] { return !rt::exists<street3_mutant_drop>(); }));
    }
    g::view_l = 0, g::view_r = rt::world().room_width(), g::view_top = 0, g::view_bot = rt::world().room_height();
    for (int i = 0; i < 600; ++i) sweep();
    rt::each<bonus_score_01>([&](bonus_score_01& c) { c.touch_hero(*hero()); });
    rt::each<bonus_silver_4>([&](bonus_silver_4& c) { c.touch_hero(*hero()); });
    steps(30);
    RecordProperty("score", static_cast<int>(g::current_score));
    RecordProperty("kills", static_cast<int>(g::current_kills));
    std::printf("street 3 clear: score %g, kills %g\n", g::current_score, g::current_kills);
    EXPECT_GE(g::current_score, 3080);
    EXPECT_GE(g::current_kills, 300);
    EXPECT_LE(g::current_score, 3080 * 1.15) << "not far beyond the figure either";
    EXPECT_LE(g::current_kills, 300 * 1.15);
}

} // namespace
