// The third floor through the driver: where its doors lead, its camera zones, the start on the attic, the
// wooden cover, and the waits of its arenas.
#include "combat/breakable.hpp"
#include "combat/elite_markers.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/book_platform.hpp"
#include "content/mansion/levels/mansion3_book_arena.hpp"
#include "content/mansion/levels/mansion3_gallery.hpp"
#include "content/mansion/levels/mansion3_landing_fiends.hpp"
#include "content/mansion/levels/mansion3_pieces.hpp"
#include "content/mansion/levels/mansion3_pit_arena.hpp"
#include "content/mansion/levels/mansion3_west_wing.hpp"
#include "content/mansion/mansion_bell.hpp"
#include "content/mansion/monsters/cerberus.hpp"
#include "mansion_yard.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/fiend/fiend.hpp"
#include "world/camera_zone.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/pit_plane.hpp"
#include "world/player_elevator.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Plays the third floor as a running room: a test puts the hero, the view bounds or an event's
// timers where it wants them, lets a fixed number of steps pass and reads the outcome from the
// live instances. The bounds in g:: are shared by the camera zones, the doors and the arenas, so a
// test that skips the walk into an area writes them by hand first. A timer set to 1 falls due in
// the next step, which is how long fights are cut short and why the step counts can be so exact.
// The arena fixture further down plays whole fights instead, destroying the monsters near the view
// until a condition holds.
class Floor3 : public MansionYard {
public:
    // The base set-up has to come first, as the room is entered on top of it. Every test therefore
    // starts with the floor's events unplayed; a test that needs another start enters the room a
    // second time.
    void SetUp() override
    {
        MansionYard::SetUp();
        enter("room_mansion3", 3);
    }
    // Returns the first live T and records a failure when there is none. A second T would go
    // unnoticed, so use it for classes the room holds once.
    template <class T> T& only()
    {
        T* t = rt::first<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
};

// Rock only: a gate's wall is left out, since every door behind a gate is reached once it has opened.
TEST_F(Floor3, EveryDoorLeadsOntoAFloorInsideTheViewItOpens) { EXPECT_EQ(check_arrivals<wall_stable>(), 16); }

TEST_F(Floor3, OnlyTheWestWingAndCellarDoorsStandOpenAndEachLiftCabinIsDrawnForItsRide)
{
    // The two flags are independent: usable is held against the door's active flag, drawn_open
    // against its picture. Door 1_1 can be used and is still drawn shut.
    struct Door {
        const char* name;
        bool usable, drawn_open;
    };
    // Eight pairs of doors, _1 and _2 being the two ends. Doors 3_1 and 6_1 start inactive while
    // their partners 3_2 and 6_2 are active, so the ends of a pair have to be listed separately.
    const Door table[] = {
        {"mansion3_door1_1", true, false}, {"mansion3_door1_2", true, false},  {"mansion3_door2_1", true, false},
        {"mansion3_door2_2", true, false}, {"mansion3_door3_1", false, false}, {"mansion3_door3_2", true, false},
        {"mansion3_door4_1", true, true},  {"mansion3_door4_2", true, true},   {"mansion3_door5_1", true, true},
        {"mansion3_door5_2", true, true},  {"mansion3_door6_1", false, false}, {"mansion3_door6_2", true, false},
        {"mansion3_door7_1", true, false}, {"mansion3_door7_2", true, false},  {"mansion3_door8_1", true, false},
        {"mansion3_door8_2", true, false},
    };
    for (const Door& d : table) {
        SCOPED_TRACE(d.name);
        rt::Instance* i = named(d.name);
        ASSERT_NE(i, nullptr);
        auto& door = static_cast<exit_door&>(*i);
        // With a sprite of a single frame the last frame would be 0, and a shut door at image 0
        // would pass for an open one in the comparison below.
        ASSERT_GT(door.last_frame(), 0);
        EXPECT_EQ(door.active, d.usable);
        EXPECT_EQ(door.image == door.last_frame(), d.drawn_open);
    }
    // The cabin at the head of the crypt lift goes down, the one at its foot comes up.
    auto& head = static_cast<player_elevator&>(*named("mansion3_elevator1_1"));
    auto& foot = static_cast<player_elevator&>(*named("mansion3_elevator1_2"));
    EXPECT_EQ(head.sprite_empty.name(), "spr_elevator_down_empty");
    EXPECT_EQ(head.sprite_full.name(), "spr_elevator_down_full");
    EXPECT_EQ(foot.sprite_empty.name(), "spr_elevator_up_empty");
    EXPECT_EQ(foot.sprite_full.name(), "spr_elevator_up_full");
    // At rest the cabin at the foot shows its empty picture; the full one is checked above by name
    // alone.
    EXPECT_EQ(foot.sprite, foot.sprite_empty);
}

TEST_F(Floor3, LeavingTheStairZoneNarrowsTheViewByTheWayTheHeroWent)
{
    const rt::Instance& zone = *named("mansion3_camera_change8");
    const rt::Box b = zone.box();
    struct Case {
        double feet;
        double l, r;
    };
    // Feet below the zone mean he left downwards, feet above it upwards (y grows down). The wide
    // view held inside spans both results: the smaller left of 1504 and 1600, and the larger right
    // of 2432 and 2496, which gives 1504 to 2496.
    const Case cases[] = {{b.bottom + 48.0, 1504, 2432}, {b.top - 8.0, 1600, 2496}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.feet);
        put_hero((b.left + b.right) / 2.0, b.bottom);
        // put_hero sets his feet on the zone's bottom edge; 4 px higher they are inside it.
        hero()->y -= 4;
        step();
        EXPECT_EQ(g::view_l, 1504);
        EXPECT_EQ(g::view_r, 2496) << "wide while inside";
        // Out of the zone by its height alone, since x stays within its sides. The narrowing takes
        // more than one step: going down the right bound then drops from 2496 to 2432, going up
        // the left one rises from 1504 to 1600.
        put_hero(b.left + 8, k.feet);
        step();
        EXPECT_EQ(g::view_r, 2496) << "a step after it still waits";
        steps(2);
        EXPECT_EQ(g::view_l, k.l);
        EXPECT_EQ(g::view_r, k.r);
    }
}

