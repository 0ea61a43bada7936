/*
 * Turns a ring of eight spikes, with a ninth at the centre, around a target and moves its radius
 * towards the hero's distance. The control places the spikes and sets their in and active flags;
 * each spike animates itself from those flags and hurts the hero while active. The control reads
 * the first spike as the state of the whole ring, so the flags must be set on all spikes together.
 * The ring grows out with its spikes retracted, then extends them, and they retract again before
 * it folds in.
 */
#include "combat/combat_particles.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/elite_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(elite_spike_control, rt::Instance)
MK_CLASS(elite_spike, rt::Instance)

namespace {
// Appear and loop sprite of each look, and the sparks it sheds: 0 the spike elites' own, 1 the necromancer's
// bone thorns, 2 the large slime's green ones, 3 the fixed rings of the levels, 4 a boss's ring.
struct spike_look {
    rt::Sprite appear, loop;
    rt::PartType* trail; // none: the spike elite's own sparks
};
spike_look look_of(int n)
{
    static const rt::Sprite appear1{"spr_elite_spike_appear1"}, anim1{"spr_elite_spike_anim1"};
    static const rt::Sprite appear2{"spr_elite_spike_appear2"}, anim2{"spr_elite_spike_anim2"};
    static const rt::Sprite appear3{"spr_elite_spike_appear3"}, anim3{"spr_elite_spike_anim3"};
    // The trail is a pointer, so a burst uses the type as it stands at that time, not as it was
    // when this table was built on the first call.
    static const spike_look looks[] = {
        {spr_elite_spike_appear0, spr_elite_spike_anim0, nullptr},
        {appear1, anim1, &pt::elite_spike_trail},
        {appear2, anim2, &pt::elite_spike_trail_green},
        {spr_elite_spike_appear0, spr_elite_spike_anim0, &pt::elite_spike_trail1},
        {appear3, anim3, &pt::elite_spike_trail1},
    };
    // An unknown look is the spike elites' own.
    return looks[n >= 0 && n < 5 ? n : 0];
}
} // namespace

void elite_spike_control::on_create()
{
    spike_angle = spike_angle_start;
    for (int i = 0; i < 9; ++i) {
        auto* s = rt::create<elite_spike>(x, y, layer());
        s->visible = false;
        spike[static_cast<std::size_t>(i)].spike = s;
        spike[static_cast<std::size_t>(i)].curve_sign = i % 2 == 0 ? -1 : 1;
    }
    set_depth(depth() + 1);
}

void elite_spike_control::on_user(int n)
{
    if (n != apply_sprite_set_op) return;
    for (slot& s : spike)
        if (elite_spike* e = s.spike.get()) {
            // The number and the sprite change together, because retracted() and the spike's own
            // step compare the sprite with the look of this number.
            e->spike_sprite_n = spike_sprite_n;
            e->sprite = look_of(spike_sprite_n).appear;
            e->image = 0;
        }
}

// Clearing active does not reset the picture: a spike on its loop sprite then retracts over its
// own steps.
void elite_spike_control::set_active(bool on)
{
    for (slot& s : spike)
        if (elite_spike* e = s.spike.get()) e->active = on, e->in = false;
}

void elite_spike_control::place_ring(double radius, bool curved)
{
    for (int i = 0; i < 8; ++i) {
        elite_spike* e = spike[static_cast<std::size_t>(i)].spike.get();
        if (!e) continue;
        const double a = spike_angle + spike_angle_change * i;
        // With radius 60, spike_curve 1 and 45 degrees between spikes, a turn starts with even
        // spikes at 60 + 22.5 = 82.5 and odd ones at 37.5, and ends with the two swapped.
        const double r = curved ? radius + spike_curve * spike[static_cast<std::size_t>(i)].curve_sign *
                                               (spike_angle - spike_angle_start - 22.5)
                                : radius;
        e->x = rt::round(x + r * rt::dcos(a));
        e->y = rt::round(y - r * rt::dsin(a));
    }
    if (elite_spike* c = spike[8].spike.get()) c->x = x, c->y = y;
}

bool elite_spike_control::target_gone()
{
    if (target.get()) return false;
    elite_spike* first = spike[0].spike.get();
    if (first && first->active) set_active(false);
    // The control lives on until the first spike has retracted, then takes the spikes with it. A
    // missing first spike ends the ring at once.
    if (!first || first->retracted()) {
        for (slot& s : spike) s.spike.destroy();
        destroy();
    }
    return true;
}

