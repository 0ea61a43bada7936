/*
 * Checks the scenery of room_world_test, from drifting background pieces and critters to the
 * soldiers and the ghost, against exact numbers. Some tests set fields and call one handler by
 * hand, so no step runs in between. Others step the room and read its state at a given moment,
 * which makes their step counts part of the check. The last test expects nothing and only writes
 * pictures.
 */
#include "world_fixture.hpp"

#include "combat/monster_activator.hpp"
#include "monsters/test/debug_targets.hpp"
#include "world/parallax.hpp"
#include "world/soldiers.hpp"
#include "world/wildlife.hpp"
#include "world/wildlife_ghost.hpp"

#include <filesystem>

namespace {

class Decor : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        enter("room_world_test", 20);
    }
};

TEST_F(Decor, ARestrictedPieceDriftsTowardTheViewsCentreWithinItsLimit)
{
    auto& p = *rt::create<parallax_restricted>(0, 100);
    const double c = 1000;
    struct Case {
        double placed;
        double drawn;
    };
    // c is the view's left edge, so the centre of the 384 px wide view is c + 192, where a piece
    // is drawn in place. At c + 384 it is drawn 4 px to the left, and at c + 672 still only 4, the
    // limit.
    const Case cases[] = {{c + 192, c + 192}, {c + 384, c + 380}, {c + 672, c + 668}, {c, c + 4}};
    for (const Case& k : cases) {
        p.xstart = k.placed;
        EXPECT_EQ(p.position(c), k.drawn) << k.placed - c;
    }
}

TEST_F(Decor, ACritterFleesWhenTheHeroComesNearOrAttacksCloseBy)
{
    put(400, 224);
    h.steps(2);
    auto& bird = *static_cast<wildlife_idle*>(h.spawn("wildlife_idle_bird", 530, 187, "Monsters"));
    EXPECT_EQ(bird.wildlife_object, rt::Class::find("wildlife_active_bird"));
    h.steps(5);
    ASSERT_TRUE(bird.exists()); // 130 px: it stays
    hero().attack_release = true;
    // The look round is called by hand, so it sees the flag just set. At the same 130 px the bird
    // had stayed for five steps.
    bird.near_view(*rt::first<monster_activator>());
    EXPECT_FALSE(bird.exists());
    EXPECT_TRUE(rt::exists<wildlife_active_bird>());
}

TEST_F(Decor, AFrightenedCritterFrightensItsNeighboursFiveStepsLater)
{
    put(420, 224); // far enough to leave them, near enough for the view to hold them
    h.steps(60);
    const int perched = rt::count<wildlife_idle_bird>();
    ASSERT_GE(perched, 3); // the three on the scaffold, and maybe the spawner's on the lamp
    auto* first = rt::nearest<wildlife_idle_bird>(572, 187);
    first->flee();
    h.steps(4);
    EXPECT_EQ(rt::count<wildlife_idle_bird>(), perched - 1);
    h.steps(2);
    // With 3 perched, 2 are left after four steps and at most 1 after six. How many neighbours
    // take fright is left open.
    EXPECT_LT(rt::count<wildlife_idle_bird>(), perched - 1);
}

TEST_F(Decor, ASpiderFacesItsHeading)
{
    auto& s = *rt::create<wildlife_active_spider>(300, 100);
    struct Case {
        double heading;
        rt::Sprite look;
        double angle, yscale;
    };
    const Case cases[] = {{270, spr_spider1, 0, -1},
                          {0, spr_spider1, 90, 1},
                          {45, spr_spider_diagonal, -1, 1},
                          {190, spr_spider1, 90, -1}};
    for (const Case& c : cases) {
        // -1 marks an angle nobody has written: the 45 row expects it back, as the diagonal look
        // leaves the angle alone. yscale is not reset and carries over between rows.
        s.angle = -1;
        s.heading = c.heading;
        s.on_user(wildlife_active_spider::face_direction_op);
        EXPECT_TRUE(s.sprite == c.look) << c.heading;
        EXPECT_EQ(s.angle, c.angle) << c.heading;
        EXPECT_EQ(s.yscale, c.yscale) << c.heading;
    }
}

