// The way down the festering crypt: down the well's ledges to its foot, the lever pair pulled in time, the vault's
// lever and its dead fought through, then through the stones at the foot into the gallery, up its ledges and its
// two lifts to the head, the boneguards laid, and east along the crypt road to the way out. The way that takes
// everything also lays the dead of the well's ledges and of the charnel pit off the gallery.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/graveyard/levels/grave35_boneguards.hpp"
#include "content/graveyard/levels/grave35_vault.hpp"
#include "content/graveyard/levels/graveyard4.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"

#include <string>

namespace mission::routes {

using namespace route;

namespace {
/// The gallery's lifts, lowest first.
platform_moving* lift(int n)
{
    platform_moving* found = nullptr;
    int i = 0;
    rt::each<platform_moving>([&](platform_moving& l) {
        if (i++ == n) found = &l;
    });
    return found;
}

/// Up on lift `n`: waited for at its foot from `ledge`, boarded there, ridden to its top (`low` and `high` being
/// its two stands) and left there for the floor `off` beside it.
Goal ride(const char* name, int n, const rt::Box& ledge, double low, double high, const rt::Box& off)
{
    return {name, [=](pilot::Pilot& p) {
                platform_moving* l = lift(n);
                if (!l) {
                    p.note_failure(std::string("no lift for ") + name);
                    return false;
                }
                const rt::Ref<platform_moving> handle(l);
                const auto at = [&](double y) { return handle.get() && handle->y == y && !handle->active; };
                if (!p.stand(name, ledge)) return false;
                // Waited for standing still: a wait that goes after what it sees would take him off the ledge, by
                // the second lift's through the passage into the charnel pit after its dead.
                p.let_go();
                for (int i = 0; i < 1200 && !at(low); ++i) p.step();
                if (!at(low)) {
                    p.note_failure(std::string(name) + ": it never came down");
                    return false;
                }
                const int lx = static_cast<int>(handle->x), ly = static_cast<int>(low);
                const rt::Box deck{lx + 6, ly - 4, lx + 42, ly};
                if (!p.stand(name, deck)) return false;
                p.let_go();
                for (int i = 0; i < 900 && !at(high); ++i) p.step();
                return at(high) && p.stand(name, off);
            }};
}
Goal first_lift() { return ride("the first lift", 0, {880, 962, 944, 992}, 944, 784, {880, 754, 944, 784}); }

/// The vault's standing coffins, each gone after as soon as it stands, as the fight's own mark and from its own
/// floor: the zombies they send keep coming until they are smashed, and pile up in front of one left standing.
Goal smash_coffins()
{
    return {"the vault's coffins", [](pilot::Pilot& p) {
                const auto to_come = [] {
                    const auto* ev = rt::first<grave35_vault>();
                    return ev && (ev->coffins_left > 0 || rt::exists<zombie_coffin2_appear>());
                };
                const auto smashed = [&] { return !to_come() && !rt::exists<zombie_coffin_spawner>(); };
                p.options().mark = [](const breakable& b) { return b.is<zombie_coffin_spawner>(); };
                for (int round = 0; round < 60 && !smashed(); ++round) {
                    zombie_coffin_spawner* c = rt::first<zombie_coffin_spawner>();
                    if (!c) {
                        p.wait_until(
                            "a coffin rising", [&] { return smashed() || rt::exists<zombie_coffin_spawner>(); }, 300);
                        continue;
                    }
                    const rt::Box b = c->box();
                    // The west one from behind, between it and the wall, where its zombies do not come out;
                    // the east one, in the slot over the door, from the ledge beside it.
                    const bool west = c->x < 208;
                    const rt::Box from = west ? rt::Box{24, b.bottom - 30, b.left - 4, b.bottom + 2}
                                              : rt::Box{b.left - 56, b.bottom - 30, b.left - 8, b.bottom + 2};
                    p.stand("the coffin's floor", from);
                    const rt::Ref<zombie_coffin_spawner> handle(c);
                    p.wait_until(
                        "the coffin", [&] { return !handle.get(); }, 300);
                }
                p.options().mark = {};
                return smashed();
            }};
}
} // namespace

Route graveyard4(bool everything)
{
    Route r;
    if (everything) {
        // The gold and the dead on the well's ledges, taken on the way down (there is no way back up), and the
        // coin under the lowest.
        r.push_back(gold("the well's gold"));
        r.push_back(hunting_ground("the well's upper ledge", {448, 386, 512, 416}));
        r.push_back(hunting_ground("the well's middle ledge", {560, 594, 624, 624}));
        r.push_back(hunting_ground("the well's lower ledge", {640, 658, 720, 688}));
        r.push_back(hunting_ground("the well's middle", {448, 720, 544, 752}));
        r.push_back(silver(13));
    }
    r.push_back(stand("the well's foot", {560, 1040, 720, 1088}));
    // The pair: the one up on the ledge, then the one on the floor before the first springs back.
    r.push_back(strike("grave35_lever1_1"));
    r.push_back(strike("grave35_lever2"));
    // The coffins stand and keep sending zombies until they are smashed; the vampires come only after.
    const rt::Box vault{0, 896, 384, 1136};
    r.push_back(smash_coffins());
    r.push_back(fight_through(
        "the vault's vampires", [] { return !rt::exists<grave35_vault>(); }, vault, 12000));
    if (everything) r.push_back(chest(6));
    r.push_back(stand("the gallery's foot", {800, 1056, 1120, 1088}));
    r.push_back(first_lift());
    // Through the low passage by the second lift's ledge, down the charnel pit after its dead and up its ladder.
    if (everything) {
        r.push_back(stand("by the second lift", {1072, 610, 1136, 640}));
        r.push_back(hunting_ground("the charnel pit", {1380, 1040, 1460, 1088}));
        // After the last of them he can come down the gallery to its foot: then up the first lift again.
        r.push_back({"back up the first lift", [again = first_lift()](pilot::Pilot& p) {
                         return (p.hero() && p.hero()->y < 900) || again.reach(p);
                     }});
    }
    r.push_back(ride("the second lift", 1, {1072, 610, 1136, 640}, 608, 448, {1088, 418, 1136, 448}));
    r.push_back(trigger("grave35_boneguards"));
    // On the head until the plug has shut the hole under it: the boneguards are fought up here.
    r.push_back(stand("the gallery's head", {1008, 178, 1088, 208}));
    r.push_back(until(
        "the hole shut", [] { return rt::collision_point<wall_moving>(960, 212) != nullptr; }, 400));
    r.push_back(fight_through("the boneguards", [] { return !rt::exists<grave35_boneguards>(); }, {768, 0, 1152, 224}));
    if (everything) r.push_back(silver(14));
    r.push_back(door("grave35_door_exit"));
    return r;
}

} // namespace mission::routes
