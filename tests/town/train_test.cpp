// The ghost train's fight in its car and the station before it: the director's tables (strikes laid from the
// hero's column, sweeps that leave their starting end quiet, the door spawn rows of each phase, the mouths'
// targets), the spikes' warning and strike, the mouths' lunge and chomp, the face's health rules and phase, the
// spawners and their minions, the corpse that turns the car back into the station and opens the way on, and the
// train's arrival with its glitch pictures.
#include "combat/boss_bar.hpp"
#include "content/town/levels/train.hpp"
#include "content/town/train/train.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "level_yard.hpp"
#include "monsters/crawler/maggot.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

constexpr double floor_y = 160;

// The fight in the car with its director running. A test either watches the director's own order,
// or calls quiet() first and then sets off one part by hand.
class TrainFight : public fixture::BossYard {
public:
    TrainFight() : BossYard(4, MK_TOWN_SHOTS) {}
    void SetUp() override
    {
        BossYard::SetUp();
        enter("room_train");
        steps(60); // past the room's fade-in, before the director's opening
    }
    // Both lookups dereference what they find, so they hold only while the room has its director
    // and its face; after the face's death a test asks rt::exists instead.
    train_control& director() const { return *rt::first<train_control>(); }
    train_monster& face() const { return *rt::first<train_monster>(); }
    /// The columns whose spikes were just given a strike, and the delays they got.
    std::vector<int> delays() const
    {
        // One entry per column, so an index here is a column number. It reads the floor spike; a
        // spike that is gone gives -1, apart from the 0 of a spike with no strike ordered.
        std::vector<int> out;
        for (const auto& col : director().spike_array) out.push_back(col[1].get() ? col[1].get()->attack_delay : -1);
        return out;
    }
    bool any_delay() const
    {
        for (int d : delays())
            if (d > 0) return true;
        return false;
    }
    /// The director stands down, so that one part can be tried alone: an attack that ends re-arms a timer that
    /// no order table follows.
    void quiet()
    {
        director().stand_down();
        director().order_pattern = rt::timer_count - 1;
    }
    bool layer_shown(const char* name) const
    {
        // A name that yields no layer data counts as hidden, so only a true answer proves the
        // layer is there.
        const rt::LayerData* d = rt::layer_data(rt::find_layer(name));
        return d && d->visible;
    }
};

TEST_F(TrainFight, TheCarHoldsItsPartsAndTheOpeningStrikeIsRowTwoFromTheHerosColumn)
{
    train_control& c = director();
    for (const auto& col : c.spike_array) {
        ASSERT_TRUE(col[0].get() && col[1].get());
        EXPECT_LT(col[0].get()->y, col[1].get()->y) << "the first of a column hangs from the ceiling";
    }
    for (const auto& d : c.door_array) ASSERT_TRUE(d.get());
    ASSERT_TRUE(c.mouth1.get() && c.mouth2.get());
    EXPECT_LT(c.mouth1.get()->x, c.mouth2.get()->x);
    EXPECT_EQ(face().x, -1000) << "the face waits outside the car";

    // Columns stand 16 px apart from x 32, so column 7 is at 144 and column 8 at 160; x 147 is 3
    // px from the one and 13 from the other.
    put_hero(32 + 16 * 7 + 3, floor_y); // nearest column 7
    until([&] { return rt::exists<boss_hp_bar_appear>() || rt::exists<boss_hp_bar>(); }, 200);
    EXPECT_GE(clock, 150);
    until([&] { return any_delay(); }, 400);
    const std::vector<int> got = delays();
    for (int i = 0; i < train_control::columns; ++i) {
        // The row is laid from the hero's column and wraps after the last: entry 12 falls on
        // column 19 and entry 13 on (7 + 13) % 20 = 0.
        const int col = (7 + i) % train_control::columns;
        const bool strikes = train_control::spike_pattern[2][i] == 1;
        EXPECT_EQ(got[col] > 0, strikes) << "column " << col;
    }
    EXPECT_FALSE(c.spike_homing) << "the next strike does not home";
}

