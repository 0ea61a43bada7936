// The subway car and the mimic, in the yard's car with the plain test hero: a car rides once he walks in clear
// of its doorways and lets him out of the far door; the closed chest holds it until any blow wakes the mimic,
// which sends it off, holds the run timer until it stands, fights, and dies into the corpse that unlocks "MIMIC".
#include "content/town/mimic/mimic.hpp"
#include "content/town/subway_car.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "offline_store.hpp"
#include "world/exit_door.hpp"
#include "world/world_fixture.hpp"

namespace {

constexpr double floor_line = 272;
constexpr double car_left = 2064, car_right = 2448;

class Car : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        enter("room_town_yard", 10);
        car = rt::first<subway_train>();
        ASSERT_TRUE(car);
    }
    /// Stands the hero in the car at x, as if he had just come in by the nearer door.
    void board(double at)
    {
        g::view_l = car_left, g::view_r = car_right; // the view the car's doors give
        g::view_top = floor_line - 216, g::view_bot = floor_line;
        put(at, floor_line - 16);
        h.steps(2);
    }
    exit_door* door_at(double x) const
    {
        exit_door* found = nullptr;
        rt::each<exit_door>([&](exit_door& d) {
            if (d.box().left <= x && x < d.box().right) found = &d;
        });
        return found;
    }
    subway_train* car = nullptr;
};

TEST_F(Car, ARideShutsTheEntryDoorRunsItsPassesAndOpensTheFarDoor)
{
    rt::first<mimic_chest_closed>()->destroy(); // an empty car, as one that never held a chest
    car->ready_to_go = true;
    exit_door* entry = door_at(car_left + 40);
    exit_door* far = door_at(car_right - 50);
    ASSERT_TRUE(entry && far);
    board(car_left + 44); // in the doorway he came in by
    h.steps(30);
    EXPECT_FALSE(car->active) << "a hero in a doorway starts nothing";
    EXPECT_TRUE(entry->active);
    EXPECT_FALSE(far->active);
    put(car_left + 160, floor_line - 16);
    until([&] { return car->visible; }, 200);
    EXPECT_TRUE(car->visible) << "the ride shows once it starts";
    EXPECT_FALSE(entry->active) << "the door he came in by shut behind him";
    int passes = 0;
    for (int i = 0; i < 2000 && car->visible; ++i) {
        const int before = car->light_cycle;
        h.steps(1);
        passes += car->light_cycle > before;
    }
    EXPECT_FALSE(car->visible);
    EXPECT_EQ(passes, 3);
    const int waited = until([&] { return far->active; }, 400);
    EXPECT_GE(waited, 90) << "the far door opens once the car has stood a while";
    EXPECT_TRUE(far->active);
}

TEST_F(Car, TheClosedChestHoldsTheCarUntilAnyBlowWakesTheMimic)
{
    mimic_chest_closed* chest = rt::first<mimic_chest_closed>();
    ASSERT_TRUE(chest);
    board(car_left + 160); // well clear of both doorways
    Hold others;           // a hold of someone else's, which the mimic's rise must leave standing
    others.take(Hold::timer_only, *car);
    h.steps(300);
    EXPECT_FALSE(car->active) << "the car waits while the chest stands in it";
    chest->deliver(0, 0); // even a blow that does no harm
    h.steps(2);
    EXPECT_TRUE(core::run_held()) << "the run timer stops from the blow";
    until([] { return rt::exists<mimic_appear>(); }, 20);
    ASSERT_TRUE(rt::exists<mimic_appear>());
    until([&] { return car->visible; }, 400);
    EXPECT_TRUE(car->visible) << "the awakening sends the car off with the hero in it";
    EXPECT_FALSE(rt::exists<mimic>());
    until([] { return rt::exists<mimic>(); }, 1200);
    ASSERT_TRUE(rt::exists<mimic>());
    EXPECT_FALSE(rt::exists<mimic_appear>());
    h.steps(1);
    EXPECT_TRUE(others.held()) << "only the mimic's own hold ends as it stands";
    others.end();
    h.steps(1);
    EXPECT_FALSE(core::run_held()) << "and the run goes on once the mimic stands";
}

TEST_F(Car, EachHitOnTheMimicTakesOneMoreHitPointAndItsCorpseUnlocksMimic)
{
    const town_test::OfflineStore store;
    rt::first<mimic_chest_closed>()->destroy();
    auto* m = rt::create<mimic>(car_left + 200, floor_line - 18, rt::layer_or_create("Monsters", 100));
    m->active = true;
    m->deliver(2, 0);
    EXPECT_DOUBLE_EQ(m->hp, 57);
    h.steps(10);
    m->deliver(100, 0);
    until([] { return rt::exists<mimic_corpse>(); }, 30);
    ASSERT_TRUE(rt::exists<mimic_corpse>());
    EXPECT_EQ(store.steam.unlocked.count("MIMIC"), 1U);
    until([] { return !rt::exists<mimic_corpse>(); }, 300);
    EXPECT_FALSE(rt::exists<mimic_corpse>());
}

TEST_F(Car, BelowThreeQuartersTheMimicDashesToTheMiddleAndThrowsTwoVolleys)
{
    struct Case {
        double hp;
        bool throws;
    };
    const Case cases[] = {{45, false}, {44, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hp);
        enter("room_town_yard", 10); // afresh: the mimic may have worn the hero down
        rt::first<mimic_chest_closed>()->destroy();
        board(car_right - 120);
        rt::view().x = car_left;
        const rt::Ref<mimic> made =
            rt::create<mimic>(car_left + 60, floor_line - 18, rt::layer_or_create("Monsters", 100));
        mimic* m = made.get();
        m->hp = k.hp;
        m->blob_cd = mimic::blob_cd_max;
        int volleys = 0, blobs = 0;
        bool throwing = false;
        for (int i = 0; i < 900 && made.get(); ++i) {
            m->active = true;
            m->hp = k.hp; // its health held where the case puts it, whatever knocks it meanwhile
            h.steps(1);
            if (!made.get()) break;
            rt::view().x = car_left;
            if (m->state == mimic::throwing && !throwing) ++volleys;
            throwing = m->state == mimic::throwing;
            rt::each<mimic_blob>([&](mimic_blob& b) {
                ++blobs;
                b.destroy();
            });
        }
        if (k.throws) {
            EXPECT_GE(volleys, 2);
            EXPECT_EQ(blobs % 3, 0) << "three blobs a volley";
            EXPECT_GE(blobs, 6);
        } else {
            EXPECT_EQ(volleys, 0);
        }
        ASSERT_TRUE(made.get());
        m->destroy();
        h.steps(2);
    }
}

} // namespace
