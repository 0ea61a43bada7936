// The cemetery in the room itself: its doors and levers, the viper pen, the chest trap, the totem arena and its
// guard, the hidden chest, the first arena's whole run, the drop trap and the coffin room.
#include "combat/artifacts.hpp"
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/levels/grave1_acid_spitters.hpp"
#include "content/graveyard/levels/grave1_chest_trap.hpp"
#include "content/graveyard/levels/grave1_coffin_room.hpp"
#include "content/graveyard/levels/grave1_drop_trap.hpp"
#include "content/graveyard/levels/grave1_first_arena.hpp"
#include "content/graveyard/levels/grave1_totem_arena.hpp"
#include "content/graveyard/levels/grave1_totem_guard.hpp"
#include "content/graveyard/levels/grave1_viper_pen.hpp"
#include "content/graveyard/levels/grave1_ward_chest.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/monsters/arisen.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "content/graveyard/monsters/skull_ward.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "core/music.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "monsters/viper/viper.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/gold_pickups.hpp"
#include "world/moving_pieces.hpp"
#include "world/world_fixture.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Enters the real cemetery room afresh for each test and drives its scripts there, so positions
// and counts are those of the room's own layout. A test finds its pieces by class or by a point
// inside them, usually sweeps the monsters away so that only the script under test adds new ones,
// then stands the hero somewhere, breaks a lever or calls a touch handler directly. It then runs a
// number of steps and checks doors, walls, marker counts and the view's bounds. Those bounds, the
// monster pause, the mission and the item flags are globals shared with other tests, which is why
// SetUp saves the bounds and TearDown puts them back.
class Graveyard1 : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        // Read before the room is entered, so TearDown restores the bounds as they were before
        // this room or a test set its own.
        saved = {g::view_l, g::view_r, g::view_top, g::view_bot};
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        // The loot flag and the mission are set ahead of enter, so that whatever the room reads as
        // it is built already sees them.
        g::global_stats[core::first_loot_seen] = 1;
        g::current_mission = 3;
        enter("room_graveyard1", 2);
    }
    void TearDown() override
    {
        // Several tests write these bounds by hand. GoogleTest runs TearDown even after a failed
        // ASSERT, so neither the bounds nor a monster pause left in mid-scene reaches the next
        // test.
        g::view_l = saved[0], g::view_r = saved[1], g::view_top = saved[2], g::view_bot = saved[3];
        g::monster_pause = false;
        Yard::TearDown();
    }
    std::array<double, 4> saved{};

    // The cast is unchecked, so the name must be that of an exit door's class. A caller that is
    // not sure the door is there has to test for null first.
    static exit_door* door(const std::string& name)
    {
        return static_cast<exit_door*>(rt::Class::find(name.c_str()).first());
    }
    /// The T whose box holds a point of the room's layout.
    template <class T> static T* at(double x, double y) { return rt::collision_point<T>(x, y); }
    /// Takes every monster and marker out of the room.
    static void sweep()
    {
        // Gathered first and destroyed afterwards, so the room's instances do not change while
        // they are being walked. A Ref goes empty when its instance is gone, so one that vanishes
        // along with another does no harm. Markers go too, or they would bring in new monsters a
        // few steps later.
        std::vector<rt::Ref<>> all;
        rt::each<monster>([&](monster& m) { all.emplace_back(&m); });
        rt::each<monster_appear>([&](monster_appear& m) { all.emplace_back(&m); });
        rt::each<spirit_spawn>([&](spirit_spawn& m) { all.emplace_back(&m); });
        for (auto& r : all) r.destroy();
    }
    /// The gate nearest the stair's lever: the one it opens.
    static gate* stair_gate()
    {
        const auto* lever = rt::first<grave1_lever4>();
        // Distance is the sum of the x and y gaps, and on a tie the first gate found stays. With
        // no lever in the room the result is null, so this has to be called before the lever is
        // broken.
        gate* best = nullptr;
        rt::each<gate>([&](gate& gt) {
            if (lever && (!best || std::abs(gt.x - lever->x) + std::abs(gt.y - lever->y) <
                                       std::abs(best->x - lever->x) + std::abs(best->y - lever->y)))
                best = &gt;
        });
        return best;
    }
    /// Stands the hero with his feet on the floor line `line`.
    void stand_hero(double x, double line) { put(x, line - 16); }
};

