// The sorting floors through the driver: where the doors lead and which stand open, the start on the roof, the
// host's waking before the gallery arena, the lever zone, the lights-out ambush and the pipe's drop codes.
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/factory_machines.hpp"
#include "content/toxic/levels/toxic3.hpp"
#include "content/toxic/levels/toxic3_host_wakes.hpp"
#include "content/toxic/levels/toxic3_intake_arena.hpp"
#include "content/toxic/levels/toxic3_lights_out.hpp"
#include "content/toxic/levels/toxic3_pipe_arena.hpp"
#include "content/toxic/levels/toxic3_ram_arena.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "content/toxic/waste_props.hpp"
#include "core/global_stats.hpp"
#include "core/hold.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/crawler/parasite.hpp"
#include "monsters/cultist/cultist_host.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/world.hpp"
#include "text/got_it_windows.hpp"
#include "works_rooms.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class Toxic3 : public toxic::WorksRoom {
public:
    void enter(int settle = 3) { WorksRoom::enter("room_toxic3", settle); }
    /// The room entered and the hero walked into the pipe arena under its view.
    toxic3_pipe_arena* start_pipe_arena()
    {
        enter();
        auto* arena = rt::first<toxic3_pipe_arena>();
        if (!arena) return nullptr;
        g::view_l = 4784, g::view_r = 5168, g::view_top = 1184, g::view_bot = 1408;
        put_hero(arena->x + 300, arena->floor());
        steps(2);
        return arena;
    }
    /// The room entered, the view on the dark annex and the hero beside its lever.
    toxic3_lever3* beside_the_annex_lever()
    {
        enter();
        g::view_l = 4288, g::view_r = 5600, g::view_top = 896, g::view_bot = 1136;
        auto* lever = rt::first<toxic3_lever3>();
        if (lever) put_hero(lever->x + 40, 1120);
        return lever;
    }
};

TEST_F(Toxic3, EveryDoorLeadsOntoAFloorInsideTheViewItOpens)
{
    enter();
    EXPECT_EQ(check_arrivals(), 26);
}

TEST_F(Toxic3, OnlyTheArenasAndTheHangersDoorsStartShut)
{
    enter();
    const std::set<std::string> shut = {"toxic3_door1_2", "toxic3_door6_1", "toxic3_door10_1", "toxic3_door11_1",
                                        "toxic3_door11_2"};
    rt::each<exit_door>([&](exit_door& d) {
        SCOPED_TRACE(d.cls().name());
        EXPECT_EQ(d.active, !shut.contains(d.cls().name()));
    });
    // The annex door is drawn open, for the ambush to shut it.
    exit_door& annex = door("toxic3_door12_2");
    EXPECT_EQ(annex.image, annex.last_frame());
}

TEST_F(Toxic3, AStartOnTheRoofClearsTheCracksAndTheDrumAndOpensTheWayDown)
{
    struct Case {
        bool mid_start;
    };
    for (const Case k : {Case{false}, Case{true}}) {
        SCOPED_TRACE(k.mid_start);
        g::mid_start = k.mid_start ? rt::Class::find("toxic_mid_starter") : rt::Class{};
        enter(4);
        EXPECT_EQ(rt::exists<toxic_wall_crack>(), !k.mid_start);
        EXPECT_EQ(rt::collision_point<exploding_barrel>(360, 472) != nullptr, !k.mid_start);
        EXPECT_EQ(door("toxic3_door1_2").active, k.mid_start);
        if (k.mid_start) {
            const rt::Instance& start = *named("toxic_mid_starter");
            EXPECT_EQ(hero()->x, start.x);
            EXPECT_EQ(g::view_top, 0);
            EXPECT_EQ(g::view_bot, 240);
            EXPECT_EQ(g::view_r, 624);
        }
    }
}

