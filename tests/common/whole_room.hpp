// A whole room in one picture, for looking at it in one piece: the camera is let go of the hero and moved over
// the room a screen at a time, and the screens are laid side by side. The HUD's counters are left off.
#pragma once
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/world.hpp"
#include "world/level_camera.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace fixture {

inline rt::Image whole_room(drive::Harness& h)
{
    if (auto* camera = rt::first<level_camera>()) camera->follow_player = false;
    const bool score = g::gui_score, kills = g::gui_kills, timer = g::gui_timer;
    g::gui_score = g::gui_kills = g::gui_timer = false;
    const int width = rt::world().room_width(), height = rt::world().room_height();
    const int view_w = static_cast<int>(rt::view().width), view_h = static_cast<int>(rt::view().height);
    rt::Image whole(width, height);
    for (int top = 0; top < height; top += view_h)
        for (int left = 0; left < width; left += view_w) {
            const int vx = std::min(left, width - view_w), vy = std::min(top, height - view_h);
            rt::view().x = vx, rt::view().y = vy;
            h.steps(1);
            // The screen shows what it was moved to: nothing in the room took the camera back.
            EXPECT_EQ(rt::view().x, vx);
            EXPECT_EQ(rt::view().y, vy);
            const rt::Image& screen = rt::last_picture();
            for (int y = 0; y < screen.height && vy + y < height; ++y)
                std::copy(screen.row(y), screen.row(y) + std::min(screen.width, width - vx), whole.row(vy + y) + vx);
        }
    g::gui_score = score, g::gui_kills = kills, g::gui_timer = timer;
    return whole;
}

} // namespace fixture
