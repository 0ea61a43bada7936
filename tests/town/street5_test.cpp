// The Sewers through the driver: where its doors lead and which start shut, the sluice levers and the gates they
// work, the drain valve, and the fights: the hole arena's bound, the lever arena's start, the candle challenge
// and its waves, the tentacle cistern's feed and the way out on a clear pit.
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "content/town/levels/street5.hpp"
#include "content/town/levels/street5_candles.hpp"
#include "content/town/levels/street5_exit_watch.hpp"
#include "content/town/levels/street5_hole_arena.hpp"
#include "content/town/levels/street5_lever_arena.hpp"
#include "content/town/levels/street5_tentacle_arena.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "content/town/sewer_gates.hpp"
#include "content/town/street_pieces.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "level_yard.hpp"
#include "missions/start_cards.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "rooms/room_street5.hpp"
#include "world/camera_zone.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"
#include "world/moving_pieces.hpp"
#include "world/water.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
namespace area = rooms::room_street5;

constexpr double mouth_floor = 976, hall_floor = 1280, upper_floor = 832;

class Street5 : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_street5");
        // The start point's unlock would greet the hero with its message, pausing the monsters until he reads it.
        if (auto* m = rt::first<event_mission_midpoint1>()) m->destroy();
    }
    exit_door& door(const char* name) { return *static_cast<exit_door*>(named(name)); }
    template <class T> T& only()
    {
        T* t = rt::first<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    template <class T> T* nearest(double x, double y) { return rt::nearest<T>(x, y); }
    void view(const world::Bounds& b) { g::view_top = b.top, g::view_bot = b.bot, g::view_l = b.l, g::view_r = b.r; }
    /// A lever struck once by a hero standing in sight of it on the floor given, as a blow lands: its hit, and
    /// the end of the hit 4 steps later.
    void strike(lever_active& lever, double feet)
    {
        put_hero(lever.x - 40, feet);
        lever.take_damage();
    }
    /// The camera jumps to the hero on the next step, as on a room's arrival.
    void snap_camera()
    {
        if (auto* c = rt::first<level_camera>()) c->instant_camera = true;
    }
    /// Waits out a lever's guard (the one it takes as it is made, or after a pull).
    void wait_ready(lever_active& lever)
    {
        until([&] { return !lever.invul; }, 200);
    }
    void kill_all()
    {
        for (monster* m : all<monster>()) m->deliver(m->hp + 10, 0);
    }
    /// Steps until no gate of either kind moves.
    void settle_gates()
    {
        until(
            [] {
                bool moving = false;
                rt::each<gate>([&](gate& g) { moving = moving || town::gate_moving(g); });
                rt::each<street_sewer_gate_bg>([&](street_sewer_gate_bg& g) { moving = moving || g.moving(); });
                return !moving;
            },
            200);
    }
};

TEST_F(Street5, EveryDoorLeadsOntoAFloorInsideItsViewAndOnlyTheDrainedPassagesDoorStartsShut)
{
    EXPECT_EQ(check_arrivals(), 28);
    // Door 11_2 waits for the drain and the way out for the pit's clearing; four more stand behind back-wall gates.
    rt::each<exit_door>([](exit_door& d) {
        const std::string name = d.cls().name();
        const bool shut = name == "street5_door11_2" || name == "street5_door_exit" || name == "street5_door2_1" ||
                          name == "street5_door4_1" || name == "street5_door6_1" || name == "street5_door11_1";
        EXPECT_EQ(d.active, !shut) << name;
    });
    // Door 1 climbs out under the street's pavement and comes back down under its own ledge.
    const rt::Box d11 = door("street5_door1_1").box(), d12 = door("street5_door1_2").box();
    EXPECT_EQ(door("street5_door1_1").dest_x, d12.left - 16);
    EXPECT_EQ(door("street5_door1_1").dest_y, d12.top - 48);
    EXPECT_EQ(door("street5_door1_2").dest_x, d11.left + 16);
    EXPECT_EQ(door("street5_door1_2").dest_y, d11.bottom + 32);
    int shut_gates = 0;
    rt::each<gate>([&](gate& g) { shut_gates += !g.active; });
    rt::each<street_sewer_gate_bg>([&](street_sewer_gate_bg& g) { shut_gates += !g.active; });
    EXPECT_EQ(shut_gates, 11);
}

