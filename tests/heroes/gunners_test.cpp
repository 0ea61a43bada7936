// The two gunners through the real keys: from a raised block each aims sideways, up and down and kills a target
// with a plain shot, a charged shot, a Wrath attack and a Retribution attack. Each case leaves a film strip.
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "heroes/cowgirl/cowgirl.hpp"
#include "heroes/hunter/hunter.hpp"
#include "monsters/beast/wyvern.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// A target that hangs where it is put and takes hits like anything breakable.
struct gunner_target : breakable {
    gunner_target() { sprite = rt::Sprite::find("spr_cultist1_walk"); }
    void on_create() override
    {
        breakable::on_create();
        image_speed = 0;
    }
};
MK_CLASS(gunner_target, breakable)

namespace {

enum class Kind { plain, charged, wrath, retribution };
enum class Aim { side, up, down };

struct Case {
    const char* hero;
    Kind kind;
    Aim aim;
};

std::string name_of(const Case& c)
{
    static const char* kinds[] = {"plain", "charged", "wrath", "retribution"};
    static const char* aims[] = {"side", "up", "down"};
    return std::string(c.hero) + "_" + kinds[static_cast<int>(c.kind)] + "_" + aims[static_cast<int>(c.aim)];
}

class Gunners : public ::testing::TestWithParam<Case> {
public:
    void SetUp() override
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = rt::Class::find(GetParam().hero);
        rt::input().release_all();
        h.room("room_gunner_test");
        h.steps(30);
    }
    void TearDown() override { g::character = {}; }

    gunner& hero() { return *static_cast<gunner*>(rt::first<gunner>()); }

    /// A target 40 px out along the aim from the rifle's muzzle; `hp` picks what it takes to kill it.
    gunner_target* target(Aim aim, double hp)
    {
        gunner& g = hero();
        double tx = aim == Aim::side ? g.x + 58 : g.x + 38;
        double ty = aim == Aim::side ? g.y - 6 : aim == Aim::up ? g.y - 45 : g.y + 32;
        auto* t = static_cast<gunner_target*>(h.spawn("gunner_target", tx, ty));
        t->hp = t->hp_max = hp;
        return t;
    }
    static const char* aim_key(Aim aim) { return aim == Aim::up ? "up" : aim == Aim::down ? "down" : nullptr; }
    void film(const std::string& name)
    {
        std::filesystem::path dir = "hero_films";
        std::filesystem::create_directories(dir);
        h.film(dir / (name + ".png"), 8, 5);
    }

    drive::Harness h;
};

TEST_P(Gunners, KillsWithEachAttackInEachAim)
{
    const Case c = GetParam();
    gunner& g = hero();
    ASSERT_TRUE(g.grounded > 0) << "the hero stands on the block";
    const char* dir = aim_key(c.aim);
    // Plain 1, charged 2, Wrath 3 or more, Retribution 2 or more: each target needs its own attack to die.
    double hp = c.kind == Kind::plain ? 1 : c.kind == Kind::wrath ? 3 : 2;
    if (c.kind == Kind::retribution) {
        g.ult_charge = g.ult_charge_max;
        h.press("a");
        h.steps(60);
        ASSERT_TRUE(g.ult_on);
    }
    if (c.kind == Kind::wrath) g.ult_charge = g.ult_charge_chunk;
    target(c.aim, hp);
    int rounds = g.rifle_bullets;
    if (dir) h.hold(dir);
    h.steps(2);
    switch (c.kind) {
    case Kind::plain: h.press("x"); break;
    case Kind::charged:
        h.hold("x");
        h.steps(g.attack_charge_time + 4);
        h.release("x");
        break;
    case Kind::wrath: h.press("s"); break;
    case Kind::retribution:
        h.hold("x");
        h.steps(8);
        h.release("x");
        break;
    }
    film(name_of(c));
    if (dir) h.release(dir);
    EXPECT_EQ(rt::count<gunner_target>(), 0) << name_of(c);
    switch (c.kind) {
    case Kind::plain: EXPECT_EQ(g.rifle_bullets, rounds - 1); break;
    case Kind::charged: EXPECT_LT(g.attack_charge_cd, g.attack_charge_cd_max) << "the cool-down restarted"; break;
    case Kind::wrath:
        EXPECT_EQ(g.ult_charge, 0) << "one chunk paid";
        EXPECT_EQ(g.attack_charge_cd, g.attack_charge_cd_max) << "a Wrath attack leaves the cool-down alone";
        break;
    case Kind::retribution: EXPECT_EQ(g.rifle_bullets, g.rifle_bullets_max); break;
    }
}

std::vector<Case> all_cases()
{
    std::vector<Case> cases;
    for (const char* hero : {"hunter", "cowgirl"})
        for (Kind k : {Kind::plain, Kind::charged, Kind::wrath, Kind::retribution})
            for (Aim a : {Aim::side, Aim::up, Aim::down}) cases.push_back({hero, k, a});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Heroes, Gunners, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return name_of(i.param); });

// A wyvern knocked down coils on the floor it fell to; a level shot from a gunner standing on that floor meets it.
class LowTargets : public Gunners {};

TEST_P(LowTargets, ALevelShotMeetsAWoundedWyvernCoiledOnHisOwnFloor)
{
    constexpr double ground = 240;
    gunner& g = hero();
    place_hero(g, 300, ground - 16);
    h.steps(10);
    ASSERT_TRUE(g.grounded > 0) << "the hero stands on the ground";
    auto* w = static_cast<wyvern*>(h.spawn("wyvern", 380, ground - 9));
    w->xscale = -1;
    w->hp = w->hp_threshold;
    h.steps(2);
    ASSERT_EQ(w->state, wyvern::perched);
    ASSERT_EQ(w->box().bottom, ground);
    const rt::Ref<> it(w);
    h.press("x");
    h.steps(20);
    EXPECT_FALSE(it) << "the shot flew over it";
}

INSTANTIATE_TEST_SUITE_P(Heroes, LowTargets,
                         ::testing::Values(Case{"hunter", Kind::plain, Aim::side},
                                           Case{"cowgirl", Kind::plain, Aim::side}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.hero); });

} // namespace
