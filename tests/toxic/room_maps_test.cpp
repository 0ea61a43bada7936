// Whole-room pictures of the works' rooms, for looking at a room in one piece: the camera is let go of the hero
// and moved over the room a screen at a time, and the screens are laid side by side into toxic_shots/.
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "runtime/gfx/picture.hpp"
#include "world/world_fixture.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class WorksRoomMaps : public fixture::Yard, public ::testing::WithParamInterface<const char*> {};

TEST_P(WorksRoomMaps, AreLaidOutInOnePicture)
{
    if (!core::music_player()) rt::create<music_controller>(0, 0);
    g::global_stats[core::first_loot_seen] = 1;
    g::current_mission = 2;
    enter(GetParam(), 60);
    camera().follow_player = false;
    const bool score = g::gui_score, kills = g::gui_kills, timer = g::gui_timer;
    g::gui_score = g::gui_kills = g::gui_timer = false; // no counters over every screen
    const int width = rt::world().room_width(), height = rt::world().room_height();
    const int view_w = static_cast<int>(rt::view().width), view_h = static_cast<int>(rt::view().height);
    rt::Image whole(width, height);
    for (int top = 0; top < height; top += view_h)
        for (int left = 0; left < width; left += view_w) {
            const int vx = std::min(left, width - view_w), vy = std::min(top, height - view_h);
            rt::view().x = vx, rt::view().y = vy;
            h.steps(1);
            // The screen shows what it was moved to: nothing in the room took the camera back.
            ASSERT_EQ(rt::view().x, vx);
            ASSERT_EQ(rt::view().y, vy);
            const rt::Image& screen = rt::last_picture();
            for (int y = 0; y < screen.height && vy + y < height; ++y)
                std::copy(screen.row(y), screen.row(y) + std::min(screen.width, width - vx), whole.row(vy + y) + vx);
        }
    g::gui_score = score, g::gui_kills = kills, g::gui_timer = timer;
    const std::filesystem::path out(MK_TOXIC_SHOTS);
    std::filesystem::create_directories(out);
    rt::write_png(out / (std::string("whole_") + GetParam() + ".png"), whole);
}

INSTANTIATE_TEST_SUITE_P(Works, WorksRoomMaps, ::testing::Values("room_toxic1", "room_toxic2"));

} // namespace
