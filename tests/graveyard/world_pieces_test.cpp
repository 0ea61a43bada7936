// The graveyard's level pieces: a wall face switched on late and its flames, which stop or slow in stone and
// are harmless as smoke; a floor fire that bites on the fourth step in its full flame, its count carried over
// the idle part; a green fire put out while kindling; the Baphometh exit's two destinations; and a ledge that
// crumbles once however many blows land on it.
#include "combat/hazards.hpp"
#include "content/graveyard/grave_world.hpp"
#include "core/global_stats.hpp"
#include "grave_yard.hpp"

namespace {

constexpr double ground = grave::GraveYard::ground;

class WorldPieces : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_grave_world_yard", 1600, 100, [](fixture::Plan& p) { p.wall(600, ground - 64, 16, 64); });
        hero().hp = 1000;
    }
    /// Steps until the hero is hurt or `limit` steps pass; the steps taken.
    int until_hurt(int limit)
    {
        const double hp = hero().hp;
        return until([&] { return hero().hp < hp; }, limit);
    }
};

TEST_F(WorldPieces, AFaceSwitchedOnLateFiresTimer1StepsLaterAndOnlyThen)
{
    auto* f = rt::create<grave_bg_face>(300, ground - 100);
    f->on = false;
    f->timers[grave_bg_face::switch_on] = 50;
    const int first = until([] { return rt::exists<grave_bg_face_flame>(); }, 400);
    EXPECT_EQ(first, 50 + static_cast<int>(f->timer1));
    EXPECT_EQ(f->image, f->frame_count() - 1) << "the mouth is open while it fires";
    const int burst = until([] { return !rt::exists<grave_bg_face_flame>(); }, 400);
    EXPECT_GT(burst, static_cast<int>(f->timer2)) << "a flame every firing step, each living on a while";
}

TEST_F(WorldPieces, AFlameStopsDeadGoingLeftIntoStoneAndHalvesGoingRight)
{
    struct Case {
        const char* what;
        double x, dir;
        bool stops_at_once;
    };
    for (const Case c : {Case{"left", 630, 180, true}, Case{"right", 590, 0, false}}) {
        SCOPED_TRACE(c.what);
        auto* f = rt::create<grave_bg_face_flame>(c.x, ground - 30);
        f->attack_dir = c.dir;
        f->attack_speed = 4;
        f->launch();
        until([&] { return f->place<wall>(f->x, f->y) != nullptr; }, 10);
        const double speed = std::abs(f->x_speed);
        h.steps(1);
        if (c.stops_at_once)
            EXPECT_EQ(speed, 0);
        else
            EXPECT_GT(speed, 0.1) << "a flame going right slows by halves";
        f->destroy();
    }
}

TEST_F(WorldPieces, AFlameAsSmokeIsHarmless)
{
    put(300, ground - 16);
    h.steps(5);
    auto* f = rt::create<grave_bg_face_flame>(hero().x, hero().y);
    f->frame = f->frame_speed * (f->frame_count() - 3);
    f->image = f->frame_count() - 3;
    EXPECT_EQ(until_hurt(8), 8);
    auto* hot = rt::create<grave_bg_face_flame>(hero().x, hero().y);
    (void)hot;
    EXPECT_LT(until_hurt(4), 4) << "a flame in its first images burns";
}

TEST_F(WorldPieces, AFloorFireBitesOnTheFourthFullFlameStepAndCarriesItsCountOverTheIdle)
{
    auto* fire = rt::create<grave_floor_fire>(300, ground);
    fire->timer_delay = 20, fire->timer_active = 60;
    h.steps(3);
    ASSERT_TRUE(fire->active);
    put(300, ground - 16);
    // Stand in it for three full-flame steps only, then step out until the flame dies.
    until([&] { return fire->full_flame() && fire->frame > fire->timer_delay; }, 200);
    h.steps(2);
    EXPECT_EQ(fire->limit, 3);
    EXPECT_FALSE(hero().invul);
    put(500, ground - 16);
    h.steps(1);
    EXPECT_EQ(fire->limit, 0) << "stepping out of the full flame resets the count";
    // This time wait in it through the idle part after three steps.
    until([&] { return fire->frame == 0; }, 200);
    put(300, ground - 16);
    until([&] { return fire->full_flame() && fire->frame > fire->timer_delay; }, 200);
    h.steps(2);
    ASSERT_EQ(fire->limit, 3);
    fire->frame = fire->timer_delay + fire->timer_active; // the burn ends; the idle part begins
    const int n = until_hurt(200);
    EXPECT_EQ(fire->frame - fire->timer_delay, fire->frame_speed * (fire->frame_count() - 2))
        << "hit on the first full-flame step of the next burn, after " << n << " steps";
}

TEST_F(WorldPieces, AGreenFirePutOutWhileKindlingDiesHarmlesslyAndHides)
{
    put(300, ground - 16);
    h.steps(5);
    auto* g = rt::create<grave_green_fire>(300, ground);
    EXPECT_FALSE(g->visible);
    g->active = true;
    h.steps(3);
    EXPECT_TRUE(g->visible);
    g->active = false;
    const int n = g->frame_count();
    EXPECT_EQ(n, 7);
    const double hp = hero().hp;
    const int gone = until([&] { return !g->visible; }, 200);
    EXPECT_EQ(hero().hp, hp) << "a dying flame does not hurt";
    EXPECT_EQ(gone, g->frame_speed * n - 2) << "it plays on from frame 3 through the rest of its images";
    g->active = true;
    EXPECT_LT(until_hurt(60), 60) << "lit again, it burns the hero once it is up";
}

TEST_F(WorldPieces, TheBaphomethExitLeadsToTheWarlockWhileHeIsLocked)
{
    for (const double unlocked : {0.0, 1.0}) {
        g::global_stats[5] = unlocked;
        auto* d = rt::create<grave_door_exitb>(300, ground - 48);
        EXPECT_FALSE(d->active) << "it starts shut";
        EXPECT_LT(d->dest_x, 0) << "it leaves the room";
        const rt::Room want = rt::Room::find(unlocked < 1 ? "room_warlock_unlock" : "room_graveyard3");
        EXPECT_EQ(d->dest_y, want ? want.index() : -1);
        d->destroy();
    }
    g::global_stats[5] = 0;
}

TEST_F(WorldPieces, ALedgeCrumblesOnceWhateverBlowsFollow)
{
    auto* p = rt::create<grave_platform_destructible1>(300, ground - 48);
    EXPECT_FALSE(p->crumbling);
    rt::create<monster_hitbox>(310, ground - 46)->timers[0] = 2;
    h.steps(4);
    ASSERT_TRUE(p->crumbling);
    const double image = p->image;
    rt::create<monster_hitbox>(310, ground - 46)->timers[0] = 2;
    h.steps(1);
    EXPECT_GE(p->image, image) << "a second blow does not restart it";
    const rt::Ref<grave_platform_destructible1> kept = p;
    h.steps(30);
    EXPECT_FALSE(kept) << "it falls away, and its footing with it";
}

} // namespace
