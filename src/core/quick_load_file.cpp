/*
 * Writes the run's clock and restart count to a small ini file, and reads them back over values
 * the caller already holds. A successful read deletes the file, so the same figures are not taken
 * twice.
 */
#include "core/quick_save.hpp"

#include "runtime/files/files.hpp"
#include "runtime/files/ini.hpp"

#include <cmath>

namespace core {
namespace {
constexpr const char* file = "ql.ini";
}

void write_quick_load_file(double hours, double minutes, double seconds, double hundredths, int restarts)
{
    rt::IniFile ini;
    ini.set_number("time", "hours", hours);
    ini.set_number("time", "minutes", minutes);
    ini.set_number("time", "seconds", seconds);
    ini.set_number("time", "miliseconds", hundredths); // hundredths, under the key the file has always used
    ini.set_number("quick", "restarts", restarts);
    ini.save(file, rt::Lasting::for_now); // read back and deleted a step later: it need not wait for the disk
}

bool take_quick_load_file(QuickLoadCarry& carry)
{
    rt::IniFile ini;
    if (!ini.load(file)) return false;
    // A missing, non-finite or out-of-range value leaves the caller's own figure: 75 minutes are
    // refused, not carried into the hours. Decimals beyond the sixth are cut off, not rounded.
    auto read = [&](const char* section, const char* key, double current, double lo, double hi) {
        const double v = ini.number(section, key, current);
        return std::isfinite(v) && v >= lo && v <= hi ? std::trunc(v * 1e6) / 1e6 : current;
    };
    carry.hours = std::trunc(read("time", "hours", carry.hours, 0, 1e6));
    carry.minutes = std::trunc(read("time", "minutes", carry.minutes, 0, 59));
    carry.seconds = std::trunc(read("time", "seconds", carry.seconds, 0, 59));
    // The fraction is kept here, and a bad figure becomes 0 instead of falling back to the
    // caller's value.
    carry.hundredths = ini.number("time", "miliseconds", carry.hundredths);
    if (!std::isfinite(carry.hundredths) || carry.hundredths < 0 || carry.hundredths >= 100) carry.hundredths = 0;
    carry.restarts = static_cast<int>(read("quick", "restarts", carry.restarts, 0, 1e9));
    rt::delete_file(file);
    return true;
}

void delete_quick_load_file() { rt::delete_file(file); }

} // namespace core
