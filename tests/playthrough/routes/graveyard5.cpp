// The way through the flooded crypt: from the landing into the great nave, under its middle gallery where the
// cultists come through the wall, along to the torch gallery whose torch is lit and its spirits fought until it
// goes out; through the door it opens into the coffin nave, its dead laid, and on to the bell loft, whose coffins
// are fought off; down to the coffin floor's east end, the cultists' hall fought out and its gate passed, and down
// into the deep east end to the way out. A run from the second start first comes back from the first hall to the
// landing.
//
// The way that takes everything starts with the first hall and the landing, goes down the shaft's ledges and
// through the second lever's alcove into the lever stair, its danger cell, the ossuary and the hall beyond the
// necromancer's arena, where the chest is; back by the lever cell to the shaft's foot, and up into the nave. On
// the way through it takes the west vault under the choir, the apse gallery's silver, the chapel and the coffin
// floor's west end; past the cultists' hall the cistern, and back through the nave down to the necromancer's crypt
// and his arena. In the hall beyond it the sealed orb is broken: its portal leads to the hell area, whose four
// levers give the map scroll, and whose own door leads on.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/graveyard/levels/grave4_cult_hall.hpp"
#include "content/graveyard/levels/grave4_necromancer_spirits.hpp"
#include "content/graveyard/levels/grave4_rising_coffins.hpp"
#include "content/graveyard/levels/grave4_torch_arena.hpp"
#include "content/graveyard/levels/grave4_wall_cultists.hpp"
#include "content/graveyard/levels/graveyard5_arenas.hpp"
#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "core/globals.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/cowgirl/cowgirl.hpp"
#include "heroes/hunter/hunter.hpp"
#include "monsters/ghost/banshee.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"
#include "world/props.hpp"

