// The casters' spawn markers: each makes its kind where it stands, facing as it does, elite when an elite marker
// lies under it.
#include "casters_yard.hpp"
#include "combat/elite_markers.hpp"
#include "combat/spawning.hpp"

namespace {

class CastersMarkers : public casters::Yard {};

TEST_F(CastersMarkers, EachMarkerMakesItsKindFacingAsItDoesAndEliteOverAnEliteMarker)
{
    struct Case {
        const char *marker, *kind;
        double x, y;
    };
    const Case cases[] = {{"fiend_appear0", "fiend", 200, 304},     {"fiend_appear1", "fiend", 260, 304},
                          {"lich_appear0", "lich", 320, 302},       {"lich_appear1", "lich", 380, 302},
                          {"heretic_appear0", "heretic", 440, 240}, {"necromancer_appear0", "necromancer", 500, 240}};
    for (const bool elite : {false, true})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.marker) + (elite ? " elite" : ""));
            if (elite) rt::create<trigger_elite_fire>(k.x, k.y, rt::layer_or_create("Monsters", 100));
            rt::Instance* m = h.spawn(k.marker, k.x, k.y, "Monsters");
            ASSERT_NE(m, nullptr);
            m->xscale = -1;
            h.steps(2); // it takes the elite marker under it
            m->on_user(monster_appear::spawn_op);
            const rt::Class kind = rt::Class::find(k.kind);
            ASSERT_LT(until([&] { return kind.count() > 0; }, 300), 300);
            auto* made = static_cast<monster*>(kind.first());
            EXPECT_EQ(made->x, k.x);
            EXPECT_EQ(made->xscale, -1);
            EXPECT_EQ(made->elite_type, elite ? 1 : 0);
            made->destroy();
            h.steps(2);
        }
}

} // namespace
