// What an elite marker changes in the fiend, the lich, the heretic and the necromancer beyond the shared rules.
#include "casters_yard.hpp"
#include "combat/artifacts.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_markers.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/heretic/heretic.hpp"
#include "monsters/lich/lich.hpp"
#include "monsters/necromancer/necro_summon.hpp"
#include "monsters/necromancer/necromancer.hpp"

namespace {

class CastersElite : public casters::Yard {
public:
    /// Makes the kind over an elite marker, as a level does.
    template <class T, class Marker> T& elite(double x, double y)
    {
        rt::create<Marker>(x, y, rt::layer_or_create("Monsters", 100));
        return make_at<T>(x, y);
    }
};

TEST_F(CastersElite, EachKindTakesItsOwnEliteChanges)
{
    {
        SCOPED_TRACE("fiend");
        fiend& f = elite<fiend, trigger_elite_fire>(200, 304);
        EXPECT_EQ(f.attack_cd_max, 150);
        EXPECT_GE(f.attack_cd, f.attack_cd_max) << "its first throw is ready at once";
    }
    {
        SCOPED_TRACE("armoured lich");
        lich& l = elite<lich, trigger_elite_armor>(300, 302);
        EXPECT_EQ(l.attack_cd_max, 90);
        EXPECT_EQ(l.heal_cd_max, 30) << "it mends every 30 steps";
    }
    {
        SCOPED_TRACE("heretic");
        heretic& c = elite<heretic, trigger_elite_lightning>(400, 240);
        EXPECT_EQ(c.attack_cd_max, 150);
    }
    {
        SCOPED_TRACE("blood necromancer");
        necromancer& n = elite<necromancer, trigger_elite_blood>(500, 240);
        EXPECT_EQ(n.summon1, rt::Class::of<elite_blood_summon>());
        EXPECT_EQ(n.summon2, rt::Class::of<elite_blood_summon2>());
    }
    {
        SCOPED_TRACE("spike necromancer");
        necromancer& n = elite<necromancer, trigger_elite_spike>(600, 240);
        auto* ring = static_cast<elite_spike_control*>(n.spike_control.get());
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->spike_sprite_n, 1);
        EXPECT_EQ(n.summon1, rt::Class::of<necro_summon>());
    }
}

TEST_F(CastersElite, ALichMendsFourHitPointsOrOneWithTheWeakHealsArtifact)
{
    if (g::item_active.size() < 69) g::item_active.resize(69); // the artifact table, made at start-up in play
    for (const double weak : {0.0, 1.0}) {
        SCOPED_TRACE(weak);
        g::item_active[combat::weak_heals] = weak;
        put_hero(96, 320);
        lich& l = make<lich>(300, 320, 1);
        l.attack_cd = 0, l.tp_cd = 0;
        lich& ally = make<lich>(360, 320, 1);
        ally.attack_cd = 0, ally.tp_cd = 0, ally.heal_cd = 0;
        ally.hp_max = 6, ally.hp = 1;
        l.heal_cd = l.heal_cd_max;
        until([&] { return rt::exists<monster_heal>(); }, 120);
        until([&] { return !rt::exists<monster_heal>(); }, 30);
        EXPECT_EQ(ally.hp, weak ? 2 : 5);
        l.destroy(), ally.destroy();
        h.steps(2);
    }
    g::item_active[combat::weak_heals] = 0;
}

} // namespace
