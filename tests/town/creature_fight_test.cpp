// The creature's fight in its parks, with the plain test hero: the opening walks him in, the leaf pile dances and
// the creature drops out of it before the bar opens; its combos cut low, high, low; nothing finishes it while it
// is out in the leaves, from which it comes back down over the hero; its death lifts the fog from the farther way
// out; the enhanced one throws acid bombs on its own clock and leaves the soul before the way opens.
#include "combat/boss_bar.hpp"
#include "combat/elite_effects.hpp"
#include "content/town/creature/creature.hpp"
#include "core/game_controller.hpp"
#include "core/hold.hpp"
#include "level_yard.hpp"
#include "offline_store.hpp"
#include "world/collectibles.hpp"
#include "world/exit_door.hpp"

#include <set>
#include <vector>

namespace {

// The helpers build on one another: fight() plays the real opening, stage() then forces a position
// and state, and fell() uses both to get a corpse. Tests look the creature up again with boss()
// once a kill or a reload may have ended the one they held.
class Park : public fixture::BossYard {
public:
    Park() : BossYard(4, MK_TOWN_SHOTS) {}
    // Null while no creature stands in the room, which the waiting loops rely on.
    creature* boss() const { return rt::first<creature>(); }
    /// Plays the opening until the fight is on: the creature stands and its bar has opened.
    creature& fight(const std::string& room = "room_creature")
    {
        enter(room);
        // Both conditions are needed: the creature stands before its bar opens, and the run is
        // still held in between. The cap of 1500 steps lets a stuck opening fail instead of
        // hanging.
        for (int i = 0; i < 1500 && !(boss() && rt::exists<boss_hp_bar>()); ++i) step();
        // An EXPECT, since gtest's ASSERT macros return void and cannot be used in a function that
        // returns a reference.
        EXPECT_TRUE(rt::exists<boss_hp_bar>()) << "the fight opened";
        return *boss();
    }
    /// Stands the creature at x on the floor, in a state from its first step.
    void stage(creature& c, double at, int state)
    {
        // The place is set before the state is entered, so anything worked out on entry starts
        // from the new x.
        c.x = at;
        c.enter(state);
    }
    /// Opens the fight and kills the creature where it stands at x, idle; its corpse, if it left one.
    creature_corpse* fell(double at)
    {
        creature& c = fight();
        stage(c, at, creature::idle);
        step();
        // Ten more than the health left, so it is fatal whatever the total: 130 against the plain
        // 120, 160 against the enhanced 150.
        c.deliver(c.hp + 10, 0);
        // An idle creature is gone after this step, so c must not be read any more; the corpse is
        // looked up in its place.
        step();
        return rt::first<creature_corpse>();
    }
    std::vector<exit_door*> exits() const
    {
        std::vector<exit_door*> out;
        rt::each<exit_door>([&](exit_door& d) { out.push_back(&d); });
        return out;
    }
};

TEST_F(Park, TheOpeningWalksTheHeroInAndTheCreatureDropsOutOfTheDancingLeaves)
{
    enter("room_creature");
    EXPECT_TRUE(core::run_held()) << "the run timer stands from the start";
    at_clock(89);
    // Sampled at 89 and compared at 130, so the check measures the walk between the two and not
    // where the room put him.
    const double start_x = hero->x;
    at_clock(130);
    EXPECT_GT(hero->x, start_x + 20) << "he is walked toward the middle";
    at_clock(152);
    ASSERT_TRUE(rt::exists<leaf_shuffler>()) << "the leaf pile starts its dance";
    int moves = 0;
    // Starts true because the pile is already on its first move, which must not be counted.
    // Activity of on, off, on, off, on gives two rises from rest, so moves ends at 2.
    bool was_active = true;
    while (!rt::exists<creature_appear>() && clock < 900) {
        step();
        // Looked up after each step, as the pile may have vanished in it; then nothing is counted.
        if (leaf_shuffler* s = rt::first<leaf_shuffler>()) {
            if (s->active && !was_active) ++moves;
            was_active = s->active;
        }
    }
    ASSERT_TRUE(rt::exists<creature_appear>());
    EXPECT_EQ(moves, 2) << "sent twice more after its first move, it ends at the middle";
    EXPECT_FALSE(rt::exists<leaf_shuffler>()) << "the creature takes the pile's place";
    EXPECT_NEAR(rt::first<creature_appear>()->x, rt::view().x + 192, 0.5);
    while (!boss() && clock < 1500) step();
    ASSERT_TRUE(boss());
    EXPECT_TRUE(core::run_held()) << "still held while the bar opens";
    // The creature already stands here without its bar, the gap that fight() has to wait out.
    EXPECT_FALSE(rt::exists<boss_hp_bar>());
    for (int i = 0; i < 400 && !rt::exists<boss_hp_bar>(); ++i) step();
    ASSERT_TRUE(rt::exists<boss_hp_bar>());
    EXPECT_FALSE(core::run_held()) << "the fight is on and the hero free";
    EXPECT_EQ(boss()->elite_type, 0);
    EXPECT_DOUBLE_EQ(boss()->hp, 120);
}

TEST_F(Park, ACombosBladesCutLowHighLowAndOnlyWithinTheirBand)
{
    creature& c = fight();
    put_hero(40, 224);
    stage(c, 250, creature::combo_low);
    c.xscale = -1;
    // Pinned so that the counters checked below do not hang on the phase the opening left behind.
    c.phase = 0;
    std::vector<std::pair<int, double>> blades; // the counter each was made at, and its height over the creature
    std::vector<rt::Id> seen;
    // Stops on the first step outside the combo, so the idle's counter is read below as it begins,
    // at 60. The cap of 230 leaves room past the last blade at 189.
    for (int i = 0; i < 230 && c.state == creature::combo_low; ++i) {
        step();
        rt::each<creature_slash_h>([&](creature_slash_h& b) {
            // A blade can live for several steps. Going by id records it once, on the step it is
            // first seen, so the counter and height are those of its making.
            if (std::find(seen.begin(), seen.end(), b.id()) != seen.end()) return;
            seen.push_back(b.id());
            blades.emplace_back(c.state_counter, b.y - c.y);
        });
    }
    ASSERT_EQ(blades.size(), 3U);
    // The blades come 54 steps apart: 81 + 54 = 135, and 135 + 54 = 189.
    const int at[] = {81, 135, 189};
    // Measured from the creature's own y, which grows downward: 8 is below that point and -12
    // above it.
    const double height[] = {8, -12, 8}; // low, high, low
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(blades[k].first, at[k]) << "blade " << k;
        EXPECT_DOUBLE_EQ(blades[k].second, height[k]) << "blade " << k;
    }
    EXPECT_EQ(c.state, creature::idle) << "the combo ends in the idle";
    EXPECT_EQ(c.state_counter, 60) << "and the next choice comes 60 steps later";
}

