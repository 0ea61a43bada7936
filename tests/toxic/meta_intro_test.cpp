// The way down to the growth: the flesh plugs and the tanks that heal them, the jump traps, the claw timer,
// the music and the walk-in way into the chamber.
#include "combat/terrain_classes.hpp"
#include "core/music.hpp"
#include "core/transition_fade.hpp"
#include "meta_yard.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"

namespace {

using toxic::MetaYard;

// Plays the way down to the growth's chamber: each test enters the room afresh, places the hero by
// hand and checks what a plug, tank, trap, timer, track or door does after a counted number of
// steps. Positions are room pixels with y growing downward. The lookups ask the live room each
// time and give null once their object is gone, so a test asks again after breaking something.
// Waits return the steps they took, and a count equal to the limit means the event never came.
class MetaIntro : public MetaYard {
public:
    void SetUp() override
    {
        MetaYard::SetUp();
        enter("room_meta_intro");
    }
    /// Stands the hero at (x, feet) and lets the view settle on him.
    void go_to(double x, double feet, int settle = 60)
    {
        // Put back after each step as well, so neither falling nor a push carries him off while
        // the view catches up.
        put_hero(x, feet);
        for (int i = 0; i < settle; ++i) {
            step();
            put_hero(x, feet);
        }
    }
    toxicm_platform* bridge() const
    {
        toxicm_platform* found = nullptr;
        rt::each<toxicm_platform>([&](toxicm_platform& p) {
            // Keeps the first match left of x 2000; the tests dereference the result, so they need
            // that plug standing.
            if (!found && p.x < 2000) found = &p;
        });
        return found;
    }
    toxicm_container* bridge_tank() const { return rt::collision_point<toxicm_container>(1136, 170); }
    int claws() const { return rt::count<meta_claw>(); }
};

TEST_F(MetaIntro, APlugTakesFourTimesTheDamageWhileNoTankIsInView)
{
    go_to(1100, 192);
    toxicm_platform& p = *bridge();
    ASSERT_TRUE(bridge_tank());
    p.deliver(5, 0);
    EXPECT_EQ(p.hp, 19) << "with the tank in view";
    bridge_tank()->deliver(20, 0);
    steps(3);
    ASSERT_FALSE(bridge_tank());
    const rt::LayerData* stains = rt::layer_data(rt::find_layer("Containers_Dead"));
    ASSERT_TRUE(stains);
    EXPECT_EQ(stains->stills.size(), 1u) << "the broken tank leaves its stain";
    // Refilled so the second blow is measured from full: 24 - 4 x 5 = 4, against 24 - 5 = 19
    // before.
    p.hp = 24;
    p.deliver(5, 0);
    EXPECT_EQ(p.hp, 4) << "with none";
    p.deliver(5, 0);
    EXPECT_TRUE(p.collapsing());
    until([&] { return !p.wall.get(); }, 60);
    EXPECT_FALSE(p.wall.get()) << "the floor piece goes as it falls apart";
}

TEST_F(MetaIntro, AHurtPlugHealsTwentyAtItsNextTickAndCannotBreakMeanwhile)
{
    for (bool ward : {false, true}) {
        SCOPED_TRACE(ward ? "with the ward against healing" : "without");
        enter("room_meta_intro");
        g::item_active[combat::weak_heals] = ward;
        go_to(1100, 192);
        toxicm_platform& p = *bridge();
        p.deliver(14, 0);
        ASSERT_EQ(p.hp, 10);
        until([&] { return p.unbreakable; }, 31);
        ASSERT_TRUE(p.unbreakable) << "at the next tick of its rhythm";
        // Knocks the plug down to 1 before the heal lands, so the end value shows the heal alone:
        // 1 + 20 = 21, or 1 + 5 = 6 with the ward.
        p.deliver(100, 0);
        EXPECT_EQ(p.hp, 1) << "a healing plug cannot break";
        until([&] { return !p.unbreakable; }, 130);
        EXPECT_EQ(p.hp, ward ? 6 : 21);
    }
}

TEST_F(MetaIntro, AFullPlugNeverHeals)
{
    go_to(1100, 192);
    steps(200);
    EXPECT_FALSE(bridge()->unbreakable);
    EXPECT_EQ(bridge()->hp, 24);
}

TEST_F(MetaIntro, AWalkerRaisesNoClawsAndAJumperRaisesThemUnderHisJump)
{
    go_to(808, 176, 30); // standing on the block in the second basin, inside its trap
    EXPECT_EQ(claws(), 0);

    go_to(300, 192, 10);
    put_hero(448, 150); // in the air over the first basin
    // Being off the ground is what sets a trap off, so the flag is cleared along with the lift.
    hero->grounded = 0;
    step();
    ASSERT_EQ(claws(), 1);
    meta_claw& c = *rt::first<meta_claw>();
    EXPECT_EQ(c.x, 448) << "the trap's x + 16";
    const int rise = until([&] { return c.state == meta_claw::rising; }, 60);
    EXPECT_EQ(rise, 12);

    // The widest trap: a row of seven, 24 px apart from its left edge, each 12 steps after the one before.
    rt::each<meta_claw>([](meta_claw& k) { k.destroy(); });
    go_to(1900, 192, 30);
    put_hero(1980, 150);
    hero->grounded = 0;
    step();
    const auto row = all<meta_claw>();
    ASSERT_EQ(row.size(), 7u);
    // The claws stand at 1976, 2000, 2024 and so on to 2120.
    for (std::size_t k = 0; k < row.size(); ++k) EXPECT_EQ(row[k]->x, 1976 + 24 * static_cast<double>(k));
    steps(12);
    EXPECT_EQ(row[0]->state, meta_claw::rising);
    EXPECT_EQ(row[1]->state, meta_claw::appearing);
}

TEST_F(MetaIntro, TheClawTimerRunsOnceEnteredAndRaisesClawsOnlyWhileAPlugIsInView)
{
    // One settling step instead of 60, because the timer already runs and would be that much short
    // of 300.
    go_to(1100, 192, 1);
    const int first = until([&] { return claws() > 0; }, 400);
    EXPECT_NEAR(first, 300, 2);
    rt::each<meta_claw>([](meta_claw& k) { k.destroy(); });
    const int next = until([&] { return claws() > 0; }, 400);
    EXPECT_NEAR(next, 150, 2);
    rt::each<meta_claw>([](meta_claw& k) { k.destroy(); });
    bridge()->destroy();
    steps(400);
    EXPECT_EQ(claws(), 0);
}

TEST_F(MetaIntro, TheMusicDiesAtTheShaftDoorAndTheDangerComesOnlyPastIt)
{
    if (!core::music_player()) rt::create<music_controller>(0, 0); // the game makes one at start-up
    go_to(2700, 192, 10);
    go_to(2736, 192, 10);
    // Turning back at the door must not call up the danger track; he has to pass it.
    go_to(2600, 192, 40); // back the way he came
    const rt::Music danger = rt::Music::find("msc_bg_danger1");
    EXPECT_FALSE(g::music_index == danger);
    go_to(2736, 192, 10);
    go_to(2800, 192, 60);
    EXPECT_TRUE(g::music_index == danger) << "the danger track is the one wanted now";
}

TEST_F(MetaIntro, TheWayInOpensTheChamberOnItsOwnFade)
{
    go_to(3300, 640, 10);
    const int n = until(
        [&] {
            // The condition also holds the hero in the way in, and stops once the room has
            // changed, since these coordinates belong to the old one.
            if (rt::world().room().name() != "room_meta") put_hero(3410, 640);
            return rt::world().room().name() == "room_meta";
        },
        300);
    ASSERT_LT(n, 300);
    step();
    int fades = 0, slow = 0;
    rt::each<transition_fade>([&](transition_fade& f) {
        ++fades;
        // With one fade in all and one of speed 20, the sole fade is the way in's own.
        slow += f.fade_speed == 20;
    });
    EXPECT_EQ(fades, 1) << "the level's own fade-in is not made";
    EXPECT_EQ(slow, 1);
}

} // namespace