TEST_F(Toxic3, TheGalleryArenaWaitsForTheHostToGetUpAndThenLocksItsEastSide)
{
    enter();
    auto* host = rt::first<toxic3_host_wakes>();
    ASSERT_NE(host, nullptr);
    auto* arena = rt::first<toxic3_intake_arena>();
    ASSERT_NE(arena, nullptr);
    const double view_r_before = 2960;
    g::view_l = 1856, g::view_r = view_r_before, g::view_top = 80, g::view_bot = 320;
    put_hero(host->x - 120, 304);
    for (int i = 0; i < 300 && !host->active; ++i) steps(1); // the view glides over to him
    ASSERT_TRUE(host->active);
    EXPECT_TRUE(arena->active);
    EXPECT_TRUE(rt::exists<player_pause_marker>());
    // A hero far ahead is walked back while it chews.
    put_hero(host->x + 240, 304);
    steps(20);
    EXPECT_LT(hero()->x, host->x + 230);
    put_hero(host->x - 120, 304);
    // Nothing comes while it wakes: four chews, the build-up, eleven shakes and getting up.
    // Four chews of twelve images, the held jaw and the rearing, eleven shakes and the rising.
    const int waking = 4 * 12 * 4 + 60 + 4 * 12 + 11 * 9 + 6 * 6;
    steps(waking - 30);
    EXPECT_TRUE(rt::exists<toxic3_host_wakes>());
    EXPECT_EQ(objects_in_area<parasite_appear0>(1856, 80, 2960, 320), 0);
    EXPECT_DOUBLE_EQ(g::view_r, view_r_before);
    steps(60);
    EXPECT_FALSE(rt::exists<toxic3_host_wakes>());
    EXPECT_TRUE(rt::exists<cultist_host>());
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    steps(20);
    EXPECT_DOUBLE_EQ(g::view_r, arena->x_right + 16);
    // Shut in, the floor is solid from the hall's west wall to the shutter: nobody drops out of the fight into
    // the shaft beside it, whose way back up is behind the shutter.
    for (double x = 1872; x < arena->x_right + 16; x += 4) {
        SCOPED_TRACE(x);
        EXPECT_NE(rt::collision_point<wall>(x, 305), nullptr);
    }
}

// The arena's shutter stands in a slot of its own between the arena and the tunnel: once it has slid up, no rock
// is left in the way.
TEST_F(Toxic3, ThePipeArenasShutterAloneClosesTheTunnel)
{
    enter();
    rt::Instance* shutter = rt::world().nearest(rt::Class::find("toxic_wall_movable1"), 4792, 1368);
    ASSERT_NE(shutter, nullptr);
    ASSERT_EQ(shutter->x, 4784);
    const rt::Box b = shutter->box();
    EXPECT_EQ(rt::collision_rectangle<wall>(b.left, b.top, b.right - 1, b.bottom - 1, shutter), nullptr);
    EXPECT_EQ(rt::collision_rectangle<wall>(b.left - 16, b.top, b.left - 1, b.bottom - 1), nullptr) << "the tunnel";
    EXPECT_EQ(rt::collision_rectangle<wall>(b.right, b.top, b.right + 15, b.bottom - 1), nullptr) << "the arena";
}

// The pipe tunnel is the only way out of the pipe arena: its pool, whose plane hands a hero who falls in back to
// the bank he left, is leapt under the vault over it, from either bank.
TEST_F(Toxic3, ThePipeTunnelsPoolIsLeaptFromEitherBank)
{
    enter();
    const double floor = 1392;
    const rt::Instance* acid = rt::world().nearest(rt::Class::of<toxic_acid>(), 4536, floor);
    ASSERT_NE(acid, nullptr);
    const rt::Box pool = acid->box();
    struct Case {
        const char* key;
        double from;
    };
    for (const Case k : {Case{"left", pool.right + 48.0}, Case{"right", pool.left - 48.0}}) {
        SCOPED_TRACE(k.key);
        put_hero(k.from, floor);
        steps(10);
        // A run at the bank, and the leap from its brink.
        h.hold(k.key);
        int leapt = -1;
        for (int i = 0; i < 90; ++i) {
            const rt::Box b = hero()->box();
            if (leapt < 0 && (k.from > pool.left ? b.left <= pool.right + 2 : b.right >= pool.left - 2)) {
                h.hold("z");
                leapt = i;
            }
            if (i == leapt + 30) h.release("z");
            steps(1);
        }
        h.release(k.key);
        steps(30);
        const rt::Box feet = hero()->box();
        EXPECT_TRUE(k.from > pool.left ? feet.right <= pool.left : feet.left >= pool.right) << hero()->x;
        EXPECT_EQ(feet.bottom, floor);
    }
}

TEST_F(Toxic3, TheLeverZoneDoesNothingUntilItsLeverIsShot)
{
    enter();
    auto* zone = rt::first<toxic3_camera_change10>();
    ASSERT_NE(zone, nullptr);
    g::view_l = 3456, g::view_r = 5568, g::view_top = 48, g::view_bot = 608;
    put_hero(zone->x + 8, zone->box().bottom);
    steps(3);
    EXPECT_EQ(g::view_r, 5568);
    auto* lever = rt::first<toxic3_lever1>();
    ASSERT_NE(lever, nullptr);
    lever->destroy();
    EXPECT_TRUE(zone->active);
    steps(1);
    EXPECT_EQ(g::view_r, 5968);
}

