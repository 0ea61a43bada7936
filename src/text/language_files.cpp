/*
 * Reads the language files and the credits into maps of table, key and text, and keeps them in one
 * store for the whole program. text_files fills that store at its first use unless load_text_files
 * has already done so from another folder. Each file is checked as UTF-8, split into lines and
 * unescaped, and each language is then checked for its required rows. Problems are thrown as
 * rt::DataError, and the store changes only once everything has passed.
 */
#include "text/language_files.hpp"

#include "runtime/data.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace txt {

// The order must match the Language enum, because a slot number picks both the code here and the
// loaded file.
const char* const language_codes[language_count] = {"en",    "ru",    "zh-CN", "uk", "ko", "fr", "de", "es-ES",
                                                    "es-MX", "pt-BR", "zh-TW", "pl", "ja", "it", "tr"};

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, int line, std::string_view why)
{
    throw rt::DataError(fmt::format("{}:{}: {}", file.filename().string(), line, why));
}

/// Length of the UTF-8 sequence at s[i], or 0 when it is broken (overlong, surrogate, beyond U+10FFFF).
std::size_t utf8_length(std::string_view s, std::size_t i)
{
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned c = b(i);
    // The lead byte's high bits give the length: 0xE4 >> 4 is 14, so three bytes. A continuation
    // byte in lead position matches none of the patterns and gives 0.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3f);
    }
    // Smallest code point that needs each length, indexed by the length. The bytes C0 AF decode to
    // 0x2F, which is below 0x80 for two bytes, so they are refused as overlong.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

// On failure returns nothing and puts the reason in `why`; the caller adds the file and line,
// which are not known here.
std::optional<std::string> unescape(std::string_view raw, bool japanese_breaks, std::string& why)
{
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (i + 1 == raw.size()) {
            why = "a backslash ends the text";
            return std::nullopt;
        }
        switch (raw[++i]) {
        case 'n': out += japanese_breaks ? "\n" : "\r\n"; break;
        case 't': out += '\t'; break;
        case 's': out += ' '; break;
        case '\\': out += '\\'; break;
        default: why = fmt::format("unknown escape \\{}", raw[i]); return std::nullopt;
        }
    }
    return out;
}

bool is_key(std::string_view k)
{
    // Digits with at most one dot inside: "12" and "0.3" pass, while "1.", ".3" and "1.2.3" do
    // not. The empty check has to precede front() and back().
    std::size_t dots = 0;
    for (char c : k)
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    return !k.empty() && dots <= 1 && k.front() != '.' && k.back() != '.';
}

std::optional<TextFiles>& loaded()
{
    static std::optional<TextFiles> files;
    return files;
}

} // namespace

TextFile read_text_file(const std::filesystem::path& file, bool japanese_breaks)
{
    // Binary mode keeps the bytes as they are on every platform; the CR of a CR LF ending is
    // removed further down.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw rt::DataError(fmt::format("{}: missing", file.filename().string()));
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();

    TextFile out;
    std::string table;
    int line_number = 0;
    std::size_t start = 0;
    // With <= a last line without a line feed is still read, and a file that ends in one only
    // yields an extra empty line, which is skipped.
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        ++line_number;
        start = end + 1;
        // Runs before comments are skipped, so a broken byte in a comment is refused too.
        for (std::size_t i = 0; i < line.size();) {
            std::size_t n = utf8_length(line, i);
            if (n == 0)
                fail(file, line_number,
                     fmt::format("byte 0x{:02x} is not UTF-8", +static_cast<unsigned char>(line[i])));
            i += n;
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            table = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        // The key ends at the first " =". In "12 = Yes" eq is 2, the space after the sign is at 4
        // and the text starts at 5. "12 =" is accepted as an empty text, though check_language
        // refuses that in a required row.
        std::size_t eq = line.find(" =");
        std::string_view key = eq == std::string_view::npos ? line : line.substr(0, eq);
        if (table.empty() || eq == std::string_view::npos || !is_key(key) ||
            (line.size() > eq + 2 && line[eq + 2] != ' '))
            fail(file, line_number, "not a comment, a [table] or a 'key = text' line");
        std::string_view raw = line.size() > eq + 3 ? line.substr(eq + 3) : std::string_view{};
        std::string why;
        auto text = unescape(raw, japanese_breaks, why);
        if (!text) fail(file, line_number, why);
        // emplace leaves an existing entry alone and reports it through `fresh`, which is how a
        // repeated key is noticed. A table header may appear again, as its entries join the same
        // map.
        auto [at, fresh] = out[table].emplace(std::string(key), *text);
        if (!fresh) fail(file, line_number, fmt::format("{} {} is given twice", table, key));
    }
    return out;
}