TEST_F(Street5, AToggleLeverFlipsTheIdleGatesInViewEdgesIncludedAndBackNinetyStepsLater)
{
    auto& lever = only<street5_lever1>();
    put_hero(lever.x - 40, hall_floor);
    kill_all();
    view(area::west);
    steps(2);
    auto* east_gate = nearest<street_sewer_gate2>(2192, 1184);   // shut, on the west-low view's right edge
    auto* shelf_gate = nearest<street_sewer_gate_bg>(2080, 944); // shut, over door 6_1
    auto* mouth_gate = nearest<street_sewer_gate_bg>(2752, 976); // shut, out of view
    ASSERT_TRUE(east_gate && shelf_gate && mouth_gate);
    view(area::west_low);
    // One gate already on its way is left as it goes.
    auto* back_gate = nearest<street_sewer_gate_bg>(1536, 1200);
    ASSERT_NE(back_gate, nullptr);
    back_gate->open();
    ASSERT_TRUE(back_gate->moving());
    wait_ready(lever);
    strike(lever, hall_floor);
    steps(5);
    strike(lever, hall_floor); // too soon: it takes no pull
    EXPECT_FALSE(lever.hit);
    EXPECT_TRUE(town::gate_moving(*east_gate));
    EXPECT_TRUE(shelf_gate->moving());
    EXPECT_FALSE(mouth_gate->moving());
    settle_gates();
    EXPECT_TRUE(east_gate->active);
    EXPECT_TRUE(shelf_gate->active);
    EXPECT_TRUE(back_gate->active);
    EXPECT_FALSE(mouth_gate->active);
    EXPECT_TRUE(lever.exists());
    EXPECT_EQ(lever.sprite, spr_lever_active5_1);
    // Ninety steps after the last pull it flips the same gates back.
    wait_ready(lever);
    strike(lever, hall_floor);
    steps(5);
    settle_gates();
    EXPECT_FALSE(east_gate->active);
    EXPECT_FALSE(shelf_gate->active);
    EXPECT_FALSE(back_gate->active);
    EXPECT_EQ(lever.sprite, spr_lever_active5);
}

// The room lays the lever chamber's sluice gate as a block of its own: one tile wide and as high as the tunnel,
// from the gate's top down to the mouth's floor, where a plain gate's block would stand ten tiles square above it.
TEST_F(Street5, TheChamberGateStandsShutAsABlockOneTileWideFromItsTopToTheFloor)
{
    auto* chamber_gate = nearest<street_sewer_gate2>(3712, 896);
    ASSERT_NE(chamber_gate, nullptr);
    EXPECT_FALSE(chamber_gate->active);
    const wall_gate* block = chamber_gate->wall.get();
    ASSERT_NE(block, nullptr);
    const rt::Box b = block->box();
    EXPECT_EQ(b.left, chamber_gate->x);
    EXPECT_EQ(b.right - b.left, 16);
    EXPECT_EQ(b.top, chamber_gate->y);
    EXPECT_EQ(b.bottom, mouth_floor);
}

