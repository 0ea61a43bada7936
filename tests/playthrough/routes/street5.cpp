// The way through the Sewers: down the mouth to its sluice lever, whose chamber is fought; through the chamber's
// lifted gates to the sluice master up the east tunnel, and along it to door 6_2; in the west sewer's hall the
// drain lever is struck and the flooded pit waited dry; down through it and up its far side to door 11_2; through
// the cells to the deep hall, down its ladder to the tentacle cistern, which is fought from the east; past it to
// door 13_2 and the pit, which is cleared for its way out. The way that takes everything also goes up to the
// street over the sewers and through the cistern east at the start; round the culvert for its chest, back west
// through the gate lever 1 lifts to the hole arena and its loft; out to the outfall and up into the candle niche
// from the deep hall; and at the end breaks the pit's orb and goes through its portal to the hell pocket, whose
// fires drop the map scroll and whose own door leads on.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/town/levels/street5.hpp"
#include "content/town/levels/street5_candles.hpp"
#include "content/town/levels/street5_exit_watch.hpp"
#include "content/town/levels/street5_hole_arena.hpp"
#include "content/town/levels/street5_lever_arena.hpp"
#include "content/town/levels/street5_tentacle_arena.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "content/town/sewer_gates.hpp"
#include "content/town/street_pieces.hpp"
#include "rooms/room_street5.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

#include "runtime/world.hpp"

