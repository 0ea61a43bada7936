// The message windows driven through the real world: growth, the freezes, the confirm after a second, the
// shrink, the seen flag, the questions' choice; and pictures of them in five languages.
#include "fixture.hpp"

#include "combat/hero_poses.hpp"
#include "drive/harness.hpp"
#include "text/arrow_up_text.hpp"
#include "text/got_it_windows.hpp"
#include "text/question_windows.hpp"
#include "text/text_export.hpp"
#include "text_fit.hpp"
#include "ui/menu_button.hpp"

#include "runtime/files/files.hpp"
#include "runtime/gfx/text.hpp"

#include <climits>
#include <fstream>

using namespace texts_test;

namespace {

// Opens the message windows in a running room, steps the world, and reads their fields, the global
// pause flags and what Game recorded. Game::wire replaces the windows' neighbours, so a test sets
// menu input by hand and sees saves, stats and achievements without the real game. A window grows,
// takes a confirm only after its first 60 steps, then shrinks and goes, which is why tests step 61
// or 70 times before they answer. The later tests watch one drawn step and compare pixel rows with
// the window's edges. SetUp resets the recorder and the flags, but not the run_room hook, so tests
// that set it clear it themselves.
struct Windows : ::testing::Test {
    drive::Harness h;
    void SetUp() override
    {
        build_texts();
        Game::wire();
        g::translation = txt::english;
        g::monster_pause = g::player_pause = false;
        h.room("room_test");
        h.steps(1);
    }
    void TearDown() override { g::translation = -1; }
    // Creates the window through its class at a fixed place. The world removes the window when it
    // closes, so tests that run past that point keep an rt::Ref, whose get() then gives null, and
    // not this bare pointer.
    template <class T> T* open(double depth = 12)
    {
        return static_cast<T*>(rt::Class::of<T>().create_at_depth(100, 100, depth));
    }
    /// A confirm released in one step.
    void confirm()
    {
        // The input is up for exactly one step, so one call cannot answer two windows in a row.
        Game::confirm = true;
        h.steps(1);
        Game::confirm = false;
    }
};

} // namespace

TEST_F(Windows, AGotItWindowHoldsPlayUntilItsConfirmAfterASecondAndRecordsThatItWasSeen)
{
    auto* w = open<text_repair>();
    const rt::Ref<text_repair> ref(w);
    // Checked before any step: the window freezes play as it is created, not once it has grown.
    EXPECT_TRUE(g::monster_pause);
    EXPECT_TRUE(g::player_pause);
    EXPECT_EQ(rt::count<player_pause_marker>(), 1);
    EXPECT_EQ(Game::guard_sets, 1);
    // Height 52: 4, 8, ... 52, shown on the 13th step.
    h.steps(12);
    // Twelve steps of 4 px make 48, one short of the full height.
    EXPECT_FALSE(ref->show_text);
    h.steps(1);
    EXPECT_TRUE(ref->show_text);
    EXPECT_EQ(ref->window_height1, 52);
    EXPECT_EQ(ref->window_height2, 76);
    // A confirm inside the first second does nothing.
    h.steps(30);
    // This is step 44: 12 and 1 to grow, 30 of waiting, and the confirm's own. The 16 steps below
    // bring the count to 60.
    confirm();
    EXPECT_TRUE(ref->show_text);
    h.steps(60 - 44);
    EXPECT_TRUE(ref->active);
    EXPECT_TRUE(ref->button.get() && ref->button->is<button_got_it>());
    // The achievement is already given while the window is open; the seen flag and the save wait
    // until it has closed.
    EXPECT_EQ(Game::achievements, std::vector<int>{11});
    // The label is read one step after the button appears.
    h.steps(1);
    EXPECT_EQ(static_cast<button_base*>(ref->button.get())->button_text, "Got it");
    EXPECT_EQ(Game::saves, 0);
    confirm();
    EXPECT_FALSE(ref->show_text);
    h.steps(1);
    EXPECT_FALSE(ref->button.get()); // gone on the first shrink step
    // 52 shrinks 46, 40, ... 4, then it goes: 9 steps after the confirm.
    h.steps(7);
    // Eight shrink steps leave 52 - 8 * 6 = 4 px, so the window still exists and still holds play;
    // the next step removes it and lets go.
    EXPECT_TRUE(ref.get());
    EXPECT_TRUE(g::player_pause);
    h.steps(1);
    EXPECT_FALSE(ref.get());
    EXPECT_FALSE(g::monster_pause);
    EXPECT_FALSE(g::player_pause);
    EXPECT_EQ(rt::count<player_pause_marker>(), 0);
    // Reading through the map's operator[] gives 0 for a stat that was never set, so a missing
    // write shows up as a failed comparison.
    EXPECT_EQ(Game::stats[111], 1);
    EXPECT_EQ(Game::saves, 1);
    // One clear against the one set at opening: the guard is handed back exactly once.
    EXPECT_EQ(Game::guard_clears, 1);
}

