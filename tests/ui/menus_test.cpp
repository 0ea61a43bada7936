// The menus through the real game: the logos, the first start's language choice, the main menu, every options
// screen, the save slots, the credits, pausing in the hub and quitting, by keyboard alone and by gamepad alone,
// and pictures of every screen in four languages.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "core/save_file.hpp"
#include "drive/harness.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/question_windows.hpp"
#include "text/text_tables.hpp"
#include "text_fit.hpp"
#include "ui/credits_newer.hpp"
#include "ui/desktop.hpp"
#include "ui/mainmenu.hpp"
#include "ui/mm_button.hpp"
#include "ui/options.hpp"
#include "ui/options_language_start.hpp"
#include "ui/save_notice.hpp"
#include "ui/select_saveslot.hpp"

#include "runtime/files/base64.hpp"
#include "runtime/files/files.hpp"
#include "runtime/files/json.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

struct Keys {
    const char *confirm, *back, *up, *down, *left, *right, *pause;
};
constexpr Keys keyboard{"enter", "escape", "up", "down", "left", "right", "escape"};
constexpr Keys gamepad{"pad_face1", "pad_face2", "pad_up", "pad_down", "pad_left", "pad_right", "pad_start"};

class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
        ui::desktop() = ui::Desktop{};
        // The hub is built elsewhere; a plain room of its name stands in for it here.
        rt::RoomPlan hub;
        hub.name = "room_hub";
        if (!rt::Room::find("room_hub")) rt::define_room(hub);
    }
    void TearDown() override { h.reset(); }

    void tap(const char* key)
    {
        h->press(key);
        h->steps(1);
    }
    /// From the first room to the main menu's room; the logos take about four seconds.
    int through_logos()
    {
        h->room("room_start");
        int steps = 0;
        while (rt::world().room().name() != "room_main_menu" && steps < 600) {
            h->steps(1);
            ++steps;
        }
        return steps;
    }
    mainmenu* menu() { return static_cast<mainmenu*>(rt::Class::of<mainmenu>().first()); }
    template <class T> bool selected()
    {
        const rt::Instance* b = menu() ? menu()->button_name.get() : nullptr;
        return b && b->is<T>();
    }
    void write_slot(int slot, double completion, bool mission5_won)
    {
        core::fresh_save();
        g::global_stats[core::completion] = completion;
        if (mission5_won) g::mission_stats[5][1] = 1;
        g::current_save = slot;
        ASSERT_TRUE(core::save());
    }

    std::unique_ptr<drive::Harness> h;
};

TEST(SystemLanguage, PicksTheSlotByLanguageAndRegion)
{
    struct Case {
        const char *language, *region;
        int slot;
    };
    for (const Case& c : {Case{"es", "MX", txt::spanish_latin},
                          {"es", "ES", txt::spanish_spain},
                          {"es", "US", txt::spanish_spain},
                          {"zh", "TW", txt::chinese_traditional},
                          {"zh", "SG", txt::chinese_simplified},
                          {"pt", "PT", txt::portuguese},
                          {"nl", "NL", txt::english},
                          {"ja", "", txt::japanese},
                          {"", "", txt::english}})
        EXPECT_EQ(ui::language_from_system(c.language, c.region), c.slot) << c.language << "-" << c.region;
}

class FirstStart : public Menus, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstStart, LanguageMainMenuOptionsANewSlotPauseAndQuit)
{
    const Keys& k = GetParam() ? gamepad : keyboard;
    ui::desktop().language = "de";
    const int logo_steps = through_logos();
    EXPECT_GE(logo_steps, 220);
    EXPECT_LE(logo_steps, 260); // about four seconds of logos

    // No language yet: the system's is shown and may be changed before the menu takes input.
    h->steps(61);
    auto* chooser = static_cast<options_language_start*>(rt::Class::of<options_language_start>().first());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(g::translation, txt::german);
    EXPECT_FALSE(rt::Class::of<mm_button_start>().first()->visible);
    h->steps(16);
    tap(k.left);
    EXPECT_EQ(g::translation, txt::french);
    h->steps(10);
    tap(k.right);
    EXPECT_EQ(g::translation, txt::german);
    h->steps(10);
    tap(k.back); // no back on this screen
    EXPECT_TRUE(rt::Class::of<options_language_start>().exists());
    tap(k.confirm);
    h->steps(46);
    EXPECT_FALSE(rt::Class::of<options_language_start>().exists());
    EXPECT_NE(rt::read_text("mk_config.ini").value_or("").find("Language = 6"), std::string::npos);
    h->steps(2);
    ASSERT_TRUE(selected<mm_button_start>());
    EXPECT_TRUE(rt::Class::of<mm_button_start>().first()->visible);

