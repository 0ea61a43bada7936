// The options screens through the real game: each setting takes effect the moment it changes, reaches the
// settings file when its screen closes and comes back when the file is read again, as at the next launch.
#include "core/controller_start.hpp"
#include "core/display.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/settings.hpp"
#include "drive/harness.hpp"
#include "effects/crt_preset_VGA.hpp"
#include "text/language_files.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"
#include "ui/desktop.hpp"
#include "ui/menu_button.hpp"
#include "ui/options.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/files/files.hpp"
#include "runtime/files/ini.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "text_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

class Options : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
        ui::desktop() = ui::Desktop{};
        stand_in = core::Display{};
        core::set_display(&stand_in);
        core::first_start_settings();
        g::translation = txt::english;
        g::fullscreen = 0;
        g::zoom = 2;
        g::level_type = 0;
        // An empty room: the screens are opened here as the main menu opens them.
        rt::RoomPlan plain;
        plain.name = "room_options_test";
        if (!rt::Room::find("room_options_test")) rt::define_room(plain);
        h->room("room_options_test");
        h->steps(1);
    }
    void TearDown() override
    {
        h.reset();
        core::set_display(nullptr);
    }

    void tap(const char* key, int after = 2)
    {
        h->press(key);
        h->steps(after);
    }
    /// The root, built and taking input.
    options* open_root()
    {
        auto* root = rt::create_at_depth<options>(0, 0, -100);
        h->steps(16);
        return root;
    }
    /// From the root: the sub-screen `downs` rows below Back (wrapping upward), built.
    void open_sub(int downs, bool by_pad = false)
    {
        for (int i = 0; i < downs; ++i) tap(by_pad ? "pad_down" : "down");
        tap(by_pad ? "pad_face1" : "enter");
        h->steps(16);
    }
    void leave_by_back_key()
    {
        h->steps(31); // the back key is honoured 30 steps after the build
        tap("escape");
        h->steps(20);
    }
    /// Back from a sub-screen opened `downs` rows below Back, by the pad's back on the pad's own screen (so that
    /// the pad stays the device in use), and the root's choice back on Back.
    void back_to_root(int downs, bool by_pad)
    {
        if (by_pad) {
            h->steps(31);
            tap("pad_face2");
            h->steps(20);
        } else {
            leave_by_back_key();
        }
        h->steps(12);
        for (int i = 0; i < downs; ++i) tap("up", 1);
    }
    rt::IniFile settings_file() const
    {
        rt::IniFile ini;
        ini.load("mk_config.ini");
        return ini;
    }

    std::unique_ptr<drive::Harness> h;
    core::Display stand_in;
};

TEST_F(Options, AudioSlidersMoveTheVolumeEveryEightStepsAndTheFileKeepsIt)
{
    g::music_volume = 0.8;
    g::snd_volume = 1;
    open_root();
    open_sub(2); // down from Back wraps to Video, then Audio
    ASSERT_TRUE(rt::exists<options_audio>());
    tap("up", 1); // the Sound row
    h->hold("left");
    h->steps(1);
    EXPECT_DOUBLE_EQ(g::snd_volume, 0.9375);
    EXPECT_DOUBLE_EQ(rt::group_gain(core::sound_group1), 0.9375);
    EXPECT_DOUBLE_EQ(rt::group_gain(core::sound_group2), 0.9375);
    h->steps(7);
    EXPECT_DOUBLE_EQ(g::snd_volume, 0.9375);
    h->steps(1);
    EXPECT_DOUBLE_EQ(g::snd_volume, 0.875);
    h->release("left");
    h->steps(10);

    tap("up", 1); // the Music row
    h->hold("right");
    std::vector<double> seen;
    for (int step = 1; step <= 40; ++step) {
        h->steps(1);
        if (seen.empty() || seen.back() != g::music_volume) seen.push_back(g::music_volume);
    }
    h->release("right");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_DOUBLE_EQ(seen.back(), 1.0);
    EXPECT_DOUBLE_EQ(seen.front(), 0.85);

    // Still open: in effect but not in the file.
    EXPECT_FALSE(settings_file().has("Audio", "Music"));
    leave_by_back_key();
    EXPECT_FALSE(rt::exists<options_audio>());
    EXPECT_FALSE(rt::exists<options_music_slider>());
    EXPECT_DOUBLE_EQ(settings_file().number("Audio", "Music", -1), 1.0);
    EXPECT_DOUBLE_EQ(settings_file().number("Audio", "Sound", -1), 0.875 * 0.8);
    g::music_volume = 0.3, g::snd_volume = 0.3;
    core::ini_load();
    EXPECT_DOUBLE_EQ(g::music_volume, 1.0);
    EXPECT_DOUBLE_EQ(g::snd_volume, 0.875);
}

