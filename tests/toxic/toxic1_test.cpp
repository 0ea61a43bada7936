// The works' first level in the room itself: its doors and camera zones, the pump house's pistons, drain and
// ambush, the crane lever's pan, and the two arenas by their waits and their ends.
#include "combat/breakable.hpp"
#include "combat/elite_markers.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "content/toxic/factory_machines.hpp"
#include "content/toxic/levels/toxic1_acid_ambush.hpp"
#include "content/toxic/levels/toxic1_crane_pan.hpp"
#include "content/toxic/levels/toxic1_cultist_arena.hpp"
#include "content/toxic/levels/toxic1_pump_house.hpp"
#include "content/toxic/levels/toxic1_slime_arena.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/hold.hpp"
#include "core/music.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/viper/viper.hpp"
#include "works_level.hpp"
#include "world/checkpoints.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/levers.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

// Runs the level's scripted scenes in the real room, which SetUp enters afresh for each test. The
// tests fetch the placed levers, gates and arenas and either set them off as play would or jump to
// one stage by setting an arena active and arming its timer with then(..., 1). They follow a scene
// through shared state: the view bounds in g::, the run hold and the instances that appear or
// vanish. sweep() clears stray monsters first where they would upset a count or the hero.
class Toxic1 : public toxic::WorksLevel {
public:
    void SetUp() override
    {
        WorksLevel::SetUp();
        enter_level("room_toxic1");
    }
    // The cast is unchecked, so the name must be that of an exit_door class. A class with no
    // instance in the room gives null, which the door table tests for before use.
    static exit_door* door(const char* name) { return static_cast<exit_door*>(rt::Class::find(name).first()); }
};

TEST_F(Toxic1, DoorsThatStartShutAreTheCrackedTheLoftsAndTheVaults)
{
    struct Row {
        const char* door;
        bool usable;
    };
    // Doors 1 to 5 are shut on their first side and usable on their second; doors 6 to 8 are
    // usable from both.
    const Row rows[] = {
        {"toxic1_door1_1", false}, {"toxic1_door1_2", true}, {"toxic1_door2_1", false}, {"toxic1_door2_2", true},
        {"toxic1_door3_1", false}, {"toxic1_door3_2", true}, {"toxic1_door4_1", false}, {"toxic1_door4_2", true},
        {"toxic1_door5_1", false}, {"toxic1_door5_2", true}, {"toxic1_door6_1", true},  {"toxic1_door6_2", true},
        {"toxic1_door7_1", true},  {"toxic1_door7_2", true}, {"toxic1_door8_1", true},  {"toxic1_door8_2", true}};
    for (const Row& r : rows) {
        exit_door* d = door(r.door);
        ASSERT_NE(d, nullptr) << r.door;
        EXPECT_EQ(d->active, r.usable) << r.door;
        // The name is wrapped in a std::string because comparing two C strings with == would
        // compare addresses, not letters.
        EXPECT_EQ(d->quick_save, std::string(r.door) == "toxic1_door2_2") << r.door << ": only the loft saves";
    }
    // Each shut door that no arena opens stands behind a crack with a drum beside it.
    for (const char* name : {"toxic1_door1_1", "toxic1_door2_1", "toxic1_door3_1"}) {
        const rt::Box b = door(name)->box();
        // A box's right and bottom lie one past its last pixel, while the query includes its end
        // points, hence the - 1. A box from 100 to 132 is asked about as 100 to 131, so a crack
        // merely next to the door does not count.
        EXPECT_NE(rt::world().collision_rectangle(rt::Class::find("toxic_wall_crack"), b.left, b.top, b.right - 1,
                                                  b.bottom - 1),
                  nullptr)
            << name;
    }
}

TEST_F(Toxic1, TheGalleryZoneShowsTheWorksFloorUnlessTheHeroIsBothBelowAndPastIt)
{
    rt::Instance* zone = rt::Class::find("toxic1_camera_change3").first();
    ASSERT_NE(zone, nullptr);
    const rt::Box b = zone->box();
    struct Case {
        const char* where;
        double x, y;
        double top;
    };
    const Case cases[] = {{"below and past", double(b.left) + 8, b.bottom - 20.0, 320},
                          {"on its left edge", double(b.left), b.bottom - 20.0, 0},
                          {"above its top", double(b.left) + 8, double(b.top), 0}};
    for (const Case& c : cases) {
        // The marker value is neither 320 nor 0, so each result must have been written by this
        // case's own touch_hero call.
        g::view_top = -1;
        auto& cz = *static_cast<camera_change*>(zone);
        // Both the drawn and the real position are set, and the zone is called directly without a
        // step, so the edges are tested to the pixel. A hero exactly on the left edge is not yet
        // past, and one exactly at the top is not yet below.
        hero().x = hero().real_x = c.x, hero().y = hero().real_y = c.y;
        cz.touch_hero(hero());
        EXPECT_EQ(g::view_top, c.top) << c.where;
    }
}

