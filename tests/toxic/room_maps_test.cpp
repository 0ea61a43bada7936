// Whole-room pictures of the works' seven rooms, for looking at a room in one piece: the camera is let go of the hero
// and moved over the room a screen at a time, and the screens are laid side by side into toxic_shots/.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "runtime/gfx/picture.hpp"
#include "whole_room.hpp"
#include "world/world_fixture.hpp"

#include <filesystem>
#include <string>

namespace {

class WorksRoomMaps : public fixture::Yard, public ::testing::WithParamInterface<const char*> {};

TEST_P(WorksRoomMaps, AreLaidOutInOnePicture)
{
    if (!core::music_player()) rt::create<music_controller>(0, 0);
    g::global_stats[core::first_loot_seen] = 1;
    g::current_mission = 2;
    // The Meta's chamber lies dark until its opening has lit it.
    const bool lit_late = std::string(GetParam()) == "room_meta";
    enter(GetParam(), lit_late ? 420 : 60);
    const rt::Image whole = fixture::whole_room(h);
    const std::filesystem::path out(MK_TOXIC_SHOTS);
    std::filesystem::create_directories(out);
    rt::write_png(out / (std::string("whole_") + GetParam() + ".png"), whole);
}

INSTANTIATE_TEST_SUITE_P(Works, WorksRoomMaps,
                         ::testing::Values("room_toxic1", "room_toxic2", "room_slime_xl", "room_toxic3", "room_toxic4",
                                           "room_meta_intro", "room_meta"));

} // namespace