#include <fmt/format.h>

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {
/// The torch that the gallery's arena lies on, stood at and lit with Up.
Goal arena_torch()
{
    return {"the torch gallery's torch", [](pilot::Pilot& p) {
                const auto* arena = rt::first<grave4_torch_arena>();
                if (!arena) return true;
                rt::Ref<ghost_torch> torch{rt::nearest<ghost_torch>(arena->x, arena->y)};
                if (!torch.get() || !p.stand("at the torch", torch.get()->box())) return false;
                for (int i = 0; i < 60 && torch.get() && !torch.get()->on; ++i) p.tap("up", 2);
                if (!torch.get() || !torch.get()->on) p.note_failure("in " + p.room() + ": the torch would not light");
                return torch.get() && torch.get()->on;
            }};
}

/// The necromancer's arena sprung: the hero touches its trigger. A gunner's shots' kick can carry him in and
/// out of it between two looks, and the fight it starts then keeps him from it; the arena begun is enough.
Goal arena_sprung()
{
    const auto begun = [] {
        const auto* arena = rt::first<grave4_necromancer_spirits>();
        return !arena || arena->active;
    };
    return {"the necromancer's arena sprung", [begun](pilot::Pilot& p) {
                if (begun()) return true;
                const rt::Box area = rt::first<grave4_necromancer_spirits>()->box();
                return p.touch("the necromancer's arena", area) || begun();
            }};
}

/// `g` with a gunner filling his whole magazine whenever it runs dry: the hall's lich heals whatever he shoots
/// faster than single rounds, each fired as it is loaded, can bring it down.
Goal with_full_magazine(Goal g)
{
    return {g.name, [reach = g.reach](pilot::Pilot& p) {
                p.options().full_magazine = true;
                const bool done = reach(p);
                p.options().full_magazine = false;
                return done;
            }};
}

/// What stands on the middle gallery at its ladder's top knocks a climber back down the ladder as he steps off
/// it: he waits along the nave floor, where it walks off after him, until the top is clear.
Goal ladder_top_clear()
{
    const rt::Box top{3264, 590, 3344, 641};
    return {"the middle gallery's ladder top clear", [top](pilot::Pilot& p) {
                if (none_standing(top)) return true;
                if (!p.stand("along the nave floor from the ladder", {3480, 780, 3560, 800})) return false;
                return p.wait_until(
                    "the ladder's top clear", [top] { return none_standing(top); }, 900);
            }};
}

/// `g` for the two gunners only; any other hero has it behind him at once.
Goal for_the_gunners(Goal g)
{
    return {g.name, [reach = g.reach](pilot::Pilot& p) {
                const player* h = p.hero();
                return !(h && (h->is<hunter>() || h->is<cowgirl>())) || reach(p);
            }};
}

/// Waits until the knight statues of the low floor west of `east` have dug out (their waking stones trodden).
Goal knights_out(const std::string& name, double east)
{
    return until(
        name,
        [east] {
            bool asleep = false;
            rt::each<death_knight_inactive>([&](death_knight_inactive& k) { asleep = asleep || k.x < east; });
            return !asleep;
        },
        600);
}

/// The knight statues of `crypt` woken and brought down one at a time, the westmost first. Each digs out 15 steps
/// after the hero steps off its stone; he steps back west off it and fights there, short of the next stone, until
/// the knight is down. Woken together they would come at him as one line, each burning behind his shield while
/// the others swing.
Goal knights_one_by_one(const rt::Box& crypt)
{
    const auto in_crypt = [crypt](const rt::Instance& i) {
        return i.x >= crypt.left && i.x < crypt.right && i.y >= crypt.top && i.y < crypt.bottom;
    };
    const auto knights_up = [in_crypt] {
        bool any = false;
        rt::each<death_knight>([&](death_knight& k) { any = any || (k.hp > 0 && in_crypt(k)); });
        return any;
    };
    return {"the crypt's knights, one by one", [in_crypt, knights_up](pilot::Pilot& p) {
                for (int knight = 0; knight < 12; ++knight) {
                    // The westmost statue still asleep, and the stone that wakes it.
                    death_knight_inactive* statue = nullptr;
                    rt::each<death_knight_inactive>([&](death_knight_inactive& k) {
                        if (in_crypt(k) && (!statue || k.x < statue->x)) statue = &k;
                    });
                    if (!statue)
                        return !knights_up() || p.wait_until(
                                                    "the last knight down", [&] { return !knights_up(); }, 9000);
                    bone_spawner* stone = nullptr;
                    rt::each<bone_spawner>([&](bone_spawner& b) {
                        if (std::abs(b.reach_x() - statue->x) < 16) stone = &b;
                    });
                    if (!stone) {
                        p.note_failure(fmt::format("in {}: no stone wakes the knight at {:.0f}", p.room(), statue->x));
                        return false;
                    }
                    const rt::Box step = stone->box();
                    const rt::Ref<death_knight_inactive> asleep(statue);
                    if (!p.stand("on the knight's stone", step)) return false;
                    const rt::Box back{step.left - 72, step.top, step.left - 40, step.bottom};
                    if (!p.stand("back off the stone", back)) return false;
                    if (!p.wait_until(
                            "the knight out", [&] { return !asleep.get(); }, 600))
                        return false;
                    // He holds his ground west of the stone while the knight comes to him.
                    for (int round = 0; round < 150 && knights_up(); ++round) {
                        const player* h = p.hero();
                        if (!h) return false;
                        if (h->x > step.left - 24) p.stand("back off the stone", back);
                        p.wait_until(
                            "the knight down", [&] { return !knights_up(); }, 60);
                    }
                    if (knights_up()) {
                        p.note_failure(fmt::format("in {}: the knight woken by the stone at {} still stands", p.room(),
                                                   step.left));
                        return false;
                    }
                }
                return true;
            }};
}

/// The bone pile nearest (x, y), broken: what lies under it comes out.
Goal bones(const std::string& name, double x, double y)
{
    return {name, [=](pilot::Pilot& p) {
                breakable_bone* pile = rt::nearest<breakable_bone>(x, y);
                if (!pile || std::abs(pile->x - x) > 48 || std::abs(pile->y - y) > 48) return true; // broken already
                const rt::Ref<breakable_bone> handle(pile);
                return p.strike(name, *pile, [&] { return !handle.get(); });
            }};
}
} // namespace

/// Nothing alive stands in `area`.
bool none_standing(const rt::Box& area)
{
    bool any = false;
    rt::each<monster>([&](monster& m) {
        any = any || (m.hp > 0 && m.x >= area.left && m.x < area.right && m.y >= area.top && m.y < area.bottom);
    });
    return !any;
}