TEST_F(Graveyard1, OnlyTheTowerDoorsAndTheHiddenWaysStartShutAndOnlyTheTowerSaves)
{
    const char* shut[] = {"grave1_door4_1", "grave1_door5_1", "grave1_door5_2", "grave1_door7_1", "grave1_door7_2"};
    for (int n = 1; n <= 8; ++n)
        for (int end = 1; end <= 2; ++end) {
            const std::string name = "grave1_door" + std::to_string(n) + "_" + std::to_string(end);
            exit_door* d = door(name);
            ASSERT_NE(d, nullptr) << name;
            bool usable = true;
            // The name is a std::string, so this compares text and not pointers. Of the sixteen
            // doors, five match an entry and must be inactive. Door 4 shows that the two ends
            // differ: 4_1 starts shut, while 4_2 is usable and is the one that saves.
            for (const char* s : shut) usable = usable && name != s;
            EXPECT_EQ(d->active, usable) << name;
            EXPECT_EQ(d->quick_save, name == "grave1_door4_2") << name;
        }
    // The chest room's door is drawn open from the start, so the trap's closing plays back from there.
    EXPECT_EQ(door("grave1_door2_1")->image, door("grave1_door2_1")->last_frame());
    // The totem's door shares the tower's bounds but for its left edge.
    EXPECT_EQ(door("grave1_door6_1")->camera_view_l, 2864);
    EXPECT_EQ(door("grave1_door6_1")->camera_view_r, door("grave1_door4_1")->camera_view_r);
}

// No monster of the level waits inside the block of a gate that starts shut (the kill total has no slack), and
// no find but the stair niche's, which its lever opens.
TEST_F(Graveyard1, NoMonsterOrFindIsShutInsideAGatesBlock)
{
    // The first list holds the block of every shut gate, the second the same without the niche's
    // gate. Monsters are checked against the first and finds against the second, since gold behind
    // the stair's lever can be reached but a monster there could not be killed until it opens.
    std::vector<rt::Box> blocks, lockless;
    const gate* niche_gate = stair_gate();
    rt::each<gate>([&](gate& gt) {
        if (!gt.wall.get()) return;
        blocks.push_back(gt.wall->box());
        if (&gt != niche_gate) lockless.push_back(gt.wall->box());
    });
    // Without a single block every check below would pass without testing anything.
    ASSERT_FALSE(blocks.empty()) << "the stair gate starts shut";
    // Tests the thing's origin, not its whole box. Left and top edges count as inside, right and
    // bottom do not: a block from 0 to 16 holds x = 0 but not x = 16.
    const auto inside = [](const std::vector<rt::Box>& in, const rt::Instance& i) {
        for (const rt::Box& b : in)
            if (i.x >= b.left && i.x < b.right && i.y >= b.top && i.y < b.bottom) return true;
        return false;
    };
    rt::each<monster>(
        [&](monster& m) { EXPECT_FALSE(inside(blocks, m)) << m.cls().name() << " at " << m.x << "," << m.y; });
    rt::each<monster_appear>(
        [&](monster_appear& m) { EXPECT_FALSE(inside(blocks, m)) << m.cls().name() << " at " << m.x << "," << m.y; });
    rt::each<bonus_score_01>(
        [&](bonus_score_01& b) { EXPECT_FALSE(inside(lockless, b)) << "gold at " << b.x << "," << b.y; });
    rt::each<bonus_silver_4>(
        [&](bonus_silver_4& b) { EXPECT_FALSE(inside(lockless, b)) << "silver at " << b.x << "," << b.y; });
}

