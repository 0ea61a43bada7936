// What the works' first two levels yield: a hero who sets off every lever and event, fights each one through
// and then walks every corner of the room killing what is left, before the pickups are added, reaches the
// level's score and kill totals, with a little to spare.
#include "combat/monster_activator.hpp"
#include "combat/score_ui.hpp"
#include "content/toxic/levels/toxic1_crane_pan.hpp"
#include "content/toxic/levels/toxic1_cultist_arena.hpp"
#include "content/toxic/levels/toxic1_pump_house.hpp"
#include "content/toxic/levels/toxic1_slime_arena.hpp"
#include "content/toxic/levels/toxic2_arenas.hpp"
#include "content/toxic/levels/toxic2_rising_acid.hpp"
#include "works_level.hpp"
#include "world/level_totals.hpp"
#include "world/moving_pieces.hpp"

#include <cstdio>
#include <functional>

namespace {

class WorksTotals : public toxic::WorksLevel {
public:
    void enter_level(const char* room)
    {
        g::global_stats[core::attack_help_shown] = 1;
        score_numbers(); // the start-up's tables of what pickups are worth
        WorksLevel::enter_level(room, 60);
        g::current_score = g::current_kills = 0;
    }
    /// Steps with the hero held at (x, feet), striking down what comes, while `waiting` holds; false when it
    /// still holds after `limit` steps.
    bool fight(const std::function<bool()>& waiting, double x, double feet, int limit = 20000)
    {
        for (int i = 0; i < limit && waiting() && rt::exists<test_hero>(); ++i) {
            if (i % 10 == 0) fixture::cut_down(), put(x, feet - 16);
            hero().hp = hero().hp_check = hero().hp_max = 1000;
            h.steps(1);
        }
        return !waiting();
    }
    /// Breaks the one instance of a class, as a shot at it would, with the hero beside it.
    void strike(const char* cls)
    {
        auto* target = static_cast<breakable*>(rt::Class::find(cls).first());
        ASSERT_NE(target, nullptr) << cls;
        const rt::Box b = target->box();
        for (int i = 0; i < 10; ++i) put(b.left - 12, b.bottom - 16), h.steps(1);
        target->deliver(100, breakable::plain);
    }
    /// The camera and the hero taken over the whole room a screen at a time, twice, waking and striking down
    /// every monster and marker that is left.
    void sweep()
    {
        camera().follow_player = false;
        const int width = rt::world().room_width(), height = rt::world().room_height();
        for (int pass = 0; pass < 2; ++pass)
            for (int top = 0; top < height; top += 108)
                for (int left = 0; left < width; left += 192) {
                    for (int i = 0; i < 40; ++i) {
                        rt::view().x = std::min(left, width - 384), rt::view().y = std::min(top, height - 216);
                        if (i % 10 == 0) fixture::cut_down();
                        put(left + 96, top + 54);
                        hero().hp = hero().hp_check = hero().hp_max = 1000;
                        h.steps(1);
                    }
                }
    }
    void tally(const char* room, double score, double kills)
    {
        const double loot = fixture::loot_worth(); // what is left to pick up
        const double total = g::current_score + loot;
        std::printf("%s: score %.0f of %.0f (%.0f taken, %.0f left to pick up), kills %.0f of %.0f\n", room, total,
                    score, g::current_score, loot, g::current_kills, kills);
        EXPECT_GE(total, score);
        EXPECT_LE(total, score * 1.08);
        EXPECT_GE(g::current_kills, kills);
        EXPECT_LE(g::current_kills, kills * 1.1);
    }
};

TEST_F(WorksTotals, TheFirstLevelYieldsItsScoreAndKills)
{
    enter_level("room_toxic1");
    strike("toxic1_lever_pump");
    EXPECT_TRUE(fight([] { return rt::exists<toxic1_pump_drain>(); }, 1460, 416));
    fight([] { return true; }, 1728, 496, 300); // on the drained pool's bed, where its sleepers rise
    strike("toxic1_lever_crane");
    EXPECT_TRUE(fight([] { return rt::exists<toxic1_crane_pan>(); }, 3460, 192));
    const rt::Box arena = rt::first<toxic1_slime_arena>()->box();
    EXPECT_TRUE(fight([] { return rt::exists<toxic1_slime_arena>(); }, arena.right + 4, arena.bottom))
        << "the slime arena ends";
    const rt::Box loft = rt::first<toxic1_cultist_arena>()->box();
    // The loft's hanger, which the fight's first wave waits for, is struck down with the rest.
    EXPECT_TRUE(fight([] { return rt::exists<toxic1_cultist_arena>(); }, loft.left + 8, loft.bottom))
        << "the loft's fight ends";
    sweep();
    tally("room_toxic1", 2750, 203);
}

TEST_F(WorksTotals, TheSecondLevelYieldsItsScoreAndKills)
{
    enter_level("room_toxic2");
    // In through the shut-in's trigger and on into the shaft.
    const toxic2_rising_acid& controller = *rt::first<toxic2_rising_acid>();
    put(controller.x + 16, 784);
    h.steps(2);
    ASSERT_TRUE(fight([] { return !rt::first<toxic2_rising_acid>()->shut; }, 300, 800, 60));
    // Each floor fought clear until its hatch slides, then up onto the next.
    const double floors[] = {800, 608, 416};
    const char* hatch_zones[] = {"toxic2_camera_change4", "toxic2_camera_change5", "toxic2_camera_change6"};
    for (int n = 0; n < 3; ++n) {
        const double floor = floors[n];
        const rt::Instance* trigger = nullptr;
        rt::each<toxic2_floor_trigger>([&](toxic2_floor_trigger& t) {
            if (!trigger || t.y > trigger->y) trigger = &t;
        });
        ASSERT_NE(trigger, nullptr);
        const rt::Box above = trigger->box();
        const auto shut = [above] {
            return rt::collision_rectangle<wall_moving>(176, above.bottom, 239, above.bottom + 31) != nullptr;
        };
        ASSERT_TRUE(fight(shut, 300, floor, 4000)) << "the hatch over the floor at " << floor << " slides";
        // Up the ladder through the hatch's camera zone, which takes the view up with him.
        const rt::Instance* zone = rt::Class::find(hatch_zones[n]).first();
        ASSERT_NE(zone, nullptr);
        fight([] { return true; }, zone->x + 32, zone->y + 12, 3);
        const rt::Ref<> t(const_cast<rt::Instance*>(trigger));
        EXPECT_TRUE(fight([t] { return t.get() != nullptr; }, 152, above.bottom, 200)) << "up through the hatch";
    }
    const auto acid_below = [] {
        const toxic2_flooded_arena* a = rt::first<toxic2_flooded_arena>();
        return a && !a->active;
    };
    EXPECT_TRUE(fight(acid_below, 80, 128, 2000)) << "the acid reaches the shaft's head";
    EXPECT_TRUE(fight([] { return rt::exists<toxic2_flooded_arena>(); }, 80, 128)) << "the flooded floor ends";
    const rt::Box arena = rt::first<toxic2_elite_arena>()->box();
    EXPECT_TRUE(fight([] { return rt::exists<toxic2_elite_arena>(); }, arena.left + 176, 272))
        << "the elite arena ends";
    sweep();
    tally("room_toxic2", 1500, 130);
}

} // namespace
