// The mission tables and the level data: a new save's shape, what a first clear opens, how rewards are paid and
// what each room starts with.
#include "missions_fixture.hpp"

#include "missions/level_data.hpp"
#include "missions/mission.hpp"
#include "rooms/room_street4.hpp"
#include "world/passage.hpp"

#include <stdexcept>

using namespace missions;
using fixture::Missions;

TEST_F(Missions, ANewSaveShowsOnlyMissionOneWithNoRecordsAndChestsOnlyWhereTheyAre)
{
    EXPECT_EQ(g::mission_access, (core::Row{0, 1, 0, 0, 0, 0, 0, 0}));
    for (int m = 1; m <= 7; ++m) {
        EXPECT_EQ(g::mission_goals[m].size(), 21u) << m;
        // -1 stands for no record. For a time the mark is in the hundredths, since 0 hours,
        // minutes and seconds could also be part of a time.
        EXPECT_EQ(stat(m, best_score), -1);
        EXPECT_EQ(stat(m, best_hundredths), -1) << "no time is recorded although hours to seconds read 0";
        EXPECT_EQ(stat(m, best_minutes), 0);
        const int chests = static_cast<int>(goal(m, chest_goal));
        // A mission without chests has one entry, max(1, 0) = 1, rather than an empty row, and
        // that entry holds -1.
        EXPECT_EQ(g::mission_chests[m].size(), static_cast<std::size_t>(std::max(1, chests))) << m;
        if (chests == 0) {
            EXPECT_EQ(g::mission_chests[m][0], -1) << m;
        }
    }
    // Chest 4 of mission 1 holds item 57, the item the victory test finds in g::item_access after
    // opening that chest.
    EXPECT_EQ(g::mission_chests[1][4], 57);
    EXPECT_EQ(g::mission_chests[4][7], 39);
    // Hours appear unpadded and only when there are some; without them the minutes come first,
    // padded to two digits. The hundredths lose their fraction, 3.33 giving 03.
    EXPECT_EQ(time_text(goal(4, time_hours), goal(4, time_minutes), 0, 0), "1:20:00.00");
    EXPECT_EQ(time_text(0, 7, 5, 3.33), "07:05.03");
    for (int m : {6, 7}) {
        EXPECT_EQ(goal(m, start_points), 0);
        // This walks the columns from score_target to time_hundredths by number, so it depends on
        // the order they are declared in.
        for (int c = score_target; c <= time_hundredths; ++c) EXPECT_EQ(goal(m, c), 0);
    }
}

TEST_F(Missions, AFirstClearOpensTheNextMainMissionAndItsTradingPostRows)
{
    struct Case {
        int mission, opens, first_row, last_row;
    };
    // Mission 5 opens nothing: no m from 2 to 7 equals 0, and the rows 0 to -1 form an empty
    // range, which leaves just rows 24 to 29 on the shelf.
    for (const Case c :
         {Case{1, 2, 20, 23}, Case{2, 3, 12, 19}, Case{3, 4, 4, 11}, Case{4, 5, 0, 3}, Case{5, 0, 0, -1}}) {
        // A fresh save per case keeps the missions and rows opened by one clear out of the next.
        core::fresh_save();
        g::current_mission = c.mission;
        mission_progression_unlock();
        for (int m = 2; m <= 7; ++m) EXPECT_EQ(g::mission_access[m], m == c.opens ? 1 : 0) << c.mission << " " << m;
        // Rows 24 to 29 are on the shelf from a new game on; the clear opens its own rows besides.
        for (int row = 0; row < 30; ++row)
            EXPECT_EQ(g::item_shop[row][0], (row >= c.first_row && row <= c.last_row) || row >= 24 ? 1 : 0)
                << c.mission << " " << row;
    }
}

TEST_F(Missions, RewardsPayByTheirCodeAndAFirstClearSigilIsTheMissionsSigil)
{
    g::current_mission = 1;
    // With true the second argument is a challenge's code; with false, as below, it is the number
    // of a collectible of the current mission.
    challenge_reward(true, first_clear_challenge);
    EXPECT_EQ(g::global_stats[core::sigils], 1);
    EXPECT_EQ(stat(1, collectible_got), 1) << "collectible 0 of mission 1 is its sigil";
    EXPECT_EQ(stat(1, collectible_got + 1), 0) << "the soul is found in a level";
    challenge_reward(true, score_challenge);
    EXPECT_EQ(g::global_stats[core::silver], 40);
    EXPECT_EQ(stat(1, silver_banked), 40);

    g::current_mission = 3;
    challenge_reward(false, 1); // the scroll of mission 3
    EXPECT_EQ(stat(3, collectible_got + 1), 1);
    EXPECT_EQ(g::mission_access[7], 1);
    EXPECT_EQ(g::mission_access[6], 0);
}