TEST_F(Graveyard1, LeversMoveTheirWallsAndTheStairLeverSendsEveryStepLeft)
{
    // The walls are looked up by a point inside them, so they must be found before a lever moves
    // them. Their starting positions are noted for the same reason, and the checks below measure
    // from those.
    auto* pen_wall = at<wall_moving>(1016, 320);
    auto* tower_wall = at<wall_moving>(2800, 900);
    auto* foot_wall = at<wall_moving>(3640, 600); // across the bell tower's foot
    ASSERT_NE(pen_wall, nullptr);
    ASSERT_NE(tower_wall, nullptr);
    ASSERT_NE(foot_wall, nullptr);
    const double pen_y = pen_wall->y, tower_x = tower_wall->x, foot_y = foot_wall->y;
    rt::first<grave1_lever1>()->destroy();
    rt::first<grave1_lever2>()->destroy();
    rt::first<grave1_lever3>()->destroy();
    // A lever does its work as it is destroyed, so the door must already be opening or open before
    // a single step has run. Only after the 400 steps is it required to be active.
    EXPECT_TRUE(door("grave1_door4_1")->animating() || door("grave1_door4_1")->active);
    std::vector<double> steps_x;
    rt::each<platform_moving>([&](platform_moving& p) { steps_x.push_back(p.x); });
    rt::first<grave1_lever4>()->destroy();
    h.steps(400);
    EXPECT_EQ(pen_wall->y, pen_y - 48);
    EXPECT_EQ(tower_wall->x, tower_x + 64);
    EXPECT_EQ(foot_wall->y, foot_y - 64) << "the foot's lever finds its wall";
    EXPECT_TRUE(door("grave1_door4_1")->active);
    EXPECT_EQ(rt::count<grave1_lever1>(), 0);
    int i = 0;
    // Relies on both walks visiting the platforms in the same order, as the saved x values are
    // matched by index alone. The index rises inside the check, so a failure message counts steps
    // from 1. The check after it makes sure there was at least one.
    rt::each<platform_moving>([&](platform_moving& p) { EXPECT_EQ(p.x, steps_x[i++] - 32) << "step " << i; });
    EXPECT_GT(i, 0);
    EXPECT_FALSE(at<gate>(3590, 170)->wall.get()) << "the stair gate opened";
}

// The stair's lever stands clear of its gate's block on the walk the stair leads up to: struck from there it
// falls, the gate opens, and the hero walks into the niche behind it and takes its gold.
TEST_F(Graveyard1, TheStairLeverIsStruckFromTheWalkAndOpensTheNicheBehindItsGate)
{
    auto* lever = rt::first<grave1_lever4>();
    ASSERT_NE(lever, nullptr);
    gate* niche_gate = stair_gate();
    ASSERT_NE(niche_gate, nullptr);
    ASSERT_LT(niche_gate->x, lever->x) << "the gate stands west of its lever";
    ASSERT_TRUE(niche_gate->wall.get()) << "the gate starts shut";
    // Copied while the gate is still shut: the wall goes when the gate opens, and with it the only
    // measure of where the niche lies.
    const rt::Box block = niche_gate->wall->box();
    std::vector<bonus_score_01*> niche_gold;
    rt::each<bonus_score_01>([&](bonus_score_01& b) {
        if (b.x >= block.left && b.x < block.right && b.y >= block.top && b.y < block.bottom) niche_gold.push_back(&b);
    });
    EXPECT_FALSE(niche_gold.empty()) << "the niche holds its gold";
    sweep();
    // Puts his feet 24 below the lever's origin and so his own origin 8 below it (24 - 16), 48 to
    // its right. He is east of the lever and the gate is west of it, so walking left later takes
    // him through the opened gate.
    stand_hero(lever->x + 48, lever->y + 24); // on the walk, the lever at his shoulder
    h.steps(30);
    ASSERT_FALSE(lever->invul) << "the lever touches no wall";
    lever->deliver(50, 0);
    h.steps(120);
    EXPECT_EQ(rt::count<grave1_lever4>(), 0) << "struck from the walk";
    ASSERT_FALSE(niche_gate->wall.get()) << "the gate opened";
    // Held as a Ref because the coin is destroyed when picked up: the Ref then reads as empty and
    // ends the walk, where the plain pointer in the list would be left dangling. The walk gives up
    // after 240 steps.
    const rt::Ref<> first_coin = niche_gold.empty() ? nullptr : niche_gold.front();
    h.hold("left");
    for (int i = 0; i < 240 && first_coin; ++i) h.steps(1);
    h.release("left");
    EXPECT_FALSE(static_cast<bool>(first_coin)) << "the hero walks into the niche and picks up its gold";
}

