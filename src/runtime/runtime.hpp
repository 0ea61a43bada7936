// Starting the runtime: the data is loaded and the step's services are wired in. The game and the headless
// driver both come through here, so that they run the same world.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace rt {

struct RuntimeOptions {
    std::filesystem::path data_dir; // empty: found beside the program
    std::uint64_t seed = 0;         // 0: from the clock (the game); tests and scripts give one
};

/// Code that cannot start as it is linked: the message names what is wrong and where.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Refuses, with a StartError naming both places of each, code registered twice for one key (see
/// `registry_conflicts`); then loads every sprite, font, sound, track and room map, throwing DataError naming
/// the file and the cause.
void start_runtime(const RuntimeOptions& options);
/// Stops sounds and forgets particles; the world is left to its owner.
void stop_runtime();

} // namespace rt
