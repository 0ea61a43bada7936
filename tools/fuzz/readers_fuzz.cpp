// Arbitrary bytes as a save slot's file and as the settings file: whatever they hold, reading them must neither
// crash nor leave a value outside what the game can use. Built as two fuzzers, chosen by MK_FUZZ_SETTINGS.
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/settings.hpp"
#include "runtime/files/files.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <unistd.h>

namespace {

bool ready()
{
    static const bool once = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("mirkhold-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return rt::set_user_folder(folder);
    }();
    return once;
}

#ifdef MK_FUZZ_SETTINGS
void settings_stay_in_range()
{
    if (g::zoom < 1 || g::zoom > 20 || !std::isfinite(g::music_volume) || g::music_volume < 0 || g::music_volume > 1)
        std::abort();
    for (int key : g::controls)
        if (key < 1 || key > 255) std::abort();
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ready()) return 0;
    const std::span<const std::uint8_t> bytes(data, size);
#ifdef MK_FUZZ_SETTINGS
    rt::write_bytes("mk_config.ini", bytes);
    core::ini_load();
    settings_stay_in_range();
#else
    g::current_save = 1;
    rt::write_bytes(core::slot_file(1), bytes);
    const core::SlotState state = core::slot_state(1);
    const bool loaded = core::load();
    if (loaded != (state == core::SlotState::readable)) std::abort(); // the slot screen and the loader agree
    core::load_percentage(1);
    // What was read must write back and read again the same.
    if (loaded) {
        const std::string text = core::save_text();
        if (!core::load_text(text) || core::save_text() != text) std::abort();
    }
#endif
    return 0;
}