TEST_F(Windows, AWindowThatClosesLeavesAScenesHoldStanding)
{
    // A scene's hold is its own: a window opened meanwhile makes none and ends none but what was handed to it.
    auto* scene = rt::create_at_depth<arrow_up_text>(0, 0, 0);
    Hold hold;
    // The hold is taken for the scene before the window opens, so the window finds play already
    // stopped.
    hold.take(Hold::still, *scene);
    auto* w = open<text_sigil>();
    const rt::Ref<text_sigil> ref(w);
    // The marker is the scene's; opening the window adds no second one.
    EXPECT_EQ(rt::count<player_pause_marker>(), 1);
    h.steps(70);
    confirm();
    // More steps than the nine a 52-px window needs to shrink away, so the exact timing is left to
    // the test above.
    h.steps(20);
    ASSERT_FALSE(ref.get());
    EXPECT_TRUE(hold.held());
    EXPECT_TRUE(g::player_pause);
    // Ending the hold frees the player at once, without a step in between.
    hold.end();
    EXPECT_FALSE(g::player_pause);
}

TEST_F(Windows, AMarkerMadeBeforeTheWindowGoesWithItAndTheBackInputDoesNotCloseIt)
{
    // Unlike the scene above, no Hold owns this marker, so the window takes it over and removes it
    // when it closes.
    rt::create_at_depth<player_pause_marker>(0, 0, 0);
    auto* w = open<text_sigil>();
    const rt::Ref<text_sigil> ref(w);
    EXPECT_EQ(rt::count<player_pause_marker>(), 1);
    h.steps(70);
    // The back input comes after the first second, when a confirm would count, so the window is
    // ignoring the input itself and not just being early.
    Game::back = true;
    h.steps(1);
    Game::back = false;
    EXPECT_TRUE(ref->active);
    confirm();
    h.steps(20);
    EXPECT_FALSE(ref.get());
    EXPECT_EQ(rt::count<player_pause_marker>(), 0);
    EXPECT_FALSE(g::player_pause);
    EXPECT_EQ(Game::stats[28], 1);
}

TEST_F(Windows, TheHeroUnlockNamesTheHeroAndUnlocksItWhenItOpens)
{
    auto* w = open<text_char_unlock>(8);
    // The hero is set after creation, so the texts and the unlock come from the unlock_character
    // event, which has to follow this line.
    w->char_number = 1;
    w->on_user(text_char_unlock::unlock_character);
    // Two spaces: row 40 ends with one and the heading adds another.
    EXPECT_EQ(w->heading_text, "Character unlocked:  Ranger");
    EXPECT_EQ(w->class_text, "Class: Gunner");
    EXPECT_EQ(w->special_text, "Special:\nCombat Shotgun\nDouble Revolver");
    EXPECT_EQ(Game::stats[1], 1);
    // The unlock is saved as the window opens, so it does not depend on the player closing it.
    EXPECT_EQ(Game::saves, 1);
    EXPECT_EQ(Game::achievements, std::vector<int>{2});
    h.steps(61);
    confirm();
    h.steps(20);
    EXPECT_EQ(Game::saves, 1); // closing writes nothing
}

