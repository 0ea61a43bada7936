// The generator rooms: the roof walk, the machine hall and the turbine shaft of the approach, whose dynamos
// switch the lightning fields off, down to the slab where the Prototype wakes; its fight in the generator room;
// and the test chamber behind the battery door, where the enhanced Prototype is fought for the mission's soul.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "content/mansion/frankenstein/frank_battery.hpp"
#include "runtime/world.hpp"
#include "world/collectibles.hpp"

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace mission::routes {

using namespace route;

namespace {

/// The dynamo that stands at (x, y), struck until it falls; nothing when it is gone already, or when the hero
/// stands past `beyond` already, on the far side of the field it feeds (restarted at the checkpoint there).
Goal dynamo(const std::string& name, double x, double y, double beyond = 1e9)
{
    return {name, [name, x, y, beyond](pilot::Pilot& p) {
                frank_generator* g = rt::nearest<frank_generator>(x, y);
                if (!g || std::hypot(g->x - x, g->y - y) > 8) return true;
                if (const player* hero = p.hero(); hero && hero->x > beyond) return true;
                const rt::Ref<frank_generator> handle(g);
                return p.strike(name, *g, [&] { return !handle.get(); });
            }};
}

/// The Prototype can be hurt: lying or rising after a shock, or between the volleys of its last stand.
bool open_to_blows(const frankenstein& boss)
{
    return boss.hp > 0 && boss.armor <= 0 &&
           (boss.state == frankenstein::lying || boss.state == frankenstein::final_phase);
}

bool boss_open()
{
    const frankenstein* boss = rt::first<frankenstein>();
    return boss && open_to_blows(*boss);
}

/// The iron plates charge or fire: their bolts reach the scaffolds' feet, not the blocks or the scaffolds.
bool plates_live()
{
    bool live = rt::exists<frank_floor_lightning>();
    rt::each<frank_electrified_floor>([&](frank_electrified_floor& f) { live = live || f.floor_frame > 0; });
    return live;
}

/// The hero stands on the plates or just above them, where their bolts reach.
bool on_plates(const pilot::Pilot& p)
{
    const player* hero = p.hero();
    bool on = false;
    rt::each<frank_electrified_floor>([&](frank_electrified_floor& f) {
        const rt::Box b = f.box();
        on = on || (hero && hero->x + 7 > b.left && hero->x - 7 < b.right && hero->y + 16 > b.top - 48);
    });
    return on;
}

/// Off the plates while they charge and fire: onto the nearest floor beside them that they do not reach.
bool off_the_plates(pilot::Pilot& p)
{
    const frank_electrified_floor* plates = rt::first<frank_electrified_floor>();
    const player* hero = p.hero();
    if (!plates || !hero) return true;
    const rt::Box b = plates->box();
    // The machine blocks stand at either end of the plates, a little higher than them.
    const bool left = hero->x < (b.left + b.right) / 2.0;
    const rt::Box block = left ? rt::Box{b.left - 40, b.top - 48, b.left - 8, b.top - 8}
                               : rt::Box{b.right + 8, b.top - 48, b.right + 40, b.top - 8};
    if (!p.stand("off the charged plates", block)) return false;
    return p.wait_until(
        "the plates' bolts", [] { return !plates_live(); }, 900);
}

/// The step of a last-stand cycle by which the hero should be on his way out of its rays (shown from 100, fired
/// from 180).
constexpr int volley_warning = 100;

/// Whether one of the six rays of the giant's next discharge, 8 px thick either way, would meet a hero standing
/// with his feet at (x, feet).
bool ray_meets(const frankenstein& boss, double x, double feet)
{
    const rt::Box hero{static_cast<int>(x) - 7 - 10, static_cast<int>(feet) - 30 - 10, static_cast<int>(x) + 7 + 10,
                       static_cast<int>(feet) + 10};
    const auto& rays = frankenstein::lightning_death_array[static_cast<std::size_t>(boss.lightning_death_pointer)];
    for (double a : rays) {
        const double dx = std::cos(a * M_PI / 180), dy = -std::sin(a * M_PI / 180);
        for (double t = 0; t < 400; t += 4) {
            const double px = boss.x + dx * t, py = boss.y + dy * t;
            if (px >= hero.left && px < hero.right && py >= hero.top && py < hero.bottom) return true;
        }
    }
    return false;
}

/// Out of the way of the last stand's rays, which its warnings show before it discharges: onto the nearest
/// floor, block or scaffold that none of them crosses, until the volley is over.
bool out_of_the_rays(pilot::Pilot& p, const rt::Ref<frankenstein>& boss)
{
    const player* hero = p.hero();
    if (!hero || !boss.get()) return true;
    // Every floor in reach of a jump, sampled along its length: the room's standing places at hand.
    std::vector<rt::Box> floors;
    rt::each<wall>([&](wall& w) { floors.push_back(w.box()); });
    rt::each<platform>([&](platform& f) { floors.push_back(f.box()); });
    double best = 1e9;
    rt::Box spot{};
    const rt::Box view{static_cast<int>(rt::view().x), static_cast<int>(rt::view().y) + 32,
                       static_cast<int>(rt::view().x) + rt::view_width,
                       static_cast<int>(rt::view().y) + rt::view_height};
    for (const rt::Box& f : floors)
        for (int x = std::max(f.left, view.left) + 8; x <= std::min(f.right, view.right) - 8; x += 8) {
            if (f.top < view.top || f.top > view.bottom) continue; // the ceiling, or out of sight
            const rt::Box stand{x - 7, f.top - 30, x + 7, f.top};
            if (rt::collision_rectangle<wall>(stand.left, stand.top, stand.right - 1, stand.bottom - 1)) continue;
            const rt::Box body = boss.get()->box();
            if (stand.right > body.left - 8 && stand.left < body.right + 8 && stand.bottom > body.top) continue;
            if (ray_meets(*boss.get(), x, f.top)) continue;
            // Near him, and near the giant too, whose blows are to be taken up again after the volley.
            const double d =
                std::abs(x - hero->x) + std::abs(x - boss.get()->x) / 2 + std::abs(f.top - (hero->y + 16)) * 2;
            if (d < best) best = d, spot = {x - 4, f.top - 8, x + 4, f.top};
        }
    // A spot he finds no way to in time is given up: the volley is borne where he stands.
    const int patience = p.options().patience;
    p.options().patience = 90;
    if (best < 1e9 && !p.stand("out of the rays", spot)) p.note_failure("");
    p.options().patience = patience;
    return p.wait_until(
        "the volley", [&] { return !boss.get() || boss.get()->state_counter < 90; }, 400);
}

/// The fight in a generator room, until the giant falls: a blow on it whenever it lies open to them, else the
/// next dynamo, whose death is the only thing that throws it down; once they are all gone, its last stand.
Goal prototype()
{
    return {"the Prototype", [](pilot::Pilot& p) {
                for (int round = 0; round < 400; ++round) {
                    if (!rt::exists<frankenstein>()) return true;
                    if (const frankenstein* b = rt::first<frankenstein>(); b && p.options().trace && p.hero())
                        fmt::print(stderr, "the Prototype: state {} at {} armour {} hp {}, {} dynamos; hero at {},{}\n",
                                   b->state, b->state_counter, b->armor, b->hp, rt::count<frank_generator>(),
                                   p.hero()->x, p.hero()->y);
                    if (plates_live() && on_plates(p)) {
                        if (!off_the_plates(p)) return false;
                        continue;
                    }
                    if (frankenstein* boss = rt::first<frankenstein>();
                        boss && boss->state == frankenstein::final_phase && boss->state_counter >= volley_warning) {
                        if (!out_of_the_rays(p, rt::Ref<frankenstein>(boss))) return false;
                        continue;
                    }
                    if (frankenstein* boss = rt::first<frankenstein>(); boss && open_to_blows(*boss)) {
                        const rt::Ref<frankenstein> handle(boss);
                        const auto closed = [&] {
                            const frankenstein* b = handle.get();
                            return !b || !open_to_blows(*b) || (plates_live() && on_plates(p)) ||
                                   (b->state == frankenstein::final_phase && b->state_counter >= volley_warning);
                        };
                        if (!p.strike("the Prototype, open to blows", *boss, closed)) return false;
                        continue;
                    }
                    const player* hero = p.hero();
                    frank_generator* g = hero ? rt::nearest<frank_generator>(hero->x, hero->y) : nullptr;
                    if (g) {
                        const rt::Ref<frank_generator> handle(g);
                        if (!p.strike("a dynamo", *g, [&] { return !handle.get() || boss_open(); })) return false;
                        continue;
                    }
                    // The shock and the fall: waited out, whatever comes near struck.
                    if (!p.wait_until(
                            "the Prototype's fall", [] { return !rt::exists<frankenstein>() || boss_open(); }, 1500))
                        return false;
                }
                p.note_failure(fmt::format("in {}: the Prototype's fight went on too long", p.room()));
                return false;
            }};
}

/// The four sockets beside the test chamber's door, a battery put into each; the panel opens the door.
Goal batteries()
{
    return {"the battery panel", [](pilot::Pilot& p) {
                const auto* panel = rt::first<mansion_battery_panel>();
                if (!panel || panel->charges < 4) {
                    p.note_failure(fmt::format("in {}: the hero carries {} of the four batteries", p.room(),
                                               panel ? panel->charges : 0));
                    return false;
                }
                if (!use_slots(p, "a battery socket", rt::Class::of<mansion_battery_slot>())) return false;
                return p.wait_until(
                    "the test chamber's door", [] { return door_open("mansionf_door_elite"); }, 300);
            }};
}

} // namespace

Goal first_dynamo()
{
    return {"the first dynamo", [](pilot::Pilot& p) {
                const auto begun = [] { return rt::first<frank_control>() && rt::first<frank_control>()->started; };
                if (!p.wait_until("the start of the fight", begun, 300)) return false;
                frank_generator* g = rt::first<frank_generator>();
                if (!g) return true;
                const rt::Ref<frank_generator> handle(g);
                if (!p.strike("the first dynamo", *g, [&] { return !handle.get(); })) return false;
                p.step(120);
                return true;
            }};
}

Route frank_intro(bool everything)
{
    Route r;
    r.push_back(dynamo("the roof's dynamo", 560, 160, 880)); // its field bars the roof walk at 880
    if (everything) r.push_back(silver(7));                  // on the raised leads
    // The gold on the roof walk's far chimneys, up by the hatch.
    if (everything) r.push_back(hunting_ground("the roof walk's east end", {1856, 160, 1984, 208}));
    r.push_back(door("mansionf_door1_1")); // down the hatch into the machine hall
    if (everything) {
        // The gold about the shaft's scaffolding, behind the hall's field.
        r.push_back(dynamo("the hall's dynamo", 480, 624));
        r.push_back(hunting_ground("the turbine shaft", {960, 624, 1040, 672}));
        // The test chamber, opened with the four batteries; its fight leads on past the generator room.
        r.push_back(batteries());
        r.push_back(door("mansionf_door_elite"));
        return r;
    }
    r.push_back(dynamo("the hall's dynamo", 480, 624));
    r.push_back(dynamo("the shaft's dynamo", 840, 384)); // atop the scaffolding; its field shuts the alcove
    r.push_back(door("mansionf_door_2"));
    r.push_back(trigger("frank_event_intro"));
    r.push_back(until(
        "the awakening", [] { return rt::world().room().name() != "room_frank_intro"; }, 1800));
    return r;
}

Route frank(bool)
{
    Route r;
    r.push_back(prototype());
    r.push_back(until(
        "the corpse's last throes", [] { return door_open("mansionf_door_exit"); }, 1200));
    r.push_back(door("mansionf_door_exit"));
    return r;
}

Route frank_elite(bool)
{
    Route r;
    r.push_back(prototype());
    // The soul gathers out of sparks over the arena before it can be taken.
    r.push_back(until("the soul", [] {
        const bonus_soul* soul = rt::first<bonus_soul>();
        return (soul && soul->active) || door_open("mansionf_door_exit");
    }));
    r.push_back({"the soul", [](pilot::Pilot& p) { return !rt::exists<bonus_soul>() || take("bonus_soul").reach(p); }});
    r.push_back(until(
        "the way out", [] { return door_open("mansionf_door_exit"); }, 600));
    r.push_back(door("mansionf_door_exit"));
    return r;
}

} // namespace mission::routes
