// The garden and cellars: the attack lesson on the garden wall's boards, the bait chest's ambush, the
// laboratory scene and the gargoyle court, in the room itself.
#include "combat/hero_poses.hpp"
#include "content/mansion/levels/mansion1_attack_guide.hpp"
#include "content/mansion/levels/mansion1_bait_ambush.hpp"
#include "content/mansion/levels/mansion1_court.hpp"
#include "content/mansion/levels/mansion1_lab_glimpse.hpp"
#include "content/mansion/levels/mansion1_second_nest.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/music.hpp"
#include "core/progress_tables.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/crawler/spider1.hpp"
#include "monsters/gargoyle/gargoyle.hpp"
#include "monsters/viper/viper.hpp"
#include "runtime/gfx/picture.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"
#include "world/world_fixture.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace {

class Garden : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        g::global_stats[core::attack_help_shown] = 0;
        g::global_stats[core::first_loot_seen] = 1; // no message window over the chest
        g::current_mission = 1;
        story(false);
        enter("room_mansion1");
    }
    void TearDown() override
    {
        story(false);
        Yard::TearDown();
    }
    static void story(bool told)
    {
        if (g::mission_stats.size() < 2) g::mission_stats.resize(2, core::Row(core::mission_record_size, 0));
        g::mission_stats[1][core::won] = told ? 1 : 0;
    }
    template <class T> T& the() { return *rt::first<T>(); }
    /// Kills every monster the activator has woken, as a hero sweeping the screen would.
    static int cut_down()
    {
        int n = 0;
        rt::each<monster>([&](monster& m) {
            if (m.active && m.hp > 0) m.deliver(1000, breakable::plain), ++n;
        });
        return n;
    }
};

TEST_F(Garden, TheGardenAndCryptDoorsAreUsableYetDrawnShut)
{
    struct Row {
        const char* door;
        bool usable;
    };
    for (const Row& r : {Row{"mansion1_door1_1", false}, Row{"mansion1_door1_2", true}, Row{"mansion1_door2_1", true},
                         Row{"mansion1_door2_2", true}}) {
        auto* door = static_cast<exit_door*>(rt::Class::find(r.door).first());
        ASSERT_NE(door, nullptr) << r.door;
        ASSERT_GT(door->frame_count(), 1) << r.door;
        EXPECT_EQ(door->active, r.usable) << r.door;
        EXPECT_EQ(door->image, 0) << r.door << " keeps its first picture";
    }
}

TEST_F(Garden, TheOpenLawnsShowTheMoonInALitSky)
{
    // The sky keeps to the view: on every open lawn, from the gate to the well, the moon is in sight and the sky
    // deepens to a full blue above the woods, rather than a dim haze with the moon left off the edge of the room.
    // (The garden wall and the oaks' crowns may stand in front of it; these are the places where nothing does.)
    for (double x : {64.0, 560.0, 1700.0, 2000.0}) {
        SCOPED_TRACE(x);
        put(x, 576);
        hero().hp = hero().hp_max = 99;
        h.steps(30);
        const rt::Image& shot = rt::last_picture();
        int moon = 0, blue = 0, sky = 0;
        for (int y = 16; y < 110; ++y) {
            for (int px = 0; px < shot.width; ++px) {
                const rt::Ink ink = shot.at(px, y);
                if (y < 80 && ink == rt::ega::white) ++moon;
                blue += ink == rt::ega::blue, ++sky;
            }
        }
        EXPECT_GT(moon, 150) << "the moon's white face";
        EXPECT_GT(double(blue) / sky, .35) << "a lit sky over the woods";
    }
}

TEST_F(Garden, ThePromptBobsOverTheBoardsUntilTheyAreBroken)
{
    auto& prompt = the<mansion1_event_attack_guide>();
    EXPECT_FALSE(prompt.visible);
    put(370, 576);
    h.steps(2);
    EXPECT_TRUE(prompt.visible);
    // 50 steps at its place, then 25 steps 1 px lower.
    int moved_at = -1;
    for (int i = 0; i < 80 && moved_at < 0; ++i) {
        h.steps(1);
        if (prompt.draw_y_shift == 1) moved_at = i;
    }
    EXPECT_NEAR(moved_at, 48, 2);
    put(100, 560);
    h.steps(6);
    EXPECT_FALSE(prompt.visible) << "hidden 5 steps after the hero leaves";
    the<mansion1_wooden_cover1>().deliver(100, breakable::plain);
    h.steps(8);
    EXPECT_FALSE(rt::exists<mansion1_event_attack_guide>());
    EXPECT_EQ(g::global_stats[core::attack_help_shown], 1);
    // Learnt once for the whole game.
    enter("room_mansion1");
    EXPECT_FALSE(rt::exists<mansion1_event_attack_guide>());
}

