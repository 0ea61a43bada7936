// Holds on the run. A scene, an intro, a pose or a window that takes the hero out of play holds the run while it
// lasts: a marker stands in the room, and while any stands the run timer stops, the HUD greys it and scenes wait.
// A hold is a handle owned by its holder, who ends it; ending one never ends another's.
//
//     struct frank_intro : rt::Instance {
//         Hold hold;                      // a field of the holder, copied with it by a snapshot
//     };
//     hold.take(Hold::still, *this);      // the hero stands still until the scene is done
//     hold.end();
//
// A hold is one of three kinds. `still` also freezes the hero (`player_pause`); `timer_only` leaves him his controls,
// for the scenes that walk him or wait for him to walk somewhere; `sheltered` freezes him and lets nothing hurt him
// while it stands, for a view that goes away from him while the room and its monsters go on. Level events and scenes
// have one already
// (`event_chain::hold`), taken with `hold_hero()`.
#pragma once
#include "runtime/instance.hpp"

/// The marker of a hold. A marker made on its own (by a room or a test) is still and has no holder.
struct player_pause_marker : rt::Instance {
    bool still = true;      // the hero is frozen while it stands
    bool sheltered = false; // and nothing hurts him
    rt::Ref<> holder;       // who ends it; none when it was made on its own
    bool removed = false;
    void on_create() override;
    void on_begin_step() override;
    void on_draw() override {}
    void on_clean_up() override;
};

struct Hold {
    enum Kind { timer_only, still, sheltered };

    rt::Ref<player_pause_marker> marker;

    /// Holds the run, in `holder`'s position and layer, unless this handle holds it already.
    void take(Kind kind, const rt::Instance& holder);
    /// Ends this hold; the others stand.
    void end();
    bool held() const { return marker.get() != nullptr; }
    /// Gives the hold to `next`, owned from now on by `holder`, who ends it. When `next` holds already this one
    /// simply ends.
    void pass_to(Hold& next, const rt::Instance& holder);
};

namespace core {
/// Whether anything holds the run.
bool run_held();
/// Whether a still hold stands, which keeps the hero frozen whatever else lets him go.
bool hero_held_still();
/// Whether a sheltered hold stands, under which the hero cannot be hurt.
bool hero_sheltered();
/// Ends the holds that no one owns: markers made on their own, and those whose holder went without ending them.
void end_loose_holds();
} // namespace core