TEST_F(Toxic1, PistonsStrokeWithinTheirBandAndSpeedUpToFourPixelsEverySecondStep)
{
    std::vector<toxic1_pump*> pumps;
    rt::each<toxic1_pump>([&](toxic1_pump& p) { pumps.push_back(&p); });
    ASSERT_EQ(pumps.size(), 4u);
    int upward = 0;
    for (toxic1_pump* p : pumps) {
        upward += p->pixel_speed < 0;
        // The pistons are started by hand, so the drain scene does not run alongside them.
        p->active = true;
    }
    EXPECT_EQ(upward, 2) << "two start on an upstroke";
    for (int i = 0; i < 1200; ++i) {
        h.steps(1);
        // The band is checked after every step, not just at the end, because a quicker piston
        // could overshoot its turning point for a single step.
        for (toxic1_pump* p : pumps) ASSERT_LE(std::abs(p->y - p->ystart), 16) << "step " << i;
    }
    for (toxic1_pump* p : pumps) {
        EXPECT_EQ(p->frame_speed, 2);
        EXPECT_EQ(std::abs(p->pixel_speed), 4);
    }
}

TEST_F(Toxic1, ThePumpLeverDrainsThePoolAndTheSlimesRiseOnlyOnceTheAcidHasLeftThem)
{
    toxic_acid* pump_pool = nullptr;
    rt::each<toxic_acid>([&](toxic_acid& a) {
        // The room holds several pools; the one meant is the pool that overlaps the ambush's box.
        if (a.overlaps(the<toxic1_acid_ambush>())) pump_pool = &a;
    });
    ASSERT_NE(pump_pool, nullptr);
    sweep(); // nothing about to wander into the hero for the 16 s the drain takes
    const double surface = pump_pool->y;
    const int slimes_before = rt::count<slime_appear>();
    // Destroying the lever stands for pulling it.
    the<toxic1_lever_pump>().destroy();
    h.steps(11);
    EXPECT_TRUE(core::run_held()) << "the run timer stands still while the pumps run";
    EXPECT_FALSE(g::player_pause) << "the hero keeps his controls";
    rt::each<toxic1_pump>([](toxic1_pump& p) { EXPECT_TRUE(p.active); });
    EXPECT_FALSE(rt::exists<toxic_bg_floating_barrel1>());
    h.steps(590);
    // The 11 and 590 steps make 601 since the lever broke, and the surface must still be where it
    // was.
    EXPECT_EQ(pump_pool->y, surface) << "the pool waits 600 steps before it sinks";
    // While any acid still meets the ambush's box, no slime is placed.
    for (int i = 0; i < 2000 && rt::exists<toxic1_acid_ambush>(); ++i) {
        h.steps(1);
        // The ambush is looked for again after the step because it places its slimes and vanishes
        // in the same one. Without this check the assertion would fail on the very step that is
        // meant to bring them.
        if (rt::exists<toxic1_acid_ambush>()) {
            ASSERT_EQ(rt::count<slime_appear>(), slimes_before);
        }
    }
    EXPECT_EQ(rt::count<slime_appear>(), slimes_before + 6);
    until([&] { return !rt::exists<toxic1_pump_drain>(); }, 400);
    EXPECT_FALSE(rt::exists<toxic1_pump_drain>());
    EXPECT_FALSE(core::run_held());
    // The screen finishes its loop, shows the all-clear three times over and goes dark.
    const rt::Ref<toxic1_monitor> screen(rt::first<toxic1_monitor>());
    ASSERT_TRUE(screen.get());
    bool cleared = false;
    // The all-clear picture is only passing, so the flag remembers having seen it on any step of
    // the loop.
    for (int i = 0; i < 900 && screen.get(); ++i, h.steps(1))
        cleared = cleared || screen.get()->sprite == spr_toxic_monitor2;
    EXPECT_TRUE(cleared);
    EXPECT_FALSE(screen.get());
}

