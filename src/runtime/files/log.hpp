// The debug log: one line per diagnostic, to the error stream and, once opened, to a file in the user folder.
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace rt {

void log_line(std::string_view line);

template <typename... Args> void log_line(fmt::format_string<Args...> format, Args&&... args)
{
    log_line(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

/// Also write the log to this file of the user folder, started afresh; false when it cannot be opened.
bool open_log_file(std::string_view name);
void close_log_file();

/// The last lines logged (at most 64), oldest first: what a crash report or a test looks at.
std::vector<std::string> recent_log_lines();

} // namespace rt
