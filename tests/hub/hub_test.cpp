// The hub's controller and doors: where each way in puts the hero, the combat keys set aside and the pause menu's
// rebinding kept, the shooting range's rule, the Vault door that waits to be faced, the shops' doors.
#include "hub/hub_controller.hpp"
#include "hub/hub_decor.hpp"
#include "hub/hub_doors.hpp"
#include "hub/hub_events.hpp"
#include "hub_fixture.hpp"
#include "runtime/gfx/sprites.hpp"
#include "text/text_tables.hpp"
#include "text_fit.hpp"
#include "ui/pause.hpp"

#include <vector>

namespace {

// Enters the hub with chosen progress in the slot and checks what its controller, doors, events
// and furniture make of it. The usual path is to write the flags, call enter, which loads the room
// and lets it settle, and then look up the instances that came with it. After changing progress
// the tests enter again and look the instances up afresh. Where a hero is moved by hand, x and
// real_x are written together and the game is stepped before anything is read.
TEST_F(HubTest, EachWayInPutsTheHeroBesideItsDoorFacingTheRoom)
{
    g::global_stats[core::silver] = 5;              // the Trading Post is open
    g::global_stats[core::shooting_range_open] = 1; // the range is built
    g::global_stats[core::souls] = 1;               // the secret shop calls
    struct Row {
        int entry;
        const char* anchor;
        double facing;
    };
    for (const Row& r : std::vector<Row>{{1, "hub_door_training", 1},
                                         {2, "hub_door_vault", 1},
                                         {3, "hub_door_trading", 1},
                                         {4, "hub_event_mission", 1},
                                         {5, "hub_door_range", 1},
                                         {6, "hub_door_secret_shop", -1}}) {
        // State 2 is the one the opening leaves behind together with hub_door_vault, which entry 2
        // needs as its anchor.
        g::global_stats[core::vault_door] = 2;
        enter(r.entry);
        SCOPED_TRACE(r.anchor);
        rt::Instance* anchor = rt::Class::find(r.anchor).first();
        ASSERT_NE(anchor, nullptr);
        ASSERT_NE(hero(), nullptr);
        // With an anchor box ending at right 200 and bottom 180 the hero stands at 208, 164. The
        // secret shop follows the same sum: he stands to the right of it too, and only his facing
        // differs.
        EXPECT_EQ(hero()->x, anchor->box().right + 8);
        EXPECT_EQ(hero()->y, anchor->box().bottom - 16);
        EXPECT_EQ(hero()->facing(), r.facing);
        // The room is entered six times in a row; a hero left over from the row before would make
        // two.
        EXPECT_EQ(rt::count<player>(), 1);
        EXPECT_EQ(g::current_mission, 0);
        EXPECT_EQ(g::level_type, core::hub_rooms);
    }
}

TEST_F(HubTest, EnteringWithNoHeroOpensTheChoiceAndEscapeWaitsForIt)
{
    // 60 steps are still within the selector's opening, so Escape is tried while the choice has
    // hardly begun.
    enter(0, {}, 60);
    EXPECT_FALSE(g::character);
    EXPECT_EQ(hero(), nullptr);
    EXPECT_TRUE(rt::Class::find("hub_player_selector").first());
    tap("escape", 3);
    EXPECT_FALSE(rt::exists<struct pause>()) << "no pause while the hero is chosen";
}

TEST_F(HubTest, CombatKeysAreOffInTheHubAndAPauseMenuChangeSurvivesLeaving)
{
    // Copied before entering, because the hub overwrites the combat slots in g::controls.
    const g::KeyBindings real = g::controls;
    enter(1, rt::Class::find("hunter"), 60);
    // Keyboard and gamepad number their slots differently, hence the two ranges; -1 stands for no
    // key. Keyboard slot 4 lies just below the range and has to keep its key.
    for (int slot = 5; slot <= 9; ++slot) EXPECT_EQ(g::controls[static_cast<std::size_t>(slot)], -1);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(g::gamepad_current[static_cast<std::size_t>(slot)], -1);
    EXPECT_EQ(g::controls[4], real[4]) << "jump stays bound";

    tap("escape", 3);
    ASSERT_TRUE(rt::exists<struct pause>());
    EXPECT_EQ(g::controls, real) << "the real keys are shown while the pause menu stands";
    g::controls[5] = 81; // the attack rebound in the options, as the key screen writes it
    // Leaving from the menu (its Quit): the room ends with the new key in place, not the one set aside earlier.
    rt::world().goto_room(rt::Room::find("room_main_menu"));
    h->steps(2);
    EXPECT_EQ(g::controls[5], 81);
    // Slot 5 went from its key to -1, back to its key under the menu and then to 81. Slot 6 was
    // not touched in the menu, so it must end where it began: leaving keeps the new key without
    // losing the old ones.
    EXPECT_EQ(g::controls[6], real[6]);
}

TEST_F(HubTest, APauseMenuChangeIsSetAsideAgainAndComesBackWhenTheHubIsLeft)
{
    enter(1, rt::Class::find("hunter"), 60);
    tap("escape", 20);
    ASSERT_TRUE(rt::exists<struct pause>());
    // Slot 7 runs through -1, its old key, 70, -1 and 70 again. The keys must be set aside afresh
    // when the menu closes; a copy kept from the entry would bring the old key back.
    g::controls[7] = 70;
    tap("enter", 40); // Continue
    ASSERT_FALSE(rt::exists<struct pause>());
    EXPECT_EQ(g::controls[7], -1) << "off again one step after the menu closed";
    rt::world().goto_room(rt::Room::find("room_main_menu"));
    h->steps(2);
    EXPECT_EQ(g::controls[7], 70);
}

TEST_F(HubTest, TheRangeIsBuiltFromTheVaultWithTheThirdMissionOpenAndEightArtifacts)
{
    struct Row {
        int entry;
        std::vector<int> owned;
        bool mission3_open;
        bool built;
    };
    const std::vector<int> eight{0, 1, 2, 3, 4, 5, 6, 56};
    const std::vector<int> seven{0, 1, 2, 3, 4, 5, 56};
    // Thirteen ids, well over eight, and still no range: sheer number is not enough when they are
    // key items and the sigil. In the first list 56 has to count, or that list would stop at
    // seven.
    const std::vector<int> keys{57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 55};
    // The first row meets the whole rule and each later row breaks one part of it: the number, the
    // kind of artifact, the mission, and last the way in, since only entry 2 comes from the Vault.
    for (const Row& r : std::vector<Row>{{2, eight, true, true},
                                         {2, seven, true, false},
                                         {2, keys, true, false},
                                         {2, eight, false, false},
                                         {1, eight, true, false}}) {
        // A built range stays in the slot's stats, so the first row would otherwise carry over
        // into the rows that expect none.
        core::fresh_save();
        g::global_stats[core::vault_door] = 2;
        for (int id : r.owned) own(id);
        g::mission_access[3] = r.mission3_open ? 1 : 0;
        enter(r.entry);
        SCOPED_TRACE(::testing::Message() << "entry " << r.entry << ", " << r.owned.size() << " owned");
        EXPECT_EQ(g::global_stats[core::shooting_range_open], r.built ? 1 : 0);
        auto* door = rt::first<hub_door_range>();
        // The door is in the room whether the range is built or not; active and visible tell the
        // two apart, not its existence.
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->active, r.built);
        EXPECT_EQ(door->visible, r.built);
    }
}

