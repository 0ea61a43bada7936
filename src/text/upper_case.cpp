/*
 * Decodes UTF-8 to code points, maps each by itself and encodes the result again. One code point
 * gives exactly one, so a letter such as the German sharp s, whose usual capital is two letters,
 * stays as it is.
 */
#include "text/upper_case.hpp"

#include "runtime/gfx/text.hpp"
#include "text/language_files.hpp"

namespace txt {

namespace {

char32_t upper(char32_t c, bool turkish)
{
    // Must come before the a-z range, which would turn i into a plain I.
    if (turkish && c == U'i') return U'\u0130';
    if (turkish && c == U'\u0131') return U'I';
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xf7 is the division sign, not a letter. The capital of 0xff lies outside this block, hence
    // the next line.
    if (c >= 0xe0 && c <= 0xfe && c != 0xf7) return c - 32;
    if (c == 0xff) return 0x178;
    if (c >= 0x100 && c <= 0x17f && c != 0x131 && c != 0x138 && c != 0x149) {
        // Pairs: even capital, odd small, except 0x139-0x148 and 0x179-0x17e, where the capital is odd.
        bool odd_capitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e);
        // 0x151 is odd and becomes 0x150; 0x13a, in an odd-capital range, is even and becomes
        // 0x139.
        bool small = odd_capitals ? (c % 2 == 0) : (c % 2 == 1);
        return small ? c - 1 : c;
    }
    if (c >= 0x430 && c <= 0x44f) return c - 32;
    // 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45f) return c - 80;
    if (c >= 0x460 && c <= 0x4ff && c % 2 == 1) return c - 1;
    return c;
}

} // namespace

std::string encode_utf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // 0x401 gives the bytes 0xd0 0x81.
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

std::string upper_case(std::string_view text, int language)
{
    std::u32string cps = rt::decode_utf8(text);
    for (char32_t& c : cps) c = upper(c, language == turkish);
    return encode_utf8(cps);
}

} // namespace txt
