// The slimes: two idle neighbours merging into the next size (and what stops them), a large one splitting into
// four thrown small ones, the retreat that neither splits nor pays, the large one's diagonal strike, and the
// destroyer pool that finishes a slime sinking into it, the harmless touch of a fresh slime, and the leap that
// drops through the floors above the hero's feet.
#include "combat/artifacts.hpp"
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_markers.hpp"
#include "combat/score_ui.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "core/globals.hpp"
#include "toxic_yard.hpp"

#include <cmath>

namespace {

// Each test places slimes in a hand-laid yard and steps the game until a rule shows. Most set
// cool-downs, states or speeds by hand, so that the decision under test falls due at once instead
// of after a long wait. The table-driven tests run several cases in one room, so each case ends by
// destroying what it made and running a step or two before the next. Kill count, score and
// artifacts are globals: the tests compare the first two with a value read beforehand.
constexpr double ground = toxic::ToxicYard::ground;

class Slimes : public toxic::ToxicYard {
public:
    void SetUp() override
    {
        ToxicYard::SetUp();
        // The gap is set before lay() builds the floor; the wall comes from the plan callback. The
        // cases below count on both positions.
        gaps = {{1600, 32}};
        lay("room_slime_yard", 3200, 100, [](fixture::Plan& p) { p.wall(500, ground - 48, 16, 48); });
    }
    // For a type derived from slime_hopper the second argument is the floor its feet rest on, and
    // standing_on turns it into a y. For other types it is the y itself, so the two kinds of call
    // must not be mixed up.
    template <class T> T& make(double x, double feet_or_y, double side = 1)
    {
        const double y = std::is_base_of_v<slime_hopper, T> ? standing_on(rt::Class::of<T>(), feet_or_y) : feet_or_y;
        auto* s = static_cast<T*>(
            rt::Class::of<T>().create(x, y, monsters(), [&](rt::Instance& fresh) { fresh.xscale = side; }));
        return *s;
    }
    /// Two idle small slimes, box to box at x `left` and 12 px to its right, ready to merge.
    slime_s& pair(double left, bool partner_summoned)
    {
        slime_s& a = make<slime_s>(left, ground, -1);
        slime_s& b = make<slime_s>(left + 12, ground, -1);
        // Only the left slime is marked; the right one keeps its default. Passing true therefore
        // makes the two differ, which is what forbids the merge.
        a.summoned = partner_summoned;
        for (slime_s* s : {&a, &b}) {
            // With the cool-down already full the pair may merge at once, so 30 steps are enough
            // to tell a merge from a refusal.
            s->merge_cd = s->merge_cd_max;
            s->state_cd = 1000; // no leap at the hero meanwhile
        }
        // The right-hand slime is the one returned. In the wall case it stands at 480 + 12 = 492,
        // 8 px short of the wall's face at 500.
        return b;
    }
};

TEST_F(Slimes, TwoIdleSmallNeighboursMergeIntoAMediumUnlessAWallOrTheirSummoningParts)
{
    struct Case {
        const char* what;
        double at;
        bool partner_summoned;
        bool merges;
    };
    // The yard's wall stands at x 500 to 516.
    const Case cases[] = {{"open floor", 300, false, true},
                          {"a wall within 8 px of the merging one", 480, false, false},
                          {"one summoned, one not", 300, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double kills = g::monster_kill_count;
        pair(c.at, c.partner_summoned);
        h.steps(30);
        EXPECT_EQ(rt::exists<slime_m_merge>(), c.merges);
        if (c.merges) {
            EXPECT_EQ(rt::count<slime_s>(), 0);
            until([&] { return rt::exists<slime_m>(); }, 200);
            ASSERT_TRUE(rt::exists<slime_m>());
            slime_m& m = *rt::first<slime_m>();
            EXPECT_TRUE(m.summoned) << "the merge pays nothing";
            EXPECT_FALSE(m.summoned_parts) << "what it splits into pays as the pair would have";
        } else {
            EXPECT_EQ(rt::count<slime_s>(), 2);
        }
        EXPECT_EQ(g::monster_kill_count, kills);
        // Parts are switched off before the destroy, or the merged medium would split and leave
        // small slimes to spoil the next case's counts.
        rt::each<slime>([](slime& s) {
            s.drop_parts = false;
            s.destroy();
        });
        rt::each<slime_appear>([](slime_appear& s) { s.destroy(); });
        h.steps(1);
    }
}

TEST_F(Slimes, WhileAMergeRisesNoOtherPairMergesAndTheirCoolDownsRestart)
{
    pair(300, false);
    h.steps(30);
    ASSERT_TRUE(rt::exists<slime_m_merge>());
    // The second pair is as ready to merge as the first was, so only the merge already rising can
    // hold it back. Its cool-down falling from the maximum to 0 shows that it was refused and must
    // wait again.
    slime_s& other = pair(200, false);
    h.steps(2);
    EXPECT_EQ(other.merge_cd, 0);
    EXPECT_EQ(rt::count<slime_m_merge>(), 1);
}

TEST_F(Slimes, AMediumSlimeSlidesOnlyAlongLevelGroundAheadOfIt)
{
    struct Case {
        const char* what;
        double at;      // its x, facing the hero on its left
        double hero_dy; // how far above it he stands
        bool level_run;
    };
    // The floor has a hole at x 1600 to 1632; the hero stands at x 1000.
    const Case cases[] = {{"level floor all the way", 1300, 0, true},
                          {"the hole within 128 px ahead", 1720, 0, false},
                          {"the hero 40 px above it", 1300, -40, false}};
    put(1000, ground - 16);
    h.steps(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slime_m& m = make<slime_m>(c.at, ground, -1);
        // The height is set against the slime's own y, so a difference of 0 means exactly level.
        // No step runs before the checks, so he cannot fall out of place.
        hero().y = m.y + c.hero_dy;
        EXPECT_EQ(m.level_run_ahead(), c.level_run);
        int slides = 0;
        // The choice is random, so attack() is called 40 times from idle without stepping. Half
        // the time would give about 20 slides; asking for more than 5 leaves luck ample room,
        // while a barred slide must not come up even once.
        for (int k = 0; k < 40; ++k) {
            m.state = slime::idle;
            m.attack();
            slides += m.state == slime::sliding;
        }
        if (c.level_run)
            EXPECT_GT(slides, 5) << "about half the time";
        else
            EXPECT_EQ(slides, 0);
        m.drop_parts = false;
        m.destroy();
        // The case moved the hero's y directly, so he is put back on the floor before the next
        // one.
        put(1000, ground - 16);
        h.steps(1);
    }
}

TEST_F(Slimes, AKilledLargeSlimeThrowsFourImmuneSmallOnesToAlternateSides)
{
    slime_l& l = make<slime_l>(400, 300, 1);
    h.steps(2);
    const double kills = g::monster_kill_count;
    l.deliver(99, breakable::plain);
    until([] { return !rt::exists<slime_l>(); }, 5);
    ASSERT_FALSE(rt::exists<slime_l>());
    std::vector<slime_s*> smalls;
    rt::each<slime_s>([&](slime_s& s) { smalls.push_back(&s); });
    ASSERT_EQ(smalls.size(), 4u);
    int up = 0;
    for (std::size_t i = 0; i < smalls.size(); ++i) {
        // The large slime was made facing right, so the slimes at indexes 0 and 2 must go right
        // and those at 1 and 3 left. This relies on rt::each visiting them in the order they were
        // thrown.
        const double side = i % 2 == 0 ? 1 : -1;
        EXPECT_EQ(smalls[i]->facing(), side) << "thrown first to the side it faced, then alternately";
        EXPECT_EQ(smalls[i]->x > 400, side > 0);
        EXPECT_TRUE(smalls[i]->melee_cd && smalls[i]->hit) << "immune for a moment";
        up += smalls[i]->y_speed < 0;
    }
    EXPECT_EQ(up, 2) << "two thrown up, two dropped";
    // Only the large slime counts as a kill; the four it throws add nothing by appearing.
    EXPECT_EQ(g::monster_kill_count, kills + 1);
}

TEST_F(Slimes, ALargeSlimeSentBackToItsMarkerNeitherSplitsNorPaysItsMergeBonus)
{
    slime_l& l = make<slime_l>(3000, 300, 1); // far out of the activator's reach
    // With the merge bonus due, a retreat wrongly treated as a death would show in the score as
    // well as in the kill count.
    l.merged_score = true;
    const double kills = g::monster_kill_count, score = g::current_score;
    until([] { return !rt::exists<slime_l>(); }, 700);
    ASSERT_FALSE(rt::exists<slime_l>());
    EXPECT_TRUE(rt::exists<slime_l_appear>()) << "its marker waits where it began";
    EXPECT_FALSE(rt::exists<slime_s>());
    EXPECT_EQ(g::monster_kill_count, kills);
    EXPECT_EQ(g::current_score, score);
}

TEST_F(Slimes, TheLargeSlimeStrikesOnlyAtAHeroDiagonallyClose)
{
    struct Case {
        const char* where;
        double dx, dy;
        bool strikes;
    };
    const Case cases[] = {{"diagonally close", 40, -40, true},
                          {"level with it", 60, 0, false},
                          {"straight above", 0, -60, false},
                          {"diagonal but far", 80, -80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        put(1000 + c.dx, ground - 60 + c.dy);
        h.steps(30); // the view and the activator catch up with him
        slime_l& l = make<slime_l>(1000, ground - 60, 1);
        l.attack_cd = l.attack_cd_max;
        l.x_speed = 0;
        // He is placed a second time because he has been falling for 30 steps, and the strike
        // depends on his exact offset from the slime.
        put(1000 + c.dx, ground - 60 + c.dy);
        h.steps(2);
        // Any drift from the two steps before is undone, float_y along with y, so that the
        // deciding step sees the offsets of the table.
        l.y_speed = 0, l.float_y = l.y = ground - 60;
        h.steps(1);
        EXPECT_EQ(l.state == slime::winding_up, c.strikes);
        l.destroy();
        h.steps(1);
    }
}

TEST_F(Slimes, ALargeSpikeEliteGrowsGreenThornsAndIsTougherWhileOtherElitesTakeTheSharedRule)
{
    if (g::item_active.size() < 69) g::item_active.resize(69); // the artifact table, made at start-up in play
    struct Case {
        const char* what;
        rt::Class marker;
        double weakener;
        double hp, speed;
        int spike_look;
    };
    // An hp or spike_look of -1 marks a case without thorns: its hp is not checked, and it must
    // have no spike control.
    const Case cases[] = {
        {"spike elite", rt::Class::of<trigger_elite_spike>(), 0, 24, 0.6, 2},
        {"spike elite against the weakening blade", rt::Class::of<trigger_elite_spike>(), 1, 15, 0.6, 2},
        {"second spike elite", rt::Class::of<trigger_elite_spike2>(), 0, 24, 0.6, 2},
        {"fire elite", rt::Class::of<trigger_elite_fire>(), 0, -1, 0.4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g::item_active[combat::elite_weakener] = c.weakener;
        // The marker must stand there before the slime is made: the elite type is checked straight
        // after creation, with no step between. The weakener is set earlier still, since it
        // changes the starting hp from 24 to 15.
        c.marker.create(600, 300, monsters());
        slime_l& l = make<slime_l>(600, 300, 1);
        ASSERT_GT(l.elite_type, 0);
        EXPECT_EQ(l.attack_cd_max, 120) << "halved once";
        EXPECT_EQ(l.x_speed, c.speed);
        auto* ring = static_cast<elite_spike_control*>(l.spike_control.get());
        if (c.spike_look >= 0) {
            EXPECT_EQ(l.hp_max, c.hp);
            EXPECT_EQ(l.hp, l.hp_max);
            EXPECT_EQ(l.y_speed_max, 0.6);
            EXPECT_TRUE(l.elite_particle == combat::types().elite_blood) << "it bleeds instead of glittering";
            ASSERT_NE(ring, nullptr);
            EXPECT_EQ(ring->spike_sprite_n, c.spike_look);
        } else {
            EXPECT_EQ(ring, nullptr);
            EXPECT_EQ(l.y_speed_max, 0.35);
        }
        l.destroy();
        rt::each<slime_s>([](slime_s& s) { s.destroy(); });
        h.steps(2);
    }
    // The artifact table is global, so the weakener is cleared lest it reach later tests.
    g::item_active[combat::elite_weakener] = 0;
}

TEST_F(Slimes, ASlimeSinkingIntoADestroyerPoolDies)
{
    auto* pool = rt::create<toxic_acid>(700, ground - 16, rt::layer_or_create("Aftereffects", 20));
    // The pool starts 60 px left of the slime and is stretched eightfold to reach under it.
    pool->xscale = 8;
    pool->destroyer = true;
    slime_s& s = make<slime_s>(760, ground, 1);
    // The handle turns null when the slime goes; the plain reference must not be used after the
    // steps.
    const rt::Ref<slime_s> r = &s;
    h.steps(3);
    EXPECT_EQ(r.get(), nullptr);
}

TEST_F(Slimes, AFreshSlimeIsHarmlessForHalfASecondAndThenBurns)
{
    put(600, ground - 16);
    h.steps(30);
    hero().hp = 3;
    slime_s& s = make<slime_s>(600, ground, 1);
    s.state_cd = 1000; // it sits in the hero's way rather than leaping off
    // The two waits straddle the 30th step: 25 steps before any harm, then 35 in all, with exactly
    // one hit taken.
    h.steps(25);
    EXPECT_EQ(hero().hp, 3) << "not yet toxic";
    h.steps(10);
    EXPECT_EQ(hero().hp, 2) << "toxic from its 30th step";
}

TEST_F(Slimes, ADroppingSlimeFallsThroughFloorsAboveTheHerosFeet)
{
    struct Case {
        const char* what;
        double destination; // the lowest floor it may land on
        double lands_at;
    };
    const double shelf = ground - 64;
    const Case cases[] = {{"the hero below the shelf", ground, ground}, {"the hero on the shelf", shelf, shelf}};
    put(1200, ground - 16);
    h.steps(30); // the activator follows him over
    auto* floor = rt::create<platform_stable>(1056, shelf, rt::layer_or_create("Walls", 40));
    floor->xscale = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slime_m& m = make<slime_m>(1100, shelf - 80, 1);
        m.state = slime::leaping;
        // One count short of the leap's end, so the drop begins almost at once. The small speed
        // set next keeps the wait for y_speed == 0 from ending before the slime has moved.
        m.state_counter = m.jump_start_frame + m.jump_length - 1;
        m.y_speed = 2 * m.y_speed_delta;
        m.x_speed = 0;
        // The hero stays on the ground in both cases; only this value, set by hand, stands for
        // where he would be.
        m.destination = c.destination;
        until([&] { return m.y_speed == 0; }, 200);
        EXPECT_EQ(m.box().bottom, c.lands_at);
        m.destroy();
        rt::each<slime_s>([](slime_s& s) { s.destroy(); });
        h.steps(2);
    }
}

} // namespace