std::string entry(const TextFile& file, std::string_view table, std::string_view key)
{
    auto t = file.find(table);
    if (t == file.end()) return {};
    // The inner map has no transparent comparison, unlike the outer one, so its key has to be a
    // std::string.
    auto e = t->second.find(std::string(key));
    return e == t->second.end() ? std::string() : e->second;
}

void check_language(const TextFile& file, std::string_view file_name)
{
    // An empty text counts as missing, like an absent table or key.
    auto need = [&](std::string_view table, const std::string& key) {
        auto t = file.find(table);
        if (t == file.end() || !t->second.contains(key) || t->second.at(key).empty())
            throw rt::DataError(fmt::format("{}: {} row {} is missing", file_name, table, key));
    };
    auto rows = [&](std::string_view table, int first, int last) {
        for (int r = first; r <= last; ++r) need(table, std::to_string(r));
    };
    rows("tutorial_text", 1, 29);
    rows("message_text", 1, 50);
    rows("shop_text", 1, 12);
    rows("menu_text", 1, 72);
    for (int e = 0; e <= 8; ++e) need("char_text", fmt::format("0.{}", e));
    for (int r = 1; r <= 6; ++r)
        for (int e = 1; e <= 4; ++e) need("char_text", fmt::format("{}.{}", r, e));
    rows("item_name", 0, 57);
    need("item_name", "61");
    need("item_name", "65");
    rows("item_property", 0, 60);
    rows("mission_name", 1, 7);
    rows("mission_intro", 1, 7);
    rows("mission_outro", 1, 7);
    // Entry counts by mission, at index m - 1, with keys numbered from 0: mission 1 needs
    // mission_levels 1.0 to 1.6 and mission_bosses 1.0 to 1.2. Another mission needs both arrays
    // and the loop bound extended together.
    static constexpr int levels[] = {7, 6, 10, 10, 3, 1, 1}, bosses[] = {3, 2, 4, 4, 1, 1, 1};
    for (int m = 1; m <= 7; ++m) {
        for (int k = 0; k < levels[m - 1]; ++k) need("mission_levels", fmt::format("{}.{}", m, k));
        for (int k = 0; k < bosses[m - 1]; ++k) need("mission_bosses", fmt::format("{}.{}", m, k));
    }
    const std::string question = entry(file, "message_text", "13");
    for (std::string_view p : {"_mission_name_", "_lvl_name_", "_char_name_"}) {
        // The second search starts one past the first hit, so both none and two or more are
        // refused.
        std::size_t at = question.find(p);
        if (at == std::string::npos || question.find(p, at + 1) != std::string::npos)
            throw rt::DataError(fmt::format("{}: message_text row 13 must hold the placeholder {} once", file_name, p));
    }
}

void load_text_files(const std::filesystem::path& folder)
{
    // Every file that is not there is named at once: a language the player cannot pick would otherwise go
    // unnoticed behind the first one missing.
    std::vector<std::string> missing;
    std::error_code error;
    // The slot one past the last language stands for credits.txt. The error_code overload makes a
    // path that cannot be examined count as missing instead of throwing a different exception.
    for (int slot = 0; slot <= language_count; ++slot) {
        const std::string name = slot < language_count ? fmt::format("{}.txt", language_codes[slot]) : "credits.txt";
        if (!std::filesystem::is_regular_file(folder / name, error)) missing.push_back("text/" + name);
    }
    if (!missing.empty()) throw rt::DataError(fmt::format("{}: missing", fmt::join(missing, ", ")));
    TextFiles files;
    for (int slot = 0; slot < language_count; ++slot) {
        std::string name = fmt::format("{}.txt", language_codes[slot]);
        // Pushed in slot order, so that the index in `languages` is the language's slot.
        files.languages.push_back(read_text_file(folder / name, slot == japanese));
        check_language(files.languages.back(), name);
    }
    files.credits = read_text_file(folder / "credits.txt", false);
    // Reached only when every file has been read and checked, so a failed load leaves the earlier
    // texts in place. A successful one replaces them, and references to single entries taken
    // before it must not be kept.
    loaded() = std::move(files);
}

const TextFiles& text_files()
{
    // A load that throws leaves the store empty, so the next call tries again.
    if (!loaded()) load_text_files(rt::find_data_dir() / "text");
    return *loaded();
}

} // namespace txt
