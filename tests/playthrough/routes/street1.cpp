// The first street of the drowned town: through the corner house onto the main street, its ambush, down into the
// mage yard and its arena, the underpass and the tannery, up onto the rooftops, down into the chapel for the
// worship, and on down the street to the flood.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "content/town/levels/street1_ambushes.hpp"
#include "content/town/levels/street1_mage_arena.hpp"
#include "content/town/levels/street1_worship.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

namespace mission::routes {

using namespace route;

Route street1(bool everything)
{
    Route r;
    if (everything) {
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
    }
    r.push_back(stand("the underpass", {2960, 1920, 3100, 2096}));
    r.push_back(door("street1_door9_1")); // up from the tannery onto the rooftops
    if (everything) r.push_back(silver(7));
    r.push_back(door("street1_door10_2")); // down into the chapel
    // The town's rats run under a gunner's line of fire: in the chapel he walks up to them for the butt.
    r.push_back(close_in_low("the rats under his shot", true));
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
    r.push_back(until(
        "the worship", [] { return !rt::exists<street1_worship>(); }, 24000));
    r.push_back(close_in_low("back to his usual aim", false));
    r.push_back(door("street1_door_exit"));
    return r;
}

} // namespace mission::routes