TEST_F(Toxic1, TheCraneLeverPullsTheViewToTheCraneWhichKnocksThePlugOut)
{
    auto& pan = the<toxic1_crane_pan>();
    // Known bounds are set first, so that the end of the scene can be checked for giving back
    // exactly these.
    g::view_r = 9000, g::view_top = 0;
    const auto& lever = the<toxic1_lever_crane>();
    put(lever.x, 192); // on the perch, from which a mage or a beast strikes it
    h.steps(60);
    the<toxic1_lever_crane>().destroy();
    h.steps(6);
    EXPECT_EQ(g::view_r, pan.x);
    EXPECT_EQ(g::view_top, pan.y);
    // The view settles over the crane with the hero still in it: missiles already in flight go on flying.
    h.steps(100);
    const rt::Box plug_box = rt::Class::find("wall_unstable").first()->box();
    for (const auto& [what, px, py] : {std::tuple{"the hero", hero().x, hero().y - 8},
                                       std::tuple{"the plug", double(plug_box.left), double(plug_box.top)}}) {
        EXPECT_GT(px, rt::view().x) << what;
        EXPECT_LT(px, rt::view().right()) << what;
        EXPECT_GT(py, rt::view().y) << what;
        EXPECT_LT(py, rt::view().bottom()) << what;
    }
    EXPECT_FALSE(the<monster_activator>().follow) << "the monsters stand still while the view is away";
    EXPECT_TRUE(core::run_held());
    // By now 106 steps have passed since the lever broke. The plug must still stand at 131 and be
    // gone by 151.
    const rt::Ref<> plug = rt::Class::find("wall_unstable").first(); // its memory goes with it: ask the handle
    ASSERT_TRUE(plug);
    h.steps(25);
    EXPECT_TRUE(rt::exists<wall_unstable>()) << "the arm has only begun its swing";
    h.steps(20);
    EXPECT_FALSE(plug) << "the swing knocks the plug away";
    h.steps(300);
    // The view bounds are back 451 steps after the lever broke. The monsters and the run timer are
    // checked only 35 steps later, once the scene has ended.
    EXPECT_EQ(g::view_r, 9000);
    EXPECT_EQ(g::view_top, 0);
    h.steps(35);
    EXPECT_TRUE(the<monster_activator>().follow);
    EXPECT_FALSE(rt::exists<toxic1_crane_pan>());
    EXPECT_FALSE(core::run_held());
}

TEST_F(Toxic1, ARestartAtTheArenasDoorReplaysNeitherScene)
{
    // The positions are copied out as numbers because these instances do not survive the reload of
    // the room.
    const double plug_x = the<toxic1_tunnel_plug>().x, pool_x = the<toxic1_pump_drain>().x;
    game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    // The flag must be set before the room is entered again, as it decides where the hero starts
    // and which scenes are already spent.
    run->restart = true; // as a death or a continued run brings him back
    h.room("room_toxic1");
    h.steps(1);
    const auto* cp = rt::first<checkpoint_inactive1>();
    ASSERT_NE(cp, nullptr);
    EXPECT_NEAR(hero().x, cp->x, 1);
    EXPECT_GT(hero().x, plug_x) << "past the crane's plug";
    EXPECT_LT(hero().x, the<toxic1_slime_arena>().x) << "short of the slime arena";
    EXPECT_FALSE(rt::exists<toxic1_tunnel_plug>()) << "the plug stays knocked out";
    EXPECT_FALSE(rt::exists<toxic1_lever_crane>() || rt::exists<toxic1_crane_pan>()) << "no lever to pull again";
    EXPECT_FALSE(rt::exists<toxic1_lever_pump>() || rt::exists<toxic1_pump_drain>()) << "no drain to sit through";
    EXPECT_EQ(rt::count<lever_inactive>(), 2) << "both levers stand spent";
    rt::each<toxic_acid>([&](toxic_acid& acid) {
        // This asks whether any remaining acid spans the drain's x, counting the left edge and not
        // the right.
        EXPECT_FALSE(acid.box().left <= pool_x && pool_x < acid.box().right) << "the pump pool is dry";
    });
    // A scene that started late would take hold of the run within these steps.
    h.steps(240);
    EXPECT_FALSE(core::run_held()) << "nothing holds him";
}

