// The Subway Tunnel through the driver: the ghost train's runs and what it hits, the zones that read the hero's feet
// and their own facing, the doors and the lock on the way back, the bats and the mine, and the two arenas played
// through with every monster struck down as it stands.
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "content/town/ghost_train.hpp"
#include "content/town/levels/street4.hpp"
#include "content/town/levels/street4_gorgon_arena.hpp"
#include "content/town/levels/street4_great_arena.hpp"
#include "content/town/monsters/mine.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "core/globals.hpp"
#include "effects/screenshake.hpp"
#include "kind_tally.hpp"
#include "level_yard.hpp"
#include "monsters/beast/bat.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/undead/gorgon.hpp"
#include "monsters/viper/viper.hpp"
#include "rooms/room_street4.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/level_camera.hpp"
#include "world/locks.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {
namespace area = rooms::room_street4;

constexpr double tunnel = 176, refuge = 208;

class Street4 : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_street4");
    }
    exit_door& door(const char* name) { return *static_cast<exit_door*>(named(name)); }
    template <class T> T& named_as(const char* name) { return *static_cast<T*>(named(name)); }
    subway_ghost_train* train() { return rt::first<subway_ghost_train>(); }
    /// The summon stretch that starts at x: 720, 1552 and 3488 call at twice the pace, 4560 is the turning one.
    static subway_summon_train_event& stretch(double left)
    {
        subway_summon_train_event* found = nullptr;
        rt::each<subway_summon_train_event>([&](subway_summon_train_event& z) {
            if (std::abs(z.box().left - left) < 1) found = &z;
        });
        EXPECT_NE(found, nullptr) << left;
        return *found;
    }
    /// The hero in a summon stretch for one step, then back at x on the line given.
    void call_train(double zone, double x, double feet)
    {
        auto& z = stretch(zone);
        put_hero(z.box().left + 32, tunnel);
        steps(1);
        put_hero(x, feet);
    }
    /// Steps until the running train has left its approach; the steps that took.
    int until_passing()
    {
        return until([&] { return train()->state == subway_ghost_train::passing; }, 400);
    }
    /// Steps until the train is idle again.
    int until_idle()
    {
        return until([&] { return !train()->active; }, 2000);
    }
    /// Every monster of the room gone, so that nothing but the script's own is left to count.
    void clear_room()
    {
        for (monster* m : all<monster>()) m->destroy();
    }
    /// Strikes down every monster standing; the kinds that ever stood, by class name, are tallied.
    void strike_all()
    {
        for (monster* m : all<monster>()) {
            stood.count(*m);
            m->deliver(m->hp + 10, 0);
        }
    }
    town_test::KindTally stood;
};

// ---- the ghost train

TEST_F(Street4, AZoneCallsOneTrainWhoseRunKillsAHeroInItsBandAndSparesOneInARefuge)
{
    clear_room();
    // The first stretch faces left, so its train comes in from the left, at twice its pace.
    call_train(720, 700, tunnel);
    ASSERT_NE(train(), nullptr);
    EXPECT_TRUE(train()->active);
    EXPECT_TRUE(train()->left_side);
    EXPECT_EQ(train()->delay_mult, 2);
    EXPECT_EQ(until_passing(), 120); // 240 / 2 of the train's steps, from the one after the touch
    // In a refuge the passing goes by him whole.
    put_hero(872, refuge);
    const int before = hits;
    const int passing = until([&] { return train()->state != subway_ghost_train::passing; }, 400);
    EXPECT_EQ(passing, 240);
    EXPECT_EQ(hits, before);
    until_idle();
    EXPECT_EQ(train()->train_duration, 240);

    // Standing between the rails as the next one passes, he dies in the first step of it.
    call_train(720, 700, tunnel);
    until_passing();
    put_hero(700, tunnel);
    steps(2);
    EXPECT_GT(hits, before);
    EXPECT_EQ(rt::world().count(rt::Class::of<subway_ghost_train>()), 1); // the same train, run again
}

TEST_F(Street4, AHeroOutOfSightOrPausedIsNotHitAndOneGoneDownBelowEndsThePassing)
{
    clear_room();
    call_train(1552, 1500, tunnel);
    until_passing();
    hero()->visible = false; // inside a door
    steps(5);
    hero()->visible = true;
    g::player_pause = true;
    steps(5);
    g::player_pause = false;
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(train()->state, subway_ghost_train::passing);
    // The view dropped more than 16 px below the band: the passing is over at once, its thunder cut off.
    g::view_bot = 608;
    rt::view().y = train()->box().bottom + 17;
    g::view_top = rt::view().y;
    steps(1);
    EXPECT_EQ(train()->state, subway_ghost_train::leaving);
}

