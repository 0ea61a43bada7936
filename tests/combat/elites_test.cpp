// The elite kinds that act on their own, each in the arena: what it adds, and what it does in a short scene.
#include "combat/artifacts.hpp"
#include "combat/effects.hpp"
#include "combat/elite_effects.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/builders.hpp"
#include "effects/particles/level_types.hpp"
#include "fixture.hpp"
#include "runtime/numbers.hpp"

#include <functional>
#include <ostream>
#include <string>

using namespace arena;

/// Stands in for the Ghost Town's stink puff, which the stink elite finds by name; it goes once the real one is built.
struct poop_stink : rt::Instance {
    poop_stink() { sprite = box_sprite("test_poop_stink", 4, 4, 2, 2); }
};
MK_CLASS(poop_stink, rt::Instance)

namespace {

int count_active_spikes()
{
    int n = 0;
    rt::each<elite_spike>([&](elite_spike& s) { n += s.active ? 1 : 0; });
    return n;
}

} // namespace

TEST_F(Arena, EachEliteKindAddsItsHitPointsLessWithTheWeakener)
{
    floor(0, 1024);
    // A - B x the weakener of each kind, on top of the walker's own 2.
    const double a[14] = {0, 9, 7, 9, 9, 9, 4, 9, 17, 22, 9, 11, 24, 19};
    const double b[14] = {0, 5, 4, 5, 5, 5, 3, 5, 7, 8, 5, 6, 8, 8};
    for (int weakener : {0, 1}) {
        g::item_active[combat::elite_weakener] = weakener;
        for (int k = 0; k <= 13; ++k) {
            test_walker* m = walker(100 + 20 * k, 223, k);
            EXPECT_EQ(m->elite_type, k);
            EXPECT_EQ(m->hp_max, 2 + a[k] - b[k] * weakener) << "kind " << k << " weakener " << weakener;
            EXPECT_EQ(m->hp, m->hp_max);
            EXPECT_EQ(m->attack_cd_max, k > 0 ? 60 : 120) << "elites attack twice as often";
            m->destroy();
        }
        rt::each<rt::Instance>([](rt::Instance& i) {
            if (i.is<elite_spike_control>() || i.is<elite_spike>() || i.is<elite_fantom_control>() ||
                i.is<elite_shield>() || i.is<ceiling_drop>())
                i.destroy();
        });
        h.steps(1);
    }
}

class EliteScenes;
struct elite_scene {
    const char* name;
    int kind;
    std::function<void(EliteScenes&, drive::Harness&, test_walker*&, player*)> play;
};

void PrintTo(const elite_scene& s, std::ostream* os) { *os << s.name; }

class EliteScenes : public Arena, public ::testing::WithParamInterface<elite_scene> {
public:
    test_walker* add(double x, int kind = 0) { return walker(x, 223, kind); }
    drive::Harness& harness() { return h; }
};

