/*
 * Checks file handling under the user folder (text, bytes, ini, base64 and JSON), then the
 * parallel loop and the driver's save folder. The fixture points the runtime's one global user
 * folder at a scratch path, and the bare names passed to the read, write, exists and delete calls
 * are resolved against it. Failures are expected as false or an empty optional, except in the
 * parallel loop, which throws. The save-shaped test chains the layers as JSON text, base64, bytes
 * on disk, and back again.
 */
#include "drive/harness.hpp"
#include "runtime/files/base64.hpp"
#include "runtime/files/files.hpp"
#include "runtime/files/ini.hpp"
#include "runtime/files/json.hpp"
#include "runtime/files/log.hpp"
#include "runtime/files/parallel.hpp"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh user folder of its own, inside a scratch folder that also holds a file "outside".
class UserFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep test programs that run at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() / fmt::format("mk_files_{}_{}", ::getpid(),
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers under the same name would upset tests that count entries or expect a file to
        // be absent.
        fs::remove_all(root_);
        ASSERT_TRUE(rt::set_user_folder(root_ / "user"));
    }
    void TearDown() override
    {
        // One test takes away write permission on this folder. Without it back, remove_all could
        // not delete the files inside.
        fs::permissions(root_ / "user", fs::perms::owner_all);
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(UserFolder, TextAndBytesRoundTripAndDelete)
{
    // A two-byte UTF-8 letter and a CR LF pair show up any re-encoding or line-end translation.
    const std::string text = "first line\nsecond \xC3\xA9\r\n";
    ASSERT_TRUE(rt::write_text("mk_config.ini", text));
    EXPECT_EQ(rt::read_text("mk_config.ini"), text);
    ASSERT_TRUE(rt::write_text("ql.ini", "a note", rt::Lasting::for_now)); // not synced, but whole and in place
    ASSERT_TRUE(rt::write_text("ql.ini", text, rt::Lasting::for_now));
    EXPECT_EQ(rt::read_text("ql.ini"), text);
    EXPECT_TRUE(rt::delete_file("ql.ini"));

    std::vector<std::uint8_t> bytes{0, 255, 10, 0, 13};
    ASSERT_TRUE(rt::write_bytes("slots/mk_save1.sav", bytes) == false); // the folder "slots" does not exist
    ASSERT_TRUE(rt::write_bytes("mk_save1.sav", bytes));
    EXPECT_EQ(rt::read_bytes("mk_save1.sav"), bytes);
    ASSERT_TRUE(rt::write_bytes("mk_save1.sav", std::vector<std::uint8_t>{})); // replacing with nothing
    // An empty file gives a present value of size 0, while a missing file gives no value at all,
    // as the read after the delete shows.
    EXPECT_EQ(rt::read_bytes("mk_save1.sav")->size(), 0u);

    EXPECT_TRUE(rt::file_exists("mk_save1.sav"));
    EXPECT_TRUE(rt::delete_file("mk_save1.sav"));
    EXPECT_FALSE(rt::file_exists("mk_save1.sav"));
    EXPECT_TRUE(rt::delete_file("mk_save1.sav")); // already gone
    EXPECT_FALSE(rt::read_text("mk_save1.sav"));

    // Only the finished files are left: no temporary ones.
    int entries = 0;
    // Both ql.ini and mk_save1.sav were deleted above, so mk_config.ini is the one entry expected.
    for ([[maybe_unused]] auto& e : fs::directory_iterator(rt::user_folder())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(UserFolder, NamesNeverLeaveTheFolder)
{
    ASSERT_TRUE(rt::write_text("../outside.txt", "x") == false);
    // With a real file at the target, a name that got out would make the read, exists and delete
    // checks below succeed and so fail the test.
    std::ofstream(root_ / "outside.txt") << "keep";
    // In the second name, a/.. cancels out and the next .. climbs from user to root_, where
    // outside.txt lies. The empty name, the dots and the trailing slash name no file.
    for (std::string_view name : {"../outside.txt", "a/../../outside.txt", "/etc/hostname", "", ".", "..", "a/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(rt::user_path(name));
        EXPECT_FALSE(rt::write_text(name, "gone"));
        EXPECT_FALSE(rt::read_text(name));
        EXPECT_FALSE(rt::file_exists(name));
        EXPECT_FALSE(rt::delete_file(name));
    }
    EXPECT_TRUE(fs::exists(root_ / "outside.txt"));
    EXPECT_TRUE(rt::user_path("deeper/name.txt")); // a plain subfolder is still inside
}

TEST_F(UserFolder, FailedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(rt::write_text("mk_save2.sav", "old"));

    // A write that fails half-way (the file-size limit stands in for a full disk).
    struct rlimit before {};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write return an error
    // instead.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit drops, so it can be raised again without privileges. The 5000 bytes
    // below cannot fit in 1000.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so the limit is lifted before any test output or other
    // file is written.
    bool written = rt::write_text("mk_save2.sav", std::string(5000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(rt::read_text("mk_save2.sav"), "old");
    EXPECT_FALSE(fs::exists(rt::user_folder() / "mk_save2.sav.part"));
    // This looks at the newest log line, so nothing that logs may come between the failed write
    // and here.
    EXPECT_NE(rt::recent_log_lines().back().find("the old file stays"), std::string::npos);

    // A folder that cannot be written (not a test for root, who may write anywhere).
    if (::geteuid() != 0) {
        // Execute permission stays so that the old file can still be opened by name. Without write
        // permission no new entry can be made.
        fs::permissions(rt::user_folder(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(rt::write_text("mk_save2.sav", "new"));
        EXPECT_EQ(rt::read_text("mk_save2.sav"), "old");
    }
}

TEST_F(UserFolder, IniValuesRoundTripAndForeignKeysStay)
{
    ASSERT_TRUE(rt::write_text("mk_config.ini", "; written by hand\n[Video]\nResolution=3\nShader=warm\n"
                                                "Vsync=0.5\n[Mods]\nname=\"quoted value\"\nbad=12abc\n"));
    rt::IniFile ini;
    ASSERT_TRUE(ini.load("mk_config.ini"));
    EXPECT_EQ(ini.number("Video", "Resolution", 2), 3);
    EXPECT_EQ(ini.number("Video", "Vsync", 0), 0.5);
    EXPECT_EQ(ini.number("Mods", "bad", -7), -7); // not wholly a number
    EXPECT_EQ(ini.number("Video", "Missing", 2), 2);
    EXPECT_EQ(ini.number("Controls", "Left", 37), 37); // a missing section
    EXPECT_EQ(ini.text("Mods", "name"), "quoted value");

    // These are compared exactly after the round trip, so the saved text needs enough digits to
    // give back the same double, as with 2.0 / 3.0.
    const double values[] = {0.1, 1.25 * 0.8, -1, 32769, 1e-7, 2.0 / 3.0};
    for (int i = 0; i < 6; ++i) ini.set_number("Audio", "v" + std::to_string(i), values[i]);
    ini.set_number("Video", "Resolution", 5);
    ASSERT_TRUE(ini.save("mk_config.ini"));

    rt::IniFile again;
    ASSERT_TRUE(again.load("mk_config.ini"));
    // The fallback 99 is not among the values, so a lost key cannot pass for a stored one.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(again.number("Audio", "v" + std::to_string(i), 99), values[i]) << i;
    EXPECT_EQ(again.number("Video", "Resolution", 0), 5);
    EXPECT_EQ(again.text("Video", "Shader"), "warm");
    std::string text = *rt::read_text("mk_config.ini");
    EXPECT_NE(text.find("; written by hand"), std::string::npos);
    EXPECT_LT(text.find("Resolution"), text.find("Shader")); // the file keeps its order

    EXPECT_FALSE(again.load("absent.ini"));
    EXPECT_FALSE(again.has("Video", "Resolution")); // a failed load holds nothing
}

TEST(Base64, KnownTextsAndEveryByte)
{
    // One byte left over gives two padding signs, two give one, and three give none. The last
    // entry passes its length because it contains a zero byte: FF FE 00 splits into 63, 63, 56, 0,
    // which is //4A.
    const std::pair<std::string_view, std::string_view> known[] = {{"", ""},
                                                                   {"f", "Zg=="},
                                                                   {"fo", "Zm8="},
                                                                   {"foo", "Zm9v"},
                                                                   {"foob", "Zm9vYg=="},
                                                                   {"fooba", "Zm9vYmE="},
                                                                   {"foobar", "Zm9vYmFy"},
                                                                   {std::string_view("\xff\xfe\x00", 3), "//4A"}};
    for (auto [plain, coded] : known) {
        EXPECT_EQ(rt::base64_encode(plain), coded);
        EXPECT_EQ(rt::base64_decode(coded), plain);
    }
    std::string all;
    // 256 is 85 groups of three and one byte over, so the padded ending is covered too.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(rt::base64_decode(rt::base64_encode(all)), all);
    EXPECT_EQ(rt::base64_decode("Zm8"), "fo"); // padding may be left out
    // A lone Z carries six bits, too few for a byte. The others have wrong padding, data after
    // padding, or characters outside the alphabet, including a space.
    for (std::string_view bad : {"Z", "Zg=", "Zm9v!", "Zg==Zg==", "====", "Zm 9v", "Z===", "\xC3\xA9Zm"})
        EXPECT_FALSE(rt::base64_decode(bad)) << bad;
}

TEST_F(UserFolder, SaveShapedJsonThroughBase64AndBack)
{
    rt::Json save = {{"global", {1, 2.5, "name", -1}}, {"mission1", std::vector<int>(91, 7)}, {"version", 53}};
    std::string coded = rt::base64_encode(rt::json_text(save));
    std::vector<std::uint8_t> bytes(coded.begin(), coded.end());
    // The zero byte ends the text in the file, and the reader below cuts there before decoding.
    bytes.push_back(0);
    ASSERT_TRUE(rt::write_bytes("mk_save3.sav", bytes));

    std::string text = *rt::read_text("mk_save3.sav");
    auto back = rt::parse_json(*rt::base64_decode(text.substr(0, text.find('\0'))));
    ASSERT_TRUE(back);
    // The text "name" is not a number, so the fallback -9 takes its place and the later entries
    // keep their positions.
    EXPECT_EQ(rt::json_numbers(*back, "global", -9), (std::vector<double>{1, 2.5, -9, -1}));
    EXPECT_EQ(rt::json_numbers(*back, "mission1")->size(), 91u);
    EXPECT_EQ(rt::json_number(*back, "version"), 53);
    EXPECT_FALSE(rt::json_numbers(*back, "version")); // a number, not a list
    EXPECT_FALSE(rt::json_numbers(*back, "absent"));
    EXPECT_FALSE(rt::json_number(rt::Json::array({1}), "version"));

    EXPECT_FALSE(rt::parse_json("{\"global\": [1, 2"));
    EXPECT_FALSE(rt::parse_json(""));
    EXPECT_EQ(rt::json_text(rt::Json("bad \xff byte")), "\"bad \xEF\xBF\xBD byte\""); // mended, not thrown
}

} // namespace

namespace {

// The start-up reads its files side by side, but a broken data folder must name the same file as a loop in
// order would: the first broken one.
TEST(ReadAtOnce, EveryIndexRunsOnceAndTheLowestFailureIsThrown)
{
    std::vector<int> runs(500, 0);
    // Each call touches only its own element, so the counts need no lock.
    rt::for_each_at_once(runs.size(), [&](std::size_t i) { ++runs[i]; });
    EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), 500);

    std::vector<int> done(500, 0);
    try {
        // Indexes 13, 110, 207, 304, 401 and 498 throw. Whichever fails first in time, 13 must be
        // the one reported. The mark is set before the throw, so failing indexes count as run.
        rt::for_each_at_once(done.size(), [&](std::size_t i) {
            done[i] = 1;
            if (i % 97 == 13) throw std::runtime_error("broken " + std::to_string(i));
        });
        FAIL() << "nothing was thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "broken 13");
    }
    EXPECT_EQ(std::count(done.begin(), done.end(), 1), 500) << "the others still ran and were waited for";
    rt::for_each_at_once(0, [](std::size_t) { FAIL() << "no work for none"; });
}

} // namespace

namespace {

// The driver makes a fresh save folder for every harness; a script that names a folder of its own must not leave
// that fresh one behind, empty, for every run.
TEST(DriverSaveFolder, NamingAFolderRemovesTheFreshOne)
{
    const fs::path chosen = fs::temp_directory_path() / fmt::format("mk_drive_chosen_{}", ::getpid());
    fs::path fresh;
    {
        drive::Harness h;
        fresh = h.save_dir();
        ASSERT_TRUE(fs::is_directory(fresh));
        // The fresh folder's path was taken beforehand, so its removal can be checked after the
        // switch.
        h.run_line("save " + chosen.string());
        EXPECT_FALSE(fs::exists(fresh));
        EXPECT_EQ(rt::user_folder(), fs::absolute(chosen));
    }
    // The harness has been destroyed by now, so this also covers its clean-up.
    EXPECT_TRUE(fs::is_directory(chosen)) << "the folder a script names is the script's to keep";
    fs::remove_all(chosen);
}

} // namespace
