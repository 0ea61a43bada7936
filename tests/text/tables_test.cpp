// The tables as the language files build them, and the language files' faults.
#include "fixture.hpp"

#include "text/upper_case.hpp"

#include <filesystem>
#include <fstream>

using namespace texts_test;

// Pins the shape and some contents of the tables built from the baked files, then feeds
// txt::load_text_files folders with a fault in them. The table tests share the global tables that
// build_texts fills once per process, so they do not depend on each other's order. The fault tests
// call the loader themselves on a private copy and compare the message it throws, so a change of
// wording there has to be made here too.
TEST(TextTables, EveryLanguageHoldsEveryRowWithItsSpareRowsEmpty)
{
    build_texts();
    // Rows from `first` to `last` must hold text, and the rows outside them must be empty.
    struct Shape {
        const char* name;
        const g::TextTable* table;
        std::size_t rows, first, last;
    };
    // For example, menu_text has 74 rows filled from 1 to 72, so rows 0 and 73 are spare;
    // item_name starts at row 0 and leaves 69 and 70 empty.
    const Shape shapes[] = {
        {"tutorial_text", &g::tutorial_text, 30, 1, 29}, {"message_text", &g::message_text, 51, 1, 50},
        {"shop_text", &g::shop_text, 14, 1, 12},         {"menu_text", &g::menu_text, 74, 1, 72},
        {"item_name", &g::item_name, 71, 0, 68},         {"item_property", &g::item_property, 62, 0, 60}};
    for (const Shape& s : shapes) {
        // The sizes are asserted, not expected, because the indexing that follows would read past
        // the end of a shorter table.
        ASSERT_EQ(s.table->size(), 15u) << s.name;
        for (std::size_t l = 0; l < 15; ++l) {
            const auto& rows = (*s.table)[l];
            ASSERT_EQ(rows.size(), s.rows) << s.name << " language " << l;
            // Comparing the two conditions catches both faults: a filled row that is empty and a
            // spare row that holds text.
            for (std::size_t r = 0; r < rows.size(); ++r)
                EXPECT_EQ(rows[r].empty(), r < s.first || r > s.last) << s.name << " language " << l << " row " << r;
        }
    }
    for (std::size_t l = 0; l < 15; ++l) {
        // Row 0 has its own length of nine; rows 1 to 6 are the heroes, with entry 0 unused and 1
        // to 4 filled.
        const auto& heroes = g::char_text[l];
        ASSERT_EQ(heroes.size(), 7u);
        EXPECT_EQ(heroes[0].size(), 9u);
        for (std::size_t r = 1; r <= 6; ++r) {
            ASSERT_EQ(heroes[r].size(), 5u);
            EXPECT_TRUE(heroes[r][0].empty());
            for (std::size_t e = 1; e <= 4; ++e) EXPECT_FALSE(heroes[r][e].empty()) << l << " " << r << "." << e;
        }
        // The four ids of each quest item share one name.
        for (std::size_t first : {57u, 61u, 65u})
            for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(g::item_name[l][first + k], g::item_name[l][first]);
        for (int m = 1; m <= 7; ++m) {
            const auto mi = static_cast<std::size_t>(m);
            EXPECT_EQ(g::mission_levels[l][mi].size(), static_cast<std::size_t>(txt::mission_level_count[m]));
            EXPECT_EQ(g::mission_bosses[l][mi].size(), static_cast<std::size_t>(txt::mission_boss_count[m]));
            EXPECT_FALSE(g::mission_intro[l][mi].empty());
        }
        // Missions 6 and 7 repeat the mission's own name as their level 0.
        EXPECT_EQ(g::mission_levels[l][6][0], g::mission_name[l][6]);
        EXPECT_EQ(g::mission_levels[l][7][0], g::mission_name[l][7]);
    }
    EXPECT_EQ(g::credits_text.size(), 20u);
    EXPECT_EQ(g::credits_text_new.size(), 59u);
    EXPECT_FALSE(g::credits_text_new[58].empty());
    EXPECT_EQ(g::menu_text[14][30], "Türkçe");
    EXPECT_EQ(g::message_text[0][40], "Character unlocked: ");
    // Row 60 is the last of the group 57 to 60, so this also fixes the name the other three share.
    EXPECT_EQ(g::item_name[0][60], "Mysterious Battery");
}

