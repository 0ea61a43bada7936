/*
 * Builds the walled room in which the mages fight, puts a hero on a raised stand and hangs targets
 * around it. SetUp makes the room, enter then creates the hero, and target measures from that
 * hero, so the calls must come in this order. The rest drives the game through held keys and
 * counted steps, and until_cleared watches the number of targets left.
 */
#include "mages_fixture.hpp"

#include "combat/core_link.hpp"
#include "combat/monster_activator.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "effects/particles/builders.hpp"
#include "heroes/sorceress/sorceress.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"

mages_target::mages_target() { sprite = rt::Sprite::find("spr_cultist1_walk"); }

void mages_target::on_create()
{
    // The base runs first, so that the values set below are the ones that stay.
    monster::on_create();
    float_ = true;
    moving = false;
    pushable = false;
    hp = hp_max = 1;
    ult_charge = 1;
}

MK_CLASS(mages_target, monster)

namespace mages {

const char* name_of(Hero hero) { return hero == Hero::sorceress ? "sorceress" : "warlock"; }
const char* name_of(Aim aim) { return aim == side ? "side" : aim == up ? "up" : "down"; }

std::filesystem::path Yard::films()
{
    std::filesystem::path p = std::filesystem::current_path() / "mage_films";
    std::filesystem::create_directories(p);
    return p;
}

void Yard::SetUp()
{
    effects_create_particles();
    for (rt::PartSystem* s : {&g::se_system1, &g::se_system2, &g::blood_system1})
        if (!rt::particle_system_exists(*s)) *s = rt::particle_system_create(60);
    g::player_pause = g::monster_pause = false;
    // A test may switch an artifact on before enter; clearing the list here keeps it out of the
    // next test.
    g::item_active.assign(core::artifact_count, 0);
    rt::input().release_all();
    rt::RoomPlan plan;
    plan.name = "room_mages_yard";
    plan.width = 768;
    plan.height = 288;
    rt::define_room(plan);
    h.room("room_mages_yard");
    rt::layer_or_create("Monsters", 100);
    for (int x = 0; x < 768; x += 16) rt::create<wall>(x, 240);
    for (int y = 0; y < 240; y += 16) rt::create<wall>(0, y), rt::create<wall>(752, y);
    // The stand is three tiles wide, x 64 to 112, held up by a post under its left tile alone.
    for (int x = 64; x < 112; x += 16) rt::create<wall>(x, stand_top);
    for (int y = stand_top + 16; y < 240; y += 16) rt::create<wall>(64, y);
    rt::view().x = 0, rt::view().y = 72;
    rt::create<monster_activator>(0, 0);
    h.steps(1);
}

void Yard::TearDown()
{
    rt::input().release_all();
    g::character = {};
}

mage& Yard::enter(Hero which)
{
    g::character = which == Hero::sorceress ? rt::Class::of<sorceress>() : rt::Class::of<warlock>();
    rt::Layer players = rt::layer_or_create("Players", 50);
    rt::Instance* i = g::character.create(stand_x, stand_top - 16, players);
    hero = static_cast<mage*>(i);
    // The hero starts 16 px above the stand's top and gets 20 steps to settle before anything is
    // measured from it.
    h.steps(20);
    return *hero;
}

mages_target* Yard::target(double dx, double dy, double hp)
{
    auto* t = rt::create<mages_target>(hero->x + dx, hero->y + dy, rt::find_layer("Monsters"));
    t->hp = t->hp_max = hp;
    return t;
}

int Yard::targets_left() const { return rt::count<mages_target>(); }

void Yard::stance(Aim aim, bool down)
{
    // The parameter down hides the enumerator of that name, hence Aim::down. Side has no key, so
    // the call does nothing.
    const char* key = aim == up ? "up" : aim == Aim::down ? "down" : nullptr;
    if (!key) return;
    if (down)
        h.hold(key);
    else
        h.release(key);
}

void Yard::hold_for(const std::string& key, int n)
{
    h.hold(key);
    h.steps(n);
    h.release(key);
}

// The division drops a remainder: 64 steps at every 4 give 16 pictures, 10 at every 4 give 2.
void Yard::film(const std::string& name, int n, int every) { h.film(films() / (name + ".png"), n / every, every); }

// A return equal to limit does not tell whether the targets fell, so callers check targets_left
// afterwards.
int Yard::until_cleared(int limit)
{
    int n = 0;
    while (targets_left() > 0 && n < limit) {
        h.steps(1);
        ++n;
    }
    return n;
}

} // namespace mages
