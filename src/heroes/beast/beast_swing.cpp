/*
 * Plays one claw swing from a hidden start to its own removal. Creation sets two timers, one that
 * reveals the slash and a later one that makes the hit box; an empowered swing adds a third for
 * its sparks. While the animation is between its first and last frame, on_step glides the slash
 * and carries the hit box and the spark emitter along. The end of the animation destroys the
 * swing, and the emitter goes with it.
 */
#include "heroes/beast/beast_swing.hpp"

#include "combat/core_link.hpp"
#include "effects/burst.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(beast_swing, rt::Instance)

namespace {
rt::Sound no_sound() { return {}; }
rt::PartType no_type;
} // namespace

const swing_row& beast_swing::row() const
{
    // Stands in for a kind without a row: zero speeds and empty sprites, but a callable sound and
    // real particle types, so no pointer in it is null.
    static const swing_row none{no_sound, {}, {}, {}, {}, {}, &no_type, &no_type, 0, 0, 0, false, 0, 0, 0};
    return none;
}

// Plain swings show after 2 steps and strike after 4, empowered ones after 6 and 8. The direction
// is first read by those timers, which leaves the creator time to set it after creation.
void beast_swing::on_create()
{
    const beast_hero* hero = beast_in_play();
    empower = hero && hero->empower > 0 ? 1 : 0;
    visible = false;
    image = 0;
    image_speed = 0;
    timers[show] = 2 + 4 * empower;
    timers[strike] = 4 + 4 * empower;
}

void beast_swing::on_timer(int n)
{
    switch (n) {
    case show: show_swing(); break;
    case strike: hitbox = make_hitbox(); break;
    case burst: burst_sparks(); break;
    default: break;
    }
}

// The mirror is set first because f() reads it. The x and y extents measure the spark area from
// the origin: facing right, a side swing reaches 10 px back and 26 ahead, and facing left the two
// swap. Code 4 is the upward diagonal, code 7 the downward one.
void beast_swing::show_swing()
{
    xscale = rt::sign(attack_dir) < 0 ? -1 : 1;
    const swing_row& r = row();
    const bool right = f() > 0;
    if (empower) {
        x += (code() == 1 ? 8 : 16) * f();
        rt::play_sound_at(r.wrath_sound(), x, y, {120, 400, 1}, {.priority = 40});
        if (code() == 1) {
            sprite = r.wrath_side;
            x_min = right ? 10 : 26, x_max = right ? 26 : 10, y_min = y_max = 16;
        } else {
            sprite = r.wrath_diagonal;
            x_min = right ? 12 : 20, x_max = right ? 20 : 12;
            if (code() == 4)
                yscale = -1, y_min = 28, y_max = 12;
            else
                y_min = 12, y_max = 28;
        }
        timers[burst] = 1;
    } else {
        if (const beast_hero* hero = beast_in_play()) set_depth(hero->depth() + 1);
        // Alternate claws differ by a vertical flip on the side swing, and by a second sprite on
        // the diagonals, where the flip already means upward.
        if (code() == 1) {
            sprite = r.plain_side;
            if (attack_even) yscale = -1;
        } else {
            sprite = attack_even ? r.plain_diagonal_second : r.plain_diagonal_first;
            yscale = code() == 4 ? -1 : 1;
        }
    }
    visible = true;
    image_speed = 0.5;
}

void beast_swing::emitter_region() { fx::aim(empower_se, fx::rectangle(x - x_min, y - y_min, x + x_max, y + y_max)); }

void beast_swing::burst_sparks()
{
    const swing_row& r = row();
    empower_se = rt::particle_emitter_create(g::se_system2);
    emitter_region();
    // Direction ranges of the codes 1, -1, 4, -4, 7, -7.
    double lo = -10, hi = 40, exact = 0;
    switch (attack_dir) {
    case -1: lo = 140, hi = 190, exact = 180; break;
    case 4: lo = 45, hi = 105, exact = 45; break;
    case -4: lo = 75, hi = 135, exact = 135; break;
    case 7: lo = 255, hi = 315, exact = 315; break;
    case -7: lo = 225, hi = 285, exact = 225; break;
    default: break;
    }
    // The particle type lives outside the swing, so its direction is set anew right before the
    // burst.
    if (r.burst_exact_angle)
        (*r.burst)->set_direction(exact, exact, 0, r.burst_wiggle);
    else
        (*r.burst)->set_direction(lo, hi, 0, r.burst_wiggle);
    rt::particle_emitter_burst(empower_se, *r.burst, r.burst_count);
}

void beast_swing::on_step()
{
    if (!visible) return;
    const int last = frame_count() - 1;
    if (image <= 0 || image >= last) return;
    const swing_row& r = row();
    const double reach = combat::artifact(art::jackknife);
    double dx, dy = 0;
    if (code() == 1) {
        dx = (r.side_speed + 2 * empower + 3 * reach) * f();
    } else {
        // Gives 1 for code 4 and -1 for code 7, so the first moves up and the second down.
        // Empowering doubles the base rise.
        const double s = rt::sign(5 - code());
        dx = (r.diagonal_speed + reach + empower) * f();
        dy = -(r.diagonal_rise + 2 * reach + r.diagonal_rise * empower) * s;
    }
    x += dx;
    y += dy;
    // The reference is empty until the strike timer has made the box, and after the box is gone.
    if (rt::Instance* box = hitbox.get()) box->x += dx, box->y += dy;
    if (empower && rt::particle_emitter_exists(empower_se)) {
        emitter_region();
        rt::particle_emitter_burst(empower_se, *r.trail, r.trail_count);
    }
}
