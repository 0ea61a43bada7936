// The events of the house's lower floors: the lift ambush, the hidden chest and the fenced arenas.
#include "mansion4_fixture.hpp"

#include "combat/monster.hpp"
#include "combat/monster_elevator.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist3.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/chests.hpp"
#include "world/lightning_field.hpp"
#include "world/player_elevator.hpp"

#include <algorithm>

namespace {

// Plays the events of the lower floors with the hero set down by hand at the points where they
// start. The lift ambush and the hidden chest run in a small flat room, where the test places
// trigger, lift and chest itself; the fenced arenas run in the real room. Fights are won by
// destroying the monsters, after which the tests look at the fences, the view bounds and what the
// event leaves behind.
class Ambush : public mansion::LowerFloors {
public:
    // The room is only defined here. The tests enter it themselves, because the lift test needs it
    // fresh for each of its two rounds.
    void SetUp() override
    {
        LowerFloors::SetUp();
        fixture::Plan p("room_mansion4_ambush", 1400, 400);
        p.wall(0, 320, 1400, 80).put("game_controller", 32, 16).hero(100, 304);
        p.define();
    }
};

TEST_F(Ambush, TheCultistRidesDownBeforeTheLiftBecomesTheWayDownWhicheverRunsFirst)
{
    // The lift's call and the event's first look at it fall due in the same step; the one made first runs first.
    for (bool lift_first : {false, true}) {
        SCOPED_TRACE(lift_first ? "the lift placed first" : "the event placed first");
        enter("room_mansion4_ambush", 20);
        monster_elevator* lift = nullptr;
        if (lift_first) lift = rt::create<monster_elevator>(872, 272, rt::layer_or_create("Doors", 300));
        auto& event = trigger<mansion4_lift_ambush>(600, 272, 32, 48);
        if (!lift_first) lift = rt::create<monster_elevator>(872, 272, rt::layer_or_create("Doors", 300));
        // Kept now, since the monsters' lift no longer exists by the time the hero's lift is
        // compared with it.
        const double lift_x = lift->x;

        put(610, 304);
        h.steps(2);
        EXPECT_TRUE(event.active);
        put(700, 304);
        bool rode_in_first = false;
        ASSERT_TRUE(steps_until(
            [&] {
                // Noted on the way, step by step, because a look at the end could not tell which
                // of the two came first.
                if (rt::exists<cultist3>()) rode_in_first = true;
                return rt::Class::find("mansion4_elevator1_1").first() != nullptr;
            },
            200));
        EXPECT_TRUE(rode_in_first) << "no cultist rode in before the lift turned into the hero's";
        auto* down = static_cast<player_elevator*>(rt::Class::find("mansion4_elevator1_1").first());
        EXPECT_EQ(down->x, lift_x);
        EXPECT_TRUE(down->active);
        EXPECT_FALSE(rt::exists<monster_elevator>());
        EXPECT_FALSE(rt::exists<mansion4_lift_ambush>());
        // The ones that came from behind, out of sight on the left.
        EXPECT_EQ(rt::count<cultist4>(), 1);
        EXPECT_EQ(rt::count<imp>(), 2);
        rt::each<monster>([&](monster& m) {
            // The cultist3 is left out because he comes by the lift at x 872; the others must be
            // to the left of the hero at 700.
            if (!m.is<cultist3>()) {
                EXPECT_LT(m.x, 700);
            }
        });
    }
}

TEST_F(Ambush, TheHiddenChestWaitsForTheStretchToBeClearAndStartsOverWhenTheHeroWalksPast)
{
    enter("room_mansion4_ambush", 20);
    auto& event = trigger<mansion4_hidden_chest>(600, 272, 32, 48);
    rt::create<bonus_chest_item_inactive>(568, 320, rt::layer_or_create("Bonuses", 220));
    // A marker not yet woken, 200 px before the trigger, counts as a monster still to come.
    rt::Ref<cultist1_appear0> marker = rt::create<cultist1_appear0>(400, 303, rt::layer_or_create("Monsters", 200));
    put(610, 304);
    // Much longer than the 75 steps the chest takes on a clear stretch, so its absence is the
    // marker's doing.
    h.steps(200);
    EXPECT_TRUE(event.active);
    EXPECT_FALSE(rt::exists<bonus_chest_closed>());

    put(700, 304); // past it, with the marker still there: the latch lets go
    h.steps(20);
    EXPECT_FALSE(event.active);
    EXPECT_FALSE(rt::exists<bonus_chest_closed>());

    // With the marker gone the count starts afresh at his return: nothing after 70 steps, the
    // chest after 90, with 75 falling between.
    marker.destroy();
    put(610, 304);
    h.steps(70);
    EXPECT_FALSE(rt::exists<bonus_chest_closed>()) << "the chest comes 75 steps after the count";
    h.steps(20);
    EXPECT_TRUE(rt::exists<bonus_chest_closed>());
    EXPECT_FALSE(rt::exists<bonus_chest_inactive>());
}

class Arenas : public mansion::LowerFloors {};

TEST_F(Arenas, TheMutantArenaFencesTheFloorAndTheWatchingReptileLeavesSoonAfterItIsWon)
{
    enter_at(1100, 656, {464, 704, 176, 2192});
    auto* event = rt::first<mansion4_mutant_arena>();
    ASSERT_TRUE(event);
    // Has to be sent before the hero sets the arena off, as it decides whether the reptile will
    // come to watch.
    event->on_user(show_reptile_op); // she was freed upstairs
    put(1470, 656);
    h.steps(2);
    ASSERT_TRUE(event->active);
    EXPECT_EQ(rt::count<lightning_field>(), 2);
    EXPECT_EQ(rt::count<wall_unstable>(), 2);
    EXPECT_EQ(g::view_l, 1264);
    EXPECT_EQ(g::view_r, 1712);

    // With the 2 steps above this makes 120 and she is not there yet; 2 more bring her.
    h.steps(118);
    EXPECT_FALSE(rt::exists<reptile_unlock2>());
    h.steps(2);
    ASSERT_TRUE(rt::exists<reptile_unlock2>());
    const rt::Ref<reptile_unlock2> reptile = rt::first<reptile_unlock2>();
    int watched = 0;
    ASSERT_TRUE(steps_until(
        [&] {
            rt::each<mutant>([](mutant& m) { m.destroy(); });
            // Counts the steps she spends on the ledge. The reference is tested first because she
            // may leave and be gone before the fences fall.
            if (reptile.get() && !reptile->jump_up) ++watched;
            return !rt::exists<wall_unstable>();
        },
        2000));
    EXPECT_LT(watched, 750) << "she leaves once the floor is won, not only when her time is up";
    // Either she has already left and the lift arena has been told, or she is still on her way
    // out. The last check, made once she is gone, demands the former.
    EXPECT_TRUE(rt::first<mansion4_shaft_arena>()->show_reptile || reptile.get()) << "she went on to the lift arena";
    EXPECT_FALSE(rt::exists<mansion4_mutant_arena>());
    EXPECT_EQ(g::view_l, 176);
    EXPECT_EQ(g::view_r, 2192);
    ASSERT_TRUE(steps_until([&] { return !reptile.get(); }, 300));
    EXPECT_TRUE(rt::first<mansion4_shaft_arena>()->show_reptile);
}

TEST_F(Arenas, TheCacodemonArenaWakesOneThenTwoAndOpensOnlyWhenNoneIsLeft)
{
    enter_at(800, 656, {464, 704, 176, 2192});
    put(920, 656);
    h.steps(2);
    EXPECT_EQ(g::view_l, 656);
    EXPECT_EQ(g::view_r, 1200);
    int most = 0;
    ASSERT_TRUE(steps_until([&] { return rt::count<cacodemon>() > 0; }, 400));
    EXPECT_EQ(rt::count<cacodemon>(), 1) << "one comes first";
    rt::each<cacodemon>([](cacodemon& c) { c.destroy(); });
    ASSERT_TRUE(steps_until(
        [&] {
            keep_hero_alive();
            // The largest number seen is kept, so the wait ends as soon as two are alive together.
            most = std::max(most, rt::count<cacodemon>());
            return most == 2;
        },
        900));
    steps_until(
        [&] {
            keep_hero_alive();
            // Never holds, so the full 600 steps go by with both cacodemons alive, and the fences
            // are looked at after that.
            return false;
        },
        600);
    EXPECT_TRUE(rt::exists<wall_unstable>()) << "the fences stand while a cacodemon lives";
    rt::each<cacodemon>([](cacodemon& c) { c.destroy(); });
    ASSERT_TRUE(steps_until([] { return !rt::exists<wall_unstable>(); }, 200));
    EXPECT_EQ(g::view_l, 176);
}

} // namespace
