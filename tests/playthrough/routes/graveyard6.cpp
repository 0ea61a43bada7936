// The way down the descent: down the ossuary stair to the knights' pit at its foot, the knights fought until its
// trapdoor opens, down the catacomb well and the burial vaults, through the broken floor into the lift hall, over
// the fire gallery to the east shaft, through its door into the great arena, and out of it once it is won. The way
// that takes everything hunts the upper floors on its way down, and from the gallery's lever climbs back into the
// hall and down to the fire crypt, whose lifts take him to its coin and to the hidden vault's chest.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave5_knights_pit.hpp"
#include "content/graveyard/levels/graveyard6.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {
/// Where a lift rests between its runs.
struct Rest {
    double x, y;
};

/// On the fire crypt's lift of class `kind`: waited for standing still on `ledge` until it rests at `from`,
/// boarded there, ridden until it rests at `to`, and left for the floor `off` beside it.
Goal ride(const char* name, const char* kind, Rest from, Rest to, const rt::Box& ledge, const rt::Box& off)
{
    return {name, [=](pilot::Pilot& p) {
                rt::Instance* lift = rt::Class::find(kind).first();
                if (!lift) {
                    p.note_failure(std::string("no lift for ") + name);
                    return false;
                }
                const rt::Ref<platform_moving> handle(static_cast<platform_moving*>(lift));
                const auto at = [&](Rest where) {
                    return handle.get() && handle->x == where.x && handle->y == where.y && !handle->active;
                };
                if (!p.stand(name, ledge)) return false;
                p.let_go();
                for (int i = 0; i < 1200 && !at(from); ++i) p.step();
                if (!at(from)) {
                    p.note_failure(std::string(name) + ": it never came");
                    return false;
                }
                const rt::Box b = handle->box(), deck{b.left + 4, b.top - 4, b.right - 4, b.top};
                if (!p.stand(name, deck)) return false;
                p.let_go();
                for (int i = 0; i < 900 && !at(to); ++i) p.step();
                return at(to) && p.stand(name, off);
            }};
}
} // namespace

