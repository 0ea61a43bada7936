// The approach and the enhanced fight: the dynamos that switch the fields off, the awakening that leads into
// the arena without a fade, the lab hand, and the enhanced Prototype's figures, corpse, soul and achievement.
#include "combat/boss_tether.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hero_poses.hpp"
#include "combat/terrain_classes.hpp"
#include "core/game_controller.hpp"
#include "core/quick_save.hpp"
#include "core/transition_fade.hpp"
#include "frank_yard.hpp"
#include "text/tables/mission_text.hpp"
#include "world/camera_zone.hpp"
#include "world/collectibles.hpp"
#include "world/exit_door.hpp"
#include "world/lightning_field.hpp"

namespace {

using FrankApproach = FrankYard;

// The wreck is repeated for the three dynamos in turn, with the counts read again after each, so
// every pass has to remove exactly one block and one field.
TEST_F(FrankApproach, EachWreckedDynamoSwitchesItsOwnFieldOffAndOpensTheWay)
{
    enter("room_frank_intro");
    auto gens = generators();
    ASSERT_EQ(gens.size(), 3u);
    for (auto* g : gens) EXPECT_EQ(g->hp, 10) << "the approach's dynamos are weaker";
    int fields = rt::count<lightning_field>(), blocks = rt::count<wall_unstable>();
    for (std::size_t k = 0; k < gens.size(); ++k) {
        SCOPED_TRACE(k + 1);
        // Only the block that the dynamo's own switch stands on goes.
        const auto* sw = rt::Class::find("frank_event_gen" + std::to_string(k + 1)).first();
        ASSERT_TRUE(sw);
        // The switch's position is copied while it still stands; the check after the wreck uses
        // only these numbers and never reads the switch again.
        const double sx = sw->x, sy = sw->y;
        wreck(*gens[k]);
        // The delay is bracketed from both sides: three steps after the blow the block must still
        // be there, and after five more, eight in all, it must be gone.
        steps(3);
        EXPECT_EQ(rt::count<wall_unstable>(), blocks) << "5 steps after the dynamo is gone";
        steps(5);
        EXPECT_EQ(rt::count<wall_unstable>(), blocks - 1);
        EXPECT_FALSE(rt::collision_point<wall_unstable>(sx, sy));
        steps(80);
        EXPECT_EQ(rt::count<lightning_field>(), fields - 1) << "the field flickers out";
        // The next pass compares against what this one left. With three fields at the start the
        // counts go 3, 2, 1, 0, which the check after the loop confirms.
        fields = rt::count<lightning_field>(), blocks = rt::count<wall_unstable>();
    }
    EXPECT_EQ(fields, 0);
}

// The zone's bottom edge belongs to the upper view: a hero whose y equals it gets the same bounds
// as one a pixel higher, and only a pixel lower switches to the wide lower view.
TEST_F(FrankApproach, AHeroLevelWithTheUpperZonesFootGetsTheUpperView)
{
    enter("room_frank_intro");
    auto& zone = static_cast<camera_change&>(*rt::Class::find("mansionf_camera_change1").first());
    player& p = *rt::first<player>();
    const double foot = zone.box().bottom;
    struct Case {
        double y;
        double top, l, r;
    };
    const Case cases[] = {{foot - 1, 224, 800, 1408}, {foot, 224, 800, 1408}, {foot + 1, 320, 0, 1296}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y - foot);
        p.y = k.y;
        // The zone is called directly with no step in between, so the hero's y is still exactly
        // the one the case set.
        zone.touch_hero(p);
        EXPECT_EQ(g::view_top, k.top);
        EXPECT_EQ(g::view_l, k.l);
        EXPECT_EQ(g::view_r, k.r);
    }
}

TEST_F(FrankApproach, TheAwakeningHoldsTheTimerAndEntersTheArenaWithoutAFade)
{
    enter("room_frank_intro");
    auto* door = static_cast<exit_door*>(rt::Class::find("mansionf_door_2").first());
    ASSERT_TRUE(door);
    auto* trigger = rt::first<frank_event_intro>();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(door->dest_x, trigger->box().left);
    EXPECT_EQ(door->dest_y, trigger->box().bottom - 16);
    // The door's dest_y lies 16 above the trigger's bottom edge, so adding 16 gives that edge
    // again and the hero arrives as if he had come through the door.
    put_hero(door->dest_x, door->dest_y + 16);
    // He starts out facing left, so the positive xscale expected below can only come from a turn
    // made by the scene.
    hero->xscale = -1;
    steps(3);
    ASSERT_TRUE(rt::exists<frank_intro>());
    EXPECT_GT(hero->xscale, 0) << "turned to face the slab";
    steps(6);
    EXPECT_TRUE(rt::exists<player_pause_marker>());
    frank_intro& scene = *rt::first<frank_intro>();
    // The background's held flare: 25 for a hundred steps of the animation, then 24 again, then on.
    for (const auto& [frame, picture] : {std::pair{500, 25}, {600, 25}, {601, 24}, {619, 24}, {620, 25}, {640, 26}}) {
        // The frame is set by hand and the picture asked for at once, without a step, so the long
        // animation need not be played to reach these points.
        scene.frame = frame;
        EXPECT_EQ(scene.background_picture(), picture) << frame;
    }
    // The loop above leaves the frame at 640. Back at 0 the scene plays from its beginning and has
    // 1400 steps to reach the arena.
    scene.frame = 0;
    until([] { return rt::world().room().name() == "room_frank"; }, 1400);
    ASSERT_EQ(rt::world().room().name(), "room_frank");
    // The marker may still be there on arrival if the arena's own control is there too; a marker
    // without that control fails the check.
    EXPECT_FALSE(rt::exists<player_pause_marker>() && !rt::exists<frank_control>());
    EXPECT_FALSE(rt::exists<transition_fade>()) << "no fade into the arena";
}