namespace mission::routes {

using namespace route;

namespace {
/// The mouth's sluice lever is never spent: it is struck until its pull has woken the chamber.
Goal pull_mouth_lever()
{
    return {"the mouth's sluice lever", [](pilot::Pilot& p) {
                auto* lever = rt::first<street5_lever5>();
                if (!lever) return true;
                return p.strike("street5_lever5", *lever, [] {
                    const auto* arena = rt::first<street5_lever_arena>();
                    return !arena || arena->started;
                });
            }};
}

/// The back-wall gate over door 2_1, lifted by the mouth lever's pull, let down again by a stray shot at the
/// lever: the lever is struck until it stands open.
Goal door_2_1_unbarred()
{
    return {"the gate over door 2_1 lifted", [](pilot::Pilot& p) {
                auto* gate = rt::nearest<street_sewer_gate_bg>(2752, 976);
                if (!gate) return false;
                const rt::Ref<street_sewer_gate_bg> handle = gate;
                const auto lifted = [handle] {
                    return handle && town::gate_open(*handle) && !town::gate_moving(*handle);
                };
                for (int pull = 0; pull < 4 && !lifted() && p.hero(); ++pull) {
                    auto* lever = rt::first<street5_lever5>();
                    if (!lever) return false;
                    p.strike("street5_lever5", *lever,
                             [lever = rt::Ref<street5_lever5>(lever)] { return !lever || lever->hit; });
                    p.wait_until("the gate over door 2_1", lifted, 150);
                }
                return lifted();
            }};
}

/// Through door 2_1 once its gate is lifted, holding his fire on the way: a stray shot at the lever he passes
/// would let the gate down before him again. The hunt before it keeps to the mouth and its chamber: a chase out
/// through the chamber's open gates would take him along the east tunnel, where its gates shut behind him.
Goal through_door_2_1()
{
    const Goal unbar = door_2_1_unbarred(), through = door("street5_door2_1");
    const world::Bounds& m = rooms::room_street5::mouth_wide;
    Goal g{through.name,
           [unbar, through](pilot::Pilot& p) {
               if (!unbar.reach(p)) return false;
               p.options().fight = false;
               const bool in = through.reach(p);
               p.options().fight = true;
               return in;
           },
           true};
    g.ground_within = rt::Box{int(m.l), int(m.top), int(m.r), int(m.bot)};
    return g;
}

/// The orb struck from its own ledge, which he climbs back to whenever a blow knocks him off it.
Goal break_the_orb()
{
    return {"the sealed orb", [](pilot::Pilot& p) {
                const auto broken = [] { return !rt::Class::find("hell_portal_pearl").first(); };
                for (int round = 0; round < 6 && !broken() && p.hero(); ++round) {
                    if (!p.stand("on the orb's ledge", {5264, 2002, 5360, 2032})) continue;
                    rt::Instance* orb = rt::Class::find("hell_portal_pearl").first();
                    if (orb) p.strike("hell_portal_pearl", *orb, broken);
                }
                return broken();
            }};
}

/// The candle niche held until its five candles burn and its three waves are beaten: he stands in it again
/// whenever a fight has drawn him out, since a wave comes only to a hero in the niche.
Goal candle_challenge()
{
    return {"the candle challenge", [](pilot::Pilot& p) {
                const auto over = [] { return !rt::exists<street5_candles>(); };
                // What a wave has left about the hall and the deep hall under it, once nothing comes at the niche.
                const rt::Box near_niche{2936, 1280, 3432, 1500}, about{2624, 1280, 4720, 1904};
                const Goal stragglers = fight_through(
                    "the waves' stragglers", [about] { return none_standing(about); }, about, 2000);
                for (int round = 0; round < 40 && !over() && p.hero(); ++round) {
                    p.stand("in the candle niche", {3136, 1442, 3232, 1472});
                    if (p.wait_until("the candles' waves", over, 150) || !none_standing(near_niche)) continue;
                    if (!none_standing(about)) stragglers.reach(p);
                }
                return over();
            }};
}
/// Up from the culvert onto the hall's far side. The hunter climbs past what is left in the channel under the
/// walkway without turning on it: from the walkway his shots cannot reach a rat down there, and he would stay
/// at it for good.
Goal up_the_halls_far_side()
{
    const Goal up = stand("up on the hall's far side", {960, 1250, 1100, 1280});
    return {up.name, [up](pilot::Pilot& p) {
                const player* h = p.hero();
                if (!h || h->pose_kind() != "hunter") return up.reach(p);
                p.options().fight = false;
                const bool there = up.reach(p);
                p.options().fight = true;
                return there;
            }};
}
} // namespace

Route street5(bool everything)
{
    Route r;
    // The sewers' rats run in under a gunner's shot and stay there.
    r.push_back(aim_low_underfoot("the rats at his boots", true));
    if (everything) {
        r.push_back(silver(19));
        r.push_back(door("street5_door1_1"));
        r.push_back(silver(25));
        r.push_back(hunting_ground("the street over the sewers", {5680, 1794, 6480, 1824}));
        r.push_back(door("street5_door1_2"));
    }
    r.push_back(stand("down the mouth", {3400, 946, 3560, 976}));
    r.push_back(pull_mouth_lever());
    r.push_back(stand("in the lever chamber", {3800, 946, 3960, 976}));
    r.push_back(
        with_hives("the lever chamber", [] { return !rt::exists<street5_lever_arena>(); }, {3696, 720, 4080, 976}));
    if (everything) {
        // Through the cistern east to the west end, whose hole arena starts as he crosses its line eastwards;
        // its loft, and back the same way.
        r.push_back(through_door_2_1());
        r.push_back(silver(24));
        r.push_back(hunting_ground("the cistern east", {6200, 1506, 6700, 1536}));
        r.push_back(door("street5_door3_1"));
        r.push_back(stand("over the hole arena's line", {520, 1250, 640, 1280}));
        r.push_back(
            with_hives("the hole arena", [] { return !rt::exists<street5_hole_arena>(); }, {80, 960, 704, 1280}));
        r.push_back(silver(22));
        r.push_back(hunting_ground("the loft", {140, 802, 460, 832}));
        r.push_back(door("street5_door3_2"));
        r.push_back(door("street5_door2_2"));
    }
    r.push_back(stand("up the east tunnel", {4330, 802, 4420, 832}));
    r.push_back(strike("street5_lever2"));
    if (everything) {
        // Up the catwalk step the sluice master slid aside, and the brackets over it.
        r.push_back(stand("on the catwalk step", {4400, 754, 4448, 784}));
        r.push_back(silver(20));
        r.push_back(hunting_ground("the middle of the east tunnel", {5400, 802, 5700, 832}));
        r.push_back(chest(7));
    }
    r.push_back(door("street5_door6_2"));
    r.push_back(stand("on the raised floor", {1480, 1170, 1700, 1200}));
    if (everything) {
        r.push_back(stand("at the head of the vault's ladder", {1552, 450, 1648, 480}));
        r.push_back(silver(21));
        // The sluices, through door 5_1 and back.
        r.push_back(door("street5_door5_1"));
        r.push_back(hunting_ground("the sluices", {4830, 1250, 5690, 1280}));
        r.push_back(door("street5_door5_2"));
    }
    r.push_back(strike("street5_lever4"));
    r.push_back(until(
        "the pit drained", [] { return door_open("street5_door11_2"); }, 900));
    r.push_back(stand("down in the culvert", {1200, 1714, 1290, 1744}));
    if (everything) {
        // What stands on the ledges over the culvert's east end is fought from its own ledge.
        const rt::Box culvert_east{1300, 1456, 1760, 1744};
        r.push_back(fight_through(
            "the culvert's east end", [culvert_east] { return none_standing(culvert_east); }, culvert_east, 3000));
        r.push_back(silver(23));
        // The hunt keeps to the culvert: a chase up its ladders into the hall would leave its gold behind.
        r.push_back(hunting_ground("the culvert's west end", {700, 1714, 900, 1744}, rt::Box{640, 1456, 1760, 1760}));
        r.push_back(chest(8));
    }
    r.push_back(up_the_halls_far_side());
    r.push_back(door("street5_door11_2"));
    r.push_back(door("street5_door10_1"));
    if (everything) {
        r.push_back(door("street5_door9_2"));
        r.push_back(silver(26));
        r.push_back(hunting_ground("the outfall", {5940, 1202, 6600, 1232}));
        r.push_back(door("street5_door8_1"));
        r.push_back(candle_challenge());
        r.push_back(chest(6));
        r.push_back(hunting_ground("the deep hall's upper floor", {3420, 1442, 4500, 1472}));
    }
    r.push_back(stand("on the lower floor", {4200, 1842, 4500, 1872}));
    r.push_back(trigger("street5_tentacle_arena"));
    r.push_back(stand("in the cistern", {3300, 1842, 3420, 1872}));
    r.push_back(fight_through(
        "the tentacle cistern", [] { return !rt::exists<street5_tentacle_arena>(); }, {3184, 1600, 3568, 2000}, 30000,
        whole_room));
    if (everything) {
        // Door 7_2 leads up into the west hall's east end, beyond its narrow gate, and its sump: and back.
        r.push_back(door("street5_door7_2"));
        r.push_back(hunting_ground("the west hall's east end", {2220, 1170, 2440, 1200}));
        r.push_back(hunting_ground("the sump under it", {2270, 1346, 2370, 1376}));
        r.push_back(door("street5_door7_1"));
    }
    r.push_back(door("street5_door13_2"));
    r.push_back(trigger("street5_exit_watch"));
    r.push_back(fight_through(
        "the pit's east end", [] { return door_open("street5_door_exit"); }, {5200, 1920, 5488, 2352}, 12000));
    if (everything) {
        // The orb, six blows; the portal it opens on, and the hell pocket, whose levers light the fires that give
        // the scroll, and whose own door leads on.
        r.push_back(stand("on the pit's first ledge", {4480, 2210, 4592, 2240}));
        r.push_back(stand("on the pit's second ledge", {4640, 2146, 4736, 2176}));
        r.push_back(stand("on the pit's third ledge", {4800, 2082, 4896, 2112}));
        r.push_back(stand("on the pit's fourth ledge", {5040, 2050, 5168, 2080}));
        r.push_back(break_the_orb());
        r.push_back(until(
            "the portal open", [] { return rt::Class::find("hell_portal_door1").first() != nullptr; }, 600));
        r.push_back(door("hell_portal_door1"));
        r.push_back(strike("hell_portal_lever"));
        r.push_back(take("bonus_scroll_map"));
        r.push_back(door("hell_portal_door2"));
    }
    r.push_back(aim_low_underfoot("back to his usual aim", false));
    return r;
}

} // namespace mission::routes