TEST_F(TrainFight, TheColumnNearestTheHeroIsTheLeftOfTwoAndTheDoorRowsFollowThePhase)
{
    const train_control& c = director();
    EXPECT_EQ(c.nearest_column(0), 0);
    // x 40 is 8 px from both column 0 at 32 and column 1 at 48; x 41 is 9 from the one and 7 from
    // the other. x 500 lies past the last column, at 336, and still gets it.
    EXPECT_EQ(c.nearest_column(40), 0) << "between columns 0 and 1 the left one wins";
    EXPECT_EQ(c.nearest_column(41), 1);
    EXPECT_EQ(c.nearest_column(500), 19);

    // `last` is the row just used, -1 before the first spawn, and `next` holds the rows that may
    // follow it. In phase two these are rows 5 to 7, and none follows itself.
    struct Case {
        int last, phase;
        std::set<int> next;
    };
    for (const Case& k : {Case{-1, 1, {0}}, Case{0, 1, {3, 4}}, Case{3, 1, {1}}, Case{4, 1, {2}}, Case{1, 1, {3, 4}},
                          Case{2, 2, {5, 6}}, Case{5, 2, {6, 7}}, Case{6, 2, {7, 5}}, Case{7, 2, {5, 6}}}) {
        std::set<int> seen;
        // One draw shows one row; forty are taken so that both rows of a two-way choice turn up,
        // as the sets must match exactly.
        for (int i = 0; i < 40; ++i) seen.insert(train_control::next_spawn_row(k.last, k.phase));
        EXPECT_EQ(seen, k.next) << "after row " << k.last << " in phase " << k.phase;
    }
    for (const auto& row : train_control::spawn_pattern)
        EXPECT_EQ(std::count(row.begin(), row.end(), 0), 1) << "every row holds the face once";
}

TEST_F(TrainFight, ASpikeWarnsThenHurtsOnlyInItsStrikeFrames)
{
    quiet();
    train_spike& s = *director().spike_array[9][1].get();
    put_hero(s.x + 8, floor_y);
    s.attack_delay = 3;
    for (int i = 0; i < train_control::columns; i += 2) director().spike_array[i][0].get()->attack_delay = 3;
    steps(2);
    EXPECT_EQ(s.state, train_spike::idle);
    steps(1);
    ASSERT_EQ(s.state, train_spike::striking) << "a delay of d strikes after d idle steps";
    std::vector<int> hurt_at;
    std::vector<int> warned_at;
    while (s.state == train_spike::striking) {
        // The count is kept from before the step, so a new hit is booked under the frame that the
        // step ended on.
        const int before = hits;
        step();
        if (s.warning()) warned_at.push_back(s.attack_frame);
        if (s.attack_frame == 12 || s.attack_frame == 62)
            shot("train_spikes_" + std::to_string(s.attack_frame) + ".png");
        if (hits > before) hurt_at.push_back(s.attack_frame);
    }
    // The lists run in step order, so checking their first and last entries bounds the rest: the
    // warning lies within frames 4 to 23, the hits within hurts_from to hurts_to.
    ASSERT_FALSE(warned_at.empty());
    EXPECT_EQ(warned_at.front(), 4);
    EXPECT_EQ(warned_at.back(), 23);
    ASSERT_FALSE(hurt_at.empty()) << "a hero standing on it is struck";
    EXPECT_GE(hurt_at.front(), train_spike::hurts_from);
    EXPECT_LE(hurt_at.back(), train_spike::hurts_to);

    train_spike& idle = *director().spike_array[3][1].get();
    idle.attack_delay = 0;
    steps(100);
    EXPECT_EQ(idle.state, train_spike::idle) << "a delay of 0 orders nothing";
}

TEST_F(TrainFight, ASweepLeavesItsStartingEndQuietAndInPhaseTwoComesBackWithoutAGap)
{
    quiet();
    train_control& c = director();
    for (const double hero_x : {100.0, 192.0}) {
        put_hero(hero_x, floor_y);
        // A timer set to 1 runs out on the next step, which starts its attack on demand; later
        // tests start strikes and door spawns the same way.
        c.timers[train_control::sweep] = 1;
        step();
        const std::vector<int> d = delays();
        // A hero left of x_mid draws a sweep that starts from column 19, the far end; otherwise it
        // starts from column 0.
        const int quiet_end = hero_x < train_control::x_mid ? 19 : 0;
        EXPECT_EQ(d[quiet_end], 0) << "the column it starts from does not strike";
        // The starting column and the gap get no delay: 20 columns less 1 less 3 leaves 16.
        const int struck = static_cast<int>(std::count_if(d.begin(), d.end(), [](int v) { return v > 0; }));
        EXPECT_EQ(struck, 16) << "19 columns less a gap of three";
        steps(200);
    }
    c.phase = 2;
    c.double_spikes = true;
    put_hero(300, floor_y);
    c.timers[train_control::sweep] = 1;
    step();
    EXPECT_EQ(delays()[0], 0);
    // Column 0 gets no delay from the first sweep, so a delay there, with column 19 at 0, marks
    // the second.
    until([&] { return delays()[19] == 0 && delays()[0] > 0; }, 120);
    EXPECT_EQ(delays()[19], 0) << "the second sweep starts from the other end";
    const std::vector<int> d = delays();
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](int v) { return v > 0; }), 19) << "and leaves no gap";
}