namespace {

// The spike ring unfolds, its spikes hurt on contact, and it folds away and goes with its monster.
void spike_ring(EliteScenes&, drive::Harness& h, test_walker*& m, player* p)
{
    m->moving = false;
    h.steps(160);
    EXPECT_EQ(rt::count<elite_spike_control>(), 1);
    EXPECT_EQ(rt::count<elite_spike>(), 9);
    EXPECT_EQ(count_active_spikes(), 9) << "unfolded and grown out";
    double far = 0;
    rt::each<elite_spike>([&](elite_spike& e) { far = std::max(far, rt::point_distance(m->x, m->y, e.x, e.y)); });
    EXPECT_GE(far, 140) << "the ring keeps at least 140 px out";
    EXPECT_LE(far, 241);
    EXPECT_EQ(hero_log.hits, 0);
    elite_spike* one = nullptr;
    rt::each<elite_spike>([&](elite_spike& e) {
        if (!one && e.x > 0 && std::abs(e.x - m->x) > 100) one = &e;
    });
    ASSERT_TRUE(one);
    p->x = one->x, p->y = one->y;
    h.steps(2);
    EXPECT_EQ(hero_log.hits, 1) << "a spike hurts the hero it touches";
    p->x = -500;
    m->destroy();
    h.steps(80);
    EXPECT_EQ(rt::count<elite_spike>(), 0) << "the ring goes with its monster";
    EXPECT_EQ(rt::count<elite_spike_control>(), 0);
}

void spike_ring_and_growing_hitboxes(EliteScenes& a, drive::Harness& h, test_walker*& m, player* p)
{
    spike_ring(a, h, m, p);
    // A second spike-2 elite: every monster hit box in the room swells while its wave runs, then shrinks back.
    test_walker* e = a.add(300, 10);
    e->moving = false;
    auto* box = rt::create<monster_hitbox>(600, 100);
    box->timers[0] = 200;
    box->xscale = -1;
    double widest = 1;
    for (int i = 0; i < 15; ++i) {
        h.steps(1);
        widest = std::max(widest, std::abs(box->xscale));
    }
    EXPECT_GE(widest, 3) << "grown while the wave runs";
    EXPECT_LE(box->yscale, 3.25);
    EXPECT_LT(box->xscale, 0) << "it keeps its facing";
    h.steps(10);
    EXPECT_EQ(box->xscale, -1) << "back to size once the wave is over";
    EXPECT_EQ(box->yscale, 1);
}

// A plain walker beside a box: hit boxes keep their size without a spike-2 elite in the room.
void no_growth_without_spike2(EliteScenes&, drive::Harness& h, test_walker*&, player*)
{
    auto* box = rt::create<monster_hitbox>(600, 100);
    box->timers[0] = 50;
    h.steps(20);
    EXPECT_EQ(box->xscale, 1);
    EXPECT_FALSE(rt::exists<combat_wave>());
}

// The bomb elite throws a bomb 24 px or more aside of the hero; touched late in its fuse it blows at once.
void bombs(EliteScenes&, drive::Harness& h, test_walker*& m, player* p)
{
    m->moving = false;
    p->x = 260;
    h.steps(127);
    EXPECT_FALSE(rt::exists<elite_acid_bomb>()) << "not before 128 steps";
    int waited = 0;
    while (!rt::exists<elite_acid_bomb>() && waited < 200) h.steps(1), ++waited;
    ASSERT_TRUE(rt::exists<elite_acid_bomb>());
    auto* bomb = rt::first<elite_acid_bomb>();
    EXPECT_GE(std::abs(bomb->x - p->x), 24);
    EXPECT_EQ(static_cast<int>(bomb->x) % 16, 0) << "on the 16-px grid";
    const rt::Ref<elite_acid_bomb> kept(bomb);
    const int fuse = bomb->frames;
    ASSERT_GT(fuse, 0);
    p->x = bomb->x, p->y = bomb->y;
    int steps = 0;
    while (kept && steps < fuse + 5) h.steps(1), ++steps;
    EXPECT_FALSE(kept);
    EXPECT_LE(steps, fuse * 3 / 4 + 2) << "the hero's touch set it off at three quarters";
    EXPECT_GE(steps, fuse * 3 / 4 - 1);
    h.steps(1);
    EXPECT_EQ(hero_log.hits, 1) << "the blast hurts the hero";
}

// The phantom acts twice a step and leaves an afterimage every 15 steps; its sign keeps time.
void phantom(EliteScenes& a, drive::Harness& h, test_walker*& m, player*)
{
    test_walker* plain = a.add(100);
    h.steps(2);
    const double c0 = m->state_counter, p0 = plain->state_counter;
    const int sign0 = m->elite_sign_i;
    int afterimages = 0;
    for (int i = 0; i < 60; ++i) {
        h.steps(1);
        rt::each<elite_fantom>([&](elite_fantom& f) { afterimages += f.frame == 2 ? 1 : 0; });
    }
    EXPECT_EQ(plain->state_counter - p0, 60);
    EXPECT_EQ(m->state_counter - c0, 120) << "twice the plain walker's pace";
    EXPECT_EQ((m->elite_sign_i - sign0 + 60) % 60, 0) << "sixty steps, one turn of the sign";
    EXPECT_EQ(afterimages, 4);
    EXPECT_LE(rt::count<elite_fantom>(), 2) << "each fades within 30 steps";
}

// The blood elite's red cloud drips over it, follows it and goes with it.
void blood_cloud(EliteScenes&, drive::Harness& h, test_walker*& m, player*)
{
    ASSERT_EQ(rt::count<ceiling_drop>(), 1);
    auto* cloud = rt::first<ceiling_drop>();
    EXPECT_EQ(cloud->particle_drop, pt::drop_dk_red);
    EXPECT_EQ(cloud->xscale, 8);
    EXPECT_EQ(cloud->yscale, 4);
    const int before = rt::particle_count(g::bg_system1);
    h.steps(60);
    EXPECT_GE(rt::particle_count(g::bg_system1) - before, 5) << "about every 8 steps";
    EXPECT_EQ(cloud->x, m->x - 64);
    EXPECT_EQ(cloud->y, m->y - 64);
    m->x += 40;
    h.steps(1);
    EXPECT_EQ(cloud->x, m->x - 64) << "it follows its monster";
    const rt::Ref<ceiling_drop> kept(cloud);
    m->deliver(100, 0);
    h.steps(3);
    EXPECT_FALSE(kept);
}

// Every 150 steps the lightning elite calls a strike 72 px above the hero, down to his feet when he stands.
void lightning(EliteScenes&, drive::Harness& h, test_walker*& m, player* p)
{
    m->moving = false;
    p->x = 300;
    h.steps(149);
    EXPECT_FALSE(rt::exists<elite_shock>());
    h.steps(1);
    ASSERT_EQ(rt::count<elite_shock>(), 1);
    auto* strike = rt::first<elite_shock>();
    EXPECT_EQ(strike->x, p->x);
    EXPECT_EQ(strike->y, p->y - 72);
    EXPECT_EQ(strike->target_y, p->box().bottom);
    const rt::Ref<elite_shock> kept(strike);
    h.steps(3 * 19 + 2);
    EXPECT_EQ(hero_log.hits, 1) << "the bolt reaches the hero";
    h.steps(40);
    EXPECT_FALSE(kept) << "and the strike is over";
}

// The stink elite's puffs are the Ghost Town's own; a stand-in of that name shows where the elite leaves them: one at
// each spot it walked from, on even coordinates, and none while it stands.
void stink_trail(EliteScenes&, drive::Harness& h, test_walker*& m, player*)
{
    h.steps(60);
    const int walked = rt::count<poop_stink>();
    EXPECT_GE(walked, 10) << "0.3 px a step leaves a puff about every third step";
    EXPECT_LE(walked, 25);
    rt::each<poop_stink>([](poop_stink& s) {
        EXPECT_EQ(static_cast<int>(s.x) % 2, 0);
        EXPECT_EQ(static_cast<int>(s.y) % 2, 0);
    });
    m->moving = false;
    h.steps(4);
    const int still = rt::count<poop_stink>();
    h.steps(30);
    EXPECT_EQ(rt::count<poop_stink>(), still) << "standing still leaves nothing";
}

// A hurt vampire lord drains an ally it overlaps, one hit point, and heals itself 4 (1 with the weak heals).
void vampire_lord(EliteScenes& a, drive::Harness& h, test_walker*& m, player*)
{
    m->moving = false;
    struct ally {
        double armor;
        bool summoned;
        int weak;
        double ally_left, lord_gain;
    } rows[] = {{0, false, 0, 1, 4}, {0, false, 1, 1, 1}, {1, false, 0, 2, 0}, {0, true, 0, 2, 0}};
    for (const ally& r : rows) {
        g::item_active[combat::weak_heals] = r.weak;
        test_walker* o = a.add(m->x);
        o->moving = false;
        o->armor = r.armor, o->summoned = r.summoned;
        m->hp = 10, m->heal_cd = m->heal_cd_max;
        h.steps(14);
        EXPECT_EQ(o->hp, r.ally_left) << "armour " << r.armor << " summoned " << r.summoned;
        EXPECT_EQ(m->hp, 10 + r.lord_gain) << "weak heals " << r.weak;
        o->destroy();
        h.steps(20);
    }
    g::item_active[combat::weak_heals] = 0;
    m->hp = m->hp_max;
    test_walker* o = a.add(m->x);
    o->moving = false;
    h.steps(20);
    EXPECT_EQ(o->hp, 2) << "an unhurt lord drains nobody";
}

} // namespace