TEST_F(HubTest, TheVaultDoorOpensOnlyForAHeroFacingItFromClose)
{
    own(4);
    // Just two steps, because the hero arrives facing the door and would set off its opening if
    // left standing there.
    enter(1, rt::Class::find("hunter"), 2);
    EXPECT_EQ(g::global_stats[core::vault_door], 1) << "the first artifact calls the door, through any way in";
    auto* closed = rt::first<hub_door_vault_closed>();
    ASSERT_NE(closed, nullptr);
    const double door_x = closed->x;
    player* p = hero();
    ASSERT_NE(p, nullptr);
    // Places the hero dx px from the door, negative being to its left, and gives the door 60 steps
    // to react.
    auto put = [&](double dx, double facing) {
        p->x = p->real_x = door_x + dx;
        p->xscale = facing;
        h->steps(60);
    };
    put(-40, -1);
    EXPECT_TRUE(rt::exists<hub_door_vault_closed>()) << "his back to the door";
    // He faces the right way here, so distance alone keeps the door shut; with the 40 px that work
    // below, the limit lies somewhere between the two.
    put(-64, 1);
    EXPECT_TRUE(rt::exists<hub_door_vault_closed>()) << "64 px away";
    // The same 40 px as the placing that opens the door, but from the other side: being near and
    // turned towards it does not suffice.
    put(40, -1);
    EXPECT_TRUE(rt::exists<hub_door_vault_closed>()) << "past the door, facing it from its right";
    put(-40, 1);
    // Together with the 60 steps in put this leaves 180 for the whole opening, after which the
    // closed door has been replaced by the open one.
    h->steps(120);
    EXPECT_FALSE(rt::exists<hub_door_vault_closed>());
    EXPECT_TRUE(rt::exists<hub_door_vault>());
    EXPECT_EQ(g::global_stats[core::vault_door], 2);
    EXPECT_FALSE(rt::Class::find("player_pause_marker").first()) << "the hold ends with the opening";
    EXPECT_EQ(core::slot_state(1), core::SlotState::readable) << "the opening saves";
}