TEST_F(Options, VolumesStayInTheirRangesAndTheBarFillsTheTrack)
{
    g::snd_volume = 1.25;
    open_root();
    open_sub(2);
    tap("up", 1);
    h->hold("right");
    h->steps(30);
    EXPECT_DOUBLE_EQ(g::snd_volume, 1.25);
    h->release("right");
    auto* snd = rt::first<options_snd_slider>();
    ASSERT_TRUE(snd);
    EXPECT_DOUBLE_EQ(std::ceil(*snd->volume() * snd->bar_factor()), 100);
    h->hold("left");
    h->steps(8 * 21);
    EXPECT_DOUBLE_EQ(g::snd_volume, 0);
    h->release("left");
    // A direction held on Back changes nothing.
    tap("down", 1);
    const double before = g::snd_volume;
    h->hold("right");
    h->steps(20);
    h->release("right");
    EXPECT_DOUBLE_EQ(g::snd_volume, before);
}

TEST_F(Options, MusicBarSetsThePlayingTracksGainAtThePauseLevelOutsideTheMainMenu)
{
    g::music_volume = 0.5;
    g::music_track = rt::play_music(rt::Music{"msc_action_boss1"});
    ASSERT_TRUE(rt::is_playing(g::music_track));
    open_root();
    open_sub(2);
    tap("up", 1);
    tap("up", 1); // Music
    tap("right", 1);
    EXPECT_DOUBLE_EQ(g::music_volume, 0.55);
    EXPECT_NEAR(rt::gain(g::music_track), 0.55 * g::music_low_gain, 1e-9);
    rt::stop(g::music_track);
}

TEST_F(Options, GameplayTogglesCountersAndRingsThroughTheLanguages)
{
    g::gui_kills = true;
    open_root();
    open_sub(3); // Gameplay
    ASSERT_TRUE(rt::exists<options_gameplay>());
    tap("up", 1);
    tap("up", 1);
    tap("up", 1); // Show kills
    tap("enter", 1);
    tap("enter", 1); // within the 10-step rest: ignored
    EXPECT_FALSE(g::gui_kills);
    h->steps(12);
    tap("up", 1); // Language
    tap("left", 1);
    EXPECT_EQ(g::translation, txt::language_count - 1);
    // Every button took its label in the new language at once.
    rt::each<button_base>([](button_base& b) { EXPECT_EQ(b.button_text, txt::text(g::menu_text, b.menu_row)); });
    h->steps(12);
    tap("right", 1);
    EXPECT_EQ(g::translation, txt::english);
    h->steps(12);
    tap("right", 1);
    EXPECT_EQ(g::translation, txt::russian);
    leave_by_back_key();
    EXPECT_EQ(settings_file().number("Game", "Kills", -1), 0);
    EXPECT_EQ(settings_file().number("Game", "Language", -1), txt::russian);
    g::gui_kills = true, g::translation = txt::english;
    core::ini_load();
    EXPECT_FALSE(g::gui_kills);
    EXPECT_EQ(g::translation, txt::russian);
}