TEST_F(Windows, QuestionsMoveTheirChoiceAndAnswer)
{
    auto* d = open<text_delete_save>(10);
    const rt::Ref<text_delete_save> del(d);
    h.steps(61);
    // The choice starts on the second button, so a quick confirm deletes nothing.
    EXPECT_EQ(del->button_name, del->button2); // no first
    // With two buttons either direction leads to the other one: down goes from the second to the
    // first, and up goes back.
    Game::down = true;
    h.steps(1);
    Game::down = false;
    EXPECT_EQ(del->button_name, del->button1);
    Game::up = true;
    h.steps(1);
    Game::up = false;
    EXPECT_EQ(del->button_name, del->button2);
    confirm();
    h.steps(10);
    EXPECT_FALSE(del.get());
    // Answering no closes the window and calls release_save_slots once.
    EXPECT_EQ(Game::releases, 1);

    auto* r = open<text_retreat>();
    const rt::Ref<text_retreat> ret(r);
    EXPECT_EQ(ret->silver_text, "120");
    EXPECT_EQ(ret->collectibles, (std::vector<int>{1, 3}));
    h.steps(61);
    // Up moves from the default no to yes, so the confirm accepts the retreat.
    Game::up = true;
    h.steps(1);
    Game::up = false;
    confirm(); // yes: the window stays while the screen darkens
    EXPECT_EQ(Game::fades, 1);
    h.steps(30);
    // After a yes the window and its button are still there 30 steps later, whereas the no above
    // was gone within 10.
    EXPECT_TRUE(ret.get());
    EXPECT_TRUE(ret->button1.get());
}

TEST_F(Windows, TheContinueQuestionPutsInTheRunsMissionLevelAndHero)
{
    // Stat 30 holds the mission counted from 1 and stat 33 the hero counted from 0, so 5 means
    // hero row 6 in the checks below.
    Game::stats[30] = 3;
    Game::stats[33] = 5;
    txt::neighbours().run_room = [] { return std::string("room_test"); };
    for (int l = 0; l < 15; ++l) {
        // The language is set before the window opens because the question is complete as soon as
        // it is created.
        g::translation = l;
        auto* w = open<text_continue_run>(10);
        const std::string& q = w->question;
        for (const char* p : {"_mission_name_", "_lvl_name_", "_char_name_"})
            EXPECT_EQ(q.find(p), std::string::npos) << l;
        const auto li = static_cast<std::size_t>(l);
        EXPECT_NE(q.find(g::mission_name[li][3]), std::string::npos) << l;
        EXPECT_NE(q.find(g::char_text[li][6][1]), std::string::npos) << l;
        EXPECT_NE(q.find(g::mission_levels[li][1][3]), std::string::npos) << l;
        EXPECT_FALSE(w->found_anything);
        w->destroy();
    }
    // Game::wire does not reset this hook, so it is cleared here for the tests that follow.
    txt::neighbours().run_room = nullptr;
}

TEST_F(Windows, ThePromptBlinksTenThenSixtyThenThirty)
{
    auto* a = rt::create_at_depth<arrow_up_text>(190, 120, 40);
    a->arrow_text = 71;
    std::vector<int> frames;
    // A hundred steps cover one whole cycle: frame 0 up to step 9, frame 1 for steps 10 to 69,
    // frame 0 for steps 70 to 99, and frame 1 again at step 100.
    for (int i = 0; i < 100; ++i) {
        h.steps(1);
        frames.push_back(static_cast<int>(a->image));
    }
    // frames[i] is the frame after i + 1 steps
    EXPECT_EQ(frames[8], 0);
    EXPECT_EQ(frames[9], 1);
    EXPECT_EQ(frames[68], 1);
    EXPECT_EQ(frames[69], 0);
    EXPECT_EQ(frames[98], 0);
    EXPECT_EQ(frames[99], 1);
}

TEST_F(Windows, TheExportWritesEveryLanguageAsUtf8)
{
    // The export goes to the harness's folder and not to a player's own.
    ASSERT_TRUE(rt::set_user_folder(h.save_dir()));
    ASSERT_TRUE(txt::write_game_text_to_file());
    ASSERT_TRUE(txt::write_game_text_to_file()); // a second run replaces the first
    // A file that cannot be read counts as empty text, so the comparison below fails with a
    // message.
    const std::string file = rt::read_text("mk_text.txt").value_or("");
    // Exact equality also proves that the second run did not append to the first.
    EXPECT_EQ(file, txt::game_text_export());
    // A marker counts only at the start of a line, so the same characters inside a text do not
    // raise the total.
    std::size_t markers = 0;
    for (const char* m : {"-EN-\t\n", "-RU-\t\n", "-ZH-\t\n"})
        for (std::size_t at = file.find(m); at != std::string::npos; at = file.find(m, at + 1))
            if (at == 0 || file[at - 1] == '\n') ++markers;
    EXPECT_EQ(markers, 15u);
    EXPECT_NE(file.find("Mission 1 name \tOld Mansion\n"), std::string::npos);
    EXPECT_NE(file.find("1 Levels\t\n1_1\tCourtyard\n"), std::string::npos);
    EXPECT_NE(file.find("1\tVeteran\n1\tVETERAN\n"), std::string::npos);
    EXPECT_NE(file.find("7\tCancel the mission? \r\n\tYou will keep"), std::string::npos);
    for (int l = 0; l < 15; ++l) EXPECT_NE(file.find(g::menu_text[static_cast<std::size_t>(l)][30]), std::string::npos);
    // U+FFFD is what a decoder puts in place of malformed bytes, so finding none means the file
    // decoded cleanly.
    EXPECT_EQ(rt::decode_utf8(file).find(U'\uFFFD'), std::u32string::npos);
}

