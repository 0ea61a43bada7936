// The first street of the drowned town: through the corner house onto the main street, its ambush, down into the
// mage yard and its arena, the underpass and the tannery, up onto the rooftops, down into the chapel for the
// worship, and on down the street to the flood. The way that takes everything also hunts the sewers' walk, the
// far house's ground floor, the lofts, the yard by its broken floor and the rooftops' east end, and after the
// worship goes down the chapel street into the tannery's back room for its ambush.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/levels/street1_ambushes.hpp"
#include "content/town/levels/street1_mage_arena.hpp"
#include "content/town/levels/street1_worship.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

#include <optional>

namespace mission::routes {

using namespace route;

namespace {

// A rat kneeling on one of the chapel's upper sills, or at a sill's end with its nose over the edge, is out of
// reach from the floor and the steps under it: a gunner's shot flies under it from the corbel beside it, a hop
// below, and a blow from under it meets the sill. The sill such a rat kneels on, when he is not up there with it
// already. Up on a sill with one of its own, he fights it there for a while before he goes over to the other
// (else he would go to and fro between the two for good); `stayed_since` is the step he began to.
std::optional<rt::Box> sill_with_a_rat_over_him(const pilot::Pilot& p, int& stayed_since)
{
    constexpr int sill_y = 1488, sill_w = 64, over_the_end = 16, stay = 900;
    const player* hero = p.hero();
    if (!hero) return std::nullopt;
    bool own = false;
    std::optional<rt::Box> other;
    for (const int sill_x : {6304, 6528}) {
        bool kneels = false;
        rt::each<monster>([&](monster& m) {
            const rt::Box b = m.box();
            kneels = kneels || (m.hp > 0 && m.visible && b.bottom >= sill_y - 8 && b.bottom <= sill_y + 2 &&
                                m.x >= sill_x - over_the_end && m.x <= sill_x + sill_w + over_the_end);
        });
        // Up there is anywhere his feet meet it, his middle perhaps a little past its end.
        const bool there = std::abs(hero->box().bottom - sill_y) <= 2 && hero->x >= sill_x - over_the_end &&
                           hero->x <= sill_x + sill_w + over_the_end;
        own = own || (kneels && there);
        if (kneels && !there && !other) other = rt::Box{sill_x, sill_y - 30, sill_x + sill_w, sill_y};
    }
    if (!own) {
        stayed_since = -1;
        return other;
    }
    if (stayed_since < 0) stayed_since = p.steps_taken();
    return p.steps_taken() - stayed_since < stay ? std::nullopt : other;
}

// The worship waited out, fighting all the while; whenever a rat kneels on a sill over his shot, he goes up onto
// that sill and meets it on its own floor.
Goal the_worship(int limit)
{
    return {"the worship", [limit](pilot::Pilot& p) {
                const auto over = [] { return !rt::exists<street1_worship>(); };
                int stayed_since = -1;
                const auto sill = [&] { return sill_with_a_rat_over_him(p, stayed_since); };
                for (int climbs = 0; climbs < 12; ++climbs) {
                    if (!p.wait_until(
                            "the worship", [&] { return over() || sill(); }, limit))
                        return false;
                    if (over()) return true;
                    if (const auto up_there = sill()) {
                        // Up the hop first: the fight that keeps him below is the one he cannot win from there.
                        p.options().fight = false;
                        const bool up = p.stand("onto a rat's sill", *up_there);
                        p.options().fight = true;
                        if (!up) return false;
                    }
                }
                return p.wait_until("the worship", over, limit);
            }};
}

} // namespace

Route street1(bool everything)
{
    Route r;
    // The town's rats run under a gunner's line of fire, and they are awake all over the street: he walks up to
    // them for the butt, and aims low at one at his boots.
    r.push_back(close_in_low("the rats under his shot", true));
    r.push_back(aim_low_underfoot("the rats at his boots", true));
    if (everything) {
        // The worship's sills, where his long hunt meets a rat at either boot.
        r.push_back(underfoot_in_turns("a rat at either boot", true));
        r.push_back(silver(1)); // on the pawnshop's balcony
        r.push_back(door("street1_door13_1"));
        r.push_back(silver(6)); // in the chandler's attic
        r.push_back(door("street1_door13_2"));
    }
    r.push_back(door("street1_door1_1")); // into the corner house
    if (everything) r.push_back(silver(2));
    r.push_back(door("street1_door2_2")); // down to the main street
    if (everything) {
        r.push_back(door("street1_door5_1")); // down into the sewers' west hall
        r.push_back(silver(3));
        r.push_back(hunting_ground("the sewers' upper walk", {300, 1506, 460, 1536}));
        r.push_back(door("street1_door5_2"));
        r.push_back(door("street1_door4_1")); // down into the cellar
        r.push_back(chest(1));
        r.push_back(door("street1_door4_2"));
    }
    r.push_back(trigger("street1_street_ambush"));
    r.push_back(until("the street ambush", [] { return !rt::exists<street1_street_ambush>(); }));
    if (everything) {
        // Up into the two-storey house, across its upper floors, down the far house's open stairwell to the chest
        // behind the ice gate, and back up the ladder its lever lets down.
        r.push_back(door("street1_door7_1"));
        r.push_back(chest(3));
        r.push_back(hunting_ground("the far house's ground floor", {4350, 1522, 4620, 1552}));
        r.push_back(strike("street1_lever_ladder"));
        r.push_back(door("street1_door7_2"));
        r.push_back(silver(4)); // at the main street's east end
    }
    r.push_back(door("street1_door8_1")); // the cellar door into the mage yard
    r.push_back(trigger("street1_mage_arena"));
    r.push_back(until(
        "the mage arena", [] { return !rt::exists<street1_mage_arena>(); }, 12000));
    if (everything) {
        r.push_back(silver(5)); // up in the lofts over the yard
        r.push_back(chest(2));
        // The hunt keeps to the lofts, and then to the yard: a chase by the broken floor would take him down
        // into the underpass, and leave the rest out of reach.
        const rt::Box lofts{2000, 1200, 3830, 1660}, yard{2000, 1200, 3830, 1880};
        r.push_back(hunting_ground("the lower loft's shelf", {2560, 1570, 2688, 1600}, lofts));
        r.push_back(hunting_ground("the grain store's loft", {3400, 1618, 3600, 1648}, lofts));
        // Its far end is hunted from this side of the broken floor, across it.
        r.push_back(hunting_ground("the yard by the broken floor", {2850, 1842, 2930, 1872}, yard));
    }
    r.push_back(stand("the underpass", {2960, 1920, 3100, 2096}));
    r.push_back(door("street1_door9_1")); // up from the tannery onto the rooftops
    if (everything) {
        r.push_back(silver(7));
        r.push_back(hunting_ground("the rooftops' west end", {1880, 514, 2040, 544}));
        r.push_back(hunting_ground("the rooftops' east end", {4900, 514, 5270, 544}));
    }
    r.push_back(door("street1_door10_2")); // down into the chapel
    r.push_back(trigger("street1_worship"));
    // They kneel on the chapel's steps as well as on its floor; the street's own beyond its shut gates are out of
    // reach until the chapel is won.
    r.push_back(until("the worshippers", [] { return !rt::exists<street1_heretic_altar>(); }));
    // The chapel fills in waves, up on its sills as well as on its floor: each is hunted down as it comes.
    const auto wave_or_end = [] { return !rt::exists<street1_worship>() || objects_on_screen<monster>() > 0; };
    for (int i = 0; i < 32; ++i) {
        r.push_back(until("the chapel's next wave", wave_or_end, 3000));
        r.push_back(sweep("the chapel"));
    }
    r.push_back(the_worship(24000));
    if (everything) {
        // Down the chapel street to the back room's door, its ambush, and back up the same door.
        r.push_back(hunting_ground("the chapel street's west end", {6060, 1570, 6200, 1600}));
        r.push_back(door("street1_door11_1"));
        r.push_back(trigger("street1_back_room_ambush"));
        r.push_back(until(
            "the back room's ambush", [] { return !rt::exists<street1_back_room_ambush>(); }, 6000));
        r.push_back(door("street1_door11_2"));
    }
    r.push_back(close_in_low("back to his usual aim", false));
    r.push_back(aim_low_underfoot("back to his usual aim", false));
    r.push_back(underfoot_in_turns("back to his usual aim", false));
    r.push_back(door("street1_door_exit"));
    return r;
}

} // namespace mission::routes