TEST_F(Street4, TheTurningZoneCallsFromTheRightFirstAndItsShortPassingIsForThatRunOnly)
{
    clear_room();
    put_hero(4664, refuge);
    call_train(4560, 4664, refuge);
    EXPECT_FALSE(train()->left_side);
    EXPECT_EQ(until_passing(), 60); // 240 / 4
    EXPECT_EQ(until([&] { return train()->state != subway_ghost_train::passing; }, 400), 180);
    until_idle();
    EXPECT_EQ(train()->train_duration, 240);
    call_train(4560, 4664, refuge);
    EXPECT_TRUE(train()->left_side);
    until_idle();
    // A stretch that does not turn: the next run passes for the usual time.
    call_train(3488, 3656, refuge);
    until_passing();
    EXPECT_EQ(until([&] { return train()->state != subway_ghost_train::passing; }, 400), 240);
}

TEST_F(Street4, TheApproachRumblesThreeTimesEachHarderAndTheLightLeavesFasterThanItCame)
{
    clear_room();
    struct Case {
        double zone;
        double at;
        double beyond; // how far the light's front goes past where the passing left it, less its head
    };
    // From the left the front stops 240 m past the right edge; from the right it travels a whole view further.
    for (const Case c : {Case{720, 872, 240 * 2}, Case{4560, 4496 + 24, 384 + 240 * 4}}) {
        SCOPED_TRACE(c.zone);
        call_train(c.zone, c.at, refuge);
        std::vector<double> shakes;
        std::set<rt::Id> shaken;
        while (train()->state == subway_ghost_train::approach) {
            steps(1);
            rt::each<screenshake_h>([&](screenshake_h& s) {
                if (shaken.insert(s.id()).second) shakes.push_back(s.amount);
            });
        }
        EXPECT_EQ(shakes, (std::vector<double>{1, 2, 3}));
        until([&] { return train()->state == subway_ghost_train::leaving; }, 400);
        const int leaving = until_idle();
        const double travel = train()->light_circle + c.beyond;
        EXPECT_NEAR(leaving, travel / 32, 1.5); // 32 px a step whatever the pace
    }
}

TEST_F(Street4, ThePassingStrikesOneMonsterAStepUpToAViewBeyondEitherEdgeButNotOneInItsHitFlash)
{
    clear_room();
    call_train(720, 872, refuge);
    until_passing();
    const double v = rt::view().x;
    auto* far = static_cast<monster*>(rt::Class::of<imp>().create(v - 300, tunnel - 16, rt::find_layer("Monsters")));
    auto* near = static_cast<monster*>(rt::Class::of<imp>().create(v + 200, tunnel - 16, rt::find_layer("Monsters")));
    ASSERT_TRUE(far && near);
    far->hp = near->hp = 1000;
    steps(1);
    // One of the two took the blow, and while it flashes the train passes it by.
    const double lost = (1000 - far->hp) + (1000 - near->hp);
    EXPECT_EQ(lost, 90);
    monster* struck = far->hp < 1000 ? far : near;
    EXPECT_TRUE(struck->hit);
    steps(1);
    EXPECT_EQ((1000 - far->hp) + (1000 - near->hp), 90);
}

// ---- the zones, the doors and the small events

TEST_F(Street4, TheCuttingsZoneReadsTheHerosFeetAndTheConcoursesReadsItsOwnFacing)
{
    auto* camera = rt::first<level_camera>();
    ASSERT_NE(camera, nullptr);
    // Dropping into the cutting: his feet below its lip, his middle still above it, and the cutting's view holds,
    // the camera easing in at its slowest.
    put_hero(2720, 196);
    camera->camera_speed_x = 0;
    steps(1);
    EXPECT_EQ(g::view_l, area::cutting.l);
    EXPECT_EQ(g::view_r, area::cutting.r);
    EXPECT_EQ(g::view_bot, area::cutting.bot);
    EXPECT_GE(camera->camera_speed_x, camera->camera_speed_x_max - 1); // the whole of it, less this step's ease

    // The concourse's zone holds on the side it faces; mirrored, it holds on the other.
    auto& zone = named_as<camera_change>("street4_camera_change3");
    const double zx = zone.x;
    struct Case {
        double xscale, dx, top;
    };
    for (const Case c : {Case{1, 6, 160}, Case{1, -4, 0}, Case{-1, 4, 0}, Case{-1, -6, 160}}) {
        SCOPED_TRACE(c.xscale * 10 + c.dx);
        zone.xscale = c.xscale;
        g::view_top = -1;
        put_hero(zx + c.dx, 400);
        steps(1);
        EXPECT_EQ(g::view_top, c.top);
    }
}

