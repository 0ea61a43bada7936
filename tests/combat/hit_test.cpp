// Hits and the death sequence, through hazards touching the hero in the yard.
#include "player_fixture.hpp"

#include "combat/gore.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hero_poses.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/gfx/picture.hpp"

#include <algorithm>
#include <vector>

namespace {

using Yard = fixture::Yard;

/// How many pixels of the hero's box show its hit tint (white) in the last picture.
int white_pixels(const rt::Box& b)
{
    // The box is in room coordinates and the picture starts at the view's corner, so the view's
    // position is taken off. The right and bottom edges are not counted.
    int n = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            n += rt::last_picture().at(x - int(rt::view().x), y - int(rt::view().y)) == rt::ega::white;
    return n;
}

// Steps are counted from the hit: 1 + 28 = 29 is still frozen, the 20 sampled steps reach 49 with
// the hero moving but invulnerable, and 80 more reach 129, past the two seconds.
TEST_F(Yard, AHitCostsOneHpFreezesTheHeroForThirtyStepsAndBlinksForTwoSeconds)
{
    rt::Box before = hero().box();
    double x0 = hero().x;
    rt::create<hazard>(hero().x - 8, hero().y);
    h.hold("right");
    h.steps(1);
    EXPECT_EQ(hero().hp, 0);
    EXPECT_TRUE(g::player_pause);
    EXPECT_TRUE(rt::exists<player_hit_shatter>());
    rt::each<hazard>([](hazard& z) { z.destroy(); });
    h.steps(28);
    EXPECT_EQ(hero().x, x0) << "frozen while staggered";
    EXPECT_TRUE(g::player_pause);
    // Blinking: tinted for 5 steps, plain for 5.
    std::vector<int> whites;
    for (int i = 0; i < 20; ++i) {
        h.steps(1);
        whites.push_back(white_pixels(hero().box()));
    }
    auto [low, high] = std::minmax_element(whites.begin(), whites.end());
    // The gap between the counts must be wide for the midpoint below to part tinted from plain:
    // with 20 white pixels at the lowest, the highest must be over 80.
    ASSERT_GT(*high, 2 * *low + 40) << "the tinted figure is mostly white";
    int tinted =
        static_cast<int>(std::count_if(whites.begin(), whites.end(), [&](int w) { return w > (*low + *high) / 2; }));
    // A cycle lasts 10 steps, so 20 samples hold 10 tinted ones wherever in the cycle they begin.
    EXPECT_EQ(tinted, 10);
    EXPECT_FALSE(g::player_pause);
    EXPECT_GT(hero().x, x0) << "moves again after the stagger";
    EXPECT_TRUE(hero().invul);
    h.steps(80);
    EXPECT_FALSE(hero().invul);
    (void)before;
}

// Both hazards overlap the hero from the start and stay. A second counted hit would take hp from 0
// to below it and bring the game over.
TEST_F(Yard, ASecondHazardInTheSameStepOrDuringTheBlinkChangesNothing)
{
    rt::create<hazard>(hero().x - 8, hero().y);
    rt::create<hazard>(hero().x - 8, hero().y - 8);
    h.steps(60);
    EXPECT_EQ(hero().hp, 0);
    EXPECT_FALSE(rt::exists<player_game_over>());
}

TEST_F(Yard, DeathRainsBloodWipesTheScreenRedAndOpensTheMenuAfter180Steps)
{
    // The lambda captures nothing, so it writes to statics; -1 means the menu was never opened.
    static double menu_depth = -1;
    static std::int64_t menu_step = -1;
    combat::open_pause_menu_hook = [](double depth) {
        menu_depth = depth;
        menu_step = rt::world().step_index();
    };
    // At 0 hp the next hit kills.
    hero().hp = 0;
    rt::create<hazard>(hero().x - 8, hero().y);
    h.steps(1);
    std::int64_t death = rt::world().step_index();
    ASSERT_TRUE(rt::exists<player_game_over>());
    EXPECT_FALSE(hero().visible);
    EXPECT_EQ(hero().x, -3000);
    EXPECT_GT(rt::particle_count(g::blood_system1), 50);
    EXPECT_EQ(rt::count<blood_gib>(), 15);
    h.steps(65);
    EXPECT_GT(rt::particle_count(g::menu_system1), 15) << "blood rain";
    h.steps(70);
    // The red wipe has come down some way from the top of the view.
    EXPECT_EQ(rt::last_picture().at(100, 2), rt::ega::red);
    EXPECT_TRUE(hero().invul);
    h.screenshot(h.save_dir() / "death.png");
    // This makes 185 steps since the death, enough to pass the 180th, when the menu opens.
    h.steps(50);
    EXPECT_EQ(menu_step - death, 179 + 1);
    EXPECT_EQ(menu_depth, 10);
    EXPECT_EQ(rt::particle_count(g::menu_system1), 0);
    // The hook is global and would otherwise stay set for later tests.
    combat::open_pause_menu_hook = nullptr;
}

TEST_F(Yard, ThePauseMarkerHoldsTheHeroUntilTheLastOneGoes)
{
    auto* a = rt::create<player_pause_marker>(0, 0);
    auto* b = rt::create<player_pause_marker>(0, 0);
    EXPECT_TRUE(g::player_pause);
    h.hold("right");
    double x0 = hero().x;
    h.steps(5);
    EXPECT_EQ(hero().x, x0);
    // With one marker left the pause must hold through a step; destroying the second lifts it at
    // once, before any step runs.
    a->destroy();
    h.steps(1);
    EXPECT_TRUE(g::player_pause);
    b->destroy();
    EXPECT_FALSE(g::player_pause);
    h.steps(5);
    EXPECT_GT(hero().x, x0);
}

} // namespace