// Each scene: the elite stands in view on a long floor, the hero well away unless the scene brings him in.
TEST_P(EliteScenes, DoesWhatItsKindSays)
{
    const elite_scene& s = GetParam();
    effects_create_particles();
    floor(0, 1024);
    auto* p = rt::create<player>(-500, 224);
    hero = p;
    test_walker* m = walker(200, 223, s.kind);
    s.play(*this, h, m, p);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EliteScenes,
                         ::testing::Values(elite_scene{"spike", 4, spike_ring},
                                           elite_scene{"spike2", 10, spike_ring_and_growing_hitboxes},
                                           elite_scene{"plain", 0, no_growth_without_spike2},
                                           elite_scene{"bomb", 5, bombs}, elite_scene{"phantom", 6, phantom},
                                           elite_scene{"blood", 7, blood_cloud}, elite_scene{"lightning", 3, lightning},
                                           elite_scene{"stink", 11, stink_trail},
                                           elite_scene{"vampire_lord", 9, vampire_lord}),
                         [](const ::testing::TestParamInfo<elite_scene>& i) { return std::string(i.param.name); });

TEST_F(Arena, AHitMonsterBleedsAndStainsTheWallBehindIt)
{
    effects_create_particles();
    floor(0, 1024);
    for (int y = 160; y < 240; y += 16) rt::create<wall>(224, y); // a wall just behind the walker

    hero = rt::create<player>(100, 224);
    test_walker* m = walker(200);
    m->moving = false;
    m->hp_max = m->hp = 10;
    h.steps(2);
    const rt::Layer stains = rt::layer_or_create("Blood_Stains", 95);
    auto stills = [&] { return rt::layer_data(stains)->stills.size(); };
    const int before = rt::particle_count(g::blood_system1);
    const auto stains_before = stills();
    m->deliver(2, 0);
    h.steps(1);
    EXPECT_EQ(m->hp, 8);
    EXPECT_GT(rt::particle_count(g::blood_system1), before + 5) << "blood flies from the hit";
    EXPECT_GT(stills(), stains_before) << "and stains the wall behind";

    // Armour that stops the blow throws sparks instead, and no new stains.
    h.steps(30);
    m->armor = 5;
    const auto at = stills();
    m->deliver(1, 0);
    h.steps(1);
    EXPECT_EQ(m->hp, 8);
    EXPECT_EQ(stills(), at);
}