TEST_F(Graveyard1, TheResetZonePutsTheGallerySlabBackButLeavesItsMoveRunning)
{
    auto* slab = at<wall_moving>(2560, 260);
    auto* zone = rt::first<grave1_event_wall_reset1>();
    ASSERT_NE(slab, nullptr);
    ASSERT_NE(zone, nullptr);
    // The move's end is fixed here, 64 left of the start. The reset changes only where the slab
    // is, so it sets off again from its start and still ends at start - 64. Had the reset
    // cancelled the move, the slab would still be at its start after the 60 steps.
    wall_moving_set(slab, slab->x - 64, slab->y, 2, 0);
    h.steps(10);
    ASSERT_LT(slab->x, slab->xstart);
    zone->touch_hero(hero());
    EXPECT_EQ(slab->x, slab->xstart);
    h.steps(60);
    EXPECT_EQ(slab->x, slab->xstart - 64) << "its own move carries on from where it was put back";
}

TEST_F(Graveyard1, ThePenShutsOnlyOnceTheHeroIsUpAndInThenTwoWavesOfVipersCome)
{
    auto* pen = rt::first<grave1_viper_pen>();
    auto* slab = at<wall_moving>(1072, 352);
    ASSERT_NE(pen, nullptr);
    ASSERT_NE(slab, nullptr);
    const double slab_x = slab->x;
    sweep();
    struct Case {
        const char* where;
        double x, line;
        bool shuts;
    };
    // The order matters: the first two cases must leave the pen open, and the third starts the
    // fight that the rest of the test goes on from. Each gives the touch first and then places the
    // hero, so the pen has to judge by where he is in the steps that follow. Only the last has him
    // both on the upper line and beyond the `past` distance.
    const Case cases[] = {{"down in the shaft", pen->x + 8, pen->y + 40, false},
                          {"up but by the shaft", pen->x + 20, pen->y, false},
                          {"up and in", pen->x + grave1_viper_pen::past + 8, pen->y, true}};
    for (const Case& c : cases) {
        pen->on_touch(hero());
        stand_hero(c.x, c.line);
        h.steps(6);
        EXPECT_EQ(pen->hold.held(), c.shuts) << c.where;
    }
    h.steps(120);
    EXPECT_EQ(slab->x, slab_x + 32) << "the slab covers the shaft";
    EXPECT_EQ(g::view_l, 1040);
    EXPECT_EQ(g::view_r, 1456);
    EXPECT_FALSE(pen->hold.held());
    EXPECT_EQ(rt::count<viper_appear1>(), 3);
    // The second wave waits for the first to leave the view.
    h.steps(420);
    EXPECT_NE(rt::first<grave1_viper_pen>(), nullptr);
    // Until now the first three vipers were still in view and the pen stayed. Clearing them brings
    // the second three within 12 steps, and the pen goes as it sends them.
    sweep();
    h.steps(12);
    EXPECT_EQ(rt::count<viper_appear1>(), 3);
    EXPECT_EQ(rt::first<grave1_viper_pen>(), nullptr);
    EXPECT_EQ(g::view_l, 1040) << "the pen keeps the view while its way back is shut";
    rt::first<grave1_lever1>()->destroy();
    EXPECT_EQ(g::view_l, grave1::cemetery_left) << "the view follows him back out over the plots";
}

