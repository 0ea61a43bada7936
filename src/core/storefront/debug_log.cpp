#include "core/storefront/achievements.hpp"

#include <cstdio>
#include <string>

namespace core {
// Waits for the runtime's log.
void debug_log(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }
} // namespace core
