// The library bell, its lever and its ring, and the burning book's flare, flames and burn-down.
#include "combat/hazards.hpp"
#include "content/mansion/mansion_bell.hpp"
#include "mansion_yard.hpp"

#include <algorithm>
#include <cmath>

namespace {

class Bell : public MansionYard {
public:
    void SetUp() override
    {
        MansionYard::SetUp();
        enter_hall();
        put_hero(400, floor_y);
        steps(60); // the view settles on the hero
    }
    mansion_bell& bell(double x, double y) { return make<mansion_bell>(x, y); }
    int levers() { return rt::count<mansion_bell_lever>(); }
};

TEST_F(Bell, ItRingsTwoStepsAfterItsLeverBreaksAndLowersANewOneAfterItsRest)
{
    mansion_bell& b = bell(420, 300);
    steps(29);
    EXPECT_EQ(levers(), 0);
    step();
    ASSERT_EQ(levers(), 1) << "its first lever 30 steps after it was hung";
    mansion_bell_lever& lever = *rt::first<mansion_bell_lever>();
    EXPECT_LT(lever.depth(), b.depth()) << "in front of the bell";
    lever.deliver(1, breakable::plain);
    until([&] { return levers() == 0; }, 10);
    ASSERT_EQ(levers(), 0);
    EXPECT_FALSE(rt::exists<mansion_bell_wave>());
    step();
    ASSERT_TRUE(rt::exists<mansion_bell_wave>()) << "the ring, two steps after the lever last hung in it";
    EXPECT_EQ(rt::first<mansion_bell_wave>()->circle_step_max, 30);
    // It swings through its ring a frame a step, rests, and lowers the next lever 330 steps later.
    const int ring = until([&] { return b.image_speed == 0; }, 100);
    steps(329);
    EXPECT_EQ(levers(), 0);
    step();
    EXPECT_EQ(levers(), 1) << "after a ring of " << ring << " steps and the rest";
}

TEST_F(Bell, ALeverOffScreenTakesNoHitsAndTheBellWaitsForEveryLever)
{
    const rt::View& v = rt::view();
    mansion_bell& b = bell(v.x + 380, 300); // the lever hangs 4 px inside the view's right edge
    steps(30);
    mansion_bell_lever& near_edge = *rt::first<mansion_bell_lever>();
    near_edge.x = v.right() + 8; // exactly 8 px outside: still refused
    near_edge.deliver(5, breakable::plain);
    EXPECT_EQ(near_edge.hp, 1);
    near_edge.x = b.x;
    // A second lever while the first still hangs: the bell rings only when neither is left.
    b.timers[mansion_bell::lower_lever] = 1;
    step();
    ASSERT_EQ(levers(), 2);
    near_edge.deliver(1, breakable::plain);
    steps(20);
    EXPECT_FALSE(rt::exists<mansion_bell_wave>()) << "one lever still hangs in it";
    rt::first<mansion_bell_lever>()->deliver(1, breakable::plain);
    steps(20);
    EXPECT_TRUE(rt::exists<mansion_bell_wave>());
}

TEST_F(Bell, ItsRingGrowsFourPixelsAStepAndItsBoxWithIt)
{
    auto* made = static_cast<mansion_bell_wave*>(rt::Class::of<mansion_bell_wave>().create_at_depth(500, 300, 25));
    made->circle_step_max = 27;
    const rt::Ref<mansion_bell_wave> w = made;
    double largest = 0;
    int life = 0;
    while (w && life < 100) {
        step();
        ++life;
        if (w) {
            largest = std::max(largest, w->circle_r);
            EXPECT_EQ(w->box().width(), 16 * std::trunc(w->circle_r * 2 / 16));
        }
    }
    EXPECT_EQ(largest, 8 + 4 * 26.0);
    EXPECT_EQ(life, 28);
}

class Book : public MansionYard {
public:
    void SetUp() override
    {
        MansionYard::SetUp();
        enter_hall();
        steps(2);
    }
    mansion_burning_book& book() { return make<mansion_burning_book>(600, 300); }
    /// The hero held at a height over the book (his origin `above` px over the book's), then one step of the book.
    void over(mansion_burning_book& b, double above)
    {
        player_playable* p = hero();
        p->x = p->real_x = b.x;
        p->y = p->real_y = b.y - above;
        b.on_step();
    }
};

TEST_F(Book, ItFlaresOnlyWhileTheHeroIsMoreThan24PxAboveIt)
{
    mansion_burning_book& b = book();
    for (int i = 0; i < 30; ++i) over(b, 24);
    EXPECT_FALSE(b.active) << "exactly 24 px is not above the line";
    over(b, 25);
    EXPECT_TRUE(b.active);
    for (int i = 0; i < 30; ++i) over(b, 0);
    EXPECT_TRUE(b.active) << "level with it, it keeps burning";
}

TEST_F(Book, OnlyItsLastFourFramesBurnAndItBurnsDownToItsPages)
{
    mansion_burning_book& b = book();
    const int n = b.frame_count();
    ASSERT_GE(n, 8);
    over(b, 40);
    // Dropping into its flames as it flares up: the flare-up frames are safe, the loop is not.
    int first_hurt = -1;
    for (int i = 0; i < 7 * n && first_hurt < 0; ++i) {
        const double before = hero()->hp;
        over(b, 10);
        if (hero()->hp < before) first_hurt = static_cast<int>(b.image);
    }
    EXPECT_EQ(first_hurt, n - 4);
    // The hero below it: it falls back and burns down frame by frame to its last page, then turns pages again.
    over(b, -20);
    EXPECT_FALSE(b.active);
    EXPECT_EQ(b.image, n - 8);
    for (int i = 0; i < 7 * n && b.image > 3; ++i) over(b, -20);
    EXPECT_EQ(b.image, 3);
    put_hero(b.x, b.y + 40);
    h.steps(8);
    EXPECT_EQ(b.image, 0) << "the idle pages again";
}

} // namespace