// A quick-load in either fight goes back to its start, not to a door rooms before.
TEST_F(FrankApproach, EachArenaTakesAQuickSaveAsTheHeroArrives)
{
    for (const char* arena : {"room_frank", "room_frank_elite"}) {
        SCOPED_TRACE(arena);
        // The flag is cleared before the room is entered, so one left set by the first arena can't
        // pass for a save made in the second. The controller is looked up again after the room
        // change.
        if (game_controller* c = core::level_controller()) c->quick_save = false;
        enter(arena);
        steps(5);
        game_controller* c = core::level_controller();
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->quick_save);
        // The flag alone doesn't prove that a save is held, so the snapshot behind the
        // controller's buffer must exist and have content too.
        const rt::Snapshot* held = core::quick_save_of(c->quick_save_buffer);
        ASSERT_TRUE(held);
        EXPECT_FALSE(held->empty());
    }
}

TEST_F(FrankApproach, TheLabHandIsGoneOnceTheMansionIsCleared)
{
    enter("room_frank_intro");
    EXPECT_TRUE(rt::exists<mansion_lab_run>());
    // The flag is set between two visits to the same room: the lab hand found on the first must be
    // missing when the room is built anew. It goes back to 0 at the end because the table is
    // global and outlives the test.
    g::mission_stats[1][1] = 1;
    enter("room_frank_intro");
    EXPECT_FALSE(rt::exists<mansion_lab_run>());
    g::mission_stats[1][1] = 0;
}

TEST_F(FrankApproach, TheLabHandRunsThroughTheHatchWhenSeen)
{
    enter("room_frank_intro");
    // A Ref reads as false once its object is destroyed. That is what the wait below tests, and a
    // plain pointer could not tell.
    const rt::Ref<mansion_lab_run> m = rt::first<mansion_lab_run>();
    ASSERT_TRUE(m);
    put_hero(m->x - 100, 208);
    until([&] { return !m; }, 1200);
    EXPECT_FALSE(m);
}

// Each test begins in the enhanced arena before the opening has played. The fight is not started
// here, so a test can look at the starting figures first and call start_fight itself.
class EnhancedFight : public FrankYard {
public:
    void SetUp() override
    {
        FrankYard::SetUp();
        enter("room_frank_elite");
        put_hero(288, 144);
    }
};

// The health, phase and dynamo figures are read before the fight starts. The ball is made
// directly, since its speed of 4 and limit of 17 bounces, against the plain boss's 3 and 11, are
// set as it is created in this room.
TEST_F(EnhancedFight, TheEnhancedPrototypeHasItsOwnFigures)
{
    frankenstein& b = *boss();
    EXPECT_EQ(b.elite_type, 3);
    EXPECT_EQ(b.hp_max, 470);
    EXPECT_EQ(b.phase, 2);
    EXPECT_EQ(b.shock_cd_max, 210);
    EXPECT_EQ(control()->boss_phase, 1);
    for (auto* g : generators()) EXPECT_EQ(g->hp, 40);
    start_fight();
    EXPECT_EQ(rt::first<boss_hp_bar>()->boss_text, txt::boss_banner_name(1, 2));
    auto* ball = rt::create<frank_ball_lightning>(192, 100, rt::layer_or_create("Monster_Effects", 78));
    EXPECT_EQ(ball->speed_mult, 4);
    EXPECT_EQ(ball->bumps_max, 17);
    // Its strike charges at 4 steps a picture.
    until([] { return rt::exists<elite_shock>(); }, 260);
    ASSERT_TRUE(rt::exists<elite_shock>());
    EXPECT_EQ(rt::first<elite_shock>()->activate_speed, 4);
}