// The lever stands on its perch on the tunnel roof, low enough for the sorceress's plain bolt, which flies at her
// waist: a plain attack made from the perch reaches it, whoever makes it.
TEST_F(Toxic1, EachHerosPlainAttackFromThePerchPullsTheCraneLever)
{
    for (const char* name : {"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"}) {
        // The class is chosen before the level is entered, since entering it creates the hero
        // fetched below.
        g::character = rt::Class::find(name);
        ASSERT_TRUE(g::character) << name;
        enter_level("room_toxic1", 40);
        const rt::Ref<> lever = rt::first<toxic1_lever_crane>();
        ASSERT_TRUE(lever);
        auto* hero = static_cast<player*>(g::character.first());
        ASSERT_NE(hero, nullptr) << name;
        sweep();
        place_hero(*hero, lever->x - 28, 192 - 16); // feet on the perch's left end, facing the lever
        h.steps(150);                               // the view comes over
        // Two steps of holding right turn him towards the lever without carrying him off the
        // perch.
        hold_for("right", 2);
        h.steps(10);
        h.press("x");
        // Long enough for a bolt to cross the 28 px as well as for a blow to land.
        h.steps(40);
        EXPECT_FALSE(lever) << name << "'s plain attack from the perch";
    }
}

TEST_F(Toxic1, TheSlimeArenaStartsOnlyWhenCrossedFromTheLeft)
{
    auto& arena = the<toxic1_slime_arena>();
    const rt::Box b = arena.box();
    gate* back = arena.found<gate>(toxic1_slime_arena::back_gate_dx);
    ASSERT_NE(back, nullptr);
    // Here he stands inside the box without having come from the left, which must not count as a
    // crossing.
    put(b.right - 4, b.bottom - 16);
    h.steps(3);
    EXPECT_FALSE(arena.active) << "touched from the right";
    // Being seen left of the box arms the crossing but does not start the fight. The next put
    // takes him to 4 px beyond the right edge, and only then does the arena start.
    put(b.left - 30, b.bottom - 16);
    h.steps(3);
    EXPECT_FALSE(arena.active);
    put(b.right + 4, b.bottom - 16);
    h.steps(2);
    ASSERT_TRUE(arena.active);
    EXPECT_EQ(g::view_l, arena.x - 64);
    EXPECT_EQ(g::view_r, arena.x + 416);
    h.steps(2);
    EXPECT_TRUE(back->wall.get()) << "the gate behind him shuts";
}

TEST_F(Toxic1, ABatchWaitsForRoomAndNeverPutsASlimeOnTheHero)
{
    auto& arena = the<toxic1_slime_arena>();
    const rt::Box b = arena.box();
    sweep();
    put(arena.x_mid, b.bottom - 16);
    // put() is followed by an exact position, so that he stands right on the middle while the
    // slimes' places are chosen.
    hero().x = hero().real_x = arena.x_mid;
    arena.x_dir = 1;
    // These are the bounds the arena sets when it starts. They are given by hand because the
    // crossing is skipped.
    g::view_l = arena.x - 64, g::view_r = arena.x + 416, g::view_top = 0, g::view_bot = 496;
    arena.active = true;
    // Five monsters in the bounds hold the batch back.
    for (int i = 0; i < 5; ++i) arena.stand(rt::Class::of<slime_s>(), arena.x_mid - 150 + 20 * i, b.bottom);
    arena.then(toxic1_slime_arena::stream, 1);
    h.steps(40);
    EXPECT_EQ(rt::count<slime_s_appear>(), 0);
    sweep();
    for (int batch = 0; batch < 4; ++batch) {
        const int before = rt::count<slime_s_appear>();
        arena.then(toxic1_slime_arena::stream, 1);
        h.steps(2);
        // The markers do not rise by themselves, so they pile up: 12 are already there before the
        // last batch, and they must not hold it back.
        ASSERT_EQ(rt::count<slime_s_appear>(), before + 4);
        rt::each<slime_s_appear>([&](slime_s_appear& m) {
            // The strip reaches 10 px to either side of the marker, so a slime may not rise even
            // partly under the hero.
            EXPECT_FALSE(hero().meets_rectangle(m.x - 10, m.y, m.x + 10, m.y)) << "batch " << batch;
            EXPECT_FALSE(m.auto_rise);
        });
        // Both timers are stopped, or the arena would go on by itself and spoil the next round's
        // exact count of four.
        arena.timers[toxic1_slime_arena::stream].cancel();
        arena.timers[toxic1_slime_arena::next_wave].cancel();
    }
}

