// The way through the Underground: down the street's broken stairwell to the lower platform, car B up to the high
// line with its fight on the move, down through the concourse and up to the mezzanine, through the maintenance
// shed and down into the lower concourse, along the tunnel under the viper pit and up its hatch into the pit,
// fought; on through its east gate to the far line, car C with its second fight, and the last platform's way out.
// Taking everything, it also goes for the siding's silver behind the sewer gates (their lever struck first), the
// ticket office's and the last platform's.
#include "playthrough/mission.hpp"

#include "content/town/levels/street3_car_fights.hpp"
#include "content/town/levels/street3_viper_pit.hpp"
#include "runtime/world.hpp"
#include "world/guarded_gates.hpp"

namespace mission::routes {

using namespace route;

Route street3(bool everything)
{
    Route r;
    // The town's rats run under a gunner's line of fire: he walks up to them for a low swing.
    r.push_back({"the rats under his shot", [](pilot::Pilot& p) {
                     p.options().close_in_low = true;
                     return true;
                 }});
    r.push_back(stand("down the stairwell", {2470, 514, 2600, 544}));
    if (everything) {
        r.push_back(strike("street3_lever1"));
        r.push_back(door("street3_door7_1"));
        r.push_back(silver(13));
        r.push_back(door("street3_door7_2"));
    }
    r.push_back(door("street3_door8_1"));
    // In clear of both doorways the car leaves, and the fight starts as it rides.
    r.push_back(stand("in car B", {160, 882, 256, 912}));
    r.push_back(fight_through(
        "the first car fight", [] { return !rt::exists<street3_car_fight1>(); }, {16, 768, 400, 912}, 20000,
        whole_room));
    r.push_back(until(
        "car B at the high line", [] { return door_open("street3_door9_2"); }, 1200));
    r.push_back(door("street3_door9_2"));
    r.push_back(door("street3_door10_2"));
    // The concourse's gate opens, once its west end is clear, to a hero who comes up to it.
    const rt::Box west_end{2000, 896, 2912, 1072};
    r.push_back(fight_through(
        "the concourse's west end", [west_end] { return none_standing(west_end); }, west_end, 6000));
    r.push_back(stand("before the concourse's gate", {2760, 1026, 2860, 1056}));
    // He waits there, the gate in view, for its next look behind it.
    r.push_back({"the concourse's gate open", [](pilot::Pilot& p) {
                     p.let_go();
                     for (int i = 0; i < 600; ++i) {
                         const auto* g = rt::first<gate_nomonster>();
                         if (g && g->active) return true;
                         p.step();
                     }
                     return false;
                 }});
    r.push_back(stand("up on the mezzanine", {3360, 818, 3460, 848}));
    if (everything) {
        r.push_back(door("street3_door11_1"));
        r.push_back(silver(14));
        r.push_back(door("street3_door11_2"));
    }
    r.push_back(door("street3_door12_1"));
    r.push_back(stand("down in the lower concourse", {2400, 1618, 2600, 1648}));
    r.push_back(stand("in the tunnel under the pit", {3100, 1714, 3250, 1744}));
    r.push_back(stand("up through the hatch", {3000, 1570, 3100, 1600}));
    r.push_back(fight_through(
        "the viper pit", [] { return !rt::exists<street3_viper_pit>(); }, {2880, 1392, 3344, 1600}, 20000, whole_room));
    r.push_back(door("street3_door13_1"));
    r.push_back(door("street3_door14_1"));
    r.push_back(stand("in car C", {160, 1106, 256, 1136}));
    r.push_back(fight_through(
        "the second car fight", [] { return !rt::exists<street3_car_fight2>(); }, {16, 992, 400, 1136}, 20000,
        whole_room));
    r.push_back(until(
        "car C at the last platform", [] { return door_open("street3_door15_2"); }, 1200));
    r.push_back(door("street3_door15_2"));
    if (everything) r.push_back(silver(16));
    r.push_back(door("street3_door_exit"));
    return r;
}

} // namespace mission::routes