TEST_F(TrainFight, ASideMouthWithOneTargetLungesBitesChompsAndGoesHomeWithItsWall)
{
    quiet();
    steps(2);
    train_side_mouth& m = *director().mouth1.get();
    ASSERT_TRUE(m.wall.get()) << "its pushing wall is made a step after it";
    put_hero(360, floor_y);
    // -1 marks an unused target slot, so the mouth has a single lunge to make. The targets must be
    // in place before chomp(), which starts the wind-up at once.
    m.destination_x.fill(-1);
    m.destination_x[0] = 286;
    m.chomp();
    std::vector<int> states{m.state};
    int longest_chomp = 0, chomp = 0;
    // The list opens with the state chomp() has just set. The size test keeps the loop from ending
    // before the mouth has left that state, and 1200 steps bound the wait.
    for (int i = 0; i < 1200 && !(m.state == train_side_mouth::idle && states.size() > 1); ++i) {
        step();
        // A state is listed when it changes, so the list gives the order and not the lengths; the
        // chomp is timed apart, as its longest unbroken run.
        if (states.back() != m.state) states.push_back(m.state);
        chomp = m.state == train_side_mouth::chomp_in_place ? chomp + 1 : 0;
        longest_chomp = std::max(longest_chomp, chomp);
        EXPECT_EQ(m.wall.get()->x, m.x) << "the wall goes with the mouth";
        EXPECT_LE(m.x, 286);
    }
    const std::vector<int> expected{train_side_mouth::wind_up, train_side_mouth::lunge,
                                    train_side_mouth::chomp_in_place, train_side_mouth::slide, train_side_mouth::idle};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(longest_chomp, train_side_mouth::pause_frames);
    EXPECT_EQ(m.x, m.xstart);
    EXPECT_FALSE(m.go_home);
    m.destination_x[0] = 286;
    m.chomp();
    film("train_side_mouth.png", 8, 16);
}

TEST_F(TrainFight, TheFaceTakesOneMoreWhileStrongTurnsToPhaseTwoAtHalfAndPaysElevenHundred)
{
    quiet();
    train_monster& f = face();
    f.come_out_at(192, 112);
    put_hero(60, floor_y);
    steps(2);
    ASSERT_TRUE(f.active);
    f.deliver(3, 0);
    EXPECT_EQ(f.hp, 128 - 4) << "13 hp or more: one more than the blow";
    // 12 is the highest hp that takes the plain blow: 12 - 3 = 9. It is also well under half of
    // 128, which is 64, so the phase has turned by the time it is read.
    f.hp = 12;
    steps(6);
    f.deliver(3, 0);
    EXPECT_EQ(f.hp, 9) << "12 hp or less: the plain blow";
    EXPECT_EQ(director().phase, 2) << "half health or less turns the fight to phase two";
    EXPECT_TRUE(f.sprite == spr_train_monster_idle_w || f.sprite == spr_train_monster_attack_w) << "its wounded look";
    // In phase two every column strikes: the pattern's gaps follow 48 steps after the rest.
    director().spike_strikes = 1;
    director().timers[train_control::strike] = 1;
    step();
    const std::vector<int> d = delays();
    // The pattern's own columns read 4 and its gaps 4 + 48 = 52. A 0 or a -1 would fail here, so
    // no column is left out.
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int v) { return v == 4 || v == 52; }));
    film("train_phase2_strike.png", 6, 12);

    // Taken before the last blow, so that only what the death pays is measured. The face has 9 hp
    // left and the blow of 20 takes it all.
    const double score = g::current_score;
    const int kills = g::current_kills;
    steps(6);
    f.deliver(20, 0);
    steps(2);
    EXPECT_FALSE(rt::exists<train_monster>());
    EXPECT_EQ(g::current_score - score, 1100);
    EXPECT_EQ(g::current_kills - kills, 1);
    EXPECT_TRUE(rt::exists<train_monster_corpse>());
}

