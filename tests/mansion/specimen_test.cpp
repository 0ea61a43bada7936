// The specimen: its transform counter, its mutation into a mutant (elite kinds carried over, no score), the
// attack that finishes before a transform, and its death.
#include "combat/elite_markers.hpp"
#include "combat/monster_activator.hpp"
#include "content/mansion/monsters/specimen.hpp"
#include "monsters/mutant/mutant.hpp"
#include "plain_yard.hpp"

namespace {

class Specimens : public mansion::PlainYard {
public:
    void SetUp() override
    {
        PlainYard::SetUp();
        lay("room_specimen_yard", 1200);
        ASSERT_TRUE(rt::exists<monster_activator>()) << "the yard's controller wakes the monsters near the view";
    }
    specimen& make(double x, double transform_cd)
    {
        auto* s = rt::create<specimen>(x, ground - 14, rt::layer_or_create("Monsters", 60));
        s->transform_cd = transform_cd;
        return *s;
    }
};

TEST_F(Specimens, TheCounterGrowsByTimeAndByEveryStepOfAHitFlash)
{
    specimen& s = make(500, 100);
    h.steps(2); // woken by the activator
    const double before = s.transform_cd;
    h.steps(10);
    EXPECT_EQ(s.transform_cd, before + 10);
    // A hit shows its flash for four steps: each adds 30 on top of the step's 1.
    s.deliver(1, breakable::plain);
    const double hit_at = s.transform_cd;
    int flashing = 0;
    for (int i = 0; i < 6; ++i) {
        h.steps(1);
        flashing += s.hit;
    }
    EXPECT_GE(flashing, 3);
    EXPECT_EQ(s.transform_cd, hit_at + 6 + 30 * flashing);
    // The time share stops at the maximum; the hit share does not.
    s.transform_cd = 950;
    s.enter(specimen::attacking); // busy: no transform test while it attacks
    h.steps(3);
    EXPECT_EQ(s.transform_cd, 950);
}

TEST_F(Specimens, AnAttackEndsBeforeTheTransformBegins)
{
    put(560, ground - 16); // close ahead, so the attack runs
    specimen& s = make(530, 0);
    s.xscale = 1;
    h.steps(2);
    s.enter(specimen::attacking);
    s.transform_cd = 900;
    until([&] { return s.state != specimen::attacking; }, 200);
    EXPECT_GE(s.state_counter, 0);
    EXPECT_EQ(s.state, specimen::walking) << "the attack runs to its end and goes back to walking";
    h.steps(1);
    EXPECT_EQ(s.state, specimen::transforming);
}

TEST_F(Specimens, ItTearsOutOfItsSkinAsAMutantAndScoresNothing)
{
    struct Case {
        const char* what;
        int elite; // the kind of marker it stands on, 0 for none
    };
    for (const Case& k : {Case{"plain", 0}, Case{"fire elite", 1}, Case{"phantom elite", 6}}) {
        SCOPED_TRACE(k.what);
        if (k.elite) elite_marker_class(k.elite).create(380, ground - 14, rt::layer_or_create("Monsters", 60));
        specimen& s = make(380, 900);
        s.hp = 2; // wounded: the skin it sheds is the wounded one
        EXPECT_EQ(s.elite_type, k.elite);
        const double score = g::current_score, kills = g::current_kills;
        const int n = until([&] { return !rt::exists<specimen>(); }, 400);
        ASSERT_LT(n, 400);
        if (!k.elite) {
            EXPECT_NEAR(n, 160 + 2, 3) << "unhurt, the transform takes 160 steps";
        }
        mutant* m = rt::first<mutant>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->x, 380);
        EXPECT_EQ(m->box().bottom, ground) << "on the specimen's floor, not sunk into it";
        EXPECT_EQ(m->elite_type, k.elite);
        EXPECT_EQ(m->state, mutant::rising);
        const auto* skin = rt::first<specimen_transformation>();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->sprite, rt::Sprite("spr_specimen_transform_w"));
        EXPECT_EQ(g::current_score, score);
        EXPECT_EQ(g::current_kills, kills);
        until([] { return !rt::exists<specimen_transformation>(); }, 100);
        EXPECT_FALSE(rt::exists<specimen_transformation>()) << "the skin sags and goes";
        m->destroy();
        h.steps(1);
    }
}

TEST_F(Specimens, HitsLateInTheTransformShortenIt)
{
    specimen& s = make(380, 900);
    h.steps(2);
    ASSERT_EQ(s.state, specimen::transforming);
    until([&] { return s.state_counter >= 90; }, 200);
    const int at = s.state_counter;
    s.deliver(1, breakable::plain);
    h.steps(1);
    EXPECT_GE(s.state_counter, at + 1 + 20) << "a hit after 88 steps adds 20 to the transform";
}

TEST_F(Specimens, AKilledSpecimenLeavesItsCorpseAndPays)
{
    specimen& s = make(380, -36000);
    h.steps(2);
    const double score = g::current_score;
    s.deliver(100, breakable::plain);
    h.steps(8);
    EXPECT_FALSE(rt::exists<specimen>());
    EXPECT_EQ(g::current_score, score + 6 * 2);
    EXPECT_TRUE(rt::exists<specimen_corpse>() || rt::exists<meat_gib>());
    EXPECT_FALSE(rt::exists<mutant>());
}

} // namespace
