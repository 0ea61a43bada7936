/*
 * Takes the hero through doors and exits and checks where he lands, which view bounds he gets and
 * what is saved. A test stands him in a door, and Up then starts a player_exit, which together
 * with transition_fade carries the transfer; go_through waits until both are gone. The refusals
 * are checked the same way, by the absence of a player_exit. The table rows at the end are read
 * without any room.
 */
#include "world_fixture.hpp"

#include "combat/quicksave_text.hpp"
#include "core/game_controller.hpp"
#include "core/music.hpp"
#include "core/transition_fade.hpp"
#include "text/arrow_up_text.hpp"
#include "world/door_table.hpp"
#include "world/exit_auto.hpp"
#include "world/exit_door.hpp"
#include "world/player_exit.hpp"

#include <filesystem>

namespace {

class Doors : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        enter("room_world_test");
    }
    // The first instance of the class is dereferenced unchecked, so the named door must stand in
    // the current room. After a change of room, look doors up again rather than keep the
    // reference.
    exit_door& door(const char* name) { return *static_cast<exit_door*>(rt::Class::find(name).first()); }
    /// Puts the hero in a door, standing.
    void stand_in(const exit_door& d)
    {
        const rt::Box b = d.box();
        // The hero's origin is 16 px above his feet, so this stands him on the door's bottom edge.
        // The steps after it give the prompt time to appear.
        put(b.left + 16, b.bottom - 16);
        h.steps(3);
    }
    /// Holds Up until the transfer has run its course (or the steps run out).
    void go_through(int limit = 200)
    {
        // Up is down for two steps only; the loop then waits for the transfer to end. With none
        // running it stops at once, and with one already under way this merely sees it through.
        h.hold("up");
        h.steps(2);
        h.release("up");
        for (int i = 0; i < limit && (rt::exists<player_exit>() || rt::exists<transition_fade>()); ++i) h.steps(1);
    }
};

TEST_F(Doors, APairLeadsToJustInsideItsPartnerWithThePartnersAreaAsTheView)
{
    exit_door& a = door("world_test_door1_1");
    const rt::Box partner = door("world_test_door1_2").box();
    // The destination is already worked out before anyone uses the door: 8 px in from the
    // partner's left edge, with the hero's feet on its bottom.
    EXPECT_EQ(a.dest_x, partner.left + 8);
    EXPECT_EQ(a.dest_y, partner.bottom - 16);
    stand_in(a);
    ASSERT_TRUE(rt::exists<arrow_up>()); // in-room doors show the plain arrow
    h.hold("up");
    h.steps(2);
    h.release("up");
    ASSERT_TRUE(rt::exists<player_exit>());
    EXPECT_FALSE(hero().visible);
    EXPECT_TRUE(rt::exists<quicksave_text>()); // the partner quick-saves on arrival
    // Darkening: once the hero has walked into the doorway, monsters wait and he stays where he was until the
    // screen is dark.
    for (int i = 0; i < 120 && rt::exists<player_exit>() && !rt::first<player_exit>()->fading; ++i) h.steps(1);
    EXPECT_TRUE(g::monster_pause);
    EXPECT_EQ(hero().x, a.box().left + 16);
    go_through();
    EXPECT_EQ(hero().x, partner.left + 8);
    EXPECT_EQ(hero().y, partner.bottom - 16);
    EXPECT_EQ(g::view_top, 264);
    EXPECT_EQ(g::view_bot, 480);
    EXPECT_FALSE(g::monster_pause);
    EXPECT_TRUE(hero().visible);
    EXPECT_FALSE(hero().invul);
    // 264 to 480 is just one view height, so the view has a single place to be.
    EXPECT_EQ(rt::view().y, 264);
    // The arrival asked for its one quick-save.
    EXPECT_FALSE(door("world_test_door1_2").quick_save);
    h.steps(150); // the door's track comes in 150 steps after the departure
    EXPECT_TRUE(g::music_index == rt::Music::find("msc_explore_open4"));
}

TEST_F(Doors, ThePromptGoesFiveStepsAfterTheHeroLeaves)
{
    stand_in(door("world_test_door1_1"));
    ASSERT_TRUE(rt::exists<arrow_up>());
    put(200, 224);
    h.steps(4);
    EXPECT_TRUE(rt::exists<arrow_up>());
    h.steps(2);
    EXPECT_FALSE(rt::exists<arrow_up>());
}

TEST_F(Doors, AShutDoorRefusesUntilItHasOpened)
{
    exit_door& d = door("world_test_door2_1");
    stand_in(d);
    EXPECT_FALSE(rt::exists<arrow_up>());
    hold_for("up", 3);
    EXPECT_FALSE(rt::exists<player_exit>());
    // Three calls within one step: the first starts the turn, and the other two must neither
    // reverse nor restart it, or the door would not be active exactly 25 steps later.
    d.open();
    d.close(); // ignored while it turns
    d.open();
    h.steps(24);
    EXPECT_FALSE(d.active);
    h.steps(1);
    EXPECT_TRUE(d.active);
    EXPECT_EQ(d.image, d.last_frame());
    h.steps(1);
    EXPECT_TRUE(rt::exists<arrow_up>());
    // Closing differs from opening: active falls within the call, while the picture needs 25 steps
    // to get back to frame 0. The door is thus out of use during either turn.
    d.close();
    EXPECT_FALSE(d.active);
    h.steps(25);
    EXPECT_EQ(d.image, 0);
}