    // Credits: open, wait out the guard, skip, and the menu comes back on the same button.
    tap(k.down);
    tap(k.down);
    ASSERT_TRUE(selected<mm_button_credits>());
    tap(k.confirm);
    ASSERT_TRUE(rt::Class::of<credits_newer>().exists());
    h->steps(50);
    tap(k.back);
    h->steps(30);
    EXPECT_FALSE(rt::Class::of<credits_newer>().exists());
    EXPECT_TRUE(selected<mm_button_credits>());
    EXPECT_FALSE(menu()->button_pressed);

    // Up wraps from Start to the community icon; down from it back to Start.
    tap(k.up);
    tap(k.up);
    ASSERT_TRUE(selected<mm_button_start>());
    tap(k.up);
    EXPECT_TRUE(selected<mm_icon_discord>());
    tap(k.right);
    EXPECT_TRUE(selected<mm_icon_quillfen>());
    tap(k.confirm); // the link is empty: nothing is opened
    EXPECT_TRUE(ui::desktop().opened.empty());
    h->steps(31);
    tap(k.down);
    ASSERT_TRUE(selected<mm_button_start>());

    // Every options screen, each left by the back input, and back from the root to the same button.
    tap(k.down);
    ASSERT_TRUE(selected<mm_button_options>());
    tap(k.confirm);
    h->steps(30);
    ASSERT_TRUE(rt::Class::of<options>().exists());
    const char* screens[] = {"options_video", "options_audio", "options_gameplay", "options_controls_keyboard",
                             GetParam() ? "options_controls_gamepad" : "options_controls_no_gamepad"};
    const auto step_to = [&](const char* key, int times) {
        for (int i = 0; i < times; ++i) {
            h->press(key);
            h->steps(2);
        }
    };
    for (int downs = 1; downs <= 5; ++downs) {
        step_to(k.down, downs);
        tap(k.confirm);
        h->steps(20);
        EXPECT_TRUE(rt::Class::find(screens[downs - 1]).exists()) << screens[downs - 1];
        h->steps(31);
        tap(k.back);
        h->steps(20);
        EXPECT_FALSE(rt::Class::find(screens[downs - 1]).exists()) << screens[downs - 1];
        h->steps(15);         // the root takes input again a little after the screen has gone
        step_to(k.up, downs); // back to Back
    }
    h->steps(31);
    tap(k.back);
    h->steps(30);
    EXPECT_FALSE(rt::Class::of<options>().exists());
    EXPECT_TRUE(selected<mm_button_options>());
    tap(k.up);
    ASSERT_TRUE(selected<mm_button_start>());

    // A new game in slot 2 goes to the hub.
    tap(k.confirm);
    h->steps(26);
    ASSERT_TRUE(rt::Class::of<select_saveslot>().exists());
    h->steps(11);
    tap(k.right);
    tap(k.confirm);
    EXPECT_EQ(g::current_save, 2);
    h->steps(22);
    EXPECT_EQ(rt::world().room().name(), "room_hub");

    // The hero selector shows its first card after about four seconds; a hero chosen, the hub may be paused.
    h->steps(280);
    tap(k.confirm);
    h->steps(120);
    ASSERT_TRUE(rt::Class::find("hub_text_welcome").exists());
    tap(k.back); // no training now
    h->steps(60);
    // Pause in the hub, then Quit and Quit Game end the program.
    tap(k.pause);
    ASSERT_TRUE(rt::Class::find("pause").exists());
    for (int i = 0; i < 3; ++i) tap(k.down); // Continue -> Select Another Character -> Options -> Quit
    tap(k.confirm);
    ASSERT_TRUE(rt::Class::find("pause_quit").exists());
    tap(k.down);
    tap(k.down); // Back -> Go To Main Menu -> Quit Game
    tap(k.confirm);
    EXPECT_FALSE(rt::world().ended());
    h->steps(16);
    EXPECT_TRUE(rt::world().ended());
}