// A lever struck in the fight leaves the view on the pen until the fight is over; then it opens west.
TEST_F(Graveyard1, ThePensLeverStruckInTheFightOpensTheViewWestOnlyAsTheFightEnds)
{
    auto* pen = rt::first<grave1_viper_pen>();
    ASSERT_NE(pen, nullptr);
    sweep();
    pen->on_touch(hero());
    stand_hero(pen->x + grave1_viper_pen::past + 8, pen->y);
    h.steps(126);
    // After 126 steps, the same 6 + 120 as in the test before, the pen is shut and its first wave
    // is out. Here the lever goes before the pen does, there after it: either order must end with
    // the same left bound.
    rt::first<grave1_lever1>()->destroy();
    EXPECT_EQ(g::view_l, 1040);
    h.steps(420);
    sweep();
    h.steps(12);
    ASSERT_EQ(rt::first<grave1_viper_pen>(), nullptr);
    EXPECT_EQ(g::view_l, grave1::cemetery_left);
}

TEST_F(Graveyard1, TheChestTrapBringsEighteenEyesAndFiveCoffinsThenOpensThreeDoors)
{
    auto* trap = rt::first<grave1_chest_trap>();
    ASSERT_NE(trap, nullptr);
    sweep();
    stand_hero(trap->x - 40, trap->floor());
    g::view_l = 1384, g::view_r = 1784, g::view_top = 160, g::view_bot = 400;
    // An opened chest on the trap springs it 5 steps after it last lay there.
    rt::Ref<> opened = rt::Class::of<bonus_chest_open>().create(trap->x + 8, trap->floor(), {});
    h.steps(3);
    EXPECT_TRUE(door("grave1_door2_1")->active);
    // The chest lay on the trap for 3 steps without springing it, as the open door shows. The
    // count starts only when it is gone, so 8 more steps are enough to pass the 5.
    opened.destroy();
    h.steps(8);
    EXPECT_FALSE(door("grave1_door2_1")->active) << "the door behind him shuts";
    int eyes = 0, coffins = 0;
    // The condition counts as well as waits. Each marker is destroyed in the step it is seen, so
    // it is counted once and never turns into a monster that would hold up the trap. The end is
    // the opening of a door that started shut.
    const int steps = until(
        [&] {
            rt::each<eyemouth_spawn>([&](eyemouth_spawn& e) {
                EXPECT_TRUE(e.forced_spawn);
                ++eyes;
                e.destroy();
            });
            rt::each<zombie_coffin1_appear>([&](zombie_coffin1_appear& c) {
                ++coffins;
                c.destroy();
            });
            return door("grave1_door5_1")->active;
        },
        20000);
    EXPECT_LT(steps, 20000);
    EXPECT_EQ(eyes, 18);
    EXPECT_EQ(coffins, 5);
    h.steps(60);
    for (const char* d : {"grave1_door2_1", "grave1_door5_1", "grave1_door5_2"}) EXPECT_TRUE(door(d)->active) << d;
    EXPECT_NE(rt::first<grave1_chest_trap>(), nullptr) << "the trap stays";
}

TEST_F(Graveyard1, AnEyePointInAWallIsMirroredAcrossTheHeroWhateverLiesThere)
{
    // The third argument is the hero's x. Mirrored across 1600, x = 4 becomes 2 * 1600 - 4 = 3196.
    // The second call starts in open air and must return 1600 itself; mirroring it across 1560
    // would have given 1520.
    auto* trap = rt::first<grave1_chest_trap>();
    // The room's west edge is rock at any height, and the mirrored point is tested no further.
    EXPECT_EQ(trap->clear_of_walls(4, 300, 1600), 3196);
    EXPECT_EQ(trap->clear_of_walls(1600, 300, 1560), 1600) << "open air stays";
}

TEST_F(Graveyard1, TheGuardRisesEvenWhenTheTotemIsBrokenAsleepAndTheArenaThenRunsItsWaves)
{
    auto* arena = rt::first<grave1_totem_arena>();
    auto* guard = rt::first<grave1_totem_guard>();
    auto* totem = rt::first<buff_totem_inactive>();
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(totem, nullptr);
    sweep();
    g::view_l = 2864, g::view_r = 3248, g::view_top = 32, g::view_bot = 720;
    stand_hero(arena->x + 40, arena->floor());
    // The touch comes while the totem is still whole and asleep, and the totem breaks before any
    // step runs. The next test has it the other way round, with the totem gone before the first
    // touch.
    arena->on_touch(hero());
    totem->destroy(); // broken before it ever woke
    h.steps(20);
    EXPECT_TRUE(arena->started);
    h.steps(10);
    necromancer_appear0* marker = rt::first<necromancer_appear0>();
    ASSERT_NE(marker, nullptr) << "the guard comes for a dormant totem too";
    EXPECT_NE(rt::first<trigger_elite_blood>(), nullptr);
}

