// The bone works: a bone wall pooling its hit points with the boneguards that rise on it (and with an
// overlapping wall), the boneguards' headings by kind and facing, and the bone spawner waking the gargoyle's
// statue after the hero leaves it and sinking the pedestal once the gargoyle is gone.
#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/skull_ward_fireball.hpp"
#include "grave_yard.hpp"
#include "monsters/gargoyle/gargoyle.hpp"

#include <vector>

namespace {

class BoneWorks : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_bone_yard");
    }
    bone_wall& wall_at(double x, double hp)
    {
        auto& w = make<bone_wall>(x, ground - 48);
        w.hp = w.hp_max = hp;
        return w;
    }
    template <class T> T& guard_on(const bone_wall& w, double dx, double side = 1)
    {
        return make<T>(w.x + dx, w.y + 4, side);
    }
};

TEST_F(BoneWorks, BoneguardsThatRiseOnAWallShareOnePoolWithItAndItsNeighbour)
{
    bone_wall& w = wall_at(600, 8);
    bone_wall& neighbour = wall_at(624, 5); // overlaps the first by 8 px
    boneguard_h& a = guard_on<boneguard_h>(w, 8);
    h.steps(2);
    EXPECT_EQ(a.hp_max, 11);
    EXPECT_EQ(w.hp, 11);
    EXPECT_EQ(neighbour.hp_max, 11) << "the pool passes to the overlapping wall";
    // A later one raises all of them and tops them up to the wall's hit points.
    a.hp = 4;
    w.hp = 4;
    boneguard_h& b = guard_on<boneguard_l>(w, 20);
    h.steps(2);
    EXPECT_EQ(b.hp_max, 14);
    EXPECT_EQ(b.hp, 7);
    EXPECT_EQ(a.hp_max, 14);
    EXPECT_EQ(a.hp, 7);
    EXPECT_EQ(a.ult_charge, 1);
    // A wall that already has a pool as large is left alone.
    bone_wall& big = wall_at(1000, 30);
    bone_wall& touching = wall_at(1016, 20);
    touching.share_hp();
    EXPECT_EQ(big.hp_max, 30);
}

TEST_F(BoneWorks, EachBoneguardCyclesItsThreeHeadingsMirroredWhenItFacesLeft)
{
    struct Case {
        rt::Class kind;
        double side;
        std::vector<double> headings;
    };
    const Case cases[] = {{rt::Class::of<boneguard_h>(), -1, {105, 120, 135, 105}},
                          {rt::Class::of<boneguard_h>(), 1, {75, 60, 45, 75}},
                          {rt::Class::of<boneguard_l>(), 1, {285, 300, 315, 285}},
                          {rt::Class::of<boneguard_mh>(), -1, {150, 170, 190, 150}},
                          {rt::Class::of<boneguard_ml>(), 1, {350, 330, 10, 350}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name() + (c.side < 0 ? " facing left" : " facing right"));
        rt::each<boneguard_h>([](boneguard_h& b) { b.destroy(); });
        auto* g = static_cast<boneguard_h*>(
            c.kind.create(800, 300, monsters(), [&](rt::Instance& fresh) { fresh.xscale = c.side; }));
        std::vector<double> seen;
        int first = -1;
        for (int i = 1; i <= 800 && seen.size() < c.headings.size(); ++i) {
            h.steps(1);
            rt::each<skull_ward_fireball>([&](skull_ward_fireball& f) {
                if (first < 0) first = i;
                seen.push_back(f.dir);
                f.destroy();
            });
        }
        EXPECT_EQ(seen, c.headings);
        const int n = g->frame_count();
        EXPECT_NEAR(first, 51 + 5 * (n - 1), 2) << "its first shot comes early";
        g->destroy();
    }
}

TEST_F(BoneWorks, TheSpawnerWakesTheStatueAfterTheHeroLeavesAndSinksThePedestalOnceTheGargoyleIsGone)
{
    // The spawner goes once its work is done: ask the handle.
    const rt::Ref<bone_spawner> spawner = &make<bone_spawner>(300, ground - 48);
    spawner->yscale = 3; // 16 px wide: it reaches 128 px ahead
    auto& pedestal = *rt::create<gargoyle_pedestal>(428, ground - 32, rt::layer_or_create("Gargoyles", 90));
    h.steps(5);
    ASSERT_TRUE(pedestal.gargoyle.get()) << "the pedestal stands its statue";
    // Lingering on the trigger keeps the statue waiting.
    for (int i = 0; i < 60; ++i) hero_at(310), h.steps(1);
    EXPECT_FALSE(rt::exists<gargoyle>());
    hero_at(150);
    const int woke = until([] { return rt::exists<gargoyle>(); }, 200);
    EXPECT_LE(woke, 15 + 5 * 15 + 2) << "15 steps after he left, and a dig-out of at most 15 images";
    ASSERT_TRUE(rt::exists<gargoyle>());
    rt::first<gargoyle>()->destroy();
    h.steps(5);
    EXPECT_TRUE(spawner);
    const int sank = until([&] { return pedestal.go_down || !spawner; }, 300);
    EXPECT_LE(sank, 90 + 60 + 2);
    EXPECT_TRUE(pedestal.go_down) << "the way opens";
    EXPECT_FALSE(spawner);
}

} // namespace
