// The way through the Underground: down the street's broken stairwell to the lower platform, car B up to the high
// line with its fight on the move, down through the concourse and up to the mezzanine, through the maintenance
// shed and down into the lower concourse, along the tunnel under the viper pit and up its hatch into the pit,
// fought; on through its east gate to the far line, car C with its second fight, and the last platform's way out.
// Taking everything, it also goes for the ticket hall's silver, the drain's chest by car A and the service way, the
// siding's silver behind the sewer gates (their lever struck first), the night platform's crowd, the ticket
// office's silver, the night line's silver and chest, and the last platform's.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/town/levels/street3_car_fights.hpp"
#include "content/town/levels/street3_viper_pit.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "monsters/viper/viper.hpp"
#include "runtime/world.hpp"
#include "world/guarded_gates.hpp"

#include <fmt/format.h>

namespace mission::routes {

using namespace route;

namespace {
/// The viper pit fought from its floor; between the waves a viper left up on the dais, over the head of a hero
/// who cannot strike up, is gone up to and struck.
Goal viper_pit()
{
    const rt::Box pit{2880, 1392, 3344, 1600};
    const auto over = [] { return !rt::exists<street3_viper_pit>(); };
    const Goal waves = fight_through("the viper pit", over, pit, 1500, whole_room);
    return {"the viper pit", [over, waves, pit](pilot::Pilot& p) {
                for (int round = 0; round < 14 && !over() && p.hero(); ++round) {
                    waves.reach(p);
                    for (auto& v : instances<viper>()) {
                        if (!v || v->hp <= 0 || v->x < pit.left || v->x > pit.right ||
                            v->box().bottom > pit.bottom - 16)
                            continue;
                        const rt::Ref<viper> handle = v;
                        p.strike("a viper on the dais", *v.get(), [&] { return !handle || handle->hp <= 0; });
                    }
                }
                return over();
            }};
}

/// The sewer gates' lever hangs on its ledge over the lower platform, out of reach from its floor: it is shot at
/// aimed up from below and east of it, facing it.
Goal shoot_lever()
{
    return {"the sewer gates' lever", [](pilot::Pilot& p) {
                for (int tries = 0; tries < 12; ++tries) {
                    rt::Instance* lever = rt::Class::find("street3_lever1").first();
                    if (!lever) return true;
                    const int x = static_cast<int>(p.aim_spot(*lever, -1)); // east of it, facing west
                    if (!p.stand("under the lever", {x - 4, 514, x + 4, 544})) return false;
                    p.hold_keys({-1, false, false});
                    p.step();
                    p.let_go();
                    for (int shot = 0; shot < 6 && rt::Class::find("street3_lever1").first(); ++shot) p.attack_up(20);
                }
                const rt::Instance* lever = rt::Class::find("street3_lever1").first();
                if (lever) {
                    const player* h = p.hero();
                    p.note_failure(
                        fmt::format("the sewer gates' lever still hangs at {:.0f},{:.0f}; he is at {:.0f},{:.0f}",
                                    lever->x, lever->y, h ? h->x : 0, h ? h->y : 0));
                }
                return !lever;
            }};
}
/// A car fight's hives as the sorceress brings them down. Her bolt flies up at a slant from where she stands and
/// dies out short of where the pilot's aim for mages would cast from, and the car's ceiling hangs them high: she
/// stands on the car's floor where the slant runs through each hive, waits for the mana of a spell, and casts.
/// Between the hives the maggots on the floor are fought as everyone fights them; on her way to a hive she lets
/// its brood be, for while it stands it breeds them as fast as she lays them.
Goal car_fight(const std::string& name, std::function<bool()> over, rt::Box car)
{
    const Goal everyone = with_hives(name, over, car, whole_room);
    const Goal hers =
        hive_rounds(name, over, car, fight_through(name, over, car, 300, whole_room), 60,
                    [car, name](pilot::Pilot& p, const rt::Ref<hive>& handle) {
                        constexpr double spell_mana = 260;
                        for (int cast = 0; cast < 12 && handle && handle->hp > 0 && p.hero(); ++cast) {
                            const rt::Box b = handle->box();
                            const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
                            // The side of it with the more floor under her.
                            const int dir = cx - car.left > car.right - cx ? 1 : -1;
                            const double rise = car.bottom - 16 - cy;
                            const int spot = static_cast<int>(cx - dir * rise);
                            p.options().fight = false;
                            const bool there =
                                p.stand("under " + name + "'s hive", {spot - 3, car.bottom - 30, spot + 3, car.bottom});
                            p.options().fight = true;
                            if (!there) break;
                            p.let_go();
                            for (int i = 0; i < 240 && p.hero() && p.hero()->gauges().mana < spell_mana; ++i) p.step();
                            if (p.hero() && p.hero()->facing() != dir) {
                                p.hold_keys({static_cast<signed char>(dir), false, false});
                                p.step();
                                p.let_go();
                            }
                            p.attack_up(30);
                        }
                    });
    return {name, [everyone, hers](pilot::Pilot& p) {
                const player* me = p.hero();
                return (me && me->pose_kind() == "sorceress" ? hers : everyone).reach(p);
            }};
}
} // namespace

Route street3(bool everything)
{
    Route r;
    // The town's rats run under a gunner's line of fire: he walks up to them for a low swing, and aims low at one
    // that has crept against his boots.
    r.push_back(close_in_low("the rats under his shot", true));
    r.push_back(aim_low_underfoot("the rats at his boots", true));
    if (everything) {
        // West off the street: the old ticket hall's gallery, and under it platform A, car A to platform B, the
        // locked door into the service way and down to the drain's chest; back the same way.
        r.push_back(door("street3_door1_2"));
        r.push_back(silver(12));
        r.push_back(door("street3_door1_1"));
        r.push_back(door("street3_door2_1"));
        r.push_back(door("street3_door3_1"));
        r.push_back(stand("in car A", {160, 658, 256, 688}));
        r.push_back(until(
            "car A at platform B", [] { return door_open("street3_door4_2"); }, 1200));
        r.push_back(door("street3_door4_2"));
        r.push_back(strike("door_lock1"));
        r.push_back(door("street3_door5_1"));
        r.push_back(door("street3_door6_2"));
        r.push_back(chest(4));
        r.push_back(door("street3_door6_1"));
        r.push_back(door("street3_door5_2"));
        r.push_back(door("street3_door4_1"));
        r.push_back(stand("back in car A", {160, 658, 256, 688}));
        r.push_back(until(
            "car A back at platform A", [] { return door_open("street3_door3_2"); }, 1200));
        r.push_back(door("street3_door3_2"));
        r.push_back(door("street3_door2_2"));
    }
    r.push_back(stand("down the stairwell", {2470, 514, 2600, 544}));
    if (everything) {
        r.push_back(shoot_lever());
        r.push_back(door("street3_door7_1"));
        r.push_back(silver(13));
        r.push_back(door("street3_door7_2"));
    }
    r.push_back(door("street3_door8_1"));
    // In clear of both doorways the car leaves, and the fight starts as it rides.
    r.push_back(stand("in car B", {160, 882, 256, 912}));
    // The fights on the move hang their hives from the car's ceiling, out of reach of most heroes' blows on the
    // floor: each is gone up to and struck between the waves.
    r.push_back(
        car_fight("the first car fight", [] { return !rt::exists<street3_car_fight1>(); }, {16, 768, 400, 912}));
    r.push_back(until(
        "car B at the high line", [] { return door_open("street3_door9_2"); }, 1200));
    r.push_back(door("street3_door9_2"));
    r.push_back(door("street3_door10_2"));
    // The concourse's gate opens, once its west end is clear, to a hero who comes up to it. On his way there the
    // cultists of the concourse's ambush walk in behind him: he turns back and lays them too, then stands
    // right at the gate, so that it is in view whichever way he faces.
    const rt::Box west_end{2000, 896, 2912, 1072};
    r.push_back(fight_through(
        "the concourse's west end", [west_end] { return none_standing(west_end); }, west_end, 6000));
    r.push_back(stand("before the concourse's gate", {2760, 1026, 2860, 1056}));
    r.push_back(fight_through(
        "the ambush behind him", [west_end] { return none_standing(west_end); }, west_end, 6000));
    r.push_back(stand("at the concourse's gate", {2872, 1026, 2900, 1056}));
    // He waits there for its next look behind it.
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
        // Through door 19 to the night platform and its crowd, and back.
        r.push_back(door("street3_door19_2"));
        r.push_back(hunting_ground("the night platform", {4300, 466, 5000, 496}));
        r.push_back(door("street3_door19_1"));
        r.push_back(door("street3_door11_1"));
        r.push_back(silver(14));
        r.push_back(door("street3_door11_2"));
    }
    r.push_back(door("street3_door12_1"));
    r.push_back(stand("down in the lower concourse", {2400, 1618, 2600, 1648}));
    if (everything) {
        // Up the gallery to the night line, before he goes gathering: the lower concourse drops into the tunnel
        // under the pit, which leads only on. The night line's silver and chest, and back for the concourse's gold.
        r.push_back(within(door("street3_door16_1")));
        r.push_back(silver(15));
        r.push_back(chest(5));
        r.push_back(door("street3_door16_2"));
        r.push_back(gold("the lower concourse"));
    }
    r.push_back(stand("in the tunnel under the pit", {3100, 1714, 3250, 1744}));
    // The sorceress, coming up into a fight with a viper over her head on the dais, is up once she stands on the
    // pit's floor: the pit's own fight goes after that viper.
    const Goal hatch = stand("up through the hatch", {3000, 1570, 3100, 1600});
    const Goal pit_floor = stand("up through the hatch", {2880, 1570, 3344, 1600});
    r.push_back({hatch.name, [hatch, pit_floor](pilot::Pilot& p) {
                     const player* h = p.hero();
                     return (h && h->pose_kind() == "sorceress" ? pit_floor : hatch).reach(p);
                 }});
    r.push_back(viper_pit());
    r.push_back(door("street3_door13_1"));
    r.push_back(door("street3_door14_1"));
    r.push_back(stand("in car C", {160, 1106, 256, 1136}));
    r.push_back(
        car_fight("the second car fight", [] { return !rt::exists<street3_car_fight2>(); }, {16, 992, 400, 1136}));
    r.push_back(until(
        "car C at the last platform", [] { return door_open("street3_door15_2"); }, 1200));
    r.push_back(door("street3_door15_2"));
    if (everything) r.push_back(silver(16));
    r.push_back(close_in_low("the tunnel's own aim", false));
    r.push_back(aim_low_underfoot("the tunnel's own aim, low", false));
    r.push_back(door("street3_door_exit"));
    return r;
}

} // namespace mission::routes
