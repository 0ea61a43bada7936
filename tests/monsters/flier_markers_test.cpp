// The fliers' spawn markers: each makes its kind where it stands, facing as it does; the arena's markers stand in
// view from the start and wake quicker.
#include "combat/spawning.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/undead/gorgon.hpp"
#include "sky_yard.hpp"

namespace {

// Makes spawn markers by class name and checks them in two ways: by triggering one directly and
// inspecting the monster it leaves, or by reading the marker's own settings without triggering it.
// Each marker or monster is removed before the next pass, because the counts are taken over the
// whole room.
class Markers : public sky::Yard {};

TEST_F(Markers, EachMakesItsKindWhereItStandsFacingAsItDoes)
{
    const char* pairs[][2] = {{"cacodemon_appear0", "cacodemon"}, {"cacodemon_appear1", "cacodemon"},
                              {"cheshire_appear0", "cheshire"},   {"gorgon_appear0", "gorgon"},
                              {"wyvern_appear0", "wyvern"},       {"wyvern_appear1", "wyvern"}};
    put_hero(100, sky::ground);
    for (const auto& [marker, kind] : pairs) {
        SCOPED_TRACE(marker);
        // The cast is unchecked, so every name in the table has to be a class derived from
        // monster_appear.
        auto* m = static_cast<monster_appear*>(h.spawn(marker, 500, 150, "Monsters"));
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->sprite) << "it has a look of its own";
        m->xscale = -1;
        m->spawn();
        const rt::Class k = rt::Class::find(kind);
        // Exactly one, though two markers in a row may make the same kind; the one from the pass
        // before must be gone by now.
        ASSERT_EQ(k.count(), 1);
        rt::Instance* made = k.first();
        EXPECT_EQ(made->x, 500);
        EXPECT_EQ(made->y, 150);
        // Made a std::string so that the text is compared, not two pointers.
        if (std::string(kind) != "cacodemon") { // the cacodemon faces by its view
            EXPECT_EQ(made->xscale, -1);
        }
        made->destroy();
        h.steps(1);
    }
}

TEST_F(Markers, TheArenaMarkersStandInViewAndWakeQuicker)
{
    struct Case {
        const char* marker;
        int elite_type;
    };
    const Case cases[] = {{"cacodemon_appear1", -1}, {"wyvern_appear1", 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.marker);
        auto* m = static_cast<monster_appear*>(h.spawn(k.marker, 500, 150, "Monsters"));
        EXPECT_TRUE(m->visible);
        EXPECT_EQ(m->spawn_speed, 30);
        EXPECT_EQ(m->elite_type, k.elite_type);
        m->destroy();
    }
    // The ordinary marker is the contrast: hidden, and with a spawn_speed of 60 against 30.
    auto* plain = static_cast<monster_appear*>(h.spawn("cacodemon_appear0", 500, 150, "Monsters"));
    EXPECT_FALSE(plain->visible);
    EXPECT_EQ(plain->spawn_speed, 60);
}

} // namespace
