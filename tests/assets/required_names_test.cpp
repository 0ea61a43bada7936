// Every sprite, sound, track and font that game code names has its baked asset: a missing one fails here, not in play.
#include "drive/harness.hpp"

#include "start/data_check.hpp"
#include "world/door_table.hpp"

#include "runtime/asset.hpp"
#include "runtime/data.hpp"

#include <gtest/gtest.h>

TEST(Assets, EveryNameTheCodeUsesHasItsAsset)
{
    drive::Harness h;
    for (rt::AssetKind kind : {rt::AssetKind::sprite, rt::AssetKind::sound, rt::AssetKind::music, rt::AssetKind::font})
        EXPECT_EQ(rt::missing_assets(kind), std::vector<std::string>{}) << "kind " << static_cast<int>(kind);
}

TEST(Assets, ANameWithNoAssetIsReported)
{
    drive::Harness h;
    static const rt::Sprite nothing{"spr_no_such_picture_in_the_game"};
    std::vector<std::string> missing = rt::missing_assets(rt::AssetKind::sprite);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "spr_no_such_picture_in_the_game"), missing.end());
    EXPECT_FALSE(rt::Sprite::find("spr_no_such_picture_in_the_game"));
}

// What the game checks before its first room: it passes on the data as built, and names what is missing.
TEST(Assets, TheStartUpCheckNamesWhatIsMissing)
{
    drive::Harness h;
    EXPECT_NO_THROW(start::check_game_data("room_start"));
    auto message = [](std::string_view first_room) {
        try {
            start::check_game_data(first_room);
        } catch (const rt::DataError& e) {
            return std::string(e.what());
        }
        return std::string("nothing");
    };
    EXPECT_NE(message("room_nowhere").find("rooms/room_nowhere.json"), std::string::npos) << message("room_nowhere");
    static const rt::Sprite gone{"spr_gone_from_every_sheet"};
    EXPECT_NE(message("room_start").find("sprites: spr_gone_from_every_sheet"), std::string::npos)
        << message("room_start");
}

// A track that a table names as text is asked for only when its door is used: the start-up check finds it
// missing all the same, with the door that names it. (Last here: the door's class stays registered.)
TEST(Assets, TheStartUpCheckNamesATrackADoorAsksFor)
{
    drive::Harness h;
    static const world::DoorTable doors{
        world::door_pair("lost_track_door", {.music = "msc_never_baked"}, {.music = "msc_transition_open1"})};
    try {
        start::check_game_data("room_start");
        ADD_FAILURE() << "a door's missing track passed the check";
    } catch (const rt::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("msc_never_baked (lost_track_door_1)"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("msc_transition_open1"), std::string::npos) << e.what();
    }
}
