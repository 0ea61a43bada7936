/*
 * Checks the works' machines by the step: belts, presses, sliding walls and the crane arm. A test
 * picks its machine by position, writes its counters directly to skip long waits, then steps the
 * simulation and compares positions or hits. The press tests share one press, so a loop over cases
 * lets it rise again before the next case starts. Global state changed for a case, such as the
 * hero's character, is put back in the same case.
 */
#include "combat/monster.hpp"
#include "content/toxic/factory_machines.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/waste_props.hpp"
#include "works_yard.hpp"
#include "world/moving_pieces.hpp"

TEST_F(WorksYard, ALeftBeltCarriesAStandingHeroAPixelEveryTick)
{
    auto& belt = nearest<conveyor>(640, 240);
    belt.c_side = 0;
    // The steps between two ticks of the belt. At 4, forty steps hold ten ticks of one pixel,
    // hence the 10 px to the left.
    belt.c_frames = 4;
    put(704, 224);
    const double start = hero().x;
    h.steps(40);
    EXPECT_NEAR(hero().x, start - 10, 1) << "1 px every 4 steps";
    shot("belt", 560, 6, 4);
}

TEST_F(WorksYard, CubesRideTheBeltAndTheOneAtItsEndGetsAPixelMore)
{
    auto* on = rt::create<waste_cube>(672, 224);
    auto* at_end = rt::create<waste_cube>(768, 224); // its left edge on the belt's right edge
    // Cubes are placed by their middle, 16 px from either side. This one's left edge is at 784, 32
    // px beyond the belt's end at 752, so nothing moves it.
    auto* off = rt::create<waste_cube>(800, 224);
    h.steps(12);
    EXPECT_EQ(on->x, 672 + 12) << "a pixel a step";
    EXPECT_EQ(at_end->x, 768 + 2) << "pushed off by two on the first tick, then left behind";
    EXPECT_EQ(off->x, 800);
}

TEST_F(WorksYard, ALoneCubeAtTheBeltsNearEndIsTakenOn)
{
    auto* cube = rt::create<waste_cube>(640 - 16, 224); // its right edge on the belt's left edge
    // Two pixels on the first step and one on each of the other eleven make 13.
    h.steps(12);
    EXPECT_EQ(cube->x, 640 - 16 + 13) << "two on the first tick, then one a step on the belt";
}

TEST_F(WorksYard, ARunDownBeltSlowsInLengtheningTicksThenStopsForGood)
{
    auto& belt = nearest<conveyor>(640, 240);
    belt.run_down();
    std::vector<int> periods;
    // Starts at the present period, so only changes are recorded, not the speed the belt had
    // before.
    int last = belt.c_frames;
    for (int i = 0; i < 400 && belt.c_frames != 0; ++i) {
        h.steps(1);
        if (belt.c_frames != last) periods.push_back(last = belt.c_frames);
    }
    // The period grows by 1 up to 8, by 2 up to 16 and by 4 up to 28; then 0 means stopped, which
    // also ends the loop above.
    const std::vector<int> expected{2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 0};
    EXPECT_EQ(periods, expected);
    auto* cube = rt::create<waste_cube>(672, 224);
    h.steps(2);
    const double x = cube->x;
    h.steps(60);
    EXPECT_EQ(cube->x, x);
}

TEST_F(WorksYard, APressWaitsSlamsRestsAndRises)
{
    auto& press = nearest<factory_press>(864, 32);
    // Leaves ten steps of waiting, all of them used up by the next line without the press moving.
    press.frame = press.move_delay - 10;
    h.steps(10);
    EXPECT_EQ(press.y, 32) << "still waiting";
    int landed = -1;
    // The index of the landing step, counted from 0; -1 stands for no landing within 60 steps and
    // fails the assertion below.
    for (int i = 0; i < 60 && landed < 0; ++i) {
        h.steps(1);
        if (press.down) landed = i;
    }
    ASSERT_GE(landed, 0);
    EXPECT_EQ(press.y, 224) << "on the floor, snapped to the grid";
    // The point lies between the raised height of 32 and the landed one of 224, so it is solid
    // only if the column follows the head down.
    EXPECT_TRUE(rt::collision_point<wall>(870, 200)) << "the column fills the stroke";
    h.steps(30 + 60);
    EXPECT_EQ(press.y, 32);
    EXPECT_FALSE(press.down);
}

