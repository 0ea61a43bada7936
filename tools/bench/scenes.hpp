// The game's own scenes under the clock (mirkhold-bench scenes ...).
#pragma once
#include <string>
#include <vector>

namespace bench {

/// A room entered as a run enters it, and the level event whose trigger the hero is put into (none: the room as
/// it stands).
struct Scene {
    std::string room;
    std::string event;
    std::string hero = "hunter";
    int mission = 0; // a run of this mission is under way (0: none, as in the hub and the training rooms)
};

/// Scenes from the command line: `ROOM` is the room as it stands and once for each kind of event in it,
/// `ROOM:EVENT` one event, `all` every baked room.
std::vector<Scene> scenes_from(const std::vector<std::string>& words, const std::string& hero, int mission);
/// The rooms a plain `mirkhold-bench scenes` plays: the first mission's, then the largest of the rest.
std::vector<std::string> default_scenes();
/// Plays and times each scene and prints a row for it.
int run_scenes(const std::vector<Scene>& scenes);

} // namespace bench
