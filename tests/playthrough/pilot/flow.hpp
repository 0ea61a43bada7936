// The moves of a run that are not a way through a room: a choice in the pause menu, a death, a restart; and the
// log of the scenes a run sits through, which tells what a restart replays.
#pragma once
#include "pilot.hpp"

#include "runtime/instance.hpp"

#include <set>
#include <string>
#include <vector>

namespace flow {

/// Opens the pause menu with Escape when it is shut, steps its cursor to the button of that class and takes it.
bool pause_choose(pilot::Pilot& p, const std::string& button);
/// Something on show that can kill the hero: a monster about, or a deadly floor.
bool danger_in_sight();
/// The hero dies: unarmed and unhealed, into `into` (a floor that hurts) when given, else into the room's deadly
/// floor when one can be reached, else among its monsters. True once the death menu stands.
bool die(pilot::Pilot& p, const rt::Instance* into = nullptr);
/// From the death menu, back to the checkpoint: true once the hero stands in the room again.
bool restart(pilot::Pilot& p);
class SceneLog;
/// A death in the room `here` (into `into` as `die` says) and the restart, each in a picture named for the room;
/// `scenes`, when given, is told of the death. True once the hero stands in the room again.
bool die_and_restart(pilot::Pilot& p, const std::string& here, SceneLog* scenes = nullptr,
                     const rt::Instance* into = nullptr);
/// The pause menu's Load Quicksave: true once the hero plays on.
bool quick_load(pilot::Pilot& p);
/// A death in the room `here` and the death menu's Load Quicksave, as `die_and_restart` takes its restart.
bool die_and_quick_load(pilot::Pilot& p, const std::string& here, SceneLog* scenes = nullptr);
/// Answers the question window on show (retreat, continue a run) by the keys.
bool answer(pilot::Pilot& p, bool yes);
/// To the room's retreat zone, and away with all that was found: true on the retreat screen.
bool retreat(pilot::Pilot& p);
/// Quits from the pause menu to the main menu, takes slot 1 again and continues the run: true once the hero
/// stands in the room the run was left in.
bool quit_and_continue(pilot::Pilot& p);

/// The scenes the run sits through while the pilot plays (each hold that a pan, a lever's sequence, a cut-scene
/// or an arena's opening takes, by its holder's class and its room), split at a death: what a restart replays;
/// and whether the view kept to the hero through those he could be hurt in.
class SceneLog {
public:
    explicit SceneLog(pilot::Pilot& p);
    ~SceneLog();
    SceneLog(const SceneLog&) = delete;
    SceneLog& operator=(const SceneLog&) = delete;
    /// The hero has died: what begins from now on comes after the restart. A scene whose holder is still about
    /// is the fight he died in, which the restart is meant to give him again.
    void death();
    /// The scenes of `room` that the run sat through before the death and again after it.
    std::vector<std::string> replayed(const std::string& room) const;
    /// The scenes that left the hero his controls, so that he could be hurt, while no part of him was in view
    /// for more than a moment:
    /// each once, as "room: holder's class", with where the hero and the view stood when it first happened.
    const std::vector<std::string>& lost_sight() const { return lost_sight_; }

private:
    struct Scene {
        std::string room, what; // where, and its holder's class
        rt::Ref<> holder;
    };
    void look();
    pilot::Pilot& pilot_;
    std::set<rt::Id> known_; // the holds met so far, by their markers
    std::vector<Scene> before_, after_;
    std::set<std::string> dying_in_, lost_scenes_;
    std::vector<std::string> lost_sight_;
    int unseen_ = 0; // steps on end that such a scene has kept him out of view
    bool dead_ = false;
};

} // namespace flow