// The ladder between the tunnel and the strip: a hero who drops down it from the tunnel's view is followed down
// it, and one who climbs it back up has the tunnel's view again, not the strip's deep bottom under the rails.
TEST_F(Street4, TheLaddersViewFollowsTheHeroDownIntoTheStripAndGivesTheTunnelBackAtItsTop)
{
    const auto in_view = [&] {
        const rt::Box b = hero()->box();
        const rt::View& v = rt::view();
        return b.left >= v.x && b.right <= v.right() && b.top >= v.y && b.bottom <= v.bottom();
    };
    put_hero(4780, tunnel);
    steps(120);
    ASSERT_TRUE(in_view());
    ASSERT_EQ(g::view_bot, area::start.bot);
    put_hero(4824, 400); // down at the ladder's foot, as a drop through its top leaves him
    EXPECT_TRUE(until(in_view, 90) < 90) << "the view stays on the tunnel: bottom " << g::view_bot;
    put_hero(4840, 400); // off it, on the strip short of the shaft
    steps(30);
    EXPECT_TRUE(in_view());
    EXPECT_EQ(g::view_top, area::gorgon_pit.top);
    put_hero(4824, 400); // back on it, and up it into the tunnel
    steps(5);
    put_hero(4780, tunnel);
    steps(90);
    EXPECT_EQ(g::view_top, 0);
    EXPECT_EQ(g::view_bot, area::start.bot);
    EXPECT_TRUE(in_view());
}

TEST_F(Street4, TheDoorsLeadOntoFloorsInTheirViewsAndTheLockOnTheWayBackOpensThatPair)
{
    EXPECT_EQ(check_arrivals(), 4);
    EXPECT_TRUE(door("street4_door1_1").active);
    EXPECT_TRUE(door("street4_door1_2").active);
    EXPECT_FALSE(door("street4_door2_1").active);
    EXPECT_FALSE(door("street4_door2_2").active);
    door_lock1* lock = rt::first<door_lock1>();
    ASSERT_NE(lock, nullptr);
    lock->destroy();
    until([&] { return door("street4_door2_1").active && door("street4_door2_2").active; }, 240);
    EXPECT_TRUE(door("street4_door2_1").active);
    EXPECT_TRUE(door("street4_door2_2").active);
}

TEST_F(Street4, TheBatsComeFromBothSidesAwakeAndTheMineRisesOutOfTheSump)
{
    clear_room();
    auto& flock = *rt::first<street4_bat_flock>();
    put_hero(flock.x - 40, tunnel);
    steps(90); // the view settled on him
    put_hero(flock.x + 8, tunnel);
    steps(1);
    const double v = rt::view().x;
    int behind = 0, ahead = 0;
    for (bat* b : all<bat>()) {
        EXPECT_TRUE(b->up);
        if (b->x < v) {
            ++behind;
            EXPECT_GT(b->xscale, 0);
        } else if (b->x > v + 384) {
            ++ahead;
            EXPECT_LT(b->xscale, 0);
        }
    }
    EXPECT_EQ(behind, 4);
    EXPECT_EQ(ahead, 3);
    EXPECT_EQ(all<wyvern>().size(), 1u);
    EXPECT_EQ(rt::first<street4_bat_flock>(), nullptr);

    auto& mine = *rt::first<street4_water_mine>();
    const double bottom = mine.box().bottom;
    put_hero(mine.x + 8, bottom);
    steps(1);
    mine_appear0* rising = rt::first<mine_appear0>();
    ASSERT_NE(rising, nullptr);
    EXPECT_EQ(rising->mine_y, bottom - 24);
    EXPECT_EQ(rising->y, bottom + 64);
    EXPECT_EQ(rising->depth(), rt::layer_data(rt::find_layer("Reflection"))->depth - 1);
    EXPECT_EQ(rt::first<street4_water_mine>(), nullptr);
}

// ---- the arenas

TEST_F(Street4, TheGorgonPlatformSendsSixGorgonsFourHivesAndNineVipersThenOpensOnTheStrip)
{
    clear_room();
    auto& arena = *rt::first<street4_gorgon_arena>();
    gate* west = nullptr;
    for (gate* g : all<gate>())
        if (std::abs(g->x - (arena.x - 32)) < 16) west = g;
    ASSERT_NE(west, nullptr);
    EXPECT_FALSE(west->active); // shut from the start
    // The wall the shut gate stands up lies in the strip behind it, none of it on the platform.
    EXPECT_EQ(rt::collision_rectangle<wall_gate>(west->x + 1, area::gorgon_pit.top, area::gorgon_pit.r - 1, 399),
              nullptr);
    put_hero(arena.x + 40, arena.box().bottom);
    steps(2);
    // The first gorgon comes on the side away from the hero, facing left.
    until([&] { return rt::first<gorgon_appear0>() != nullptr; }, 300);
    gorgon_appear0* first = rt::first<gorgon_appear0>();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->x, arena.x_mid);
    EXPECT_LT(first->xscale, 0);
    const double stand_x = arena.x + 40, stand_y = arena.box().bottom; // the arena goes once it is won
    until(
        [&] {
            strike_all();
            put_hero(stand_x, stand_y);
            return rt::first<street4_gorgon_arena>() == nullptr;
        },
        20000);
    EXPECT_EQ(rt::first<street4_gorgon_arena>(), nullptr);
    stood.expect({{"gorgon", 6}, {"hive", 4}, {"viper", 9}});
    steps(60);
    EXPECT_TRUE(west->active);
    EXPECT_EQ(g::view_l, 4832);
    EXPECT_EQ(named_as<camera_change>("street4_camera_change4").left_side, 4832);
}

