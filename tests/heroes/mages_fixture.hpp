// The mages' proving ground: the real game headless, a yard with a raised stand for the hero (so that he can aim
// down at something), a practice target that floats where it is put and does nothing but take blows, and the
// film strips each fight leaves behind to be looked at.
#pragma once
#include "combat/monster.hpp"
#include "drive/harness.hpp"
#include "heroes/mage/mage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// A practice target: a small monster that hovers in place.
struct mages_target : monster {
    mages_target();
    void on_create() override;
};

namespace mages {

enum class Hero { sorceress, warlock };
/// Aim codes facing right: sideways, up-diagonal, down-diagonal.
enum Aim { side = 1, up = 4, down = 7 };

class Yard : public ::testing::Test {
public:
    static constexpr double stand_x = 104, stand_top = 160; // the hero's stand: a block whose top is y 160
    void SetUp() override;
    void TearDown() override;

    /// Puts the hero of that class on its stand, rested and ready.
    mage& enter(Hero hero);
    /// A target of `hp` at (dx, dy) from the hero's origin.
    mages_target* target(double dx, double dy, double hp);
    int targets_left() const;
    /// Holds the stance of an aim (Up, Down or nothing) for as long as the scope lasts.
    void stance(Aim aim, bool down);
    void hold_for(const std::string& key, int n);
    /// Runs n steps, filming them into <films>/<name>.png, one picture every `every` steps.
    void film(const std::string& name, int n, int every);
    /// Runs until the targets are gone or `limit` steps have passed; returns the steps taken.
    int until_cleared(int limit);

    drive::Harness h;
    mage* hero = nullptr;
    static std::filesystem::path films();
};

const char* name_of(Hero hero);
const char* name_of(Aim aim);

} // namespace mages