namespace {

/// The bell loft's fight, stepping out from under its banshees: one hangs over the loft's floor, and a hero
/// right under it is too close for his upward aim and, going round it to aim from its far side, turns back each
/// time he passes under it. So between rounds of the fight, while he stands under one, he steps to the spot
/// on his side of it from which his aim meets it.
Goal bell_loft_fight()
{
    const auto done = [] { return !rt::exists<grave4_rising_coffins>(); };
    const rt::Box loft{4400, 1024, 4896, 1328};
    return {"the bell loft's coffins",
            [done, loft, round = fight_through("the bell loft's coffins", done, loft, 300)](pilot::Pilot& p) {
                for (int i = 0; i < 20000 / 300 && !done(); ++i) {
                    const player* h = p.hero();
                    if (!h) return false;
                    const banshee* over = nullptr;
                    rt::each<banshee>([&](banshee& b) {
                        if (b.hp > 0 && std::abs(b.x - h->x) < 24 && b.y < h->y - 24 && b.y > h->y - 80) over = &b;
                    });
                    if (over) {
                        const rt::Box feet = h->box();
                        const double spot = over->x + (h->x < over->x ? -42 : 42);
                        p.stand("beside the banshee",
                                {static_cast<int>(spot) - 6, feet.top, static_cast<int>(spot) + 6, feet.bottom});
                    }
                    round.reach(p);
                }
                return done() || round.reach(p);
            }};
}
} // namespace