TEST_F(HubTest, TheTradingPostOpensWithTheFirstSilverAndClosesWhenSoldOut)
{
    enter(1);
    EXPECT_FALSE(rt::first<hub_door_trading>()->visible) << "no silver yet";
    EXPECT_FALSE(rt::exists<hub_shop_owner>());
    g::global_stats[core::silver] = 1;
    enter(1);
    EXPECT_TRUE(rt::first<hub_door_trading>()->active);
    EXPECT_TRUE(rt::exists<hub_shop_owner>()) << "the owner rides in on the day the shop opens";
    // As if the silver had been spent. The door stays, so the opening is remembered apart from the
    // purse, while the owner does not come a second time.
    g::global_stats[core::silver] = 0;
    enter(1);
    EXPECT_TRUE(rt::first<hub_door_trading>()->active) << "open for good, silver or not";
    EXPECT_FALSE(rt::exists<hub_shop_owner>());
    g::global_stats[core::shop_rows_left] = 0;
    // Plenty of silver, so that an inactive door can only come from the empty stock.
    g::global_stats[core::silver] = 500;
    enter(1);
    EXPECT_FALSE(rt::first<hub_door_trading>()->active) << "every row sold";
}

TEST_F(HubTest, TheSecretShopShowsForSoulsOrForStockAfterAVisit)
{
    struct Row {
        double souls, rows_left, visited;
        bool shown;
    };
    // Shown with any souls, or with rows left once the shop has been visited. One soul is enough
    // without stock or visit (third row); stock without a visit is not (first row). The fourth row
    // hides the door right after the third showed it, so it is worked out at each entry and not
    // remembered like the Trading Post.
    for (const Row& r : std::vector<Row>{{0, 6, 0, false}, {0, 6, 1, true}, {1, 0, 0, true}, {0, 0, 1, false}}) {
        g::global_stats[core::souls] = r.souls;
        g::global_stats[core::secret_rows_left] = r.rows_left;
        g::global_stats[hub::secret_shop_visited] = r.visited;
        enter(1);
        auto* door = rt::first<hub_door_secret_shop>();
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->visible, r.shown) << r.souls << " souls, " << r.rows_left << " rows, visited " << r.visited;
        EXPECT_EQ(door->active, r.shown);
    }
}

