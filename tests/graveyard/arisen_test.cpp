// The arisen: its grave rises by itself only in view and near the hero, or on its level's cue; it hands its
// palette and an elite marker on to the arisen; the arisen waits 40 steps in a state before it punches, and its
// punch reaches a hero 60 px ahead.
#include "combat/elite_markers.hpp"
#include "combat/hazards.hpp"
#include "content/graveyard/monsters/arisen.hpp"
#include "grave_yard.hpp"

namespace {

class Arisen : public grave::GraveYard {};

TEST_F(Arisen, AGraveRisesByItselfOnlyInViewAndNearTheHero)
{
    struct Case {
        const char* what;
        double grave_x;
        bool auto_rise;
        bool rises;
    };
    // The view may not pass x 384, and the hero stands at 340.
    const Case cases[] = {{"in view, 60 px off", 280, true, true},
                          {"in view but 150 px off", 190, true, false},
                          {"60 px off, out of view", 400, true, false},
                          {"a level's grave, close by", 300, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lay(
            "room_arisen_yard", 1200, 340, [](fixture::Plan&) {}, 384);
        const rt::Ref<arisen_arise> grave = &stand<arisen_arise>(c.grave_x); // it goes as the arisen comes
        grave->auto_rise = c.auto_rise;
        h.steps(30);
        EXPECT_EQ(grave->active || rt::exists<arisen>(), c.rises);
        if (!c.auto_rise) {
            grave->timers[monster_appear::wake] = 1;
            h.steps(2);
            EXPECT_TRUE(grave->active) << "its level starts it by its timer";
        }
    }
}

TEST_F(Arisen, TheGraveHandsItsPaletteFacingAndEliteMarkerToTheArisen)
{
    lay("room_arisen_yard");
    auto& grave = stand<arisen_arise>(600, -1);
    rt::create<trigger_elite_fire>(600, grave.y, monsters());
    h.steps(2);
    grave.my_palette = 2;
    grave.auto_rise = false;
    grave.timers[monster_appear::wake] = 1;
    const int arise_time = grave.arise_time; // it goes as the arisen comes
    // Nobody stands on it, so it rises at two frames a step.
    const int n = until([] { return rt::exists<arisen>(); }, 200);
    EXPECT_LE(n, arise_time / 2 + 2);
    ASSERT_TRUE(rt::exists<arisen>());
    const arisen& a = *rt::first<arisen>();
    EXPECT_EQ(a.my_palette, 2);
    EXPECT_EQ(a.facing(), -1);
    EXPECT_GT(a.elite_type, 0);
    EXPECT_FALSE(rt::exists<arisen_arise>());
}

TEST_F(Arisen, ItPunchesOnlyAfterFortyStepsAndItsBlowReachesSixtyPixelsAhead)
{
    lay("room_arisen_yard");
    auto& a = stand<arisen>(600);
    a.active = true;
    a.enter(arisen::standing);
    a.state_cd = 100000; // no whim meanwhile
    hero_at(660);
    const double hp = hero().hp;
    int punched_at = -1, blow_at = -1;
    for (int i = 1; i <= 160 && blow_at < 0; ++i) {
        h.steps(1);
        hero_at(660);
        if (punched_at < 0 && a.state == arisen::punching) punched_at = i;
        if (auto* b = rt::first<monster_hitbox>(); b && blow_at < 0) {
            blow_at = i;
            EXPECT_GE(b->box().right, 660) << "the blow reaches him";
        }
    }
    EXPECT_GE(punched_at, 40) << "never before 40 steps in its state";
    EXPECT_EQ(blow_at - punched_at, 54) << "the blow lands on the punch's step 54";
    h.steps(2);
    EXPECT_LT(hero().hp, hp);
}

} // namespace
