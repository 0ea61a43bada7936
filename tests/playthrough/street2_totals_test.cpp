// What the Broken Bridge yields: a hero who strikes the cellar lever and fights the pit, the bridge arena and the
// last yard's ambush through, then walks every corner of the room striking down what is left, reaches the level's
// score and kill totals.
#include "combat/terrain_classes.hpp"
#include "content/town/levels/street2.hpp"
#include "content/town/levels/street2_bridge_arena.hpp"
#include "content/town/levels/street2_rat_ambush.hpp"
#include "content/town/levels/street2_tentacle_pit.hpp"
#include "content/town/monsters/mine.hpp"
#include "core/globals.hpp"
#include "grave_totals.hpp"

namespace {

class Street2Totals : public grave::CemeteryTotals {
public:
    const char* room() const override { return "room_street2"; }
};

TEST_F(Street2Totals, AFullClearMeetsTheLevelsFigures)
{
    constexpr double street = 288;
    if (auto* lever = rt::first<street2_lever1>()) lever->destroy();
    auto* pit = rt::first<street2_tentacle_pit>();
    ASSERT_NE(pit, nullptr);
    put(pit->x - 2, street - 16);
    h.steps(2);
    EXPECT_TRUE(fight(running<street2_tentacle_pit>, pit->x - 120, street));

    auto* arena = rt::first<street2_bridge_arena>();
    ASSERT_NE(arena, nullptr);
    const double span = arena->floor(), past = arena->box().right + 60;
    put(arena->x + 30, span - 16);
    h.steps(2);
    EXPECT_TRUE(fight(running<street2_bridge_arena>, past, span));
    // Mines still rising through the flood when the span fell quiet come up to be fought too.
    camera().follow_player = false;
    for (int i = 0; i < 3000 && running<mine_appear0>(); ++i) {
        rt::view().x = arena->x_left, rt::view().y = span - 176;
        if (i % 10 == 0) fixture::cut_down(), put(past, span - 16);
        h.steps(1);
    }
    camera().follow_player = true;
    EXPECT_FALSE(running<mine_appear0>());

    auto* ambush = rt::first<street2_rat_ambush>();
    ASSERT_NE(ambush, nullptr);
    EXPECT_TRUE(fight(running<street2_rat_ambush>, ambush->x + 100, street));

    sweep();
    expect_totals(1400, 95);
}

} // namespace
