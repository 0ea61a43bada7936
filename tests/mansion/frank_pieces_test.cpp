// The arena's pieces on their own: the ball lightning's flight, bounces, contact and end, and the battery panel
// of the test chamber with its sockets.
#include "combat/hero_poses.hpp"
#include "frank_yard.hpp"
#include "text/arrow_up_text.hpp"
#include "world/exit_door.hpp"

#include <cmath>

namespace {

class BallLightning : public FrankYard {
public:
    void SetUp() override
    {
        FrankYard::SetUp();
        enter("room_frank");
        put_hero(96, 144);
        steps(130);                          // past the opening
        rt::first<frankenstein>()->x = -500; // out of the way (parked)
    }
    frank_ball_lightning& ball(double x, double y, double xs = 1, double ys = 1)
    {
        auto* b = rt::create<frank_ball_lightning>(x, y, rt::layer_or_create("Monster_Effects", 78));
        b->x_speed = xs, b->y_speed = ys;
        return *b;
    }
};

TEST_F(BallLightning, ThePlainBossesBallSlowsAtEachStageStopsAndBlowsUp)
{
    put_hero(1000, 208); // out of its way: a hurt hero shatters what is near him
    rt::Ref<frank_ball_lightning> ref = &ball(192, 100);
    EXPECT_EQ(ref.get()->speed_mult, 3);
    EXPECT_EQ(ref.get()->bumps_max, 11);
    std::vector<double> speeds;
    int last = 0;
    for (int i = 0; i < 4000 && ref.get() && !ref.get()->explode; ++i) {
        step();
        if (frank_ball_lightning* b = ref.get(); b && b->bumps != last)
            speeds.push_back(b->speed_mult), last = b->bumps;
    }
    ASSERT_TRUE(ref.get());
    ASSERT_GE(speeds.size(), 11u);
    EXPECT_EQ(speeds[0], 3); // 1st
    EXPECT_EQ(speeds[1], 2); // from the 2nd
    EXPECT_EQ(speeds[3], 1); // from the 4th
    EXPECT_TRUE(ref.get()->stopped);
    EXPECT_TRUE(rt::exists<monster_hitbox>()) << "the blast";
    until([&] { return !ref.get(); }, 60);
    EXPECT_FALSE(ref.get());
}

// Kept as it is: at its twelfth bounce the plain boss's ball has no speed left and waits there for its blast.
TEST_F(BallLightning, AtTheTwelfthBounceItStopsDeadAndStillBlowsUpOnTime)
{
    put_hero(1000, 208);
    frank_ball_lightning& b = ball(356, 100);
    b.bumps = 11;
    b.speed_mult = 1;
    b.timers[frank_ball_lightning::halt] = 60;
    until([&] { return b.bumps == 12; }, 60);
    EXPECT_EQ(b.speed_mult, 0);
    const double x = b.x, y = b.y;
    steps(30);
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, y);
    EXPECT_FALSE(b.explode);
    const int waited = until([&] { return b.explode; }, 200);
    EXPECT_EQ(waited, 30 + 90) << "60 steps after the bounce it stops, 90 later it blows up";
}

TEST_F(BallLightning, IntoACornerBothDirectionsTurn)
{
    // Up and to the right into the corner of the ceiling and the right wall.
    frank_ball_lightning& b = ball(362, 22, 1, -1);
    until([&] { return b.bumps > 0; }, 20);
    EXPECT_EQ(b.bumps, 1);
    EXPECT_EQ(b.x_speed, -1);
    EXPECT_EQ(b.y_speed, 1);
}

TEST_F(BallLightning, ItTakesFiveStepsOfContactAndAStepOutStartsTheCountAgain)
{
    frank_ball_lightning& b = ball(200, 188);
    b.stopped = true;
    put_hero(200, 208);
    hits = 0;
    steps(4);
    EXPECT_EQ(hits, 0);
    put_hero(300, 208);
    steps(2);
    put_hero(200, 208);
    steps(4);
    EXPECT_EQ(hits, 0) << "the count started again";
    step();
    EXPECT_EQ(hits, 1);
}

TEST_F(BallLightning, AnyBlowBreaksItFourStepsLater)
{
    frank_ball_lightning& made = ball(200, 100);
    const rt::Ref<frank_ball_lightning> b = &made;
    made.deliver(0.1, 0);
    steps(3);
    EXPECT_TRUE(b);
    step();
    EXPECT_FALSE(b);
}

