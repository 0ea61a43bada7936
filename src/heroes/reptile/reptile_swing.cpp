// The reptile's claw: a plain swing hurts in a box that grows with the direction; a Wrath swing sets what it
// hits on fire.
#include "combat/core_link.hpp"
#include "heroes/reptile/reptile.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"

#include "effects/particles/player_types.hpp"

using combat::artifact;

namespace {
// A function, so the sound is looked up when called and not while the table is built.
rt::Sound snd_charged_shot() { return rt::Sound::find("snd_charged_shot"); }
} // namespace

const swing_row& reptile_swing::row() const
{
    // Built on the first call and shared by all swings. The particle entries are addresses, so
    // they follow the handles if those are set later.
    static const swing_row r{
        .wrath_sound = snd_charged_shot,
        .wrath_side = rt::Sprite{"spr_reptile_attack_se1_power"},
        .wrath_diagonal = rt::Sprite{"spr_reptile_attack_se2_power"},
        .plain_side = rt::Sprite{"spr_reptile_attack_se1"},
        .plain_diagonal_first = rt::Sprite{"spr_reptile_attack_se2"},
        .plain_diagonal_second = rt::Sprite{"spr_reptile_attack_se3"},
        .burst = &pt::empower_burst,
        .trail = &pt::empower_trail,
        .burst_count = 50,
        .trail_count = 30,
        .burst_wiggle = 5,
        .burst_exact_angle = false,
        .side_speed = 2,
        .diagonal_speed = 2,
        .diagonal_rise = 2,
    };
    return r;
}

rt::Instance* reptile_swing::make_hitbox()
{
    const double fx = f();
    const int c = code();
    if (empower) {
        // Columns: side, up, down.
        const double sx[] = {6, 3, 3}, sy[] = {3, 6, 6}, ox[] = {-2, -9, -9}, oy[] = {-24, -66, -6};
        // Code 1 takes the side column, 4 the up column and anything else the down column.
        const int i = c == 1 ? 0 : c == 4 ? 1 : 2;
        auto* box = rt::create<charged_hitbox>(x + ox[i] * fx, y + oy[i], layer());
        if (!box) return nullptr;
        box->xscale = sx[i] * fx;
        box->yscale = sy[i];
        // 3, or 4 where fire_claws counts as 1. Status 1 is what makes this hit burn.
        box->damage = 3 + artifact(combat::fire_claws);
        box->status = 1;
        box->timers[0] = 4;
        return box;
    }
    // Same columns as above, with smaller boxes: the side one is 2.5 by 2 against 6 by 3 for a
    // Wrath swing.
    const double sx[] = {2.5, 2, 2}, sy[] = {2, 2.5, 2.5}, ox[] = {-2, -9, -9}, oy[] = {-16, -34, -6};
    const int i = c == 1 ? 0 : c == 4 ? 1 : 2;
    auto* box = rt::create<melee_hitbox>(x + ox[i] * fx, y + oy[i], layer());
    if (!box) return nullptr;
    box->xscale = sx[i] * fx;
    box->yscale = sy[i];
    // Ranges from 1 to 2.5 when tiger_claw counts as 1: 1 for the claw, 1 for the artifact and 0.5
    // for an even swing. The same artifact lengthens attack_cd in reptile::on_create.
    box->damage = 1 + artifact(art::tiger_claw) + (attack_even ? 0.5 : 0);
    box->status = 0;
    box->beast = rt::Class::of<reptile>();
    // 4 steps, or 6 when long_claws counts as 1.
    box->timers[0] = static_cast<int>(4 + 2 * artifact(combat::long_claws));
    return box;
}
