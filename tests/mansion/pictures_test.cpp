// Pictures of the house's lower floors and of each step of the reptile's rescue, left in the folder
// mansion_shots beside the test (run it from the build folder) to be looked at.
#include "mansion4_fixture.hpp"

#include "combat/monster.hpp"
#include "core/global_stats.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "runtime/data.hpp"
#include "text/fonts.hpp"
#include "text/got_it_windows.hpp"
#include "text/language_files.hpp"
#include "text/text_tables.hpp"
#include "world/player_elevator.hpp"

#include <filesystem>

namespace {

// Takes pictures along the lower floors and through the reptile's rescue, with checks between them
// that the scene really reached the moment to be shown. A scene is set by entering the room at a
// point, then moved on by steps or by waiting for a state, and shot() saves what is on the screen.
// The rescue depends on its order: the cage, the ledge over the mutant arena, the lift arena with
// its storm and elite, and the unlock at the end.
class Pictures : public mansion::LowerFloors {
public:
    // Shared by all tests of the run, so the text tables and fonts are built once, by whichever
    // test comes first.
    static inline bool texts_built = false;
    std::filesystem::path shots = "mansion_shots";
    void SetUp() override
    {
        LowerFloors::SetUp();
        g::character = rt::Class::find("hunter"); // the pictures show a real hero
        if (!texts_built) {                       // and the windows their English texts
            txt::load_text_files(rt::find_data_dir() / "text");
            txt::global_text();
            txt::set_fonts();
            texts_built = true;
        }
        // Done for each test and not just with the first loading, because TearDown sets the
        // translation back to -1.
        h.run_line("language 0");
        std::filesystem::create_directories(shots);
        g::global_stats[2] = 0;
    }
    void TearDown() override
    {
        // The rescue leaves this entry at 1; cleared, it cannot make a later test find the reptile
        // already unlocked.
        g::global_stats[2] = 0;
        g::translation = -1;
        LowerFloors::TearDown();
    }
    // The steps come before the picture; with a settle of 0 it shows the present step unchanged.
    void shot(const std::string& name, int settle = 20)
    {
        h.steps(settle);
        h.screenshot(shots / (name + ".png"), 2);
    }
};

TEST_F(Pictures, AlongTheRoute)
{
    enter_at(120, 416, {208, 464, 0, 2576});
    shot("route1_landing");
    put(420, 416);
    shot("route2_locked_door");
    enter_at(1520, 416, {208, 464, 0, 2576});
    shot("route3_upper_hall", 40);
    enter_at(1200, 176, {0, 224, 512, 2032});
    shot("route4_top_floor", 40);
    enter_at(260, 1056, {880, 1104, 64, 448});
    shot("route5_stairwell_foot", 40);
    enter_at(300, 816, {736, 1104, 64, 448});
    shot("route6_cage", 40);
    enter_at(800, 1056, {880, 1104, 544, 928});
    shot("route7_shut_room", 40);
    enter_at(920, 656, {464, 704, 176, 2192});
    shot("route8_cacodemon_arena", 150);
    // The area was entered with a left bound of 176, so 656 can only come from the arena starting.
    EXPECT_EQ(g::view_l, 656) << "the arena closed around the hero";
    enter_at(1880, 624, {464, 704, 176, 2192});
    shot("route9_chest_stretch", 40);
    enter_at(2296, 688, {496, 768, 2256, 2704});
    shot("route10_lift_arena", 40);
}

TEST_F(Pictures, TheRescueStepByStep)
{
    enter_at(300, 816, {736, 1104, 64, 448});
    rt::first<reptile_unlock0>()->deliver(1, 0);
    shot("rescue1_cage_broken", 20);
    ASSERT_TRUE(rt::exists<reptile_unlock1>());
    shot("rescue2_stumbling", 30);
    shot("rescue3_breathing", 200);
    // The scenes are followed by state and not by counted steps, so the few steps of settling that
    // follow always start from the same moment of the leap.
    ASSERT_TRUE(steps_until([] { return rt::first<reptile_unlock1>()->state == reptile_unlock1::leaping; }, 400));
    shot("rescue4_leap", 6);

    enter_at(1100, 656, {464, 704, 176, 2192});
    rt::first<mansion4_mutant_arena>()->on_user(show_reptile_op);
    put(1480, 656);
    ASSERT_TRUE(steps_until([] { return rt::exists<reptile_unlock2>(); }, 200));
    ASSERT_TRUE(steps_until([] { return rt::first<reptile_unlock2>()->state == reptile_unlock2::watching; }, 100));
    // The condition never holds: this is just 40 steps of felling, to have the ledge in the
    // picture without a crowd.
    steps_until(
        [&] {
            rt::each<monster>([](monster& m) { m.destroy(); });
            return false;
        },
        40);
    shot("rescue5_watching_from_the_ledge", 0);

    // The lift arena, its storm and the elite.
    enter_at(2296, 688, {496, 768, 2256, 2704});
    static_cast<player_elevator*>(rt::Class::find("mansion4_elevator2_1").first())->open();
    h.steps(60);
    put(2360, 688);
    h.steps(20);
    auto& arena = *rt::first<mansion4_shaft_arena>();
    // The room has been entered anew, so the word that she is coming, which the mutant arena would
    // pass on, is given directly.
    arena.on_user(show_reptile_op);
    auto strike_down = [&] {
        keep_hero_alive();
        rt::each<monster>([](monster& m) {
            // Cacodemons are spared, as the elite is one of them and the reptile's attack needs it
            // alive.
            if (!m.is<cacodemon>()) m.destroy();
        });
    };
    bool storm_shot = false;
    ASSERT_TRUE(steps_until(
        [&] {
            strike_down();
            // The phase can last longer than one step, so the flag keeps the picture to its first
            // one while the wait goes on.
            if (!storm_shot && arena.lightning_phase == 6) {
                h.screenshot(shots / "rescue6_storm.png", 2);
                storm_shot = true;
            }
            return arena.empower;
        },
        6000));
    shot("rescue7_elite", 30);
    const rt::Ref<cacodemon> caco = arena.caco;
    ASSERT_TRUE(steps_until(
        [&] {
            strike_down();
            // Cut down to 8 to bring the reptile in soon, and only while it is chasing. The
            // smaller value wins: 30 becomes 8, but 5 stays 5.
            if (caco.get() && caco->state == cacodemon::chasing) caco->hp = std::min(caco->hp, 8.0);
            return rt::exists<reptile_unlock3>();
        },
        600));
    shot("rescue8_poised", 40);
    ASSERT_TRUE(steps_until([] { return rt::first<reptile_unlock3>()->state == reptile_unlock3::mauling; }, 200));
    shot("rescue9_maul", 6);
    ASSERT_TRUE(steps_until([] { return rt::first<reptile_unlock3>()->state == reptile_unlock3::leaping_back; }, 400));
    shot("rescue10_leap_back", 4);
    ASSERT_TRUE(steps_until([] { return rt::exists<text_char_unlock>(); }, 400));
    shot("rescue11_unlocked", 70);
    EXPECT_EQ(g::global_stats[2], 1);
}

} // namespace