// Not washed into the lightning elites' one blue: its own colours keep a bleached grey hide, blue only in the
// shadows.
TEST_F(EnhancedFight, TheEnhancedPrototypeIsDrawnInItsOwnColours)
{
    start_fight();
    g::monster_pause = true; // it holds still for the two pictures
    // The dynamos' ties cross its box and go when it hides: the giant alone is measured.
    rt::each<boss_tether>([](boss_tether& t) { t.visible = false; });
    steps(2);
    const rt::Image with = rt::last_picture();
    boss()->visible = false;
    // A step is needed for a new picture to be drawn without him.
    steps(1);
    const rt::Image without = rt::last_picture();
    boss()->visible = true;
    g::monster_pause = false;
    const rt::Box b = boss()->box();
    // The box is in room coordinates and the picture starts at the view's corner, so the view's
    // position is subtracted from each pixel looked up.
    const int vx = static_cast<int>(rt::view().x), vy = static_cast<int>(rt::view().y);
    int coloured = 0, grey = 0, blue = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const rt::Ink ink = with.at(x - vx, y - vy);
            // A pixel alike in both pictures is background, and black is left out so that the
            // shares below are of coloured pixels only. Of 1000 coloured ones, more than 200 must
            // be grey and fewer than 400 blue.
            if (ink == without.at(x - vx, y - vy) || ink == rt::ega::black) continue;
            ++coloured;
            grey += ink == rt::ega::light_grey;
            blue += ink == rt::ega::blue || ink == rt::ega::light_blue || ink == rt::ega::light_cyan;
        }
    ASSERT_GT(coloured, 200) << "the giant fills its box";
    EXPECT_GT(grey, coloured / 5) << "its bleached hide";
    EXPECT_LT(blue, coloured * 2 / 5) << "blue only in its shadows";
}

TEST_F(EnhancedFight, ItsCorpseDropsTheSoulOnceAndOpensTheWayAfterItIsTaken)
{
    // The soul counts as not yet found, which is the case in which the corpse drops it; the next
    // test sets the same entry to 1 and expects none.
    g::mission_stats[1][17] = 0;
    start_fight();
    const double score = g::total_score;
    // No blow is dealt to the boss himself: with 50 health left, losing one dynamo is enough to
    // bring him down.
    boss()->hp = 50;
    wreck(*generators().front());
    until([] { return rt::exists<frank_corpse>(); }, 30);
    EXPECT_EQ(g::total_score - score, 900) << "the same score as the plain prototype";
    frank_corpse& c = *rt::first<frank_corpse>();
    EXPECT_EQ(c.corpse_palette, 3);
    until([&] { return rt::exists<bonus_soul>(); }, 1200);
    ASSERT_TRUE(rt::exists<bonus_soul>());
    EXPECT_EQ(rt::first<bonus_soul>()->item_n, 2);
    auto* exit = rt::first<exit_door>();
    // The soul lies untouched for 200 steps and the exit must stay shut all that time, which shows
    // that the door waits for the soul and not for a delay.
    steps(200);
    EXPECT_FALSE(exit->active);
    rt::first<bonus_soul>()->destroy(); // taken
    until([&] { return exit->active; }, 400);
    EXPECT_TRUE(exit->active);
}

TEST_F(EnhancedFight, WithTheSoulFoundBeforeTheDoorsOpenAtOnce)
{
    g::mission_stats[1][17] = 1;
    start_fight();
    boss()->hp = 50;
    wreck(*generators().front());
    until([] { return rt::exists<frank_corpse>(); }, 30);
    frank_corpse& c = *rt::first<frank_corpse>();
    // The wait for the door is counted from the moment the corpse has settled, not from the boss's
    // death.
    until([&] { return c.timers[frank_corpse::settled].running(); }, 600);
    auto* exit = rt::first<exit_door>();
    // A door still playing its opening counts as well as one already active.
    until([&] { return exit->active || exit->animating(); }, 400);
    EXPECT_TRUE(exit->active || exit->animating());
    EXPECT_FALSE(rt::exists<bonus_soul>());
    g::mission_stats[1][17] = 0;
}

} // namespace

namespace {

TEST_F(FrankApproach, FilmsOfTheEnhancedFight)
{
    enter("room_frank_elite");
    put_hero(288, 144);
    start_fight();
    frankenstein& b = *boss();
    film("frank_elite_walk.png", 12, 10);
    // The state is forced, so the strip shows this attack without waiting for the boss to choose
    // it; the last stand below is reached the same way.
    b.enter(frankenstein::ball_lightning);
    film("frank_elite_ball.png", 12, 9);
    wreck(*generators().front());
    film("frank_elite_shock.png", 12, 10);
    b.enter(frankenstein::final_phase);
    film("frank_elite_last_stand.png", 12, 20);
}

TEST_F(FrankApproach, FilmsOfTheApproachAndTheAwakening)
{
    enter("room_frank_intro");
    put_hero(300, 208);
    steps(120);
    shot("frank_yard_walk.png");
    // The hero is put down in the hall instead of walking there through the camera zones, so the
    // view's bounds are set by hand. The later set, 384 wide and 216 high, does the same for the
    // awakening.
    g::view_top = 320, g::view_bot = 688, g::view_l = 0, g::view_r = 1296;
    put_hero(420, 672);
    steps(120);
    shot("frank_machine_hall.png");
    g::view_top = 272, g::view_bot = 488, g::view_l = 1472, g::view_r = 1856;
    put_hero(1520, 480);
    steps(2);
    film("frank_awakening.png", 12, 80);
}

} // namespace
