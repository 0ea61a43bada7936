/*
 * Sends each line to the error stream and to the log file if one is open, then keeps it in memory,
 * all through one Log built on first use.
 */
#include "runtime/files/log.hpp"
#include "runtime/files/files.hpp"

#include <cstdio>
#include <deque>

namespace rt {

namespace {
constexpr std::size_t kept_lines = 64;

struct Log {
    std::deque<std::string> recent;
    std::FILE* file = nullptr;
};

Log& the_log()
{
    static Log log;
    return log;
}
} // namespace

void log_line(std::string_view line)
{
    Log& log = the_log();
    std::fprintf(stderr, "mirkhold: %.*s\n", static_cast<int>(line.size()), line.data());
    if (log.file) {
        std::fprintf(log.file, "%.*s\n", static_cast<int>(line.size()), line.data());
        // Flushed after each line, so the file is up to date even if the program ends abruptly.
        std::fflush(log.file);
    }
    log.recent.emplace_back(line);
    if (log.recent.size() > kept_lines) log.recent.pop_front();
}

bool open_log_file(std::string_view name)
{
    // The old file is closed first, so after a failure here lines go to no file.
    close_log_file();
    auto path = user_path(name);
    if (!path) return false;
    the_log().file = std::fopen(path->c_str(), "w");
    return the_log().file != nullptr;
}

void close_log_file()
{
    if (the_log().file) std::fclose(the_log().file);
    the_log().file = nullptr;
}

std::vector<std::string> recent_log_lines() { return {the_log().recent.begin(), the_log().recent.end()}; }

} // namespace rt
