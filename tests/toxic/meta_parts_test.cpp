// The growth's attack parts on their own, in its chamber with the fight's clock taken away: tendrils, the
// fireball with its patch and trail, the claws and the zone that follows, the wall mouths and their leeches.
#include "combat/terrain_classes.hpp"
#include "meta_yard.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/layer.hpp"

#include <algorithm>
#include <cmath>

namespace {

using toxic::MetaYard;

// Tries the growth's attack parts one at a time in its chamber, where the fight's controller is
// removed so that nothing else gives orders. A test makes a part or takes one the room holds, sets
// its timer or state by hand, steps the game and reads the outcome. Parts that end by themselves
// are held through a handle, which turns false when they go. Hits are counted by the shared yard,
// and the tests that sort them by stage clear the count and the hero's invulnerability before each
// step.
class MetaParts : public MetaYard {
public:
    void SetUp() override
    {
        MetaYard::SetUp();
        enter("room_meta");
        // The step after it lets the removal take effect before a test looks at the room.
        control()->destroy(); // the parts alone
        step();
        put_hero(40, 192);
    }
    rt::Layer effects() { return rt::layer_or_create("Monster_Effects", 80); }
    meta_fireball* ball(double x, double y, double start, double go, int turn)
    {
        auto* f = rt::create<meta_fireball>(x, y, effects());
        // Set straight after creation, before the ball's first step reads them. Angles are degrees
        // with 90 pointing up, and turn is the sign of the rotation.
        f->start_angle = start, f->go_angle = go, f->rot_side = turn;
        return f;
    }
};

TEST_F(MetaParts, AFireOrderDuringTheBeatsFlourishPlaysTheFlourishFirstAndThenThrows)
{
    meta_hair_fire1& t = *all<meta_hair_fire1>().front();
    // Both timers run out in the same step, so the result hangs on their order: the flourish
    // starts, and the action flag stays up until it is over.
    t.timers[meta_hair::idle_timer] = 2;
    t.timers[meta_hair::action_timer] = 2; // together: the idle timer is handled first
    step();
    step();
    EXPECT_TRUE(t.idling);
    EXPECT_TRUE(t.action);
    EXPECT_EQ(t.sprite, spr_meta_tendril1_fire);
    until([&] { return !t.idling; }, 100);
    EXPECT_EQ(t.sprite, spr_meta_tendril2_fire) << "the action follows the flourish";
    const int thrown = until([] { return rt::exists<meta_fireball>(); }, 100);
    EXPECT_LT(thrown, 100);
    EXPECT_FALSE(t.draw_fire);
    EXPECT_EQ(t.sprite, spr_meta_tendril1_fire) << "back to its idle look as it throws";
}

TEST_F(MetaParts, AFireTendrilOrderedInAPauseIgnitesOnlyAfterIt)
{
    meta_hair_fire1& t = *all<meta_hair_fire1>().front();
    t.timers[meta_hair::action_timer] = 1;
    // The order is taken in this step, before the pause, so the pause has to hold back an action
    // already under way.
    step();
    g::monster_pause = true;
    steps(200);
    EXPECT_FALSE(rt::exists<meta_fireball>());
    EXPECT_FALSE(t.draw_fire);
    g::monster_pause = false;
    until([] { return rt::exists<meta_fireball>(); }, 100);
    EXPECT_TRUE(rt::exists<meta_fireball>());
}

TEST_F(MetaParts, AHealTendrilOnABrokenTankOnlyFlourishes)
{
    meta_container_full& tank = *all<meta_container_full>().front();
    tank.deliver(20, 0);
    step();
    ASSERT_TRUE(rt::exists<meta_container_empty>());
    meta_hair_heal1* on_it = nullptr;
    rt::each<meta_hair_heal1>([&](meta_hair_heal1& h) {
        // Picks the tendril that overlaps the broken tank; the others still have a full one and
        // would heal.
        if (h.place_meeting<meta_container_empty>(h.x, h.y)) on_it = &h;
    });
    ASSERT_TRUE(on_it);
    on_it->timers[meta_hair::action_timer] = 1;
    steps(3);
    EXPECT_FALSE(on_it->action);
    EXPECT_TRUE(on_it->idling);
    EXPECT_EQ(on_it->sprite, spr_meta_tendril1_heal);
}

// A ball going left meets the left wall: the patch clings to the wall's right face, blows up and lays its row
// of fire back to the right; a ball going right does the same on the other side, as long.
TEST_F(MetaParts, AFireballLeavesABurningPatchOnTheWallFaceItMeets)
{
    for (const auto& [going_left, face_x] : {std::pair{true, 16.0}, {false, 368.0}}) {
        SCOPED_TRACE(going_left ? "going left" : "going right");
        rt::each<meta_fireball_trail>([](meta_fireball_trail& t) { t.destroy(); });
        // Both balls start 84 px from the face they meet: 100 - 16 and 368 - 284.
        ball(going_left ? 100 : 284, 60, going_left ? 180 : 0, going_left ? 180 : 0, 1);
        until([] { return rt::exists<meta_fireball_wall>(); }, 200);
        ASSERT_TRUE(rt::exists<meta_fireball_wall>());
        meta_fireball_wall& patch = *rt::first<meta_fireball_wall>();
        EXPECT_EQ(patch.x, face_x);
        EXPECT_EQ(patch.xscale, going_left ? -1 : 1);
        EXPECT_FALSE(rt::exists<meta_fireball>());
        // Clears what the ball shed in flight, so the four pieces counted below come from the
        // patch alone.
        rt::each<meta_fireball_trail>([](meta_fireball_trail& t) { t.destroy(); });
        until([] { return !rt::exists<meta_fireball_wall>(); }, 200);
        const auto row = all<meta_fireball_trail>();
        ASSERT_EQ(row.size(), 4u);
        for (const meta_fireball_trail* t : row) {
            EXPECT_EQ(going_left ? t->x > face_x : t->x < face_x, true) << "laid into the room";
            EXPECT_EQ(t->x_speed > 0, going_left) << "drifting on into the room";
        }
    }
}

TEST_F(MetaParts, AFireballHooksRoundAtTwoPixelsAStepThenSpeedsUp)
{
    meta_fireball& f = *ball(192, 170, 170, 0, -1); // a hook through straight up
    until([&] { return f.state == meta_fireball::going; }, 100);
    // From 170 down to 0 at 2 degrees a step takes 85 steps; with turn at 1 it would go the long
    // way, 190 degrees. Eight steps later the speed has gone from 2 to 18.
    steps(85);
    EXPECT_EQ(f.current_angle, 0) << "170 degrees at 2 a step";
    EXPECT_EQ(f.current_speed, 2);
    steps(8);
    EXPECT_EQ(f.current_speed, 18);
}

TEST_F(MetaParts, AFireballThatLeavesTheRoomIsGone)
{
    const rt::Ref<meta_fireball> f = ball(192, 60, 90, 90, 1); // its memory goes with it: ask the handle
    f->state = meta_fireball::going;
    // The position is kept twice, in x and y and in the float pair, so both are moved together.
    f->x = f->float_x = 192;
    f->y = f->float_y = -80; // past the room's edge, where no wall stands
    f->current_angle = 90;
    step();
    EXPECT_FALSE(f);
}

TEST_F(MetaParts, ATrailPieceBurnsButNotInItsLastFourPictures)
{
    const rt::Ref<meta_fireball_trail> t = rt::create_at_depth<meta_fireball_trail>(hero->x, hero->y, 90);
    int burning_hits = 0, ember_hits = 0;
    while (t) {
        // Read before the step, because the piece may be gone after it. Without clearing invul,
        // the first hit would hide the later ones.
        const bool burning = t->burning();
        hits = 0;
        hero->invul = false;
        step();
        (burning ? burning_hits : ember_hits) += hits;
    }
    EXPECT_GT(burning_hits, 0);
    EXPECT_EQ(ember_hits, 0);
}

TEST_F(MetaParts, ClawsUnderTheHeroStandApartTowardTheMiddle)
{
    for (double hx : {80.0, 300.0}) {
        rt::each<meta_claw>([](meta_claw& c) { c.destroy(); });
        // Lets the old claws vanish first, or the new ones would step aside for them.
        step();
        put_hero(hx, 192);
        std::vector<double> xs;
        // The x of 0 is not kept: a claw takes the hero's x, or the next free place 16 px nearer
        // the middle. At 80 they stand at 80, 96, 112; at 300 they stand at 300, 284, 268.
        for (int i = 0; i < 3; ++i) xs.push_back(rt::create<meta_claw>(0, 216, rt::find_layer("Monsters"))->x);
        const double toward = hx < 192 ? 16 : -16;
        EXPECT_EQ(xs[0], hx);
        EXPECT_EQ(xs[1], hx + toward);
        EXPECT_EQ(xs[2], hx + 2 * toward);
    }
}

TEST_F(MetaParts, AClawHurtsOnlyFromItsRiseAndNeverStandsAboveTheViewsBottom)
{
    put_hero(200, 192);
    const rt::Ref<meta_claw> c = rt::create<meta_claw>(0, 216, rt::find_layer("Monsters"));
    int sprout_hits = 0, claw_hits = 0, highest = 1000;
    while (c) {
        hits = 0;
        hero->invul = false;
        // A step counts for the sprout if the claw was sprouting before and after it; the step in
        // which it rises goes to the claw. When it was not sprouting, the state is not read again,
        // as the claw may have just gone.
        const bool sprouting = c->state == meta_claw::appearing;
        step();
        (sprouting && c->state == meta_claw::appearing ? sprout_hits : claw_hits) += hits;
        // The highest point is the smallest y, hence the minimum and the large starting value.
        if (c) highest = std::min(highest, static_cast<int>(c->y));
        put_hero(200, 192);
    }
    EXPECT_EQ(sprout_hits, 0) << "the sprout warns, it does not hurt";
    EXPECT_GT(claw_hits, 0);
    EXPECT_EQ(highest, 216);
}

TEST_F(MetaParts, TheFollowerZoneSendsAClawAfterThreeSecondsInItsReach)
{
    put_hero(200, 192);
    auto* zone = rt::create<meta_homing_claw>(200, 168, rt::find_layer("Monsters"));
    auto* other = rt::create<meta_claw>(0, 216, rt::find_layer("Monsters"));
    other->state = meta_claw::holding;
    // Holds the other claw up for longer than the test runs. The zone's count goes on past 180
    // meanwhile, so a claw comes in the very step the way is free, and the count returns to 0.
    other->pause_frames = 100000; // a claw stands up the whole time
    for (int i = 0; i < 200; ++i) {
        put_hero(200, 192);
        step();
    }
    EXPECT_EQ(rt::count<meta_claw>(), 1) << "none while another claw is up";
    EXPECT_GE(zone->frame, 180);
    other->destroy();
    put_hero(200, 192);
    step();
    EXPECT_EQ(rt::count<meta_claw>(), 1) << "one at once, the count being past 180";
    EXPECT_EQ(zone->frame, 0);
}

TEST_F(MetaParts, AWallMouthSpitsOneLeechAQueuedOrderAndTheLeechesPayNothing)
{
    meta_summoner& s = *all<meta_summoner>().front();
    s.timers[meta_summoner::queue] = 1;
    // Keeps the mouth from closing before its two leeches are out.
    s.timers[meta_summoner::death].cancel();
    steps(2);
    EXPECT_EQ(s.spawn_queue, 1);
    s.timers[meta_summoner::queue] = 1;
    steps(2);
    EXPECT_EQ(s.spawn_queue, 2);
    // Waits for the mouth to finish as well, so a third leech would still be caught by the count.
    until([&] { return rt::count<meta_leech>() == 2 && !s.spawning; }, 300);
    EXPECT_EQ(rt::count<meta_leech>(), 2);
    EXPECT_FALSE(s.spawning);
    const double score = g::total_score, kills = g::monster_kill_count;
    for (meta_leech* l : all<meta_leech>()) {
        EXPECT_TRUE(l->summoned);
        EXPECT_EQ(l->chase_cd_max, 75);
        l->deliver(50, 0);
    }
    steps(3);
    EXPECT_EQ(g::total_score, score);
    EXPECT_EQ(g::monster_kill_count, kills);
}

// While the tanks feed it the face shows it: their green edge round it from the moment it is fed, and a wash of
// green over it while their fluid soaks in.
TEST_F(MetaParts, TheFaceShowsTheTanksFeedingIt)
{
    put_hero(200, 192);
    steps(400); // the room's fade from black
    meta_face& f = *face();
    auto green_on_face = [&] {
        // The step draws a fresh picture before its pixels are read. The box is widened by 2 px
        // because the edge lies round the face, and room positions become picture positions by
        // taking off the view's corner.
        steps(1);
        const rt::Box b = f.box();
        int n = 0;
        for (int y = static_cast<int>(b.top) - 2; y < b.bottom + 2; ++y)
            for (int x = static_cast<int>(b.left) - 2; x < b.right + 2; ++x)
                n += rt::last_picture().at(static_cast<int>(x - rt::view().x), static_cast<int>(y - rt::view().y)) ==
                     rt::ega::light_green;
        return n;
    };
    const int plain = green_on_face();
    f.unbreakable = true;
    const int fed = green_on_face();
    rt::create<meta_face_heal>(f.x, f.y, rt::layer_or_create("Monsters", 60));
    // With the step inside the count, the picture is taken 8 steps into the soaking.
    steps(7);
    const int soaking = green_on_face();
    EXPECT_GT(fed, plain + 20) << "its green edge";
    EXPECT_GT(soaking, fed + 600) << "the wash of the fluid soaking in";
    film("meta_face_soak.png", 10, 2);
}

TEST_F(MetaParts, FilmStripsOfTheParts)
{
    put_hero(200, 192);
    for (meta_hair_fire1* t : all<meta_hair_fire1>()) t->timers[meta_hair::action_timer] = 1;
    film("meta_fire_tendrils.png", 12, 8);
    film("meta_fire_hooks.png", 12, 8);
    rt::create<meta_claw>(0, 216, rt::find_layer("Monsters"));
    film("meta_claw.png", 10, 8);
    meta_face& f = *face();
    head()->hp = 50;
    f.hp = 18;
    // The order of blows matters: 10 against 18 hp leaves the face standing for the mouths, and
    // the 40 that follows ends it for the death and regrowth strips.
    f.deliver(10, 0);
    film("meta_mouths.png", 12, 14);
    f.deliver(40, 0);
    film("meta_face_death.png", 8, 2);
    rt::create<meta_face_appear>(head()->x, head()->y, rt::find_layer("Meta_Face"));
    film("meta_regrowth.png", 8, 2);
}

} // namespace