// Pictures of the windows for the eye; the test asserts that each was written.
/// Every window in every language, open and taking input: each text can be read and stands inside the window's
/// light band, none on its frame or outside it.
TEST_F(Windows, EveryWindowReadsInsideItsBandInEveryLanguage)
{
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        const auto li = static_cast<std::size_t>(l);
        const std::string code = txt::language_codes[l];
        // The widest item name in font5 for this language is the hardest case for the artifact
        // window's label.
        std::string longest_item;
        for (const std::string& name : g::item_name[li])
            if (rt::text_width(txt::font(g::font5), name) > rt::text_width(txt::font(g::font5), longest_item))
                longest_item = name;
        // Steps the window past its growth and first second, checks the texts drawn in one step,
        // then destroys it and steps once more so that it is gone before the next opens. The
        // caller must not use the window afterwards.
        auto look = [&](text_info* w, const std::string& name) {
            h.steps(70);
            // The watch is made just before the step under test, so the 70 steps of opening are
            // not among its lines.
            text_fit::Watch drawn;
            h.steps(1);
            const std::string where = code + " " + name;
            EXPECT_FALSE(drawn.lines().empty()) << where;
            for (const std::string& fault : drawn.faults()) ADD_FAILURE() << where << ": " << fault;
            // What the window draws stands inside its band; a text wholly outside its frame, or hidden behind it,
            // is the room's.
            const double top = w->y - w->window_height1, bottom = w->y + w->window_height1;
            // The heights run from the centre to each side: a window_height1 of 52 is a band of
            // 104 px. The outer bounds reach 4 px beyond window_height2.
            const double outer_top = w->y - w->window_height2 - 4, outer_bottom = w->y + w->window_height2 + 4;
            for (const rt::DrawnLine& line : drawn.lines()) {
                const bool in_frame = std::any_of(line.pixels.begin(), line.pixels.end(), [&](const auto& p) {
                    return p.second >= outer_top && p.second < outer_bottom;
                });
                // Counts the pixels that still have the text's ink in the finished picture; those
                // painted over later do not count. A line showing less than half is taken as
                // hidden: of 100 pixels, 49 skip it and 50 keep it.
                int showing = 0;
                for (auto [px, py] : line.pixels) showing += rt::last_picture().at(px, py) == line.ink ? 1 : 0;
                if (!in_frame || showing * 2 < static_cast<int>(line.pixels.size())) continue; // the room's, or hidden
                for (auto [px, py] : line.pixels)
                    if (py < top || py >= bottom) {
                        ADD_FAILURE() << where << ": \"" << line.text.substr(0, 40) << "\" leaves the band at y " << py
                                      << " (" << top << " to " << bottom << ")";
                        // One failure per line is enough; without the break each stray pixel would
                        // add its own.
                        break;
                    }
            }
            w->destroy();
            h.steps(1);
        };
        for (int hero = 1; hero <= 6; ++hero) {
            auto* unlock = open<text_char_unlock>(8);
            // The hero must be set before the event below, which builds the texts from it.
            unlock->char_number = hero;
            unlock->on_user(text_char_unlock::unlock_character);
            look(unlock, "hero unlocked " + std::to_string(hero));
        }
        auto* item = open<text_mission_item>();
        item->item_label = longest_item;
        item->item_sprite = spr_icon_sigil;
        look(item, "artifact found");
        auto* silver = open<text_mission_item>();
        // Switches the same window from an artifact to silver; both fields are set before its
        // first step.
        silver->message_item = false;
        silver->silver_text = "1000";
        look(silver, "silver found");
        look(open<text_midpoint>(), "new start point");
        look(open<text_repair>(), "range built");
        look(open<text_scroll>(), "first scroll");
        look(open<text_sigil>(), "sigil");
        look(open<text_secret_shop>(), "secret shop");
        look(open<text_shop>(), "trading post help");
        look(open<text_vault>(), "vault help");
        look(open<text_continue_run>(10), "continue the run");
        look(open<text_delete_save>(10), "clear the slot");
        look(open<text_retreat>(), "retreat");
    }
}