TEST_F(HubTest, TheJumpHintIsDoneOnlyByDroppingThroughItsLedge)
{
    enter(1, rt::Class::find("hunter"), 10);
    auto* hint = rt::first<hub_event_jump>();
    ASSERT_NE(hint, nullptr);
    player* p = hero();
    // A copy of the box, since it is still needed at the end, when the hint itself is gone and its
    // pointer must not be used.
    const rt::Box b = hint->box();
    p->x = p->real_x = b.left + 40;
    p->y = p->real_y = b.bottom - 16;
    h->steps(20);
    EXPECT_TRUE(hint->shown);
    {
        text_fit::Watch drawn;
        h->steps(1);
        EXPECT_TRUE(drawn.drew("+")) << "the hint is drawn, keys and all";
    }
    p->x = p->real_x = b.right + 40; // off to the side, above the ledge's height
    p->y = p->real_y = b.top - 40;
    h->steps(40);
    EXPECT_FALSE(hint->shown);
    EXPECT_TRUE(rt::exists<hub_event_jump>()) << "leaving sideways does not complete it";
    // Back into the box: the hint was hidden and not used up, so it has to show again.
    p->x = p->real_x = b.left + 40;
    p->y = p->real_y = b.bottom - 16;
    h->steps(20);
    ASSERT_TRUE(hint->shown);
    // Down is held first and stays down while the jump key is tapped, because the drop needs both
    // at once.
    h->hold("down");
    h->steps(6);
    tap("z", 3);
    h->release("down");
    h->steps(40);
    // y grows downwards, so a greater y than the box's bottom means he is below the ledge.
    EXPECT_GT(p->y, b.bottom) << "dropped through the ledge";
    EXPECT_FALSE(rt::exists<hub_event_jump>());
    EXPECT_EQ(g::global_stats[hub::jump_hint_done], 1);
}

} // namespace

namespace {

TEST_F(HubTest, TheFurnitureFollowsTheRoster)
{
    enter(1, rt::Class::find("werewolf"), 5);
    EXPECT_TRUE(rt::first<hub_barbell>()->visible) << "the werewolf's barbell";
    EXPECT_EQ(rt::first<hub_tv>()->sprite, spr_hub_tv);
    auto* horse = rt::first<hub_horse>();
    EXPECT_FALSE(horse->visible) << "the cowgirl is still locked";
    // Being hidden does not stop the horse: its fidget timer is started whether the cowgirl is
    // unlocked or not.
    EXPECT_TRUE(horse->timers[hub_horse::fidget].running()) << "its timers run all the same";
    EXPECT_TRUE(rt::exists<hub_closet>()) << "the warlock has not come out yet";

    g::global_stats[hub::cowgirl] = 1; // the unlock flags are numbered by hero
    g::global_stats[hub::warlock] = 1;
    // The barbell and the TV answer to the hero who enters, the horse and the closet to the unlock
    // flags, so this one entry turns all four round.
    enter(1, rt::Class::find("sorceress"), 5);
    EXPECT_FALSE(rt::first<hub_barbell>()->visible);
    EXPECT_EQ(rt::first<hub_tv>()->sprite, spr_hub_tv_still) << "her show, stopped";
    EXPECT_TRUE(rt::first<hub_horse>()->visible);
    EXPECT_FALSE(rt::exists<hub_closet>());
}

TEST_F(HubTest, TheSkyMeetsTheViewsEdgesAtBothEndsOfTheRoom)
{
    enter(1, rt::Class::find("hunter"), 5);
    auto* sky = rt::first<hub_sky>();
    ASSERT_NE(sky, nullptr);
    const double room_w = rt::world().room_width();
    const rt::SpriteData* d = rt::sprite_data(sky->sprite);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(sky->position(0), 0);
    // 384 is the view's width, so room_w - 384 is the last view position. In a room of 1000 with a
    // sky 500 wide, position(616) must be 500: the sky moves 500 px while the view moves 616.
    EXPECT_EQ(sky->position(room_w - 384) + d->width, room_w) << "its right edge on the view's right edge";
}

} // namespace