INSTANTIATE_TEST_SUITE_P(ByDevice, FirstStart, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "gamepad" : "keyboard"; });

/// The main menu with each of its buttons chosen, and the save slots, in every language: every label can be read.
TEST_F(Menus, TheMainMenuAndTheSlotsReadInEveryLanguage)
{
    write_slot(1, 100, true);
    write_slot(2, 37, false);
    auto look = [&](const std::string& where) { text_fit::expect_readable([&] { h->steps(1); }, where); };
    for (int l = 0; l < txt::language_count; ++l) {
        const std::string code = txt::language_codes[l];
        g::translation = -1;
        ui::desktop().language = code.substr(0, 2);
        h->room("room_main_menu");
        h->steps(90);
        look(code + " language screen");
        if (auto* c = rt::Class::of<options_language_start>().first()) c->destroy();
        g::translation = l;
        menu()->on_timer(mainmenu::input_back);
        h->steps(300);
        for (int row = 0; row < 4; ++row) {
            look(code + " main menu, row " + std::to_string(row));
            if (row < 3) tap("down");
        }
        for (int row = 0; row < 3; ++row) tap("up");
        tap("enter"); // Start: the slots
        h->steps(40);
        for (int slot = 0; slot < 3; ++slot) { // each slot chosen (the delete row crosses its slot out on purpose)
            look(code + " save slots, slot " + std::to_string(slot));
            tap("right");
            h->steps(5);
        }
    }
}

TEST_F(Menus, TheCreditsRollNeverRunsOneNameIntoAnother)
{
    through_logos();
    h->steps(90);
    if (auto* c = rt::Class::of<options_language_start>().first()) c->destroy();
    menu()->on_timer(mainmenu::input_back);
    h->steps(300);
    tap("down");
    tap("down");
    tap("enter");
    auto* roll = static_cast<credits_newer*>(rt::Class::of<credits_newer>().first());
    ASSERT_NE(roll, nullptr);
    roll->credits_y_speed = 1;
    h->steps(200);
    int looked = 0;
    while (rt::Class::of<credits_newer>().exists() && roll->credits_y_shift < roll->credits_y_shift_max) {
        text_fit::Watch drawn;
        h->steps(1);
        for (const std::string& fault : drawn.faults())
            ADD_FAILURE() << "scrolled " << roll->credits_y_shift << ": " << fault;
        ++looked;
        h->steps(8);
    }
    EXPECT_GT(looked, 50);
}

TEST_F(Menus, ADamagedSlotIsOnlyClearedAndTheSlotAskedAboutIsTheOneDeleted)
{
    g::translation = txt::english;
    write_slot(1, 40, false);
    ASSERT_TRUE(rt::write_text("mk_save3.sav", std::string("not a save\0", 11)));
    h->room("room_main_menu");
    auto* screen = static_cast<select_saveslot*>(rt::create<select_saveslot>(0, 0));
    h->steps(11);
    EXPECT_EQ(screen->save_percentage[0], 40);
    EXPECT_EQ(screen->save_state[1], core::SlotState::empty);
    EXPECT_EQ(screen->save_state[2], core::SlotState::damaged);

    tap("left"); // slot 3, the damaged one: confirm starts nothing
    tap("enter");
    EXPECT_FALSE(screen->button_pressed);
    EXPECT_EQ(g::current_save, 1);

    tap("down"); // delete mode, then the question; the selection moves on before the answer
    tap("enter");
    h->steps(11);
    ASSERT_TRUE(rt::Class::of<text_delete_save>().exists());
    screen->button_active = 0;
    screen->on_timer(select_saveslot::delete_chosen);
    EXPECT_FALSE(rt::file_exists("mk_save3.sav"));
    EXPECT_TRUE(rt::file_exists("mk_save1.sav"));
    EXPECT_EQ(screen->save_state[2], core::SlotState::empty);
    EXPECT_FALSE(screen->save_delete);
}