bool elite_spike_control::turn_and_grow(const rt::Instance& t)
{
    x = t.x, y = t.y;
    spike_angle += spike_rot_speed;
    // At 45 degrees between spikes, each has by now come to about the place where the next one
    // started, in angle and in radius, so the ring looks the same after the jump back.
    if (spike_angle >= spike_angle_start + spike_angle_change) spike_angle = spike_angle_start;
    const elite_spike* first = spike[0].spike.get();
    // True is returned only while the ring still grows; on_step then places it uncurved and leaves
    // extending the spikes for later.
    if (!first || spike_distance_current >= spike_distance || first->in || first->active) return false;
    for (slot& s : spike)
        if (elite_spike* e = s.spike.get()) e->visible = true;
    spike_distance_current += spike_distance_speed;
    return true;
}

void elite_spike_control::on_step()
{
    if (g::monster_pause || target_gone()) return;
    elite_spike* first = spike[0].spike.get();
    rt::Instance* t = target.get();
    if (!first) return;
    if (t->x < 0) { // held by a beast: fold in
        if (first->active) {
            spike_distance = spike_distance_default;
            set_active(false);
            // Rounds down to a multiple of 20: 75 becomes 60.
            spike_distance_current = 20 * std::floor(spike_distance_current / 20);
        } else if (first->retracted() && first->visible) {
            place_ring(spike_distance_current, false);
            spike_distance_current -= spike_distance_speed * spike_shrink_mod;
            // At 0 the spikes are hidden, which also ends this branch; when the target returns,
            // the ring grows from 0 again.
            if (spike_distance_current <= 0) {
                spike_distance_current = 0;
                spike_angle = spike_angle_start;
                for (slot& s : spike)
                    if (elite_spike* e = s.spike.get()) e->x = x, e->y = y, e->visible = false;
            }
        }
        return;
    }
    if (turn_and_grow(*t)) {
        place_ring(spike_distance_current, false);
        return;
    }
    if (rt::Instance* h = combat::hero()) {
        // The radius moves by at most spike_distance_delta a step towards this distance, and min
        // and max below stop it from overshooting.
        const double want = std::clamp(rt::point_distance(x, y, h->x, h->y), spike_distance_min, spike_distance_max);
        if (spike_distance < want)
            spike_distance = std::min(want, spike_distance + spike_distance_delta);
        else if (spike_distance > want)
            spike_distance = std::max(want, spike_distance - spike_distance_delta);
    }
    if (first->retracted() && !first->in && !first->active)
        for (slot& s : spike)
            if (elite_spike* e = s.spike.get()) e->in = true;
    // Kept equal to the live radius, so that folding in starts from where the ring stands.
    spike_distance_current = spike_distance;
    place_ring(spike_distance, true);
}

void elite_spike::on_create()
{
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
}

// The loop sprite has a picture 0 as well, so the sprite must be checked too.
bool elite_spike::retracted() const { return !active && !in && image == 0 && sprite == look_of(spike_sprite_n).appear; }

void elite_spike::on_step()
{
    if (g::monster_pause) return;
    const spike_look look = look_of(spike_sprite_n);
    frame += 1;
    if (in) {
        sprite = look.appear;
        image = frame / frame_speed;
        // The last picture is counted on the appear sprite, so the change to the loop sprite must
        // come after the test.
        if (image >= frame_count() - 1) in = false, active = true, sprite = look.loop, frame = 0;
    } else if (active) {
        image = frame / frame_speed;
        if (rt::one_in(8))
            rt::particles_burst(g::se_system1, x + rt::random_range(-6, 6), y + rt::random_range(-6, 6),
                                look.trail ? *look.trail : combat::types().elite_spike_trail, 1);
        if (rt::Instance* h = combat::hero(); h && visible && overlaps(*h)) combat::hurt_hero(*h);
    } else if (sprite == look.loop || out) {
        // Retract: the appear animation backward to its first frame.
        if (!out)
            out = true, sprite = look.appear, frame = 0, image = frame_count() - 1;
        else if (frame % frame_speed == 0 && image > 0)
            image -= 1;
        // At picture 0 of the appear sprite retracted() turns true, which the control waits for
        // before it shrinks or removes the ring.
        if (image <= 0) out = false, image = 0;
    }
}

void elite_spike::on_destroy() { rt::particles_burst(g::se_system1, x, y, combat::types().elite_spike_particle, 6); }

void elite_spike::on_clean_up() { rt::particle_emitter_destroy(emitter); }