TEST_F(Doors, UpStartsNothingInTheAirWhileHeldOrWhileAnotherTransferRuns)
{
    struct Case {
        const char* what;
        // A plain function pointer cannot capture, so the fixture is handed in as the argument.
        void (*arrange)(Doors&);
    };
    const Case cases[] = {
        {"in the air", [](Doors& t) { t.hero().y -= 40, t.hero().real_y -= 40; }},
        {"held", [](Doors&) { g::player_pause = true; }},
        {"another transfer", [](Doors&) { rt::create<exit_auto>(-200, -200)->running = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stand_in(door("world_test_door1_1"));
        c.arrange(*this);
        hold_for("up", 2);
        EXPECT_FALSE(rt::exists<player_exit>());
        // Each obstacle is taken away again; one left behind would block Up in the next case and
        // hide whether that case's own obstacle works.
        g::player_pause = false;
        rt::each<exit_auto>([](exit_auto& e) { e.destroy(); });
        h.steps(20);
    }
}

TEST_F(Doors, ExitsGoToTheNextRoomOrTheOneTheyNameAndNowhereElse)
{
    stand_in(door("world_test_exit"));
    EXPECT_TRUE(rt::exists<arrow_up_text>()); // "Next Area"
    go_through();
    EXPECT_EQ(rt::world().room().name(), "room_world_test2");
    h.steps(120);
    stand_in(door("world_test_exit_back"));
    EXPECT_TRUE(rt::exists<arrow_up>()); // no label on this one
    go_through();
    EXPECT_EQ(rt::world().room().name(), "room_world_test");

    // A door to a room the game lacks keeps the hero.
    h.steps(60);
    exit_door& lost = *static_cast<exit_door*>(h.spawn("exit_door", 160, 192));
    lost.active = true;
    // In-room doors keep a coordinate in dest_y; here it holds the marker for a missing room, and
    // the door must refuse although it is active.
    lost.dest_y = world::no_room;
    stand_in(lost);
    hold_for("up", 3);
    EXPECT_FALSE(rt::exists<player_exit>());
    EXPECT_TRUE(hero().visible);
}

TEST_F(Doors, AnArrivalQuickSavesOnceAndNotOnTheWayBack)
{
    game_controller* c = core::level_controller();
    ASSERT_TRUE(c);
    stand_in(door("world_test_door1_1"));
    go_through();
    EXPECT_NE(c->quick_save_buffer, 0);
    const int first = c->quick_save_buffer;
    h.steps(30);
    stand_in(door("world_test_door1_2"));
    go_through();
    h.steps(30);
    stand_in(door("world_test_door1_1"));
    go_through();
    // Three transfers were made: to door1_2, back to door1_1, and to door1_2 again. The buffer of
    // the first must outlast the other two.
    EXPECT_EQ(c->quick_save_buffer, first);
}

TEST_F(Doors, AWalkInExitTakesTheHeroWithoutAKey)
{
    auto& e = *static_cast<exit_auto*>(h.spawn("exit_auto", 600, 208));
    e.dest_x = 700, e.dest_y = 432;
    e.set_bounds({264, world::whole, 0, world::whole});
    // Destination and bounds are set before the exit is armed, and the two steps let the timer run
    // out before the hero is put on it.
    e.timers[exit_auto::arm] = 1;
    h.steps(2);
    put(608, 224);
    h.steps(2);
    EXPECT_TRUE(e.running);
    EXPECT_TRUE(g::monster_pause);
    for (int i = 0; i < 120 && e.running; ++i) h.steps(1);
    EXPECT_EQ(hero().x, 700);
    EXPECT_EQ(g::view_top, 264);
    EXPECT_FALSE(g::monster_pause);
    EXPECT_FALSE(g::player_pause);
}

} // namespace

namespace {

TEST(ForestDoors, TheirRowsGiveTheirOwnArrivalsAndBounds)
{
    const world::DoorRow* first = world::door_row(rt::Class::find("forest_door1_1"));
    const world::DoorRow* second = world::door_row(rt::Class::find("forest_door1_2"));
    // Stops the test here if a row is missing, since both pointers are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->end.open);
    EXPECT_TRUE(second->end.open);
    EXPECT_EQ(first->end.arrival.edge, world::Arrival::right);
    EXPECT_EQ(first->end.arrival.dx, 32);
    EXPECT_EQ(second->end.arrival.dx, 16);
    EXPECT_EQ(first->end.bounds.l, 48);
    EXPECT_EQ(first->end.bounds.r, 784);
    EXPECT_EQ(second->end.bounds.bot, 240);
    EXPECT_EQ(first->partner, rt::Class::find("forest_door1_2").info());
}

} // namespace
