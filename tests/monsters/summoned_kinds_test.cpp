// The kinds the level events summon onto a floor line: each marker, made where its kind's own sprite says its
// feet go, lets out a monster that stands on the line and walks off along it.
#include "casters_yard.hpp"
#include "combat/spawning.hpp"

#include <cmath>
#include <memory>

namespace {

class SummonedKinds : public casters::Yard {};

TEST_F(SummonedKinds, EachStandsOnTheFloorLineAndWalks)
{
    constexpr double line = 320, x0 = 300;
    struct Case {
        const char* marker;
        bool walks;                  // the hound keeps its post and only shoots; a standing coffin stays
        const char* makes = nullptr; // for a marker whose name does not give its kind
    };
    for (const auto [name, walks, makes] :
         {Case{"imp_appear0", true}, Case{"cultist1_appear0", true}, Case{"cultist2_appear0", true},
          Case{"cultist4_appear0", true}, Case{"cultist_mage_appear0", true}, Case{"fiend_appear0", true},
          Case{"specimen_appear0", true}, Case{"mutant_appear0", true}, Case{"cerberus_appear1", false},
          Case{"arisen_arise", true, "arisen"}, Case{"zombie_coffin1_appear", true, "zombie"},
          Case{"zombie_coffin2_appear", false, "zombie_coffin_spawner"},
          Case{"putrid_coffin_appear", false, "putrid_coffin"}, Case{"acid_coffin_appear", true, "acid_spitter"}}) {
        SCOPED_TRACE(name);
        const rt::Class marker = rt::Class::find(name);
        ASSERT_TRUE(marker);
        const rt::Class kind = makes ? rt::Class::find(makes) : made_kind(marker);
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

// A marker that a room or an event may stand on a floor has feet to stand by, whatever its name: its kind's, or
// its own appearance's where its name does not give its kind.
TEST_F(SummonedKinds, EveryMarkerThatShowsAPictureHasFeet)
{
    const rt::Class root = rt::Class::of<monster_appear>();
    int markers = 0;
    for (const rt::ClassInfo* info : rt::Class::all()) {
        const rt::Class c(info);
        if (c == root || !c.is_a(root) || !info->make) continue;
        const std::unique_ptr<rt::Instance> bare(info->make());
        const rt::Class kind = made_kind(c);
        const bool pictured = bare->sprite || bare->mask || (kind && kind.info()->make);
        if (!pictured) continue; // a family's parent, never placed itself
        ++markers;
        EXPECT_GT(feet_below_origin(c), 0) << c.name();
    }
    EXPECT_GT(markers, 40) << "the sweep found the game's markers";
}

} // namespace