// The secret shop's greeting keeps its window's 52 px and grows it only where the greeting would run into the
// button's plate, in every language; it never does run into it.
TEST_F(Windows, TheSecretShopsGreetingGrowsItsWindowOnlyWhereItWouldReachTheButton)
{
    // Counts the languages whose window keeps 52 px, for the check after the loop.
    int at_52 = 0;
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        auto* w = open<text_secret_shop>();
        h.steps(70);
        text_fit::Watch drawn;
        h.steps(1);
        const auto* button = static_cast<const button_base*>(w->button.get());
        ASSERT_NE(button, nullptr) << txt::language_codes[l];
        const rt::SpriteData* plate = rt::sprite_data(spr_menu_button_bg3);
        ASSERT_NE(plate, nullptr);
        // A sprite is placed by its origin, so the plate's top edge is the button's y less the
        // origin's height.
        const double plate_top = button->y - plate->origin_y;
        // The greeting's lines, whatever breaks and spaces its layout put in them.
        const auto unbroken = [](std::string t) {
            std::erase(t, '\n');
            std::erase(t, ' ');
            return t;
        };
        const std::string greeting = unbroken(w->body_text);
        int lowest = INT_MIN;
        // Each drawn line is recognised as a piece of the greeting. Empty lines are left out
        // because an empty string is found in every text.
        for (const rt::DrawnLine& line : drawn.lines())
            if (!line.text.empty() && greeting.find(unbroken(line.text)) != std::string::npos)
                for (auto [px, py] : line.pixels) lowest = std::max(lowest, py);
        // If no line matched, `lowest` would keep its starting value and the clearance below would
        // mean nothing.
        ASSERT_GT(lowest, INT_MIN) << txt::language_codes[l] << ": the greeting is drawn";
        // Grown by d, the window lowers the greeting by d and the button's plate by d the other way.
        const double clearance = plate_top - lowest - 1, at_52_px = clearance - 2 * (w->window_height - 52);
        // Clearance counts the free rows between text and plate: a lowest pixel at 99 and a plate
        // from 101 leave 1.
        EXPECT_GE(clearance, 1) << txt::language_codes[l] << ": the greeting stands clear of the button";
        // Undoing the growth shows whether it was needed: at 56 px with 3 free rows, 52 px would
        // have had 3 - 2 * 4 = -5.
        if (w->window_height > 52)
            EXPECT_LT(at_52_px, 1) << txt::language_codes[l] << ": grown to " << w->window_height
                                   << " px, but fits in 52";
        else
            ++at_52;
        w->destroy();
        h.steps(1);
    }
    // At least one language must keep the usual height, or a window that grew every time could
    // pass.
    EXPECT_GT(at_52, 0);
}

