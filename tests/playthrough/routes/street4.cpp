// The way through the Subway Tunnel: east along the track bed, down into the refuge past each marked stretch as the
// ghost train's light comes and up again once it has gone; over the flooded cutting and through the station; down
// the hole at the tunnel's end onto the gorgon platform, whose fight opens its west gate; down the strip's shaft
// into the deep halls, east and up into the great hall, whose fight opens the way on. Taking everything, it also
// goes by door 1_1 into the pump works for spot 18, breaks the lock on the door back and takes spot 17 in the
// station's concourse, and comes back the same way.
#include "playthrough/mission.hpp"

#include "combat/player.hpp"
#include "content/town/ghost_train.hpp"
#include "content/town/levels/street4_gorgon_arena.hpp"
#include "content/town/levels/street4_great_arena.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "runtime/world.hpp"

#include <cmath>

namespace mission::routes {

using namespace route;

namespace {

/// Down into the refuge whose mouth opens at x, and crouched there until the train that the stretch before it
/// called has gone by. He runs for it as a player does once the light shows, fighting nothing on the way.
Goal shelter(const std::string& name, int refuge_x)
{
    return {name, [refuge_x](pilot::Pilot& p) {
                const double middle = refuge_x + 24;
                // Nothing is fought on the way down or in the refuge: a blow or a leap at a bat would take him up
                // into the band.
                const bool fought = p.options().fight;
                p.options().fight = false;
                struct Restore {
                    pilot::Pilot& p;
                    bool fought;
                    ~Restore() { p.options().fight = fought; }
                } restore{p, fought};
                double last_x = -1;
                int stuck = 0;
                bool in = false;
                for (int i = 0; i < 600 && !in; ++i) {
                    const player* h = p.hero();
                    if (!h) return false;
                    in = std::abs(h->x - middle) < 18 && h->y > 176 && h->grounded > player::in_air;
                    // Stopped against a step (out of another refuge on the way), he jumps it.
                    stuck = std::abs(h->x - last_x) < 0.5 ? stuck + 1 : 0;
                    last_x = h->x;
                    const auto toward = static_cast<signed char>(h->x < middle ? 1 : -1);
                    // Over the mouth he lets go and drops in, rather than leap it at a run.
                    if (std::abs(h->x - middle) < 16)
                        p.let_go();
                    else
                        p.hold_keys({.dir = toward, .jump = stuck > 3 && stuck < 12});
                    p.step();
                }
                p.let_go();
                if (!in) {
                    p.note_failure("he never got down into the refuge");
                    return false;
                }
                for (int i = 0; i < 1500 && p.hero(); ++i) {
                    const subway_ghost_train* t = rt::first<subway_ghost_train>();
                    if (!t || !t->active) return true;
                    p.step();
                }
                p.note_failure(p.hero() ? "the train never went by" : "the train caught him");
                return false;
            }};
}

/// The gorgon platform's fight, its hives fought as a boss is, up on the wall over the racks: left there they fill
/// the floor with maggots faster than a mage casting from it clears them. The sorceress's bolt flies short of
/// where the pilot would cast from at the high ones: she goes up under each hive and strikes it between spells.
Goal gorgon_platform()
{
    const auto over = [] { return !rt::exists<street4_gorgon_arena>(); };
    const rt::Box arena{5200, 192, 5584, 416};
    const Goal fight = fight_through("the gorgon platform", over, arena, 20000, 0);
    const Goal close_in = with_hives("the gorgon platform", over, arena, 0);
    return {fight.name, [fight, close_in](pilot::Pilot& p) {
                const player* h = p.hero();
                if (h && h->pose_kind() == "sorceress") return close_in.reach(p);
                p.options().foe = rt::Class::of<hive>();
                const bool won = fight.reach(p);
                p.options().foe = {};
                return won;
            }};
}

} // namespace

Route street4(bool everything)
{
    Route r;
    // The tunnel's rats run under a gunner's line of fire: he walks up to them for the butt.
    r.push_back({"the rats under his shot", [](pilot::Pilot& p) {
                     p.options().close_in_low = true;
                     return true;
                 }});
    // He stops short of each marked stretch, fighting what comes at him there, then runs over it for the refuge.
    auto stretch = [&r](const std::string& name, int before_x, int refuge_x) {
        r.push_back(stand("before " + name, {before_x, 146, before_x + 40, 176}));
        r.push_back(shelter(name, refuge_x));
    };
    stretch("the first refuge", 640, 848);
    stretch("the second refuge", 1480, 1712);
    r.push_back(stand("over the cutting", {3040, 146, 3120, 176}));
    stretch("the station's refuge", 3400, 3632);
    stretch("the last refuge", 4436, 4640);
    r.push_back(stand("down on the gorgon platform", {5300, 370, 5500, 400}));
    r.push_back(gorgon_platform());
    r.push_back(stand("down the strip's shaft", {4900, 562, 5000, 592}));
    if (everything) {
        r.push_back(door("street4_door1_1"));
        r.push_back(silver(18));
        r.push_back(strike("door_lock1"));
        r.push_back(door("street4_door2_2"));
        r.push_back(silver(17));
        r.push_back(door("street4_door2_1"));
        r.push_back(door("street4_door1_2"));
    }
    // Up the hall's ladder from its foot, rather than from a leap onto its rungs part-way.
    r.push_back(stand("at the foot of the hall's ladder", {5570, 498, 5596, 528}));
    r.push_back(stand("on the walkway into the great hall", {5616, 370, 5650, 400}));
    r.push_back(trigger("street4_great_arena"));
    // The hall's blood-elite rats climb its tiers to a gunner's boots, under his shot and his butt.
    r.push_back(aim_low_underfoot("rats at his boots", true));
    r.push_back(fight_through(
        "the great hall", [] { return !rt::exists<street4_great_arena>(); }, {5600, 224, 6048, 528}, 30000, 0));
    r.push_back(aim_low_underfoot("past the rats", false));
    r.push_back(stand("past the east gate", {6050, 370, 6070, 400}));
    return r;
}

} // namespace mission::routes
