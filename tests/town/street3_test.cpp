// The Underground through the driver: its doors and cars, the camera zones the viper pit wakes, the lever, the
// ambushes, the pit's waves, the platform door that waits for a clear platform, and the second car fight's ram.
#include "combat/monster.hpp"
#include "combat/spawning.hpp"
#include "content/town/levels/street3.hpp"
#include "content/town/levels/street3_ambush.hpp"
#include "content/town/levels/street3_car_fights.hpp"
#include "content/town/levels/street3_moments.hpp"
#include "content/town/levels/street3_viper_pit.hpp"
#include "content/town/subway_car.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "level_yard.hpp"
#include "missions/start_cards.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/viper/viper.hpp"
#include "rooms/room_street3.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"

#include <set>
#include <string>

namespace {
const rt::Music msc_explore_open4{"msc_explore_open4"};
namespace area = rooms::room_street3;

class Street3 : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_street3");
        // The start point's unlock would greet the hero with its message, pausing the monsters until he reads it.
        if (auto* m = rt::first<event_mission_midpoint1>()) m->destroy();
    }
    exit_door& door(const char* name) { return *static_cast<exit_door*>(named(name)); }
    camera_change& zone(int n)
    {
        return *static_cast<camera_change*>(named(("street3_camera_change" + std::to_string(n)).c_str()));
    }
    template <class T> T& only()
    {
        T* t = rt::first<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    void kill_all()
    {
        for (monster* m : all<monster>()) m->deliver(m->hp + 10, 0);
    }
    void show(const world::Bounds& b) { g::view_top = b.top, g::view_bot = b.bot, g::view_l = b.l, g::view_r = b.r; }
    subway_train& car(const char* name)
    {
        subway_train* found = nullptr;
        const exit_door& d = door(name);
        rt::each<subway_train>([&](subway_train& c) {
            if (c.overlaps(d)) found = &c;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

TEST_F(Street3, DoorsLeadOntoFloorsInTheirViewsAndEachCarJoinsTwoPlatforms)
{
    EXPECT_EQ(check_arrivals(), 38);
    // Shut from the start: the locked door to the service way, the night line's door back into car D, and each
    // car's far door; the cars open them.
    for (const char* shut : {"street3_door5_1", "street3_door17_1", "street3_door4_2", "street3_door9_2",
                             "street3_door15_2", "street3_door18_2"})
        EXPECT_FALSE(door(shut).active) << shut;
    // Each car holds the two car doors of its pair of platforms, and only the plain car stops by itself.
    struct {
        const char *in, *out;
        bool stops;
    } cars[] = {{"street3_door3_2", "street3_door4_2", true},
                {"street3_door8_2", "street3_door9_2", false},
                {"street3_door14_2", "street3_door15_2", false},
                {"street3_door17_2", "street3_door18_2", false}};
    for (const auto& c : cars) {
        subway_train& t = car(c.in);
        EXPECT_EQ(&t, &car(c.out)) << c.in;
        EXPECT_EQ(t.auto_stop, c.stops) << c.in;
        EXPECT_TRUE(t.door_left.get() && t.door_right.get()) << c.in;
        EXPECT_GE(t.box().left, area::car_a.l);
        EXPECT_LE(t.box().right, area::car_a.r);
    }
    // The four gates stand shut, and the lever opens the sewer gates only.
    int shut = 0;
    for (gate* g : all<gate>()) shut += (g->is<street3_sewer_gate>() || g->is<street_subway_gate1>()) && !g->active;
    EXPECT_EQ(shut, 4);
    only<street3_lever1>().destroy();
    steps(120);
    for (street3_sewer_gate* g : all<street3_sewer_gate>()) EXPECT_TRUE(g->active);
    for (street_subway_gate1* g : all<street_subway_gate1>()) EXPECT_FALSE(g->active);
}

TEST_F(Street3, TheLockBesideTheServiceWayDoorOpensIt)
{
    exit_door& d = door("street3_door5_1");
    rt::Instance* lock = rt::world().collision_rectangle(rt::Class::find("door_lock1"), d.box().left, d.box().top,
                                                         d.box().right, d.box().bottom);
    ASSERT_NE(lock, nullptr) << "the lock sits on the door, on the platform's side";
    lock->destroy();
    steps(60);
    EXPECT_TRUE(d.active);
}

TEST_F(Street3, ThePitsWayBackSleepsUntilThePitIsWonThenDecidesBySideTwoStepsAfter)
{
    camera_change& way_back = zone(11);
    const rt::Box b = way_back.box();
    show(area::lower_concourse);
    put_hero(b.left + 8, b.bottom);
    steps(10);
    EXPECT_EQ(g::view_top, area::lower_concourse.top) << "asleep, it writes nothing";
    way_back.active = true;
    steps(1);
    EXPECT_EQ(g::view_top, 1248);
    EXPECT_EQ(g::view_r, area::viper_pit.r);
    // Gone east of it: the pit's view; gone back west: the concourse's.
    put_hero(b.right + 40, area::viper_pit.bot - 176);
    steps(3);
    EXPECT_EQ(g::view_top, area::viper_pit.top);
    EXPECT_EQ(g::view_l, area::viper_pit.l);
    put_hero(b.left + 8, b.bottom);
    steps(2);
    put_hero(b.left - 60, b.bottom + 48);
    steps(3);
    EXPECT_EQ(g::view_top, area::lower_concourse.top);
    EXPECT_EQ(g::view_r, area::lower_concourse.r);
}

TEST_F(Street3, TheDropIntoTheConcourseGlidesEvenWhereItWritesNothing)
{
    camera_change& drop = zone(8);
    level_camera& cam = only<level_camera>();
    show(area::shed);
    put_hero(drop.x + 16, drop.y + 8); // his origin above its line: no bounds, the glide all the same
    cam.camera_speed_x = 0;
    steps(1);
    EXPECT_EQ(g::view_l, area::shed.l);
    EXPECT_GT(cam.camera_speed_x, cam.camera_speed_x_max - 3);
}

TEST_F(Street3, AnAmbushWalksThreeInFromOutsideTheViewOneOfThemTheOddKind)
{
    // Platform B's ambush: imps, with a fiend among them, from the left of the view.
    street3_ambush* ambush = nullptr;
    for (street3_ambush* a : all<street3_ambush>())
        if (a->monster2 == rt::Class::of<fiend>() && a->side < 0) ambush = a;
    ASSERT_NE(ambush, nullptr);
    std::set<rt::Id> before;
    for (monster* m : all<monster>()) before.insert(m->id());
    show(area::platform_b);
    put_hero(ambush->x + 8, ambush->box().bottom);
    steps(1);
    const double view_l = rt::view().x;
    const rt::Ref<street3_ambush> ref(ambush);
    until([&] { return !ref.get(); }, 40);
    int imps = 0, fiends = 0;
    for (monster* m : all<monster>()) {
        if (before.count(m->id())) continue;
        imps += m->is<imp>();
        fiends += m->is<fiend>();
        EXPECT_LT(m->x, view_l) << "it walks in from just outside the view";
        EXPECT_GT(m->x, view_l - 16 - 2 * 40 - 1);
    }
    EXPECT_EQ(imps, 2);
    EXPECT_EQ(fiends, 1);
}

TEST_F(Street3, ThePitStartsOnlyFromBelowAndItsGatesOpenOnceBothWavesAreBeaten)
{
    street3_viper_pit& pit = only<street3_viper_pit>();
    const rt::Box b = pit.box();
    show(area::viper_pit);
    g::view_r = 3344;
    put_hero(b.left + 80, b.bottom); // standing in it, on the pit's floor
    steps(20);
    EXPECT_FALSE(pit.active) << "walked into from the side or above, it waits";
    put_hero(3312, b.bottom + 28); // climbing in through the hatch
    steps(1);
    EXPECT_TRUE(pit.active);
    put_hero(b.left + 80, b.bottom);
    std::set<rt::Id> vipers, wyrms;
    const int took = until(
        [&] {
            for (viper* v : all<viper>()) vipers.insert(v->id());
            for (wyrm* w : all<wyrm>()) wyrms.insert(w->id());
            kill_all();
            return !rt::exists<street3_viper_pit>();
        },
        6000);
    EXPECT_LT(took, 6000);
    EXPECT_EQ(vipers.size(), 17u);
    EXPECT_EQ(wyrms.size(), 2u);
    steps(120);
    for (street_subway_gate1* gate : all<street_subway_gate1>()) EXPECT_TRUE(gate->active);
    EXPECT_EQ(g::view_r, 3792);
    EXPECT_EQ(zone(10).right_side, 3792);
    EXPECT_TRUE(zone(11).active);
}

TEST_F(Street3, ThePlatformDoorOpensOnly120StepsAfterThePlatformIsClear)
{
    street3_platform_door& ev = only<street3_platform_door>();
    show(area::night_line);
    put_hero(ev.x + 40, ev.box().bottom);
    steps(200);
    EXPECT_FALSE(door("street3_door17_1").active) << "the night line's dead are still about";
    kill_all();
    for (monster_appear* m : all<monster_appear>()) m->destroy();
    until([] { return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot) == 0; }, 200);
    EXPECT_FALSE(door("street3_door17_1").active);
    const rt::Ref<street3_platform_door> ref(&ev);
    const int waited = until([&] { return !ref.get(); }, 300);
    EXPECT_GE(waited, 119) << "the door opens 120 steps after the first clear step";
    EXPECT_LE(waited, 122);
    until([&] { return door("street3_door17_1").active; }, 60);
    EXPECT_TRUE(door("street3_door17_1").active);
}

TEST_F(Street3, TheMutantsDropInRightOfTheirBox)
{
    street3_mutant_drop& ev = only<street3_mutant_drop>();
    const rt::Box b = ev.box();
    kill_all();
    show(area::mezzanine);
    put_hero(ev.x + 8, b.bottom);
    steps(2);
    std::vector<double> xs;
    for (mutant* m : all<mutant>()) xs.push_back(m->x - b.right);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<double>{80, 144}));
}

// The second car fight finds its elite ram once it has stood up; a ram that has charged away from the box is the
// one all the same, and with no ram at all, nor one coming, the fight goes on as after its death and its car stops.
TEST_F(Street3, TheSecondCarFightGoesOnWhereverTheRamIsOrWithoutOne)
{
    struct Case {
        const char* what;
        double ram_dx; // where a ram stands from the box; none when 0
    } cases[] = {{"a ram charged off to the car's far end", 150}, {"no ram at all", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("room_street3");
        if (auto* m = rt::first<event_mission_midpoint1>()) m->destroy();
        street3_car_fight2& fight = only<street3_car_fight2>();
        subway_train& ride = car("street3_door14_2");
        kill_all();
        show(area::car_c);
        put_hero(fight.x - 100, fight.box().bottom);
        fight.active = true;
        fight.elite_fire_before = 0;
        ram* r = nullptr;
        if (c.ram_dx != 0) {
            r = static_cast<ram*>(fight.stand(rt::Class::of<ram>(), fight.x + c.ram_dx, fight.box().bottom));
            ASSERT_NE(r, nullptr);
            r->elite_type = 1;
        }
        const double hp = r ? r->hp : 0;
        fight.then(street3_car_fight2::find_ram, 1);
        g::music_index = {};
        steps(3);
        if (r) {
            EXPECT_EQ(fight.elite_monster.get(), r);
            EXPECT_EQ(r->hp, hp + 10);
            EXPECT_TRUE(r->exploder);
            r->deliver(r->hp + 10, 0);
        }
        // Won, the fight's track fades out from 60 steps on, and the platforms' comes in at 150.
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        const music_controller& music = *core::music_player();
        until([&] { return g::music_index == msc_explore_open4; }, 1200);
        ASSERT_TRUE(g::music_index == msc_explore_open4);
        EXPECT_EQ(music.fade_time, 1);
        EXPECT_GT(music.timers[music_controller::fade_out], 55);
        EXPECT_LE(music.timers[music_controller::fade_out], 60);
        EXPECT_GT(music.timers[music_controller::start_wanted], 145);
        EXPECT_LE(music.timers[music_controller::start_wanted], 150);
        EXPECT_FALSE(ride.auto_stop) << "the car stops only 360 steps after the music changes";
        const int took = until([&] { return ride.auto_stop; }, 1200);
        EXPECT_TRUE(ride.auto_stop) << "the car rides on for good, the hero shut in";
        EXPECT_LT(took, 1200);
    }
}

} // namespace