TEST_F(Park, NoBlowFinishesItWhileItIsOutOfReach)
{
    struct Case {
        int state;
        bool survives;
    };
    // The two states out in the leaves must survive, while the two in the arena show that the very
    // same blow does kill.
    for (const Case k : {Case{creature::leap_out, true}, Case{creature::hidden, true}, Case{creature::idle, false},
                         Case{creature::dash, false}}) {
        SCOPED_TRACE(k.state);
        creature& c = fight();
        stage(c, 192, k.state);
        // 3 health against a blow of 5 would leave -2, so a survivor must have been kept above
        // zero on purpose.
        c.hp = 3;
        c.deliver(5, 0);
        step();
        // Asked of the world and not of c, which no longer exists when the blow was fatal.
        EXPECT_EQ(rt::exists<creature>(), k.survives);
        if (k.survives) {
            EXPECT_GT(boss()->hp, 0);
        }
        // A fresh yard for the next case, since this one may have lost its creature. The pairs
        // stay balanced: gtest's own SetUp precedes the first case and its TearDown follows the
        // last.
        TearDown();
        SetUp();
    }
}

TEST_F(Park, ItLeapsIntoTheLeavesCallsDownSlashesAndDropsBackOverTheHero)
{
    creature& c = fight();
    put_hero(120, 224);
    stage(c, 192, creature::leap_out);
    c.short_leap = true;
    const double start_y = c.start_y;
    // While the pile stands in, the creature is not destroyed but parked at a negative x, so the
    // sign of x tells whether it is in the arena.
    for (int i = 0; i < 200 && boss()->x > 0; ++i) step();
    ASSERT_LT(boss()->x, 0) << "out of the arena while the pile stands in";
    ASSERT_TRUE(rt::exists<creature_bg>());
    EXPECT_TRUE(rt::first<creature_bg>()->active);
    bool slashed = false;
    int i = 0;
    for (; i < 1500 && boss()->x < 0; ++i) {
        step();
        // Latched, because a slash may be gone again by the time the creature returns.
        slashed = slashed || rt::exists<creature_slash_bg_h>();
    }
    ASSERT_GT(boss()->x, 0) << "it is handed back";
    EXPECT_TRUE(slashed) << "the pile called down its slashes";
    // The pile object stays in the room after handing the creature back; its active flag is what
    // changes.
    EXPECT_FALSE(rt::first<creature_bg>()->active);
    // The aim is the hero's x held between the first and third of its landing places, so a hero
    // beyond them does not draw it out of its range. Here he stands near 120, and 40 px of slack
    // allow for drift.
    EXPECT_NEAR(boss()->x, std::clamp(hero->x, c.dest_array[0], c.dest_array[2]), 40) << "over the hero";
    EXPECT_DOUBLE_EQ(boss()->y, start_y - 40);
    // It comes back 40 px above its starting height and is still in the hidden state while it
    // drops, so the landing is the moment that state ends.
    for (int j = 0; j < 200 && boss()->state == creature::hidden; ++j) step();
    EXPECT_EQ(boss()->state, creature::turn_slash) << "landed, it turns with a ground slash";
    EXPECT_DOUBLE_EQ(boss()->box().bottom, 224);
}

