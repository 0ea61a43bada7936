// Whole-room pictures of every room of the mission, for looking at a room in one piece: the camera is let go of
// the hero and moved over the room a screen at a time, and the screens are laid side by side into mansion_shots/.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "runtime/gfx/picture.hpp"
#include "whole_room.hpp"
#include "world/world_fixture.hpp"

#include <filesystem>
#include <string>

namespace {

class RoomMaps : public fixture::Yard, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoomMaps, AreLaidOutInOnePicture)
{
    if (!core::music_player()) rt::create<music_controller>(0, 0);
    g::global_stats[core::first_loot_seen] = 1;
    enter(GetParam(), 60);
    const rt::Image whole = fixture::whole_room(h);
    const std::filesystem::path out(MK_MANSION_SHOTS);
    std::filesystem::create_directories(out);
    rt::write_png(out / (std::string("whole_") + GetParam() + ".png"), whole);
}

INSTANTIATE_TEST_SUITE_P(Mansion, RoomMaps,
                         ::testing::Values("room_mansion1", "room_mansion2", "room_frank_intro", "room_frank",
                                           "room_frank_elite", "room_mansion3", "room_mansion4", "room_scientist_intro",
                                           "room_scientist"));

} // namespace
