// The laboratory's scenes: the scientist's arrival in the arena, the lab hand's end in the approach (in full,
// and as already over after a first clear), and a quick-load in the middle of the fight.
#include "combat/boss_bar.hpp"
#include "combat/player.hpp"
#include "content/mansion/levels/lab_accident.hpp"
#include "content/mansion/levels/lab_decor.hpp"
#include "content/mansion/levels/lab_walk_in.hpp"
#include "content/mansion/levels/scientist_arrive.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "content/mansion/scientist/scientist_sit.hpp"
#include "core/game_controller.hpp"
#include "core/progress_tables.hpp"
#include "core/transition_fade.hpp"
#include "lab.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"
#include "world/camera_zone.hpp"
#include "world/level_camera.hpp"
#include "world/lightning_field.hpp"

#include <string>

namespace {

using LabScenes = Lab;

// A name that finds no layer counts as not shown. The handle is tested first because the layer's
// data is only read for a layer that was found.
bool layer_shown(const char* name)
{
    const rt::Layer l = rt::find_layer(name);
    return l && rt::layer_data(l)->visible;
}

TEST_F(LabScenes, TheArrivalHoldsTheHeroThenOpensTheBarAndHandsOverToTheScientist)
{
    ASSERT_TRUE(rt::exists<scientist_intro>());
    EXPECT_TRUE(g::player_pause);
    const int bar_at = until([] { return rt::exists<boss_hp_bar_appear>(); }, 400);
    // The second wait starts where the first stopped, so the difference checked below is just the
    // steps between the bar's appearance and the end of the arrival: five frames of 8 steps, 40 in
    // all.
    const int end_at = bar_at + until([] { return !rt::exists<scientist_intro>(); }, 400);
    EXPECT_EQ(end_at - bar_at, 5 * 8) << "the bar opens five frames before the end";
    scientist* s = mansion::the_scientist();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, 192);
    EXPECT_EQ(s->y, 108);
    EXPECT_FALSE(g::player_pause);
    // One field with either timer at 0 or above is enough. The result is kept across both passes,
    // so an arc seen at once still counts after the 20 steps.
    bool lit = false;
    rt::each<lightning_field>([&](lightning_field& f) { lit = lit || f.timers[lightning_field::main_bolt] >= 0; });
    steps(20);
    rt::each<lightning_field>([&](lightning_field& f) { lit = lit || f.timers[lightning_field::flicker_bolt] >= 0; });
    EXPECT_TRUE(lit) << "the arcs woke with him";
}

// The tests here play the room before the arena. Each chooses whether the mission counts as
// cleared before entering, since the room builds its scene from that.
class Approach : public Lab {
public:
    // Left empty to keep Lab's own SetUp from entering the arena; the hero is not there until a
    // test calls walk_in or enter.
    void SetUp() override {}
    void walk_in(bool cleared)
    {
        // The table may still be empty when this test runs alone, and row 1 is written on the next
        // line, so it is filled first.
        if (g::mission_stats.size() < 2) missions::mission_stats_reset();
        g::mission_stats[1][1] = cleared ? 1 : 0;
        enter("room_scientist_intro");
        // Up the shaft's ledges as a player comes, so that the gallery's camera bounds hold.
        put_hero(760, 208);
        step();
        put_hero(1100, 208);
    }
    void TearDown() override
    {
        // The cleared flag is global and would carry over into later tests. The size is checked
        // because a test may end before the table was ever filled.
        if (g::mission_stats.size() > 1) g::mission_stats[1][1] = 0;
        Lab::TearDown();
    }
};

