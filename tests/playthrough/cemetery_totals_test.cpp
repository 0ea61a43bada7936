// What the cemetery and the chapel yield: a hero who springs every trap and fights every arena through, then walks
// every corner of the room striking down what is left, reaches the level's score and kill totals before the
// pickups are added.
#include "combat/monster_activator.hpp"
#include "combat/score_ui.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/levels/graveyard2.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "world/exit_door.hpp"
#include "world/level_totals.hpp"
#include "world/world_fixture.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

class CemeteryTotals : public fixture::Yard {
public:
    virtual const char* room() const { return "room_graveyard1"; }
    void SetUp() override
    {
        Yard::SetUp();
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        g::global_stats[core::first_loot_seen] = 1;
        g::global_stats[core::attack_help_shown] = 1;
        g::current_mission = 3;
        score_numbers();
        enter(room(), 60);
        g::current_score = g::current_kills = 0;
    }
    void TearDown() override
    {
        g::monster_pause = false;
        Yard::TearDown();
    }
    /// Steps with the hero held at (x, feet), striking down what comes, while `waiting` holds.
    bool fight(const std::function<bool()>& waiting, double x, double feet, int limit = 30000)
    {
        for (int i = 0; i < limit && waiting() && rt::exists<test_hero>(); ++i) {
            if (i % 10 == 0) fixture::cut_down(), smash_coffins(), put(x, feet - 16);
            hero().hp = hero().hp_check = hero().hp_max = 1000;
            h.steps(1);
        }
        return !waiting();
    }
    /// The standing coffins are struck down with the monsters.
    static void smash_coffins()
    {
        rt::each<grave_coffin>([](grave_coffin& c) {
            if (c.hp > 0) c.deliver(1000, breakable::plain);
        });
    }
    template <class T> static bool running() { return rt::exists<T>(); }
    void sweep()
    {
        camera().follow_player = false;
        const int width = rt::world().room_width(), height = rt::world().room_height();
        for (int pass = 0; pass < 2; ++pass)
            for (int top = 0; top < height; top += 108)
                for (int left = 0; left < width; left += 192) {
                    // Only open air: a hero put in rock is pushed out, sometimes into harm.
                    if (rt::collision_rectangle<wall>(left + 88, top + 38, left + 104, top + 70)) continue;
                    for (int i = 0; i < 40; ++i) {
                        rt::view().x = std::min(left, width - 384), rt::view().y = std::min(top, height - 216);
                        if (i % 10 == 0) fixture::cut_down(), smash_coffins();
                        if (!rt::exists<test_hero>()) {
                            ADD_FAILURE() << "the hero was lost at " << left + 96 << ", " << top + 54;
                            return;
                        }
                        if (i == 0) put(left + 96, top + 54); // and he drops to the floor below, as one walking it
                        hero().hp = hero().hp_check = hero().hp_max = 1000;
                        h.steps(1);
                    }
                }
    }
};

