// The two ways in to the town's bosses. The park: down through gate 1 to the west garden, past the leaf pile that
// goes to gate 2 and lifts its fog, into the rose garden, down through gate 3 and over the south lawn through
// gate 5 to the bandstand, where he walks up to the creature peering from the leaves until it ducks away and the
// fog over the way out lifts; the way that takes everything first goes through gate 4 to the sunken walk's silver
// and back up its gate 1. The waterway: along the quay street and down the terrace onto the gantry, where
// the heads eat the cultists, down into the sluice pocket for its lever and its chase, past the side head on the
// rafts, the landing's lever and the last chase, until he is walked out to the kraken.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/town/kraken/kraken.hpp"
#include "content/town/levels/creature_intro.hpp"
#include "content/town/levels/kraken_intro.hpp"
#include "content/town/street_pieces.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {
/// Through the door of that class on the hero's own floor (a gate the park has twice).
Goal door_on_floor(const std::string& class_name)
{
    return {class_name,
            [class_name](pilot::Pilot& p) {
                const player* h = p.hero();
                rt::Instance* found = nullptr;
                if (h)
                    rt::world().each(rt::Class::find(class_name), [&](rt::Instance& d) {
                        if (!found || std::abs(d.y - h->y) < std::abs(found->y - h->y)) found = &d;
                    });
                if (!found) {
                    p.note_failure("no door called " + class_name);
                    return false;
                }
                return p.enter(class_name, *found);
            },
            true};
}

/// The door of that class can be used: the fog over it has gone.
bool usable(const char* class_name)
{
    const auto* d = static_cast<const exit_door*>(rt::Class::find(class_name).first());
    return d && d->active;
}

/// The side head that shuts the hero in on the rafts: its one soft part is the eye it opens on its back when
/// he stands behind it, so he gets behind it (over its water, wherever its lunges have taken it) and strikes
/// the eye while it is open, until the head has sunk and the way on opens.
Goal side_head()
{
    return {"the side head", [](pilot::Pilot& p) {
                const auto over = [] { return !rt::exists<kraken_intro_side_head>(); };
                const int end = p.steps_taken() + 20000;
                while (!over() && p.steps_taken() < end) {
                    const kraken_head_side* head = rt::first<kraken_head_side>();
                    if (!head || !p.hero()) {
                        p.step();
                        continue;
                    }
                    if (rt::exists<kraken_eye_side>()) {
                        // It stands lower than a gunner's shot: he goes up to it for the butt.
                        p.options().foe = rt::Class::of<kraken_eye_side>();
                        p.options().close_in_low = true;
                        p.wait_until(
                            "the side head's eye", [&] { return over() || !rt::exists<kraken_eye_side>(); }, 900);
                        p.options().foe = {};
                        p.options().close_in_low = false;
                        continue;
                    }
                    const int behind = static_cast<int>(head->x - 40 * head->facing());
                    if (!p.stand("behind the side head", {behind - 12, 416, behind + 12, 449})) p.step(10);
                    p.wait_until(
                        "the side head's eye opening", [&] { return over() || rt::exists<kraken_eye_side>(); }, 120);
                }
                return over();
            }};
}

/// The gate nearest to (x, y) stands open.
bool gate_open_at(double x, double y)
{
    const auto* g = static_cast<const gate_piece*>(rt::world().nearest(rt::Class::find("gate"), x, y));
    return g && g->active;
}
} // namespace

Route creature_intro(bool everything)
{
    Route r;
    if (everything) r.push_back(silver(10));     // over the upper path
    r.push_back(door_on_floor("streetc_door1")); // off the upper path, down to the west garden
    r.push_back(trigger("park_leaf_guide"));
    r.push_back(stand("past the leaf pile", {320, 400, 400, 448}));
    r.push_back(until(
        "the fog over gate 2", [] { return usable("streetc_door2"); }, 1200));
    r.push_back(door("streetc_door2"));
    if (everything) {
        // Gate 4 to the sunken walk's silver, and back up its gate 1 to the west garden and through gate 2 again.
        r.push_back(door("streetc_door4"));
        r.push_back(silver(11));
        r.push_back(door_on_floor("streetc_door1"));
        r.push_back(door("streetc_door2"));
    }
    r.push_back(door("streetc_door3")); // wherever the swap has put it, it leads to the south lawn
    r.push_back(door("streetc_door5"));
    // Up to the creature in the leaves, close enough that it sees him and ducks away.
    r.push_back(stand("by the creature", {1576, 640, 1624, 704}));
    r.push_back(until(
        "the fog over the way out", [] { return usable("creature_intro_door_exit"); }, 900));
    r.push_back(door("creature_intro_door_exit"));
    return r;
}

Route creature_intro_lamps()
{
    Route r;
    r.push_back(door_on_floor("streetc_door1"));
    r.push_back(trigger("park_leaf_guide"));
    r.push_back(stand("past the leaf pile", {320, 400, 400, 448}));
    r.push_back(until(
        "the fog over gate 2", [] { return usable("streetc_door2"); }, 1200));
    r.push_back(door("streetc_door2"));
    r.push_back({"the ghost lamps",
                 [](pilot::Pilot& p) { return use_slots(p, "a ghost lamp", rt::Class::of<street_ghost_lamp>()); }});
    r.push_back(until(
        "the ritual's end", [] { return usable("door_exit1"); }, 600));
    r.push_back(door("door_exit1"));
    return r;
}

Route kraken_intro()
{
    Route r;
    r.push_back(trigger("kraken_intro_feast"));
    r.push_back(until(
        "the feast", [] { return !rt::exists<kraken_intro_feast>(); }, 3000));
    r.push_back(strike("streetk_lever1"));
    r.push_back(until(
        "the sluice gate", [] { return gate_open_at(416, 432); }, 6000));
    r.push_back(trigger("kraken_intro_pocket_chase"));
    // Clear of the side head's trigger, which shuts the gate behind him only once he has left it.
    r.push_back(stand("out on the rafts", {478, 416, 494, 448}));
    r.push_back(until(
        "the side head rising", [] { return rt::exists<kraken_head_side>(); }, 600));
    r.push_back(sweep("the tentacles left on the rafts"));
    r.push_back(side_head());
    r.push_back(strike("streetk_lever2"));
    r.push_back(until(
        "the last gate", [] { return gate_open_at(1424, 432); }, 6000));
    r.push_back(trigger("kraken_intro_last_chase")); // from there he is walked out to the kraken
    return r;
}

} // namespace mission::routes