TEST_F(Approach, TheLabHandBurstsTheScientistCrushesItAndTheArenaFollowsWithoutAFade)
{
    walk_in(false);
    // The count equals the limit when the wait runs out, so the check that follows stops the test
    // if the walk never ended.
    const int walked = until([] { return !rt::exists<mansions_walk_in>(); }, 200);
    ASSERT_LT(walked, 200);
    EXPECT_EQ(hero->x, 1216) << "walked to the walk-in's right edge";
    // The left bound is held 80 short of the hero's final x, at 1136.
    EXPECT_EQ(g::view_l, 1216 - 80);
    EXPECT_TRUE(g::player_pause);
    EXPECT_FALSE(layer_shown("Spook_Tiles_1"));
    const int crushed =
        until([] { return rt::exists<mansion_scientist_arrive>() && !rt::exists<mansion_lab_accident>(); }, 2000);
    ASSERT_LT(crushed, 2000);
    EXPECT_EQ(rt::first<mansion_scientist_arrive>()->x, mansion_lab_accident::meeting_x);
    EXPECT_TRUE(layer_shown("Spook_Tiles_1"));
    // Counts the steps from the crushing to the change of room. The cap of 200 ends the loop if
    // the arena never comes, and the exact count then fails.
    int n = 0;
    while (rt::world().room() != rt::Room::find("room_scientist") && n < 200) step(), ++n;
    EXPECT_EQ(n, 90);
    EXPECT_FALSE(rt::exists<transition_fade>()) << "the arena starts without a fade-in";
}

// With the mission cleared, the scientist already stands at the meeting point after one step, on
// picture 15 and with no accident. The 90 steps to the arena are counted from the end of the walk
// here, as there is no crushing to wait for.
TEST_F(Approach, AfterAFirstClearTheSceneIsAlreadyOver)
{
    walk_in(true);
    step();
    EXPECT_FALSE(rt::exists<mansion_lab_accident>());
    ASSERT_TRUE(rt::exists<mansion_scientist_arrive>());
    EXPECT_EQ(rt::first<mansion_scientist_arrive>()->x, mansion_lab_accident::meeting_x);
    EXPECT_EQ(rt::first<mansion_scientist_arrive>()->image, 15);
    EXPECT_TRUE(layer_shown("Spook_Tiles_1"));
    const int walked = until([] { return !rt::exists<mansions_walk_in>(); }, 200);
    int n = 0;
    while (rt::world().room() != rt::Room::find("room_scientist") && n < 200) step(), ++n;
    EXPECT_LT(walked, 200);
    EXPECT_EQ(n, 90);
}

TEST_F(Approach, TheLiftCarriesTheHeroFromTheHallToTheGallery)
{
    if (g::mission_stats.size() < 2) missions::mission_stats_reset();
    enter("room_scientist_intro");
    auto* lift = rt::first<mansion_lab_wall_elevator>();
    ASSERT_NE(lift, nullptr);
    put_hero(378, 320); // past the hall's first screen: the camera may follow him to the shaft
    step();
    put_hero(712, 320);
    const int n = until([&] { return hero->box().bottom == 208 && lift->box().top == 208; }, 900);
    EXPECT_LT(n, 900) << "the hero rides up to the gallery's floor";
}

TEST_F(Approach, AHeroOnAZonesLineCountsAsPastIt)
{
    if (g::mission_stats.size() < 2) missions::mission_stats_reset();
    enter("room_scientist_intro");
    player& p = *rt::first<player>();
    ASSERT_NE(rt::first<level_camera>(), nullptr);
    auto& camera = *rt::first<level_camera>();
    const double w = rt::world().room_width(), h = rt::world().room_height();
    // A zone is crossed sideways or up and down: across picks whether the offset is added to the
    // zone's x or its y. A bound of -1 means that the zone must leave that value alone.
    struct Case {
        const char* zone;
        bool across;
        double offset;
        double top, bot, r;
        double glide; // the camera's glide divisor afterwards, from 20
    };
    // Standing exactly on the first zone's line already gives the right bound 736, while one pixel
    // before it gives 384. For the second, the line itself still gets the upper bounds and one
    // pixel below gets the lower ones.
    const Case cases[] = {
        {"mansions_camera_change1", true, -1, -1, -1, 384, 20},
        {"mansions_camera_change1", true, 0, -1, -1, 736, 20},
        {"mansions_camera_change2", false, 0, 16, 232, w, 50},
        {"mansions_camera_change2", false, 1, 112, h, 736, 50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.zone) + " " + std::to_string(k.offset));
        auto& zone = static_cast<camera_change&>(*rt::Class::find(k.zone).first());
        // No zone sets a bound of -1, so a value still at -1 after the call was not touched. The
        // glide starts from 20 in each case for the same reason: the first zone keeps it, the
        // second makes it 50.
        g::view_top = g::view_bot = g::view_r = -1;
        camera.camera_speed_x = 20;
        (k.across ? p.x : p.y) = (k.across ? zone.x : zone.y) + k.offset;
        zone.touch_hero(p);
        EXPECT_EQ(g::view_top, k.top);
        EXPECT_EQ(g::view_bot, k.bot);
        EXPECT_EQ(g::view_r, k.r);
        EXPECT_EQ(camera.camera_speed_x, k.glide);
    }
}

