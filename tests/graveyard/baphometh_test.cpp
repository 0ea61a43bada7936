// The Overseer: its damage rule and the finale it leads to, a rift that parks it, its storms and the slow
// lightning they leave, its missiles, and its chapel's script from the walk-in to the open door.
#include "combat/boss_bar.hpp"
#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/baphometh/baph_circle.hpp"
#include "content/graveyard/baphometh/baph_lightning.hpp"
#include "content/graveyard/baphometh/baph_missiles.hpp"
#include "content/graveyard/baphometh/baphometh.hpp"
#include "content/graveyard/levels/baphometh_arena.hpp"
#include "core/hold.hpp"
#include "grave_yard.hpp"
#include "world/collectibles.hpp"

#include <filesystem>
#include <set>

namespace {

// Lays a yard 384 px wide with the hero at x 80 and health enough to outlast the attacks. Tests
// put the boss in by hand, set its health or state directly and step the world, so each rule is
// seen without playing the fight up to it.
class Overseer : public grave::GraveYard {
public:
    static constexpr double float_y = 300;
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_baph_yard", 384, 80);
        hero().hp = 1000;
    }
    // Runs one step after making the boss, so a test starts from a boss that has already acted
    // once.
    baphometh& boss(double x = 192)
    {
        auto& b = make<baphometh>(x, float_y);
        h.steps(1);
        return b;
    }
    /// Parks the boss where it neither acts nor is seen, as a rift does.
    static void park(baphometh& b) { b.x = b.float_x = b.y = b.float_y = -1000; }
    /// Every strike made while `steps` steps run.
    int strikes_over(int steps)
    {
        // A strike lives for many steps, so ids are collected in a set and each strike counts
        // once. One left over from before the call counts too if it outlives the first step.
        std::set<rt::Id> seen;
        for (int i = 0; i < steps; ++i) {
            h.steps(1);
            rt::each<baph_lightning>([&](baph_lightning& s) { seen.insert(s.id()); });
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(Overseer, NoSingleHitTakesItsLastPointAndFewPointsLeftStartTheFinale)
{
    baphometh& b = boss();
    b.hp = 30;
    // A hit takes one point more than it carries, so this would take 51 of 30; the cap makes it 29
    // and leaves 1.
    b.deliver(50, breakable::plain);
    EXPECT_EQ(b.hp, 1) << "a hit is capped one short of its health";
    h.steps(1);
    // The reserve is put in by the boss's own step, not by the hit: with a full health of 100 it
    // becomes 200.
    EXPECT_EQ(b.hp, b.hp_max + 100) << "the finale's reserve";
    EXPECT_TRUE(b.small);
    EXPECT_TRUE(b.parked()) << "it rifts over the hero in that same step";
    EXPECT_EQ(b.state, baphometh::finale);
    EXPECT_EQ(rt::count<baph_tp>(), 1);
}

TEST_F(Overseer, TwoHitsBeforeItActsKillItWithoutAFinaleForItsFullScore)
{
    baphometh& b = boss();
    const rt::Id id = b.id();
    const double score = g::current_score, kills = g::monster_kill_count;
    b.hp = 30;
    b.deliver(50, breakable::plain);
    // No step runs between the two hits, so the finale has not yet begun. The first leaves 1
    // point, and at 1 point the cap no longer saves the boss.
    b.deliver(5, breakable::plain);
    until([&] { return !rt::world().find(id); }, 20);
    EXPECT_FALSE(rt::world().find(id));
    EXPECT_FALSE(rt::exists<baph_deathtrap>());
    EXPECT_EQ(g::current_score - score, 800);
    EXPECT_EQ(g::monster_kill_count - kills, 1);
    EXPECT_GE(rt::count<meat_gib>(), 5) << "it leaves only flesh";
}

TEST_F(Overseer, TheFinaleBombEndsItWhetherOrNotTheBlastHits)
{
    baphometh& b = boss();
    const rt::Id id = b.id();
    const double score = g::current_score;
    // Few points, but more than the hit takes: 5 less 2 leaves 3, which starts the finale instead
    // of killing at once.
    b.hp = 5;
    b.deliver(1, breakable::plain);
    int blast_scale = 0;
    for (int i = 0; i < 600 && rt::world().find(id); ++i) {
        h.steps(1);
        // The scale is read while the trap holds its explosion, so hitboxes seen earlier in the
        // finale do not count.
        if (auto* trap = rt::first<baph_deathtrap>(); trap && trap->explosion)
            rt::each<monster_hitbox>([&](monster_hitbox& m) { blast_scale = static_cast<int>(m.xscale); });
    }
    EXPECT_FALSE(rt::world().find(id));
    // The scale counts units of 8 px of radius, and 12 of them make 96.
    EXPECT_EQ(blast_scale, 12) << "radius 96 px";
    // The bomb pays the same 800 as a direct kill.
    EXPECT_EQ(g::current_score - score, 800);
}

TEST_F(Overseer, WhileARiftCarriesItItDoesNothing)
{
    baphometh& b = boss();
    b.enter(baphometh::teleport);
    h.steps(1);
    ASSERT_TRUE(b.parked());
    const int state = b.state;
    h.steps(3); // still touching the activator for two of them
    EXPECT_EQ(rt::count<baph_tp>(), 1) << "no second rift from the parked boss";
    EXPECT_EQ(b.state, state);
    // The counter stands still as well, so the state does not run on while the boss is away.
    EXPECT_EQ(b.state_counter, 0);
}

TEST_F(Overseer, EachStormStrikesMoreTimesAndLeavesTheSlowLightningSooner)
{
    baphometh& b = boss();
    park(b);
    struct row {
        int elite, storms_left, strikes, slow_period;
    };
    // Each storm fewer left adds a strike and takes 60 steps off the slow period: 3 left gives 5
    // and 360, 1 left gives 7 and 240. Elite at 3 left adds one strike and halves the period to
    // 180.
    for (const row r : {row{0, 3, 5, 360}, row{0, 2, 6, 300}, row{0, 1, 7, 240}, row{1, 3, 6, 180}}) {
        // The slow lightning left by one row is still there in the next; the first row has none,
        // hence the test for null.
        if (auto* slow = rt::first<baph_lightning_homing2>()) slow->frame = 0; // no slow strike in the count
        b.dif_mult = r.elite;
        b.lightnings = r.storms_left;
        auto* storm = rt::create<baph_lightning_homing1>(100, 100, b.lightning_layer);
        // Taking off the storms left is what makes later storms longer: with 3 left the count
        // loses 3, with 1 left it loses 1, so the last storm has two strikes more.
        storm->lightnings -= b.lightnings;
        EXPECT_EQ(strikes_over(200), r.strikes) << "storm with " << r.storms_left << " left, elite " << r.elite;
        EXPECT_FALSE(rt::exists<baph_lightning_homing1>());
        auto* slow = rt::first<baph_lightning_homing2>();
        ASSERT_TRUE(slow);
        EXPECT_EQ(slow->frame_delay, r.slow_period);
    }
}

TEST_F(Overseer, NoLightningOutlivesTheBoss)
{
    baphometh& b = boss();
    park(b);
    auto* storm = rt::create<baph_lightning_homing1>(100, 100, b.lightning_layer);
    // With one strike to go the storm ends within the 40 steps below, when the boss is already
    // gone.
    storm->lightnings = 1;
    auto* slow = rt::create<baph_lightning_homing2>(0, 0, b.lightning_layer);
    const rt::Id slow_id = slow->id();
    b.summoned = true;
    b.destroy();
    h.steps(40);
    EXPECT_FALSE(rt::world().find(slow_id)) << "the slow lightning goes with the boss";
    EXPECT_FALSE(rt::exists<baph_lightning_homing1>());
    EXPECT_FALSE(rt::exists<baph_lightning_homing2>()) << "a storm ending over no boss leaves none";
    rt::each<baph_lightning>([](baph_lightning& s) { s.destroy(); }); // the storm's last strike
    // 600 steps is more than the longest slow period in the storm test, 360, so a surviving slow
    // lightning would show itself.
    EXPECT_EQ(strikes_over(600), 0);
}

TEST_F(Overseer, AMissileFliesAtTheHeroAndNoneFliesForEver)
{
    hero_at(120);
    auto* aimed = rt::create<baph_missile>(260, 300, monsters());
    const double hp = hero().hp;
    until([&] { return !aimed->exists() || hero().hp < hp; }, 200);
    EXPECT_LT(hero().hp, hp) << "it reaches a hero who stands still";

    // Sent up and to the left it only speeds up: it is gone once it has left the room.
    auto* stray = rt::create<baph_missile>(200, 200, monsters());
    stray->frame = baph_missile::frame_go;
    stray->x_speed = stray->y_speed = -0.3;
    const rt::Id id = stray->id();
    // At a steady 0.3 px a step the 200 px to the left edge would take over 660 steps, so the
    // limit of 120 is met only if the missile speeds up.
    const int steps = until([&] { return !rt::world().find(id); }, 300);
    EXPECT_LT(steps, 120);
}

TEST_F(Overseer, AMissileBurstsOnTopOfAOneWayPlatform)
{
    hero_at(60);
    // Widened so that it lies under the missile's column at x 200.
    rt::create<platform_stable>(160, 320, rt::layer_or_create("Walls", 100))->xscale = 6;
    auto* m = rt::create<baph_missile>(200, 300, monsters());
    m->frame = baph_missile::frame_go;
    m->x_speed = 0;
    m->y_speed = 1;
    m->player_x = hero().x;
    const rt::Ref<baph_missile> missile = m; // it bursts and goes within the steps
    // The fall is 20 px at 1 px a step, so 60 steps leave ample room.
    until([&] { return !missile; }, 60);
    auto* e = rt::first<baph_explosion>();
    ASSERT_TRUE(e);
    // One pixel above the platform's top at 320: the burst sits on the surface, not inside it.
    EXPECT_EQ(e->y, 319);
}

TEST_F(Overseer, ItsBarRunsFromNinetyFiveFallsWithItsLowestHealthAndTheFinaleNeverRefillsIt)
{
    make<baphometh_fight>(192, float_y); // the fight opens the bar as the boss arrives
    baphometh& b = boss();
    until([] { return rt::exists<boss_hp_bar>(); }, 200);
    auto* bar = rt::first<boss_hp_bar>();
    ASSERT_TRUE(bar);
    // The bar leaves out the boss's last 5 points, so a full health of 100 shows as 95.
    EXPECT_EQ(bar->hp_max, 95);
    b.deliver(40, breakable::plain); // a hit is one more than it carries
    h.steps(1);
    // 41 points are taken from 100, which leaves 59, and 59 less the 5 left out is 54.
    EXPECT_EQ(bar->hp_now, 54);
    // Would take 62 of the 59 left, so the cap applies and 1 point remains, below what the bar
    // shows.
    b.deliver(61, breakable::plain);
    h.steps(1);
    ASSERT_TRUE(b.in_finale()) << "the hit down to 1 starts the finale in the same step";
    EXPECT_EQ(bar->hp_now, 0) << "the hit that starts the finale empties the bar";
    b.deliver(150, breakable::plain); // deep into the finale's reserve, below its full health
    // 200 less 151 is 49. A bar that followed the current health would show 44 here, so the checks
    // below tell the lowest health from the current one.
    ASSERT_LT(b.hp, b.hp_max);
    h.steps(2);
    EXPECT_EQ(bar->hp_now, 0);
    EXPECT_EQ(bar->hp_bar, 0) << "nothing of the bar comes back in the finale";
}

// ---- the chapel's script

class Chapel : public grave::GraveYard {
public:
    // Must be called first in each test, as it lays the room that door() and summoned() look into.
    // The marker put in for the enhanced chapel is the one difference between the two layouts.
    void open(bool enhanced)
    {
        GraveYard::SetUp();
        lay("room_baph_chapel", 384, 60, [&](fixture::Plan& p) {
            if (enhanced) p.put("trigger_elite_spike", 192, ground - 74);
            p.put("grave_door_exitb", 320, ground - 48, 2, 3);
            p.put("graveb_event1", 192, ground - 66);
        });
        hero().hp = 1000;
    }
    grave_door_exitb& door() { return *rt::first<grave_door_exitb>(); }
    // Gives null if no boss comes within the limit, so callers assert on the result.
    baphometh* summoned(int limit = 600)
    {
        until([] { return rt::exists<baphometh>(); }, limit);
        return rt::first<baphometh>();
    }
    // Lowers the health and strikes with no step between, since a step at 1 point would start the
    // finale instead of the death.
    static void slay(baphometh& b)
    {
        b.hp = 1;
        b.deliver(1, breakable::plain);
    }
};

TEST_F(Chapel, TheHeroIsWalkedInTheStarSummonsTheBossAndItsDeathOpensTheWay)
{
    open(false);
    const double start_x = hero().x;
    h.steps(200);
    EXPECT_GT(hero().x, start_x + 40) << "walked right for 45 steps";
    EXPECT_TRUE(rt::exists<baph_spawner>());
    baphometh* b = summoned();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->elite_type, 0);
    EXPECT_EQ(b->hp_max, 100);
    h.steps(200); // the script watches for the boss from 300 steps after the summoning, every 60
    EXPECT_FALSE(door().active);
    slay(*b);
    // A door still playing its opening counts as opened, so the measure is when the opening
    // starts.
    const int opened = until([&] { return door().active || door().animating(); }, 600);
    EXPECT_GE(opened, 180);
    // The script looks every 60 steps, so a death just after a look adds nearly 60 to the 180; 5
    // more are slack.
    EXPECT_LE(opened, 180 + 60 + 5);
    EXPECT_FALSE(rt::exists<bonus_soul>());
}

TEST_F(Chapel, TheWalkInsHoldPassesToTheFightWhichLetsTheHeroGoAsTheRingClosesAndOpensTheBarOnTheBoss)
{
    open(false);
    until([] { return rt::exists<baph_spawner>(); }, 300);
    baphometh_fight* fight = rt::first<baphometh_fight>();
    ASSERT_TRUE(fight);
    EXPECT_TRUE(fight->hold.held()) << "the walk-in's hold, handed on";
    // A second hold would bring a second marker, so a count of one shows that the first was passed
    // on.
    EXPECT_EQ(rt::count<player_pause_marker>(), 1) << "handed, not taken again";
    until([] { return !rt::exists<baph_spawner>(); }, 600);
    EXPECT_FALSE(fight->hold.held()) << "let go in the step the ring closes";
    EXPECT_FALSE(fight->started) << "no bar before the boss";
    baphometh* b = summoned(120);
    ASSERT_TRUE(b);
    EXPECT_TRUE(fight->started);
    auto* bar = rt::first<boss_hp_bar_appear>();
    ASSERT_TRUE(bar) << "opened in the step the boss arrives";
    // The opening bar already carries the settings of the bar to come: its boss, the rule of the
    // lowest health and the 5 points left out.
    EXPECT_EQ(bar->bar.boss.get(), b);
    EXPECT_TRUE(bar->bar.lowest);
    EXPECT_EQ(bar->bar.shift, 5);
}

TEST_F(Chapel, TheEnhancedChapelOpensWithSixStrikesAndGivesItsSoulBeforeTheWay)
{
    open(true);
    baphometh* b = summoned();
    ASSERT_TRUE(b);
    EXPECT_GT(b->elite_type, 0);
    EXPECT_EQ(b->dif_mult, 1);
    std::vector<double> columns;
    std::set<rt::Id> seen;
    for (int i = 0; i < 200; ++i) {
        h.steps(1);
        rt::each<baph_lightning>([&](baph_lightning& s) {
            // The insert succeeds only at the first sight of a strike, so the list keeps the order
            // in which strikes appear, as offsets from the centre at x 192.
            if (seen.insert(s.id()).second) columns.push_back(s.x - 192);
        });
    }
    // Sides alternate and each side closes in by 16 px: the strikes stand at x 16, 352, 32, 336,
    // 48 and 320.
    EXPECT_EQ(columns, (std::vector<double>{-176, 160, -160, 144, -144, 128}));
    // No storm has been needed for it here, unlike in the plain fight.
    EXPECT_TRUE(rt::exists<baph_lightning_homing2>()) << "the slow lightning from the start";
    EXPECT_TRUE(rt::exists<elite_spike_control_baph>());
    slay(*b);
    until([] { return rt::exists<bonus_soul>(); }, 400);
    ASSERT_TRUE(rt::exists<bonus_soul>());
    EXPECT_FALSE(door().active);
    // Removing the soul stands in for its being taken, and the script's wait for the door is
    // counted from here.
    rt::first<bonus_soul>()->destroy();
    const int opened = until([&] { return door().active || door().animating(); }, 400);
    EXPECT_GE(opened, 120);
    EXPECT_LE(opened, 120 + 60 + 5);
}

} // namespace

namespace {

// Film strips of the fight in its own chapel: the star, each attack from its wind-up, the rift, the finale and
// the enhanced boss's ring.
class OverseerFilm : public fixture::Yard {
public:
    // Taking a strip moves the game on, so the order of strips and steps in the test below is part
    // of its script.
    void film(const std::string& name, int frames, int every)
    {
        const auto out = std::filesystem::path(MK_GRAVEYARD_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 2);
    }
    // Enters the room afresh, waits for the boss and lets 60 more steps pass. The hero's health is
    // raised last, on the player the room has made, so that he outlives the filming. The result is
    // null if no boss came in 600 steps.
    baphometh* arrive(const std::string& room)
    {
        g::character = rt::Class::find("hunter");
        h.room(room);
        for (int i = 0; i < 600 && !rt::exists<baphometh>(); ++i) h.steps(1);
        h.steps(60);
        if (auto* p = rt::first<player>()) p->hp = p->hp_max = 1000;
        return rt::first<baphometh>();
    }
};

TEST_F(OverseerFilm, FilmStripsOfTheFight)
{
    g::character = rt::Class::find("hunter");
    h.room("room_baphometh");
    h.steps(190);
    film("baph_summoning.png", 14, 10);
    baphometh* b = arrive("room_baphometh");
    ASSERT_TRUE(b);
    b->attack_cd = b->attack_cd_max;
    film("baph_side_missiles.png", 12, 6);
    b->hp = 90;
    // Entering the state directly films the storm from its start without waiting for the boss to
    // choose it.
    b->enter(baphometh::storm);
    film("baph_storm.png", 14, 8);
    h.steps(120);
    b->attack_chain = baphometh::chain_full;
    b->enter(baphometh::teleport);
    film("baph_rift_and_great_orb.png", 16, 12);
    h.steps(200);
    b->hp = 5;
    // Leaves 3 of 5 points, so the strip shows the finale and not a plain death.
    b->deliver(1, breakable::plain);
    film("baph_finale.png", 18, 20);
    // Holds because the strip runs long enough for the bomb to end the boss.
    EXPECT_FALSE(rt::exists<baphometh>());

    baphometh* elite = arrive("room_baphometh_elite");
    ASSERT_TRUE(elite);
    film("baph_enhanced_ring.png", 10, 12);
}

} // namespace