// A file that reads but says no version is no old save: the screen keeps it, starts nothing from it and offers only
// to clear it, while a file older than the oldest version the game reads is still deleted as the screen opens.
TEST_F(Menus, ASlotWithoutAVersionIsKeptAsDamagedWhileAnOldOneIsDeleted)
{
    g::translation = txt::english;
    auto write = [](const char* file, std::optional<double> version) {
        core::fresh_save();
        g::global_stats[core::silver] = 777;
        rt::Json doc = rt::Json::parse(core::save_text());
        if (version)
            doc["version"] = *version;
        else
            doc.erase("version");
        std::string bytes = rt::base64_encode(rt::json_text(doc));
        bytes.push_back('\0');
        EXPECT_TRUE(rt::write_text(file, bytes));
        return bytes;
    };
    const std::string unversioned = write("mk_save1.sav", std::nullopt);
    write("mk_save2.sav", 27);
    const std::string oldest_kept = write("mk_save3.sav", 28);
    core::fresh_save();
    g::current_save = 0;

    h->room("room_main_menu");
    auto* screen = static_cast<select_saveslot*>(rt::create<select_saveslot>(0, 0));
    h->steps(11);
    EXPECT_EQ(screen->save_state,
              (std::array{core::SlotState::damaged, core::SlotState::empty, core::SlotState::readable}));
    EXPECT_EQ(rt::read_text("mk_save1.sav"), unversioned);
    EXPECT_FALSE(rt::file_exists("mk_save2.sav"));
    EXPECT_EQ(rt::read_text("mk_save3.sav"), oldest_kept);
    EXPECT_EQ(rt::first<save_slot>()->sprite.name(), "spr_save_slot_damaged");

    tap("enter"); // refused: nothing is loaded and no new game starts over it
    h->steps(30);
    EXPECT_FALSE(screen->button_pressed);
    EXPECT_EQ(g::current_save, 0);
    EXPECT_EQ(g::global_stats[core::silver], 0);
    EXPECT_EQ(rt::read_text("mk_save1.sav"), unversioned);

    tap("down"); // delete mode, and the question "Clear saved data?", answered yes
    tap("enter");
    for (int i = 0; i < 60 && !rt::exists<text_delete_save>(); ++i) h->steps(1);
    auto* question = rt::first<text_delete_save>();
    ASSERT_NE(question, nullptr);
    for (int i = 0; i < 90 && !question->active; ++i) h->steps(1);
    tap("up");
    tap("enter");
    for (int i = 0; i < 60 && rt::file_exists("mk_save1.sav"); ++i) h->steps(1);
    EXPECT_FALSE(rt::file_exists("mk_save1.sav"));
    EXPECT_EQ(screen->save_state[0], core::SlotState::empty);
    EXPECT_EQ(rt::read_text("mk_save3.sav"), oldest_kept);
}

// What the file says and what the screen marks are kept apart: a readable slot with a strange figure still
// loads, and a file the game must not write over can be neither started nor overwritten.
TEST_F(Menus, EachSlotShowsWhatItsFileHoldsWhateverTheFigure)
{
    struct Case {
        const char* what;
        double completion, version;
        core::SlotState state;
        const char* look;
        bool starts;
    };
    const Case cases[] = {
        {"figure -1", -1, 53, core::SlotState::readable, "spr_save_slot1 0%", true},
        {"figure -2", -2, 53, core::SlotState::readable, "spr_save_slot1 0%", true},
        {"figure far too high", 5e9, 53, core::SlotState::readable, "spr_save_slot1 100%", true},
        {"a newer version", 40, 60, core::SlotState::newer, "spr_save_slot_newer ", false},
    };
    g::translation = txt::english;
    for (const Case& c : cases) {
        core::fresh_save();
        g::global_stats[core::silver] = 777;
        g::global_stats[core::completion] = c.completion;
        rt::Json doc = rt::Json::parse(core::save_text());
        doc["version"] = c.version;
        std::string bytes = rt::base64_encode(rt::json_text(doc));
        bytes.push_back('\0');
        ASSERT_TRUE(rt::write_text("mk_save1.sav", bytes));
        core::fresh_save();
        g::current_save = 0;

        h->room("room_main_menu");
        auto* screen = static_cast<select_saveslot*>(rt::create<select_saveslot>(0, 0));
        h->steps(11);
        EXPECT_EQ(screen->save_state[0], c.state) << c.what;
        const auto* slot = rt::first<save_slot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->sprite.name() + " " + (slot->show_percentage ? slot->percentage_text : ""), c.look) << c.what;
        tap("enter");
        EXPECT_EQ(screen->button_pressed, c.starts) << c.what;
        EXPECT_EQ(g::global_stats[core::silver], c.starts ? 777 : 0) << c.what << ": loaded, never started afresh";
        EXPECT_EQ(rt::read_text("mk_save1.sav"), bytes) << c.what;
    }
}