namespace {

TEST_F(HubTest, OnTheMissionExitTheJumpKeyConfirmsInsteadOfJumping)
{
    enter(4, rt::Class::find("hunter"), 40);
    player* p = hero();
    auto* exit = rt::first<hub_event_mission>();
    ASSERT_NE(exit, nullptr);
    const double on_exit = exit->box().left + 16;
    // The hero arrives beside the exit; starting from well outside the box makes the next placing
    // a real arrival on it.
    p->x = p->real_x = exit->box().left - 80; // stepping off sideways takes the tile away
    h->steps(10);
    EXPECT_FALSE(exit->shown);
    p->x = p->real_x = on_exit;
    h->steps(10);
    EXPECT_TRUE(exit->shown);
    EXPECT_TRUE(exit->wall_piece);
    {
        text_fit::Watch drawn;
        h->steps(1);
        EXPECT_TRUE(drawn.drew(txt::text(g::menu_text, 53))) << "the prompt is drawn over the exit";
    }
    p->x = p->real_x = exit->box().left - 80;
    h->steps(10);
    EXPECT_FALSE(exit->shown);
    EXPECT_FALSE(exit->wall_piece) << "the tile goes with him";

    p->x = p->real_x = on_exit;
    h->steps(10);
    // Taken once he has settled on the exit, so that any change during the 12 steps of the held
    // key would be a jump.
    const double y = p->y;
    h->hold("z");
    h->steps(12);
    EXPECT_EQ(p->y, y) << "the tile over his head keeps him on the exit";
    h->release("z"); // the release confirms
    h->steps(40);
    // Both outcomes are checked: with a map room the release leads there, without one the hero
    // must stay in the hub and not be left paused.
    if (rt::Room::find("room_mission_map")) {
        EXPECT_EQ(rt::world().room().name(), "room_mission_map");
        EXPECT_EQ(g::hub_entry, 4) << "he will come back at the exit";
    } else {
        EXPECT_EQ(rt::world().room().name(), "room_hub") << "no map in the game: the exit stays as it is";
        EXPECT_FALSE(g::player_pause);
    }
}

} // namespace

namespace {

TEST_F(HubTest, UpOnTheMissionExitLeadsOnAsAtEveryDoor)
{
    if (!rt::Room::find("room_mission_map")) GTEST_SKIP() << "no map in the game";
    enter(4, rt::Class::find("hunter"), 40);
    player* p = hero();
    auto* exit = rt::first<hub_event_mission>();
    ASSERT_NE(exit, nullptr);
    p->x = p->real_x = exit->box().left + 16;
    h->steps(10);
    ASSERT_TRUE(exit->shown);
    // The room is read right after the release with no step between, so it is the held key that
    // leads on, unlike the jump key, which confirms when let go.
    h->hold("up");
    h->steps(40);
    h->release("up");
    EXPECT_EQ(rt::world().room().name(), "room_mission_map");
}

TEST_F(HubTest, ThroughTheVaultDoorAndBackTheHeroComesOutOfIt)
{
    g::global_stats[core::vault_door] = 2;
    own(4);
    enter(1, rt::Class::find("hunter"), 40);
    auto* vault = rt::first<hub_door_vault>();
    ASSERT_NE(vault, nullptr);
    player* p = hero();
    p->x = p->real_x = vault->x + 16;
    h->steps(5);
    h->hold("up");
    // Stops at the first step in the other room, so Up is not held on into the Vault; the 200
    // steps only bound the wait.
    for (int i = 0; i < 200 && rt::world().room().name() == "room_hub"; ++i) h->steps(1);
    h->release("up");
    ASSERT_EQ(rt::world().room().name(), "room_vault");
    EXPECT_EQ(g::hub_entry, 2);
    h->steps(120);
    tap("enter", 60); // the Vault's help, on a first visit
    // Backs out one Escape at a time and looks at the room before each, since in the hub another
    // Escape would bring up the pause menu.
    for (int i = 0; i < 20 && rt::world().room().name() == "room_vault"; ++i) tap("escape", 60);
    for (int i = 0; i < 200 && rt::world().room().name() != "room_hub"; ++i) h->steps(1);
    ASSERT_EQ(rt::world().room().name(), "room_hub");
    h->steps(40);
    // Looked up again: the earlier pointer belonged to the hub he left, and the room has been
    // built anew since.
    vault = rt::first<hub_door_vault>();
    ASSERT_NE(hero(), nullptr);
    // Coming back must not double what a room needs once, neither the hero nor the camera.
    EXPECT_EQ(rt::count<player>(), 1);
    EXPECT_EQ(rt::Class::find("level_camera").list().size(), 1u);
    EXPECT_EQ(hero()->x, vault->box().right + 8);
}

} // namespace