TEST_F(TrainFight, TheFaceLaughsAtOnceWhenItsSpawnersHitboxesAreGoneAndItsDoorTakesItBack)
{
    quiet();
    train_control& c = director();
    put_hero(60, floor_y);
    c.timers[train_control::door_spawn] = 1; // the first spawn: worms beside the face
    step();
    EXPECT_EQ(rt::count<train_worm>(), 2);
    EXPECT_EQ(rt::count<train_spawner_hitbox>(), 2);
    steps(30);
    shot("train_door_spawn.png");
    EXPECT_EQ(face().state, train_monster::idle);
    // The blows go to the hitboxes and not to the worms, which must live on to spit their maggots
    // below.
    rt::each<train_spawner_hitbox>([](train_spawner_hitbox& h) { h.deliver(1, 0); });
    until([&] { return face().state == train_monster::laughing; }, 20);
    EXPECT_EQ(face().state, train_monster::laughing) << "with no hitbox left it laughs";
    {
        // Ids are gathered over the steps, so a maggot that lives on counts once and one that has
        // gone still counts. The wait ends at 2 worms times 4.
        std::set<rt::Id> maggots;
        until(
            [&] {
                rt::each<maggot1>([&](maggot1& m) { maggots.insert(m.id()); });
                return maggots.size() >= 8;
            },
            200);
        EXPECT_EQ(maggots.size(), 8u) << "two worms spit four maggots each";
        rt::each<maggot1>([](maggot1& m) { EXPECT_TRUE(m.summoned) << "a maggot pays no score and no kill"; });
    }
    until([&] { return !face().active && face().x == -1000; }, 600);
    EXPECT_EQ(face().x, -1000) << "its door shuts and parks it";
    until([&] { return !rt::exists<train_worm>(); }, 300);
    EXPECT_FALSE(rt::exists<train_worm>()) << "the other doors shut after the laugh and take the worms back";
    // quiet() moved order_pattern to the last slot, so this reads the timer that the ended attack
    // re-armed there.
    EXPECT_GT(c.timers[c.order_pattern], 0) << "the order goes on";
}

TEST_F(TrainFight, EyeballsAndCellsFlyTheWayTheirDoorSays)
{
    quiet();
    put_hero(192, floor_y);
    auto& left = *rt::create<train_eyeball_spawner>(80, 112, rt::layer_or_create("Monsters", 200));
    left.set_off();
    steps(11);
    EXPECT_DOUBLE_EQ(left.eye_x_speed_mult, 0.6) << "alone at a side door it throws twice as fast";
    left.destroy();
    rt::each<train_door_mouth>([](train_door_mouth& d) { d.timers[train_door_mouth::open_timer] = 1; });
    steps(40);
    for (const double hx : {80.0, 304.0}) {
        auto& h = *rt::create<train_hole>(hx, 112, rt::layer_or_create("Monsters", 200));
        EXPECT_EQ(h.cell_speed, 40);
        h.set_off();
        until([&] { return rt::exists<train_cell>(); }, 60);
        ASSERT_TRUE(rt::exists<train_cell>());
        // The hole at 80 must throw left, with h_move below 0, and the one at 304 must not.
        EXPECT_EQ(rt::first<train_cell>()->h_move < 0, hx < 192) << "a hole throws toward its own side";
        // The cells go before the next hole is made, or rt::first could find one from the old
        // throw.
        rt::each<train_cell>([](train_cell& c) { c.destroy(); });
        h.destroy();
    }
    // The phase is set before the spawner is made, since its count of fast eyeballs is read right
    // after creation, without a step.
    director().phase = 2;
    auto& late = *rt::create<train_eyeball_spawner>(192, 112, rt::layer_or_create("Monsters", 200));
    EXPECT_EQ(late.fast_eyeballs, 4) << "made in phase two, four fast eyeballs";
}

TEST_F(TrainFight, ABrushWithAnEyeballDoesNotHurtButFourStepsOnItDo)
{
    quiet();
    put_hero(192, floor_y);
    // A Ref and not a plain pointer, since the eyeball goes during the test; the Ref then reads as
    // null, which the last check relies on.
    const rt::Ref<train_eyeball> e(rt::create<train_eyeball>(192, floor_y - 12, rt::layer_or_create("Eyeballs", 190)));
    ASSERT_TRUE(e.get());
    e.get()->state = train_eyeball::inert; // held still on the hero
    e.get()->v_move = 0;
    const int before = hits;
    steps(3);
    EXPECT_EQ(hits, before);
    // Three steps of contact are free and the count is read again after five, so the hit falls on
    // the fourth or the fifth.
    steps(2);
    EXPECT_EQ(hits, before + 1);
    EXPECT_FALSE(e.get()) << "it bursts on the hero";
}

