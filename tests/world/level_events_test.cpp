/*
 * Checks the helpers for level scripts: the on-screen counts, timed events and scenes under a
 * monster pause, and the hard_remove marker. Two small probe classes record what reaches them, one
 * counting a timer and the other playing a chain of waves. The fixture builds its own flat room
 * without breakables, so a test counts just those it creates.
 */
#include "world_fixture.hpp"

#include "combat/breakable.hpp"
#include "core/hold.hpp"
#include "world/hard_remove.hpp"
#include "world/level_events.hpp"

namespace {

/// A timed event that counts its timer 3.
struct event_probe : timed_trigger {
    int fired = 0;
    // The comparison adds 1 for timer 3 and 0 for any other.
    void on_timer(int n) override { fired += n == 3; }
};

/// A cut-scene that holds the hero, repeats its middle wave three times and ends.
struct scene_probe : scene {
    enum Wave { start = 0, middle = 1, last = 2 };
    int middles = 0;
    void on_wave(int n) override
    {
        switch (Wave(n)) {
        case start:
            hold_hero();
            then(middle, 5);
            break;
        case middle:
            // The first two visits ask for the same wave again after 2 steps; the third falls
            // through to the last wave.
            if (++middles < 3) return again(2);
            then(last, 1);
            break;
        case last: end(); break;
        }
    }
};

} // namespace

MK_CLASS(event_probe, timed_trigger)
MK_CLASS(scene_probe, scene)

namespace {

class Events : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        fixture::Plan p("room_events", 1200, 600);
        p.wall(0, 400, 1200, 200).put("game_controller", 32, 16).hero(500, 384);
        p.define();
        g::view_top = g::view_bot = g::view_l = g::view_r = 0;
        enter("room_events", 60);
    }
};

TEST_F(Events, CountingIncludesTheEdgesAndTheOnScreenTestDoesNot)
{
    const rt::View v = rt::view();
    struct Case {
        double x, y;
        bool in_widened_view, strictly_on_screen;
    };
    // The view is 384 by 216 px and the widened one adds 16 on each side, so it runs from -16 to
    // 400 across and -16 to 232 down, edges included. The strict test refuses a point lying on the
    // view's own edge.
    const Case cases[] = {
        {v.x, v.y + 50, true, false},           // on the view's left edge
        {v.x + 1, v.y + 50, true, true},        // just inside
        {v.x - 16, v.y - 16, true, false},      // the widened view's corner
        {v.x + 400, v.y + 232, true, false},    // and its far corner
        {v.x - 17, v.y + 50, false, false},     // beyond it
        {v.x + 383.5, v.y + 215.5, true, true}, // the last pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x - v.x << ", " << c.y - v.y);
        auto* b = rt::create<breakable>(c.x, c.y);
        EXPECT_EQ(objects_on_screen<breakable>(), c.in_widened_view ? 1 : 0);
        EXPECT_EQ(on_screen_check_other(*b, 0, 0), c.strictly_on_screen);
        EXPECT_EQ(objects_in_area<breakable>(c.x, c.y, c.x + 10, c.y + 10), 1);
        // Removed before the next row, which expects a count of exactly 0 or 1.
        b->destroy();
    }
}

TEST_F(Events, NegativeMarginsShrinkTheWindow)
{
    const rt::View v = rt::view();
    auto* b = rt::create<breakable>(v.x + 12, v.y + 100);
    EXPECT_TRUE(on_screen_check_other(*b, 0, 0));
    // A margin of -16 moves the left edge in to 16, past the piece at 12; -11 moves it to 11, and
    // the piece is inside again.
    EXPECT_FALSE(on_screen_check_other(*b, -16, -16));
    EXPECT_TRUE(on_screen_check_other(*b, -11, -16));
}

TEST_F(Events, ATimedEventWaitsWhileMonstersArePaused)
{
    auto* e = rt::create<event_probe>(0, 0);
    e->timers[3] = 3;
    h.steps(1);
    g::monster_pause = true; // a message window opens with the timer 2 steps from firing
    h.steps(100);
    EXPECT_EQ(e->fired, 0);
    // The timer resumes where it stood: 3 became 2 before the pause, 2 lasted through all 100
    // steps, and two more steps fire it.
    g::monster_pause = false;
    h.steps(1);
    EXPECT_EQ(e->fired, 0);
    h.steps(1);
    EXPECT_EQ(e->fired, 1);
}

TEST_F(Events, AnEventThatSaysSoRunsOnWhileMonstersArePaused)
{
    auto* e = rt::create<event_probe>(0, 0);
    e->runs_while_paused = true; // its own script has paused them
    e->timers[3] = 3;
    g::monster_pause = true;
    h.steps(3);
    EXPECT_EQ(e->fired, 1);
    g::monster_pause = false;
}

TEST_F(Events, AScenePlaysItsChainThroughAPauseAndTakesItsHoldWithItWhenItEnds)
{
    Hold other;
    // A second hold, independent of the scene, shows that the scene's end releases only its own.
    other.take(Hold::timer_only, hero());
    auto* s = rt::create<scene_probe>(0, 0);
    const rt::Ref<scene_probe> ref = s;
    s->then(scene_probe::start, 1);
    g::monster_pause = true; // a scene is the show: a window over it does not stop it
    h.steps(1);
    EXPECT_TRUE(g::player_pause) << "it holds the hero still";
    // Counted from the call to then, start runs on step 1, the middle wave on 6, 8 and 10, and the
    // last on 11. This stops at step 10, and the two steps below go past the end.
    h.steps(5 + 2 + 2);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->middles, 3) << "the middle wave came again twice";
    h.steps(2);
    EXPECT_FALSE(ref) << "the last wave ended it";
    g::monster_pause = false;
    h.steps(1);
    EXPECT_FALSE(g::player_pause) << "its hold went with it";
    EXPECT_TRUE(core::run_held()) << "and another's stands";
    other.end();
}

TEST_F(Events, AHardRemoveMarkerTakesOutOnePieceWithoutScoreAndThenItself)
{
    auto* piece = rt::create<breakable>(700, 380);
    auto* other = rt::create<breakable>(704, 380);
    piece->hp = other->hp = 5;
    // Both pieces get the same mask and lie 4 px apart, so the marker has two candidates.
    piece->mask = other->mask = rt::Sprite::find("spr_trigger_box");
    auto* marker = rt::create<hard_remove>(696, 372);
    auto* lonely = rt::create<hard_remove>(900, 100);
    const rt::Ref<breakable> a = piece, b = other;
    const rt::Ref<hard_remove> m = marker, alone = lonely;
    h.steps(1);
    EXPECT_FALSE(m);
    // Adding the two flags accepts either piece as the one removed; which of them goes is left
    // open.
    EXPECT_EQ(static_cast<bool>(a) + static_cast<bool>(b), 1); // one piece per marker
    EXPECT_TRUE(alone);                                        // over nothing it stays
    h.steps(10);
    EXPECT_TRUE(alone);
}

} // namespace