// The two lines about slots the game cannot use, in every language, within the screen and not empty.
TEST_F(Menus, TheSlotNoticesFitTheScreenInEveryLanguage)
{
    h->room("room_start");
    h->steps(1);
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        const int notice = rt::text_width(txt::font(g::font4), txt::text(g::message_text, save_notice::message_row));
        const int newer = rt::text_width(txt::font(g::font5), txt::text(g::message_text, select_saveslot::newer_row));
        EXPECT_GT(notice, 0) << txt::language_codes[l];
        EXPECT_LE(notice, 384 - 2 * 16) << txt::language_codes[l];
        EXPECT_GT(newer, 0) << txt::language_codes[l];
        EXPECT_LE(newer, 384 - 2 * 16) << txt::language_codes[l];
    }
}

TEST_F(Menus, ARunWithAnUnknownRoomMissionOrHeroIsNoRunButTheSlotLoads)
{
    struct Case {
        const char* room;
        double mission, hero;
        bool run_kept;
    };
    for (const Case& c : {Case{"room_main_menu", 1, 0, true},
                          {"room_nowhere", 1, 0, false},
                          {"", 1, 0, false},
                          {"room_main_menu", 99, 0, false},
                          {"room_main_menu", 1.5, 0, false},
                          {"room_main_menu", 1, 9, false},
                          {"room_main_menu", 1, -1, false}}) {
        core::fresh_save();
        g::global_stats[core::completion] = 12;
        g::global_stats[core::run_mission] = c.mission;
        g::global_stats.room = c.room;
        g::global_stats[core::run_hero] = c.hero;
        g::current_save = 1;
        ASSERT_TRUE(core::save());
        ASSERT_TRUE(core::load());
        EXPECT_EQ(g::global_stats[core::run_mission], c.run_kept ? c.mission : 0) << c.room << c.mission << c.hero;
        EXPECT_EQ(g::global_stats[core::completion], 12);
        EXPECT_EQ(ui::run_resumable(), c.run_kept) << c.room << c.mission << c.hero;
    }
}

TEST_F(Menus, SlotLooksFollowCompletionAndTheLastMission)
{
    write_slot(1, 100, true);
    write_slot(2, 99, true);
    write_slot(3, 100, false);
    g::translation = txt::english;
    h->room("room_main_menu");
    rt::create<select_saveslot>(0, 0);
    h->steps(11);
    std::vector<std::string> looks;
    rt::each<save_slot>([&](save_slot& s) { looks.push_back(s.sprite.name() + " " + s.percentage_text); });
    EXPECT_EQ(looks, (std::vector<std::string>{"spr_save_slot3 100%", "spr_save_slot2 99%", "spr_save_slot1 100%"}));
}

#ifdef MK_UI_SHOTS
TEST_F(Menus, PicturesOfEveryScreenInFourLanguages)
{
    const std::filesystem::path out = MK_UI_SHOTS;
    std::filesystem::create_directories(out);
    h->room("room_start");
    h->steps(40);
    h->screenshot(out / "logo_publisher.png", 2);
    h->steps(140);
    h->screenshot(out / "logo_developer.png", 2);
    write_slot(1, 100, true);
    write_slot(2, 37, false);
    for (int l : {txt::english, txt::german, txt::russian, txt::japanese}) {
        const std::string code = txt::language_codes[l];
        g::translation = -1;
        ui::desktop().language = code.substr(0, 2);
        h->room("room_main_menu");
        h->steps(90);
        h->screenshot(out / (code + "_language.png"), 2);
        if (auto* c = rt::Class::of<options_language_start>().first()) c->destroy();
        menu()->on_timer(mainmenu::input_back);
        h->steps(300);
        h->screenshot(out / (code + "_main_menu.png"), 2);
        tap("down");
        tap("down");
        tap("enter");
        h->steps(400);
        h->screenshot(out / (code + "_credits.png"), 2);
        tap("escape");
        h->steps(50);
        tap("up");
        tap("up");
        tap("enter");
        h->steps(40);
        tap("down");
        h->steps(5);
        h->screenshot(out / (code + "_save_slots.png"), 2);
        EXPECT_TRUE(std::filesystem::exists(out / (code + "_save_slots.png")));
    }
}
#endif

} // namespace