TEST(TextTables, BreaksAreCrLfButJapaneseBreaksWithLfAlone)
{
    build_texts();
    EXPECT_EQ(g::message_text[0][7],
              "Cancel the mission? \r\n\tYou will keep artifacts and silver acquired in the mission.");
    for (std::size_t l = 0; l < 15; ++l)
        for (const auto& row : g::tutorial_text[l]) {
            // Going byte by byte is sound here: in UTF-8 the bytes of CR and LF do not occur
            // inside a longer character.
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (row[i] == '\r') {
                    EXPECT_TRUE(i + 1 < row.size() && row[i + 1] == '\n') << l << ": " << row;
                }
                if (row[i] == '\n') {
                    // Outside Japanese an LF needs a CR before it; in Japanese it must not have
                    // one. With the check above, which wants an LF after a CR, a Japanese row can
                    // hold no CR at all.
                    EXPECT_EQ(i > 0 && row[i - 1] == '\r', l != txt::japanese) << l << ": " << row;
                }
            }
        }
}

TEST(TextTables, TheBossBannerIsInCapitalsOfTheCurrentLanguage)
{
    build_texts();
    g::translation = txt::english;
    EXPECT_EQ(txt::boss_banner_name(1, 0), "PROTOTYPE");
    EXPECT_EQ(txt::boss_banner_name(6, 0), "INFERNALIST");
    g::translation = txt::turkish;
    EXPECT_EQ(txt::boss_banner_name(6, 0), txt::upper_case(g::mission_bosses[txt::turkish][6][0], txt::turkish));
    // Turkish keeps two letters apart: i becomes İ and ı becomes I. The Russian case below shows
    // that accented Latin letters are raised as well.
    EXPECT_EQ(txt::upper_case("iı veteran", txt::turkish), "İI VETERAN");
    EXPECT_EQ(txt::upper_case("ведьма été", txt::russian), "ВЕДЬМА ÉTÉ");
}

// A copy of the baked files with one fault in it stops the reading with the file and the row or line.
class FaultyFiles : public ::testing::Test {
protected:
    // A folder of each test's own: ctest runs the cases side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("mirkhold-text-faults-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clearing the folder first matters because copy_file throws on a file that already exists, as
    // after a run that ended before TearDown.
    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& f : std::filesystem::directory_iterator(rt::find_data_dir() / "text"))
            std::filesystem::copy_file(f.path(), dir / f.path().filename());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Replaces the first occurrence only, and fails the test when `from` is not there, so a
    // changed language file cannot leave the copy without its fault. Binary mode keeps the line
    // ends and bytes as they are.
    void rewrite(const char* file, const std::string& from, const std::string& to)
    {
        std::ifstream in(dir / file, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(in)), {});
        auto at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        std::ofstream(dir / file, std::ios::binary) << s;
    }
    // Returns the loader's message, or "no fault" when the folder loads. An exception of another
    // type is not caught here and fails the test.
    std::string fault()
    {
        try {
            txt::load_text_files(dir);
        } catch (const rt::DataError& e) {
            return e.what();
        }
        return "no fault";
    }
};

TEST_F(FaultyFiles, StopWithTheFileAndTheRow)
{
    // The untouched copy must load first, so that the message below comes from the rewritten row
    // alone.
    EXPECT_EQ(fault(), "no fault");
    // The leading line break ties the match to the start of a line, so a row such as 142 is not
    // hit.
    rewrite("de.txt", "\n42 = ", "\n# 42 = ");
    EXPECT_EQ(fault(), "de.txt: message_text row 42 is missing");
}

TEST_F(FaultyFiles, EveryMissingFileIsNamedAtOnce)
{
    std::filesystem::remove(dir / "fr.txt");
    std::filesystem::remove(dir / "credits.txt");
    std::filesystem::remove(dir / "zh-TW.txt");
    // The languages come in the loader's order with the credits last, not in the order of removal
    // above.
    EXPECT_EQ(fault(), "text/fr.txt, text/zh-TW.txt, text/credits.txt: missing");
}

TEST_F(FaultyFiles, LostPlaceholder)
{
    rewrite("ko.txt", "_lvl_name_", "_lvl_nam_");
    EXPECT_EQ(fault(), "ko.txt: message_text row 13 must hold the placeholder _lvl_name_ once");
}

TEST_F(FaultyFiles, BytesThatAreNotUtf8NameTheLine)
{
    // 0xe6 opens a character of three bytes, but only 0x94 follows before the row's own text
    // starts, so the sequence is broken off.
    rewrite("ja.txt", "[tutorial_text]\n1 = ", "[tutorial_text]\n1 = \xe6\x94");
    const std::string f = fault();
    // rfind from position 0 can match only at the start, so this tests the beginning of the
    // message and leaves its ending open.
    EXPECT_EQ(f.rfind("ja.txt:5: byte 0xe6 is not UTF-8", 0), 0u) << f;
}