TEST_F(TrainFight, TheDeathClearsTheMinionsTurnsTheCarToTheStationAndOpensTheWayOn)
{
    train_control& c = director();
    quiet();
    put_hero(300, floor_y);
    c.timers[train_control::door_spawn] = 1;
    steps(2);
    rt::create<train_eyeball>(150, 100, rt::layer_or_create("Eyeballs", 190));
    rt::create<maggot1>(150, floor_y - 8, rt::layer_or_create("Eyeballs", 190));
    train_side_mouth& m = *c.mouth2.get();
    // The mouth is sent out first, so that the death finds it away from home; otherwise finding it
    // at xstart would prove nothing.
    m.destination_x[0] = 200;
    m.chomp();
    steps(80);
    face().deliver(500, 0);
    steps(1);
    EXPECT_FALSE(rt::exists<train_spawner>());
    EXPECT_FALSE(rt::exists<train_spawner_hitbox>());
    EXPECT_FALSE(rt::exists<train_eyeball>());
    EXPECT_TRUE(rt::exists<maggot1>()) << "maggots stay";
    EXPECT_EQ(m.x, m.xstart) << "the mouth is put back at once";
    EXPECT_EQ(m.wall.get()->x, m.xstart);
    EXPECT_TRUE(layer_shown("BG_Tiles_1"));
    EXPECT_FALSE(layer_shown("Wall_Tiles_2"));
    steps(318); // the scream's twenty cycles
    film("train_collapse.png", 8, 9);
    // The side mouths are gone too once this wait is over, so m must not be used after it.
    until([&] { return !rt::exists<train_spike>(); }, 900);
    EXPECT_FALSE(rt::exists<train_door_mouth>());
    EXPECT_FALSE(rt::exists<train_side_mouth>());
    EXPECT_TRUE(layer_shown("Wall_Tiles_2") && layer_shown("BG_Tiles_2") && layer_shown("BG_Tiles_3"));
    EXPECT_FALSE(layer_shown("BG_Tiles_1") || layer_shown("Wall_Tiles_1"));
    until([&] { return !layer_shown("FG_Tiles_1"); }, 100);
    EXPECT_FALSE(layer_shown("FG_Tiles_1"));
    shot("train_after.png");
    const rt::Class way = rt::Class::find("streett_door2_2");
    auto* door = static_cast<exit_door*>(rt::world().first(way));
    ASSERT_TRUE(door);
    until([&] { return door->active; }, 400);
    EXPECT_TRUE(door->active) << "the way on opens";
    const train_monster_corpse& corpse = *rt::first<train_monster_corpse>();
    EXPECT_EQ(door->x, corpse.overlaps(*door) ? 304 : 80);
    auto* back = static_cast<exit_door*>(rt::world().first(rt::Class::find("streett_door2_1")));
    EXPECT_EQ(back->dest_x, door->box().left + 8) << "the door below leads to where it opened";
}

// ---- The station

class TrainApproach : public fixture::BossYard {
public:
    TrainApproach() : BossYard(4, MK_TOWN_SHOTS) {}
};

TEST_F(TrainApproach, TheFlickerStartsInTheStreetAndItsZonesSetItFlashingFromANewPlaceEachTime)
{
    enter("room_train_intro");
    steps(60);
    auto* spook = rt::first<streett_event_spook>();
    ASSERT_TRUE(spook);
    const auto shown = [](const char* name) {
        const rt::LayerData* d = rt::layer_data(rt::find_layer(name));
        return d && d->visible;
    };
    EXPECT_FALSE(shown("Spook_Sprites") || shown("Spook_Tiles_1") || shown("Spook_Effect"));
    put_hero(spook->x + 8, 208);
    step();
    EXPECT_TRUE(spook->active);
    bool flashed = false, effect = false;
    for (int i = 0; i < 80; ++i) {
        step();
        // The layers flicker, so a single look could fall between two flashes; both flags stay set
        // once they are.
        flashed |= shown("Spook_Sprites") || shown("Spook_Tiles_1");
        effect |= shown("Spook_Effect");
        if (flashed && i == 10) shot("train_spook_flicker.png");
    }
    EXPECT_TRUE(flashed) << "the sprite and tile layers flash soon after the first touch";
    EXPECT_TRUE(effect) << "the static comes a second later";

    auto* zone = rt::first<streett_event_sprite>();
    ASSERT_TRUE(zone);
    const double start = zone->xstart;
    put_hero(zone->x + 8, 208);
    step();
    EXPECT_FALSE(zone->active);
    EXPECT_LE(std::abs(zone->x - start), 32);
    const double moved_to = zone->x;
    // The hero stands right on the zone again, so it is the zone's rest that keeps it still and
    // not the distance.
    put_hero(zone->x + 8, 208);
    steps(100);
    EXPECT_EQ(zone->x, moved_to) << "used, it does nothing for 120 steps";
    // The hero steps off before the rest ends, or the zone could be set off again at once. The 1,
    // 100 and 21 steps make 122, just past the 120.
    put_hero(100, 208);
    steps(21);
    EXPECT_TRUE(zone->active) << "and then works again";
}