TEST_F(Approach, ATankBurstsWhenSomethingIsSpawnedInIt)
{
    if (g::mission_stats.size() < 2) missions::mission_stats_reset();
    enter("room_scientist_intro");
    const int tanks = rt::count<mansion_lab_specimen_container>();
    auto* tank = rt::first<mansion_lab_specimen_container>();
    ASSERT_NE(tank, nullptr);
    // The marker is placed inside the tank, 17 above its origin, and its wake timer is not started
    // yet, so the first check sees it waiting there without effect.
    auto* marker = rt::create<cultist_lab_appear1>(tank->x, tank->y - 17, rt::find_layer("Monsters"));
    steps(3);
    EXPECT_EQ(rt::count<mansion_lab_specimen_container>(), tanks) << "a marker that is not showing yet leaves it";
    // A timer of 1 runs out within the three steps that follow, so the marker begins to show and
    // the tank has to burst.
    marker->timers[monster_appear::wake] = 1;
    steps(3);
    EXPECT_EQ(rt::count<mansion_lab_specimen_container>(), tanks - 1);
    EXPECT_FALSE(rt::layer_data(rt::find_layer("Aftereffects"))->stills.empty()) << "its broken base stays";
}

TEST_F(Approach, FilmOfTheScene)
{
    walk_in(false);
    until([] { return !rt::exists<mansions_walk_in>(); }, 200);
    // The strip takes 24 pictures 30 steps apart, about 720 steps from the end of the walk.
    film("lab_accident.png", 24, 30);
    EXPECT_TRUE(std::filesystem::exists("mansion_shots/lab_accident.png"));
}

TEST_F(LabScenes, TheArenaTakesAQuickSaveAsTheHeroComesIn)
{
    // The entrance's trigger meets the hero where the room puts him, so the pause menu offers a quick-load
    // for the whole fight.
    steps(3);
    game_controller* c = core::level_controller();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->quick_save);
}

TEST_F(LabScenes, AQuickLoadInTheFightBringsBackTheScientistAsHeWas)
{
    scientist& s = arrived();
    put_hero(300);
    steps(100);
    game_controller* c = core::level_controller();
    ASSERT_NE(c, nullptr);
    c->on_user(game_controller::quick_save_op);
    steps(2);
    ASSERT_TRUE(c->quick_save);
    // The figures are copied once the save is made. The health is then set to 12 and 300 steps are
    // played, so values that match after the load must have come from the save.
    const double x = s.x, hp = s.hp;
    const int state = s.state, action = s.current_action;
    s.hp = 12;
    steps(300);
    core::level_controller()->on_user(game_controller::quick_load_op);
    steps(3);
    // He is looked up again because the load puts a new set of objects in the room, and s still
    // refers to the one from before it.
    scientist* back = mansion::the_scientist();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->hp, hp);
    EXPECT_EQ(back->current_action, action);
    // The fight has run on for a few steps around the save and the load, so his place may differ a
    // little, while health and action must match exactly.
    EXPECT_NEAR(back->x, x, 16);
    (void)state;
    // The fight goes on from there: through the rest of phase 1 to the throne.
    const int n = until(
        [&] {
            // The lookup is repeated at every step, with a null check, instead of holding on to
            // one pointer through the fight.
            scientist* t = mansion::the_scientist();
            return t && t->phase == 2;
        },
        3000);
    EXPECT_LT(n, 3000);
    EXPECT_TRUE(scientist::throne()->shown());
}

TEST_F(LabScenes, FilmStrips)
{
    film("scientist_arrival.png", 16, 16);
    // Filming has already played 256 steps of the arrival; this waits out whatever is left of it
    // before the hero is moved.
    scientist& s = arrived();
    put_hero(300);
    film("scientist_phase1.png", 24, 20);
    until([&] { return s.phase == 2; }, 3000);
    film("scientist_throne.png", 12, 30);
    EXPECT_TRUE(std::filesystem::exists("mansion_shots/scientist_phase1.png"));
}

} // namespace
