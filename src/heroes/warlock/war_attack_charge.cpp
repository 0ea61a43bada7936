// The warlock's charge indicator: the flame at his hand that fires his cast, one spirit, the wave or the fan.
#include "heroes/warlock/war_spells.hpp"

#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

using combat::artifact;

namespace {
const rt::Sprite spr_war_spirit1_h{"spr_war_spirit1_h"}, spr_war_spirit1_v{"spr_war_spirit1_v"},
    spr_war_spirit2_h{"spr_war_spirit2_h"}, spr_war_spirit2_v{"spr_war_spirit2_v"},
    spr_war_spirit4_h{"spr_war_spirit4_h"}, spr_war_spirit4_v{"spr_war_spirit4_v"},
    spr_war_spirit3_charge{"spr_war_spirit3_charge"}, spr_war_gui_charge{"spr_war_gui_charge"};
const rt::Sound snd_war_shwoomp1{"snd_war_shwoomp1"}, snd_war_hit{"snd_war_hit"};
const rt::Falloff near_far{120, 400, 1};
warlock* him() { return rt::first<warlock>(); }

/// The fan's base course and the start of its fire, by aim.
double fan_base(int code)
{
    using enum aim::Stance;
    // The last value, 230, answers for -down and for whatever code matches none of the tests
    // before it.
    return code == side ? 0 : code == -side ? 180 : code == up ? 50 : code == -up ? 130 : code == down ? 310 : 230;
}
double fan_fire(int code)
{
    using enum aim::Stance;
    // These are the starts of a 120-degree arc that fire() centres on the aim: for a level shot to
    // the right, 300 to 420 spans 60 degrees on either side of 0.
    return code == side ? 300 : code == -side ? 120 : code == up ? 0 : code == -up ? 60 : code == down ? 240 : 180;
}

} // namespace

// Tests the four corner pixels of the box and returns 0 to 4. The right and bottom edges lie just
// outside the box, hence the minus 1 there.
int corners_in_wall(const rt::Instance& i)
{
    rt::Box b = i.box();
    int n = 0;
    for (auto [cx, cy] :
         {std::pair{b.left, b.top}, {b.right - 1, b.top}, {b.left, b.bottom - 1}, {b.right - 1, b.bottom - 1}})
        if (rt::collision_point<wall>(cx, cy)) ++n;
    return n;
}

// ---- The charge indicator

war_attack_charge::war_attack_charge() { sprite = spr_war_spirit1_h; }

void war_attack_charge::setup(rt::ClassSetup& c) { c.collides<&war_attack_charge::touch_shatter>(); }

// Position, charge and sprite are refreshed before the trigger is tested, because fire() passes
// them on to what it creates.
void war_attack_charge::on_step()
{
    warlock* h = him();
    if (!h) {
        destroy();
        return;
    }
    xscale = h->facing();
    x = h->x - x_shift * h->facing();
    y = h->y;
    charge = h->spell_level + 1;
    switch (charge) {
    case 1: sprite = spr_war_spirit1_h; break;
    case 2: sprite = spr_war_spirit2_h; break;
    case 3:
    case 5:
    case 6: sprite = spr_war_spirit4_h; break;
    case 4: sprite = spr_war_spirit3_charge; break;
    default: break;
    }
    // The direction is taken up only once the hero has stopped attacking, and a nonzero attack_dir
    // is kept. While it stays 0 the flame goes on following him; otherwise it fires once and is
    // gone.
    if (!h->attacking && attack_dir == 0) attack_dir = h->attack_charge_dir;
    if (attack_dir == 0) return;
    fire();
    destroy();
}

void war_attack_charge::fire()
{
    const double side = rt::sign(attack_dir);
    if (charge == 4) {
        auto* w = rt::create<war_charged_attack>(x, y, layer());
        if (!w) return;
        w->xscale = xscale;
        const int a = aim::stance(attack_dir);
        // A level wave loses its vertical speed and runs half as fast again; an upward one has it
        // negated because y grows downward. The sign of attack_dir then mirrors the horizontal
        // speed.
        if (a == aim::side) w->y_speed = 0, w->x_speed *= 1.5;
        if (a == aim::up) w->y_speed = -w->y_speed;
        w->x_speed *= side;
        return;
    }
    if (charge < 4) {
        auto* s = rt::create<war_attack>(x, y, layer());
        if (!s) return;
        s->sprite = sprite, s->xscale = xscale, s->charge = charge, s->attack_dir = attack_dir;
        return;
    }
    rt::play_sound_at(snd_war_shwoomp1, x, y, near_far);
    // With rt::div dropping the fraction, charge 5 puts 16 degrees between spirits and charge 6
    // puts 14.
    const double spacing = 16 - 2 * rt::div(charge, 6);
    const double base = fan_base(attack_dir);
    for (int i = 0; i <= charge; ++i) {
        auto* s = rt::create<war_attack>(x + rt::irandom_range(-4, 4), y + 2 * (i - 3), layer());
        if (s) {
            s->sprite = sprite, s->xscale = xscale, s->charge = charge;
            // At charge 5 and base 0 the offset starts at 0.5 * 4 * 16 = 32, so i = 0 flies at 32
            // degrees, i = 1 at 16 and i = 2 at 0.
            s->my_dir = rt::wrap_degrees(base + 0.5 * (charge - 1) * spacing - i * spacing);
        }
        const double from = fan_fire(attack_dir);
        pt::war_fire3->set_direction(from, from + 120, 0, 15);
        rt::particles_burst(g::se_system2, x, y, pt::war_fire3, 24);
    }
}

void war_attack_charge::on_draw()
{
    warlock* h = him();
    if (h && charge > 1) {
        // The artifact's value is taken off first: at charge 3 a value of 1 leaves 2, which draws
        // one pip instead of two. Results other than 2, 3 and 4 draw none.
        const int pips = charge - artifact(art::mystic_tome);
        if (pips == 2) rt::draw_sprite(spr_war_gui_charge, image, h->x, h->y - 22);
        if (pips == 3)
            for (int s : {-4, 4}) rt::draw_sprite(spr_war_gui_charge, image, h->x + s, h->y - 22);
        if (pips == 4) {
            rt::draw_sprite(spr_war_gui_charge, image, h->x, h->y - 23);
            for (int s : {-6, 6}) rt::draw_sprite(spr_war_gui_charge, image, h->x + s, h->y - 22);
        }
    }
    draw_self();
}

MK_CLASS(war_attack_charge, rt::Instance)