TEST_F(Options, InTrainingTheRowsShowAndSaveThePlayersOwnCounters)
{
    g::gui_score = true, g::gui_kills = true, g::gui_timer = false;
    g::level_type = core::training;
    auto* c = rt::create<game_controller>(0, 0);
    c->on_room_start();
    ASSERT_TRUE(c->hud_hidden);
    EXPECT_TRUE(ui::player_gui_score());
    open_root();
    open_sub(3);
    tap("up", 1);
    tap("up", 1); // Show score
    tap("enter", 12);
    tap("down", 1); // Show timer
    tap("enter", 12);
    EXPECT_FALSE(c->buffer_gui_score);
    EXPECT_TRUE(c->buffer_gui_timer);
    EXPECT_FALSE(g::gui_score || g::gui_kills || g::gui_timer); // training still hides the HUD
    // In play the options stand over the pause menu, which holds the controller from opening another.
    c->pause_pause = true;
    c->timers[game_controller::pause_release].cancel();
    leave_by_back_key();
    EXPECT_EQ(settings_file().number("Game", "Score", -1), 0);
    EXPECT_EQ(settings_file().number("Game", "Kills", -1), 1);
    EXPECT_EQ(settings_file().number("Game", "Timer", -1), 1);
    c->on_room_end();
    EXPECT_FALSE(g::gui_score);
    EXPECT_TRUE(g::gui_kills && g::gui_timer);
}

TEST_F(Options, VideoFilterVsyncAndFullScreenActAtOnce)
{
    g::filter_option = 0;
    open_root();
    open_sub(1); // Video
    ASSERT_TRUE(rt::exists<options_video>());
    tap("up", 1); // Filter
    tap("enter", 1);
    EXPECT_EQ(g::filter_option, 0); // confirm on Filter does nothing
    tap("right", 12);
    EXPECT_EQ(g::filter_option, 1);
    EXPECT_EQ(rt::count<crt_preset_VGA>(), 1);
    tap("left", 12);
    EXPECT_EQ(g::filter_option, 0);
    EXPECT_FALSE(rt::exists<crt_preset_VGA>());
    tap("left", 12);
    EXPECT_EQ(rt::count<crt_preset_VGA>(), 1);

    tap("up", 1); // V-sync
    tap("enter", 12);
    EXPECT_TRUE(g::gui_vsync);
    EXPECT_TRUE(stand_in.vsync);
    EXPECT_EQ(stand_in.window_w, 768);

    tap("up", 1);
    tap("up", 1); // Full Screen
    tap("enter", 12);
    EXPECT_EQ(g::fullscreen, 1);
    EXPECT_TRUE(stand_in.full);
    EXPECT_EQ(stand_in.gui_x, 5);
    tap("enter", 12);
    EXPECT_EQ(g::fullscreen, 0);
    EXPECT_FALSE(stand_in.full);
    EXPECT_EQ(stand_in.gui_x, 2);
    EXPECT_EQ(stand_in.window_h, 432);
    EXPECT_GE(stand_in.centred, 1);

    leave_by_back_key();
    EXPECT_EQ(settings_file().number("Video", "Filter", -1), 1);
    EXPECT_EQ(settings_file().number("Video", "Vsync", -1), 1);
    g::filter_option = 0, g::gui_vsync = false;
    core::ini_load();
    EXPECT_EQ(g::filter_option, 1);
    EXPECT_TRUE(g::gui_vsync);
    for (rt::Instance* crt : rt::Class::of<crt_preset_VGA>().list()) crt->destroy();
}

TEST_F(Options, WindowPickerOffersTheZoomsTheDisplayReaches)
{
    const struct {
        int w, h, largest;
    } displays[] = {{700, 400, 1}, {1280, 720, 3}, {1920, 1080, 5}, {2560, 1440, 8}, {3840, 2160, 10}};
    for (const auto& d : displays) {
        stand_in.size = {d.w, d.h};
        auto* p = rt::create<options_resolution_new>(0, 0);
        EXPECT_EQ(options_resolution_new::zoom_step[static_cast<std::size_t>(p->zoom_step_max)], d.largest) << d.w;
        p->destroy();
    }
}