TEST_F(Toxic3, ShootingTheAnnexLeverStopsItsBeltDarkensItsLampsShieldsTheHeroShutsTheDoorAndWakesOnlyItsMarkers)
{
    toxic3_lever3* lever = beside_the_annex_lever();
    ASSERT_NE(lever, nullptr);
    // A marker outside the view is left asleep.
    rt::Instance* far = rt::Class::find("cultist1_appear0").create(3000, 1000, rt::layer_or_create("Monsters", 200));
    ASSERT_NE(far, nullptr);
    conveyor* belt = rt::nearest<conveyor>(lever->x, lever->y);
    ASSERT_NE(belt, nullptr);
    const int tick = belt->c_frames;
    steps(2);
    std::vector<toxic3_green_light*> lamps;
    rt::each<toxic3_green_light>([&](toxic3_green_light& l) { lamps.push_back(&l); });
    ASSERT_FALSE(lamps.empty());
    for (auto* l : lamps) EXPECT_EQ(l->image, 1) << "lit while the power holds";
    lever->destroy();
    std::set<toxic3_green_light*> dark;
    for (int t = 1; t <= 179; ++t) {
        steps(1);
        if (t == 9) {
            EXPECT_EQ(belt->c_frames, tick) << "the belt runs on for ten steps";
        }
        for (auto* l : lamps)
            if (l->image == 0) dark.insert(l);
    }
    EXPECT_TRUE(belt->c_frames == 0 || belt->c_frames > tick) << "the nearest belt is running down";
    EXPECT_EQ(dark.size(), lamps.size()) << "every lamp has gone out";
    EXPECT_TRUE(door("toxic3_door12_2").active);
    EXPECT_LT(hero()->hit_cd, hero()->hit_cd_max) << "he cannot be hurt";
    steps(2);
    EXPECT_FALSE(door("toxic3_door12_2").active);
    steps(200);
    std::vector<rt::Instance*> woken;
    rt::each<monster_appear>([&](monster_appear& m) {
        if (m.timers[0].running()) woken.push_back(&m);
    });
    EXPECT_FALSE(woken.empty());
    for (rt::Instance* m : woken) {
        EXPECT_GT(m->x, g::view_l);
        EXPECT_LT(m->x, g::view_r);
    }
    EXPECT_FALSE(far->timers[0].running());
    steps(15);
    EXPECT_FALSE(rt::first<toxic3_lights_out>()->player_invul);
}

TEST_F(Toxic3, TheAnnexOpensOnceItsHallIsEmptyWhateverStandsOnTheTanksFloorInsideItsView)
{
    toxic3_lever3* lever = beside_the_annex_lever();
    ASSERT_NE(lever, nullptr);
    steps(2);
    const double east_wall = 5088; // the annex hall's; the settling tanks' floor lies beyond it
    auto beyond_the_wall = [&] {
        int n = 0;
        rt::each<monster>(
            [&](monster& m) { n += m.x > east_wall && m.x <= g::view_r && m.y >= g::view_top && m.y <= g::view_bot; });
        return n;
    };
    ASSERT_GT(beyond_the_wall(), 0) << "the tanks' floor holds a monster inside the annex's view";
    lever->destroy();
    steps(400); // the door shut, the markers woken
    ASSERT_FALSE(door("toxic3_door12_2").active);
    bool fought = false;
    for (int t = 0; t < 1500 && !door("toxic3_door12_2").active; ++t) {
        rt::each<monster>([&](monster& m) {
            if (m.x >= g::view_l && m.x < east_wall && m.y >= g::view_top && m.y <= g::view_bot)
                fought = true, m.destroy();
        });
        steps(1);
    }
    EXPECT_TRUE(fought) << "the ambush came";
    EXPECT_TRUE(door("toxic3_door12_2").active) << "the door opens once the hall is empty";
    EXPECT_GT(beyond_the_wall(), 0);
}