TEST_F(Street5, LeverFiveAlsoFlipsTheTwoFarBackGatesAndStartsItsArenaWithTheClockHeld)
{
    auto& lever = only<street5_lever5>();
    auto& arena = only<street5_lever_arena>();
    put_hero(lever.x - 80, mouth_floor);
    view(area::start);
    steps(2);
    auto* shelf_gate = nearest<street_sewer_gate_bg>(2080, 704);
    auto* cell_gate = nearest<street_sewer_gate_bg>(4832, 1568);
    auto* chamber_gate = nearest<street_sewer_gate2>(3712, 896); // on the mouth's right edge
    ASSERT_TRUE(shelf_gate && cell_gate && chamber_gate);
    wait_ready(lever);
    strike(lever, mouth_floor);
    steps(5);
    EXPECT_TRUE(arena.started);
    EXPECT_TRUE(rt::exists<player_pause_marker>());
    settle_gates();
    EXPECT_TRUE(shelf_gate->active);
    EXPECT_TRUE(cell_gate->active);
    EXPECT_TRUE(chamber_gate->active);
    // The lever is held while the arena runs. The camera takes in the chamber at the pull, so that the hero
    // walking in stays on the screen; the view closes on the chamber ninety steps in, but only once he has gone
    // in: then its west gate shuts behind him and the clock runs again.
    steps(90);
    EXPECT_TRUE(rt::exists<player_pause_marker>());
    EXPECT_EQ(g::view_r, street5_lever_arena::view_r_set) << "the chamber he walks into is in view";
    // Gone up door 1_1 to the street instead (a stray shot pulled the lever): the chamber waits for him and leaves
    // the street's view alone; back down in the mouth, he has the chamber in view again.
    view(area::street);
    put_hero(5760, area::street.top + 128);
    steps(60);
    EXPECT_EQ(g::view_l, area::street.l);
    EXPECT_EQ(g::view_r, area::street.r);
    EXPECT_TRUE(chamber_gate->active) << "the chamber's west gate stays open behind a hero who is not in it";
    view(area::start);
    put_hero(3590, 928);
    steps(2);
    EXPECT_EQ(g::view_r, street5_lever_arena::view_r_set);
    put_hero(3820, mouth_floor);
    until([&] { return g::view_l == street5_lever_arena::view_l_set; }, 20);
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    EXPECT_EQ(g::view_r, street5_lever_arena::view_r_set);
    EXPECT_TRUE(lever.invul);
    settle_gates();
    EXPECT_FALSE(chamber_gate->active);
}

TEST_F(Street5, TheSluiceMasterOpensTheShutGatesRetiresLeverFiveAndSlidesThePlatformsAside)
{
    auto& lever = only<street5_lever2>();
    put_hero(lever.x - 40, upper_floor);
    view(area::upper_east);
    steps(2);
    auto* tunnel_gate = nearest<street_sewer_gate1>(4624, 816);
    auto& platform = only<platform_moving>();
    const double platform_x = platform.x;
    ASSERT_NE(tunnel_gate, nullptr);
    lever.destroy();
    settle_gates();
    EXPECT_TRUE(tunnel_gate->active);
    EXPECT_TRUE(nearest<street_sewer_gate_bg>(2080, 704)->active);
    EXPECT_TRUE(nearest<street_sewer_gate_bg>(4832, 1568)->active);
    EXPECT_FALSE(rt::exists<street5_lever5>());
    until([&] { return platform.x >= platform_x + 32; }, 200);
    EXPECT_EQ(platform.x, platform_x + 32);
}

