/*
 * Wraps the SimpleIni library so that its types stay out of the header. load passes the file's
 * text to from_text, and save passes the result of to_text to write_text, so the library itself
 * never touches a file. Names and values are copied into std::string on the way in because the
 * library expects C strings, which a string_view need not be.
 */
#include "runtime/files/ini.hpp"
#include "runtime/files/files.hpp"
#include "runtime/files/log.hpp"

// Narrow UTF-8 text only, so no wide-character conversion; this file holds the library's template bodies.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace rt {

struct IniFile::Data {
    CSimpleIniA ini{true}; // UTF-8
    Data() { ini.SetQuotes(true); }
};

IniFile::IniFile() : data_(std::make_unique<Data>()) {}
// The destructor and the moves are defined here because the unique_ptr needs the complete Data
// type to delete it. A moved-from IniFile holds no data and may only be assigned to or destroyed.
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

void IniFile::clear() { data_->ini.Reset(); }

bool IniFile::from_text(std::string_view text)
{
    // Loading adds to what the library already holds, so old entries would otherwise mix with the
    // new ones.
    clear();
    if (data_->ini.LoadData(text.data(), text.size()) < 0) {
        clear();
        return false;
    }
    return true;
}

std::string IniFile::to_text() const
{
    std::string out;
    data_->ini.Save(out);
    return out;
}

bool IniFile::load(std::string_view name)
{
    auto text = read_text(name);
    if (!text) {
        // A missing file is an ordinary case and is not logged by this function, unlike text that
        // fails to parse.
        clear();
        return false;
    }
    if (!from_text(*text)) {
        log_line("cannot read the settings in {}", name);
        return false;
    }
    return true;
}

bool IniFile::save(std::string_view name, Lasting lasting) const { return write_text(name, to_text(), lasting); }

bool IniFile::has(std::string_view section, std::string_view key) const
{
    // A key with an empty value still counts as present, though number() gives `otherwise` for it.
    return data_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str()) != nullptr;
}

std::optional<std::string> IniFile::text(std::string_view section, std::string_view key) const
{
    const char* value = data_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

double IniFile::number(std::string_view section, std::string_view key, double otherwise) const
{
    auto value = text(section, key);
    if (!value || value->empty()) return otherwise;
    char* end = nullptr;
    double n = std::strtod(value->c_str(), &end);
    while (*end == ' ' || *end == '\t') ++end;
    // Only blanks may follow the number: "3.5 " gives 3.5, while "3.5x", "abc" and "inf" give
    // `otherwise`.
    if (end == value->c_str() || *end != '\0' || !std::isfinite(n)) return otherwise;
    return n;
}

void IniFile::set_text(std::string_view section, std::string_view key, std::string_view value)
{
    data_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), std::string(value).c_str());
}

void IniFile::set_number(std::string_view section, std::string_view key, double value)
{
    set_text(section, key, fmt::format("{}", value));
}

bool IniFile::remove(std::string_view section, std::string_view key)
{
    return data_->ini.Delete(std::string(section).c_str(), std::string(key).c_str());
}

} // namespace rt