TEST_F(Toxic3, TheRamHallsRamsComeFromTheFarSideFirstAndItsMutantsFromTheHerosSideThenTheOther)
{
    enter();
    auto* arena = rt::first<toxic3_ram_arena>();
    ASSERT_NE(arena, nullptr);
    arena->active = true;
    put_hero(arena->x_mid - 100, arena->floor());
    steps(1);
    auto hold_waves = [&] {
        for (int i = toxic3_ram_arena::rams; i <= toxic3_ram_arena::open_door; ++i) arena->timers[i].cancel();
    };
    struct Case {
        int wave;
        std::size_t rams;
    };
    for (const Case k : {Case{1, 2}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(k.wave);
        rt::each<ram_appear0>([](ram_appear0& m) { m.destroy(); });
        arena->ram_wave = k.wave;
        arena->then(toxic3_ram_arena::rams, 1);
        steps(2);
        hold_waves();
        std::vector<std::pair<double, double>> by_row; // (feet, x)
        rt::each<ram_appear0>([&](ram_appear0& m) { by_row.emplace_back(m.box().bottom, m.x); });
        ASSERT_EQ(by_row.size(), k.rams);
        std::sort(by_row.begin(), by_row.end());
        for (std::size_t i = 0; i < by_row.size(); ++i)
            EXPECT_EQ(by_row[i].second > arena->x_mid, i % 2 == 0)
                << "row " << i << ": the far side first, then in turn";
    }
    rt::each<ram_appear0>([](ram_appear0& m) { m.destroy(); });
    arena->then(toxic3_ram_arena::mutants, 1);
    std::vector<double> mutants;
    std::set<rt::Id> seen;
    for (int t = 0; t < 460; ++t) {
        steps(1);
        rt::each<mutant_appear0>([&](mutant_appear0& m) {
            if (seen.insert(m.id()).second) mutants.push_back(m.x);
        });
    }
    ASSERT_EQ(mutants.size(), 2u);
    EXPECT_LT(mutants[0], arena->x_mid) << "the first on the hero's side";
    EXPECT_GT(mutants[1], arena->x_mid) << "the second from the other";
}

TEST_F(Toxic3, ThePipesFirstWaveDropsOneCubeOnEachPoint)
{
    toxic3_pipe_arena* arena = start_pipe_arena();
    ASSERT_TRUE(arena && arena->active);
    std::vector<double> xs;
    std::set<rt::Id> seen;
    for (int i = 0; i < 160 + 10 + 3 * 40 + 2; ++i) {
        steps(1);
        rt::each<waste_cube>([&](waste_cube& c) {
            if (seen.insert(c.id()).second) xs.push_back(c.x);
        });
    }
    ASSERT_EQ(xs.size(), 4u);
    const bool left_first = xs.front() < xs.back();
    std::vector<double> want(arena->pipe_point_x, arena->pipe_point_x + 4);
    if (!left_first) std::reverse(want.begin(), want.end());
    EXPECT_EQ(xs, want);
}

TEST_F(Toxic3, ThePipesDrumWaveDropsItsOneDrumAndItsCacodemonOnTheHerosSide)
{
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left of the middle" : "right of the middle");
        toxic3_pipe_arena* arena = start_pipe_arena();
        ASSERT_TRUE(arena && arena->active);
        put_hero(arena->x_mid + (left ? -60 : 60), arena->floor());
        arena->stage = 4;
        arena->then(toxic3_pipe_arena::controller, 1);
        std::set<rt::Id> seen;
        rt::each<exploding_barrel>([&](exploding_barrel& d) { seen.insert(d.id()); });
        std::vector<double> xs;
        for (int i = 0; i < 160; ++i) {
            steps(1);
            rt::each<exploding_barrel>([&](exploding_barrel& d) {
                if (seen.insert(d.id()).second) xs.push_back(d.x);
            });
        }
        ASSERT_EQ(xs.size(), 1u) << "a single drum";
        EXPECT_EQ(xs.front(), arena->pipe_point_x[left ? 0 : 3]);
        EXPECT_EQ(arena->caco_side, left ? -1 : 1);
    }
}

// Held still on the ledge above her, the hero does not turn about, even as the stagger of a hit runs out; when the
// view leaves her all the same (a zone pulls its east bound in west of her), her scene, once begun, plays to its
// end and lets him go.
TEST_F(Toxic3, TheCowgirlsSceneBegunFromTheLedgeEndsAndLetsTheHeroGo)
{
    const int won = std::exchange(g::global_stats[1], 0);
    g::character = rt::Class::find("hunter"); // the plain test hero does not turn about while held
    enter();
    put_hero(1000, 528);
    steps(100);
    auto* scene = rt::first<cowgirl_unlock>();
    ASSERT_NE(scene, nullptr);
    h.hold("right");
    ASSERT_LT(until([&] { return scene->unlock; }, 200), 200) << "she comes into sight";
    h.steps(6);
    h.release("right");
    h.hold("left");
    g::view_r = scene->x - 16;
    steps(300);
    h.release("left");
    EXPECT_GT(rt::first<player>()->facing(), 0) << "held still, he did not turn about";
    EXPECT_LT(rt::view().right(), scene->x + 16) << "she stands outside the view";
    EXPECT_LT(until([] { return rt::exists<text_char_unlock>(); }, 600), 600) << "the window opens";
    for (int i = 0; i < 60 && rt::exists<text_char_unlock>(); ++i) {
        h.hold("enter");
        steps(2);
        h.release("enter");
        steps(2);
    }
    steps(70);
    EXPECT_FALSE(rt::exists<cowgirl_unlock>());
    EXPECT_FALSE(core::run_held());
    EXPECT_FALSE(g::player_pause) << "the hero moves again";
    g::global_stats[1] = won;
}
} // namespace
