/*
 * Puts save slots through round trips, damage, refusal, kills and a failing disk, judging by the
 * globals and the bytes on disk. A test picks a slot with g::current_save, fills the tables under
 * g:: or writes a slot file itself, then calls core::load or core::save and compares. Slot n is
 * the file mk_saven.sav: JSON in Base64 with one zero byte at the end. The tables are shared by
 * all of core, so a test that must prove where a value came from first sets them to something the
 * file does not hold.
 */
#include "core_fixture.hpp"

#include "ui/save_notice.hpp"

#include "runtime/files/base64.hpp"
#include "runtime/files/json.hpp"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SaveFiles = fixture::Core;

// A missing file reads as an empty string here, the same as an empty one, so a caller that needs
// the file to exist has to check for emptiness itself.
std::string file_bytes(const std::string& name) { return rt::read_text(name).value_or(""); }
void write_raw(const std::string& name, const std::string& bytes)
{
    // The stream is a temporary, closed and flushed at the end of this statement, so whatever
    // reads the slot next sees all the bytes.
    std::ofstream(*rt::user_path(name), std::ios::binary) << bytes;
}
std::string encoded(const rt::Json& j)
{
    std::string b = rt::base64_encode(rt::json_text(j));
    // The zero goes on after the encoding, so it is no part of the Base64. It is pushed as a char
    // because appending the literal "\0" as a C string would add nothing.
    b.push_back('\0');
    return b;
}

TEST_F(SaveFiles, SaveThenLoadKeepsEveryTableAndTheFileEndsInOneZeroByte)
{
    g::current_save = 2;
    g::global_stats[core::silver] = 1234;
    g::global_stats.room = "room_level_a";
    // The first letter takes more than one byte in UTF-8, so this name also shows that text beyond
    // ASCII survives both JSON and Base64.
    g::global_stats.level_name = "Ünter den Linden";
    g::global_stats[core::run_mission] = 1;
    g::mission_stats[3][5] = 7;
    g::item_shop[4][0] = 1;
    g::secret_item_shop[5][0] = 1;
    g::inventory[3][0] = 42;
    g::item_active[42] = 1;
    // Both copies are taken before fresh_save() resets the tables, as nothing else in memory would
    // still hold the saved values.
    const core::GlobalStats before = g::global_stats;
    const auto missions = g::mission_stats;
    ASSERT_TRUE(core::save());
    const std::string bytes = file_bytes("mk_save2.sav");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\0');
    // The first zero found is also the last byte, so there is no other zero in the file.
    EXPECT_EQ(bytes.find('\0'), bytes.size() - 1);

    // Resets the tables in memory; without it the checks after load() would pass even if load()
    // read nothing.
    core::fresh_save();
    EXPECT_EQ(g::global_stats[core::silver], 0);
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats.number, before.number);
    EXPECT_EQ(g::global_stats.room, "room_level_a");
    EXPECT_EQ(g::global_stats.level_name, "Ünter den Linden");
    EXPECT_EQ(g::mission_stats, missions);
    EXPECT_EQ(g::item_shop[4][0], 1);
    EXPECT_EQ(g::secret_item_shop[5][0], 1);
    EXPECT_EQ(g::inventory[3][0], 42);
    EXPECT_EQ(g::item_active[42], 1);
    EXPECT_EQ(core::load_save_version(2), 53);
}