TEST_F(Garden, TheAmbushStrikesWhenTheHeroStepsOutOfTheBaitsHollow)
{
    auto& ambush = the<mansion1_bait_ambush>();
    const rt::Box hollow = ambush.box();
    put(hollow.left + 40, 576);
    h.steps(5);
    the<bonus_chest_item_closed>().deliver(100, breakable::plain);
    for (int i = 0; i < 120 && (rt::exists<bonus_chest_open>() || rt::exists<bonus_chest_closed>()); ++i) h.steps(1);
    ASSERT_FALSE(rt::exists<bonus_chest_open>()) << "the chest was taken";
    h.steps(60);
    ASSERT_TRUE(rt::exists<mansion1_bait_ambush>()) << "armed, but the hero still stands in the hollow";
    put(hollow.right + 60, 576);
    h.steps(3);
    EXPECT_FALSE(rt::exists<mansion1_bait_ambush>());
    // The vipers in the grass wake in their order, about 30 steps apart.
    std::vector<int> delays;
    for (rt::Instance* v : rt::Class::of<viper_appear1>().list()) delays.push_back(int(v->timers[0]));
    ASSERT_EQ(delays.size(), 3u);
    for (std::size_t i = 1; i < delays.size(); ++i) {
        EXPECT_GE(delays[i] - delays[i - 1], 30 - 15);
        EXPECT_LE(delays[i] - delays[i - 1], 30 + 15);
    }
    EXPECT_GE(rt::Class::of<spider1>().count(), 4) << "four spiders drop from the oaks";
    EXPECT_TRUE(the<mansion1_second_nest>().armed);
}

TEST_F(Garden, TheLaboratoryScenePansToTheWorshippersAndLetsTheHeroGo)
{
    put(560, 576);
    h.steps(2);
    h.hold("right");
    h.steps(30);
    h.release("right");
    EXPECT_TRUE(rt::exists<player_pause_marker>()) << "the hero is held while the scene plays";
    double first_stop = -1;
    for (int i = 0; i < 1500 && rt::exists<mansion1_lab_glimpse>(); ++i) {
        h.steps(1);
        if (first_stop < 0 && !the<mansion1_lab_glimpse>().camera_move && the<mansion1_lab_glimpse>().lab_run &&
            rt::view().x >= 880)
            first_stop = rt::view().x;
    }
    EXPECT_FALSE(rt::exists<mansion1_lab_glimpse>());
    EXPECT_GE(first_stop, 880);
    EXPECT_LT(first_stop, 882) << "the pan stops at the first 2-px step past 880";
    EXPECT_FALSE(rt::exists<mansion1_worship_event>());
    EXPECT_FALSE(rt::exists<mansion1_lab>()) << "the cultist ran off";
    EXPECT_FALSE(rt::exists<player_pause_marker>());
    EXPECT_TRUE(the<level_camera>().follow_player);
}

TEST_F(Garden, ARestartAtTheCheckpointPastTheGlimpseDoesNotShowItAgain)
{
    game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    run->restart = true; // as a death brings him back, to the brazier by the court
    h.room("room_mansion1");
    h.steps(2);
    ASSERT_GT(hero().x, the<mansion1_lab_glimpse>().x) << "the restart lies past the glimpse";
    put(614, 576); // walked back west over it
    h.steps(2);
    EXPECT_FALSE(rt::exists<mansion1_lab_glimpse>());
    EXPECT_FALSE(rt::exists<mansion1_lab>());
    EXPECT_FALSE(rt::exists<player_pause_marker>()) << "nothing holds him";
}

TEST_F(Garden, AWorshipperBeyondTheViewCannotHoldTheHeroInTheSceneForGood)
{
    // One stands past the view's right edge at the end of the pan: it is never seen, and the scene ends anyway.
    rt::Class::of<mansion1_worship_event>().first()->x = 1500;
    put(614, 576);
    h.steps(2);
    ASSERT_TRUE(rt::exists<player_pause_marker>());
    for (int i = 0; i < 2000 && rt::exists<mansion1_lab_glimpse>(); ++i) h.steps(1);
    EXPECT_FALSE(rt::exists<mansion1_lab_glimpse>());
    EXPECT_FALSE(rt::exists<player_pause_marker>()) << "the hero is free again";
    EXPECT_EQ(rt::Class::of<mansion1_worship_event>().count(), 1) << "only the one out of sight is left";
}

TEST_F(Garden, AfterTheFirstWinTheSceneOnlyClearsTheWorshippers)
{
    story(true);
    enter("room_mansion1");
    EXPECT_FALSE(rt::exists<mansion1_lab>());
    put(614, 576);
    h.steps(3);
    EXPECT_FALSE(rt::exists<mansion1_worship_event>());
    EXPECT_FALSE(rt::exists<mansion1_lab_glimpse>());
    EXPECT_FALSE(rt::exists<player_pause_marker>());
}