TEST_F(Park, ItsDeathLiftsTheFogFromTheFartherWayOutOnly)
{
    // Killed at 80, left of the middle at 192, so the farther way out is the one on the right.
    ASSERT_NE(fell(80), nullptr);
    ASSERT_EQ(exits().size(), 2U);
    // Checked before the wait, so that a door found working afterwards was opened by the end of
    // the fight.
    for (exit_door* d : exits()) EXPECT_FALSE(d->active) << "both ways out shut until the fight ends";
    for (int i = 0; i < 1200 && rt::world().count(rt::Class::of<street_fog_door>()) == 2; ++i) step();
    std::vector<double> fogs;
    rt::each<street_fog_door>([&](street_fog_door& f) { fogs.push_back(f.x); });
    ASSERT_EQ(fogs.size(), 1U) << "one fog dissolved";
    EXPECT_LT(fogs[0], 192) << "the one left is the nearer";
    // Tests both doors at once: the one right of 192 must be open and the one left of it still
    // shut.
    for (exit_door* d : exits()) EXPECT_EQ(d->active, d->x > 192) << "the door under the lifted fog works";
}

TEST_F(Park, FallenItBleedsFromItsNeckOnTheGroundNotFromWhereItsChestWas)
{
    creature_corpse* corpse = fell(200);
    ASSERT_NE(corpse, nullptr);
    // Mirrors the offsets with the way the corpse faces. At x 200 the neck lies from 216 to 220
    // when facing right, and from 184 to 180 when facing left; the mirrored ends change order,
    // hence the min on both sides below.
    const double f = corpse->xscale < 0 ? -1 : 1;
    EXPECT_DOUBLE_EQ(corpse->spray.bottom, corpse->y - 16) << "first from the wound in its chest";
    // The fall is over past frame 161 (7 * 23). Waiting until 181 leaves 20 frames for the spray
    // to have moved to the ground.
    for (int i = 0; i < 400 && corpse->frame < 7 * 23 + 20; ++i) step();
    ASSERT_GT(corpse->frame, 7 * 23) << "it has fallen";
    EXPECT_DOUBLE_EQ(corpse->spray.bottom, corpse->y) << "then from the ground";
    EXPECT_DOUBLE_EQ(std::min(corpse->spray.left, corpse->spray.right),
                     std::min(corpse->x + 16 * f, corpse->x + 20 * f));
}

