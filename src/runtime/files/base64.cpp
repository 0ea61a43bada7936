/*
 * Converts bytes to Base64 text and back by regrouping bits, eight at a time on one side and six
 * on the other. The decoder's table is computed at compile time from the encoder's alphabet, so
 * the two always agree.
 */
#include "runtime/files/base64.hpp"

#include <array>
#include <cstdint>

namespace rt {

namespace {
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> make_values()
{
    std::array<std::int8_t, 256> values{};
    // -1 marks a character outside the alphabet; 0 cannot, being the value of "A".
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr std::array<std::int8_t, 256> values = make_values();
} // namespace

std::string base64_encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16 | static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                          static_cast<std::uint8_t>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += alphabet[n >> shift & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes remain, and the missing low bits count as zero. The single byte "M"
        // (77) gives the values 19 and 16, hence "TQ==".
        std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        out += alphabet[n >> 18 & 63];
        out += alphabet[n >> 12 & 63];
        out += rest == 2 ? alphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> base64_decode(std::string_view text)
{
    std::size_t end = text.size();
    for (int pad = 0; pad < 2 && end > 0 && text[end - 1] == '='; ++pad) --end;
    if (end < text.size() && text.size() % 4 != 0) return std::nullopt; // padding only ever completes a quartet
    // A lone last character carries six bits, too few for a byte.
    if (end % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(end / 4 * 3 + 2);
    std::uint32_t n = 0;
    int bits = 0;
    for (std::size_t i = 0; i < end; ++i) {
        int v = values[static_cast<unsigned char>(text[i])];
        if (v < 0) return std::nullopt;
        // Bits already written are never cleared: they drift off the top of the unsigned word, and
        // the mask below picks out the current eight. At the end, two or four spare bits may
        // remain and are dropped.
        n = n << 6 | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(n >> bits & 255);
        }
    }
    return out;
}

} // namespace rt
