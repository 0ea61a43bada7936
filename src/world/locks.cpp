/*
 * Runs switches that open a gate or a pair of doors when they are destroyed. The breakable ones
 * loop their glint between a timer and the end of the animation. The self-opening one polls calm()
 * in each step once unlock is set, then bursts, waits on a timer and destroys itself. The opening
 * itself sits in on_destroy, so it follows from the destruction and not from the hit or the timer.
 */
#include "world/locks.hpp"

#include "combat/core_link.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "world/door_pairs.hpp"
#include "world/gates.hpp"
#include "world/level_events.hpp"
#include "world/switches.hpp"

#include <cmath>

MK_CLASS(lock_switch, breakable)
MK_CLASS(gate_lock1, lock_switch)
MK_CLASS(door_lock1, lock_switch)
MK_CLASS(door_auto_lock1, rt::Instance)

namespace {
constexpr int glint_wait = 120;
}

void lock_switch::on_create()
{
    breakable::on_create();
    hp = hp_max = 1;
    image_speed = 0;
    timers[glint] = glint_wait;
}

void lock_switch::on_timer(int n)
{
    breakable::on_timer(n);
    // on_animation_end stops the clip and rearms the timer, so a full cycle is 120 steps plus the
    // clip's length.
    if (n == glint) image_speed = 1;
}

void lock_switch::on_animation_end()
{
    image_speed = 0;
    image = 0;
    timers[glint] = glint_wait;
}

void lock_switch::on_draw() { world::draw_switch(*this, hit); }

void gate_lock1::on_create()
{
    lock_switch::on_create();
    my_side = 1;
}

// The lock gives only to a hit from its own side of the gate.
void gate_lock1::take_damage()
{
    const player* hero = the_hero();
    // With my_side and xscale at 1 and the lock at x 100, a hero at 80 gives 20 and the hit
    // counts; 120 gives -20 and 100 gives 0, and both are ignored.
    if (hero && my_side * xscale * (x - hero->x) > 0) lock_switch::take_damage();
}

void gate_lock1::on_destroy()
{
    if (gate* g = place<gate>(x, y)) g->open();
}

void door_lock1::on_destroy() { world::open_door_pair(*this); }

void door_auto_lock1::on_create()
{
    image_speed = 0;
    image = 0;
    timers[glint_on] = glint_wait;
    unlock = unlocking = false;
    unlock_particle = pt::totem_activate;
    se = rt::particle_emitter_create(g::se_system1);
}

void door_auto_lock1::on_timer(int n)
{
    switch (n) {
    case glint_on:
        image = 1;
        timers[glint_off] = 30;
        break;
    case glint_off:
        image = 0;
        timers[glint_on] = glint_wait;
        break;
    case gone: destroy(); break;
    default: break;
    }
}

bool door_auto_lock1::calm() const
{
    const rt::View& v = rt::view();
    if (!(x > v.x + 48 && x < v.right() - 48 && y > v.y + 32 && y < v.bottom() - 32)) return false;
    const player* hero = the_hero();
    if (!hero || std::hypot(hero->x - x, hero->y - y) >= 80) return false;
    if (combat::wall_on_line(x, y, hero->x, hero->y)) return false;
    // Hearts are taken off the monster count, so two counted monsters and two hearts on screen
    // still pass.
    return objects_on_screen<monster>() - objects_on_screen(rt::Class::find("bonus_hp_heart")) == 0;
}

void door_auto_lock1::on_step()
{
    if (!unlock || unlocking || !calm()) return;
    unlocking = true;
    // The emitter from on_create may be gone by now: world::drop_room_emitters clears the whole of
    // g::se_system1.
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    fx::burst(se, fx::rectangle(x, y, x, y), unlock_particle, 30);
    timers[gone] = 8;
}

void door_auto_lock1::on_draw() { world::draw_switch(*this, unlocking); }

void door_auto_lock1::on_destroy() { world::open_door_pair(*this); }

void door_auto_lock1::on_clean_up() { rt::particle_emitter_destroy(se); }