TEST_F(CemeteryTotals, AFullClearYieldsTheLevelsScoreAndKills)
{
    const rt::Box pen = rt::first<grave1_event1>()->box();
    fight([] { return true; }, pen.left + 8, pen.top + 32, 3);
    EXPECT_TRUE(fight(running<grave1_event1>, pen.left + 72, pen.top)) << "the viper pen is fought through";
    const rt::Box arena = rt::first<grave1_event3>()->box();
    EXPECT_TRUE(fight(running<grave1_event3>, arena.left + 8, arena.bottom)) << "the first arena ends";
    auto* trap = rt::first<grave1_event2>();
    trap->then(grave1_event2::shut, 5);
    g::view_l = 1384, g::view_r = 1784, g::view_top = 160, g::view_bot = 400;
    const auto trap_shut = [] {
        const auto* door = static_cast<const exit_door*>(rt::Class::find("grave1_door5_1").first());
        return door && !door->active;
    };
    EXPECT_TRUE(fight(trap_shut, trap->x - 40, trap->box().bottom)) << "the chest trap is fought off";
    const rt::Box ritual = rt::first<grave1_event7>()->box();
    fight([] { return true; }, ritual.left + 8, ritual.bottom, 3);
    g::view_l = 2864, g::view_r = 3248, g::view_top = 32, g::view_bot = 720;
    const rt::Box totem = rt::first<grave1_event9>()->box();
    fight([] { return true; }, totem.left + 8, totem.bottom, 3);
    // Off the strip, the hero breaks the dormant totem, which brings its guard.
    fight([] { return true; }, totem.right + 60, totem.bottom, 30);
    if (auto* t = rt::first<buff_totem_inactive>()) t->deliver(1000, breakable::plain);
    EXPECT_TRUE(fight(running<grave1_event9>, totem.right + 60, totem.bottom)) << "the totem arena ends";
    const rt::Box coffins = rt::first<grave1_event13>()->box();
    EXPECT_TRUE(fight(running<grave1_event13>, coffins.left + 8, coffins.bottom)) << "the coffin room is cleared";
    sweep();
    // Nothing is left that a walker of every floor would not have met.
    rt::each<monster_appear>([](monster_appear& m) { ADD_FAILURE() << "asleep: " << m.cls().name() << " at " << m.x; });
    rt::each<monster>([](monster& m) { ADD_FAILURE() << "standing: " << m.cls().name() << " at " << m.x; });
    const double loot = fixture::loot_worth();
    std::printf("room_graveyard1: score %.0f (%.0f taken, %.0f left to pick up), kills %.0f\n", g::current_score + loot,
                g::current_score, loot, g::current_kills);
    EXPECT_GE(g::current_score + loot, 3000);
    EXPECT_LE(g::current_score + loot, 3000 * 1.02);
    EXPECT_EQ(g::current_kills, 244);
}

class ChapelTotals : public CemeteryTotals {
public:
    const char* room() const override { return "room_graveyard2"; }
};

TEST_F(ChapelTotals, AFullClearYieldsTheLevelsScoreAndKills)
{
    g::view_l = 480, g::view_r = 1408, g::view_top = 0, g::view_bot = 224;
    const rt::Box arena = rt::first<grave2_event1>()->box();
    EXPECT_TRUE(fight(running<grave2_event1>, arena.left + 8, arena.bottom)) << "the great arena ends";
    const rt::Box loft = rt::first<grave2_event4>()->box();
    fight([] { return true; }, loft.left + 8, loft.top, 400);
    const rt::Box drop = rt::first<grave2_event2>()->box();
    fight([] { return true; }, drop.left + 8, drop.bottom, 3);
    EXPECT_TRUE(fight(running<grave2_event2>, drop.left + 8, 384, 200)) << "the drop ambush comes";
    fight([] { return true; }, drop.left - 200, 384, 200);
    rt::first<grave2_lever2>()->destroy();
    const rt::Box phantoms = rt::first<grave2_event3>()->box();
    fight([] { return true; }, phantoms.left + 8, phantoms.bottom, 120);
    EXPECT_TRUE(fight(running<grave2_event3>, phantoms.left - 40, phantoms.bottom)) << "the phantom room ends";
    const rt::Box fiend = rt::first<grave2_event6>()->box();
    fight([] { return true; }, fiend.left + 8, fiend.bottom, 3);
    EXPECT_TRUE(fight(running<grave2_event5>, fiend.left - 40, fiend.bottom)) << "the fiend and the ram are fought";
    const rt::Box duel = rt::first<grave2_event7>()->box();
    EXPECT_TRUE(fight(running<grave2_event7>, duel.left + 8, duel.bottom)) << "the duel ends";
    sweep();
    rt::each<monster_appear>([](monster_appear& m) { ADD_FAILURE() << "asleep: " << m.cls().name() << " at " << m.x; });
    rt::each<monster>([](monster& m) { ADD_FAILURE() << "standing: " << m.cls().name() << " at " << m.x; });
    const double loot = fixture::loot_worth();
    std::printf("room_graveyard2: score %.0f (%.0f taken, %.0f left to pick up), kills %.0f\n", g::current_score + loot,
                g::current_score, loot, g::current_kills);
    EXPECT_GE(g::current_score + loot, 1300);
    EXPECT_LE(g::current_score + loot, 1300 * 1.02);
    EXPECT_EQ(g::current_kills, 62);
}

} // namespace
