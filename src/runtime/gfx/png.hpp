// Reading the indexed PNGs the bakers write.
#pragma once
#include "runtime/gfx/picture.hpp"

#include <filesystem>

namespace rt {

/// An indexed PNG whose indices are the picture's colours (0-15) or clear (255). Throws std::runtime_error naming
/// the file and what is wrong with it.
Image read_indexed_png(const std::filesystem::path& file);

} // namespace rt