TEST_F(WorksYard, AFallingPressHitsAnEvadingHeroButNotABlinkingMage)
{
    struct Case {
        const char* who;
        const char* character; // whose evade it is
        bool hit;
    };
    const Case cases[] = {{"a rolling gunner", "", true}, {"a blinking sorceress", "sorceress", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        auto& press = nearest<factory_press>(864, 32);
        put(876, 224);
        hero().hp = 3;
        // At its maximum the hit cool-down does not keep a hit away, as the gunner's lost point
        // shows. Without this reset the hit of the first case could shield the second.
        hero().hit_cd = hero().hit_cd_max;
        press.frame = press.move_delay;
        // The evade is held on in place for the whole stroke; only whose evade it is changes.
        const rt::Class own = g::character;
        if (*c.character) g::character = rt::Class::find(c.character);
        for (int i = 0; i < 30 && !press.down; ++i) {
            // Written before each step, so that the evade cannot end nor the hero drift during the
            // stroke. Both cases are invulnerable too, which leaves the character as the only
            // difference.
            place_hero(hero(), 876, 224);
            hero().evade = true;
            hero().invul = true;
            h.steps(1);
        }
        // Put back before the checks, so that neither the next case nor an early exit through the
        // assertion below keeps the borrowed character.
        g::character = own;
        hero().evade = false;
        EXPECT_TRUE(press.down);
        EXPECT_EQ(hero().hp, c.hit ? 2 : 3);
        h.steps(30 + 40); // it rests and rises again
        ASSERT_FALSE(press.down);
    }
}

TEST_F(WorksYard, APressCrushesWhatIsUnderItAndOnlyAFallingKillBloodiesItsHead)
{
    struct Case {
        const char* when;
        bool falling;
        double image_after; // the head's picture after the landing that follows the kill
    };
    const rt::Layer monsters = rt::layer_or_create("Monsters", 60);
    for (Case c : {Case{"while it falls", true, 1}, Case{"while it rests", false, 0}}) {
        SCOPED_TRACE(c.when);
        auto& press = nearest<factory_press>(864, 32);
        put(700, 224);
        look_at(640); // a landing out of sight is silent and keeps its blood for later
        press.image = 0;
        press.frame = press.move_delay;
        // Held through a reference that turns false once the cube is destroyed, which is how the
        // breaking is checked below.
        const rt::Ref<waste_cube> cube = rt::create<waste_cube>(870, 224);
        if (c.falling) rt::create<slime_m>(888, 233, monsters); // its top stands above the head's last stroke
        h.steps(20);
        ASSERT_TRUE(press.down);
        // Here the slime appears under a press already down. It must not mark the press as bloody,
        // and the following landing, 165 steps on, must leave the picture at 0.
        if (!c.falling) {
            rt::create<slime_m>(888, 233, monsters);
            h.steps(2);
            EXPECT_FALSE(press.bloody);
            h.steps(30 + 40 + 95); // up, waiting, down again
            ASSERT_TRUE(press.down);
        }
        EXPECT_FALSE(cube) << "the cube under it is broken";
        EXPECT_FALSE(rt::exists<slime_m>()) << "the slime under it is crushed";
        // A landing in view turns the blood into the picture and clears the mark, so the mark is
        // false in both cases and only the picture tells them apart.
        EXPECT_EQ(press.image, c.image_after);
        EXPECT_FALSE(press.bloody);
        // Clears the small slimes away, so that the next case starts without them under the press.
        rt::each<slime_s>([](slime_s& s) { s.destroy(); });
        h.steps(30 + 40);
    }
}

TEST_F(WorksYard, AHeroBesideAPressAtRestIsSafeButOneJumpingIntoItIsHit)
{
    auto& press = nearest<factory_press>(864, 32);
    press.frame = press.move_delay;
    h.steps(40);
    ASSERT_TRUE(press.down);
    // Keeps the press down for the rest of the test; otherwise it would rise before the hero is
    // moved into it.
    press.down_delay = 1000;
    put(900, 224);
    hero().hp = 3;
    hero().hit_cd = hero().hit_cd_max;
    h.steps(10);
    EXPECT_EQ(hero().hp, 3) << "standing at floor level beside it";
    // Eight pixels above the floor at 224, where the bottom edge of the press rests, so he now
    // overlaps it.
    place_hero(hero(), 900, 216);
    h.steps(1);
    EXPECT_EQ(hero().hp, 2) << "his feet above its bottom edge";
}

TEST_F(WorksYard, AHeroWalksFreelyUnderALowRaisedPress)
{
    auto* low = rt::create<factory_press>(1500, 184); // its head 40 px over the floor
    // Keeps the press hanging where it was made, so that only its low head could stop the hero.
    low->active = false;
    put(1480, 224);
    h.hold("right");
    h.steps(40);
    h.release("right");
    EXPECT_GT(hero().x, 1540) << "out the other side, not held under it";
    EXPECT_TRUE(hero().visible);
}

TEST_F(WorksYard, TheWorksWallsSlideWhereTheyAreSent)
{
    auto& bulkhead = *rt::first<wall_moving>();
    const rt::Class kind = bulkhead.cls();
    EXPECT_EQ(kind.name(), "toxic_wall_movable1");
    wall_moving_set(&bulkhead, 1152, 112, 0, 2);
    h.steps(120);
    EXPECT_EQ(bulkhead.y, 112);
    EXPECT_FALSE(rt::collision_point<wall>(1160, 230)) << "the way under it is open";
    shot("works_walls", 1100);
}

TEST_F(WorksYard, TheCraneArmKnocksAwayTheWallInItsReachTenStepsIntoItsSwing)
{
    auto& arm = nearest<toxic_crane_arm>(1360, 64);
    h.steps(30);
    EXPECT_EQ(arm.image, 0) << "held until it swings";
    arm.on_user(toxic_crane_arm::swing_op);
    // Nine steps leave the wall standing and the tenth removes it, which pins the blow to a single
    // step.
    h.steps(9);
    EXPECT_TRUE(rt::collision_point<wall_unstable>(1412, 200));
    h.steps(1);
    EXPECT_FALSE(rt::collision_point<wall_unstable>(1412, 200));
    h.steps(30);
    EXPECT_EQ(static_cast<int>(arm.image), arm.frame_count() - 1) << "held on its last image";
    shot("crane", 1250);
}