TEST_F(Graveyard1, AnArenaWhoseTotemWokeBeforeTheHeroCameStartsAtHisTouch)
{
    auto* arena = rt::first<grave1_totem_arena>();
    sweep();
    rt::first<buff_totem_inactive>()->destroy();
    stand_hero(arena->x + 40, arena->floor());
    for (int i = 0; i < 40; ++i) {
        arena->on_touch(hero());
        h.steps(1);
    }
    EXPECT_TRUE(arena->started) << "a hero who stands on the strip is not kept waiting";
    EXPECT_EQ(rt::count<imp_appear0>() + rt::count<cultist1_appear0>(), 4);
    // A later touch does not replay the opening.
    arena->on_touch(hero());
    h.steps(20);
    // At most four, not exactly four: in 20 steps some markers may already have become monsters. A
    // replayed opening would add to them.
    EXPECT_LE(rt::count<imp_appear0>() + rt::count<cultist1_appear0>(), 4);
}

TEST_F(Graveyard1, OnlyAnEliteGuardIsStrengthenedAndTheWeakeningArtifactTakesThreeOff)
{
    struct Case {
        int elite, artifact;
        double hp_gain;
        bool zone_goes;
    };
    const Case cases[] = {{0, 0, 0, false}, {1, 0, 10, true}, {1, 1, 7, true}};
    for (const Case& c : cases) {
        auto* zone = rt::first<grave1_totem_guard>();
        // The first case leaves the zone in place for the second, which uses it up, so the third
        // has to make its own. In a failure message the two digits are elite and artifact: "11" is
        // an elite guard met with the artifact, who gains 10 - 3 = 7.
        if (!zone) zone = static_cast<grave1_totem_guard*>(rt::Class::of<grave1_totem_guard>().create(3040, 400, {}));
        auto* n = static_cast<necromancer*>(rt::Class::of<necromancer>().create(zone->x, zone->y, {}));
        n->elite_type = c.elite;
        g::item_active[combat::elite_weakener] = c.artifact;
        const double hp = n->hp, cd = n->attack_cd_max;
        zone->touch_necromancer(*n);
        EXPECT_EQ(n->hp, hp + c.hp_gain) << c.elite << c.artifact;
        EXPECT_EQ(n->attack_cd_max, c.elite ? 120 : cd);
        h.steps(1);
        EXPECT_EQ(rt::first<grave1_totem_guard>() == nullptr, c.zone_goes);
        n->destroy();
    }
    // The flag is a global that TearDown does not reset, so it is cleared here.
    g::item_active[combat::elite_weakener] = 0;
}

