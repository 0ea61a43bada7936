// Base64 with the standard alphabet, padded with "=" to a multiple of four characters.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rt {

std::string base64_encode(std::string_view bytes);
/// Empty for text that is not Base64 (a foreign character, a misplaced "=", a stray last character).
/// Missing padding is accepted.
std::optional<std::string> base64_decode(std::string_view text);

} // namespace rt
