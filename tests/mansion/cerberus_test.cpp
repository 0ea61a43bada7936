// The cerberus: its choice of shot by distance, its chains, its plate, lying down and healing, its fireball's
// bursts, and what its death leaves and pays.
#include "combat/breakable.hpp"
#include "content/mansion/monsters/cerberus.hpp"
#include "mansion_yard.hpp"

namespace {

class Cerberus : public MansionYard {
public:
    void SetUp() override
    {
        MansionYard::SetUp();
        enter_hall(368);
    }
    /// A hound standing on the floor at x, facing `facing`, its plate in place, ready to shoot.
    cerberus& hound(double x, int facing = 1)
    {
        cerberus& c = make<cerberus>(x, floor_y - 31);
        c.xscale = facing;
        c.on_create(); // again, now that it faces the way the test wants
        step();
        return c;
    }
    /// The state of its next attack, with the cool-down full.
    int next_attack(cerberus& c)
    {
        c.attack_cd = c.attack_cd_max;
        until([&] { return c.state != cerberus::watching; }, 3);
        return c.state;
    }
};

TEST_F(Cerberus, NearOrFarItPicksItsShotAndNeverThrowsTheSameHeightTwice)
{
    cerberus& c = hound(600);
    struct Case {
        double distance;
        int last, expected;
    };
    const Case cases[] = {
        {149, cerberus::high_shot, cerberus::low_shot},    {149, cerberus::low_shot, cerberus::middle_shot},
        {150, cerberus::low_shot, cerberus::high_shot}, // exactly 150 is far
        {150, cerberus::high_shot, cerberus::middle_shot}, {299, cerberus::middle_shot, cerberus::high_shot},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.distance << " px after shot " << k.last);
        put_hero(c.x + k.distance, floor_y);
        c.y = floor_y - 31;
        hero()->y = c.y; // level with its origin, so the distance is the gap
        c.enter(cerberus::watching);
        c.attack_current = k.last;
        EXPECT_EQ(next_attack(c), k.expected);
    }
    put_hero(c.x + 301, floor_y);
    hero()->y = c.y;
    c.enter(cerberus::watching);
    EXPECT_EQ(next_attack(c), cerberus::watching) << "out of range it waits";
}

TEST_F(Cerberus, BehindItTheHeroIsSafeYetItStillFiresForward)
{
    const cerberus& c = hound(600, 1);
    put_hero(c.box().left - 10, floor_y); // just past its tail
    int shots = 0;
    rt::Ref<cerberus_fireball> last;
    for (int i = 0; i < 600; ++i) {
        step();
        if (cerberus_fireball* f = rt::first<cerberus_fireball>(); f && f != last.get()) {
            ++shots;
            last = f;
            EXPECT_GT(f->h_move, 0) << "always forward";
        }
    }
    EXPECT_GE(shots, 1);
    EXPECT_EQ(hits, 0) << "neither the plate nor the shots reach behind it";
}

TEST_F(Cerberus, ItsLobsFindAHeroStandingBeforeIt)
{
    for (const double distance : {120.0, 220.0}) {
        SCOPED_TRACE(distance);
        cerberus& c = hound(600);
        put_hero(c.x + distance, floor_y);
        hits = 0;
        steps(900);
        EXPECT_GE(hits, 1);
        c.destroy();
        steps(2);
    }
}

TEST_F(Cerberus, ThePlateBurnsAndShovesWhoeverWalksIntoItFromTheFront)
{
    cerberus& c = hound(600, -1); // facing left: its plate stands right of it
    c.attack_cd = -100000;        // no shots in this test
    ASSERT_TRUE(c.armor1);
    const rt::Box b = c.armor1.get()->box();
    put_hero((b.left + b.right) / 2.0, floor_y);
    const double x0 = hero()->x;
    steps(3);
    EXPECT_GE(hits, 1);
    EXPECT_LT(hero()->x, x0) << "shoved the way it faces, out past its heads";
}

