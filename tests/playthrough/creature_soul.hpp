// What a won fight with the enhanced creature leaves the run: its soul among the finds, its achievement unlocked.
#pragma once
#include "core/game_controller.hpp"
#include "core/storefront/offline.hpp"

#include <gtest/gtest.h>

namespace journey {

inline void expect_enhanced_creature_soul(const core::OfflineSteam& steam)
{
    const game_controller* c = core::level_controller();
    ASSERT_NE(c, nullptr);
    ASSERT_GE(c->mission_items_container.size(), 3u);
    EXPECT_EQ(c->mission_items_container[2], 1) << "the soul is among the run's finds";
    EXPECT_EQ(steam.unlocked.count("ELITE_BEAST"), 1u) << "the enhanced creature's achievement";
}

} // namespace journey
