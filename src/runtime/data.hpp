// The game's baked data: found beside the executable, loaded once at start-up.
#pragma once
#include "runtime/room_file.hpp"
#include "runtime/world.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace rt {

/// Missing or damaged game data: the message names the file and the cause.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder "data" beside the running program (or beside its parent folder, for tools and tests in the build).
std::filesystem::path find_data_dir();

/// A room map turned into a plan: tile sets, backdrops and stills by sprite name. Throws DataError when the map
/// names a sprite that has no asset.
RoomPlan room_plan_from_file(const RoomFile& file);

/// Declares every room map in <data>/rooms, to be read when first entered.
void declare_rooms(const std::filesystem::path& data_dir);

} // namespace rt
