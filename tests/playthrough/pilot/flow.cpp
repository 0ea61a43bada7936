#include "flow.hpp"

#include "combat/player.hpp"
#include "runtime/world.hpp"
#include "ui/pause.hpp"
#include "world/deadly_hazards.hpp"

#include <fmt/format.h>

namespace flow {
namespace {

struct pause* menu() { return rt::first<struct pause>(); }

} // namespace

bool pause_choose(pilot::Pilot& p, const std::string& button)
{
    p.let_go();
    if (!menu()) {
        p.tap("escape", 3);
        if (!menu()) {
            p.note_failure(fmt::format("in {}: the pause menu does not open", p.room()));
            return false;
        }
    }
    p.step(20); // the menu takes no input at first
    for (int i = 0; i < 12 && menu() && menu()->selected_class() != button; ++i) p.tap("down", 6);
    if (!menu() || menu()->selected_class() != button) {
        p.note_failure(fmt::format("in {}: no button {} in the pause menu", p.room(), button));
        return false;
    }
    p.tap("enter", 1);
    return true;
}

bool die(pilot::Pilot& p)
{
    p.options().refill_health = false;
    p.options().fight = false;
    auto dead = [] { return menu() != nullptr; };
    bool gone = false;
    if (deadly_hazard* pit = rt::first<deadly_hazard>()) {
        // To its brink (no way the navigator plans goes into it), then on over the edge.
        const rt::Box b = pit->box();
        const double middle = (b.left + b.right) / 2.0;
        if (p.stand("the brink of a deadly floor", {b.left - 24, b.top - 96, b.right + 24, b.bottom})) {
            for (int i = 0; i < 600 && !dead(); ++i) {
                const player* hero = the_hero();
                p.hold_keys({static_cast<signed char>(hero && hero->x > middle ? -1 : 1), false, false});
                p.step();
            }
            p.let_go();
        }
        gone = dead();
    } else {
        gone = p.wait_until("a death among the monsters", dead, 7200);
    }
    p.options().refill_health = true;
    p.options().fight = true;
    return gone;
}

bool restart(pilot::Pilot& p)
{
    if (!pause_choose(p, "button_pause_cp_restart")) return false;
    for (int i = 0; i < 600 && (menu() || !the_hero() || player::paused()); ++i) p.step();
    p.step(30);
    return the_hero() != nullptr && !menu();
}

} // namespace flow