TEST_F(Floor3, BackUpTheLiftAndDownTheOldStairTheViewReachesTheWineVault)
{
    // The lift back up leaves the lift head's view, whose bottom lies above the wine vault.
    g::view_top = 2400, g::view_bot = 2864, g::view_l = 64, g::view_r = 448;
    // His feet are 16 px under the zone's lower edge, so it is the upper part of his box that can
    // touch it.
    const rt::Box zone = named("mansion3_camera_change15")->box();
    put_hero(zone.left + 24, zone.bottom + 16); // on the ladder down from the old stair
    steps(2);
    // Feet at 3104 are 240 px below the old bottom bound of 2864, so he can come into sight only
    // if the zone has let the view further down.
    put_hero(600, 3104); // at its foot
    steps(180);
    // The camera's real position is read here, not the g:: bounds, because it needs time to travel
    // after the bounds have changed; hence the 180 steps.
    const rt::View& v = rt::view();
    const rt::Box me = hero()->box();
    EXPECT_GE(me.top, v.y);
    EXPECT_LE(me.bottom, v.bottom()) << "the hero is in sight, not below the view";
}

TEST_F(Floor3, TheBoardsGiveOnlyFromTheRightAndOpenTheWestWingToTheCamera)
{
    // The same blow of 10 is dealt twice, and between the two only the hero's side changes, from
    // 40 px left to 40 px right. That shows it is his place that decides and not the strength of
    // the blow.
    mansion3_wooden_cover1& cover = only<mansion3_wooden_cover1>();
    put_hero(cover.x - 40, 1680);
    cover.deliver(10, breakable::plain);
    steps(10);
    ASSERT_TRUE(cover.exists()) << "blows from the left do nothing";
    put_hero(cover.x + 40, 1680);
    cover.deliver(10, breakable::plain);
    steps(90);
    EXPECT_FALSE(rt::exists<mansion3_wooden_cover1>());
    EXPECT_TRUE(static_cast<gate*>(named("mansion3_door_gate3"))->active) << "its gate lifts";
    EXPECT_FALSE(rt::exists<mansion3_west_wing>());
    EXPECT_EQ(g::view_l, 32);
    // Camera zones and doors carry bounds of their own, so opening the wing has to rewrite these
    // as well as the live view. One left behind would bring the old limit back when the hero next
    // passes through it.
    EXPECT_EQ(static_cast<camera_change*>(named("mansion3_camera_change9"))->left_side, 32);
    EXPECT_EQ(static_cast<camera_change*>(named("mansion3_camera_change4"))->right_side, 2224);
    EXPECT_EQ(static_cast<exit_door*>(named("mansion3_door5_2"))->camera_view_l, 32);
    EXPECT_EQ(static_cast<exit_door*>(named("mansion3_door4_1"))->camera_view_r, g::view_r);
}

