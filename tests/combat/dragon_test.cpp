// The Fire Drake of artifact 51 in the hero's yard: it comes with the room, follows the hero, and spits at the
// targets it may choose, once per cool-down.
#include "combat/dragon.hpp"
#include "core/progress_tables.hpp"
#include "player_fixture.hpp"
#include "runtime/gfx/sprites.hpp"

#include <ostream>

namespace {

/// Something breakable that hangs where it is put.
struct pet_target : breakable {
    pet_target()
    {
        rt::SpriteData s;
        s.name = "test_pet_target";
        s.width = 16, s.height = 16;
        s.origin_x = 8, s.origin_y = 8;
        s.box_right = 16, s.box_bottom = 16;
        sprite = rt::add_sprite(s);
    }
};

class Drake : public fixture::Yard {
public:
    void SetUp() override
    {
        fixture::Yard::SetUp();
        // Gives the table its full length, so that index 51 can be written, and takes away
        // whatever an earlier test left active.
        g::item_active.assign(core::artifact_count, 0);
    }
    void TearDown() override
    {
        g::item_active.assign(core::artifact_count, 0);
        fixture::Yard::TearDown();
    }
    /// Comes back into the yard with the egg, and lets the drake settle behind the hero.
    dragon& with_drake()
    {
        // The egg has to be active before the room is entered, because the drake is made with the
        // room.
        g::item_active[51] = 1;
        h.room("room_combat_test");
        settle();
        // Gives the drake time to reach its resting place; the tests put their targets at
        // distances from where it then floats.
        h.steps(60);
        return *rt::first<dragon>();
    }
    pet_target* target(double x, double y, double hp = 10)
    {
        auto* t = rt::create<pet_target>(x, y, rt::layer_or_create("Monsters", 100));
        t->hp = t->hp_max = hp;
        return t;
    }
};

} // namespace

// The unnamed namespace is closed around this line so that the macro stands at global scope.
MK_CLASS(pet_target, breakable)

namespace {

TEST_F(Drake, ComesWithTheEggAndFollowsTheHero)
{
    h.room("room_combat_test");
    EXPECT_FALSE(rt::exists<dragon>()) << "no egg, no drake";

    g::item_active[51] = 1;
    h.room("room_combat_test");
    ASSERT_EQ(rt::count<dragon>(), 1);
    dragon& d = *rt::first<dragon>();
    test_hero& me = hero();
    // It starts 8 px behind the hero and 20 above him, then drifts to about 9 and 22, which the
    // checks after the 60 steps expect.
    EXPECT_EQ(d.x, me.x - 8 * me.facing());
    EXPECT_EQ(d.y, me.y - 20);
    EXPECT_EQ(d.depth(), me.depth() + 2);
    EXPECT_EQ(d.attack_cd_max, 120);

    settle();
    h.steps(60);
    EXPECT_NEAR(d.x, me.x - 9 * me.facing(), 1) << "it floats behind the hero";
    EXPECT_NEAR(d.y, me.y - 22, 1);
    EXPECT_EQ(d.facing(), d.x > me.x ? -1 : 1) << "and looks at him";

    // Carried far in one step, as through a door, it jumps after the hero instead of flying.
    place_hero(me, me.x + 300, me.y);
    // Three steps are too few to fly 300 px, so being near the hero again shows the jump.
    h.steps(3);
    EXPECT_NEAR(d.x, me.x - 9 * me.facing(), 2);

    // Entering again with the egg still active must not leave a second drake.
    h.room("room_combat_test");
    EXPECT_EQ(rt::count<dragon>(), 1) << "one drake a room";
}

// One target: dx is measured from the drake, not the hero, and lost is the hp it should be missing
// after 150 steps.
struct pick {
    const char* name;
    double dx;
    double armor;
    bool summoned;
    double lost;
};
// Makes a failing case print its name instead of raw bytes. GoogleTest finds it by argument
// lookup, so it must stay in the namespace of pick.
void PrintTo(const pick& p, std::ostream* os) { *os << p.name; }

class DrakeTargets : public Drake, public ::testing::WithParamInterface<pick> {};

TEST_P(DrakeTargets, SpitsOnlyAtWhatItMayChoose)
{
    const pick p = GetParam();
    dragon& d = with_drake();
    pet_target* t = target(d.x + p.dx, d.y);
    t->armor = p.armor;
    t->summoned = p.summoned;
    const rt::Ref<pet_target> kept(t);
    // Long enough for one spit but not two, as the cool-down is 120 steps. A hit does 2, less the
    // armour: armour 1 loses 1 hp, and armour 2 loses none.
    h.steps(150);
    ASSERT_TRUE(kept);
    EXPECT_EQ(t->hp_max - t->hp, p.lost);
    if (p.lost > 0) {
        EXPECT_EQ(t->status, breakable::fire) << "a fire hit";
    }
    EXPECT_EQ(d.attacking, false);
}

INSTANTIATE_TEST_SUITE_P(Pets, DrakeTargets,
                         ::testing::Values(pick{"in_range", 150, 0, false, 2}, pick{"out_of_range", 160, 0, false, 0},
                                           pick{"armoured", 100, 2, false, 0}, pick{"light_armour", 100, 1, false, 1},
                                           pick{"summoned", 100, 0, true, 0}),
                         [](const ::testing::TestParamInfo<pick>& i) { return std::string(i.param.name); });

TEST_F(Drake, SpitsOncePerCoolDown)
{
    dragon& d = with_drake();
    // With 40 hp the target outlasts the few hits of 2 that fit into 400 steps.
    pet_target* t = target(d.x + 100, d.y, 40);
    std::vector<int> hits;
    double hp = t->hp;
    for (int i = 0; i < 400; ++i) {
        h.steps(1);
        // Records the step on which hp falls, then lowers the mark so that each hit is noted once.
        if (t->hp < hp) hits.push_back(i), hp = t->hp;
    }
    // Stops the test here if there are fewer than two hits, because hits[1] is read below.
    ASSERT_GE(hits.size(), 2u);
    ASSERT_LE(hits.size(), 3u);
    const int between = hits[1] - hits[0];
    EXPECT_GE(between, 120) << "the cool-down runs from the end of the attack";
    EXPECT_LE(between, 200) << "and then it spits again";
    EXPECT_LE(rt::count<dragon_fireball>(), 1);
}

} // namespace
