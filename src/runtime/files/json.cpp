/*
 * Parses and writes JSON, reporting bad text or an unexpected shape as an empty optional.
 */
#include "runtime/files/json.hpp"

namespace rt {

std::optional<Json> parse_json(std::string_view text)
{
    // The last argument turns exceptions off; a syntax error then yields a discarded value, which
    // is tested next.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string json_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<std::vector<double>> json_numbers(const Json& object, std::string_view key, double otherwise)
{
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return std::nullopt;
    std::vector<double> numbers;
    numbers.reserve(it->size());
    // An unusable entry is replaced, not skipped, so later numbers keep their positions: [1, "x",
    // 3] with `otherwise` 0 gives 1, 0, 3.
    for (const Json& entry : *it) numbers.push_back(entry.is_number() ? entry.get<double>() : otherwise);
    return numbers;
}

std::optional<double> json_number(const Json& object, std::string_view key)
{
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

} // namespace rt
