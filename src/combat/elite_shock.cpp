/*
 * A ball that charges, then sends lightning straight down to target_y, by default the bottom of
 * the view at creation. on_step drives it all from frame: the sparks, the visible bolt, the hitbox
 * one picture later, then the end. Touching the ball late in its charge also hurts, counted in
 * shock_frame.
 */
#include "combat/combat_particles.hpp"
#include "combat/effects.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/zaps.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(elite_shock, rt::Instance)

void elite_shock::on_create()
{
    frame = 0;
    activate_speed = 3;
    target_y = g::view_bot;
    shock_frame = 0;
    shock_threshold = 4;
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void elite_shock::on_step()
{
    if (g::monster_pause) return;
    const combat::combat_types& t = combat::types();
    frame += 1;
    if (frame == 1) rt::play_sound_at(snd_zap_attack_2, x, y, {120, 450, 1}, {.priority = 30});
    const rt::Box b = box();
    fx::burst(emitter, fx::ellipse(b), t.elite_ball_shock, 1);
    image = frame / activate_speed;
    if (frame == 18 * activate_speed) {
        rt::play_sound_at(snd_zap_attack_3, x, y, {120, 450, 1}, {.priority = 30});
        combat::lightning_pair(x, y, x, target_y, 4);
        rt::particles_burst(g::se_system1, x, target_y, t.elite_ball_shock, 20);
    }
    // The bolt shows at frame 54 and the hitbox follows at 57. It reaches from the ball to
    // target_y: 160 pixels give a yscale of 10.
    if (frame == 19 * activate_speed) {
        auto* strike = rt::create<monster_hitbox>(x - 8, y, layer());
        strike->yscale = rt::div(target_y - y, 16);
        rt::particles_burst(g::se_system1, x, target_y, t.elite_shock_start, 12);
    }
    if (frame >= frame_count() * activate_speed) return destroy();
    // Touch: the charged ball itself hurts once it has glowed for 4 steps of contact.
    rt::Instance* h = combat::hero();
    if (image >= 14 && h && overlaps(*h) && !combat::facts(*h).invul) {
        // Contact renews this timer, so a gap lets it run out and restart the count. Contact
        // counts from frame 42, which is picture 14.
        timers[0] = 2;
        if (++shock_frame >= shock_threshold) combat::hurt_hero(*h);
    }
}

void elite_shock::on_timer(int n)
{
    if (n == 0) shock_frame = 0;
}

void elite_shock::on_clean_up() { rt::particle_emitter_destroy(emitter); }
