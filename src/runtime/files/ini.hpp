// An INI file of the user folder: sections, keys and values, read and written whole. Keys that the game does
// not know, comments and the order of the file stay as they were when it is written back.
#pragma once
#include "runtime/files/files.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    /// Reads the file over what is held; false (and nothing held) when it is missing or cannot be read.
    bool load(std::string_view name);
    /// Writes everything held, replacing the file whole; false when that failed (the old file stays).
    bool save(std::string_view name, Lasting lasting = Lasting::kept) const;
    void clear();

    bool has(std::string_view section, std::string_view key) const;
    std::optional<std::string> text(std::string_view section, std::string_view key) const;
    /// A value that is missing or not wholly a number gives `otherwise`.
    double number(std::string_view section, std::string_view key, double otherwise) const;
    void set_text(std::string_view section, std::string_view key, std::string_view value);
    /// Written in the shortest decimal form that reads back to the same value.
    void set_number(std::string_view section, std::string_view key, double value);
    bool remove(std::string_view section, std::string_view key);

    std::string to_text() const;
    bool from_text(std::string_view text);

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

} // namespace rt
