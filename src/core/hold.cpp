/*
 * A hold is a marker instance in the room plus a handle to it, and the hero's frozen flag follows
 * the still markers. Taking a still or sheltered hold sets the flag; removing such a marker clears
 * it only when no other still one stands.
 */
#include "core/hold.hpp"

#include "core/globals.hpp"
#include "runtime/world.hpp"

#include <vector>

MK_CLASS(player_pause_marker, rt::Instance)

void player_pause_marker::on_create()
{
    if (still) g::player_pause = true;
}

void player_pause_marker::on_begin_step()
{
    // Set again every step, so code elsewhere that clears the flag frees the hero until the next
    // begin step at most.
    if (still) g::player_pause = true;
}

void player_pause_marker::on_clean_up()
{
    // Marked first, so that the check below does not count this marker as still standing.
    removed = true;
    if (!still) return;
    if (!core::hero_held_still()) g::player_pause = false;
}

void Hold::take(Kind kind, const rt::Instance& holder)
{
    if (held()) return;
    const bool was_paused = g::player_pause;
    player_pause_marker* m = rt::create<player_pause_marker>(holder.x, holder.y, holder.layer());
    m->holder = &holder;
    if (kind == timer_only) {
        // Its creation froze the hero as a still marker does; a timer-only hold leaves him as he was.
        m->still = false;
        g::player_pause = was_paused;
    }
    m->sheltered = kind == sheltered;
    marker = m;
}

void Hold::end()
{
    marker.destroy();
    marker.reset();
}

void Hold::pass_to(Hold& next, const rt::Instance& holder)
{
    // Without this test a hold passed to itself would find itself held and end.
    if (&next == this) return;
    if (next.held()) return end();
    next.marker = marker;
    if (player_pause_marker* m = marker.get()) m->holder = &holder;
    marker.reset();
}

namespace core {

bool run_held() { return rt::exists<player_pause_marker>(); }

bool hero_held_still()
{
    bool held = false;
    rt::each<player_pause_marker>([&](player_pause_marker& m) { held = held || (m.still && !m.removed); });
    return held;
}

bool hero_sheltered()
{
    bool sheltered = false;
    rt::each<player_pause_marker>(
        [&](player_pause_marker& m) { sheltered = sheltered || (m.sheltered && !m.removed); });
    return sheltered;
}

void end_loose_holds()
{
    // Gathered first and destroyed after the walk, so the set of markers does not change while it
    // is being visited.
    std::vector<player_pause_marker*> loose;
    rt::each<player_pause_marker>([&](player_pause_marker& m) {
        if (!m.holder.get()) loose.push_back(&m);
    });
    for (player_pause_marker* m : loose) m->destroy();
}

} // namespace core
