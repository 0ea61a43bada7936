/*
 * Walks the hero on and off a boss_room trigger to count its quick saves, and plays key sequences
 * into a cheat code. Both test names are aliases of the Core fixture, so each test gets a fresh
 * harness and world. Keys go through enter(), which steps the harness first and the code after it.
 */
#include "core_fixture.hpp"

#include "core/cheat_code.hpp"

namespace {

using BossRoom = fixture::Core;
using CheatCode = fixture::Core;

TEST_F(BossRoom, WalkingBackAndForthTakesOneQuickSave)
{
    auto* hero = rt::create<player_playable>(100, 100);
    hero->sprite = rt::Sprite::find("spr_gamepad_1");
    auto* trigger = rt::world().create(rt::Class::find("boss_room"), 100, 100, {});
    // With the same sprite at the same spot, the two overlap from the start.
    trigger->sprite = hero->sprite;
    auto* c = rt::create<game_controller>(0, 0);
    EXPECT_FALSE(c->qs);
    steps(1); // armed one step after it was made, on top of the hero: it asks at once
    EXPECT_TRUE(c->qs);
    steps(2);
    EXPECT_TRUE(c->quick_save);
    c->quick_save = false;
    for (int i = 0; i < 4; ++i) {
        // Steps 0 and 2 put him 300 pixels away, steps 1 and 3 back on the trigger: two returns,
        // no new save.
        hero->x = i % 2 ? 100 : 400;
        steps(1);
    }
    EXPECT_FALSE(c->qs || c->quick_save);
}

/// Feeds the sequence one input a step, pressing each key for one step.
void enter(drive::Harness& h, const std::vector<std::string>& keys, core::CheatCode& code, int gap = 2)
{
    for (const std::string& k : keys) {
        h.hold(k);
        h.steps(1);
        code.step(core::any_key(true));
        h.release(k);
        // Keyless steps are fed to the code as well, so with a gap of 2 each input takes three
        // steps.
        for (int i = 0; i < gap; ++i) {
            h.steps(1);
            code.step(core::any_key(true));
        }
    }
}

const std::vector<std::string> sequence{"up", "up", "down", "down", "left", "right", "s", "a", "s", "enter"};

TEST_F(CheatCode, TheSequenceCountsAndAWrongOrLateInputStartsAgain)
{
    core::CheatCode code;
    enter(drive(), sequence, code);
    EXPECT_TRUE(code.complete());
    core::CheatCode wrong;
    enter(drive(), {"up", "up", "left"}, wrong);
    EXPECT_EQ(wrong.counter, 0);
    core::CheatCode late;
    enter(drive(), {"up", "up"}, late);
    EXPECT_EQ(late.counter, 2);
    // The third input must come in time: these idle steps follow the two gap steps after the last
    // "up".
    for (int i = 0; i < 90; ++i) {
        drive().steps(1);
        late.step(core::any_key(true));
    }
    EXPECT_EQ(late.counter, 0);
    enter(drive(), {"up"}, late);
    EXPECT_EQ(late.counter, 1);
}

} // namespace