TEST_F(Garden, TheCourtEndsForAHeroWhoOnlyFightsWhatHeSees)
{
    auto& arena = the<mansion1_court>();
    put(arena.x_mid - 16, 576);
    h.steps(2);
    for (int i = 0; i < 9000 && rt::exists<mansion1_court>(); ++i) {
        h.steps(1);
        if (i % 20 == 0)
            rt::each<monster>([&](monster& m) {
                if (m.hp > 0 && on_screen_check_other(m, 16, 16)) m.deliver(1000, breakable::plain);
            });
    }
    if (auto* a = rt::first<mansion1_court>()) {
        std::string seen;
        rt::each<rt::Instance>([&](rt::Instance& i) {
            if (on_screen_check_other(i, 16, 16) && (i.is<monster>() || i.is<breakable>()))
                seen += i.cls().name() + " ";
        });
        ADD_FAILURE() << "the court waits in wave " << a->wave << " with on screen: " << seen;
    }
}

TEST_F(Garden, ASpiderShutOutBehindAPedestalCannotHoldTheCourt)
{
    auto& arena = the<mansion1_court>();
    const double x_mid = arena.x_mid;
    put(x_mid - 16, 576);
    h.steps(2);
    // The column of the pedestal on that side while it stands, else an empty box.
    auto column = [&](int side) {
        rt::Box found{};
        rt::each<gargoyle_pedestal>([&](gargoyle_pedestal& p) {
            if (const rt::Instance* w = p.wall_block.get(); w && p.risen && !p.go_down && (p.x - x_mid) * side > 0)
                found = w->box();
        });
        return found;
    };
    for (int i = 0; i < 400 && (column(-1).empty() || column(1).empty()); ++i) h.steps(1);
    ASSERT_FALSE(column(-1).empty() || column(1).empty()) << "both pedestals rose";
    // A spider that followed the hero from the garden, caught outside the left column yet within a screen's edge.
    auto* outside = rt::create<spider1>(column(-1).left - 8, 592 - 7, rt::layer_or_create("Monsters", 100));
    ASSERT_NE(outside, nullptr);
    const rt::Ref<spider1> spider(outside);
    // The hero strikes whatever is in the court with him; nothing beyond a standing column is in his reach.
    bool shut_out = true;
    for (int i = 0; i < 9000 && rt::exists<mansion1_court>(); ++i) {
        h.steps(1);
        const rt::Box left = column(-1), right = column(1);
        if (!left.empty() && (!spider.get() || spider.get()->x >= left.left)) shut_out = false;
        if (i % 20 == 0)
            rt::each<monster>([&](monster& m) {
                const bool beyond = (!left.empty() && m.x < left.left) || (!right.empty() && m.x >= right.right);
                if (m.hp > 0 && !beyond && on_screen_check_other(m, 16, 16)) m.deliver(1000, breakable::plain);
            });
    }
    EXPECT_TRUE(shut_out) << "the spider stayed outside the court while the left pedestal stood";
    EXPECT_FALSE(rt::exists<mansion1_court>())
        << "the court ended all the same, in wave " << (rt::exists<mansion1_court>() ? the<mansion1_court>().wave : -1);
}

TEST_F(Garden, TheCourtEndsWithTwoCatsAndThePedestalsSinkingRightThenLeft)
{
    auto& arena = the<mansion1_court>();
    const double x_mid = arena.x_mid;
    auto& door = *static_cast<exit_door*>(rt::Class::find("mansion1_door1_1").first());
    EXPECT_FALSE(door.active);
    put(x_mid - 16, 576); // left of the middle: the waves come mirrored
    h.steps(2);
    EXPECT_EQ(g::view_r, x_mid + 208);
    int cheshires = 0;
    std::set<rt::Id> counted;
    std::vector<double> sinking; // the x of each pedestal as it starts down
    for (int i = 0; i < 9000 && rt::exists<mansion1_court>(); ++i) {
        h.steps(1);
        rt::each<cheshire_appear0>([&](cheshire_appear0& c) {
            if (!counted.count(c.id())) counted.insert(c.id()), ++cheshires;
        });
        rt::each<gargoyle_pedestal>([&](gargoyle_pedestal& p) {
            if (p.go_down && std::find(sinking.begin(), sinking.end(), p.x) == sinking.end()) sinking.push_back(p.x);
        });
        if (i % 20 == 0) cut_down();
    }
    ASSERT_FALSE(rt::exists<mansion1_court>()) << "the arena ran to its end";
    EXPECT_EQ(cheshires, 2);
    ASSERT_EQ(sinking.size(), 2u);
    EXPECT_EQ(sinking[0], x_mid + 176) << "the right pedestal sinks first";
    EXPECT_EQ(sinking[1], x_mid - 176);
    EXPECT_TRUE(door.active || door.timers[0].running()) << "the front door opens";
}

} // namespace