Route graveyard6(bool everything)
{
    Route r;
    if (everything) {
        // Along the landing first, through its gold: a hunt from its near end takes him down the stair after the
        // nearest of the dead below, and there is no way back up to what is left.
        r.push_back(stand("the landing's far end", {560, 226, 640, 256}));
        r.push_back(hunting_ground("the ossuary stair's landing", {400, 226, 640, 256}));
    }
    r.push_back(stand("the foot of the ossuary stair", {416, 512, 640, 544}));
    r.push_back(trigger("grave5_knights_pit"));
    // The way that takes everything stops as the last knight falls, while the trapdoor still holds, and goes after
    // nothing beyond the pit meanwhile: the well's dead under it would draw him through the slabs as they open.
    const auto knights_down = [] { return !rt::exists<death_knight>() && !rt::exists<death_knight_inactive>(); };
    r.push_back(fight_through(
        "the knights' pit",
        everything ? std::function<bool()>(knights_down) : [] { return !rt::exists<grave5_knights_pit>(); },
        {64, 352, 640, 544}, 12000, everything ? 0 : storey));
    // Off the trapdoor before it opens: from its east edge he drops on to the well's upper floor, not past it.
    if (everything) r.push_back(stand("beside the trapdoor", {352, 498, 400, 528}));
    r.push_back(until(
        "the trapdoor open",
        [] { return !rt::collision_point<wall_moving>(240, 548) && !rt::collision_point<wall_moving>(304, 548); },
        400));
    if (everything) {
        // The pit's vampire takes wing in the knights' fight and may settle on the stair's last flight, out of
        // his reach and his shot, and stay there while he fights west of the trapdoor. While he stands east of it
        // the vampire flies on, by the ledge over the flight's west end down to the pit's floor, where it is
        // fought. Its bats may outlive it.
        const rt::Box stair{64, 32, 640, 548};
        r.push_back(fight_through(
            "the stair's foot",
            [stair] {
                bool left = false;
                rt::each<vampire>([&](vampire& v) {
                    left = left || (v.hp > 0 && v.x >= stair.left && v.x < stair.right && v.y >= stair.top &&
                                    v.y < stair.bottom);
                });
                return !left;
            },
            stair, 9000, 0));
    }
    // The well's upper floor, where the trapdoor drops him, hunted before he goes on down (from below nothing
    // above is reached again); its hunt may take him on down into the vaults.
    if (everything) {
        // Its gold and its one zombie, then the bone shelf below it with its own gold: a hunt would take him on
        // down to the vaults' floor, from where neither is reached again.
        r.push_back(stand("the well's upper floor, past its gold", {400, 690, 440, 720}));
        r.push_back(laid("the well's upper floor laid", {320, 600, 528, 720}, 1800));
        // The well's floor, for the imp that hangs over it: fought from there, not hunted, or the hunt would take
        // him on down too.
        r.push_back(stand("the catacomb well's floor", {300, 962, 400, 992}));
        r.push_back(laid("the catacomb well laid", {176, 608, 528, 1000}, 900));
        r.push_back(stand("the vaults' bone shelf, past its gold", {400, 1090, 432, 1120}));
    } else
        r.push_back(stand("the catacomb well's floor", {208, 960, 400, 992}));
    r.push_back(stand("the burial vaults", {336, 1184, 432, 1216}));
    if (everything) {
        r.push_back(hunting_ground("the burial vaults' west end", {160, 1186, 320, 1216}));
        // And from their bone shelf what has flown up to the ledges over them, out of reach from their floor.
        r.push_back(hunting_ground("the burial vaults' bone shelf", {320, 1090, 432, 1120}));
    }
    r.push_back(stand("the lift hall", {160, 1792, 400, 1824}));
    if (everything) {
        // The gallery's lever, struck from the ledge he drops onto from the hall, sets the fire crypt's lifts
        // going: the rising one up to the crypt's coin, the sliding one over the trench of vents to the vault
        // door, whose chest lies in the hidden vault under the burial vaults' floor. Back in the gallery, the
        // coin over its stepping stones is taken on the way over its fires.
        r.push_back(stand("the gallery's lever ledge", {432, 1880, 480, 1904}));
        r.push_back(strike("grave5_lever1"));
        const rt::Box east_floor{312, 2066, 400, 2096}, west_floor{80, 2050, 176, 2080};
        r.push_back(stand("the fire crypt's east floor", east_floor));
        r.push_back(
            ride("the sliding lift west", "grave_platform_movable2", {304, 2080}, {144, 2080}, east_floor, west_floor));
        // On the west floor he waits clear of where the lifts come home, or they would shove him aside.
        r.push_back(ride("the rising lift", "grave_platform_movable1", {80, 2080}, {80, 1952}, {120, 2050, 134, 2080},
                         {112, 1922, 160, 1952}));
        r.push_back(silver(22));
        r.push_back(trigger("grave5_vault_unlock"));
        // The vault's door and back are no leaving of the crypt: a hunt before them would take him down the
        // gallery's one way into the east shaft.
        r.push_back(within(door("grave5_door2_1")));
        r.push_back(chest(8));
        r.push_back(stand("the hidden vault's east end", {160, 1282, 176, 1312}));
        r.push_back(within(door("grave5_door2_2")));
        r.push_back(ride("the sliding lift east", "grave_platform_movable2", {144, 2080}, {304, 2080},
                         {120, 2050, 134, 2080}, east_floor));
        r.push_back(stand("back in the lift hall", {160, 1792, 400, 1824}));
        r.push_back(stand("the gallery's lever ledge", {432, 1880, 480, 1904}));
        r.push_back(silver(21));
    }
    r.push_back(stand("the gallery's east landing", {640, 1920, 656, 1952}));
    r.push_back(door("grave5_door1_1"));
    r.push_back(trigger("grave5_great_arena"));
    // The arena fought from its floor and its tiers through its three waves, the cultists' streams and the vampire
    // lord, until the way out west opens. Its count keeps to its own walls: the plain way leaves the fire crypt's
    // dead above it, whom he would climb out after and never reach.
    const auto won = [] { return door_open("grave_door_exit2"); };
    const rt::Box arena{0, 2160, 576, 2480};
    const Goal arena_fight = fight_through("the great arena", won, arena, 30000, everything ? storey : 16);
    if (everything)
        // What is left last may stand where his shots from across the arena do not meet it (an armoured cultist
        // by the ladder between two tiers): he walks up to it, letting be what he passes, and fights it there.
        r.push_back({arena_fight.name, [arena_fight, won, arena](pilot::Pilot& p) {
                         if (arena_fight.reach(p)) return true;
                         for (int tries = 0; tries < 3 && !won() && p.hero(); ++tries) {
                             const player* h = p.hero();
                             const monster* last = nullptr;
                             double nearest = 1e18;
                             rt::each<monster>([&](const monster& m) {
                                 const double d = std::hypot(m.x - h->x, m.y - h->y);
                                 if (m.hp > 0 && m.x >= arena.left && m.x < arena.right && m.y >= arena.top &&
                                     m.y < arena.bottom && d < nearest)
                                     last = &m, nearest = d;
                             });
                             if (!last) break;
                             const rt::Box b = last->box();
                             p.options().fight = false;
                             p.stand("up to what is left of the arena", {b.left - 16, b.top, b.right + 16, b.bottom});
                             p.options().fight = true;
                             if (fight_through(arena_fight.name, won, arena, 6000, storey).reach(p)) return true;
                         }
                         return won();
                     }});
    else
        // The last of a cultist stream may stay up on the top tiers, out of her magic's reach from below and
        // beyond where her plans from the floor find a way: the sorceress climbs the middle ladder to the top
        // tier and fights the rest from there.
        r.push_back({arena_fight.name, [arena_fight, won, arena](pilot::Pilot& p) {
                         if (arena_fight.reach(p)) return true;
                         const player* h = p.hero();
                         if (!h || h->pose_kind() != "sorceress") return false;
                         // Up the ladder without stopping to fight: from the tiers under them her blows meet
                         // only the planks over her.
                         p.options().fight = false;
                         const bool up = p.stand("the arena's top tier", {208, 2162, 256, 2192});
                         p.options().fight = true;
                         return up &&
                                fight_through("the great arena from its top tier", won, arena, 12000, 16).reach(p);
                     }});
    if (!everything) r.push_back(stand("the arena's floor by the way out", {48, 2434, 176, 2464}));
    r.push_back(door("grave_door_exit2"));
    return r;
}

} // namespace mission::routes
