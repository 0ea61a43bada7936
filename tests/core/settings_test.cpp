/*
 * Checks how mk_config.ini is read, repaired and written, and how the window's zoom follows from
 * the display. The fixture's start-up has already written a file, so a test replaces it with
 * write_settings() or changes the globals and calls core::ini_save(). Reading is done by
 * core::ini_load() alone or by creating a controller_start, which also opens the window at a zoom
 * that fits. The results are read from the globals under g::.
 */
#include "core_fixture.hpp"

#include "core/display.hpp"
#include "core/storefront/achievements.hpp"

#include <fstream>

namespace {

using Settings = fixture::Core;

// Replaces the whole file, and the temporary stream closes with the statement, so a load right
// after it sees the full text.
void write_settings(const std::string& text) { std::ofstream(*rt::user_path("mk_config.ini")) << text; }

TEST_F(Settings, FirstStartWritesTheFileAndARelaunchReadsTheSame)
{
    ASSERT_TRUE(rt::file_exists("mk_config.ini")); // the fixture's start-up found no file and wrote one
    EXPECT_EQ(g::fullscreen, 1);
    EXPECT_EQ(g::zoom, 4); // the stand-in display is 1920 x 1080
    EXPECT_EQ(g::translation, -1);
    const std::string text = rt::read_text("mk_config.ini").value();
    EXPECT_NE(text.find("Sound = 0.8"), std::string::npos) << text;
    g::zoom = 3, g::music_volume = 0.35, g::snd_volume = 1.25, g::translation = 14, g::gui_timer = true;
    g::controls[5] = 'Q', g::gamepad_current[0] = 32771, g::gamepad_display = 1;
    ASSERT_TRUE(core::ini_save());
    // Puts other values in memory between the write and the second start, so a setting that was
    // not read back shows up below.
    g::zoom = 1, g::music_volume = 0, g::snd_volume = 0, g::translation = 0, g::gui_timer = false;
    g::controls = g::controls_factory, g::gamepad_current = g::gamepad_factory, g::gamepad_display = 0;
    rt::create<controller_start>(0, 0); // a second start reads the file
    EXPECT_EQ(g::zoom, 3);
    EXPECT_DOUBLE_EQ(g::music_volume, 0.35);
    EXPECT_DOUBLE_EQ(g::snd_volume, 1.25);
    EXPECT_EQ(g::translation, 14);
    EXPECT_TRUE(g::gui_timer);
    EXPECT_EQ(g::controls[5], 'Q');
    EXPECT_EQ(g::gamepad_current[0], 32771);
    EXPECT_EQ(g::gamepad_display, 1);
}

TEST_F(Settings, MissingDamagedAndOutOfRangeValuesTakeTheirDefaults)
{
    // Mixes values to refuse with values to keep. Language 15 is refused, where the test above
    // keeps 14; Jump 13 goes back to 32769, while Attack 32784 is a valid button and stays. Score
    // 0 and Kills -1 come out as off, Timer 0.5 as on.
    write_settings("[Video]\nResolution = 900\nFilter = 7\nVsync = 0.5\n[Audio]\nMusic = -3\nSound = nan\n"
                   "[Game]\nLanguage = 15\nScore = 0\nKills = -1\nTimer = 0.5\n"
                   "[Gamepad]\nJump = 13\nAttack = 32784\nIcon = 2\n[Other]\nkept = yes\n");
    core::ini_load();
    EXPECT_EQ(g::zoom, 2);
    EXPECT_EQ(g::filter_option, 0);
    EXPECT_TRUE(g::gui_vsync);
    EXPECT_EQ(g::fullscreen, 0); // missing: a window
    EXPECT_DOUBLE_EQ(g::music_volume, 0.8);
    EXPECT_DOUBLE_EQ(g::snd_volume, 1.0);
    EXPECT_EQ(g::translation, -1);
    EXPECT_FALSE(g::gui_score);
    EXPECT_FALSE(g::gui_kills);
    EXPECT_TRUE(g::gui_timer);
    EXPECT_EQ(g::controls, g::controls_factory); // no Controls section
    EXPECT_EQ(g::gamepad_current[0], 32769);
    EXPECT_EQ(g::gamepad_current[1], 32784);
    EXPECT_EQ(g::gamepad_display, 0);
    // Saving changes the game's own keys and leaves the rest of the file, so the unknown section
    // [Other] is still there.
    ASSERT_TRUE(core::ini_save());
    EXPECT_NE(rt::read_text("mk_config.ini")->find("kept"), std::string::npos);
}

TEST_F(Settings, HostileFilesCrashNothing)
{
    std::string deep(100000, '[');
    write_settings(deep);
    core::ini_load();
    std::string noise(70000, '\0');
    // Noise that is the same on every run. 251 is prime and does not divide 7919, so each stretch
    // of 251 bytes holds every value from 0 to 250 once, zero bytes and line ends included.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
    write_settings(noise);
    core::ini_load();
    // 1e400 is too large for a double and the twenty nines for a 64-bit integer, Up has no value,
    // and the last section lacks its bracket. No key may take a value from these.
    write_settings("[Controls]\nLeft = 1e400\nRight = 99999999999999999999\nUp = \n[Video\nFull=1\n");
    core::ini_load();
    EXPECT_EQ(g::controls, g::controls_factory);
    EXPECT_EQ(g::zoom, 2);
}

TEST_F(Settings, AFileFarTooLargeIsNotReadAndTheNextWriteStartsItAfresh)
{
    // The good lines come first, so reading only the start of the file would give zoom 3 and full
    // screen. The 2 and 0 expected below show that none of it is used.
    std::string big = "[Video]\nResolution = 3\nFull = 1\n";
    while (big.size() < (200u << 10)) big += "# padding that no settings file of the game holds\n";
    write_settings(big);
    core::ini_load();
    EXPECT_EQ(g::zoom, 2);
    EXPECT_EQ(g::fullscreen, 0);
    ASSERT_TRUE(core::ini_save());
    // The padding came to at least 204800 bytes. Unlike the unknown section of a file of normal
    // size, none of it is carried over.
    EXPECT_LT(rt::read_text("mk_config.ini")->size(), 1000u);
}

// A zoom from a larger display, or one written by hand, opens the largest window this display holds.
TEST_F(Settings, AZoomTooLargeForTheDisplayComesDownToTheLargestThatFits)
{
    const core::DisplaySize before = core::display().size;
    for (const auto& [size, zoom] :
         {std::pair{core::DisplaySize{1152, 648}, 3}, {{1920, 1080}, 5}, {{800, 600}, 2}, {{300, 200}, 1}}) {
        core::display().size = size;
        // 20 is accepted as a setting, unlike 900 above, and is then brought down when the window
        // opens. At 384 pixels a step, a width of 1920 holds 5, 800 holds 2, and 300 holds none,
        // which still gives 1.
        write_settings("[Video]\nResolution = 20\n");
        rt::create<controller_start>(0, 0);
        EXPECT_EQ(g::zoom, zoom) << size.width;
        EXPECT_EQ(core::display().window_w, 384 * zoom) << size.width;
    }
    // The display is shared by the whole program, so the size must not stay changed after this
    // test.
    core::display().size = before;
}

// A quick-load puts back the settings the player chose since its snapshot, and reads no file to do it.
TEST_F(Settings, AQuickLoadKeepsTheSettingsChosenSinceTheSnapshotWithoutReadingTheFile)
{
    game_controller* c = start_run();
    steps(2);
    // Three volumes mark three sources: 0.3 is in the snapshot, 0.6 is the player's later choice,
    // and 0.1 is only in the file. The one found after the quick-load tells which was used.
    g::music_volume = 0.3;
    ASSERT_TRUE(core::ini_save());
    c->on_user(game_controller::quick_save_op);
    steps(2);
    g::music_volume = 0.6;
    ASSERT_TRUE(core::ini_save()); // the options closed after the snapshot
    write_settings("[Audio]\nMusic = 0.1\n");
    core::level_controller()->on_user(game_controller::quick_load_op);
    steps(3);
    EXPECT_DOUBLE_EQ(g::music_volume, 0.6);
}

TEST_F(Settings, TrainingHidesTheCountersWithoutSavingThemAsOff)
{
    g::gui_score = true, g::gui_kills = true, g::gui_timer = true;
    g::level_type = core::training;
    auto* c = rt::create<game_controller>(0, 0, rt::find_layer("Players"));
    c->on_room_start();
    EXPECT_FALSE(g::gui_score || g::gui_kills || g::gui_timer);
    ASSERT_TRUE(core::ini_save()); // the options closed in the training room
    core::ini_load();              // as a quick-load does
    // Reading the file inside the training room must not bring the counters back on screen,
    // although the file has them as on.
    EXPECT_FALSE(g::gui_score);
    c->on_room_end();
    EXPECT_TRUE(g::gui_score && g::gui_kills && g::gui_timer);
    // Reads the file once more outside the room. Had the save made in training written the hidden
    // state, the counters would go off here.
    core::ini_load();
    EXPECT_TRUE(g::gui_score && g::gui_kills && g::gui_timer);
}

TEST_F(Settings, ZoomRule)
{
    // This rule stays under the largest zoom that fits: 1920 / 384 is 5 and it gives 4, 3840 / 384
    // is 10 and it gives 5. Above 5 it goes in steps of five. At 300 x 200 not even one step fits,
    // and 1 is the least.
    const std::pair<core::DisplaySize, int> cases[] = {
        {{1024, 600}, 1},  {{300, 200}, 1},    {{1152, 648}, 2},   {{1920, 1080}, 4},  {{2560, 1440}, 5},
        {{3840, 2160}, 5}, {{4224, 2376}, 10}, {{5760, 3240}, 10}, {{6144, 3456}, 15}, {{7680, 4320}, 15}};
    for (const auto& [size, zoom] : cases) EXPECT_EQ(core::zoom_for_display(size), zoom) << size.width;
}

} // namespace