TEST_F(Graveyard1, TheHiddenChestWakesWithTheMonstersFrozenAndTheirPauseEnds)
{
    // Far off, the scene fades there and back; with the chest on screen, the camera pans to it and back.
    for (const bool near : {false, true}) {
        SCOPED_TRACE(near ? "pan" : "fade");
        if (near) {
            // The first pass has used up the reveal, the wards and the dormant chest, so the
            // second needs the room afresh. The 90 steps let the view settle on the hero before
            // the check that the reveal is on screen.
            enter("room_graveyard1", 2);
            g::view_l = 3440, g::view_r = 4288, g::view_top = 32, g::view_bot = 720;
            stand_hero(3800, 176);
            h.steps(90);
        }
        auto* reveal = rt::first<grave1_ward_chest>();
        ASSERT_NE(reveal, nullptr);
        const rt::View& v = rt::view();
        ASSERT_EQ(reveal->x >= v.x && reveal->x <= v.x + 384 && reveal->y >= v.y && reveal->y <= v.y + 216, near);
        // Taken after this pass has set its own bounds and before the wards fall, as these are
        // what the scene must hand back.
        const std::array<double, 4> bounds{g::view_l, g::view_r, g::view_top, g::view_bot};
        std::vector<rt::Ref<>> wards;
        rt::each<skull_ward_h_spawner0>([&](skull_ward_h_spawner0& w) { wards.emplace_back(&w); });
        rt::each<skull_ward_h>([&](skull_ward_h& w) { wards.emplace_back(&w); });
        ASSERT_FALSE(wards.empty());
        for (auto& w : wards) w.destroy();
        // 192 is half the view's width of 384, so a left bound here centres the reveal on screen.
        // That exact value is how the loop below recognises the pan.
        const double pan_left = reveal->x - 192; // the reveal is gone once it has woken the chest
        bool paused = false, panned = false, faded = false;
        const int steps = until(
            [&] {
                // Each flag stays set once its event has been seen, since a pan or a fade lasts
                // for only part of the wait. The wait ends when a pause has been seen and is over;
                // testing only for no pause would end it before the scene had begun.
                paused = paused || g::monster_pause;
                panned = panned || g::view_l == pan_left;
                faded = faded || rt::exists<transition_fade>();
                return paused && !g::monster_pause;
            },
            1200);
        EXPECT_LT(steps, 1200) << "the pause ends";
        EXPECT_TRUE(paused);
        EXPECT_EQ(panned, near);
        EXPECT_EQ(faded, !near);
        EXPECT_FALSE(g::player_pause) << "the hero was never held";
        EXPECT_EQ(rt::first<bonus_chest_inactive>(), nullptr) << "the chest woke";
        EXPECT_EQ(rt::first<grave1_ward_chest>(), nullptr);
        EXPECT_FALSE(core::run_held());
        // The outer parentheses are needed: without them the macro would take the commas between
        // the braces as separating its own arguments.
        EXPECT_EQ((std::array<double, 4>{g::view_l, g::view_r, g::view_top, g::view_bot}), bounds)
            << "the bounds are his again";
    }
}

TEST_F(Graveyard1, TheFirstArenaRaisesItsWholeCountAndOpensBothGatesWhenTheScreenIsClear)
{
    auto* arena = rt::first<grave1_first_arena>();
    auto* west = at<gate>(1516, 900);
    auto* east = at<gate>(1892, 900);
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    sweep();
    g::view_l = 16, g::view_r = 5120, g::view_top = 512, g::view_bot = 960;
    stand_hero(arena->x + 8, arena->floor());
    h.steps(80);
    ASSERT_TRUE(arena->active);
    EXPECT_TRUE(west->wall.get());
    EXPECT_TRUE(east->wall.get());
    // 80 to the left and 304 to the right make 384, exactly one view's width, so the camera cannot
    // scroll during the fight.
    EXPECT_EQ(g::view_l, arena->x - 80);
    EXPECT_EQ(g::view_r, arena->x + 304);
    int arisen = 0, coffins = 0, acid = 0, necros = 0, off_floor = 0;
    const auto on_floor = [&](const rt::Instance& m) { off_floor += m.box().bottom != arena->floor(); };
    // Every step counts the markers, checks their feet against the floor and only then sweeps
    // them. That order counts each one once, before it can turn into a monster, and gives the
    // arena the clear screen it waits for. The run ends when the arena removes itself.
    const int steps = until(
        [&] {
            arisen += rt::count<arisen_arise>();
            coffins += rt::count<zombie_coffin1_appear>();
            acid += rt::count<acid_coffin_appear>();
            necros += rt::count<necromancer_appear0>();
            rt::each<arisen_arise>(on_floor);
            rt::each<zombie_coffin1_appear>(on_floor);
            rt::each<acid_coffin_appear>(on_floor);
            sweep();
            return rt::first<grave1_first_arena>() == nullptr;
        },
        30000);
    EXPECT_LT(steps, 30000);
    EXPECT_EQ(arisen, 26);
    EXPECT_EQ(coffins, 16);
    EXPECT_EQ(acid, 4);
    EXPECT_EQ(necros, 1);
    EXPECT_EQ(off_floor, 0) << "every grave and coffin rises on the arena's floor";
    h.steps(120);
    EXPECT_FALSE(west->wall.get());
    EXPECT_FALSE(east->wall.get());
    // These are the wide bounds set by hand above, so the arena must have kept them and put them
    // back, not chosen its own.
    EXPECT_EQ(g::view_l, 16);
    EXPECT_EQ(g::view_r, 5120);
}