TEST_F(Decor, ACentipedeHeadingUpCrawlsTwoPixelsAStep)
{
    auto& c = *rt::create<wildlife_active_centi1>(300, 100);
    c.heading = 90;
    c.dir_side = 1;
    const double y0 = c.y;
    c.on_timer(wildlife_active::step_move);
    EXPECT_EQ(c.y, y0 - 2);
    EXPECT_EQ(c.x, 300);
}

TEST_F(Decor, TheGunnerReachesTwentyFourTilesAndTheSniperFarther)
{
    auto& gunner = *rt::first<order_soldier_minigun>();
    auto& sniper = *rt::first<order_soldier_sniper>();
    sniper.x = gunner.x, sniper.y = gunner.y; // both watch the same line
    auto& target = *static_cast<monster*>(h.spawn("monster_test", gunner.x + 390, gunner.y, "Monsters"));
    // Tiles are 16 px, so the reach is 384 px. A box that began 382 px away would be moved 3 px,
    // to 385.
    target.x += 385 - (target.box().left - gunner.x); // its box begins just past the gun's 24 tiles
    const double hp = target.hp;
    for (int i = 0; i < 200 && target.hp == hp; ++i) h.steps(1);
    EXPECT_TRUE(gunner.idle);      // just out of its reach
    EXPECT_EQ(target.hp, hp - 90); // the sniper's one shot
    auto& behind = *static_cast<monster*>(h.spawn("monster_test", gunner.x - 100, gunner.y, "Monsters"));
    target.x = -1000;
    const double behind_hp = behind.hp;
    h.steps(300);
    EXPECT_TRUE(gunner.idle);
    EXPECT_EQ(behind.hp, behind_hp); // nothing behind them is a target
    // In reach of the gun: it fires, and keeps firing for six loops of 8 steps after the line is clear.
    target.x = gunner.x + 200;
    h.steps(130);
    EXPECT_FALSE(gunner.idle);
    EXPECT_LT(target.hp, hp - 90);
    target.x = -1000;
    // Six loops are 48 steps: after 40 the gun still fires, after 49 it has stopped.
    h.steps(5 * 8);
    EXPECT_FALSE(gunner.idle);
    h.steps(9);
    EXPECT_TRUE(gunner.idle);
}

TEST_F(Decor, TheGhostSwellsDriftsShrinksHidesAndComesBack)
{
    auto& ghost = *rt::create<wildlife_ghost1>(300, 100);
    const double x0 = ghost.x;
    h.steps(90);
    EXPECT_NEAR(ghost.xscale, 1, 1e-9);
    h.steps(900 - 90);
    EXPECT_EQ(ghost.x, x0 + 180);
    EXPECT_TRUE(ghost.return_back);
    // Ticks come 5 steps apart: eighteen to shrink take 90 steps and the hiding one falls on 95,
    // which leaves 5 over. The 114 steps below therefore end 119 after it hid, one short of its
    // return.
    h.steps(5 + 18 * 5 + 5); // eighteen shrinking ticks, and one to hide
    EXPECT_FALSE(ghost.visible);
    EXPECT_LT(ghost.xscale, 0); // it will come back the other way
    h.steps(114);
    EXPECT_FALSE(ghost.visible);
    h.steps(1); // 120 steps after it hid
    EXPECT_TRUE(ghost.visible);
    EXPECT_EQ(ghost.x, x0 + 179);
}

TEST_F(Decor, PicturesOfTheYardAndTheHall)
{
    const std::filesystem::path shots(MK_WORLD_SHOTS);
    std::filesystem::create_directories(shots);
    put(400, 224);
    h.steps(60);
    h.hold("right");
    h.film(shots / "birds_rise.png", 6, 8, 1);
    h.release("right");
    auto& gunner = *rt::first<order_soldier_minigun>();
    h.spawn("monster_test", gunner.x + 300, gunner.y, "Monsters");
    // The bounds are 216 px apart, exactly the view's height, so the picture cannot scroll up or
    // down in the hall.
    g::view_top = 264, g::view_bot = 480;
    camera().instant_camera = true;
    put(60, 432);
    h.steps(150);
    h.screenshot(shots / "hall_soldiers.png", 2);
    put(560, 432);
    h.steps(200);
    h.screenshot(shots / "hall_ghost.png", 2);
}

} // namespace
