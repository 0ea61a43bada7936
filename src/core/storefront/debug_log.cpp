/*
 * Passes each storefront debug line on unchanged to the runtime log.
 */
#include "core/storefront/achievements.hpp"

#include "runtime/files/log.hpp"

namespace core {
void debug_log(std::string_view line) { rt::log_line(line); }
} // namespace core