// The run's question, its note and what it found stand clear of the Yes button's plate in every language, for
// every mission, room and hero the question can name, and the window keeps its 64 px unless they would not.
TEST_F(Windows, TheContinueQuestionKeepsItsTextsAboveTheButtonsAndGrowsOnlyWhereTheyWouldReachThem)
{
    txt::neighbours().run_room = [] { return std::string("room_test"); };
    const rt::SpriteData* plate = rt::sprite_data(rt::Sprite{"spr_menu_button_bg4"});
    ASSERT_NE(plate, nullptr);
    int usual = 0;
    for (int l = 0; l < txt::language_count; ++l) {
        g::translation = l;
        // Without and with silver found, seven missions and six heroes: 84 windows for each
        // language.
        for (double found : {0.0, 420.0})
            for (int mission = 1; mission <= 7; ++mission)
                for (int hero = 0; hero < 6; ++hero) {
                    // The stats are set before the window opens, since it builds its question from
                    // them on creation.
                    Game::stats[30] = mission, Game::stats[33] = hero, Game::stats[41] = found;
                    auto* w = open<text_continue_run>(10);
                    h.steps(70);
                    const auto* yes = w->button1.get();
                    ASSERT_NE(yes, nullptr);
                    const double plate_top = yes->y - plate->origin_y;
                    text_fit::Watch drawn;
                    h.steps(1);
                    int lowest = INT_MIN, highest = INT_MAX;
                    const std::string texts[] = {w->question, w->note(), w->silver_text, w->chest_text};
                    // Here a drawn line is matched by its whole text, unlike the greeting above,
                    // which is matched in pieces.
                    for (const rt::DrawnLine& line : drawn.lines())
                        if (std::find(std::begin(texts), std::end(texts), line.text) != std::end(texts))
                            for (auto [px, py] : line.pixels)
                                lowest = std::max(lowest, py), highest = std::min(highest, py);
                    const std::string where = std::string(txt::language_codes[l]) + ", mission " +
                                              std::to_string(mission) + ", hero " + std::to_string(hero) +
                                              (found > 0 ? ", found" : "");
                    ASSERT_GT(lowest, INT_MIN) << where << ": the texts are drawn";
                    // Grown by d, the window raises its texts by d; the buttons keep their place.
                    const double clearance = plate_top - lowest - 1,
                                 at_usual = clearance - (w->window_height - text_continue_run::usual_height);
                    // Zero is allowed: the texts may touch the plate's top row from above but not
                    // enter it.
                    EXPECT_GE(clearance, 0) << where << ": the texts reach the Yes button";
                    // Pixel rows count from the top of the view and body_top from the top of the
                    // room, so the view's offset is taken off.
                    EXPECT_GE(highest, w->body_top() - rt::view().y)
                        << where << ": the question rises out of the window";
                    // Growth raises the texts by its own amount, once and not twice as in the
                    // shop: at 70 px with 2 free rows, 64 px would have had 2 - 6 = -4, so growing
                    // was needed.
                    if (w->window_height > text_continue_run::usual_height)
                        EXPECT_LT(at_usual, 0) << where << ": grown to " << w->window_height << " px, but fits";
                    else
                        ++usual;
                    w->destroy();
                    h.steps(1);
                }
    }
    // Guards against a window that grows for every question, which the checks in the loop alone
    // might let through.
    EXPECT_GT(usual, 0);
    Game::stats.clear();
    txt::neighbours().run_room = nullptr;
}

TEST_F(Windows, PicturesInFiveLanguages)
{
    // MK_TEXT_SHOTS is a macro holding the output folder, so the build has to define it for this
    // file to compile.
    const std::filesystem::path out = std::filesystem::path(MK_TEXT_SHOTS);
    std::filesystem::create_directories(out);
    for (int l : {txt::german, txt::russian, txt::chinese_simplified, txt::korean, txt::japanese}) {
        g::translation = l;
        const std::string code = txt::language_codes[l];
        // Takes any object type because the arrow prompt is photographed here as well as the
        // windows. It destroys the object and steps once, so that one picture does not show up in
        // the next.
        auto shot = [&](auto* w, const std::string& name, int steps = 70) {
            h.steps(steps);
            const auto file = out / (code + "_" + name + ".png");
            h.screenshot(file);
            EXPECT_TRUE(std::filesystem::exists(file));
            w->destroy();
            h.steps(1);
        };
        auto* item = open<text_mission_item>();
        item->item_label = g::item_name[static_cast<std::size_t>(l)][55];
        item->item_sprite = spr_icon_sigil;
        shot(item, "mission_item");
        auto* unlock = open<text_char_unlock>(8);
        unlock->char_number = 5;
        unlock->on_user(0);
        shot(unlock, "char_unlock");
        shot(open<text_retreat>(), "retreat");
        shot(open<text_shop>(), "shop");
        shot(open<text_midpoint>(), "midpoint");
        shot(open<text_sigil>(), "sigil");
        shot(open<text_continue_run>(10), "continue_run");
        auto* arrow = rt::create_at_depth<arrow_up_text>(192, 150, 40);
        arrow->arrow_text = 71;
        // Twenty steps, not 70: the prompt shows frame 1 from step 10 to step 69 and would be back
        // at frame 0 by step 70.
        shot(arrow, "arrow", 20);
    }
}