TEST_F(Street5, LeverFourDrainsThePitToTheViewsFloorThenOpensDoorElevenTwoAndWakesZoneEight)
{
    auto& lever = only<street5_lever4>();
    auto& valve = only<street5_event_water>();
    put_hero(lever.x - 40, hall_floor);
    view(area::west);
    steps(2);
    rt::Ref<water1> flood = nearest<water1>(valve.x, valve.y);
    rt::Ref<water1> door_pool = nearest<water1>(door("street5_door11_2").x, door("street5_door11_2").y);
    ASSERT_TRUE(flood && door_pool && flood.get() != door_pool.get());
    camera_change* zone8 = nullptr;
    rt::each<camera_change>([&](camera_change& z) {
        if (z.cls().name() == std::string("street5_camera_change8")) zone8 = &z;
    });
    ASSERT_NE(zone8, nullptr);
    EXPECT_FALSE(zone8->active);
    lever.destroy();
    EXPECT_TRUE(rt::exists<player_pause_marker>());
    // Half a second later the valve turns and the flood's hazard goes; then the water sinks, a pixel every third step.
    steps(31);
    EXPECT_NE(valve.image_speed, 0);
    until([&] { return flood && flood->y > 1288; }, 200);
    const double sunk_from = flood->y;
    steps(9);
    ASSERT_TRUE(flood);
    EXPECT_EQ(flood->y, sunk_from + 3);
    EXPECT_FALSE(door("street5_door11_2").active);
    // It stops at the view's floor, not the camera's edge: then the passage is dry and the door usable at once.
    until([&] { return !flood; }, 200);
    EXPECT_TRUE(door("street5_door11_2").active);
    EXPECT_FALSE(door("street5_door11_2").animating());
    EXPECT_FALSE(door_pool);
    EXPECT_TRUE(zone8->active);
    steps(6);
    EXPECT_FALSE(rt::exists<player_pause_marker>());
}

TEST_F(Street5, TheHoleArenaGivesBackTheFirstStoredBoundAfterATouchAndAStepBack)
{
    auto& arena = only<street5_hole_arena>();
    view(area::west);
    const double before = g::view_r;
    // A touch, and a step back west: nothing starts, and the view is left at 720.
    put_hero(arena.x + 8, hall_floor);
    steps(2);
    EXPECT_EQ(g::view_r, street5_hole_arena::view_r_set);
    put_hero(arena.x - 120, hall_floor);
    steps(8);
    EXPECT_FALSE(arena.started);
    EXPECT_EQ(g::view_r, street5_hole_arena::view_r_set);
    // Touched again and passed east, the arena starts; its end gives the view back as it was before the first touch.
    put_hero(arena.x + 8, hall_floor);
    steps(2);
    put_hero(arena.x + 80, hall_floor);
    snap_camera(); // the monsters' wakeful box goes with it
    until([&] { return arena.started; }, 20);
    ASSERT_TRUE(arena.started);
    EXPECT_FALSE(nearest<street_sewer_gate_bg>(arena.x - 32, arena.floor())->active);
    arena.timers[street5_hole_arena::open_on] = 1;
    steps(2);
    EXPECT_EQ(g::view_r, before);
}

TEST_F(Street5, TheHoleArenaRunsItsThirtySixSpawnsInOrderAndHoldsWhileSixAreIn)
{
    auto& arena = only<street5_hole_arena>();
    view(area::west);
    g::view_r = street5_hole_arena::view_r_set;
    arena.started = true;
    std::string order;
    for (int k = 0; k < street5_hole_arena::holes_max; ++k) {
        const int before_hole = arena.current_hole;
        rt::Instance* m = nullptr;
        const rt::Id last = [] {
            rt::Id id = 0;
            rt::each<monster_appear>([&](monster_appear& a) { id = std::max(id, a.id()); });
            return id;
        }();
        arena.timers[street5_hole_arena::hole] = 1;
        steps(1);
        rt::each<monster_appear>([&](monster_appear& a) {
            if (a.id() > last) m = &a;
        });
        ASSERT_NE(m, nullptr) << k;
        const std::string kind = m->cls().name();
        if (kind == "rat_appear1") {
            const int t = static_cast<rat_appear1*>(m)->rat_type;
            order += t ? "R" + std::to_string(t) : "R";
        } else {
            order += kind == "viper_appear1" ? "V" : "P";
        }
        order += ' ';
        const int moved = (arena.current_hole - before_hole + 8) % 8;
        EXPECT_TRUE(moved == 1 || moved == 3 || moved == 5) << moved;
        m->destroy();
        for (int t = 0; t < 12; ++t) arena.timers[t].cancel();
    }
    EXPECT_EQ(order, "R P P R1 R1 P V R R V P R1 R1 P P R R P V R1 R1 V P R R P P R2 R2 P V R R V P R2 ");
    // Six monsters in the arena's band hold the next spawn back; it asks again ten steps later.
    arena.holes = 10;
    for (int k = 0; k < 6; ++k)
        rt::create<cultist1>(arena.x_mid - 100 + 40 * k, arena.floor() - 17, rt::layer_or_create("Monsters", 100));
    ASSERT_GE(arena.arena_count(), 6);
    arena.timers[street5_hole_arena::hole] = 1;
    steps(1);
    EXPECT_EQ(arena.holes, 10);
    EXPECT_EQ(int(arena.timers[street5_hole_arena::hole]), 10);
}

