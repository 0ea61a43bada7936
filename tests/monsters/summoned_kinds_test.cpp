// The kinds the level events summon onto a floor line: each marker, made where its kind's own sprite says its
// feet go, lets out a monster that stands on the line and walks off along it.
#include "casters_yard.hpp"
#include "combat/spawning.hpp"

#include <cmath>

namespace {

class SummonedKinds : public casters::Yard {};

TEST_F(SummonedKinds, EachStandsOnTheFloorLineAndWalks)
{
    constexpr double line = 320, x0 = 300;
    struct Case {
        const char* marker;
        bool walks; // the hound keeps its post and only shoots
    };
    for (const auto [name, walks] :
         {Case{"imp_appear0", true}, Case{"cultist1_appear0", true}, Case{"cultist2_appear0", true},
          Case{"cultist4_appear0", true}, Case{"cultist_mage_appear0", true}, Case{"fiend_appear0", true},
          Case{"specimen_appear0", true}, Case{"mutant_appear0", true}, Case{"cerberus_appear1", false}}) {
        SCOPED_TRACE(name);
        const rt::Class marker = rt::Class::find(name);
        ASSERT_TRUE(marker);
        const rt::Class kind = made_kind(marker);
        ASSERT_TRUE(kind);
        EXPECT_GT(feet_below_origin(marker), 0) << "its sprite has feet";
        rt::Instance* m = marker.create(x0, standing_on(marker, line), rt::layer_or_create("Monsters", 100));
        ASSERT_TRUE(m);
        m->xscale = 1; // away from the hero, along open ground
        m->timers[0] = 1;
        until([&] { return kind.first() != nullptr; }, 400);
        rt::Instance* made = kind.first();
        ASSERT_TRUE(made) << "the marker let its kind out";
        const rt::Ref<> ref(made);
        EXPECT_EQ(made->box().bottom, line) << "it stands on the line, not in it";
        h.steps(30);
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->box().bottom, line) << "and stays on it";
        const double start = ref->x;
        if (!walks) {
            for (rt::Instance* i : kind.list()) i->destroy();
            continue;
        }
        until([&] { return !ref || std::abs(ref->x - start) >= 8; }, 600);
        ASSERT_TRUE(ref);
        EXPECT_GE(std::abs(ref->x - start), 8) << "it walks";
        for (rt::Instance* i : kind.list()) i->destroy();
        h.steps(1);
    }
}

} // namespace
