// The kraken's waterway through the driver: the heads' feast on the cultists, the pocket's chase that ends with
// its gate open, the side head that holds the way on, and the last chase that walks the hero out to the kraken.
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/town/kraken/kraken.hpp"
#include "content/town/levels/kraken_intro.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "level_yard.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "runtime/world.hpp"
#include "world/camera_zone.hpp"
#include "world/gates.hpp"
#include "world/pit_plane.hpp"
#include "world/water.hpp"

namespace {
// Each test enters the waterway room afresh through the fixture, sets the four global view bounds
// by hand, puts the hero at a spot and steps the world until something happens or a step limit
// runs out. The objects that run the encounters are looked up by class in the room, and a lever's
// destruction or the hero's position sets them off. The view bounds are the shared state: the
// encounters write them as they open or close the way, so many checks read them back.
constexpr double gantry = 336, rafts = 448;

class KrakenIntro : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_kraken_intro");
    }
    // Writes the globals directly, so a test can begin deep in the room with the bounds it needs,
    // without walking the hero through the camera zones before it.
    void views(double top, double bot, double l, double r)
    {
        g::view_top = top, g::view_bot = bot, g::view_l = l, g::view_r = r;
    }
    int tentacles() { return rt::count<kraken_tentacle>(); }
};

TEST_F(KrakenIntro, EachCameraZoneOpensTheViewOfTheSideTheHeroIsOn)
{
    // The mark for a bound that must stay untouched is negative because 0 is a real expected
    // value, as in zone 1's left bound.
    struct Case {
        int zone;
        double dx;             // the hero's x from the zone's
        double top, bot, l, r; // the bounds it writes (-1: not its side to say)
    };
    // The rows at 0 test the border itself: in zone 1 a hero exactly at the zone's x gets other
    // bounds than one 8 px right of it, and in zone 2 other bounds than one 8 px left.
    const Case cases[] = {
        {1, 8, -1, 272, 672, 1760}, {1, 0, -1, 240, 0, 992}, {2, -8, 144, 512, -1, 1216}, {2, 0, 0, 272, -1, 1760},
        {3, -8, -1, -1, 16, -1},    {3, 8, -1, -1, 672, -1}, {4, -8, -1, -1, -1, 400},    {4, 8, -1, -1, -1, 1056},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << k.zone << " hero at " << k.dx);
        auto* z = static_cast<camera_change*>(
            rt::Class::find(("streetk_camera_change" + std::to_string(k.zone)).c_str()).first());
        ASSERT_NE(z, nullptr);
        // No row expects -5, so a bound that still holds it was not written. For zone 3 at -8 the
        // left bound must become 16 and the other three must still read -5.
        views(-5, -5, -5, -5);
        put_hero(z->x + k.dx, z->box().bottom);
        // The touch is called directly, without a step, so nothing else in the room gets a turn to
        // change the bounds between seeding and checking.
        z->touch_hero(*the_hero());
        for (const auto& [want, got] : {std::pair{k.top, g::view_top}, std::pair{k.bot, g::view_bot},
                                        std::pair{k.l, g::view_l}, std::pair{k.r, g::view_r}})
            EXPECT_EQ(got, want < 0 ? -5 : want);
    }
}

TEST_F(KrakenIntro, TheSideHeadsRiseInTheWaterAndEatTheCultists)
{
    // Counted before the feast for the comparison at the end, which would hold with no cultists at
    // all (0 <= 0); hence the check that there are some.
    const int cultists = rt::count<cultist1>();
    ASSERT_GT(cultists, 0);
    auto* feast = rt::first<kraken_intro_feast>();
    ASSERT_NE(feast, nullptr);
    // The fade is read from the music controller's own timer, so one has to exist before the feast
    // starts.
    if (!core::music_player()) rt::create<music_controller>(0, 0);
    views(144, 512, 672, 1216);
    put_hero(feast->x + 8, gantry);
    steps(2);
    const music_controller* music = core::music_player();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->timers[music_controller::fade_out].running()) << "the music stops 90 steps on";
    EXPECT_EQ(music->fade_time, 4);
    rt::each<cultist1>([](cultist1& c) { EXPECT_TRUE(c.summoned) << "their deaths pay nothing"; });
    until([&] { return rt::exists<kraken_head_side>(); }, 700);
    EXPECT_EQ(g::view_top, 272) << "the view came down over the canal";
    ASSERT_EQ(rt::count<kraken_head_side>(), 2);
    // The height is checked both as a number and against the room's water, so moving either the
    // heads or the water alone fails the test.
    const double surface = rt::first<water2>()->y;
    rt::each<kraken_head_side>([&](kraken_head_side& h) {
        EXPECT_EQ(h.y, 464);
        EXPECT_EQ(h.y, surface) << "standing in the water, as in the kraken's own waterway";
        EXPECT_EQ(h.bite_steps, 9);
        EXPECT_EQ(h.down_cd, 200);
    });
    until([&] { return !rt::exists<kraken_head_side>(); }, 1500);
    // They lunge at whoever is nearest on the rafts; one who walks behind a head as it sinks is left to the hero.
    EXPECT_LE(rt::count<cultist1>() * 2, cultists) << "the heads ate most of the cultists";
    EXPECT_FALSE(rt::exists<kraken_intro_feast>());
}

