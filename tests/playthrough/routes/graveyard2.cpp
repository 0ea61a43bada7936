// The way through the chapel: from the porch up by its door into the nave, the great arena fought through its
// nine stages, on east under the loft and down the broken floor into the crypt (the way that takes everything
// goes west first, lifts the side chapel's wall and fights its phantoms), along it to the stair the fiend and
// the ram hold, down into the knight's hall, the duel, and out by the door the knight's fall opens.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/grave2_knight_duel.hpp"
#include "content/graveyard/levels/grave2_nave_arena.hpp"
#include "content/graveyard/levels/grave2_phantom_room.hpp"
#include "content/graveyard/levels/grave2_stair_ram.hpp"
#include "content/graveyard/levels/graveyard2.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/graveyard/monsters/putrid_coffin.hpp"
#include "core/globals.hpp"
#include "heroes/hunter/hunter.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace mission::routes {

using namespace route;

namespace {
/// An arena fought through: its monsters fought down, and between its stages the standing coffins it raised
/// broken too, since its end waits until nothing breakable is left inside.
Goal coffin_arena(const std::string& name, std::function<bool()> over, const rt::Box& arena, int rounds)
{
    return {name, [=](pilot::Pilot& p) {
                const auto in_arena = [&](const rt::Instance& i) {
                    return i.x > arena.left && i.x < arena.right && i.y < arena.bottom;
                };
                for (int round = 0; round < rounds && !over(); ++round) {
                    if (!fight_through(name, over, arena, 1800).reach(p) && !p.hero()) return false;
                    putrid_coffin* coffin = nullptr;
                    bool fighting = false;
                    rt::each<monster>([&](monster& m) { fighting = fighting || (m.hp > 0 && in_arena(m)); });
                    rt::each<putrid_coffin>([&](putrid_coffin& c) {
                        if (!coffin && c.hp > 0 && in_arena(c)) coffin = &c;
                    });
                    // A knight's front is guarded by its armour and its planted shield: a hero who stays before it
                    // strikes only sparks, so he goes round to its back before the fight goes on.
                    death_knight* knight = nullptr;
                    rt::each<death_knight>([&](death_knight& k) {
                        if (!knight && k.hp > 0 && in_arena(k)) knight = &k;
                    });
                    if (knight && p.hero() && (p.hero()->x < knight->x) == (knight->facing() < 0)) {
                        const int f = knight->facing() < 0 ? -1 : 1;
                        const int back = static_cast<int>(knight->x) - 40 * f;
                        p.stand("behind the knight", {std::min(back, back - 32 * f), arena.bottom - 64,
                                                      std::max(back, back - 32 * f), arena.bottom - 32});
                    }
                    if (coffin && !fighting) {
                        const rt::Ref<putrid_coffin> handle(coffin);
                        p.strike("a coffin", *coffin, [&] { return !handle.get() || handle->hp <= 0; });
                    }
                }
                if (!over()) p.note_failure(name + ": its gates stayed shut");
                return over();
            }};
}

/// The great arena of the nave, its nine stages.
Goal great_arena()
{
    return coffin_arena(
        "the great arena", [] { return !rt::exists<grave2_nave_arena>(); }, {736, 0, 1360, 224}, 24);
}
} // namespace

Route graveyard2(bool everything)
{
    Route r;
    r.push_back(door("grave2_door1_1"));
    r.push_back(trigger("grave2_nave_arena"));
    r.push_back(great_arena());
    if (everything) r.push_back(silver(7));
    r.push_back(stand("over the broken floor", {1680, 180, 1712, 208}));
    r.push_back(stand("down in the crypt", {1720, 360, 1800, 384}));
    if (everything) {
        // West along the crypt, the side chapel's wall lifted and its phantoms fought; the chest they keep wakes.
        r.push_back(strike("grave2_lever2"));
        r.push_back(stand("inside the side chapel", {1040, 352, 1176, 384}));
        r.push_back(coffin_arena(
            "the phantoms' chapel", [] { return !rt::exists<grave2_phantom_room>(); }, {944, 272, 1344, 384}, 12));
        // Its end does not wait for the last coffin it raised: that one is broken too, for the level counts it.
        r.push_back(strike("putrid_coffin"));
    }
    r.push_back(trigger("grave2_stair_fiend"));
    r.push_back(fight_through(
        "the crypt stair", [] { return !rt::exists<grave2_stair_ram>(); }, {1720, 272, 2128, 384}, 20000));
    // A vampire that the hunter's fight at the stair can leave flying past its gate is hunted before he goes
    // down: nothing leads back up to the crypt from the hall.
    if (everything && g::character.is_a(rt::Class::of<hunter>()))
        r.push_back(hunting_ground("the crypt's east end", {2140, 354, 2600, 384}));
    r.push_back(stand("at the foot of the stair", {2660, 400, 2740, 448}));
    r.push_back(trigger("grave2_knight_duel"));
    // The knight of the hall guards its front as the nave's do: he is gone round to, as there.
    r.push_back(coffin_arena(
        "the duel", [] { return !rt::exists<grave2_knight_duel>(); }, {2752, 272, 3040, 448}, 12));
    if (everything) {
        r.push_back(strike("grave2_lever1"));
        r.push_back(silver(8));
    }
    r.push_back(door("grave_door_exit2"));
    return r;
}

} // namespace mission::routes
