// The pause menu through the real game: opened by Esc and by the pad's Start, the lists each situation offers,
// the resume, the two restarts, leaving for the hub and the main menu, the death menu and a lost pad, and
// pictures of the panel in English, German, Russian and Japanese.
#include "combat/core_link.hpp"
#include "core/controller_start.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/transition_fade.hpp"
#include "drive/harness.hpp"
#include "heroes/hunter/hunter.hpp"
#include "text/language_files.hpp"
#include "text/neighbours.hpp"
#include "text/tables/mission_text.hpp"
#include "ui/menu_button.hpp"
#include "ui/pause.hpp"
#include "ui/save_notice.hpp"
#include "ui/touch_controls.hpp"

#include "runtime/files/files.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "text_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct message_owner : rt::Instance, txt::MenuOwner {};
MK_CLASS(message_owner, rt::Instance);

namespace {

using Names = std::vector<std::string>;

class Pause : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
        for (const char* name : {"room_level_a", "room_level_b", "room_hub", "room_main_menu"}) {
            rt::RoomPlan plan;
            plan.name = name;
            plan.width = 768;
            plan.height = 432;
            plan.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
            if (!rt::Room::find(name)) rt::define_room(plan);
        }
        rt::world().goto_room(rt::Room::find("room_level_a"));
        rt::create<controller_start>(0, 0);
        g::translation = txt::english;
    }
    void TearDown() override { h.reset(); }

    game_controller* start_run(int level_type = core::mission_level)
    {
        g::current_mission = 3;
        g::level_type = level_type;
        g::character = rt::Class::of<hunter>();
        rt::Layer players = rt::find_layer("Players");
        held = rt::create<hunter>(40, 100, players);
        held->persistent = true;
        auto* c = rt::create<game_controller>(0, 0, players);
        c->on_room_start();
        c->checkpoint.room = rt::Room::find("room_level_a");
        h->steps(40);
        return c;
    }
    static struct pause* menu() { return static_cast<struct pause*>(rt::Class::find("pause").first()); }
    static bool open() { return rt::Class::find("pause").count() > 0; }
    /// The hero made at the start, asleep or awake; after a quick-load the snapshot's copy stands in its place.
    hunter* hero() const { return rt::exists<hunter>() ? rt::first<hunter>() : held; }
    void tap(const char* key, int after = 1)
    {
        h->press(key);
        h->steps(after);
    }
    /// A death: the sequence holds the controller in restart mode and opens the menu at depth 10.
    void die()
    {
        combat::hold_for_death();
        combat::open_pause_menu(10);
        h->steps(1);
    }

    std::unique_ptr<drive::Harness> h;
    hunter* held = nullptr;
};