TEST_F(Floor3, ThePitArenaOnceWonLiftsTheGateOfTheNookWithItsChest)
{
    auto& pits = only<mansion3_pit_arena>();
    const rt::Instance* chest = nullptr;
    // Several chests of this class can lie on the floor, so the one in the nook is picked by its
    // spot number.
    rt::each<bonus_chest_item_closed>([&](bonus_chest_item_closed& c) {
        if (c.spot_number == 7) chest = &c;
    });
    ASSERT_NE(chest, nullptr);
    // The probe lies 24 px to the right of the chest and is taken 8 px above its foot, so that it
    // meets the gate's wall and not the floor beneath.
    const double beside = chest->x + 24, feet = chest->box().bottom;
    ASSERT_NE(rt::collision_point<wall>(beside, feet - 8), nullptr) << "the nook's gate is shut";
    pits.on_trigger(*hero());
    // The arena is begun properly and then sent straight to its last wave. The pending cheshires
    // timer is cancelled first, or it could still bring in its monsters after the arena has been
    // declared won.
    pits.timers[mansion3_pit_arena::cheshires].cancel();
    pits.on_wave(mansion3_pit_arena::open_up);
    steps(200);
    EXPECT_EQ(rt::collision_point<wall>(beside, feet - 8), nullptr) << "the way into the nook is open";
}

TEST_F(Floor3, ThePitArenaLetsItsBooksBurnUntilTheGalleryArenaHasBegunOrIsGone)
{
    auto& pits = only<mansion3_pit_arena>();
    pits.on_trigger(*hero());
    // Both retracting planes must exist at the start, or their absence at the end would prove
    // nothing.
    ASSERT_TRUE(pits.plane1 && pits.plane2);
    const int books = rt::count<mansion_burning_book>();
    ASSERT_EQ(books, 4);
    // The gallery arena still waits for the hero: the books burn on.
    pits.timers[mansion3_pit_arena::burn_out] = 1;
    // The burn_out timer falls due in the first of these steps. The rest show that a look which
    // finds the gallery arena waiting puts nothing out, then or later.
    steps(100);
    EXPECT_TRUE(pits.exists());
    EXPECT_EQ(rt::count<mansion_burning_book>(), 4);
    // It is over and gone: that counts as begun, and the pits go out.
    only<mansion3_gallery>().destroy();
    // The arena looks again at intervals, so it gets up to 31 steps to notice that the gallery is
    // gone.
    steps(31);
    EXPECT_FALSE(rt::exists<mansion3_pit_arena>());
    EXPECT_EQ(rt::count<mansion_burning_book>(), 0);
    EXPECT_FALSE(rt::exists<retract_plane>());
}

TEST_F(Floor3, ThePitArenaPutsOutItsBooksOnceTheGalleryArenaStarts)
{
    auto& pits = only<mansion3_pit_arena>();
    pits.on_trigger(*hero());
    // The flag is set by hand to stand for a begun fight, and before the timer runs out, so that
    // the very first look finds it and two steps are enough.
    only<mansion3_gallery>().active = true;
    pits.timers[mansion3_pit_arena::burn_out] = 1;
    steps(2);
    EXPECT_FALSE(rt::exists<mansion3_pit_arena>());
    EXPECT_EQ(rt::count<mansion_burning_book>(), 0);
}

