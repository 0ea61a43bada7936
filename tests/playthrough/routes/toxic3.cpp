// The way through the sorting floors: past the cowgirl's bulkhead in the intake hall (while she is still to be
// won she shoots it down), along the yard, the host's gallery and its arena, up the catwalks of the sorting
// floors to the upper line, back down into the north side and into the ram hall, whose arena opens the
// basement and the way out. Started on the roof, the route first comes down into the intake hall. Taking
// everything, it also blows in the crack over the door up to the roof (or takes the roof's silver before it
// comes down), goes up to the loft, and takes the silver of the yard, of the shaft beside the gallery and of the
// sorting floors' east foot; it looks into the store beside the yard for its chest, and from the north side goes
// through the hangers' door into the settling tanks and up into the control room under the upper line's east
// end, for the pit's silver, the chest and the bulkheads' lever; then down through the tanks into the pipe arena,
// which it fights, and along its tunnel and the sludge gallery back to the north side.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/toxic/levels/toxic3_lights_out.hpp"
#include "content/toxic/levels/toxic3_pipe_arena.hpp"
#include "core/globals.hpp"
#include "runtime/world.hpp"

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {

/// The bulkhead she is shut behind: gone once she is free, or from the start when she was won before.
bool bulkhead_gone() { return !rt::Class::find("wall_unstable").first(); }

/// The thing of the class nearest (x, y) struck down, when it still stands.
Goal strike_nearest(const std::string& name, const char* class_name, double x, double y)
{
    return {name, [name, class_name, x, y](pilot::Pilot& p) {
                rt::Instance* thing = rt::world().nearest(rt::Class::find(class_name), x, y);
                if (!thing || std::abs(thing->x - x) > 64 || std::abs(thing->y - y) > 64) return true;
                const rt::Ref<> handle(thing);
                return p.strike(name, *thing, [&] { return !handle.get(); });
            }};
}

/// Out of the sludge gallery's door he stands on a belt that runs back at the door, too slow a walk against it
/// for the pilot's short steps: he runs off its end and leaps onto the block beyond, as a player would.
Goal onto_the_block_by_door13()
{
    return {"onto the block past the belt by the door", [](pilot::Pilot& p) {
                constexpr double block_left = 1216, block_top = 1168, leap_from = 1180;
                for (int i = 0; i < 150 && p.hero(); ++i) {
                    const rt::Box b = p.hero()->box();
                    if (b.left >= block_left && b.bottom <= block_top) break;
                    p.hold_keys({.dir = 1, .jump = p.hero()->x >= leap_from});
                    p.step();
                }
                p.let_go();
                p.step(20);
                if (p.hero() && p.hero()->box().bottom <= block_top) return true;
                p.note_failure("the leap onto the block past the belt by the door failed");
                return false;
            }};
}

/// The ram hall's arena. Its rams come down onto the tiers either side as well as the floor: a gunner goes up
/// to what stands over him. Only what is on its screen holds it: what still walks the floors far over the hall
/// is left be, and a wyvern perched on a tier is gone after. A ram meets him plate first, and one that has
/// pinned him against an end wall of the hall, where it can neither overshoot him nor turn its back, would keep
/// him there for good: the fight goes in spells, each after the first begun from the middle of the floor, where
/// a ram charges past him or turns, and what he left alone as taking no harm is tried again.
Goal ram_hall()
{
    const auto over = [] { return door_open("toxic3_door10_1"); };
    const Goal spell = fight_through("the ram arena", over, {3488, 1600, 3840, 1744}, 1500);
    return {spell.name, [over, spell](pilot::Pilot& p) {
                for (int round = 0; round < 14 && !over() && p.hero(); ++round) {
                    if (round > 0) p.stand("the middle of the ram hall", {3620, 1714, 3710, 1744});
                    spell.reach(p);
                }
                return over();
            }};
}

} // namespace