TEST_F(Graveyard1, TheDropTrapTakesTheRottenFloorAndTheGrey)
{
    auto* trap = rt::first<grave1_drop_trap>();
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(rt::first<grave1_fake_floor>(), nullptr);
    stand_hero(trap->x + 16, trap->floor());
    h.steps(2);
    // Two steps of standing there may already have sprung the trap. The direct touch is made only
    // if the floor is still whole, since otherwise the trap itself may be gone.
    if (rt::first<grave1_fake_floor>()) trap->on_touch(hero());
    h.steps(8);
    EXPECT_EQ(rt::first<grave1_fake_floor>(), nullptr);
    EXPECT_EQ(rt::first<cover_dk_gray_wall>(), nullptr);
    EXPECT_EQ(rt::first<grave1_drop_trap>(), nullptr);
}

// A spitter never falls, so it walks wherever it comes out: the two below the tower door must come out on the
// catacombs' floor, not in the air over it.
TEST_F(Graveyard1, TheCatacombSpittersComeOutStandingOnTheFloor)
{
    auto* zone = rt::first<grave1_acid_spitters>();
    ASSERT_NE(zone, nullptr);
    const double floor = zone->floor(); // the zone is gone once it has sent them
    sweep();
    stand_hero(zone->x + 8, floor);
    // Stops in the step the second spitter appears, so both are checked close to where they came
    // out.
    until([] { return rt::count<acid_spitter>() == 2; }, 300);
    ASSERT_EQ(rt::count<acid_spitter>(), 2);
    rt::each<acid_spitter>([&](acid_spitter& s) {
        EXPECT_EQ(s.box().bottom, floor) << s.x;
        // A wall one pixel below and none at the spitter's own place together mean that it stands
        // on the ground, neither over it nor sunk into it.
        EXPECT_TRUE(s.place_meeting<wall>(s.x, s.y + 1)) << s.x << ": ground under its feet";
        EXPECT_FALSE(s.place_meeting<wall>(s.x, s.y)) << s.x;
    });
}

TEST_F(Graveyard1, TheCoffinRoomOpensTheHilltopDoorsOnceEveryStandingCoffinIsSmashed)
{
    auto* room = rt::first<grave1_coffin_room>();
    ASSERT_NE(room, nullptr);
    // Counted before the hero comes in, because each marker is replaced by a standing coffin once
    // the room starts. The two numbers must then agree.
    const int placed = rt::count<zombie_coffin2_appear>();
    ASSERT_GT(placed, 0);
    stand_hero(room->x + 8, room->floor());
    h.steps(2);
    ASSERT_TRUE(room->active);
    // Asks for a standing coffin as well as for no markers left. The 200 steps after it show that
    // the doors stay shut while the coffins stand.
    until([] { return rt::exists<zombie_coffin_spawner>() && !rt::exists<zombie_coffin2_appear>(); }, 600);
    EXPECT_EQ(rt::count<zombie_coffin_spawner>(), placed);
    h.steps(200);
    EXPECT_FALSE(door("grave1_door7_1")->active);
    std::vector<rt::Ref<>> all;
    rt::each<zombie_coffin_spawner>([&](zombie_coffin_spawner& c) { all.emplace_back(&c); });
    for (auto& c : all) c.destroy();
    h.steps(70);
    // After 70 steps a door may still be in the middle of opening, so moving counts as well as
    // open.
    EXPECT_TRUE(door("grave1_door7_1")->active || door("grave1_door7_1")->animating());
    EXPECT_TRUE(door("grave1_door7_2")->active || door("grave1_door7_2")->animating());
}

} // namespace
