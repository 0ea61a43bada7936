// What the cemetery and the chapel yield: a hero who springs every trap and fights every arena through, then walks
// every corner of the room striking down what is left, reaches the level's score and kill totals before the
// pickups are added.
#include "combat/score_ui.hpp"
#include "content/graveyard/levels/grave1_chest_trap.hpp"
#include "content/graveyard/levels/grave1_coffin_room.hpp"
#include "content/graveyard/levels/grave1_first_arena.hpp"
#include "content/graveyard/levels/grave1_ritual.hpp"
#include "content/graveyard/levels/grave1_totem_arena.hpp"
#include "content/graveyard/levels/grave1_viper_pen.hpp"
#include "content/graveyard/levels/grave2_drop_ambush.hpp"
#include "content/graveyard/levels/grave2_knight_duel.hpp"
#include "content/graveyard/levels/grave2_loft_spitters.hpp"
#include "content/graveyard/levels/grave2_nave_arena.hpp"
#include "content/graveyard/levels/grave2_phantom_room.hpp"
#include "content/graveyard/levels/grave2_stair_fiend.hpp"
#include "content/graveyard/levels/grave2_stair_ram.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/levels/graveyard2.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "grave_totals.hpp"
#include "world/exit_door.hpp"
#include "world/level_totals.hpp"
#include "world/world_fixture.hpp"

#include <algorithm>
#include <functional>

namespace {
using grave::CemeteryTotals;

// The arenas are fought in a fixed order, then sweep gathers the rest before the totals are
// compared. With running<...> as its condition, fight must return true, which shows that the arena
// came to an end. With a lambda that is always true the condition can't end it, so the count, such
// as 3, sets its length and the result is dropped.
TEST_F(CemeteryTotals, AFullClearYieldsTheLevelsScoreAndKills)
{
    // Copied before the fight, so the spots worked out from it stay valid even if the pen's
    // instance is gone by then.
    const rt::Box pen = rt::first<grave1_viper_pen>()->box();
    fight([] { return true; }, pen.left + 8, pen.top + 32, 3);
    EXPECT_TRUE(fight(running<grave1_viper_pen>, pen.left + 72, pen.top)) << "the viper pen is fought through";
    const rt::Box arena = rt::first<grave1_first_arena>()->box();
    EXPECT_TRUE(fight(running<grave1_first_arena>, arena.left + 8, arena.bottom)) << "the first arena ends";
    auto* trap = rt::first<grave1_chest_trap>();
    trap->then(grave1_chest_trap::shut, 5);
    // Camera limits set by hand for this fight: 400 px wide (1384 to 1784) and 240 high (160 to
    // 400).
    g::view_l = 1384, g::view_r = 1784, g::view_top = 160, g::view_bot = 400;
    // Holds while the door exists and is inactive. A missing door gives false too, so it ends the
    // fight just as an active one does.
    const auto trap_shut = [] {
        const auto* door = static_cast<const exit_door*>(rt::Class::find("grave1_door5_1").first());
        return door && !door->active;
    };
    // The trap's position is read as the arguments are evaluated, before the fight begins; the
    // pointer isn't used again afterwards.
    EXPECT_TRUE(fight(trap_shut, trap->x - 40, trap->box().bottom)) << "the chest trap is fought off";
    const rt::Box ritual = rt::first<grave1_ritual>()->box();
    fight([] { return true; }, ritual.left + 8, ritual.bottom, 3);
    g::view_l = 2864, g::view_r = 3248, g::view_top = 32, g::view_bot = 720;
    const rt::Box totem = rt::first<grave1_totem_arena>()->box();
    fight([] { return true; }, totem.left + 8, totem.bottom, 3);
    // Off the strip, the hero breaks the dormant totem, which brings its guard.
    fight([] { return true; }, totem.right + 60, totem.bottom, 30);
    // Skipped when no dormant totem is left, for instance if the 30-count spell beside it has
    // already broken it.
    if (auto* t = rt::first<buff_totem_inactive>()) t->deliver(1000, breakable::plain);
    EXPECT_TRUE(fight(running<grave1_totem_arena>, totem.right + 60, totem.bottom)) << "the totem arena ends";
    const rt::Box coffins = rt::first<grave1_coffin_room>()->box();
    EXPECT_TRUE(fight(running<grave1_coffin_room>, coffins.left + 8, coffins.bottom)) << "the coffin room is cleared";
    sweep();
    // Nothing is left that a walker of every floor would not have met.
    expect_totals(3000, 244);
}

// Only the room changes; the fighting, the sweep and the comparison of totals are inherited.
class ChapelTotals : public CemeteryTotals {
public:
    const char* room() const override { return "room_graveyard2"; }
};

TEST_F(ChapelTotals, AFullClearYieldsTheLevelsScoreAndKills)
{
    g::view_l = 480, g::view_r = 1408, g::view_top = 0, g::view_bot = 224;
    const rt::Box arena = rt::first<grave2_nave_arena>()->box();
    EXPECT_TRUE(fight(running<grave2_nave_arena>, arena.left + 8, arena.bottom)) << "the great arena ends";
    const rt::Box loft = rt::first<grave2_loft_spitters>()->box();
    fight([] { return true; }, loft.left + 8, loft.top, 400);
    const rt::Box drop = rt::first<grave2_drop_ambush>()->box();
    fight([] { return true; }, drop.left + 8, drop.bottom, 3);
    // The condition ends with the ambush's own instance, not with the monsters it brings, so the
    // next call fights on for another 200 from further left.
    EXPECT_TRUE(fight(running<grave2_drop_ambush>, drop.left + 8, 384, 200)) << "the drop ambush comes";
    fight([] { return true; }, drop.left - 200, 384, 200);
    // Destroyed directly, with no blow from the hero; the room must still hold the lever here.
    rt::first<grave2_lever2>()->destroy();
    const rt::Box phantoms = rt::first<grave2_phantom_room>()->box();
    // A spell of 120 inside the room's box comes first, then the fight is carried on from 40 px
    // outside its left edge.
    fight([] { return true; }, phantoms.left + 8, phantoms.bottom, 120);
    EXPECT_TRUE(fight(running<grave2_phantom_room>, phantoms.left - 40, phantoms.bottom)) << "the phantom room ends";
    const rt::Box fiend = rt::first<grave2_stair_fiend>()->box();
    fight([] { return true; }, fiend.left + 8, fiend.bottom, 3);
    // The hero is placed by the fiend's box, but the ram's instance decides when the fight is
    // over.
    EXPECT_TRUE(fight(running<grave2_stair_ram>, fiend.left - 40, fiend.bottom)) << "the fiend and the ram are fought";
    const rt::Box duel = rt::first<grave2_knight_duel>()->box();
    EXPECT_TRUE(fight(running<grave2_knight_duel>, duel.left + 8, duel.bottom)) << "the duel ends";
    sweep();
    expect_totals(1300, 62);
}

} // namespace