TEST(PauseList, EachSituationOffersItsButtons)
{
    const std::string quit = "button_pause_quit", options = "button_pause_options", cp = "button_pause_cp_restart",
                      q = "button_pause_q_restart", re = "button_pause_reselect", train = "button_pause_q_training",
                      cont = "button_pause_continue";
    struct Case {
        int level_type;
        bool quick_save, restart, pad_lost;
        Names list;
    };
    const Case cases[] = {
        {0, false, false, false, {quit, options, re, cont}},
        {1, false, false, false, {quit, options, train, cont}},
        {1, false, true, false, {quit, options, train}},
        {3, false, false, false, {quit, options, cp, cont}},
        {2, true, false, false, {quit, options, cp, q, cont}},
        {3, true, true, false, {quit, options, cp, q}},
        {3, true, false, true, {cont}},
        {3, false, true, true, {quit, options, cp}}, // dead with the pad gone: the restart list, never empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(pause::candidates(c.level_type, c.quick_save, c.restart, c.pad_lost), c.list)
            << c.level_type << c.quick_save << c.restart << c.pad_lost;
}

TEST_F(Pause, EscapeFreezesPlayAndOnlyALaterEscapeResumes)
{
    start_run();
    tap("escape");
    ASSERT_TRUE(open());
    EXPECT_FALSE(hero()->active());
    EXPECT_EQ(menu()->selected_class(), "button_pause_continue");
    for (const rt::Ref<>& b : menu()->option_button) EXPECT_TRUE(b.get() && b.get()->active());
    h->steps(5);
    tap("escape"); // within the first 30 steps: ignored
    EXPECT_TRUE(open());
    h->steps(30);
    tap("escape");
    EXPECT_FALSE(open());
    EXPECT_TRUE(hero()->active());
    EXPECT_EQ(rt::count<button_base>(), 0);
}

TEST_F(Pause, TheTouchOverlayStaysAwakeWhileEverythingElseSleeps)
{
    auto* overlay = rt::create<touch_controls>(0, 0);
    rt::create<touch_controls>(0, 0); // the first room entered again: the old one stays, alone
    h->steps(1);
    ASSERT_EQ(rt::count<touch_controls>(), 1);
    ASSERT_TRUE(overlay->exists());
    EXPECT_FALSE(overlay->visible); // a desktop shows no touch controls

    game_controller* c = start_run();
    tap("escape");
    ASSERT_TRUE(open());
    EXPECT_FALSE(hero()->active());
    EXPECT_FALSE(c->active());
    EXPECT_TRUE(overlay->active());
    h->steps(31);
    tap("escape");
    ASSERT_FALSE(open());
    EXPECT_TRUE(overlay->active());

    rt::world().goto_room(rt::Room::find("room_level_b"));
    h->steps(1);
    EXPECT_TRUE(overlay->exists());
    EXPECT_EQ(rt::count<touch_controls>(), 1);
}

TEST_F(Pause, PadStartOpensButOnlyFaceTwoCloses)
{
    rt::input().connect_pad(0, "pad");
    h->steps(1);
    tap("pad_face1");
    start_run();
    tap("pad_start");
    ASSERT_TRUE(open());
    h->steps(40);
    tap("pad_start");
    EXPECT_TRUE(open());
    tap("pad_face2");
    EXPECT_FALSE(open());
}

TEST_F(Pause, ContinueResumesAndTheMenuSleepsAMessageWindowsButtons)
{
    start_run();
    auto* window = rt::create<message_owner>(0, 0);
    rt::Instance* yes = txt::make_menu_button("button_yes", *window, 100, 100, -5);
    tap("escape");
    EXPECT_FALSE(yes->active());
    tap("enter");
    EXPECT_FALSE(open());
    ASSERT_TRUE(yes->exists());
    EXPECT_TRUE(yes->active());
}

TEST_F(Pause, RestartLevelGoesBackToTheCheckpointRoom)
{
    game_controller* c = start_run();
    rt::world().goto_room(rt::Room::find("room_level_b"));
    h->steps(40);
    c->restarts = 2;
    tap("escape");
    tap("down"); // Continue -> Restart Level
    EXPECT_EQ(menu()->selected_class(), "button_pause_cp_restart");
    tap("enter", 14);
    EXPECT_EQ(rt::world().room().name(), "room_level_b");
    h->steps(3);
    EXPECT_EQ(rt::world().room().name(), "room_level_a");
    EXPECT_EQ(c->restarts, 3);
    EXPECT_FALSE(open());
}

TEST_F(Pause, LoadQuicksaveTakesThePlayBackToTheSnapshot)
{
    game_controller* c = start_run();
    c->qs = true;
    h->steps(2);
    ASSERT_TRUE(c->quick_save);
    hero()->x = 300;
    tap("escape");
    tap("down"); // Continue -> Load Quicksave
    EXPECT_EQ(menu()->selected_class(), "button_pause_q_restart");
    tap("enter", 20);
    EXPECT_FALSE(open());
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->x, 40);
    EXPECT_TRUE(hero()->active());
}