Route graveyard5(bool everything)
{
    // A beast claws what hangs over him in a leap; a gunner or a mage shoots it and goes where his shot will meet it.
    const bool beast = g::character.is_a(rt::Class::of<beast_hero>());
    Route r;
    // Where the dead outlast single rounds, a gunner fills his whole magazine before he fires again.
    const auto full_magazine = [&r, beast](bool full) {
        if (beast) return;
        r.push_back({"the magazine", [full](pilot::Pilot& p) {
                         p.options().full_magazine = full;
                         return true;
                     }});
    };
    if (everything) {
        // The first hall before anything else: a hunt on the landing would take him down the well-mouth.
        r.push_back(within(door("grave4_door1_1")));
        r.push_back(hunting_ground("the first hall", {480, 562, 1248, 592}));
        r.push_back(door("grave4_door1_2"));
        // The landing's dead, met on its floor clear of the well-mouth, before he goes down it.
        r.push_back(stand("the landing's east end", {2080, 610, 2200, 640}));
        r.push_back(laid("the landing laid", {1488, 272, 2528, 640}, 3600));
        // Down the shaft: its ledges' dead and their vampires, whose bats come on as long as one lives. The
        // upper ledges, over the shaft's open middle, come last: a dead one falling off a ledge drops past them,
        // and a hunt there that goes after it takes him down to the shaft's foot, into its crowd, with the silver
        // still above him.
        r.push_back(hunting_ground("the shaft's first west ledge", {1600, 738, 1760, 768}));
        r.push_back(hunting_ground("the shaft's second west ledge", {1620, 930, 1780, 960}));
        r.push_back(silver(17));
        r.push_back(hunting_ground("the shaft's east ledges", {2220, 1042, 2420, 1072}));
        r.push_back(hunting_ground("the shaft's upper ledges", {2140, 834, 2350, 864}));
        // The second lever's alcove is the way into the lever stair and its cell.
        r.push_back(stand("under the second lever", {2360, 1042, 2420, 1072}));
        // Shot at from the floor, the lever is behind the alcove's stones under it: a gunner or a mage gets up
        // onto them first.
        if (!beast) r.push_back(stand("on the alcove's stones", {2440, 1000, 2468, 1024}));
        r.push_back(strike("grave4_lever2"));
        r.push_back(until(
            "the alcove open", [] { return !rt::collision_point<wall_moving>(2440, 1050); }, 600));
        r.push_back(stand("the lever stair's landing", {2496, 1042, 2544, 1072}));
        r.push_back(hunting_ground("the lever stair", {2560, 1330, 2720, 1360}));
        r.push_back(strike("grave4_lever1"));
        r.push_back(silver(19));
        r.push_back(door("grave4_door15_1"));
        r.push_back(bones("the danger cell's bones", 1232, 1136));
        r.push_back(hunting_ground("the danger cell", {1100, 1106, 1380, 1136}));
        r.push_back(door("grave4_door15_2"));
        r.push_back(door("grave4_door8_2"));
        r.push_back(bones("the ossuary's bones", 352, 1424));
        r.push_back(hunting_ground("the ossuary", {120, 1394, 470, 1424}));
        // The hall beyond the necromancer's arena, its chest; the way back is the ossuary's and the lever cell's.
        r.push_back(door("grave4_door7_2"));
        full_magazine(true);
        r.push_back(hunting_ground("the hall beyond the arena", {2850, 2066, 3060, 2096}));
        full_magazine(false);
        r.push_back(chest(7));
        r.push_back(door("grave4_door7_1"));
        r.push_back(door("grave4_door8_1"));
        r.push_back(stand("the lever stair's landing", {2496, 1042, 2544, 1072}));
        r.push_back(hunting_ground("the shaft's lower ledges", {2080, 1266, 2300, 1296}));
        r.push_back(hunting_ground("the shaft's third west ledge", {1560, 1154, 1780, 1184}));
        r.push_back(hunting_ground("the shaft's fourth west ledge", {1620, 1378, 1800, 1408}));
        r.push_back(hunting_ground("the shaft's foot", {1540, 1570, 2400, 1600}));
        r.push_back(door("grave4_door3_1"));
    } else {
        r.push_back(door("grave4_door2_1"));
    }
    r.push_back(stand("under the middle gallery", {3300, 780, 3560, 800}));
    r.push_back(ladder_top_clear());
    r.push_back(stand("up on the middle gallery", {3300, 600, 3560, 624}));
    r.push_back(fight_through("the cultists through the wall", [] { return !rt::exists<grave4_wall_cultists>(); },
                              {2688, 0, 4000, 912}));
    if (everything) {
        // The ambush's cultists and imps come a while after the wall has slid; they are waited for and hunted.
        r.push_back(until(
            "the ambush's last cultists",
            [] {
                bool coming = false;
                rt::each<monster_appear>([&](monster_appear& m) { coming = coming || (m.x >= 2688 && m.y < 912); });
                return !coming;
            },
            900));
        r.push_back(hunting_ground("the middle gallery", {3300, 610, 3560, 640}));
        r.push_back(hunting_ground("the nave's west bay", {2900, 850, 3140, 880}));
        r.push_back(boss("the ambush's walkway cultist", "cultist4", [] {
            bool any = false;
            rt::each<monster>(
                [&](monster& m) { any = any || (m.cls().name() == "cultist4" && m.hp > 0 && m.y < 912); });
            return !any;
        }));
        // The score chest under the bones of the nave's west aisle, the west vault under the choir, and the
        // apse gallery's silver at the nave's east end.
        r.push_back(bones("the west aisle's bones", 3024, 880));
        r.push_back(door("grave4_door5_2"));
        r.push_back(hunting_ground("the west vault", {560, 1522, 860, 1552}));
        r.push_back(door("grave4_door5_1"));
        r.push_back(hunting_ground("the nave's east end", {4112, 850, 4440, 880}));
        r.push_back(silver(18));
    }
    // Down off the choir's east end onto the nave floor first: a gunner, come down onto the choir from the middle
    // gallery, can hang on its edge over the step, unsure whether the door lies down it or back along it.
    if (!everything) r.push_back(for_the_gunners(stand("the nave floor east of the choir", {3780, 850, 3900, 880})));
    r.push_back(door("grave4_door9_1"));
    if (everything) r.push_back(silver(16));
    r.push_back(arena_torch());
    r.push_back(fight_through(
        "the torch gallery's spirits", [] { return !rt::exists<grave4_torch_arena>(); }, {592, 928, 976, 1168}, 20000));
    r.push_back(door("grave4_door10_2"));
    // The coffin nave's dead are laid before the loft: its vampires would fly in over the fight and lead him off.
    r.push_back(stand("the coffin nave's east end", {3960, 1272, 4160, 1296}));
    r.push_back(laid("the coffin nave's dead", {3536, 960, 4320, 1296}, 12000));
    // The loft's fight starts once he is past its middle, not on touching it from the west.
    r.push_back(stand("past the bell loft's middle", {4624, 1272, 4720, 1296}));
    // The loft's box stops short of its roof: the apse's dead over it, a screen up, are not his to go after.
    r.push_back(bell_loft_fight());
    r.push_back(door("grave4_door11_2"));
    if (everything) {
        r.push_back(door("grave4_door12_1"));
        r.push_back(silver(20));
        r.push_back(hunting_ground("the chapel", {140, 994, 440, 1024}));
        r.push_back(door("grave4_door12_2"));
        r.push_back(hunting_ground("the coffin floor's middle", {3200, 1634, 3640, 1664}));
        r.push_back(hunting_ground("the coffin floor's west end", {2560, 1634, 3040, 1664}));
    }
    r.push_back(trigger("grave4_cult_hall"));
    r.push_back(with_full_magazine(fight_through(
        "the cultists' hall", [] { return !rt::exists<grave4_cult_hall>(); }, {4208, 1472, 4864, 1696}, 20000)));
    if (!everything) {
        r.push_back(door("grave4_door_exit"));
        return r;
    }
    r.push_back(hunting_ground("the hidden drop beside the hall", {4224, 1762, 4272, 1792}));
    // The cistern, whose lever slides its floor slab over the opener of the door back up into the nave; from the
    // nave down to the shaft's foot and the necromancer's crypt under it, and his arena.
    r.push_back(door("grave4_door13_1"));
    r.push_back(strike("grave4_lever3"));
    r.push_back(until(
        "the cistern's door open", [] { return door_open("grave4_door14_1"); }, 900));
    r.push_back(hunting_ground("the cistern", {940, 1394, 1380, 1424}));
    r.push_back(door("grave4_door14_1"));
    r.push_back(door("grave4_door3_2"));
    r.push_back(door("grave4_door4_1"));
    // The crypt's armoured dead and the arena's waves outlast single rounds. Its knights sleep as statues until
    // he has trodden the stones before them: he walks the hall to its east end first.
    full_magazine(true);
    if (beast) {
        // A beast takes them on together from the hall's east end, clawing whichever comes first.
        r.push_back(stand("the crypt's east end", {2220, 2066, 2280, 2096}));
        r.push_back(knights_out("the crypt's knights out", 2432));
    } else {
        r.push_back(knights_one_by_one({1632, 1936, 2416, 2100}));
    }
    r.push_back(hunting_ground("the necromancer's crypt", {1660, 2066, 2280, 2096}));
    r.push_back(arena_sprung());
    r.push_back(fight_through(
        "the necromancer's arena", [] { return !rt::exists<grave4_necromancer_spirits>(); }, {2416, 1856, 2832, 2096},
        20000));
    full_magazine(false);
    // The sealed orb in the hall beyond, six blows; the portal it opens on, and the hell area, whose levers light
    // the fires that give the scroll, and whose own door leads on.
    // Its knight wakes from the east passage, which he has just come through.
    r.push_back(stand("into the hall beyond the arena", {2850, 2066, 3060, 2096}));
    r.push_back(knights_out("the hall beyond's knight out", 3232));
    r.push_back(hunting_ground("the hall beyond the arena", {2850, 2066, 3060, 2096}));
    r.push_back(boss("the necromancer", "necromancer", [] { return !rt::Class::find("necromancer").first(); }));
    r.push_back(strike("hell_portal_pearl"));
    r.push_back(until(
        "the portal open", [] { return rt::Class::find("hell_portal_door1").first() != nullptr; }, 600));
    r.push_back(door("hell_portal_door1"));
    r.push_back(strike("hell_portal_lever"));
    r.push_back(take("bonus_scroll_map"));
    r.push_back(door("hell_portal_door2"));
    return r;
}

Route graveyard5_from_start2(bool everything)
{
    Route r{door("grave4_door1_2")};
    for (Goal& g : graveyard5(everything)) r.push_back(std::move(g));
    return r;
}

} // namespace mission::routes
