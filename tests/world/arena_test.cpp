#include "world_fixture.hpp"

#include "combat/breakable.hpp"
#include "combat/hero_poses.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/lightning_field.hpp"
#include "world/moving_pieces.hpp"
#include "world/terrain_blocks.hpp"

namespace {

/// What the probe arena summons: a plain thing that stands and counts on screen.
struct arena_piece : rt::Instance {
    void on_draw() override {}
};

/// A two-wave arena: its opening locks the view and holds the hero; the first wave makes two pieces mirrored to
/// the hero's side and waits; the second counts quiet tests before its ending opens the way.
struct arena_probe : level_event {
    enum Wave { first = 0, second = 1, open_ahead = 2 };
    int triggers = 0, first_runs = 0, quiet = 0;
    bool ended = false;

    arena_probe()
    {
        opening = {.view_r = 208, .hold = true, .first_wave = first};
        ending = {.view = ViewTo::restore, .open_door = true};
    }
    void on_trigger(player&) override { ++triggers; }
    void on_wave(int n) override
    {
        switch (Wave(n)) {
        case first:
            if (first_runs++ == 0) {
                summon(rt::Class::of<arena_piece>(), ahead(80), floor() - 20, 30);
                summon(rt::Class::of<arena_piece>(), ahead(-80), floor() - 20, 30, -1);
                return again(5);
            }
            if (!clear<arena_piece>()) return;
            release_hero();
            then(second, 1);
            break;
        case second:
            if (!count_until(none_on_screen<arena_piece>(), quiet, 3, 2)) return;
            ended = true;
            end();
            break;
        case open_ahead: break; // the ending's second half
        }
    }
};

} // namespace

MK_CLASS(arena_piece, rt::Instance)
MK_CLASS(arena_probe, level_event)

namespace {

class Arena : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        fixture::Plan p("room_arena", 1600, 400);
        p.wall(0, 320, 1600, 80).put("game_controller", 32, 16).hero(200, 304);
        p.define();
        enter("room_arena", 30);
        g::view_l = 0, g::view_r = 1600;
    }
    arena_probe& make_arena(double left)
    {
        auto* a = rt::create<arena_probe>(left, 256);
        a->mask = rt::Sprite::find("spr_trigger_box");
        a->yscale = 4; // 16 x 64, its bottom on the floor
        a->on_create();
        return *a;
    }
    void walk_right_until(const arena_probe& a)
    {
        h.hold("right");
        for (int i = 0; i < 400 && a.triggers == 0; ++i) h.steps(1);
        h.release("right");
    }
};

TEST_F(Arena, ATouchLatchesOnceLocksTheViewAndMirrorsTheWaveToTheHerosSide)
{
    arena_probe& a = make_arena(400);
    const rt::Ref<arena_probe> ref = &a;
    EXPECT_EQ(a.x_mid, 416) << "the trigger's right edge";
    EXPECT_EQ(a.floor(), 320);
    walk_right_until(a);
    ASSERT_EQ(a.triggers, 1);
    EXPECT_EQ(g::view_r, 416 + 208);
    EXPECT_EQ(a.view_r_temp, 1600);
    EXPECT_TRUE(g::player_pause);

    // The hero stands left of x_mid, so +80 lands on his side.
    h.steps(4);
    ASSERT_LT(hero().x, a.x_mid);
    std::vector<double> xs;
    std::vector<int> faces, delays;
    rt::each<arena_piece>(
        [&](arena_piece& p) { xs.push_back(p.x), faces.push_back(int(p.xscale)), delays.push_back(int(p.timers[0])); });
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_EQ(xs[0], 416 - 80);
    EXPECT_EQ(xs[1], 416 + 80);
    EXPECT_EQ(faces[0], 1) << "left of the hero, so it faces right, toward him";
    EXPECT_EQ(faces[1], -1) << "as it was told";
    EXPECT_EQ(delays[0], 30);

    h.steps(20);
    EXPECT_EQ(ref->triggers, 1) << "standing in the box does not trigger again";
}