TEST_F(Floor3, TheHoundsDrawCultistsInAsTheyWeakenTheSecondOnlyOnceOneHasFallen)
{
    auto& covers = only<mansion3_book_arena>();
    // Both hounds alive and nearly spent: only the first cultist comes.
    auto& a = make<cerberus>(1184, 2081);
    // Both hounds are placed at x 1184 and 1424, within the arena's own stretch of 1072 to 1456. A
    // hound elsewhere on the floor would not count, as the next test shows.
    auto& b = make<cerberus>(1424, 2081);
    a.hp = b.hp = 10;
    // The reinforce timer is fired directly, so the arena need not be entered or its opening
    // played.
    covers.timers[mansion3_book_arena::reinforce] = 1;
    steps(2);
    EXPECT_EQ(covers.sent, 1);
    EXPECT_EQ(rt::count<cultist2_appear0>(), 1);
    steps(200);
    EXPECT_EQ(covers.sent, 1) << "however low they are, two hounds hold the second back";
    b.destroy();
    // The arena checks for the second cultist from time to time, so the answer to the loss of a
    // hound may take up to 16 steps.
    steps(16);
    EXPECT_EQ(covers.sent, 2);
    EXPECT_EQ(rt::count<cultist4_appear0>(), 1);
}

TEST_F(Floor3, WithBothHoundsDownAtOnceTheTwoCultistsCome30StepsApartWhateverHoundsLiveElsewhere)
{
    auto& covers = only<mansion3_book_arena>();
    // Guards the test itself: without a hound somewhere on the floor it could not tell a count of
    // the arena from a count of the whole room.
    ASSERT_GE(rt::count<cerberus>(), 1) << "hounds elsewhere on the floor do not count";
    covers.timers[mansion3_book_arena::reinforce] = 1;
    step();
    EXPECT_EQ(covers.sent, 1);
    EXPECT_EQ(rt::count<cultist2_appear0>(), 1);
    // The first cultist came in step 1. After 29 more, at step 30, he is still alone; step 31,
    // exactly 30 after the first, brings the other.
    steps(29);
    EXPECT_EQ(covers.sent, 1);
    step();
    EXPECT_EQ(covers.sent, 2);
    EXPECT_EQ(rt::count<cultist4_appear0>(), 1);
}

TEST_F(Floor3, AStrayBreakableInTheGalleryHoldsBackItsPhantom)
{
    auto& gallery = only<mansion3_gallery>();
    put_hero(2400, 3104);
    g::view_top = 2368, g::view_bot = 3120, g::view_l = 1296, g::view_r = 2656;
    // Placed 40 px in from the area's top-left corner, so the gallery's own count of what is left
    // takes it in; area_count() is 1 below because of it.
    auto& prop = make<breakable>(gallery.x + 40, gallery.y + 40);
    gallery.timers[mansion3_gallery::cleared] = 1;
    steps(400);
    EXPECT_EQ(gallery.area_count(), 1);
    EXPECT_FALSE(rt::exists<trigger_elite>()) << "the phantom waits";
    prop.destroy();
    // That makes 163 steps, far fewer than the 400 waited above, so it was the prop that kept the
    // phantom away and not its ordinary delay.
    steps(11 + 150 + 2);
    EXPECT_TRUE(rt::exists<trigger_elite>());
}

TEST_F(Floor3, EachGalleryMageTakesItsOwnScatter)
{
    auto& gallery = only<mansion3_gallery>();
    put_hero(2400, 3104);
    g::view_top = 2368, g::view_bot = 3120, g::view_l = 1296, g::view_r = 2656;
    // The two high mages stand 120 to 184 px out on either side; one shared scatter would always mirror them.
    bool mirrored_every_time = true;
    // Two separate scatters may happen to match in one wave, so a single unequal pair in six waves
    // is enough to pass.
    for (int wave = 0; wave < 6; ++wave) {
        rt::each<monster_appear>([](monster_appear& m) { m.destroy(); }); // the last wave's, fiends too
        gallery.timers[mansion3_gallery::mages] = 1;
        step();
        std::vector<double> out;
        rt::each<cultist_mage_appear0>([&](cultist_mage_appear0& m) {
            // The height, 82 px above the floor, picks out the two high mages, and the distance
            // from the middle drops the side. Mages 150 px left and 150 px right give equal values
            // and count as mirrored; 130 and 170 do not.
            if (m.y == gallery.floor() - 82) out.push_back(std::abs(m.x - gallery.x_mid));
        });
        ASSERT_EQ(out.size(), 2u);
        for (double d : out) {
            EXPECT_GE(d, 120);
            EXPECT_LE(d, 184);
        }
        if (out[0] != out[1]) mirrored_every_time = false;
    }
    EXPECT_FALSE(mirrored_every_time);
}