Route toxic3(bool everything)
{
    Route r;
    const bool from_roof = g::mid_start == rt::Class::find("toxic_mid_starter");
    if (from_roof) {
        if (everything) r.push_back(silver(11));
        r.push_back(door("toxic3_door1_1"));
    } else if (everything) { // the drum on the plinth blows in the crack over the door up to the roof
        r.push_back(blow_crack("toxic3_door1_2", {560, 578, 620, 608}));
        r.push_back(door("toxic3_door1_2"));
        r.push_back(silver(11));
        r.push_back(door("toxic3_door1_1"));
    }
    if (everything) {
        r.push_back(door("toxic3_door2_2")); // the loft
        r.push_back(silver(12));
        r.push_back(door("toxic3_door2_1"));
    }
    if (everything) r.push_back(hunting_ground("the intake hall", {740, 576, 800, 608}));
    r.push_back(stand("by the fallen bulkhead", {1168, 576, 1208, 608}));
    r.push_back(until("the cowgirl's shot", bulkhead_gone, 1800));
    if (everything) r.push_back(silver(13));
    r.push_back(door("toxic3_door3_1"));
    if (everything) {
        r.push_back(silver(14));             // on the yard floor
        r.push_back(door("toxic3_door5_1")); // the store
        r.push_back(chest(5));
        r.push_back(door("toxic3_door5_2"));
    }
    r.push_back(door("toxic3_door4_1"));
    r.push_back(stand("in sight of the host", {1968, 272, 2048, 304}));
    // Its spitters stand on the middle ledge, over a beast's reach from the floor: he goes up to what stands there.
    r.push_back(fight_through(
        "the gallery arena", [] { return door_open("toxic3_door6_1"); }, {1872, 96, 2944, 304}, 30000));
    if (everything) r.push_back(silver(15)); // down the shaft beside the gallery
    r.push_back(door("toxic3_door6_1"));
    if (everything) r.push_back(silver(16)); // at the east foot
    r.push_back(door("toxic3_door7_1"));
    r.push_back(door("toxic3_door8_1"));
    if (everything) {
        // Through the hangers' door into the settling tanks, up their ladder to the control room's floor for
        // the pit's silver and the chest, up again to the bulkheads' lever, and back along the upper line.
        r.push_back(strike_nearest("the hanger over the tanks' door", "bg_hanger", 1616, 1182));
        r.push_back(door("toxic3_door11_2"));
        r.push_back(hunting_ground("the settling tanks' step", {5816, 1088, 5856, 1104}));
        r.push_back(hunting_ground("the settling tanks", {5480, 1120, 5530, 1152}));
        r.push_back(strike("toxic3_lever2"));
        r.push_back(silver(17));
        r.push_back(chest(6));
        r.push_back(strike("toxic3_lever1"));
        r.push_back(hunting_ground("the upper line's east end", {5300, 560, 5360, 592}));
        r.push_back(hunting_ground("the middle of the upper line", {4400, 560, 4460, 592}));
        // Down the tanks' ladder and through the broken grating into the pipe arena, west along the tunnel to
        // the sludge gallery and its door back to the north side.
        r.push_back(trigger("toxic3_pipe_arena"));
        r.push_back(fight_through(
            "the pipe arena", [] { return !rt::exists<toxic3_pipe_arena>(); }, {4784, 1168, 5168, 1392}, 20000));
        r.push_back(stand("past the tunnel's pool", {4400, 1360, 4480, 1392}));
        r.push_back(door("toxic3_door13_2"));
        r.push_back(onto_the_block_by_door13());
        // West along the north side to the dark annex: its lever cuts the lights, and the fight in the dark
        // opens its door again; then its gold, and back.
        r.push_back(door("toxic3_door12_1"));
        r.push_back(strike("toxic3_lever3"));
        r.push_back(fight_through(
            "the dark annex", [] { return !rt::exists<toxic3_lights_out>(); }, {4304, 912, 5088, 1120}, 20000));
        r.push_back(hunting_ground("the dark annex", {4680, 1088, 4740, 1120}));
        r.push_back(door("toxic3_door12_2"));
        r.push_back(onto_the_block_by_door13()); // the same belt lies between the annex's door and the block
    }
    r.push_back(stand("on the top landing", {3248, 912, 3440, 944}));
    r.push_back(trigger("toxic3_ram_arena"));
    r.push_back(ram_hall());
    r.push_back(door("toxic3_door10_1"));
    r.push_back(door("toxic3_door_exit"));
    return r;
}

} // namespace mission::routes
