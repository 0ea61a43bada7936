// What the fuzzers of the save and settings readers found, kept as cases: each file is read as a slot or as
// the settings, and must load cleanly or be refused cleanly, with every setting inside its range.
#include "core_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using FuzzCases = fixture::Core;

std::vector<std::filesystem::path> cases(const char* reader)
{
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(MK_FUZZ_CASES) / reader))
        files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string bytes_of(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(FuzzCases, EverySaveCaseLoadsOrIsRefusedAsDamaged)
{
    const auto files = cases("save");
    ASSERT_FALSE(files.empty());
    g::current_save = 1;
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        ASSERT_TRUE(rt::write_text(core::slot_file(1), bytes_of(f)));
        const core::SlotState state = core::slot_state(1);
        EXPECT_EQ(core::load(), state == core::SlotState::readable);
        if (state == core::SlotState::readable) {
            const std::string text = core::save_text();
            EXPECT_TRUE(core::load_text(text));
            EXPECT_EQ(core::save_text(), text) << "what was read writes back the same";
        }
    }
}

TEST_F(FuzzCases, EverySettingsCaseLeavesEverySettingInRange)
{
    const auto files = cases("settings");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        ASSERT_TRUE(rt::write_text("mk_config.ini", bytes_of(f)));
        core::ini_load();
        EXPECT_GE(g::zoom, 1);
        EXPECT_LE(g::zoom, 20);
        EXPECT_GE(g::music_volume, 0);
        EXPECT_LE(g::music_volume, 1);
        for (int key : g::controls) {
            EXPECT_GE(key, 1);
            EXPECT_LE(key, 255);
        }
    }
}

} // namespace
