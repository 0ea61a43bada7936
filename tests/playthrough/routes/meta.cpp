// The way down to the growth and its fight: the sump hall's basins leapt under the claws, the shaft's tanks
// broken so that its flesh plugs give way, and the fight itself: the tanks, the face, the bare head, again and
// again until the head falls and the mission fades to its victory.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/toxic/levels/meta_intro.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "heroes/gunner/gunner.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <functional>
#include <string_view>

namespace mission::routes {

using namespace route;

namespace {

bool in_room(const char* name) { return rt::world().room().name() == name; }

constexpr double arena_middle = 192; // the fight's middle column, where the face grows

/// The hero as a gunner, or none.
const gunner* the_gunner(pilot::Pilot& p)
{
    const player* h = p.hero();
    return h && h->is<gunner>() ? static_cast<const gunner*>(h) : nullptr;
}

/// A gunner's magazine filled before he fires again: the hunter loads a shell at a time and a shot throws the
/// loading away. Utility skips the wait before it fills.
void fill_magazine(pilot::Pilot& p)
{
    for (int i = 0; i < 20 && in_room("room_meta"); ++i) {
        const gunner* gun = the_gunner(p);
        if (!gun || gun->rifle_bullets >= gun->rifle_bullets_max) return;
        p.let_go();
        p.tap("v", 29);
    }
}

/// The nearest instance of T within a screen of the hero, or none.
template <class T> T* near_hero(pilot::Pilot& p, double reach = 300)
{
    const player* hero = p.hero();
    T* best = nullptr;
    double best_d = reach;
    rt::each<T>([&](T& t) {
        const double d = hero ? std::hypot(t.x - hero->x, t.y - hero->y) : 0;
        if (d < best_d) best = &t, best_d = d;
    });
    return best;
}

/// One floor of the shaft: the tanks that stand in view of it broken first (so that its plug heals no more and
/// takes four times the damage), then the plug struck until it falls apart under him.
Goal shaft_floor(const std::string& name, double floor_y)
{
    return {name, [floor_y, name](pilot::Pilot& p) {
                const auto tank_in_view = [floor_y] {
                    toxicm_container* found = nullptr;
                    rt::each<toxicm_container>([&](toxicm_container& t) {
                        if (!found && t.x > 3000 && std::abs(t.y - floor_y) < 96) found = &t;
                    });
                    return found;
                };
                for (int tanks = 0; tanks < 4; ++tanks) {
                    toxicm_container* tank = tank_in_view();
                    if (!tank) break;
                    const rt::Ref<toxicm_container> t(tank);
                    if (!p.strike(name + "'s tank", *tank, [&] { return !t.get(); })) return false;
                }
                toxicm_platform* plug = rt::nearest<toxicm_platform>(3264, floor_y);
                if (!plug || std::abs(plug->y - floor_y) > 8) return true;
                const rt::Ref<toxicm_platform> handle(plug);
                return p.strike(name + "'s plug", *plug, [&] {
                    const player* hero = p.hero();
                    return !handle.get() || (hero && hero->y > floor_y + 16);
                });
            }};
}

/// The fight: whatever of the growth can be struck now: the bare head first, else the tanks that heal the
/// face, else the face. Until the room changes to the victory (or, given `enough`, until that holds).
Goal the_growth(std::function<bool()> enough = {})
{
    return {"the growth", [enough](pilot::Pilot& p) {
                const auto opening = [&p]() -> rt::Instance* {
                    meta_head* head = rt::first<meta_head>();
                    meta_face* face = rt::first<meta_face>();
                    meta_container_full* tank = near_hero<meta_container_full>(p, 400);
                    if (head && !head->parked() && head->armor <= 0) return head;
                    const bool face_open = face && !face->unbreakable;
                    if (face_open && face->hp <= face->hp_max / 2) return face; // finish it before it heals
                    if (tank && !tank->unbreakable) return tank; // every tank: while one is full the face heals
                    if (face_open) return face;
                    return nullptr;
                };
                const int limit = p.steps_taken() + 150000; // some forty minutes of play
                while (in_room("room_meta") && p.steps_taken() < limit) {
                    if (enough && enough()) break;
                    rt::Instance* target = opening();
                    if (!target) {
                        p.options().foe = {};
                        if (!p.wait_until(
                                "an opening", [&] { return !in_room("room_meta") || opening(); }, 1800))
                            return false;
                        continue;
                    }
                    const rt::Ref<> handle(target);
                    p.options().foe = target->cls();
                    // A rifle shot stops at the first thing it meets: at a tank on the face's side of it the
                    // face takes the rounds. A gunner shoots a tank from its far side, toward the middle.
                    const std::string_view kind = p.hero() ? p.hero()->pose_kind() : "";
                    if (target->is<meta_container_full>() && (kind == "hunter" || kind == "cowgirl")) {
                        const rt::Box b = target->box();
                        const bool west = target->x < arena_middle;
                        const int mid = b.top + b.height() / 2;
                        if (!p.stand("the tank's far side", west ? rt::Box{b.left - 32, mid, b.left - 4, b.bottom}
                                                                 : rt::Box{b.right + 4, mid, b.right + 32, b.bottom}))
                            continue;
                    }
                    fill_magazine(p);
                    const int until_step = p.steps_taken() + 240;
                    p.strike("the growth", *target, [&] {
                        rt::Instance* t = handle.get();
                        const meta_head* h = rt::first<meta_head>();
                        const gunner* gun = the_gunner(p);
                        return !t || !in_room("room_meta") || p.steps_taken() > until_step || (enough && enough()) ||
                               (gun && gun->rifle_bullets <= 0) || (t == h && (h->parked() || h->armor > 0));
                    });
                }
                p.options().foe = {};
                if (enough) return enough();
                if (in_room("room_meta")) p.note_failure("in room_meta: the growth still stands after forty minutes");
                return !in_room("room_meta");
            }};
}

} // namespace

Goal growth_bared()
{
    return the_growth([] { return rt::exists<meta_face_dead>() || rt::exists<meta_face_appear>(); });
}

Route meta_intro(bool everything)
{
    Route r;
    if (everything) {
        r.push_back(silver(21)); // up on the loading bank's gantry
        r.push_back(hunting_ground("the loading bank", {1560, 128, 1620, 160}));
    }
    r.push_back(door("toxicm_door1_1"));
    r.push_back(shaft_floor("the shaft's first floor", 224));
    r.push_back(shaft_floor("the shaft's second floor", 432));
    r.push_back(door("toxicm_door2"));
    return r;
}

Route meta(bool)
{
    Route r;
    r.push_back(the_growth());
    return r;
}

} // namespace mission::routes