TEST_F(Cerberus, OnlyStrongBlowsGetThroughThePlate)
{
    cerberus& c = hound(600);
    c.attack_cd = -100000;
    put_hero(900, floor_y);
    step();
    armour_plate& plate = *c.armor1.get();
    plate.deliver(3, breakable::plain);
    EXPECT_EQ(c.hp, 45) << "3 through the plate costs 3, like a direct 2";
    steps(6); // the hit flash ends
    const double before = c.hp;
    plate.deliver(1, breakable::plain);
    EXPECT_EQ(c.hp, before) << "a point of damage stops at the iron";
    c.deliver(2, breakable::plain);
    EXPECT_EQ(c.hp, before - 3);
    plate.deliver(5, breakable::plain);
    EXPECT_EQ(c.hp, before - 3) << "nothing gets through while its hit flash lasts";
    EXPECT_EQ(plate.hp, plate.hp_max) << "the plate itself never breaks";
}

TEST_F(Cerberus, BeatenDownItLiesUntilLeftAloneThenHealsAQuarterAndRises)
{
    cerberus& c = hound(600);
    put_hero(700, floor_y);
    c.attack_cd = -100000;
    c.hp = 7;
    c.hp_min = 7;
    c.deliver(1, breakable::plain);
    EXPECT_EQ(c.hp, 5) << "1 becomes 2";
    EXPECT_EQ(c.state, cerberus::down);
    steps(200);
    c.deliver(1, breakable::plain); // hit again before it heals: another 240 steps from here
    EXPECT_EQ(c.hp, 3);
    steps(239);
    EXPECT_EQ(c.state, cerberus::down);
    EXPECT_FALSE(rt::exists<monster_heal>());
    until([&] { return c.state == cerberus::watching; }, 40);
    EXPECT_EQ(c.state, cerberus::watching);
    EXPECT_EQ(c.hp, 3 + 12);
    EXPECT_GE(c.attack_cd, c.attack_cd_max - 60);
    EXPECT_LE(c.attack_cd, c.attack_cd_max - 30 + 1);
}

TEST_F(Cerberus, ItsChainsGrowWithTheHealthItHasLost)
{
    cerberus& c = hound(600);
    put_hero(760, floor_y);
    hero()->y = c.y;
    c.hp = c.hp_min = 18; // 30 lost
    c.attack_chain = 0;   // this shot ends a chain
    c.attack_cd = c.attack_cd_max;
    until([&] { return c.state != cerberus::watching; }, 5);
    until([&] { return c.state == cerberus::watching; }, 200);
    EXPECT_EQ(c.attack_chain, 6) << "3 and one for every 10 hp lost";
    EXPECT_LE(c.attack_cd, c.attack_cd_max / 2) << "then the long pause";
    // The next chain: its first shot and six quick follow-ups.
    int shots = 0;
    for (int i = 0; i < 2000 && c.attack_chain >= 0; ++i) {
        const int before = c.attack_chain;
        const int state = c.state;
        step();
        if (state != cerberus::watching && c.state == cerberus::watching) {
            ++shots;
            if (before == 0) break;
        }
    }
    EXPECT_EQ(shots, 7);
}

TEST_F(Cerberus, ItsFireballBurstsOnAPlatformOnlyAtOrBelowItsTarget)
{
    // The platform at 368 lies over x 900-1100: one shot aims below it, one at it.
    for (const double target : {floor_y, 368.0}) {
        SCOPED_TRACE(target);
        auto& f = make<cerberus_fireball>(880, 300);
        f.h_move = 1;
        f.v_move = 0;
        f.destination = target;
        const rt::Ref<cerberus_fireball> shot = &f;
        until([&] { return !shot || rt::exists<cerberus_explosion>(); }, 400);
        cerberus_explosion* e = rt::first<cerberus_explosion>();
        ASSERT_NE(e, nullptr) << "it burst with a blast";
        EXPECT_EQ(e->y, target == 368 ? 368 : floor_y) << "on the platform, or through it to the floor";
        steps(20);
    }
}

TEST_F(Cerberus, ItsDeathPaysNinetySixAndLeavesItsBodyEvenWhenBurnt)
{
    cerberus& c = hound(600);
    put_hero(760, floor_y);
    const double score = g::current_score;
    c.hp = 1;
    c.deliver(3, breakable::fire);
    steps(10);
    EXPECT_FALSE(rt::exists<cerberus>());
    EXPECT_EQ(g::current_score - score, 96);
    EXPECT_TRUE(rt::exists<cerberus_corpse>());
}

} // namespace
