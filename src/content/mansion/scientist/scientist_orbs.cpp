// The orbs: cast in pairs, they drift out, close in on the centre line and merge when they meet. Green and red
// make the homing cluster, two greens the green cluster, two reds the red cluster of the end.
#include "content/mansion/scientist/scientist_shots.hpp"

#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(scientist_orb, rt::Instance)
MK_CLASS(scientist_orb_green, scientist_orb)
MK_CLASS(scientist_orb_red, scientist_orb)

namespace mansion {

double centre_line() { return rt::view().x + 192; }
double cluster_column_x(int c) { return rt::view().x + 32 + 32 * c; }

} // namespace mansion

namespace {
constexpr int grow_every = 15;
constexpr int green_set = 3, red_set = 1;

void wave_at(const scientist_orb& o) { create_circle_wave(o.x, o.y, o.green() ? green_set : red_set, 4, 4, 20); }
} // namespace

void scientist_orb::setup(rt::ClassSetup& c) { c.collides<&scientist_orb::touch_orb>(); }

bool scientist_orb::green() const { return is<scientist_orb_green>(); }

void scientist_orb::on_create()
{
    centre = mansion::centre_line();
    speed = -0.8;
    speed_step = 0.02;
    speed_max = x < centre ? 0.75 : 1;
    v_speed = -0.5;
    xscale = yscale = 0.6;
    side = static_cast<int>(rt::sign(centre - x));
    float_x = x, float_y = y;
    image_speed = 0;
    timers[grow] = grow_every;
    se = rt::particle_emitter_create(g::se_system1);
}

void scientist_orb_green::on_create()
{
    scientist_orb::on_create();
    trail = pt::cluster_green_trail;
}

void scientist_orb_red::on_create()
{
    scientist_orb::on_create();
    trail = pt::cluster_red_trail;
}

scientist_orb_green::scientist_orb_green() { sprite = spr_scientist_orb_green; }
scientist_orb_red::scientist_orb_red() { sprite = spr_scientist_orb_red; }

void scientist_orb::on_step()
{
    if (g::monster_pause) return;
    image += 0.25;
    // It moves until it stands 4 px short of the centre line on its own side.
    if (side != 0 && side == rt::sign(centre - 4 * side - float_x)) {
        float_x += side * speed;
        float_y += v_speed;
        x = rt::round(float_x);
        y = rt::round(float_y);
        if (trail) mansion::trail(se, x, y, 4, trail, 3);
    }
    speed = std::min(speed + speed_step, speed_max);
}

void scientist_orb::on_timer(int n)
{
    if (n == grow) mansion::swell(*this, grow, grow_every);
}

void scientist_orb::touch_orb(scientist_orb& other)
{
    if (!exists() || !other.exists() || &other == this) return;
    // One orb of the pair acts: the green one of a mixed pair, else the left one.
    const bool acting = green() != other.green() ? green() : (x < other.x || (x == other.x && id() < other.id()));
    if (!acting) return;
    const double mx = rt::round((x + other.x) / 2);
    const rt::Layer at = layer();
    wave_at(*this);
    wave_at(other);
    if (green() != other.green())
        rt::create<scientist_cluster_homing>(mx, y, at);
    else if (green())
        rt::create<scientist_cluster_green>(mx, y, at);
    else
        rt::create<scientist_cluster_red>(mx, y, at);
    if (!rt::is_playing(snd_scientist_combine)) rt::play_sound(snd_scientist_combine, {.priority = 30});
    other.destroy();
    destroy();
}

void scientist_orb::on_clean_up() { rt::particle_emitter_destroy(se); }