TEST_F(Park, TheEnhancedCreatureBombsOnItsOwnClockAndLeavesTheSoulBeforeTheWayOpens)
{
    // Lives for the whole test, because the unlocks are read from it at the end.
    const town_test::OfflineStore store;
    creature& c = fight("room_creature_elite");
    EXPECT_GT(c.elite_type, 0);
    EXPECT_DOUBLE_EQ(c.hp, 150);
    std::vector<int> bombs;
    std::vector<rt::Id> seen;
    // Three bombs 210 apart span 420 steps, so 640 allows the first to come as late as 220 steps
    // in.
    for (int i = 0; i < 640; ++i) {
        step();
        rt::each<elite_acid_bomb>([&](elite_acid_bomb& b) {
            if (std::find(seen.begin(), seen.end(), b.id()) != seen.end()) return;
            seen.push_back(b.id());
            bombs.push_back(clock);
        });
    }
    ASSERT_GE(bombs.size(), 3U);
    // Exact gaps, although the creature is left to choose its own moves meanwhile: the bombs do
    // not wait for its states.
    EXPECT_EQ(bombs[1] - bombs[0], 210);
    EXPECT_EQ(bombs[2] - bombs[1], 210);

    stage(*boss(), 300, creature::idle);
    boss()->deliver(boss()->hp + 10, 0);
    for (int i = 0; i < 1200 && !rt::exists<bonus_soul>(); ++i) step();
    ASSERT_TRUE(rt::exists<bonus_soul>()) << "the soul shows once the corpse has bled out";
    EXPECT_DOUBLE_EQ(rt::first<bonus_soul>()->x, rt::view().x + 192);
    EXPECT_EQ(rt::world().count(rt::Class::of<street_fog_door>()), 2) << "the way stays shut while the soul waits";
    // Neither the kill nor the soul's appearance unlocks it; it is there once the soul is gone and
    // one fog has lifted.
    EXPECT_EQ(store.steam.unlocked.count("ELITE_BEAST"), 0U);
    rt::first<bonus_soul>()->destroy(); // taken
    for (int i = 0; i < 400 && rt::world().count(rt::Class::of<street_fog_door>()) == 2; ++i) step();
    EXPECT_EQ(rt::world().count(rt::Class::of<street_fog_door>()), 1);
    EXPECT_EQ(store.steam.unlocked.count("ELITE_BEAST"), 1U);
}

} // namespace