class Candles : public Street5 {
public:
    street5_candles* niche = nullptr;
    void SetUp() override
    {
        Street5::SetUp();
        niche = &only<street5_candles>();
        view(area::deep_hall);
    }
    void stand_in() { put_hero(niche->x_mid, niche->floor()); }
    int lit() const
    {
        int n = 0;
        rt::each<candle_red>([&](candle_red& c) { n += c.active; });
        return n;
    }
};

TEST_F(Candles, FiveCandlesLightOverAHundredAndFiftyStepsAndOutTooSoonTheyAllGoOut)
{
    ASSERT_GE(rt::count<candle_red>(), 5);
    ASSERT_NE(niche->found<bonus_chest_inactive>(), nullptr);
    stand_in();
    until([&] { return niche->delay >= 149; }, 200);
    EXPECT_EQ(lit(), 4);
    put_hero(niche->x_mid + 400, niche->floor());
    steps(11);
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(niche->lit);
    // The whole hundred and fifty: the fifth lights and, ten steps later, the first wave comes with its elite.
    stand_in();
    until([&] { return niche->lit; }, 200);
    EXPECT_EQ(lit(), 5);
    steps(11);
    EXPECT_TRUE(rt::exists<wyvern_appear0>());
    EXPECT_TRUE(rt::exists<trigger_elite_bomb>());
}

TEST_F(Candles, AWaveMonsterIsTakenWhereverItFliesAndWithNoneLeftTheWaveIsBeaten)
{
    niche->lit = true;
    // A wyvern that has flown out of the niche's band is still this wave's.
    auto* far = rt::create<wyvern>(niche->x_mid + 900, niche->floor() - 300, rt::layer_or_create("Monsters", 100));
    niche->timers[street5_candles::find_monster] = 1;
    steps(1);
    EXPECT_EQ(niche->fighting.get(), far);
    // Killed before it was found, with no marker to bring another: the wave is beaten and the next one comes.
    far->destroy();
    for (wyvern_appear0* m : all<wyvern_appear0>()) m->destroy();
    niche->fighting = {};
    niche->timers[street5_candles::watch].cancel();
    niche->timers[street5_candles::find_monster] = 1;
    stand_in();
    until([&] { return niche->wave_n == 1; }, 20);
    EXPECT_EQ(niche->wave_n, 1);
    EXPECT_EQ(niche->wave_clear, 1);
}

TEST_F(Candles, AWaveBeatenOnAnEarlierTryComesBackPayingNothingEveryTimeItIsTried)
{
    // An earlier try beat the first two waves and then fell out; this try beats the first again.
    niche->lit = true;
    niche->wave_clear = 2;
    niche->wave_n = 0;
    niche->fighting = {};
    niche->timers[street5_candles::watch] = 1;
    stand_in();
    steps(1);
    EXPECT_EQ(niche->wave_n, 1);
    EXPECT_EQ(niche->wave_clear, 2); // not lowered to the wave just beaten
    // So the second wave's heretic, beaten before, pays no kill score again.
    for (int t = 0; t < 12; ++t) niche->timers[t].cancel();
    niche->timers[street5_candles::next] = 1;
    until([&] { return niche->fighting.get() != nullptr; }, 200);
    ASSERT_NE(niche->fighting.get(), nullptr);
    EXPECT_TRUE(niche->fighting->summoned);
}