// ---- The battery panel

class BatteryPanel : public FrankYard {
public:
    void with_batteries(int n)
    {
        for (int i = 57; i <= 60; ++i) g::item_active[static_cast<std::size_t>(i)] = i < 57 + n ? 1 : 0;
        enter("room_frank_intro");
    }
    void TearDown() override
    {
        for (int i = 57; i <= 60; ++i) g::item_active[static_cast<std::size_t>(i)] = 0;
        FrankYard::TearDown();
    }
    std::vector<mansion_battery_slot*> slots() const
    {
        std::vector<mansion_battery_slot*> all;
        rt::each<mansion_battery_slot>([&](mansion_battery_slot& s) { all.push_back(&s); });
        return all;
    }
    mansion_battery_panel& panel() const { return *rt::first<mansion_battery_panel>(); }
    exit_door& elite_door() const { return *static_cast<exit_door*>(rt::Class::find("mansionf_door_elite").first()); }
    /// Stands on a socket, holds Up until it takes the battery, and waits out the insertion.
    void insert_at(const mansion_battery_slot& s)
    {
        put_hero(s.x, 672);
        steps(2);
        h.hold("up");
        until([&] { return !s.active; }, 30);
        h.release("up");
        steps(20);
    }
};

TEST_F(BatteryPanel, FourBatteriesLightEveryCellAndOpenTheTestChamber)
{
    with_batteries(4);
    EXPECT_EQ(panel().charges, 4);
    EXPECT_FALSE(elite_door().active);
    for (auto* s : slots()) insert_at(*s);
    EXPECT_EQ(panel().image, 4);
    until([&] { return elite_door().active; }, 120);
    EXPECT_TRUE(elite_door().active);
    auto* pair_end = rt::Class::find("mansionf_door1_2").first();
    ASSERT_TRUE(pair_end);
    EXPECT_TRUE(static_cast<exit_door*>(pair_end)->active) << "the nearest door only: the pair end was open already";
}

TEST_F(BatteryPanel, ThreeBatteriesLightThreeCellsAndTheDoorStaysShut)
{
    with_batteries(3);
    for (auto* s : slots()) insert_at(*s);
    EXPECT_EQ(panel().image, 3);
    EXPECT_EQ(panel().charges, 0);
    EXPECT_EQ(slots()[3]->image, 0) << "the last socket stays empty";
    steps(120);
    EXPECT_FALSE(elite_door().active);
}

TEST_F(BatteryPanel, WithoutBatteriesNoSocketOffersAPrompt)
{
    with_batteries(0);
    for (auto* s : slots()) {
        put_hero(s->x, 672);
        steps(3);
        EXPECT_FALSE(s->active);
        EXPECT_FALSE(s->arrow.get());
    }
    EXPECT_FALSE(rt::exists<arrow_up>());
}

// Two batteries whose insertions end on the same step light two cells: neither is lost.
TEST_F(BatteryPanel, TwoBatteriesPutInTogetherBothCount)
{
    with_batteries(4);
    auto s = slots();
    for (int k = 0; k < 2; ++k) insert_at(*s[static_cast<std::size_t>(k)]);
    EXPECT_EQ(panel().image, 2);
    // The last two sockets take their batteries together, as a socket does when Up is pressed on it.
    for (int k = 2; k < 4; ++k) {
        mansion_battery_slot& slot = *s[static_cast<std::size_t>(k)];
        slot.active = false;
        panel().on_the_way += 1;
        slot.timers[mansion_battery_slot::inserted] = 9;
    }
    steps(12);
    EXPECT_EQ(panel().image, 4);
    EXPECT_EQ(panel().charges, 0);
    until([&] { return elite_door().active; }, 120);
    EXPECT_TRUE(elite_door().active);
}

TEST_F(BatteryPanel, OneBatteryNeverFillsTwoSocketsAtOnce)
{
    with_batteries(1);
    auto s = slots();
    put_hero((s[0]->x + s[1]->x) / 2, 672);
    steps(2);
    h.hold("up");
    step();
    h.release("up");
    steps(20);
    EXPECT_EQ(panel().image, 1);
    EXPECT_EQ(panel().charges, 0);
}

} // namespace
