// The vampire: a lethal blow on the wing leaves it one hit point while the same blow mid-change kills it; its
// bat limit counts only the summoned bats and grows with every vampire in the room; being hit hurries its
// next flight; a vampire far above the view finds nowhere to land and tries again 30 steps later; the flight
// ends on a floor spot near the hero; the vampire lord throws five bats of its own, 50 steps apart; and a
// slain vampire crumbles and leaves its remains on the floor.
#include "combat/elite_markers.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "grave_yard.hpp"
#include "monsters/beast/bat.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"

#include <cmath>
#include <set>

namespace {

constexpr double ground = grave::GraveYard::ground;
constexpr double feet = 18; // the vampire's origin above the floor

class Vampires : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_vampire_yard", 1600, 500);
        hero().hp = 1000;
    }
    vampire& vamp(double x, double side = 1)
    {
        auto& v = make<vampire>(x, ground - feet, side);
        v.active = true;
        return v;
    }
    bat& summoned_bat(double x)
    {
        auto& b = make<bat>(x, ground - 120);
        b.summoned = true;
        return b;
    }
};

TEST_F(Vampires, ALethalBlowOnTheWingLeavesOneHitPointAndMidChangeItKills)
{
    struct Case {
        int state;
        bool survives;
    };
    for (const Case k :
         {Case{vampire::bat_form, true}, Case{vampire::becoming_bat, false}, Case{vampire::idle, false}}) {
        SCOPED_TRACE(k.state);
        vampire& v = vamp(300);
        const rt::Ref<vampire> alive = &v;
        v.state = k.state;
        v.deliver(20, breakable::plain);
        if (k.survives) {
            EXPECT_EQ(v.hp, 1);
        }
        h.steps(8);
        EXPECT_EQ(alive.get() != nullptr, k.survives);
        if (alive.get()) v.destroy();
        h.steps(2);
    }
}

TEST_F(Vampires, TheBatLimitCountsSummonedBatsAndGrowsWithEveryVampire)
{
    vampire& v = vamp(400, 1);
    for (double x : {560.0, 600.0, 640.0, 680.0}) summoned_bat(x);
    rt::create<bat_appear>(700, ground - 60, monsters()); // still tumbling: not counted
    v.attack_cd = v.attack_cd_max;
    v.tp_cd = 0;
    h.steps(1);
    EXPECT_EQ(v.state, vampire::idle) << "four summoned bats are its limit";
    EXPECT_EQ(v.attack_cd, v.attack_cd_max - 30) << "it tries again 30 steps later";
    vampire& other = vamp(1200, -1);
    other.attack_cd = 0;
    v.attack_cd = v.attack_cd_max;
    h.steps(1);
    EXPECT_EQ(v.state, vampire::summoning) << "two vampires keep eight";
}

TEST_F(Vampires, BeingHitHurriesTheNextFlight)
{
    vampire& v = vamp(300);
    v.attack_cd = 0;
    v.tp_cd = 0;
    h.steps(1);
    EXPECT_EQ(v.tp_cd, 1);
    v.deliver(1, breakable::plain);
    h.steps(2);
    EXPECT_EQ(v.tp_cd, 1 + 2 * 61) << "60 more for each step of its hit flash";
}

TEST_F(Vampires, FarAboveTheViewItFindsNowhereToLandAndTriesAgainLater)
{
    vampire& v = vamp(300);
    v.attack_cd = 0;
    v.y = rt::view().y - 200; // its box bottom 144 px or more above the view's top
    v.tp_cd = v.tp_cd_max;
    EXPECT_FALSE(v.find_landing());
    h.steps(1);
    EXPECT_EQ(v.state, vampire::idle);
    EXPECT_EQ(v.tp_cd, v.tp_cd_max - 30);
}

TEST_F(Vampires, ItFliesAsABatAndLandsOnTheFloorNearTheHero)
{
    vampire& v = vamp(300);
    v.attack_cd = 0;
    v.tp_cd = v.tp_cd_max;
    ASSERT_TRUE(v.find_landing());
    EXPECT_GT(rt::point_distance(v.x, v.y, v.tp_x, v.tp_y), 100);
    const double land_x = v.tp_x;
    until([&] { return v.state == vampire::bat_form; }, 60);
    ASSERT_EQ(v.state, vampire::bat_form);
    EXPECT_TRUE(v.small);
    until([&] { return v.state != vampire::bat_form; }, 1200);
    until([&] { return v.state == vampire::idle || v.state == vampire::turning_round; }, 60);
    EXPECT_EQ(std::abs(v.x - land_x), 8) << "it takes shape a little behind where the bat came down";
    EXPECT_EQ(v.box().bottom, ground) << "it stands on the floor where it landed";
    EXPECT_FALSE(v.small);
    EXPECT_GT(rt::point_distance(v.x, v.y, hero().x, hero().y), 60);
}

TEST_F(Vampires, TheLordThrowsFiveOfItsOwnBatsFiftyStepsApart)
{
    make<trigger_elite_vamplord>(700, ground - feet);
    vampire& lord = vamp(700, -1);
    ASSERT_EQ(lord.elite_type, int(elite::vampire_lord));
    EXPECT_EQ(lord.bats_max, 5);
    EXPECT_EQ(lord.attack_cd_max, 150);
    EXPECT_GE(lord.attack_cd, lord.attack_cd_max) << "it may summon at once";
    lord.tp_cd = -100000;
    std::set<rt::Id> thrown;
    std::vector<int> at;
    for (int i = 0; i < 600 && (lord.state != vampire::idle || i < 2); ++i) {
        h.steps(1);
        // The flock is kept clear, so that only the lord's own count of five ends the summon.
        rt::each<elite_vamp_bat_projectile>([](elite_vamp_bat_projectile& b) { b.destroy(); });
        rt::each<bat_appear_elite>([&](bat_appear_elite& b) {
            if (thrown.insert(b.id()).second && b.speed() > 0) at.push_back(i);
        });
    }
    ASSERT_GE(at.size(), 5u);
    // Each throw splits into a fan of three a step later; the throws themselves come 50 steps apart.
    std::vector<int> throws;
    for (int s : at)
        if (throws.empty() || s - throws.back() > 5) throws.push_back(s);
    ASSERT_EQ(throws.size(), 5u);
    for (std::size_t k = 1; k < throws.size(); ++k) EXPECT_EQ(throws[k] - throws[k - 1], 50);
}

TEST_F(Vampires, ASlainVampireCrumblesAndLeavesItsRemains)
{
    vampire& v = vamp(300);
    v.deliver(20, breakable::plain);
    ASSERT_TRUE(until([] { return rt::exists<vamp_corpse>(); }, 20) < 20);
    const auto remains = [] {
        const rt::LayerData* after = rt::layer_data(rt::layer_or_create("Aftereffects", 20));
        int n = 0;
        for (const rt::Still& s : after->stills) n += s.sprite == spr_vampire_corpse;
        return n;
    };
    EXPECT_EQ(remains(), 0);
    until([] { return !rt::exists<vamp_corpse>(); }, 200);
    EXPECT_FALSE(rt::exists<vamp_corpse>());
    EXPECT_EQ(remains(), 1);
}

} // namespace