TEST_F(Options, WindowPickerAppliesTheShownSizeAndTwoPressesInFullScreen)
{
    stand_in.size = {1920, 1080};
    g::zoom = 15; // not in the list: shown as 3
    open_root();
    open_sub(1);
    auto* picker = rt::first<options_resolution_new>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->zoom_active, 3);
    tap("up", 1);
    tap("up", 1);
    tap("up", 1); // Windowed
    ASSERT_TRUE(picker->active);
    tap("enter", 2);
    EXPECT_EQ(g::zoom, 3);
    EXPECT_EQ(stand_in.window_w, 1152);
    tap("right", 2);
    tap("right", 2);
    tap("right", 2); // 5 is the largest this display reaches
    EXPECT_EQ(g::zoom, 5);
    EXPECT_EQ(stand_in.window_w, 1920);

    g::fullscreen = 1;
    stand_in.full = true;
    tap("left", 2);
    EXPECT_EQ(picker->zoom_active, 4);
    EXPECT_EQ(g::fullscreen, 0);
    EXPECT_FALSE(stand_in.full);
    EXPECT_EQ(g::zoom, 5); // a window of the old size first
    EXPECT_EQ(stand_in.window_w, 1920);
    tap("left", 2);
    EXPECT_EQ(g::zoom, 3);
    leave_by_back_key();
    EXPECT_EQ(settings_file().number("Video", "Resolution", -1), 3);
    EXPECT_EQ(settings_file().number("Video", "Full", -1), 0);
}

TEST_F(Options, BackFromTheRootWritesTheFileAndHandsBack)
{
    auto* root = open_root();
    g::gui_timer = true;
    tap("enter", 1); // Back is selected first
    h->steps(20);
    EXPECT_FALSE(rt::exists<options>());
    EXPECT_EQ(settings_file().number("Game", "Timer", -1), 1);
    (void)root;
}

/// Each options screen in every language, each row selected in turn: every label can be read where it stands.
TEST_F(Options, EveryScreenReadsInEveryLanguage)
{
    rt::create<controller_start>(0, 0);
    h->steps(1);
    auto look = [&](const std::string& where) { text_fit::expect_readable([&] { h->steps(1); }, where); };
    const struct {
        int downs, rows;
        const char* name;
    } screens[] = {{1, 6, "video"}, {2, 4, "audio"}, {3, 5, "gameplay"}, {4, 2, "keyboard"}, {5, 2, "gamepad"}};
    for (bool pad : {false, true}) {
        if (pad) rt::input().connect_pad(0, "pad");
        h->steps(1);
        for (int l = 0; l < txt::language_count; ++l) {
            g::translation = l;
            const std::string code = std::string(txt::language_codes[l]) + (pad ? " with a pad" : "");
            auto* root = open_root();
            for (int row = 0; row < 6; ++row) {
                look(code + " options, row " + std::to_string(row));
                tap("down");
            }
            for (const auto& s : screens) {
                const bool by_pad = pad && s.name == std::string("gamepad"); // the pad's own screen
                open_sub(s.downs, by_pad);
                for (int row = 0; row < s.rows; ++row) {
                    look(code + " " + s.name + ", row " + std::to_string(row));
                    tap(by_pad ? "pad_up" : "up", 1);
                }
                back_to_root(s.downs, by_pad);
            }
            root->destroy();
            h->steps(2);
        }
    }
}

