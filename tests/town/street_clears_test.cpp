// What a full clear of a street pays: each of its fights run to its end (the Underground's ambushes, its fights on
// the move, the viper pit and the mutants' drop among them) and every monster, placed or sent, killed as soon as it
// stands, everything that can be broken broken (but what a clear must leave), every coin and silver spot taken. The
// level's figures for score and kills must be within reach of such a run, with a little to spare.
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/score_ui.hpp"
#include "combat/spawning.hpp"
#include "content/town/levels/street1_ambushes.hpp"
#include "content/town/levels/street1_mage_arena.hpp"
#include "content/town/levels/street1_worship.hpp"
#include "content/town/levels/street3.hpp"
#include "content/town/levels/street3_ambush.hpp"
#include "content/town/levels/street3_car_fights.hpp"
#include "content/town/levels/street3_moments.hpp"
#include "content/town/levels/street3_viper_pit.hpp"
#include "content/town/levels/street4.hpp"
#include "content/town/levels/street4_gorgon_arena.hpp"
#include "content/town/levels/street4_great_arena.hpp"
#include "content/town/levels/street6.hpp"
#include "content/town/levels/street6_final_arena.hpp"
#include "content/town/levels/street6_grate_puzzle.hpp"
#include "content/town/subway_car.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "missions/start_cards.hpp"
#include "rooms/room_street1.hpp"
#include "rooms/room_street3.hpp"
#include "rooms/room_street4.hpp"
#include "rooms/room_street6.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_totals.hpp"
#include "world/levers.hpp"

#include <cstdio>
#include <functional>
#include <string>

namespace {

class StreetClear : public fixture::RoomYard {
public:
    /// What the sweep leaves standing: a lever wants the hero in sight, a chest pays nothing.
    std::function<bool(breakable&)> spared = [](breakable&) { return false; };

