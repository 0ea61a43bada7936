/*
 * Puts a shield on a breakable and holds the target's armour at 100 while it stands. on_step runs
 * the appearing animation, places the shield, hands on hits and follows the target. take_damage
 * makes the shield flash or break, and timers then give back the armour and remove the shield.
 * armor_buffer holds the value to give back, so it must be read before the armour is raised.
 */
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/gfx/draw.hpp"

#include <cmath>

MK_CLASS(elite_shield, breakable)

namespace {
constexpr int placed_at = 5;
} // namespace

void elite_shield::on_create()
{
    breakable::on_create();
    frame = 0;
    active = placed = false;
    activate_speed = 4;
    armor_buffer = 0;
    thorns_activate = 0;
    summoned = true;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void elite_shield::on_step()
{
    auto* t = static_cast<breakable*>(target.get());
    if (!t || !t->is<breakable>()) return destroy();
    // A hit on the target passes to the shield only once it is placed, and not again while the
    // shield's own hit flash runs.
    if (t->hit && !hit && placed) deliver(t->damage, t->status);
    if (!exists() || hp <= 0) return; // broken: waits to give the armour back
    frame += 1;
    if (!active) {
        image = frame / activate_speed;
        // Placed at frame 5 * 4 = 20: an armour of 20 goes into armor_buffer and the target gets
        // 100.
        if (frame == placed_at * activate_speed) {
            placed = true;
            armor_buffer = t->armor;
            t->armor = 100;
            summoned = false;
        }
        if (image >= frame_count() - 1) {
            active = true;
            sprite = spr_elite_shield;
            image = 0;
        }
    } else {
        image = frame / 5;
    }
    if (placed) {
        // The target already had 100 when this shield was placed, as under another shield. When
        // that value changes, the new one becomes what to give back.
        if (armor_buffer == 100 && t->armor != 100) {
            armor_buffer = t->armor;
            t->armor = 100;
        }
        x = t->x, y = t->y;
    }
    // Thorns: nine steps in a row against the shield hurt the hero and break it.
    if (active) {
        rt::Instance* h = combat::hero();
        if (h && overlaps(*h) && !combat::facts(*h).invul) {
            // Renewed at each step of contact; once contact stops, it runs out and clears the
            // count.
            timers[thorns_release] = 2;
            if (++thorns_activate >= 9) {
                combat::hurt_hero(*h);
                hp = 0;
                take_damage();
            }
        }
    }
}

void elite_shield::on_timer(int n)
{
    switch (n) {
    case thorns_release: thorns_activate = 0; break;
    case give_back:
        if (auto* t = static_cast<breakable*>(target.get()); t && t->is<breakable>()) t->armor = armor_buffer;
        break;
    case remove: destroy(); break;
    case hit_flash: hit = false; break;
    default: breakable::on_timer(n); break;
    }
}

void elite_shield::take_damage()
{
    if (hit && hp <= 0) return;
    const double left = hp - std::floor(damage);
    if (left > 0) {
        timers[hit_flash] = 4;
        hit = true;
        hp = left;
        return;
    }
    hp = 0;
    const rt::Box b = box();
    const combat::combat_types& ty = combat::types();
    fx::burst(emitter, fx::ellipse(b), {{ty.elite_shield1, 60}, {ty.elite_shield2, 15}});
    rt::particle_emitter_destroy(emitter);
    placed = false;
    summoned = true;
    x = y = -1000;
    // The broken shield lives on at -1000, since its timers must still give back the armour after
    // 10 steps and remove it after 45.
    timers[give_back] = 10;
    timers[remove] = 45;
}

void elite_shield::on_destroy()
{
    if (auto* t = static_cast<breakable*>(target.get()); t && t->is<breakable>() && t->armor > 10)
        t->armor = armor_buffer;
}

void elite_shield::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void elite_shield::on_draw()
{
    // Until placed it does not follow the target, so it is drawn at the target's position; a
    // broken one draws nothing.
    if (!placed) {
        if (rt::Instance* t = target.get(); t && hp > 0) rt::draw_sprite(sprite, image, t->x, t->y);
        return;
    }
    rt::Look look;
    if (hit) look.flat = rt::Paint(rt::ega::white);
    rt::draw_sprite(sprite, image, x, y, look);
}
