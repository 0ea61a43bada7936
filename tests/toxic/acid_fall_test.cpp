// The acid fall: hidden and harmless until set off, it drips for 48 ticks, pours, hurts only while its stream is
// full, loops the full frames as often as it is told, and stops with the monsters.
#include "content/toxic/toxic_fall.hpp"
#include "runtime/gfx/sprites.hpp"
#include "toxic_yard.hpp"

namespace {

class AcidFalls : public toxic::ToxicYard {
public:
    void SetUp() override
    {
        ToxicYard::SetUp();
        lay("room_acid_fall_yard", 800, 100, [](fixture::Plan& p) { p.put("toxic_fall", 300, 250, 1, 1.5); });
        hero().hp = 1000; // a long test under the stream must not end in the death curtain
        h.steps(2);
    }
    toxic_fall& fall() { return *rt::first<toxic_fall>(); }
};

TEST_F(AcidFalls, ItPoursAfterItsDripsAndHurtsOnlyOnTheFullStreamsFrames)
{
    const rt::SpriteData* look = rt::sprite_data(spr_toxic_fall);
    ASSERT_TRUE(look);
    ASSERT_GE(look->frame_count, 13) << "the harmful frames run to 12";

    put(300, ground - 16); // right under it
    h.steps(120);
    EXPECT_EQ(hero().hp, 1000) << "an idle fall is harmless";
    EXPECT_FALSE(fall().visible);

    fall().flow_cycles = 3;
    fall().trigger(1);
    int steps_to_pour = 0, hits = 0, hits_off_stream = 0;
    bool poured = false, harmful_seen = false;
    double last_hp = hero().hp;
    for (int i = 0; i < 600 && !(poured && !fall().flow); ++i) {
        hero().invul = false; // every step of the stream would hurt
        const bool harmful_before = fall().harmful();
        h.steps(1);
        if (!poured) ++steps_to_pour;
        poured = poured || fall().flow;
        harmful_seen = harmful_seen || fall().harmful();
        if (hero().hp < last_hp) {
            ++hits;
            if (!harmful_before && !fall().harmful()) ++hits_off_stream;
        }
        last_hp = hero().hp;
    }
    ASSERT_TRUE(poured);
    // 48 drip ticks, each 1 or 2 steps apart, after a 3-step start.
    EXPECT_GE(steps_to_pour, 48);
    EXPECT_LE(steps_to_pour, 3 + 2 * 48 + 2);
    EXPECT_TRUE(harmful_seen);
    EXPECT_GT(hits, 0);
    EXPECT_EQ(hits_off_stream, 0);
    EXPECT_FALSE(fall().visible) << "hidden again when the pour is over";
    EXPECT_FALSE(fall().burst);
    EXPECT_EQ(fall().flow_cycle, 0);
}

TEST_F(AcidFalls, TheFullFramesLoopAsOftenAsAsked)
{
    struct Case {
        int cycles;
    };
    const Case cases[] = {{0}, {4}};
    int lengths[2] = {};
    for (int k = 0; k < 2; ++k) {
        fall().flow_cycles = cases[k].cycles;
        fall().trigger(1);
        until([&] { return fall().flow; }, 400);
        lengths[k] = until([&] { return !fall().flow; }, 2000);
        h.steps(40);
    }
    // Each loop of frames 7 and 8 is 8 steps at a quarter frame a step.
    EXPECT_EQ(lengths[1] - lengths[0], 4 * 8);
}

TEST_F(AcidFalls, ItFreezesWhileTheMonstersAreHeld)
{
    fall().trigger(1);
    until([&] { return fall().flow; }, 400);
    h.steps(10);
    const double frame = fall().frame;
    g::monster_pause = true;
    h.steps(30);
    EXPECT_EQ(fall().frame, frame);
    g::monster_pause = false;
    h.steps(1);
    EXPECT_GT(fall().frame, frame);
}

} // namespace
