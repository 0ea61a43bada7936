// The game's own scenes under the clock (mirkhold-bench scenes ...).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace drive {
class Harness;
}

namespace bench {

/// A room entered as a run enters it, and the level event whose trigger the hero is put into, or "boss" for the
/// room's boss fight (none: the room as it stands).
struct Scene {
    std::string room;
    std::string event;
    std::string hero = "hunter";
    int mission = 0; // a run of this mission is under way (0: none, as in the hub and the training rooms)
};

struct Options {
    bool wake_only = false;           // each scene is woken and left there: nothing is measured
    std::filesystem::path shots = {}; // a picture of each scene as it wakes and half-way through its play, here
};

/// Starts the game headless as a run of the scene's mission with its hero, and enters its room as the run does;
/// the milliseconds the entry took, or nothing when the room is not baked or would not be entered.
std::optional<double> enter_scene_room(drive::Harness& h, const Scene& scene);

/// Scenes from the command line: `ROOM` is the room as it stands, once for each kind of event in it and its boss
/// fight (`ROOM:boss`) if it has one, `ROOM:EVENT` one event, `missionN` every room of mission N in its order,
/// `all` every baked room.
std::vector<Scene> scenes_from(const std::vector<std::string>& words, const std::string& hero, int mission);
/// The rooms a plain `mirkhold-bench scenes` plays: the first mission's, then the largest of the rest.
std::vector<std::string> default_scenes();
/// Plays and times each scene and prints a row for it (or only wakes it); 1 when any scene did not wake (or could
/// not be entered), so that a scene that cannot wake is never taken for measured.
int run_scenes(const std::vector<Scene>& scenes, const Options& options = {});

} // namespace bench