TEST_F(Floor3, AStartOnTheAtticFindsTheLeverAndItsWallGoneWithoutASound)
{
    // Must be set before the room is entered again, since the start is chosen while the room is
    // being set up.
    g::mid_start = rt::Class::find("mansion_mid_starter");
    enter("room_mansion3", 4);
    EXPECT_FALSE(rt::exists<mansion3_gate_wall>());
    EXPECT_FALSE(rt::exists<mansion3_lever1>());
    // The wall is also gone after the lever is broken in play, with this sound; its absence is
    // what tells a start on the attic from that.
    EXPECT_FALSE(rt::is_playing(snd_door_open));
    EXPECT_EQ(g::view_top, 0);
    EXPECT_EQ(g::view_bot, 512);
    EXPECT_EQ(g::view_l, 0);
    EXPECT_EQ(g::view_r, 1872);
    const rt::Instance& start = *named("mansion_mid_starter");
    EXPECT_EQ(hero()->x, start.x);
}

TEST_F(Floor3, BreakingTheAtticLeverClearsItsWallWithASound)
{
    auto& lever = only<mansion3_lever1>();
    put_hero(lever.x + 8, 496);
    steps(2);
    // The lever's protection is lifted by hand so that the blow counts at once, whatever the lever
    // would wait for. A blow of 1 is enough to break it.
    lever.invul = false;
    lever.deliver(1, breakable::plain);
    steps(10);
    EXPECT_FALSE(rt::exists<mansion3_gate_wall>());
    EXPECT_TRUE(rt::is_playing(snd_door_open));
}

} // namespace

