// The language files: data/text/<code>.txt, one per language slot, and credits.txt. Each holds [table] sections
// of "key = text" lines (the format is written at the head of en.txt). Reading turns the escapes into the
// characters the game draws: a line break is CR LF, except in Japanese, which breaks with LF alone.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace txt {

/// The languages by slot: 0 English ... 14 Turkish.
enum Language : int {
    english,
    russian,
    chinese_simplified,
    ukrainian,
    korean,
    french,
    german,
    spanish_spain,
    spanish_latin,
    portuguese,
    chinese_traditional,
    polish,
    japanese,
    italian,
    turkish,
    language_count
};

/// The file code of each slot ("en", "ru", "zh-CN", ...).
extern const char* const language_codes[language_count];

/// One file: table name to key to text.
using TextFile = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

/// Reads one language file. Throws rt::DataError naming the file and line: bytes that are not UTF-8, a line that
/// is no comment, section or entry, a key given twice, an unknown escape.
TextFile read_text_file(const std::filesystem::path& file, bool japanese_breaks);

/// Every language file and the credits, read and checked once: each language holds every row the game shows, and
/// the continue-run question keeps its three placeholders. Throws rt::DataError naming the file and the row.
struct TextFiles {
    std::vector<TextFile> languages; // by slot
    TextFile credits;
};
const TextFiles& text_files();
/// Reads another folder's files in place of data/text (tests, and the check of a folder before it is used).
void load_text_files(const std::filesystem::path& folder);

/// Checks one language against the rows the game shows; throws naming the file and the first missing row.
void check_language(const TextFile& file, std::string_view file_name);

/// The text of an entry, or empty.
std::string entry(const TextFile& file, std::string_view table, std::string_view key);

} // namespace txt