TEST_F(Missions, EachLevelRoomOpensWithItsRowAndOtherRoomsKeepWhatTheyFound)
{
    struct Case {
        const char* room;
        double top, bottom, left, right, score, kills;
        int type;
    };
    g::level_score = 77, g::level_kills = 7;
    // The order matters. 77 and 7 appear in no row, so room_frank must replace them, while the
    // last two rooms expect the 1400 and 1 that room_meta left behind.
    for (const Case c :
         {Case{"room_frank", 0, 216, 0, 384, 1200, 1, 2}, Case{"room_mansion2", 192, 416, 0, 1600, 1430, 61, 0},
          Case{"room_meta", 0, 384, 0, 216, 1400, 1, 2}, Case{"room_shooting_range", 0, 216, 0, 384, 1400, 1, 0},
          Case{"room_mission_map", 0, 216, 0, 384, 1400, 1, 0}}) {
        // Except for the map, the plan is defined while the hub is the current room and then
        // entered. Its width of 1024 differs from each expected right bound, so a bound taken from
        // the plan would show.
        h->room(c.room == std::string("room_mission_map") ? c.room : "room_hub");
        if (c.room != std::string("room_mission_map")) {
            rt::RoomPlan plan;
            plan.name = c.room;
            plan.width = 1024;
            rt::define_room(plan);
            h->room(c.room);
        }
        lvl_map_data();
        EXPECT_EQ(g::view_top, c.top) << c.room;
        EXPECT_EQ(g::view_bot, c.bottom) << c.room;
        EXPECT_EQ(g::view_l, c.left) << c.room;
        EXPECT_EQ(g::view_r, c.right) << c.room;
        EXPECT_EQ(g::level_score, c.score) << c.room << ": the range and the map keep the totals they found";
        EXPECT_EQ(g::level_kills, c.kills) << c.room;
        EXPECT_EQ(g::lvl_map_type, c.type) << c.room;
    }
    EXPECT_EQ(g::lvl_map_music.name(), "msc_tutorial") << "the map sets no track of its own";

    rt::RoomPlan street;
    street.name = "room_street4";
    street.width = 2912;
    rt::define_room(street);
    h->room("room_street4");
    lvl_map_data();
    EXPECT_EQ(g::view_r, rooms::room_street4::start.r) << "the tunnel opens in the bounds its row gives";
    EXPECT_TRUE(g::lvl_map_music);
}

TEST_F(Missions, RoomsAreNamedInTheCurrentLanguageAndAnApproachSharesItsArenasName)
{
    g::translation = 0;
    // The rooms are defined but not entered, and the plan holds nothing but a name, so the title
    // has the room's name and g::translation to go by.
    auto name = [](const char* room) {
        rt::RoomPlan plan;
        plan.name = room;
        return lvl_get_name(rt::define_room(plan));
    };
    EXPECT_EQ(name("room_mansion3"), "Cursed Chambers");
    EXPECT_EQ(name("room_frank_intro"), name("room_frank"));
    EXPECT_NE(name("room_frank_elite"), name("room_frank"));
    EXPECT_EQ(name("room_warlock_unlock"), name("room_graveyard3"));
    EXPECT_EQ(name("room_river"), "Toxic River");
    EXPECT_EQ(name("room_hub"), "Home Sweet Home");
    EXPECT_EQ(name("room_mission_map"), "");
    g::translation = 1;
    EXPECT_NE(name("room_mansion3"), "Cursed Chambers");
    EXPECT_FALSE(name("room_mansion3").empty());
}

TEST_F(Missions, AMissionsTableLeadsFromRoomToRoomInItsOrderAndRefusesASecondTable)
{
    auto next = [](const char* room) { return world::next_room(rt::Room::find(room)); };
    EXPECT_EQ(next("room_frank_intro"), rt::Room::find("room_frank"));
    EXPECT_EQ(next("room_frank"), rt::Room::find("room_mansion3")) << "the elite arena lies aside of the way";
    EXPECT_FALSE(next("room_frank_elite"));
    EXPECT_FALSE(next("room_scientist")) << "the mission's last room leads nowhere by order";
    // The Contamination Area's vat hall rides up to the sorting floors, and its last room leads nowhere.
    const char* works[] = {"room_toxic1", "room_toxic2",     "room_slime_xl", "room_toxic3",
                           "room_toxic4", "room_meta_intro", "room_meta"};
    for (std::size_t i = 0; i + 1 < std::size(works); ++i) {
        // Two empty rooms would compare equal, so the room expected next must be known to exist
        // before the comparison means anything.
        ASSERT_TRUE(rt::Room::find(works[i + 1])) << works[i + 1];
        EXPECT_EQ(next(works[i]), rt::Room::find(works[i + 1])) << works[i];
    }
    EXPECT_FALSE(next("room_meta"));

    try {
        // Constructing a table registers it, and mission 1 already has one, so the constructor
        // throws; the line after it is reached only if the second table was accepted.
        const MissionTable second{{.number = 1, .rooms = {{.room = "room_elsewhere"}}}};
        ADD_FAILURE() << "a second table for mission 1 was taken";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "mission 1 has two tables, one opening with room_mansion1 and one with room_elsewhere");
    }
}
