// The eggs the crawlers hatch from; each says only what hatches, its colours and the splat it leaves.
#include "combat/spawning.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/crawler/leech.hpp"
#include "monsters/crawler/maggot.hpp"
#include "monsters/crawler/spider1.hpp"

namespace {
const rt::Sprite spr_monster_egg{"spr_monster_egg"};
const rt::Sprite spr_egg_splat1{"spr_egg_splat1"}, spr_egg_splat2{"spr_egg_splat2"};
const rt::Sprite spr_egg_splat3{"spr_egg_splat3"}, spr_egg_splat4{"spr_egg_splat4"};
} // namespace

// Spawn fixes at compile time what hatches, so an egg kind only has to hand its two particle types
// and its splat to lay().
template <class Spawn> struct crawler_egg : monster_egg {
    crawler_egg() { sprite = spr_monster_egg; }
    // Each kind calls this after monster_egg::on_create(), so these values are written last and
    // stand.
    void lay(rt::PartType burst, rt::PartType drip, rt::Sprite splat)
    {
        egg_spawn = rt::Class::of<Spawn>();
        egg_particle1 = burst;
        egg_particle2 = drip;
        egg_splat = splat;
    }
};

struct leech_egg : crawler_egg<leech> {
    void on_create() override
    {
        monster_egg::on_create();
        // The splat numbers do not follow the order of the kinds: the leech uses 3, the maggots 1
        // and 2, the spider 4.
        lay(pt::leech_egg1, pt::leech_egg2, spr_egg_splat3);
    }
};
struct maggot1_egg : crawler_egg<maggot1> {
    void on_create() override
    {
        monster_egg::on_create();
        lay(pt::maggot1_egg1, pt::maggot1_egg2, spr_egg_splat1);
    }
};
struct maggot2_egg : crawler_egg<maggot2> {
    void on_create() override
    {
        monster_egg::on_create();
        lay(pt::maggot2_egg1, pt::maggot2_egg2, spr_egg_splat2);
    }
};
struct spider1_egg : crawler_egg<spider1> {
    void on_create() override
    {
        monster_egg::on_create();
        lay(pt::spider1_egg1, pt::spider1_egg2, spr_egg_splat4);
    }
};

// Registered directly under monster_egg: the template between them in C++ is no registered class
// of its own.
MK_CLASS(leech_egg, monster_egg)
MK_CLASS(maggot1_egg, monster_egg)
MK_CLASS(maggot2_egg, monster_egg)
MK_CLASS(spider1_egg, monster_egg)
