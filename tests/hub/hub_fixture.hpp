// The hub through the real game: a fresh slot in a save folder of its own, the start-up tables, English, and the
// hub entered by any of its ways in.
#pragma once
#include "combat/player.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "core/save_file.hpp"
#include "drive/harness.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/files/files.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "text/language_files.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class HubTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = std::make_unique<drive::Harness>();
        ASSERT_TRUE(rt::set_user_folder(h->save_dir()));
        h->room("room_start");
        h->steps(2);
        g::translation = txt::english;
        core::fresh_save();
        g::current_save = 1;
        g::player_pause = g::monster_pause = false;
        rt::input().release_all();
    }
    void TearDown() override { h.reset(); }

    /// Enters the hub as a hero coming back through `entry` (0: with no hero, as from the menus).
    void enter(int entry, rt::Class hero = rt::Class::find("hunter"), int settle = 40)
    {
        g::hub_entry = entry;
        g::character = entry > 0 ? hero : rt::Class{};
        h->room("room_hub");
        h->steps(settle);
    }
    player* hero() const { return rt::first<player>(); }
    void own(int id) { g::item_access[static_cast<std::size_t>(id)] = 2; }
    void tap(const char* key, int after = 1)
    {
        h->press(key);
        h->steps(after);
    }

    std::unique_ptr<drive::Harness> h;
};