// A side of the lock is a bound of the room, an offset from the centre (416 here) or left as it is, its top and
// bottom bounds of the room, and the ending gives back only the sides the opening moved.
TEST_F(Arena, AnOpeningLocksEachSideToABoundOfTheRoomOrAroundTheCentre)
{
    struct Case {
        level_event::Opening opening;
        double l, r, top = 0, bot = 400;
    };
    const Case cases[] = {
        {{.bound_l = 120, .bound_r = 900}, 120, 900},
        {{.view_l = -100, .bound_r = 700}, 316, 700},
        {{.view_r = 208, .bound_r = 700}, 0, 700},
        {{.bound_top = 64}, 0, 1600, 64},
        {{.bound_r = 900, .bound_bot = 320}, 0, 900, 0, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l << ".." << c.r << ", " << c.top << ".." << c.bot);
        put(200, 304);
        g::view_top = 0, g::view_bot = 400;
        arena_probe& a = make_arena(400);
        a.opening = c.opening;
        walk_right_until(a);
        ASSERT_EQ(a.triggers, 1);
        EXPECT_EQ(g::view_l, c.l);
        EXPECT_EQ(g::view_r, c.r);
        EXPECT_EQ(g::view_top, c.top);
        EXPECT_EQ(g::view_bot, c.bot);
        a.end();
        EXPECT_EQ(g::view_l, 0);
        EXPECT_EQ(g::view_r, 1600);
        EXPECT_EQ(g::view_top, 0);
        EXPECT_EQ(g::view_bot, 400);
    }
}

TEST_F(Arena, AWaveWaitsForTheScreenToClearThenTheArenaCountsQuietTestsAndOpensTheWay)
{
    arena_probe& a = make_arena(400);
    const rt::Ref<arena_probe> ref = &a;
    auto* door = rt::create<exit_door>(400, 288);
    auto* far_door = rt::create<exit_door>(1200, 288);
    const rt::Ref<exit_door> d = door, far = far_door;
    ASSERT_LT(door->box().left, 416);
    ASSERT_GT(door->box().bottom, 256);
    walk_right_until(a);
    h.steps(4 + 5);
    ASSERT_EQ(a.first_runs, 2);
    h.steps(100);
    EXPECT_EQ(a.first_runs, 2 + 10) << "re-tested every 10 steps while the pieces stand";
    EXPECT_TRUE(g::player_pause);

    rt::each<arena_piece>([](arena_piece& p) { p.destroy(); });
    h.steps(10);
    EXPECT_FALSE(g::player_pause) << "the hold goes with the wave that ended the wait";
    h.steps(1);
    EXPECT_EQ(ref->quiet, 1);
    auto* stray = rt::create<arena_piece>(rt::view().x + 100, 200);
    h.steps(4);
    EXPECT_EQ(ref->quiet, 1) << "a failing test keeps the count";
    stray->destroy();
    h.steps(4);
    ASSERT_FALSE(ref) << "three quiet tests, the first one kept through the noisy ones";
    EXPECT_EQ(g::view_r, 1600) << "the saved bound is back";
    EXPECT_EQ(d->turning, 1) << "the door on the trigger opens";
    EXPECT_EQ(far->turning, 0) << "and no other";
}