TEST_F(Toxic1, TheSlimeArenaOpensItsGatesBackFirstAndGivesTheViewBack)
{
    auto& arena = the<toxic1_slime_arena>();
    gate* back = arena.found<gate>(toxic1_slime_arena::back_gate_dx);
    gate* front = arena.found<gate>(toxic1_slime_arena::front_gate_dx);
    ASSERT_TRUE(back && front);
    EXPECT_TRUE(front->wall.get()) << "the way on is shut from the start";
    sweep();
    // The back gate normally shuts when the hero crosses. That is skipped here, so it is closed by
    // hand to have something to open.
    back->close();
    arena.active = true;
    g::view_l = arena.x - 64, g::view_r = arena.x + 416;
    arena.then(toxic1_slime_arena::cleared, 1);
    h.steps(95);
    until([&] { return !back->wall.get(); }, 60);
    EXPECT_FALSE(back->wall.get());
    EXPECT_TRUE(front->wall.get()) << "45 steps before the front gate";
    EXPECT_EQ(g::view_l, 0);
    // The arena removes itself after giving back the right bound, so it must not be used from here
    // on. The gates are instances of their own and stay valid.
    until([&] { return !rt::exists<toxic1_slime_arena>(); }, 60);
    EXPECT_EQ(g::view_r, 7264);
    until([&] { return !front->wall.get(); }, 120);
    EXPECT_FALSE(front->wall.get());
}

TEST_F(Toxic1, TheLoftsFirstWaveWaitsOnlyForBreakablesLevelWithIt)
{
    auto& arena = the<toxic1_cultist_arena>();
    const rt::Box b = arena.box();
    sweep();
    g::view_l = 7424, g::view_r = 7984, g::view_top = 0, g::view_bot = 336;
    put(arena.x_mid, b.bottom - 16);
    arena.active = true;
    // A viper on the shelf above the trigger's top does not hold the wave; one level with it does.
    arena.stand(rt::Class::of<viper>(), arena.x_mid + 100, b.top - 8);
    arena.then(toxic1_cultist_arena::cultists, 1);
    h.steps(3);
    EXPECT_EQ(rt::count<monster_appear>(), 10) << "eight cultists and two chain cultists";
    // The ten markers are cleared away, so the count of 0 below can only mean that the second wave
    // was held.
    sweep();
    arena.stand(rt::Class::of<viper>(), arena.x_mid + 100, b.bottom);
    arena.then(toxic1_cultist_arena::cultists, 1);
    h.steps(30);
    EXPECT_EQ(rt::count<monster_appear>(), 0);
}

TEST_F(Toxic1, ThePhantomVipersComeFirstOnTheHerosSideAndTheClearedLoftOpensBothDoors)
{
    auto& arena = the<toxic1_cultist_arena>();
    const rt::Box b = arena.box();
    // The hero stands 40 px left of the middle, then exactly on it. The first viper is expected at
    // -160 and then at +160.
    for (double side : {-1.0, 0.0}) {
        sweep();
        // The elite markers of the round before are removed, or the second round would count four
        // instead of two.
        rt::each<trigger_elite>([](rt::Instance& t) { t.destroy(); });
        hero().x = hero().real_x = arena.x_mid + 40 * side;
        hero().y = hero().real_y = b.bottom - 16;
        arena.then(toxic1_cultist_arena::phantoms, 1);
        h.steps(1);
        viper_appear0* first = nullptr;
        rt::each<viper_appear0>([&](viper_appear0& v) {
            // The first to come is the one whose timer has the fewest steps left, whatever order
            // they were created in.
            if (!first || int(v.timers[0]) < int(first->timers[0])) first = &v;
        });
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->x, arena.x_mid + (side < 0 ? -160 : 160)) << "a hero on the middle counts as right";
        EXPECT_EQ(rt::count<trigger_elite_phantom>(), 2);
        // The ending is stopped so that the loft is still there for the second round and for the
        // clearing below, which arms it afresh.
        arena.timers[toxic1_cultist_arena::cleared].cancel();
    }
    sweep();
    g::view_l = 7424, g::view_r = 7984, g::view_top = 0, g::view_bot = 336;
    arena.then(toxic1_cultist_arena::cleared, 1);
    // Waiting for the first door and checking the second at that same moment proves the order as
    // well as the opening.
    until([&] { return door("toxic1_door4_1")->active; }, 300);
    EXPECT_TRUE(door("toxic1_door4_1")->active);
    EXPECT_FALSE(door("toxic1_door5_1")->active) << "the second door follows 60 steps later";
    until([&] { return door("toxic1_door5_1")->active; }, 200);
    EXPECT_TRUE(door("toxic1_door5_1")->active);
}

} // namespace