// Another program, from the format alone, writes a slot we load, and reads ours with its own Base64 and JSON.
TEST_F(SaveFiles, AnotherProgramReadsOursAndWritesOneWeLoad)
{
    // The data goes through two slots: save() writes slot 1, the script checks it and writes slot
    // 3, and load() reads slot 3. The list names stand for rows: "ranger" is inventory[1] and
    // "warlock" is inventory[5], while entries 8 and 20 of "global" are souls and silver.
    g::current_save = 1;
    g::global_stats[core::souls] = 77;
    g::inventory[1][2] = 9;
    ASSERT_TRUE(core::save());
    const std::string dir = drive().save_dir().string();
    const std::string script = dir + "/other.py";
    // The script has to be complete on disk before it is run; the temporary stream closes at the
    // end of this long statement.
    std::ofstream(script)
        << "import base64, json, sys\n"
           "d = sys.argv[1]\n"
           "raw = open(d + '/mk_save1.sav', 'rb').read()\n"
           "assert raw.endswith(b'\\0') and raw.count(b'\\0') == 1\n"
           "ours = json.loads(base64.b64decode(raw[:-1]))\n"
           "assert ours['version'] == 53 and ours['global'][8] == 77 and ours['ranger'][2] == 9\n"
           "assert len(ours['global']) == 120 and len(ours['mission7']) == 91\n"
           "g = [0] * 120; g[0] = 1; g[20] = 555; g[31] = 'room_level_b'; g[32] = ''; g[30] = 1\n"
           "doc = {'version': 53, 'global': g, 'warlock': [5, -1, 68], 'mission4': [0, 1]}\n"
           "open(d + '/mk_save3.sav', 'wb').write(base64.b64encode(json.dumps(doc).encode()) + b'\\0')\n";
    // A failed assert makes Python exit with a non-zero status, so this one comparison covers
    // every check inside the script.
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " " + dir).c_str()), 0);
    g::current_save = 3;
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats[core::silver], 555);
    EXPECT_EQ(g::global_stats.room, "room_level_b");
    // The script's "warlock" list has three entries, 5, -1 and 68, which land in columns 0 to 2 of
    // the row.
    EXPECT_EQ(g::inventory[5][0], 5);
    EXPECT_EQ(g::inventory[5][2], 68);
    EXPECT_EQ(g::mission_stats[4][core::won], 1);
    EXPECT_EQ(g::global_stats[core::souls], 0); // not in that file: the fresh table's value, not slot 1's
    // Slot 1 had 9 here and slot 3 has no "ranger" list, so -1, the empty entry, shows that load()
    // does not keep what was in memory.
    EXPECT_EQ(g::inventory[1][2], -1);
}

TEST_F(SaveFiles, ShortMissingSurplusAndWrongTypedListsFillOnlyWhatTheyHold)
{
    // Version 40 is lower than the 53 that save() writes, so this also shows that an older file is
    // still read.
    rt::Json doc = {{"global", rt::Json::array()}, {"item", rt::Json::array()}, {"version", 40}};
    // The list stops at 100 of the table's 120 entries. Entry 20, the silver, is 9, and entry 31,
    // where the room's name belongs, is a number, which is expected to load as an empty name.
    for (int i = 0; i < 100; ++i) doc["global"].push_back(i == 31 ? rt::Json(5) : rt::Json(i == 20 ? 9 : 0));
    doc["global"][8] = "many";                              // wrong type: kept at its default
    for (int i = 0; i < 500; ++i) doc["item"].push_back(0); // surplus entries are passed over
    doc["sshop"] = {1, 1};
    write_raw("mk_save1.sav", encoded(doc));
    g::current_save = 1;
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats[core::silver], 9);
    EXPECT_EQ(g::global_stats[core::souls], 0);
    EXPECT_EQ(g::global_stats[core::shop_rows], 30); // beyond the list: the default
    EXPECT_EQ(g::global_stats[core::completion], 1);
    EXPECT_EQ(g::global_stats.room, "");
    // The 500 entries of "item" must not make the table grow: it keeps its 69, with indices 0 to
    // 68.
    EXPECT_EQ(g::item_access.size(), 69u);
    EXPECT_EQ(g::item_access[68], 0);
    EXPECT_EQ(g::item_shop[0][0], 0); // "shop" is missing
    EXPECT_EQ(g::secret_item_shop[1][0], 1);
}

