// JSON text in and out without exceptions, and the shape the save files use: an object of number lists.
#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using Json = nlohmann::json;

/// Empty for text that is not JSON.
std::optional<Json> parse_json(std::string_view text);
/// Compact text; strings that are not valid UTF-8 are mended rather than thrown on.
std::string json_text(const Json& value);

/// The numbers of a list under a key; empty when the key is missing or its value is not a list. Entries that
/// are not numbers read as `otherwise`.
std::optional<std::vector<double>> json_numbers(const Json& object, std::string_view key, double otherwise = 0);
std::optional<double> json_number(const Json& object, std::string_view key);

} // namespace rt
