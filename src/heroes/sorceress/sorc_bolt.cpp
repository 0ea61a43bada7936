/*
 * Carries a bolt from the hand to its burst. While it is held, the follow timer re-arms itself and
 * hold_and_launch copies position and charge from the hero; a nonzero attack_dir ends that phase
 * and starts the flight timer, which moves the bolt. The touch methods and the flight_time timer
 * set the explode flag, and on_step turns that flag into sound, particles and destruction. At
 * charge 5 the bolt gives way to a sorc_attack_empowered instead of flying.
 */
#include "heroes/sorceress/sorc_bolt.hpp"

#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hitboxes.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/sorceress/sorc_effects.hpp"
#include "heroes/sorceress/sorceress.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <string>

using combat::artifact;

namespace {
const rt::Sprite spr_sorc_attack{"spr_sorc_attack"}, spr_sorc_attack_se2{"spr_sorc_attack_se2"},
    spr_sorc_attack_se3{"spr_sorc_attack_se3"}, spr_sorc_attack_se4{"spr_sorc_attack_se4"},
    spr_sorc_gui_charge{"spr_sorc_gui_charge"};
const rt::Sound snd_sorc_attack1{"snd_sorc_attack1"}, snd_sorc_attack2{"snd_sorc_attack2"},
    snd_sorc_hit{"snd_sorc_hit"};
const rt::Falloff near_far{120, 400, 1};
sorceress* her() { return rt::first<sorceress>(); }
} // namespace

sorc_attack::sorc_attack() { sprite = spr_sorc_attack; }

void sorc_attack::setup(rt::ClassSetup& c)
{
    c.collides<&sorc_attack::touch_wall>();
    c.collides<&sorc_attack::touch_breakable>();
    c.collides<&sorc_attack::touch_shatter>();
}

void sorc_attack::on_create()
{
    // A starting value: hold_and_launch replaces it with spell_level + 1 on its first run.
    charge = 1 + artifact(art::mystic_tome);
    float_x = x, float_y = y;
    const int a56 = artifact(art::curved_horn);
    // Flight time in steps, by charge. The horn trades time for speed and keeps the reach close:
    // at charge 1, 24 steps of 4 pixels make 96, and with a count of one, 17 steps of 6 make 102.
    attack_range = {24 - 7 * a56, 54 - 17 * a56, 42 - 13 * a56, 60 - 18 * a56};
    h_speed_base = 4 + 2 * a56;
    d_speed_base = 3 + 1.5 * a56;
    attack_se = rt::particle_emitter_create(g::se_system2);
    timers[follow] = 1;
}

void sorc_attack::on_clean_up() { rt::particle_emitter_destroy(attack_se); }

void sorc_attack::on_timer(int n)
{
    switch (n) {
    case follow: hold_and_launch(); break;
    case flight:
        // The flag flips each flight step, so a trail is laid on every second one. The first time,
        // range is still false and the farther piece is left out, as the bolt has not travelled
        // that far yet.
        if (trail) {
            lay_trail(2 + trail_shift, -1);
            if (range) lay_trail(5 + trail_shift, -3);
            range = true;
        }
        trail = !trail;
        // The exact position is kept apart from the floored one, so fractions add up: at 1.5 per
        // step the bolt moves 1 and 2 pixels in turn instead of losing the half.
        float_x += h_speed, float_y += v_speed;
        x = std::floor(float_x), y = std::floor(float_y);
        timers[flight] = 1;
        break;
    case flight_time: explode = true; break;
    default: break;
    }
}

void sorc_attack::lay_trail(double back, double lift)
{
    auto* t = rt::create_at_depth<sorc_attack_se>(x - back * h_speed,
                                                  y - back * v_speed + lift + rt::irandom(1 + charge), depth() - 1);
    if (!t) return;
    t->xscale = attack_dir < 0 ? -1 : 1;
    if (v_speed > 0) t->yscale = -1;
    // A level bolt picks among sprites 1 to 4. A diagonal one has dir_shift 4 and picks among 5 to
    // 8.
    t->sprite = rt::Sprite::find("spr_sorc_trail_se" + std::to_string(1 + rt::irandom(3) + dir_shift));
}

void sorc_attack::hold_and_launch()
{
    sorceress* h = her();
    if (!h) {
        destroy();
        return;
    }
    x = float_x = h->x;
    y = float_y = h->y;
    charge = h->spell_level + 1;
    // Spell level 4 gives charge 5. The chain's on_create puts itself into the hero's
    // lightning_bolt, so release_spell can still reach the spell, and a direction already given is
    // copied so that it is not lost.
    if (charge >= 5) {
        auto* chain = rt::create<sorc_attack_empowered>(x, y, layer());
        if (chain) chain->attack_dir = attack_dir;
        destroy();
        return;
    }
    static const std::array<rt::Sprite, 4> images{spr_sorc_attack, spr_sorc_attack_se2, spr_sorc_attack_se3,
                                                  spr_sorc_attack_se4};
    sprite = images[static_cast<std::size_t>(std::clamp(charge, 1, 4) - 1)];
    // Set again on every held step, so the time cannot run out in the hand and counts from the
    // launch.
    timers[flight_time] = attack_range[static_cast<std::size_t>(std::clamp(charge, 1, 4) - 1)];
    // Charges 1 and 2 deal 1, charges 3 and 4 deal 2; with the mask the damage equals the charge,
    // so 4 at charge 4.
    if (charge >= 3) damage = 2;
    if (artifact(art::wizard_mask)) damage = charge;
    if (!h->attacking) attack_dir = h->attack_charge_dir;
    // Zero means not released: the bolt stays in the hand and looks again on the next step. Past
    // this point follow is not armed again, so the launch happens once.
    if (attack_dir == 0) {
        timers[follow] = 1;
        return;
    }
    const double side = rt::sign(attack_dir);
    switch (aim::stance(attack_dir)) {
    case aim::up: h_speed = d_speed_base * side, v_speed = -d_speed_base, dir_shift = 4; break;
    case aim::down: h_speed = d_speed_base * side, v_speed = d_speed_base, dir_shift = 4; break;
    default: h_speed = h_speed_base * side, v_speed = 0; break;
    }
    // The orb flies at half speed, so its trail is set one more step back: at level speed 2 the
    // pieces lie 6 and 12 pixels behind it.
    if (charge > 3) {
        h_speed /= 2, v_speed /= 2;
        trail_shift = 1;
    }
    float_x += h_speed, float_y += v_speed;
    x = std::floor(float_x), y = std::floor(float_y);
    timers[flight] = 1;
}

