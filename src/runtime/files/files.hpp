// Files of the per-user folder: the settings, the save slots and their side files. Every name is relative to
// that folder and can never leave it. Every write replaces the old file whole or not at all: a failed write
// keeps the old file, logs the cause and returns false.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Set once at start (a test sets its own); the folder is created when missing. False when it cannot be, and the
/// folder stays as it was. Until one is set there is none: nothing is read or written, never in the working folder.
bool set_user_folder(const std::filesystem::path& folder);
/// The folder; empty when none is set.
const std::filesystem::path& user_folder();

/// The full path of a name in the user folder; empty when there is no folder, and for a name that is empty,
/// absolute, or climbs out with "..".
std::optional<std::filesystem::path> user_path(std::string_view name);

bool file_exists(std::string_view name);
/// True when the file is gone afterwards (also when it never existed).
bool delete_file(std::string_view name);

std::optional<std::string> read_text(std::string_view name);
std::optional<std::vector<std::uint8_t>> read_bytes(std::string_view name);
/// How long a written file must last. Every write replaces the old file whole (a reader sees the old or the new,
/// never a part); a file `kept` has also reached the disk when the write returns, while one written `for_now`
/// (a note read back a step later) may be lost with the machine.
enum class Lasting { kept, for_now };

bool write_text(std::string_view name, std::string_view text, Lasting lasting = Lasting::kept);
bool write_bytes(std::string_view name, std::span<const std::uint8_t> bytes, Lasting lasting = Lasting::kept);

} // namespace rt