TEST_F(Street4, TheGreatHallLocksAt5664AndWonOpensBothGatesAndTheLineEastTo6144)
{
    clear_room();
    auto& arena = *rt::first<street4_great_arena>();
    const double mid = arena.x_mid;
    g::view_l = area::deep_halls.l, g::view_r = area::deep_halls.r;
    put_hero(mid, 400);
    steps(2);
    EXPECT_EQ(g::view_l, 5664);
    auto gate_at = [&](double gx) {
        gate* found = nullptr;
        for (gate* g : all<gate>())
            if (std::abs(g->x - gx) < 16) found = g;
        return found;
    };
    gate* west = gate_at(mid - 192);
    gate* east = gate_at(mid + 176);
    ASSERT_TRUE(west && east);
    EXPECT_FALSE(west->active); // shut behind him
    EXPECT_FALSE(east->active); // shut from the start
    // The walls the shut gates stand up lie outside the hall, none of them between its gates.
    EXPECT_EQ(rt::collision_rectangle<wall_gate>(west->x + 1, 224, east->x - 1, 527), nullptr);
    until(
        [&] {
            strike_all();
            put_hero(mid, 400);
            return rt::first<street4_great_arena>() == nullptr;
        },
        30000);
    EXPECT_EQ(rt::first<street4_great_arena>(), nullptr);
    stood.expect({{"viper", 23}, {"hive", 2}, {"wyvern", 1}, {"imp", 4}, {"wyrm", 2}, {"cacodemon", 1}, {"rat", 3}});
    steps(60);
    EXPECT_TRUE(west->active);
    EXPECT_TRUE(east->active);
    EXPECT_EQ(g::view_l, area::deep_halls.l);
    EXPECT_EQ(g::view_r, 6144);
    EXPECT_EQ(named_as<camera_change>("street4_camera_change7").right_side, 6144);
    EXPECT_EQ(door("street4_door1_2").camera_view_r, 6144);
}

} // namespace

namespace {

/// Pictures along the tunnel with a real hero, for looking at: the tunnel and its refuges, the ghost light coming
/// and the train passing over a hero in a refuge, the cutting, the gorgon platform and the great hall.
class Street4Shots : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        h.run_line("hero hunter");
        enter("room_street4", 10);
    }
    void shoot(const std::string& name, int n)
    {
        steps(n);
        const auto out = std::filesystem::path(MK_TOWN_SHOTS);
        std::filesystem::create_directories(out);
        h.screenshot(out / (name + ".png"));
        EXPECT_TRUE(std::filesystem::exists(out / (name + ".png")));
    }
};

TEST_F(Street4Shots, AlongTheTunnel)
{
    put_hero(560, tunnel);
    shoot("street4_tunnel", 60);
    put_hero(752, tunnel);
    steps(1);
    put_hero(872, refuge);
    shoot("street4_ghost_light", 70);
    shoot("street4_ghost_train", 60);
    until([] { return !rt::first<subway_ghost_train>()->active; }, 1000);
    // The rest as the doors and zones would show them, each from its own area.
    struct Shot {
        const char* name;
        world::Bounds bounds;
        double x, feet;
    };
    for (const Shot& s :
         {Shot{"street4_cutting", area::cutting, 2720, 240},
          Shot{"street4_concourse", {160, 416, area::station.l, area::station.r}, 3900, 400},
          Shot{"street4_works", area::works, 4560, 544}, Shot{"street4_gorgon_platform", area::gorgon_pit, 5300, 400},
          Shot{"street4_deep_halls", area::deep_halls, 5100, 592},
          Shot{"street4_great_hall", {192, 544, 5664, 6048}, 5856, 400}}) {
        g::view_top = s.bounds.top, g::view_bot = s.bounds.bot, g::view_l = s.bounds.l, g::view_r = s.bounds.r;
        put_hero(s.x, s.feet);
        shoot(s.name, 90);
    }
}

} // namespace