namespace {

// Adds a way to win fights quickly. Monsters are destroyed outright and not worn down, so a fight
// lasts about as long as the arena's own waits between waves.
class Floor3Arenas : public Floor3 {
public:
    /// Steps on, felling every monster that has come into play, until `done` or the limit.
    template <class F> int fight_until(F done, int limit)
    {
        return until(
            [&] {
                // The monsters are gathered first and destroyed after the sweep, so that the list
                // being walked does not change underneath it.
                std::vector<rt::Ref<monster>> foes;
                const rt::View& v = rt::view();
                rt::each<monster>([&](monster& m) {
                    // Only what is within 16 px of the view is felled. Hounds and fiends of other
                    // areas stay alive and cannot upset their own events.
                    if (m.x >= v.x - 16 && m.x <= v.right() + 16 && m.y >= v.y - 16 && m.y <= v.bottom() + 16)
                        foes.emplace_back(&m);
                });
                for (auto& f : foes) f.destroy();
                // Asked after the felling, so the condition sees the step's kills already made.
                return done();
            },
            limit);
    }
};

TEST_F(Floor3Arenas, TheLandingsFiendsComeInThreeWavesAndThenItsGateLifts)
{
    // The gate is found by a point inside it, as it stands across the way at x 1240.
    gate* landing = rt::collision_point<gate>(1240, 1140);
    ASSERT_NE(landing, nullptr);
    gate& gate_ = *landing;
    ASSERT_FALSE(gate_.active);
    put_hero(780, 1168);
    // He walks in with the key held, so the arena starts from real movement and not from being set
    // down in it.
    h.hold("right");
    steps(30);
    h.release("right");
    EXPECT_EQ(g::view_r, 1392);
    int fiends = 0;
    rt::Ref<fiend> last;
    fight_until(
        [&] {
            if (fiend* f = rt::first<fiend>(); f && f != last.get()) ++fiends, last = f;
            return gate_.active;
        },
        3000);
    EXPECT_TRUE(gate_.active);
    EXPECT_FALSE(rt::exists<mansion3_landing_fiends>());
    // The right bound, drawn in to 1392 for the fight, goes back out to 1440 once the arena is
    // over.
    EXPECT_EQ(g::view_r, 1440);
}

TEST_F(Floor3Arenas, TheLandingsFiendsStandOnTheirFloorsAndWalk)
{
    put_hero(780, 1168);
    h.hold("right");
    steps(30);
    h.release("right");
    ASSERT_GT(until([] { return rt::exists<fiend>(); }, 400), 0);
    // The first wave: one on each ledge. Each walks along its ledge (one made inside its floor never moves).
    std::vector<rt::Id> seen, walked;
    // Notes an id once however many steps the fiend is met in, so the sizes of the lists count
    // fiends and not sightings.
    auto note = [](std::vector<rt::Id>& ids, rt::Id id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    until(
        [&] {
            rt::each<fiend>([&](fiend& f) {
                note(seen, f.id());
                // The state alone would not do: a fiend stuck in its floor can be in its walking
                // state without x ever changing between steps.
                if (f.state == fiend::walking && f.x != f.xprevious) note(walked, f.id());
            });
            // Never true, so all 300 steps are run. No fiend is felled here, which keeps the first
            // wave in place and the count at two.
            return false;
        },
        300);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(walked.size(), seen.size());
}

TEST_F(Floor3Arenas, TheBookCoversOpenOnTheBellOnceTheHoundsAndTheirCultistsAreDown)
{
    auto& covers = only<mansion3_book_arena>();
    // Looks the wall up afresh at each call, as the same question is asked before and after the
    // fight with opposite answers.
    auto tunnel_wall = [] { return rt::collision_point<wall_unstable>(1448, 3360) != nullptr; };
    ASSERT_TRUE(tunnel_wall());
    // Come in as the library's door brings the hero: with the library's view.
    g::view_top = 1456, g::view_bot = 2320, g::view_l = 784, g::view_r = 1628;
    put_hero(1320, 2112);
    steps(150); // the view settles on the arena
    ASSERT_FALSE(covers.active);
    // At x 1320 the arena was still idle; 80 px further left he sets it off, and the view closes
    // to 1072 to 1456.
    put_hero(1240, 2112);
    steps(2);
    ASSERT_TRUE(covers.active);
    EXPECT_EQ(g::view_l, 1072);
    EXPECT_EQ(g::view_r, 1456);
    // At or past cover_open, as the covers' stage may already have moved on when it is looked at.
    fight_until([&] { return covers.cover >= mansion3_book_arena::cover_open; }, 2500);

    EXPECT_EQ(covers.sent, 2) << "both cultists came";
    // The last move of the covers comes 10 steps on; the bell puts out its lever 30 after that.
    steps(39);
    // 10 steps to the covers' last move and 30 to the lever make 40: nothing may show after 39,
    // and the lever must be there after 41.
    EXPECT_EQ(rt::count<mansion_bell_lever>(), 0);
    steps(2);
    EXPECT_EQ(rt::count<mansion_bell_lever>(), 1);
    steps(150); // 60 more, then the gate's own lifting
    gate* behind = rt::collision_point<gate>(1140, 2060);
    ASSERT_NE(behind, nullptr);
    EXPECT_TRUE(behind->active) << "the gate behind opens again";
    EXPECT_FALSE(tunnel_wall()) << "and the tunnel under the library is open";
    // The arena must outlive its own fight, unlike the landing's, which is gone once won.
    EXPECT_TRUE(covers.exists()) << "it stays, holding the covers open";
    // Striking the bell opens all three flying books into the steps up to the niche.
    ASSERT_EQ(rt::count<book_platform0>(), 3);
    rt::first<mansion_bell_lever>()->deliver(1, breakable::plain);
    steps(40);
    rt::each<book_platform0>([](book_platform0& b) { EXPECT_TRUE(b.active) << b.x; });
}

} // namespace