TEST_F(KrakenIntro, ThePocketsTentaclesComeUntilItsGateOpensAndOnlyWhileTheHeroIsShortOfIt)
{
    auto* chase = rt::first<kraken_intro_pocket_chase>();
    ASSERT_NE(chase, nullptr);
    gate_piece* gate = chase->own_gate();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->active) << "the pocket's gate starts shut";
    EXPECT_EQ(rt::count<kraken_head_bg1>(), 2) << "the far heads watch the pocket";
    views(288, 512, 16, 400);
    put_hero(200, rafts);
    // Destroying the lever starts the chase. The count of steps after it is 30 until the chains
    // start, 150 until the first tentacle and 2 to spare, 182 in all.
    rt::first<streetk_lever1>()->destroy();
    steps(30 + 150 + 2);
    EXPECT_EQ(tentacles(), 1) << "the first tentacle 150 steps after the chains start";
    until([&] { return gate->active; }, 2000);
    EXPECT_TRUE(gate->active);
    EXPECT_EQ(g::view_r, 1056);
    EXPECT_EQ(chase->tentacles, 0) << "after its five";
    EXPECT_FALSE(rt::exists<kraken_head_bg1>()) << "the murk behind clears as the gate opens";
    // Taken as an upper limit: tentacles already out may go during the next 400 steps, but the
    // number must not grow once the hero is past.
    const int made = tentacles();
    rt::each<kraken_tentacle>([](kraken_tentacle& t) { EXPECT_EQ(t.homing_speed_max, 2); });
    put_hero(chase->x + 24, rafts);
    steps(400);
    EXPECT_FALSE(rt::exists<kraken_intro_pocket_chase>()) << "passing it ends the chase";
    EXPECT_LE(tentacles(), made) << "no more come";
}

TEST_F(KrakenIntro, TheSideHeadShutsTheHeroInAndItsDeathOpensTheWayOn)
{
    auto* e = rt::first<kraken_intro_side_head>();
    ASSERT_NE(e, nullptr);
    gate_piece* behind = e->own_gate();
    ASSERT_NE(behind, nullptr);
    // Opened by hand first, so that finding it inactive later proves that it was shut on the hero
    // and not merely never opened.
    behind->open();
    steps(60);
    views(288, 512, 16, 1056);
    put_hero(e->x + 24, rafts);
    steps(1);
    put_hero(e->x + 120, rafts); // on past it
    until([&] { return rt::exists<kraken_head_side>(); }, 400);
    ASSERT_TRUE(rt::exists<kraken_head_side>());
    // The left bound moves from 16 to the encounter's own edge, so the view closes behind the hero
    // along with the gate.
    EXPECT_EQ(g::view_l, e->box().left);
    steps(80);
    EXPECT_FALSE(behind->active) << "shut behind him";
    auto* head = rt::first<kraken_head_side>();
    // The head stands 72 px inside the right view bound, at 984. The wall check below looks 40 px
    // behind it, at 1024, and one pixel under the raft height.
    EXPECT_EQ(head->x, 1056 - 72);
    EXPECT_LT(head->xscale, 0) << "facing him";
    EXPECT_TRUE(rt::world().collision_point(rt::Class::find("wall"), head->x + 40, rafts + 1))
        << "a strip to stand on behind it";
    steps(300);
    EXPECT_TRUE(rt::exists<kraken_intro_side_head>()) << "the way stays shut while it stands";
    head->destroy();
    steps(20);
    EXPECT_FALSE(rt::exists<kraken_intro_side_head>());
    // The right bound goes from 1056 to 1424, which opens the view onto the next stretch.
    EXPECT_EQ(g::view_r, 1424);
}