// A quick-load that finds no snapshot must not leave the menu standing over a world that runs again.
TEST_F(Pause, LoadQuicksaveWithTheSnapshotGoneClosesTheMenu)
{
    game_controller* c = start_run();
    c->quick_save = true; // the button is offered, but nothing is held
    const int restarts = c->restarts;
    tap("escape");
    tap("down");
    ASSERT_EQ(menu()->selected_class(), "button_pause_q_restart");
    tap("enter", 20);
    EXPECT_FALSE(open());
    EXPECT_TRUE(hero()->active()) << "play goes on where it was";
    EXPECT_EQ(c->restarts, restarts);
    h->steps(40);
    EXPECT_FALSE(rt::exists<transition_fade>()) << "the screen does not stay dark";

    // After a death the way back is the checkpoint.
    die();
    h->steps(30);
    tap("escape", 3);
    EXPECT_FALSE(open());
    EXPECT_EQ(c->restarts, restarts + 1);
}

// Opening the menu writes the slot; when that fails the notice stands over the menu, awake while all else sleeps.
TEST_F(Pause, AFailedSaveOnOpeningIsToldOverTheMenu)
{
    start_run();
    g::current_save = 1;
    std::filesystem::create_directory(*rt::user_path("mk_save1.sav.part"));
    tap("escape", 30);
    ASSERT_TRUE(open());
    const auto* notice = rt::first<save_notice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->active());
    EXPECT_FALSE(hero()->active());
}

TEST_F(Pause, TheDeathMenuHasNoContinueAndBackRestarts)
{
    game_controller* c = start_run();
    c->qs = true;
    h->steps(2);
    die();
    ASSERT_TRUE(open());
    EXPECT_EQ(menu()->option_button_name, (Names{"button_pause_quit", "button_pause_options", "button_pause_cp_restart",
                                                 "button_pause_q_restart"}));
    EXPECT_EQ(menu()->selected_class(), "button_pause_q_restart");
    h->steps(30);
    hero()->x = 200;
    tap("escape", 3);
    EXPECT_FALSE(open());
    EXPECT_EQ(hero()->x, 40); // back at the quick-save
}

/// After a death the back key restarts, and a player who keeps striking presses it first: the menu says above
/// its buttons what it will do, in that button's own words, clear of them and of the score row.
TEST_F(Pause, TheDeathMenuSaysWhatBackDoes)
{
    struct Case {
        bool quick_save;
        const char* does;
    };
    for (const Case& k : {Case{true, "button_pause_q_restart"}, Case{false, "button_pause_cp_restart"}}) {
        game_controller* c = start_run();
        c->qs = k.quick_save;
        h->steps(2);
        die();
        g::translation = txt::english; // the start-up's first language pick has run by now
        ui::relabel_all_buttons();
        h->steps(30);
        ASSERT_TRUE(open());
        const auto& names = menu()->option_button_name;
        const auto at = std::find(names.begin(), names.end(), k.does) - names.begin();
        ASSERT_LT(at, static_cast<long>(names.size())) << k.does;
        const auto* button = static_cast<const button_base*>(menu()->option_button[static_cast<std::size_t>(at)].get());
        const rt::Instance* highest = menu()->option_button.back().get();
        ASSERT_TRUE(button && highest);
        const std::string words = txt::text(g::menu_text, button->menu_row);
        ASSERT_FALSE(words.empty());
        struct Box {
            int top = 1000, bottom = -1, left = 1000, right = -1;
        };
        std::vector<Box> copies;
        // In the panel's own rows: it stands where the view was when it opened.
        const int shift = static_cast<int>(rt::view().y - menu()->y);
        rt::watch_text([&](const rt::DrawnLine& line) {
            if (line.text != words) return;
            Box b;
            for (const auto& [px, py] : line.pixels)
                b.top = std::min(b.top, py + shift), b.bottom = std::max(b.bottom, py + shift + 1),
                b.left = std::min(b.left, px), b.right = std::max(b.right, px + 1);
            copies.push_back(b);
        });
        h->steps(1);
        rt::watch_text({});
        // The button's own label is one copy; the caption's stands over the highest button's plate and under the
        // score row.
        const int over = static_cast<int>(highest->y - menu()->y) - 8;
        const int under = static_cast<int>(menu()->text_bg_y2) + 4 + 12;
        const bool captioned = std::any_of(copies.begin(), copies.end(), [&](const Box& b) {
            return b.bottom <= over && b.top >= under && b.left >= 0 && b.right <= 384 && b.bottom - shift <= 216;
        });
        EXPECT_TRUE(captioned) << k.does << ": no caption between the score row and the buttons, " << copies.size()
                               << " copies of \"" << words << '"';
        menu()->destroy();
        h->steps(2);
    }
}