TEST_F(Candles, TheThirdWaveBeatenWakesTheNichesChestAndPutsTheCandlesOut)
{
    niche->lit = true;
    niche->wave_n = 2;
    niche->wave_clear = 2;
    rt::each<candle_red>([](candle_red& c) { c.active = true; });
    auto* caco = rt::create<cacodemon>(niche->x_mid, niche->floor() - 72, rt::layer_or_create("Monsters", 100));
    niche->fighting = caco;
    rt::Ref<bonus_chest_inactive> chest = niche->found<bonus_chest_inactive>();
    ASSERT_TRUE(chest);
    niche->timers[street5_candles::watch] = 1;
    stand_in();
    steps(2);
    caco->destroy();
    const rt::Ref<street5_candles> challenge(niche); // it goes once its last wave is beaten
    until([&] { return !challenge; }, 200);
    EXPECT_FALSE(chest); // woken into the closed chest of its spot
    bool woken = false;
    rt::each<bonus_chest_item_closed>([&](bonus_chest_item_closed& c) { woken = woken || c.spot_number == 6; });
    EXPECT_TRUE(woken);
    EXPECT_EQ(lit(), 0);
}

TEST_F(Street5, TheCisternFeedsATentacleWheneverNoneIsUpAndHoldsOneBackWhileFiveMonstersAreOnScreen)
{
    auto& arena = only<street5_tentacle_arena>();
    view(area::deep_hall);
    put_hero(arena.x_mid, arena.floor());
    arena.started = true;
    const rt::Layer monsters = rt::layer_or_create("Monsters", 100);
    for (int k = 0; k < 5; ++k) rt::create<cultist1>(arena.x_mid - 120 + 60 * k, arena.floor() - 17, monsters);
    auto feed = [&] {
        rt::view().x = arena.x_mid - 192, rt::view().y = arena.floor() - 150;
        arena.timers[street5_tentacle_arena::tentacle_feed] = 1;
        steps(1);
    };
    feed();
    EXPECT_EQ(rt::count<tentacle>(), 1); // none up: one always rises
    feed();
    EXPECT_EQ(rt::count<tentacle>(), 1); // one up and five on screen: none more
    EXPECT_EQ(int(arena.timers[street5_tentacle_arena::tentacle_feed]), 5);
    // Once the budget is spent a tentacle still rises with none up, summoned and in its own colours.
    for (tentacle* t : all<tentacle>()) t->destroy();
    arena.tentacles = 0;
    feed();
    ASSERT_EQ(rt::count<tentacle>(), 1);
    EXPECT_TRUE(rt::first<tentacle>()->summoned);
    EXPECT_EQ(int(arena.timers[street5_tentacle_arena::tentacle_feed]), 600);
}

TEST_F(Street5, TheWayOutOfThePitOpensTwoSecondsAfterTheLastMonsterAndMarkerEastOfItAreGone)
{
    auto& watch = only<street5_exit_watch>();
    const rt::Ref<street5_exit_watch> watching(&watch);
    view(area::pit);
    put_hero(watch.x + 8, watch.floor());
    steps(2);
    kill_all();
    // A marker still forming east of it holds the door shut as a monster would.
    rt::Ref<> marker =
        rt::create<cultist1_appear0>(watch.x + 200, watch.floor() - 17, rt::layer_or_create("Monsters", 100));
    steps(300);
    EXPECT_FALSE(door("street5_door_exit").active);
    marker.destroy();
    steps(1);
    kill_all();
    const int waited = until([&] { return door("street5_door_exit").active; }, 400);
    EXPECT_TRUE(door("street5_door_exit").active);
    EXPECT_GE(waited, 120);
    EXPECT_FALSE(watching) << "the watch goes once the door is open";
}

} // namespace