// The arena closes a shutter behind the hero as he enters and opens in two halves: the left side (the shutter
// it shut, the view's left bound) first, the right side (a shutter found only now, the right bound) a minute
// later, and only then does the event go.
TEST_F(Arena, AnEndingInTwoHalvesOpensTheSideBehindFirstAndTheOtherAfterItsDelay)
{
    wall_moving* behind = world::lay<wall_moving>(240, 192, 1, 4);
    wall_moving* ahead = world::lay<wall_moving>(600, 192, 1, 4);
    arena_probe& a = make_arena(400);
    const rt::Ref<arena_probe> ref = &a;
    a.opening = {.shut_l = level_event::BarrierAt::shutter(-156, -40, 64), .view_l = -200, .view_r = 200};
    a.ending = {.view = level_event::ViewTo::restore,
                .glide = level_event::Glide::none,
                .open_r = level_event::BarrierAt::shutter(204, -40, 48),
                .halves = {.wave = arena_probe::open_ahead, .delay = 60}};
    walk_right_until(a);
    ASSERT_EQ(a.triggers, 1);
    EXPECT_EQ(behind->dest_y, 192 + 64) << "the shutter behind drops";
    EXPECT_EQ(ahead->dest_y, 192) << "the one ahead stays where it stands";
    EXPECT_EQ(g::view_l, 216);
    EXPECT_EQ(g::view_r, 616);
    h.steps(200);
    ASSERT_EQ(behind->y, 192 + 64);

    a.end();
    EXPECT_EQ(behind->dest_y, 192) << "the first half lifts the shutter the opening dropped";
    EXPECT_EQ(g::view_l, 0);
    EXPECT_EQ(g::view_r, 616) << "the other side waits";
    h.steps(59);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ahead->dest_y, 192);
    h.steps(1);
    EXPECT_EQ(ahead->dest_y, 192 - 48) << "the second half lifts the shutter ahead";
    EXPECT_EQ(g::view_r, 1600);
    EXPECT_FALSE(ref) << "and the event goes";
}

// Where the ending sends the view: back to what the opening saved, to the camera bounds of the exit door on the
// trigger (or one side of them), over the whole room, to fixed bounds (the room's edge where it says `whole`,
// leaving those it keeps), or nowhere.
TEST_F(Arena, AnEndingSendsTheViewWhereItSays)
{
    auto* door = rt::create<exit_door>(400, 288);
    door->camera_view_l = 96, door->camera_view_r = 480;
    struct Case {
        level_event::Ending ending;
        double l, r, top = 0, bot = 216;
    };
    using V = level_event::ViewTo;
    const Case cases[] = {
        {{.view = V::restore}, 500, 1600},
        {{.view = V::door_view}, 96, 480},
        {{.view = V::door_view, .view_only = level_event::right}, 216, 480},
        {{.view = V::whole_room}, 0, 1600},
        {{.view = V::bounds, .bounds = {.bot = world::whole, .l = 96}}, 96, 616, 0, 400},
        {{.view = V::bounds, .bounds = {.top = 32, .r = world::whole}}, 216, 1600, 32},
        {{.view = V::keep}, 216, 616},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ending.view) << " to " << c.l << ".." << c.r);
        put(200, 304);
        g::view_l = 500, g::view_r = 1600, g::view_top = 0, g::view_bot = 216;
        arena_probe& a = make_arena(400);
        a.opening = {.view_l = -200, .view_r = 200};
        a.ending = c.ending;
        walk_right_until(a);
        ASSERT_EQ(a.triggers, 1);
        a.end();
        EXPECT_EQ(g::view_l, c.l);
        EXPECT_EQ(g::view_r, c.r);
        EXPECT_EQ(g::view_top, c.top);
        EXPECT_EQ(g::view_bot, c.bot);
    }
}

// A fence opens by taking its wall away; a field already told to go keeps its own time rather than starting its
// flicker over, and one still standing is sent out.
TEST_F(Arena, AFenceOpensByTakingItsWallAndLeavesAFieldThatIsGoingToItsOwnTime)
{
    auto* shutting = rt::create<lightning_field>(300, 200);
    auto* standing = rt::create<lightning_field>(500, 200);
    const rt::Ref<wall_unstable> wall1 = world::lay<wall_unstable>(298, 200, 1, 6);
    const rt::Ref<wall_unstable> wall2 = world::lay<wall_unstable>(502, 200, 1, 6);
    shutting->timers[lightning_field::shut_down] = 30;
    Barrier::fence(shutting, wall1.get()).open();
    Barrier::fence(standing, wall2.get()).open();
    EXPECT_FALSE(wall1);
    EXPECT_FALSE(wall2);
    EXPECT_EQ(int(shutting->timers[lightning_field::shut_down]), 30);
    EXPECT_TRUE(standing->timers[lightning_field::shut_down].running());
}

} // namespace