namespace {

TEST_F(Park, FilmStripsOfTheFight)
{
    enter("room_creature");
    film("creature_opening.png", 12, 40);
    // Enters the room anew, so the opening just filmed does not carry over into the staged strips.
    creature& c = fight();
    put_hero(60, 224);
    stage(c, 250, creature::combo_low);
    c.xscale = -1;
    film("creature_combo.png", 14, 16);
    stage(*boss(), 300, creature::dash);
    boss()->xscale = -1;
    // The dash is forced, not chosen, so its goal is given by hand: the leftmost landing place,
    // matching the facing of -1.
    boss()->dest_x = boss()->dest_array[0];
    film("creature_dash.png", 12, 8);
    stage(*boss(), 192, creature::turn_slash);
    film("creature_turn.png", 10, 6);
    stage(*boss(), 192, creature::leap_out);
    boss()->short_leap = true;
    film("creature_leaves.png", 14, 24);
    boss()->hp = 50; // wounded
    film("creature_wounded.png", 8, 10);
    stage(*boss(), 192, creature::idle);
    boss()->deliver(boss()->hp + 10, 0);
    film("creature_death.png", 14, 26);
}

TEST_F(Park, FilmStripsOfTheEnhancedFight)
{
    creature& c = fight("room_creature_elite");
    put_hero(60, 224);
    stage(c, 250, creature::combo_high);
    c.xscale = -1;
    film("creature_elite_combo.png", 14, 16);
    stage(*boss(), 192, creature::leap_out);
    film("creature_elite_leaves.png", 14, 40); // a long spell in the red leaves, its acid bombs falling
    boss()->hp = 50;
    stage(*boss(), 192, creature::turn_slash);
    film("creature_elite_wounded.png", 10, 6);
    stage(*boss(), 192, creature::idle);
    boss()->deliver(boss()->hp + 10, 0);
    film("creature_elite_death.png", 14, 26);
}

} // namespace

namespace {

TEST_F(Park, AQuickLoadInTheFightTakesItBackToItsStartAndItIsStillWon)
{
    creature& c = fight();
    stage(c, 192, creature::leap_out);
    c.short_leap = true;
    for (int i = 0; i < 200 && boss()->x > 0; ++i) step();
    ASSERT_TRUE(rt::exists<creature_bg>()) << "quick-loaded with the creature out in the leaves";
    // Raises the controller's quick-load event directly. The creature that c named goes with the
    // reload, so from here on boss() is used.
    core::level_controller()->on_user(game_controller::quick_load_op);
    step();
    EXPECT_FALSE(boss()) << "back before the creature came";
    EXPECT_FALSE(rt::exists<creature_bg>());
    EXPECT_TRUE(core::run_held()) << "the opening holds the run again";
    // The same wait as in fight(), which cannot be called here: it would enter the room afresh and
    // hide whether the reloaded one still plays.
    for (int i = 0; i < 1500 && !(boss() && rt::exists<boss_hp_bar>()); ++i) step();
    ASSERT_TRUE(boss()) << "the creature drops in again";
    stage(*boss(), 80, creature::idle);
    boss()->deliver(boss()->hp + 10, 0);
    for (int i = 0; i < 1200 && rt::world().count(rt::Class::of<street_fog_door>()) == 2; ++i) step();
    EXPECT_EQ(rt::world().count(rt::Class::of<street_fog_door>()), 1) << "won, the way out opens";
}

} // namespace

namespace {

TEST_F(Park, TheGroundSlashRunsFourColumns72PxApartAlongTheFloor)
{
    fight();
    // Keeps the creature's own attacks from adding columns to those counted.
    boss()->x = -1000; // out of the way
    // One column is made by hand and the rest must follow from it, in the direction its xscale
    // gives.
    rt::create<creature_slash_explosion>(100, 224, rt::layer_or_create("Monster_Effects", 80),
                                         [](creature_slash_explosion& e) { e.xscale = 1; });
    // A set, as a column is met again on each step it lives. From 100 in strides of 72 come 172,
    // 244 and 316; equality also rules out a fifth at 388.
    std::set<double> columns;
    for (int i = 0; i < 80; ++i) {
        step();
        rt::each<creature_slash_explosion>([&](creature_slash_explosion& e) { columns.insert(e.x); });
    }
    EXPECT_EQ(columns, (std::set<double>{100, 172, 244, 316}));
    EXPECT_FALSE(rt::exists<fiend_explosion>()) << "and no plain fire columns after them";
}

} // namespace
