#include "beast_yard.hpp"

#include "combat/hero_link.hpp"
#include "combat/monster_activator.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"

yard_hero::yard_hero() { sprite = rt::Sprite::find("spr_hunter_stand_rifle"); }
MK_CLASS(yard_hero, rt::Instance)

namespace yard {

void Yard::SetUp()
{
    hero_now = {};
    g::monster_pause = false;
    g::character = rt::Class::of<yard_hero>();
    h.room("room_beast_yard");
    h.steps(1);
    if (!rt::particle_system_exists(g::blood_system1)) g::blood_system1 = rt::particle_system_create(85);
    if (!rt::particle_system_exists(g::se_system1)) g::se_system1 = rt::particle_system_create(80);
    combat::hero_bridge = {};
    combat::hero_bridge.read = [](const rt::Instance&) {
        combat::hero_facts f;
        f.invul = hero_now.invul;
        f.grounded = hero_now.grounded;
        return f;
    };
    combat::hero_bridge.hurt = [](rt::Instance&) {
        if (!hero_now.invul) hero_now.hits += 1;
    };
    if (!rt::exists<yard_hero>()) rt::create<yard_hero>(64, 272);
    if (!rt::exists<monster_activator>()) rt::create<monster_activator>(0, 0);
    // The whole yard is awake, wherever the view is.
    monster_activator& awake = *rt::first<monster_activator>();
    awake.follow = false;
    awake.x = 384, awake.y = 160;
    awake.xscale = 50, awake.yscale = 22;
    rt::view().x = 0, rt::view().y = 104;
    put_hero(64, ground);
}

void Yard::TearDown()
{
    combat::hero_bridge = {};
    g::character = {};
}

rt::Instance& Yard::hero() { return *rt::first<yard_hero>(); }

void Yard::put_hero(double x, double feet)
{
    hero().x = x;
    hero().y += feet - hero().box().bottom;
}

void Yard::film(const char* name, double vx, double vy, int frames, int every)
{
    rt::view().x = vx, rt::view().y = vy;
    const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
    std::filesystem::create_directories(out);
    h.film(out / name, frames, every, 1);
}

} // namespace yard