TEST_F(Pause, WithThePadLostOnlyContinueStands)
{
    start_run();
    rt::first<gamepad_controller>()->gamepad_dc = true;
    tap("escape");
    ASSERT_TRUE(open());
    EXPECT_EQ(menu()->option_button_name, Names{"button_pause_continue"});
    tap("up");
    EXPECT_EQ(menu()->selected_class(), "button_pause_continue");
    tap("enter");
    EXPECT_FALSE(open());
    EXPECT_FALSE(rt::first<gamepad_controller>()->gamepad_dc);
}

TEST_F(Pause, DeadWithThePadLostTheRestartListStands)
{
    start_run();
    rt::first<gamepad_controller>()->gamepad_dc = true;
    die();
    ASSERT_TRUE(open());
    EXPECT_EQ(menu()->selected_class(), "button_pause_cp_restart");
    tap("enter", 16);
    EXPECT_FALSE(open());
    EXPECT_EQ(rt::world().room().name(), "room_level_a");
}

TEST_F(Pause, QuitTrainingAfterADeathGoesToTheHub)
{
    start_run(core::training);
    die();
    EXPECT_EQ(menu()->selected_class(), "button_pause_q_training");
    tap("enter", 16);
    EXPECT_EQ(rt::world().room().name(), "room_hub");
}

TEST_F(Pause, QuitOffersTheMainMenuAndBackReturnsWithTheSameSelection)
{
    start_run();
    tap("escape");
    tap("down");
    tap("down"); // Continue -> Restart Level -> Options -> Quit
    tap("down");
    ASSERT_EQ(menu()->selected_class(), "button_pause_quit");
    tap("enter");
    ASSERT_EQ(rt::Class::of<pause_quit>().count(), 1);
    tap("enter", 9); // Back
    EXPECT_EQ(rt::Class::of<pause_quit>().count(), 1);
    h->steps(2);
    EXPECT_EQ(rt::Class::of<pause_quit>().count(), 0);
    tap("down"); // the pause menu waits 10 more steps
    EXPECT_EQ(menu()->selected_class(), "button_pause_quit");
    h->steps(10);
    tap("enter");
    tap("down"); // Back -> Go To Main Menu
    tap("enter", 14);
    EXPECT_EQ(rt::world().room().name(), "room_level_a");
    h->steps(2);
    EXPECT_EQ(rt::world().room().name(), "room_main_menu");
}

/// The panel with each of its buttons chosen, its quit question, and the death menu, in every language: every
/// text can be read where it stands.
TEST_F(Pause, ThePanelReadsInEveryLanguage)
{
    game_controller* c = start_run();
    g::current_score = 12345, g::level_score = 12345, g::current_kills = 1400, g::level_kills = 3000;
    c->qs = true;
    h->steps(2);
    auto look = [&](const std::string& where) { text_fit::expect_readable([&] { h->steps(1); }, where); };
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        ui::relabel_all_buttons();
        const std::string code = txt::language_codes[l];
        tap("escape", 2);
        for (int row = 0; row < 5; ++row) { // Continue, both restarts, Options, Quit
            look(code + " pause, row " + std::to_string(row));
            tap("down");
        }
        tap("up");
        tap("enter", 2);
        look(code + " quit question, Back");
        tap("down");
        look(code + " quit question, main menu");
        tap("up");
        tap("enter", 30);
        h->steps(30);
        tap("escape", 3);
        ASSERT_FALSE(open()) << code;
        h->steps(31);
    }
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        ui::relabel_all_buttons();
        die();
        h->steps(2);
        look(std::string(txt::language_codes[l]) + " death menu");
        if (auto* m = menu()) m->destroy();
        h->steps(2);
    }
}

