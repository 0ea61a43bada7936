// The 35 achievements and the one routine that unlocks them on every storefront that is ready for them.
#pragma once
#include <string_view>

namespace core {

constexpr int achievement_count = 35;

/// The id sent to the services for achievement 1 to 35; empty text for any other number.
std::string_view achievement_id(int number);

/// Unlocks an achievement on every service whose flag is set. Asking again for one already unlocked is harmless.
void steam_achievement_check(int number);

/// The debug log, where every storefront line goes. Never give it a token or a code.
void debug_log(std::string_view line);

} // namespace core