void sorc_attack::on_step()
{
    if (slide) {
        fx::aim(attack_se, fx::line(x - h_speed, y - v_speed, x, y));
        // No wall below means the bolt grazes a ceiling, so the sparks fall; otherwise they rise
        // from the floor. Both lean back against the flight: at h_speed 4 they spread between 262
        // and 230 degrees, or between 98 and 130.
        if (!rt::collision_point<wall>(x, y + 8))
            pt::sorc_spark->set_direction(270 - 2 * h_speed, 270 - 10 * h_speed, 0, 10);
        else
            pt::sorc_spark->set_direction(90 + 2 * h_speed, 90 + 10 * h_speed, 0, 10);
        rt::particle_emitter_burst(attack_se, pt::sorc_spark, 3 * charge);
        slide = false;
    }
    fx::aim(attack_se, fx::ellipse(x - 2 * charge, y - 2 * charge, x + 2 * charge, y + 2 * charge));
    if (charge > 3 && rt::irandom(1) == 0) rt::particle_emitter_burst(attack_se, pt::sorc_attack_particle, 1);
    if (!explode) return;
    // The charge-4 orb does its harm here, through the hitbox, because touch_breakable leaves the
    // target unhurt at that charge.
    if (charge > 3) {
        rt::play_sound_at(snd_sorc_attack2, x, y, near_far);
        if (auto* hb = rt::create<charged_hitbox>(x - 40, y - 40, layer())) {
            hb->xscale = hb->yscale = 5;
            hb->damage = damage;
            hb->status = breakable::plain;
        }
        rt::create<sorc_attack_hit_se>(x, y, layer());
    } else {
        rt::play_sound_at(snd_sorc_attack1, x, y, near_far, {.gain = 0.8, .pitch = rt::random_range(0.8, 1.2)});
    }
    rt::particle_emitter_burst(attack_se, pt::sorc_attack_particle, 6 * charge);
    rt::particle_emitter_burst(attack_se, pt::player_hit, 4 * charge);
    destroy();
}

void sorc_attack::touch_wall(wall&)
{
    if (attack_dir == 0 || explode) return;
    bool above_free = !rt::collision_point<wall>(x, y - 8), below_free = !rt::collision_point<wall>(x, y + 8);
    // A bolt slides when the side it is not heading for is free. Level flight over a floor has a
    // free upper side and goes on; a rising bolt with wall above and space below grazes the
    // ceiling. With wall on both sides it bursts, unless a breakable lies at its position, which
    // is left to touch_breakable.
    if ((above_free && v_speed >= 0) || (below_free && v_speed <= 0) || rt::collision_point<breakable>(x, y)) {
        slide = true;
        return;
    }
    explode = true;
    h_speed = v_speed = 0;
}

void sorc_attack::touch_breakable(breakable& b)
{
    if (attack_dir == 0 || explode) return;
    // Set before anything else, so that a second contact in the same step returns early and one
    // bolt hurts one breakable.
    explode = true;
    if (charge >= 4) return; // the orb hurts only through its explosion, one step later
    // The amount travels in the target's own field, so it must be written before the operation
    // runs.
    b.damage = damage;
    rt::play_sound_at(snd_sorc_hit, x, y, near_far, {.pitch = rt::random_range(0.8, 1.2)});
    b.on_user(breakable::take_damage_op);
    if (!b.small)
        for (int i = 0; i < charge; ++i) sorc_spark_at(b.x - 8, b.y - 10 + rt::irandom(24), depth() - 1);
    h_speed = v_speed = 0;
    // Without a flight tick the bolt stays at the point of contact until on_step bursts it.
    timers[flight].cancel();
}

void sorc_attack::on_draw()
{
    sorceress* h = her();
    // Zero h_speed stands for "still in the hand"; a burst on a wall also zeroes it, hence the
    // test of explode.
    if (h && !explode && h_speed == 0 && charge > 1) {
        // The tome's share is not shown as gained: spell level 3 with a count of one gives charge
        // 4 and two marks.
        const int gained = charge - artifact(art::mystic_tome) - 1;
        if (gained == 1) rt::draw_sprite(spr_sorc_gui_charge, image, h->x, h->y - 20);
        if (gained == 2)
            for (int s : {-4, 4}) rt::draw_sprite(spr_sorc_gui_charge, image, h->x + s, h->y - 20);
        if (gained >= 3) {
            rt::draw_sprite(spr_sorc_gui_charge, image, h->x, h->y - 21);
            for (int s : {-6, 6}) rt::draw_sprite(spr_sorc_gui_charge, image, h->x + s, h->y - 20);
        }
    }
    draw_self();
}

MK_CLASS(sorc_attack, rt::Instance)