/// Every level name of every mission, in every language, as the panel draws it with its outline and shadow: it
/// keeps to its band, clear of the mission's picture above it and of the score row below, and every text of the
/// panel stays readable beside it.
TEST_F(Pause, EveryLevelNameKeepsToItsBand)
{
    start_run();
    static std::string shown;
    txt::Neighbours& wiring = txt::neighbours();
    const auto kept = wiring.lvl_get_name;
    wiring.lvl_get_name = [](rt::Room) { return shown; };
    text_fit::Watch watch;
    int names = 0;
    for (int mission = 1; mission <= 7; ++mission) {
        g::current_mission = mission;
        tap("escape", 2);
        const struct pause* m = menu();
        ASSERT_NE(m, nullptr);
        for (int l = 0; l < txt::language_count; ++l) {
            g::translation = l;
            const auto lang = static_cast<std::size_t>(l), mi = static_cast<std::size_t>(mission);
            if (lang >= g::mission_levels.size() || mi >= g::mission_levels[lang].size()) continue;
            for (const std::string& name : g::mission_levels[lang][mi]) {
                if (name.empty()) continue;
                shown = name;
                watch.clear();
                h->steps(1);
                // The panel stands where the view was when it opened; the pixels are the picture's.
                const int shift = static_cast<int>(rt::view().y - m->y);
                int top = 1000, bottom = -1000;
                for (const rt::DrawnLine& line : watch.lines())
                    if (line.text == name)
                        for (const auto& [px, py] : line.pixels)
                            top = std::min(top, py + shift), bottom = std::max(bottom, py + shift + 1);
                ++names;
                ASSERT_LE(top, bottom) << name << " was not drawn";
                EXPECT_GE(top, m->text_bg_y1)
                    << txt::language_codes[l] << ", mission " << mission << ": " << name << " reaches into the picture";
                EXPECT_LE(bottom, m->text_bg_y2) << txt::language_codes[l] << ", mission " << mission << ": " << name
                                                 << " reaches into the score row";
                // Nor does it run off the picture or into the panel's other texts.
                for (const std::string& fault : watch.faults())
                    ADD_FAILURE() << txt::language_codes[l] << ", mission " << mission << ": " << fault;
            }
        }
        h->steps(30); // past the guard against closing at once
        tap("escape", 3);
        ASSERT_FALSE(open());
        h->steps(31);
    }
    wiring.lvl_get_name = kept;
    g::translation = txt::english;
    EXPECT_GT(names, 15 * 7) << "the level names are loaded";
}

#ifdef MK_UI_SHOTS
TEST_F(Pause, PicturesOfThePanel)
{
    std::filesystem::create_directories(MK_UI_SHOTS);
    game_controller* c = start_run();
    g::current_score = 1200, g::level_score = 1200, g::current_kills = 14, g::level_kills = 30;
    c->qs = true;
    h->steps(2);
    for (auto [lang, tag] : {std::pair{txt::english, "en"}, std::pair{txt::german, "de"}, std::pair{txt::russian, "ru"},
                             std::pair{txt::japanese, "ja"}}) {
        g::translation = lang;
        ui::relabel_all_buttons();
        tap("escape", 2);
        h->screenshot(std::string(MK_UI_SHOTS) + "/pause_" + tag + ".png", 2);
        tap("down");
        tap("down");
        tap("down");
        tap("down");
        tap("enter", 2);
        h->screenshot(std::string(MK_UI_SHOTS) + "/pause_quit_" + tag + ".png", 2);
        tap("enter", 30);
        h->steps(30);
        tap("escape", 3);
        ASSERT_FALSE(open());
        h->steps(31);
    }
    g::translation = txt::english;
    ui::relabel_all_buttons();
    die();
    h->screenshot(std::string(MK_UI_SHOTS) + "/pause_death.png", 2);
    menu()->destroy();
    h->steps(2);
    ui::relabel_all_buttons();
    rt::first<gamepad_controller>()->gamepad_dc = true;
    die();
    h->screenshot(std::string(MK_UI_SHOTS) + "/pause_death_pad_lost.png", 2);
}
#endif

} // namespace