/// Where the check boxes landed in the last picture: the top and bottom of the drawn part of each, found by its
/// pixels (either frame).
std::vector<std::pair<int, int>> check_boxes_drawn()
{
    const rt::SpriteData* d = rt::sprite_data(spr_menu_check_mark);
    const rt::Image& picture = rt::last_picture();
    std::vector<std::pair<int, int>> found;
    if (!d) return found;
    for (int frame = 0; frame < d->frame_count; ++frame) {
        const rt::Ink* px = d->frame(frame);
        int top = d->height, bottom = -1;
        for (int yy = 0; yy < d->height; ++yy)
            for (int xx = 0; xx < d->width; ++xx)
                if (px[yy * d->width + xx] != rt::clear) top = std::min(top, yy), bottom = std::max(bottom, yy + 1);
        for (int y0 = -d->height; y0 < picture.height; ++y0)
            for (int x0 = -d->width; x0 < picture.width; ++x0) {
                bool match = true;
                for (int yy = 0; yy < d->height && match; ++yy)
                    for (int xx = 0; xx < d->width && match; ++xx) {
                        const rt::Ink want = px[yy * d->width + xx];
                        if (want != rt::clear && picture.at(x0 + xx, y0 + yy) != want) match = false;
                    }
                if (match) found.emplace_back(y0 + top, y0 + bottom);
            }
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// In every language each check box stands level with the label beside it: the middles of the box and of the
/// label's letters lie within 3 px of each other, as they do in English.
TEST_F(Options, EachCheckBoxStandsLevelWithItsLabelInEveryLanguage)
{
    rt::create<controller_start>(0, 0);
    h->steps(1);
    const struct {
        int downs;
        std::vector<int> rows; // the rows with a check box, as the screen lists them
        const char* name;
    } screens[] = {{1, {2, 4}, "video"}, {3, {1, 2, 3}, "gameplay"}};
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        auto* root = open_root();
        for (const auto& s : screens) {
            open_sub(s.downs);
            text_fit::Watch drawn;
            h->steps(1);
            const std::string where = std::string(txt::language_codes[l]) + " " + s.name;
            const auto boxes = check_boxes_drawn();
            ASSERT_EQ(boxes.size(), s.rows.size()) << where;
            const auto* screen =
                static_cast<const options_subscreen*>(rt::Class::find(std::string("options_") + s.name).first());
            ASSERT_NE(screen, nullptr) << where;
            for (std::size_t k = 0; k < s.rows.size(); ++k) {
                const auto* b =
                    static_cast<const button_base*>(screen->option_button[static_cast<std::size_t>(s.rows[k])].get());
                ASSERT_NE(b, nullptr) << where;
                int top = 1 << 20, bottom = -(1 << 20);
                for (const rt::DrawnLine& line : drawn.lines())
                    if (line.text == b->button_text && line.ink == rt::ega::black)
                        for (auto [px, py] : line.pixels) top = std::min(top, py), bottom = std::max(bottom, py + 1);
                ASSERT_LT(top, bottom) << where << ": the label of row " << s.rows[k] << " is drawn";
                const double label_mid = (top + bottom) / 2.0;
                double box_mid = -1000;
                for (auto [box_top, box_bottom] : boxes)
                    if (std::abs((box_top + box_bottom) / 2.0 - label_mid) < std::abs(box_mid - label_mid))
                        box_mid = (box_top + box_bottom) / 2.0;
                EXPECT_LE(std::abs(label_mid - box_mid), 3)
                    << where << " row " << s.rows[k] << ": \"" << b->button_text << "\" centres at " << label_mid
                    << ", its box at " << box_mid;
            }
            back_to_root(s.downs, false);
        }
        root->destroy();
        h->steps(2);
    }
}

#ifdef MK_UI_SHOTS
TEST_F(Options, PicturesOfTheOptionsInFourLanguages)
{
    const std::filesystem::path out = MK_UI_SHOTS;
    std::filesystem::create_directories(out);
    // The game's start loads the fonts and texts of the labels; a pad in use opens the bindings of the pad.
    rt::create<controller_start>(0, 0);
    rt::input().connect_pad(0, "pad");
    h->steps(1);
    for (int l : {txt::english, txt::german, txt::russian, txt::japanese}) {
        const std::string code = txt::language_codes[l];
        g::translation = l;
        auto* root = open_root();
        h->screenshot(out / (code + "_options.png"), 2);
        const struct {
            int downs, ups;
            const char* name;
        } screens[] = {{1, 4, "video"}, {2, 2, "audio"}, {3, 4, "gameplay"}, {4, 0, "keyboard"}, {5, 0, "gamepad"}};
        for (const auto& s : screens) {
            open_sub(s.downs, s.name == std::string("gamepad")); // the pad's own screen, reached by the pad
            for (int i = 0; i < s.ups; ++i) tap("up", 1);
            h->steps(2);
            h->screenshot(out / (code + "_options_" + s.name + ".png"), 2);
            back_to_root(s.downs, s.name == std::string("gamepad"));
        }
        root->destroy();
        h->steps(1);
        EXPECT_TRUE(std::filesystem::exists(out / (code + "_options_gameplay.png")));
    }
}
#endif

} // namespace
