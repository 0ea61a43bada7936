// The ram: the wind-up and charge, the plate that throws the hero and bonks the ram against walls, the skid
// round at a ledge or past the hero, and the hits its plate lets through.
#include "beast_yard.hpp"
#include "combat/elite_markers.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_effects.hpp"
#include "monsters/beast/ram.hpp"

namespace {
using namespace yard;

class RamYard : public Yard {
public:
    /// A ram with its feet on the line given and its plate before its head.
    ram& a_ram(double x, double feet, double facing)
    {
        // The plate must already exist when make returns, because it is dereferenced here without
        // a check. Its place is set by hand as well: facing -1 puts it armor_x_max to the left of
        // the ram, facing 1 as far to the right.
        ram& r = make<ram>(x, feet, facing);
        r.armor_x = r.x + r.armor_x_max * facing;
        r.armor1.get()->x = r.armor_x, r.armor1.get()->y = r.y;
        return r;
    }
};

TEST_F(RamYard, WindsUpChargesAndIsDazedByAWall)
{
    hero_now.invul = true; // the charge runs through the hero into the wall
    put_hero(40, ground);
    ram& r = a_ram(160, ground, -1);
    h.steps(1);
    // The cool-down counts up and a full one permits a charge. It is filled after the first step,
    // so that the single step that follows has to be the one that decides to wind up.
    r.attack_cd = r.attack_cd_max;
    h.steps(1);
    ASSERT_EQ(r.state, ram::winding_up) << "the hero is ahead on its floor";
    const double start = r.x;
    int charge_steps = 0;
    // Stays at -1 until the speed first reaches 3 in either direction. The step that enters the
    // charge is counted too, so a gain of 0.25 a step gives 1 + 3 / 0.25 = 13.
    double top_speed_at = -1;
    const int n = until(
        [&] {
            if (r.state == ram::winding_up) {
                EXPECT_EQ(r.x, start) << "it stands while it winds up";
            }
            if (r.state == ram::charging) {
                charge_steps += 1;
                if (top_speed_at < 0 && std::abs(r.x_speed) >= 3) top_speed_at = charge_steps;
            }
            return r.state == ram::dazed;
        },
        300);
    ASSERT_LT(n, 300) << "it never met the wall";
    EXPECT_EQ(top_speed_at, 1 + 12) << "the step it sets off, then full speed after 12 steps";
    EXPECT_EQ(r.hp, 5) << "the bonk costs a hit point";
    EXPECT_TRUE(r.hit);
    // Read at the end of the step that entered the daze. The ram ran left, so being thrown back
    // shows as a growing x.
    const double bonked_at = r.x;
    EXPECT_LT(r.armor1.get()->box().left, 16 + 3) << "the plate, not the body, met the wall";
    h.steps(12);
    EXPECT_NEAR(r.x - bonked_at, 11.25, 1) << "thrown back from the wall";
    EXPECT_EQ(r.state, ram::dazed);
    EXPECT_EQ(hero_now.hits, 0);
    h.steps(60);
    EXPECT_EQ(r.state, ram::dazed) << "it stays dazed until its cool-down is full again";
}

TEST_F(RamYard, ThePlateThrowsTheHeroAndStopsTheRam)
{
    put_hero(120, ground);
    ram& r = a_ram(240, ground, -1);
    r.state = ram::charging;
    r.x_speed = -3;
    // Waits for whatever ends the charge. The state reached tells the two endings apart: standing
    // after hitting the hero, dazed after hitting a wall.
    const int n = until([&] { return r.state != ram::charging; }, 100);
    ASSERT_LT(n, 100);
    EXPECT_EQ(r.state, ram::standing);
    EXPECT_EQ(hero_now.hits, 1);
    // The charge ran at -3, so a positive speed points away from the hero. It stays stored while
    // the ram stands.
    EXPECT_EQ(r.x_speed, 2) << "the recoil the next charge starts from";
    ASSERT_TRUE(rt::exists<player_push>());
    EXPECT_EQ(rt::first<player_push>()->x_push, -10) << "thrown the way the ram runs";

    // Standing, the same plate on the same hero is harmless.
    r.attack_cd = 0;
    h.steps(30);
    EXPECT_EQ(hero_now.hits, 1);
}

TEST_F(RamYard, TheNextChargeStartsFromTheStoredRecoil)
{
    hero_now.invul = true;
    put_hero(100, ground);
    ram& r = a_ram(260, ground, -1);
    h.steps(1);
    r.x_speed = 2; // as the plate left it after throwing the hero, who stood to its left
    r.enter(ram::winding_up);
    until([&] { return r.state == ram::charging; }, 60);
    const double start = r.x;
    double farthest_back = start;
    // The ram faces left, so backward means a larger x and the maximum is its farthest point back.
    // At 0.25 a step a recoil of 2 takes 7 steps backward and one at speed 0, which leaves 4 of
    // the 12 for the gain forward that the last check needs.
    for (int i = 0; i < 12; ++i) {
        h.steps(1);
        farthest_back = std::max(farthest_back, r.x);
    }
    EXPECT_NEAR(farthest_back - start, 7, 1) << "it eases backward 1.75 + 1.5 + ... + 0.25 px first";
    EXPECT_LT(r.x, farthest_back) << "then gains speed forward";
}

TEST_F(RamYard, BonksKillAPlainRamAtOneHitPointAndCostAnEliteNothing)
{
    struct Case {
        int elite;
        double hp, hp_after;
        bool dies;
    };
    const Case cases[] = {{0, 1, 0, true}, {0, 6, 5, false}, {8, 10, 10, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "elite " << k.elite << ", hp " << k.hp);
        ram& r = a_ram(60, ground, -1);
        // A bonk may destroy the ram and leave r dangling. This reference turns null then, so it
        // has to be tested before each read of r, as the order of the condition below does.
        const rt::Ref<ram> alive = &r;
        r.elite_type = k.elite;
        // Keeps the maximum at or above the hit points: 6 for the two plain rams, 10 for the
        // elite.
        r.hp_max = std::max(6.0, k.hp), r.hp = k.hp;
        r.state = ram::charging;
        r.x_speed = -3;
        until([&] { return !alive.get() || r.state == ram::dazed; }, 40);
        h.steps(8);
        EXPECT_EQ(!alive.get(), k.dies);
        if (alive.get()) {
            EXPECT_EQ(r.hp, k.hp_after);
            r.destroy();
        }
        h.steps(2);
    }
}

TEST_F(RamYard, AnExploderBlowsUpOncePerBonk)
{
    auto* marker = rt::create<trigger_elite_fire>(60, 0, rt::layer_or_create("Monsters", 100));
    // The probe only measures how high a ram's origin lies when its feet are on the ground. The
    // marker is moved to that height before the real ram is made, which then has its elite type as
    // soon as it exists.
    ram& probe = a_ram(60, ground, -1);
    marker->y = probe.y;
    probe.destroy();
    h.steps(1);
    ram& r = a_ram(60, ground, -1);
    ASSERT_EQ(r.elite_type, 1);
    r.exploder = true;
    h.steps(1);
    int blasts = 0;
    // The second round shows that a later bonk blasts again, so the limit is one per bonk and not
    // one per ram.
    for (int bonk = 0; bonk < 2; ++bonk) {
        r.enter(ram::charging);
        r.x_speed = -3;
        r.attack_cd = 0; // as the decision to charge left it
        until(
            [&] {
                rt::each<monster_hitbox>([&](monster_hitbox& b) {
                    // The blast is known by its sprite and its scale of 7. It is destroyed once
                    // counted, so a box that lives for several steps is not counted again.
                    if (b.sprite == spr_empty_hitbox_center_round && b.xscale == 7) blasts += 1, b.destroy();
                });
                // Watching goes on until the daze has passed its tenth count, so that a second
                // blast from the same bonk would still be seen.
                return r.state == ram::dazed && r.state_counter > 10;
            },
            80);
        EXPECT_EQ(blasts, bonk + 1) << "one blast in the first step of the bonk, none after";
        // A bonk leaves this flag set; clearing it lets the second round start as the first did.
        r.hit = false;
    }
}

TEST_F(RamYard, OnlyStrongBlowsGetThroughThePlate)
{
    struct Case {
        double damage;
        bool flashing;
        double lost;
    };
    // A blow of 1.5 is stopped whole, 2 costs one hit point and 3.4 costs three. The same 3.4
    // costs nothing while the hit flag is set.
    const Case cases[] = {{1, false, 0}, {1.5, false, 0}, {2, false, 1}, {3.4, false, 3}, {3.4, true, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.damage << (k.flashing ? " in the flash" : ""));
        ram& r = a_ram(300, ground, 1);
        h.steps(1);
        r.hp_max = r.hp = 6;
        r.hit = k.flashing;
        r.armor1.get()->deliver(k.damage, 0);
        EXPECT_EQ(6 - r.hp, k.lost);
        EXPECT_EQ(r.armor1.get()->hp, 1) << "the plate itself never breaks";
        r.destroy();
        h.steps(2);
    }
}

TEST_F(RamYard, SkidsRoundPastTheHeroUpToThreeTimes)
{
    struct Case {
        int drifts_before;
        double hero_feet;
        int after;
    };
    // The hero stays behind it, on its floor or up on the block.
    const Case cases[] = {{0, ground, ram::charging}, {2, ground, ram::standing}, {0, block_top, ram::standing}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.drifts_before << " drifts, hero feet " << k.hero_feet);
        hero_now.invul = true;
        put_hero(60, k.hero_feet);
        ram& r = a_ram(100, ground, 1);
        h.steps(1);
        r.enter(ram::charging);
        r.drifts = k.drifts_before;
        const int n = until([&] { return r.state == ram::drift_turn; }, 200);
        // The first 11 steps do not count; steps 12 to 41 are the 30 that bring on the skid.
        EXPECT_EQ(n, 11 + 30) << "from count 12 on, 30 charging steps with the hero behind";
        const double x = r.x;
        until([&] { return r.state != ram::drift_turn; }, 100);
        EXPECT_EQ(r.x, x) << "it skids on the spot";
        EXPECT_EQ(r.state, k.after);
        // Charging on adds one drift, here 0 to 1. Coming to a stand clears the count, so the case
        // that began with 2 ends at 0.
        EXPECT_EQ(r.drifts, k.after == ram::charging ? k.drifts_before + 1 : 0);
        h.steps(1);
        EXPECT_EQ(r.facing(), -1) << "turned round";
        r.destroy();
        h.steps(2);
    }
}

TEST_F(RamYard, SkidsRoundBeforeALedge)
{
    hero_now.invul = true;
    put_hero(330, block_top);
    ram& r = a_ram(340, block_top, 1);
    r.state = ram::charging;
    r.x_speed = 1;
    const int n = until([&] { return r.state == ram::drift_turn; }, 200);
    ASSERT_LT(n, 200);
    // The 3 px are one step at full speed, the farthest the ram can overrun before it notices the
    // edge.
    EXPECT_LE(r.x + 32, 480 + 3) << "it stops as soon as the floor 32 px ahead ends";
    until([&] { return r.state != ram::drift_turn; }, 100);
    EXPECT_EQ(r.box().bottom, block_top) << "it never ran off";
}

TEST_F(RamYard, FilmStrip)
{
    hero_now.invul = true;
    put_hero(120, ground);
    ram& r = a_ram(200, ground, -1);
    r.attack_cd = r.attack_cd_max;
    // Twelve pictures 7 steps apart, with the view's corner at (0, 150).
    film("ram_charge.png", 0, 150, 12, 7);
    EXPECT_TRUE(rt::exists<ram>());
}
} // namespace