    void enter_clear(const std::string& room)
    {
        score_numbers(); // what the gold is worth, as the game's start-up sets it
        enter(room);
        g::current_score = g::current_kills = 0;
        // What sleeps wakes as it does in play: by the spawn zones a hero walks into, and by the fights below.
        EXPECT_TRUE(fixture::walk_spawners([&](double x, double feet) {
                        put_hero(x, feet);
                        sweep();
                    }).empty())
            << "a spawn zone with no floor in it";
    }
    void sweep()
    {
        fixture::strike_standing(spared);
        steps(1);
    }
    static void view_on(const world::Bounds& view)
    {
        g::view_top = view.top, g::view_bot = view.bot, g::view_l = view.l, g::view_r = view.r;
    }
    /// Sweeps with the hero held at (x, feet) and the view on the fight until `over` holds.
    bool hold_until(const world::Bounds& view, double x, double feet, const std::function<bool()>& over,
                    int limit = 30000)
    {
        view_on(view);
        for (int i = 0; i < limit && !over(); ++i) {
            put_hero(x, feet);
            sweep();
        }
        return over();
    }
    /// Sweeps with the hero held in an event's box until the event is over.
    template <class Event> bool fight(const world::Bounds& view, double dx = 8)
    {
        Event* e = rt::first<Event>();
        return e && hold_until(view, e->x + dx, e->floor(), [] { return !rt::exists<Event>(); });
    }
    /// Sweeps with the hero past a puzzle's start line until its lever has risen.
    template <class Puzzle> bool guards(const world::Bounds& view)
    {
        for (Puzzle* p : all<Puzzle>())
            if (p->cls() == rt::Class::of<Puzzle>())
                return hold_until(
                    view, p->x_spawn + 8, p->floor(), [p] { return bool(p->lever); }, 6000);
        return false;
    }
    /// A fight on the move in its car (the car whose box holds the fight's), the car shown riding as the hero's
    /// ride shows it.
    template <class Fight> bool ride(const world::Bounds& car)
    {
        Fight* f = rt::first<Fight>();
        if (!f) return false;
        subway_train* c = nullptr;
        rt::each<subway_train>([&](subway_train& t) {
            if (t.overlaps(*f)) c = &t;
        });
        if (!c) return false;
        c->visible = true;
        return hold_until(car, f->x - 100, f->box().bottom, [] { return !rt::exists<Fight>(); });
    }
    /// The last of it: a few more sweeps over the whole room, every coin taken; then the figures, with a few per
    /// cent to spare and not much more.
    void expect_figures(const char* street, double score, double kills)
    {
        const rt::World& w = rt::world();
        view_on({.bot = double(w.room_height()), .r = double(w.room_width())});
        for (int i = 0; i < 600; ++i) sweep();
        rt::each<bonus_score_01>([&](bonus_score_01& c) { c.touch_hero(*hero()); });
        rt::each<bonus_silver_4>([&](bonus_silver_4& c) { c.touch_hero(*hero()); });
        steps(30);
        RecordProperty("score", static_cast<int>(g::current_score));
        RecordProperty("kills", static_cast<int>(g::current_kills));
        std::printf("%s clear: score %g, kills %g\n", street, g::current_score, g::current_kills);
        EXPECT_GE(g::current_score, score);
        EXPECT_GE(g::current_kills, kills);
        EXPECT_LE(g::current_score, score * 1.15) << "not far beyond the figure either";
        EXPECT_LE(g::current_kills, kills * 1.15);
    }
};

TEST_F(StreetClear, TheFirstStreetPaysItsLevelsFiguresWithALittleToSpare)
{
    namespace area = rooms::room_street1;
    // The altar is left to its heretic.
    spared = [](breakable& b) {
        return b.is<lever_active>() || b.is<bonus_chest_item_closed>() || b.is<street1_heretic_altar>();
    };
    enter_clear("room_street1");
    EXPECT_TRUE(fight<street1_street_ambush>(area::main_street, 100)) << "the street ambush";
    EXPECT_TRUE(fight<street1_mage_arena>(area::mage_yard, 16)) << "the mage arena";
    EXPECT_TRUE(fight<street1_back_room_ambush>(area::back_room, 150)) << "the back room";
    EXPECT_TRUE(fight<street1_worship>(area::chapel, 8)) << "the worship";
    expect_figures("street 1", 3160, 235);
}

TEST_F(StreetClear, TheUndergroundPaysItsLevelsFiguresWithALittleToSpare)
{
    namespace area = rooms::room_street3;
    enter_clear("room_street3");
    if (auto* m = rt::first<event_mission_midpoint1>()) m->destroy(); // its message would pause the monsters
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
        EXPECT_TRUE(hold_until(*in, x, feet, [&] { return !ref.get() && all<monster>().empty(); })) << x << "," << feet;
        ++ambushes;
    }
    EXPECT_EQ(ambushes, 9);
    EXPECT_TRUE(ride<street3_car_fight1>(area::car_b)) << "the first car fight";
    EXPECT_TRUE(ride<street3_car_fight2>(area::car_c)) << "the second car fight";
    street3_viper_pit* pit = rt::first<street3_viper_pit>();
    ASSERT_NE(pit, nullptr);
    const rt::Box b = pit->box();
    view_on(area::viper_pit);
    g::view_r = 3344;
    put_hero(3312, b.bottom + 28); // climbing in through the hatch
    steps(1);
    EXPECT_TRUE(hold_until(area::viper_pit, b.left + 80, b.bottom, [] { return !rt::exists<street3_viper_pit>(); }))
        << "the viper pit";
    EXPECT_TRUE(fight<street3_mutant_drop>(area::mezzanine)) << "the mutants' drop";
    expect_figures("street 3", 3080, 300);
}

TEST_F(StreetClear, TheTunnelPaysItsLevelsFiguresWithALittleToSpare)
{
    namespace area = rooms::room_street4;
    enter_clear("room_street4");
    EXPECT_TRUE(fight<street4_bat_flock>(area::start)) << "the bats";
    EXPECT_TRUE(fight<street4_water_mine>(area::cutting)) << "the mine";
    EXPECT_TRUE(fight<street4_gorgon_arena>(area::gorgon_pit, 40)) << "the gorgon platform";
    EXPECT_TRUE(fight<street4_great_arena>({192, 544, 5664, 6048})) << "the great hall";
    expect_figures("street 4", 1680, 157);
}

TEST_F(StreetClear, TheScreeningChamberPaysItsLevelsFiguresWithALittleToSpare)
{
    namespace area = rooms::room_street6;
    spared = [](breakable& b) { return b.is<lever_active>(); };
    enter_clear("room_street6");
    EXPECT_TRUE(guards<street6_grate_puzzle>(area::street_all)) << "the west pit";
    EXPECT_TRUE(guards<street6_grate_puzzle_east>(area::street_all)) << "the east pit";
    EXPECT_TRUE(guards<street6_serpent_bridge>(area::works4)) << "the serpent's bridge";
    EXPECT_TRUE(fight<street6_final_arena>(area::arena)) << "the final arena";
    expect_figures("street 6", 1420, 106);
}

} // namespace