TEST_F(TrainApproach, GlitchPicturesAreAllDifferent)
{
    subway_train_boss_appear scene;
    // Fixed draws take the place of chance. There are six, so pick_pictures may ask for six at
    // most; the four equal ones press it to find different pictures for the same draw.
    const int draws[] = {11, 0, 3, 3, 3, 3};
    int k = 0;
    scene.pick_pictures(5, [&] { return draws[k++]; });
    EXPECT_EQ(scene.monster_frame[0], 5);
    EXPECT_EQ(scene.monster_frame[1], 4);
    EXPECT_EQ(scene.monster_frame[2], 6) << "the third pick moves past 4 and then past 5";
    std::set<int> rows(scene.monster_frame.begin(), scene.monster_frame.end());
    EXPECT_EQ(rows.size(), scene.monster_frame.size());
}

TEST_F(TrainApproach, TheTrainPullsInGlitchesRedAndTakesTheHeroIntoItsCarWithoutAFade)
{
    enter("room_train_intro");
    auto* scene = rt::first<subway_train_boss_appear>();
    ASSERT_TRUE(scene);
    auto* door = static_cast<exit_door*>(rt::world().first(rt::Class::find("streett_door1_2")));
    ASSERT_TRUE(door);
    g::view_l = 1200, g::view_r = 1584, g::view_top = 0, g::view_bot = 224; // as the door up to it gives them
    rt::view().x = 1200, rt::view().y = 0;
    // With the hero in the doorway, the next step already holds the run, though the scene itself
    // becomes active only later.
    put_hero(door->box().left + 8, door->box().bottom);
    step();
    EXPECT_FALSE(scene->ready_to_go);
    EXPECT_TRUE(core::run_held());
    until([&] { return scene->active; }, 200);
    EXPECT_FALSE(door->active) << "the door behind the hero shuts";
    bool red_in_wave1 = false, pictures_in_wave1 = false, all_red = false;
    // Read before the waves are watched, as the limit for how many pictures may show while the red
    // is not yet full.
    const int at_once = scene->monster_frames;
    int most_pictures = 0, most_before_red = 0;
    bool filmed = false;
    until(
        [&] {
            // The scene goes when the hero is taken into the car, and that ends the wait. It is
            // looked up afresh on each step because the earlier pointer does not outlive it.
            if (!rt::exists<subway_train_boss_appear>()) return true;
            const subway_train_boss_appear& s = *rt::first<subway_train_boss_appear>();
            // The comma puts both flags under the one `if`, so what the second wave shows touches
            // neither.
            if (s.wave == 1) red_in_wave1 |= s.red1_on, pictures_in_wave1 |= s.monster_on > 0 || s.red2_on;
            most_pictures = std::max(most_pictures, s.monster_on);
            if (!s.red_all) most_before_red = std::max(most_before_red, s.monster_on);
            all_red |= s.red_all;
            if (s.wave == 2 && s.frame == 100 && !filmed) {
                filmed = true;
                shot("train_arrival_glitch.png");
            }
            return false;
        },
        1200);
    EXPECT_TRUE(red_in_wave1);
    EXPECT_FALSE(pictures_in_wave1) << "wave one shows only the first red rectangle";
    EXPECT_EQ(most_pictures, 7);
    EXPECT_GT(most_before_red, 0) << "the pictures grow in number over the second wave";
    EXPECT_LE(most_before_red, at_once) << "but come all at once only with the red";
    EXPECT_TRUE(all_red);
    steps(3);
    EXPECT_TRUE(rt::exists<train_control>()) << "the hero is in the car";
    EXPECT_FALSE(core::run_held());
}

} // namespace
