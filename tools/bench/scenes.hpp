// The game's own scenes under the clock (mirkhold-bench scenes ...).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace drive {
class Harness;
}

namespace bench {

/// A room entered as a run enters it, and the level event whose trigger the hero is put into (none: the room as
/// it stands).
struct Scene {
    std::string room;
    std::string event;
    std::string hero = "hunter";
    int mission = 0; // a run of this mission is under way (0: none, as in the hub and the training rooms)
};

/// Starts the game headless as a run of the scene's mission with its hero, and enters its room as the run does;
/// the milliseconds the entry took, or nothing when the room is not baked or would not be entered.
std::optional<double> enter_scene_room(drive::Harness& h, const Scene& scene);

/// Scenes from the command line: `ROOM` is the room as it stands and once for each kind of event in it,
/// `ROOM:EVENT` one event, `all` every baked room.
std::vector<Scene> scenes_from(const std::vector<std::string>& words, const std::string& hero, int mission);
/// The rooms a plain `mirkhold-bench scenes` plays: the first mission's, then the largest of the rest.
std::vector<std::string> default_scenes();
/// Plays and times each scene and prints a row for it.
int run_scenes(const std::vector<Scene>& scenes);

} // namespace bench
