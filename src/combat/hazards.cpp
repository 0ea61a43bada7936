/*
 * Runs the shots, heals and teleports of monsters. A fireball moves in its step, only marks a hit
 * there, and bursts in its end step; its burn-out timer and impact_op lead to the same impact. A
 * heal or a teleport is tied to one monster, checks that it still exists before using it, and
 * destroys itself if not. The emitters made in on_create are given back in on_clean_up, so a last
 * burst has to come before destroy.
 */
#include "combat/hazards.hpp"

#include "combat/artifacts.hpp"
#include "combat/combat_particles.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(hazard, rt::Instance)
MK_CLASS(monster_hitbox, hazard)
MK_CLASS(monster_projectile, hazard)
MK_CLASS(fireball, monster_projectile)
MK_CLASS(monster_heal, rt::Instance)
MK_CLASS(monster_teleport, rt::Instance)

inline const rt::Sprite spr_heal_palette{"spr_heal_palette"};
inline const rt::Sound snd_monster_heal{"snd_monster_heal"};

// Each touch sets the timer back to five steps, so it can run out only once contact with the
// activator has stopped.
void monster_projectile::setup(rt::ClassSetup& c) { c.collides<&monster_projectile::touch_activator>(); }

// ---- fireball

void fireball::on_create()
{
    x_speed = y_speed = 0;
    float_x = x, float_y = y;
    frame = 0, frame_speed = 10;
    particle1_number = particle2_number = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
    timers[burn_out] = 480;
}

void fireball::on_step()
{
    if (g::monster_pause) return;
    const rt::Box b = box();
    // The trail covers two steps of flight behind the shot: at speed 3 and xscale 1 it spans x - 6
    // to x.
    fx::burst(emitter, fx::rectangle(x - 2 * x_speed * xscale, b.top, x, b.bottom), particle_trail, particle1_number);
    // The exact position is kept apart from the rounded one so that fractions add up; at 0.4 a
    // step, a rounded x alone would stay put.
    float_x += xscale * x_speed;
    x = rt::round(float_x);
    if (y_speed != 0) {
        float_y += y_speed;
        y = rt::round(float_y);
    }
    frame += 1;
    frame = frame >= frame_speed * frame_count() ? 0 : frame + 1;
    image = frame / frame_speed;
    if (combat::wall_meets(*this, x, y)) impacting = true;
    // An invulnerable hero does not stop the shot, which flies on through him.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) impacting = true;
}

void fireball::on_end_step()
{
    if (impacting) impact();
}

void fireball::on_timer(int n)
{
    // Other timers must go on to the base, or out_of_play would no longer end the shot.
    if (n == burn_out)
        impact();
    else
        monster_projectile::on_timer(n);
}

void fireball::on_user(int n)
{
    if (n == impact_op) impact();
}

void fireball::impact()
{
    rt::particle_emitter_burst(emitter, particle_burst, particle2_number);
    destroy();
}

void fireball::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- monster_heal

void monster_heal::on_step()
{
    auto* m = static_cast<monster*>(target.get());
    if (!m || !m->is<monster>() || m->x < 0 || m->y < 0) {
        destroy();
        return;
    }
    x = m->x, y = m->y;
    // frame runs from 0 to 10 with the default length, so the hit points arrive on the eleventh
    // step.
    if (frame >= frames) {
        // With weak_heals at 1, the default 4 becomes 4 * 0.25 = 1; at 0 it stays 4.
        const double amount = rt::round(heal_amount * (1 - 0.75 * combat::artifact(combat::weak_heals)));
        m->hp = std::min(m->hp_max, m->hp + amount);
        rt::play_sound_at(snd_monster_heal, x, y, {120, 450, 1}, {.priority = 30});
        rt::particles_burst(g::se_system1, x, y, combat::types().monster_heal_particle, 25);
        destroy();
        return;
    }
    frame += 1;
}

void monster_heal::on_draw()
{
    // Draws the monster's current picture again in a heal palette, whose row climbs from 1 to 6 as
    // frame goes from 0 to 10.
    if (rt::Instance* m = target.get())
        rt::draw_sprite(m->sprite, m->image, m->x, m->y,
                        {.xscale = m->xscale, .yscale = m->yscale, .palette = {spr_heal_palette, 1 + frame / 2}});
}

// ---- monster_teleport

void monster_teleport::on_create()
{
    emitter = rt::particle_emitter_create(g::se_system1);
    if (teleport_sound) rt::play_sound_at(teleport_sound, x, y, {120, 400, 1}, {.priority = 10});
}

void monster_teleport::on_user(int n)
{
    // carried must be set before this operation, which copies the monster's target spot and looks;
    // a dead monster ends the teleport at once.
    if (n == attach_to_monster_op) {
        auto* m = static_cast<monster*>(carried.get());
        if (!m || !m->is<monster>()) return destroy();
        elite_type = m->elite_type;
        tp_x = m->tp_x;
        tp_y = m->tp_y;
        hp = m->hp;
        xscale = m->xscale;
        image = tp_frames - 1;
        if (hp <= 0) destroy();
    } else if (n == cancel_teleport_op) {
        cancel_teleport();
    }
}

void monster_teleport::on_step()
{
    if (g::monster_pause) return;
    auto* m = static_cast<monster*>(carried.get());
    if (!m || !m->is<monster>()) return destroy();
    state_counter += 1;
    // One fade lasts v steps. With tp_speed 4, tp_frames 5 and delay 10, v is 20: pictures 4 down
    // to 0 until step 19, hidden from 20, shown at the target from 30 with pictures 0 up to 4, and
    // the monster set down at 50.
    const int v = tp_speed * tp_frames;
    if (state_counter < v) image = tp_frames - 1 - state_counter / tp_speed;
    // Hiding must stay ahead of the arrival below: with delay 0 both fall in the same step, and
    // the target position has to win.
    if (state_counter == v) x = y = -1000;
    if (state_counter == v + delay) {
        x = tp_x, y = tp_y;
        rt::Instance* h = combat::hero();
        xscale = turn_to_player && h && x > h->x ? -1 : 1;
    }
    if (state_counter >= v + delay) image = (state_counter - delay) / tp_speed - tp_frames;
    if (state_counter % 2 == 0) {
        const rt::Box b = box();
        fx::burst(emitter, fx::rectangle(b), tp_particle, 3);
    }
    if (state_counter == 2 * v + delay) {
        // float_x and float_y are set along with x and y so that the monster's two records of its
        // place agree.
        m->x = m->float_x = x;
        m->y = m->float_y = y;
        m->xscale = xscale;
        destroy();
    }
}

void monster_teleport::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .yscale = yscale,
                     .palette = elite_type > 0 ? rt::PaletteRow{spr_elite_palette, elite_type} : rt::PaletteRow{}});
}

void monster_teleport::on_clean_up() { rt::particle_emitter_destroy(emitter); }