TEST_F(SaveFiles, ValuesUsedAsIndicesOrNamesFallBackWhenOutOfRange)
{
    // The first four entries of inventory[0]. 70 is past the last item, 68, and 3.5 is not a whole
    // number, so both become -1; -1 is already the empty entry, and 12 is a real item and stays.
    rt::Json doc = {{"global", rt::Json::array()}, {"veteran", {70, -1, 3.5, 12}}, {"version", 53}};
    for (int i = 0; i < 120; ++i) doc["global"].push_back(0);
    doc["global"][30] = 9; // no such mission
    doc["global"][31] = "room_that_is_not";
    doc["global"][33] = 17;  // no such hero
    doc["global"][11] = 1e9; // an inventory that size
    write_raw("mk_save1.sav", encoded(doc));
    g::current_save = 1;
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats[core::run_mission], 0);
    EXPECT_EQ(g::global_stats.room, "");
    EXPECT_EQ(g::global_stats[core::run_hero], 0);
    EXPECT_EQ(g::global_stats[core::vault_slots_max], 12);
    // Only the 12 in column 3 is kept. The list ends there, so columns 4 to 11 are filled with -1.
    EXPECT_EQ(g::inventory[0], (core::Row{-1, -1, -1, 12, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(SaveFiles, ADamagedSlotIsNeitherLoadedNorOverwrittenNorDeleted)
{
    // Spaces and the exclamation mark are outside the Base64 alphabet, so decoding already fails,
    // before any JSON is looked at.
    const std::string junk = "not base64 at all!";
    write_raw("mk_save2.sav", junk);
    g::current_save = 2;
    // A marker: if load() reset or filled the tables before finding the damage, the 31 would be
    // gone.
    g::global_stats[core::silver] = 31;
    EXPECT_EQ(core::slot_state(2), core::SlotState::damaged);
    EXPECT_EQ(core::slot_state(3), core::SlotState::empty);
    EXPECT_FALSE(core::load());
    EXPECT_EQ(g::global_stats[core::silver], 31);
    // save() looks at what is in the slot first and refuses to replace a file it cannot read; the
    // next check compares the bytes to prove it.
    EXPECT_FALSE(core::save());
    EXPECT_EQ(file_bytes("mk_save2.sav"), junk);
    EXPECT_FALSE(core::load_save_version(2));
    EXPECT_FALSE(core::load_percentage(2));
    // With the player's word the screen deletes it, and the slot starts afresh.
    EXPECT_TRUE(core::delete_slot(2));
    // The same call that was refused above succeeds once delete_slot() has removed the file, as an
    // empty slot may be written.
    EXPECT_TRUE(core::save());
    EXPECT_EQ(core::slot_state(2), core::SlotState::readable);
}

// A file whose lists are of the wrong type, that says no version or that a newer game wrote, is read by nothing
// and written over by nothing: loading it would put every entry of the table at its default, and the next save
// would make that so.
TEST_F(SaveFiles, AWrongTypedTableOrANewerVersionKeepsTheSlotAsItIs)
{
    struct Case {
        const char* what;
        rt::Json doc;
        core::SlotState state;
    };
    // A valid document from the game itself. Each case below changes one key of it, so the
    // expected state can only come from that change.
    rt::Json ours = rt::Json::parse(core::save_text());
    ours["global"][core::silver] = 777;
    // Works on its own copy, so no case inherits the change of another.
    auto with = [&](const char* key, rt::Json value) {
        rt::Json doc = ours;
        doc[key] = std::move(value);
        return doc;
    };
    auto without = [&](const char* key) {
        rt::Json doc = ours;
        doc.erase(key);
        return doc;
    };
    const Case cases[] = {
        {"progress table as an object", with("global", {{"20", 777}}), core::SlotState::damaged},
        {"progress table as text", with("global", "777"), core::SlotState::damaged},
        {"a mission record as a number", with("mission1", 3), core::SlotState::damaged},
        {"an inventory as an object", with("warlock", rt::Json::object()), core::SlotState::damaged},
        {"version as text", with("version", "53"), core::SlotState::damaged},
        {"no version", without("version"), core::SlotState::damaged},
        {"a newer version", with("version", 54), core::SlotState::newer},
    };
    for (const Case& c : cases) {
        write_raw("mk_save1.sav", encoded(c.doc));
        const std::string before = file_bytes("mk_save1.sav");
        g::current_save = 1;
        core::fresh_save();
        // 31 tells three outcomes apart: 777 would mean the file was loaded, 0 that the table fell
        // back to its defaults, and 31 that load() touched nothing.
        g::global_stats[core::silver] = 31;
        EXPECT_EQ(core::slot_state(1), c.state) << c.what;
        EXPECT_FALSE(core::load()) << c.what;
        EXPECT_EQ(g::global_stats[core::silver], 31) << c.what << ": nothing was read";
        EXPECT_FALSE(core::save()) << c.what;
        // The bytes are compared as well as the result, since a save() that returned false after
        // writing would still have lost the player's file.
        EXPECT_EQ(file_bytes("mk_save1.sav"), before) << c.what;
    }
}

TEST_F(SaveFiles, CurrenciesAreBroughtIntoRangeAndTheFigureIsBounded)
{
    struct Case {
        double written, silver;
    };
    // Each pair is the number in the file and what load() should make of it: below zero becomes 0,
    // 1e308 stops at 999999, and the fraction is cut off, not rounded, so 12.75 gives 12.
    for (const Case& c : {Case{-1e9, 0}, {1e308, 999999}, {-0.5, 0}, {12.75, 12}, {420, 420}}) {
        rt::Json doc = rt::Json::parse(core::save_text());
        doc["global"][core::silver] = c.written;
        doc["global"][core::souls] = c.written;
        doc["global"][core::sigils] = c.written;
        write_raw("mk_save1.sav", encoded(doc));
        g::current_save = 1;
        ASSERT_TRUE(core::load()) << c.written;
        EXPECT_EQ(g::global_stats[core::silver], c.silver) << c.written;
        EXPECT_EQ(g::global_stats[core::souls], c.silver) << c.written;
        EXPECT_EQ(g::global_stats[core::sigils], c.silver) << c.written;
    }
    struct Figure {
        double completion, won, shown;
    };
    // The figure is the completion held between 0 and 100 and cut to a whole number, plus 1000 if
    // mission 5 is won. So -2 with a win gives 0 + 1000, 57.9 gives 57, and 100 with a win gives
    // 1100.
    for (const Figure& f : {Figure{-1, 0, 0}, {-2, 1, 1000}, {1e9, 0, 100}, {57.9, 0, 57}, {100, 1, 1100}}) {
        rt::Json doc = rt::Json::parse(core::save_text());
        doc["global"][core::completion] = f.completion;
        doc["mission5"][core::won] = f.won;
        write_raw("mk_save2.sav", encoded(doc));
        // Reads slot 2 while slot 1 is the current one: the figure comes from the file, with no
        // load() in between.
        EXPECT_EQ(core::load_percentage(2), f.shown) << f.completion << " " << f.won;
    }
}

TEST_F(SaveFiles, TruncatedRandomHugeAndDeeplyNestedFilesCrashNothing)
{
    g::current_save = 1;
    g::global_stats[core::silver] = 5;
    ASSERT_TRUE(core::save());
    const std::string good = file_bytes("mk_save1.sav");
    // A fixed seed, so a failing case comes back on the next run.
    std::mt19937 random(7);
    std::vector<std::string> cases;
    // The last cut, two bytes short, loses the closing zero and one character of the Base64 as
    // well.
    for (std::size_t cut : {std::size_t(0), std::size_t(1), good.size() / 3, good.size() / 2, good.size() - 2})
        cases.push_back(good.substr(0, cut));
    for (int i = 0; i < 20; ++i) {
        std::string noise(static_cast<std::size_t>(random() % 4000), '\0');
        for (char& c : noise) c = static_cast<char>(random());
        cases.push_back(noise);
        std::string flipped = good;
        // The mask runs from 1 to 255 and is never 0, so the byte really changes.
        flipped[random() % flipped.size()] ^= static_cast<char>(1 + random() % 255);
        cases.push_back(flipped);
    }
    // A number of 64 digits, far beyond a 64-bit integer.
    cases.push_back(encoded(rt::Json::parse("[" + std::string(64, '1') + "]")));
    // Lists nested 200000 deep, which would use up the stack of a parser that calls itself for
    // each level.
    cases.push_back(rt::base64_encode(std::string(200000, '[') + std::string(200000, ']')));
    cases.push_back(rt::base64_encode("{\"global\":" + std::string(100000, '[')));
    cases.push_back(std::string(5 << 20, 'A')); // larger than any real slot
    rt::Json wide = {{"global", rt::Json::array()}};
    for (int i = 0; i < 300000; ++i) wide["global"].push_back(i);
    cases.push_back(encoded(wide));
    // The results are ignored on purpose, as a flipped byte may still leave a file that loads.
    // What has to hold for each case is that the calls return and the tables keep their sizes, 120
    // and 69, because other code indexes them.
    for (const std::string& bytes : cases) {
        write_raw("mk_save1.sav", bytes);
        core::slot_state(1);
        core::load_save_version(1);
        core::load_percentage(1);
        core::load();
        ASSERT_EQ(g::global_stats.number.size(), 120u);
        ASSERT_EQ(g::item_access.size(), 69u);
    }
}

// Saving is a copy to a side file, flushed and renamed over the old one: a kill at any moment leaves either.
TEST_F(SaveFiles, KillingTheProcessWhileSavingLeavesTheOldFileOrTheNew)
{
    g::current_save = 1;
    g::global_stats[core::silver] = 1;
    ASSERT_TRUE(core::save());
    std::mt19937 random(11);
    for (int round = 0; round < 25; ++round) {
        // Text still in the stdio buffers would be copied into the child by fork() and could be
        // printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot return into the test runner and go on
            // with the tests; only the signal ends it. It counts from 2, as 1 is already in the
            // slot.
            for (int i = 2;; ++i) {
                g::global_stats[core::silver] = i;
                // Puts i in entries 1 to 119 so that each save differs from the last almost
                // everywhere. The room's entry holds a name, not a number, so its turn goes to
                // entry 0 instead.
                for (int k = 0; k < 119; ++k) g::global_stats[k + 1 == core::run_room ? 0 : k + 1] = i;
                core::save();
            }
        }
        // Waits between 2000 and 21999 microseconds, so the kills fall at different points of a
        // save.
        usleep(static_cast<useconds_t>(2000 + random() % 20000));
        kill(child, SIGKILL);
        // Waits until the child is really gone; before that it might still be writing while the
        // parent reads the slot.
        waitpid(child, nullptr, 0);
        ASSERT_EQ(core::slot_state(1), core::SlotState::readable) << "round " << round;
        ASSERT_TRUE(core::load());
        // Only a lower bound can be checked: each child starts again from 2, so the number may go
        // down from one round to the next.
        EXPECT_GE(g::global_stats[core::silver], 1);
    }
}

// A full disk or a folder that refuses the file: the old slot stays, and the player is told.
TEST_F(SaveFiles, AFailedSaveKeepsTheOldSlotAndTellsThePlayer)
{
    g::current_save = 1;
    g::global_stats[core::silver] = 5;
    ASSERT_TRUE(core::save());
    EXPECT_FALSE(rt::exists<save_notice>());
    const std::string old = file_bytes("mk_save1.sav");
    // save() writes to this name first, and a directory of the same name makes opening it for
    // writing fail, whatever rights the user has.
    std::filesystem::create_directory(*rt::user_path("mk_save1.sav.part")); // the new file cannot be made
    g::global_stats[core::silver] = 9;
    EXPECT_FALSE(core::save());
    EXPECT_FALSE(core::save());
    EXPECT_EQ(file_bytes("mk_save1.sav"), old);
    EXPECT_EQ(rt::count<save_notice>(), 1) << "one notice, however many saves fail";
    // Checks both sides of the end: the notice is still there after shown_for - 1 steps and gone
    // after shown_for + 1. The step between is left open.
    steps(save_notice::shown_for - 1);
    EXPECT_TRUE(rt::exists<save_notice>());
    steps(2);
    EXPECT_FALSE(rt::exists<save_notice>());
}

// What a kill in the middle of a write leaves beside the files is gone at the next start.
TEST_F(SaveFiles, AWriteCutShortLeavesNothingAfterTheNextStart)
{
    write_raw("mk_save1.sav.part", "half a sa");
    write_raw("mk_config.ini.part", "[Vid");
    // Not a readable save either, yet it must stay: the start removes the leftover .part files and
    // does not judge the slots.
    write_raw("mk_save2.sav", "kept");
    rt::create<controller_start>(0, 0);
    EXPECT_FALSE(rt::file_exists("mk_save1.sav.part"));
    EXPECT_FALSE(rt::file_exists("mk_config.ini.part"));
    EXPECT_EQ(file_bytes("mk_save2.sav"), "kept");
}

TEST_F(SaveFiles, HeroIndicesAndClasses)
{
    EXPECT_EQ(core::character_save(rt::Class::of<hunter>()), 0);
    EXPECT_EQ(core::character_load(0), rt::Class::of<hunter>());
    // -1 is the answer for a class that is no hero's and for an empty class alike; the other way
    // round, an index with no hero gives an empty class.
    EXPECT_EQ(core::character_save(rt::Class::of<player>()), -1);
    EXPECT_EQ(core::character_save({}), -1);
    EXPECT_FALSE(core::character_load(6));
    EXPECT_FALSE(core::character_load(-1));
}

} // namespace
