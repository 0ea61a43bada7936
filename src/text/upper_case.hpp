// Capitals for the boss banners: Latin with its accented letters, Cyrillic, and the Turkish dotted and dotless i.
#pragma once
#include <string>
#include <string_view>

namespace txt {
std::string upper_case(std::string_view text, int language);
/// Code points back to UTF-8.
std::string encode_utf8(std::u32string_view text);
} // namespace txt