TEST_F(KrakenIntro, NoFallOrShutGateStrandsTheHeroBehindTheSluice)
{
    // A shut gate blocks its one-tile passage and no more: closing beside the hero it never shoves him through.
    rt::each<gate>([](gate& g) { g.start_closed(); });
    rt::each<gate>([](gate& g) {
        const wall_gate* w = g.wall.get();
        ASSERT_NE(w, nullptr) << "gate at " << g.x;
        EXPECT_EQ(w->box().left, g.x);
        EXPECT_EQ(w->box().right, g.x + 16);
        // The wall runs from 352 down to 448, so it fills the passage between the gantry and the
        // rafts without reaching into either.
        EXPECT_EQ(w->box().top, gantry + 16) << "up to the gantry's underside";
        EXPECT_EQ(w->box().bottom, rafts);
    });
    // Wherever he falls into the canal east of the sluice gate (the side head's gap too) the water sets him back
    // on stone east of it.
    for (const double x : {440.0, 500.0, 984.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << "falling at " << x);
        const retract_plane* under = nullptr;
        rt::each<retract_plane>([&](const retract_plane& r) {
            // The left edge counts and the right edge does not, so an x on the border between two
            // neighbouring planes belongs to just one of them.
            if (r.box().left <= x && x < r.box().right) under = &r;
        });
        ASSERT_NE(under, nullptr);
        // A gate blocks 16 px from its x, as checked above, so the sluice gate at 416 ends at 432
        // and the hero must come back beyond that.
        EXPECT_GT(under->retract_x, 416 + 16);
    }
}

TEST_F(KrakenIntro, TheSideHeadOpensANewEyeOnceItsLastHasClosed)
{
    auto* e = rt::first<kraken_intro_side_head>();
    ASSERT_NE(e, nullptr);
    e->own_gate()->open();
    views(288, 512, 16, 1056);
    put_hero(e->x + 24, rafts);
    steps(1);
    put_hero(e->x + 120, rafts);
    until([&] { return rt::exists<kraken_head_side>(); }, 400);
    rt::each<cultist1>([](cultist1& c) { c.destroy(); }); // nothing else for it to bite
    put_hero(1030, rafts);                                // behind it, on the landing
    until([&] { return rt::exists<kraken_eye_side>(); }, 900);
    kraken_eye_side* eye = rt::first<kraken_eye_side>();
    ASSERT_NE(eye, nullptr);
    eye->state = 4, eye->counter = 0; // it closes without being struck
    // The first eye must be gone before the next wait begins, or that wait would be met at once by
    // the old eye and prove nothing.
    until([&] { return !rt::exists<kraken_eye_side>(); }, 200);
    ASSERT_FALSE(rt::exists<kraken_eye_side>());
    until([&] { return rt::exists<kraken_eye_side>(); }, 900);
    EXPECT_TRUE(rt::exists<kraken_eye_side>()) << "a head with no eye to strike would hold the way shut for good";
}

TEST_F(KrakenIntro, TheLastChaseEndsWithTheHeroWalkedOutAndTheKraken)
{
    auto* e = rt::first<kraken_intro_last_chase>();
    ASSERT_NE(e, nullptr);
    gate_piece* last = e->own_gate();
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->active);
    views(144, 512, 1040, 1424);
    put_hero(1200, rafts);
    auto* lever = rt::first<streetk_lever2>();
    gate_piece* landing = nullptr;
    // The room has several gates, so this one is picked out by its x, which is also the left view
    // bound set above.
    rt::each<gate_piece>([&](gate_piece& g) {
        if (g.x == 1040) landing = &g;
    });
    ASSERT_NE(landing, nullptr);
    EXPECT_TRUE(landing->active) << "the landing's gate starts open";
    lever->destroy();
    EXPECT_EQ(g::view_l, 1040);
    steps(60);
    EXPECT_FALSE(landing->active) << "and its lever shuts it behind the hero";
    steps(40);
    // Touched by hand 100 steps after the lever, while the gate is still shut, to show that the
    // walk out cannot start early.
    e->on_touch(*the_hero());
    EXPECT_FALSE(e->player_move) << "touching it before its gate opens does nothing";
    until([&] { return e->gate_open; }, 2500);
    ASSERT_TRUE(e->gate_open);
    EXPECT_EQ(g::view_r, 1792);
    put_hero(e->x + 8, rafts); // through the open gate
    // The goal and the current room are noted before the walk, so the waits below need not read
    // the chase object again.
    const double stop_at = e->box().right + 160;
    const rt::Room here = rt::world().room();
    until([&] { return the_hero() && the_hero()->x >= stop_at; }, 600);
    ASSERT_NE(the_hero(), nullptr);
    // The wait ends at or beyond the goal, so the exact comparison is what catches a walk that
    // overshoots.
    EXPECT_EQ(the_hero()->x, stop_at) << "walked out to exactly 160 px past it";
    until([&] { return rt::world().room() != here; }, 700);
    EXPECT_EQ(rt::world().room(), rt::Room::find("room_kraken"));
}

} // namespace
