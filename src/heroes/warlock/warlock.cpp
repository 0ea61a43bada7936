/*
 * Fits the shared mage to the warlock by filling in its table of effects, sounds and poses and by
 * overriding its hooks. A cast passes through projectile: ensure_spell puts a charge indicator
 * there, and release_spell gives that indicator its aim and lets go of it, so the indicator itself
 * fires. The idle animation is read from a table of counts, and the spark hooks set up shared
 * particle types just before they burst them. The Retribution is left to a war_ghost, which this
 * code only creates and sets to following.
 */
#include "heroes/warlock/warlock.hpp"

#include "combat/core_link.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/warlock/war_effects.hpp"
#include "heroes/warlock/war_ghost.hpp"
#include "heroes/warlock/war_spells.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <array>

using combat::artifact;

namespace {
const rt::Sound snd_war_tp{"snd_war_tp"}, snd_war_levitate{"snd_war_levitate"},
    snd_war_shield_charge{"snd_war_shield_charge"}, snd_war_shield{"snd_war_shield"}, snd_war_charge{"snd_war_charge"},
    snd_war_attack_release{"snd_war_attack_release"};
const rt::Sprite spr_war_stand{"spr_war_stand"}, spr_war_idle{"spr_war_idle"};

// The idle animation by segments of the count past its start: runs of frames at 6 steps each, and loops that
// alternate two frames every 60 steps and may play again.
struct idle_segment {
    int from, to; // counts, both included
    int frame;    // first frame
    bool loop;
};
// The rows must follow each other without a gap, because a count that no row covers leaves the
// image as it was. The first run lasts 30 steps, so at 6 steps a frame it shows frames 0 to 4, and
// the loop after it takes over at frame 5. The last row has no real end by count; idle_animation
// ends it when the frames run out.
constexpr std::array<idle_segment, 13> idle_segments{{{0, 29, 0, false},
                                                      {30, 629, 5, true},
                                                      {630, 677, 7, false},
                                                      {678, 797, 14, true},
                                                      {798, 851, 16, false},
                                                      {852, 971, 25, true},
                                                      {972, 1013, 27, false},
                                                      {1014, 1133, 33, true},
                                                      {1134, 1163, 35, false},
                                                      {1164, 1283, 39, true},
                                                      {1284, 1319, 41, false},
                                                      {1320, 1559, 46, true},
                                                      {1560, 1 << 30, 48, false}}};
// The warlock's body animations; each cast recovery has two variants that alternate.
const mage_poses warlock_poses{
    .stand = spr_war_stand,
    .stand_up = rt::Sprite{"spr_war_stand_up"},
    .stand_down = rt::Sprite{"spr_war_stand_down"},
    .float_ = rt::Sprite{"spr_war_float"},
    .jump = rt::Sprite{"spr_war_jump"},
    .tp = rt::Sprite{"spr_war_tp"},
    .tp_se1 = rt::Sprite{"spr_war_tp_se1"},
    .shield = rt::Sprite{"spr_war_shield"},
    .move = rt::Sprite{"spr_war_move"},
    .melee = rt::Sprite{"spr_war_melee"},
    .melee_up = rt::Sprite{"spr_war_melee_up"},
    .melee_down = rt::Sprite{"spr_war_melee_down"},
    .charge = rt::Sprite{"spr_war_charge"},
    .charge_move = rt::Sprite{"spr_war_charge_moving"},
    .charge_up = rt::Sprite{"spr_war_charge_up"},
    .charge_down = rt::Sprite{"spr_war_charge_down"},
    .attack1 = rt::Sprite{"spr_war_attack1"},
    .attack2 = rt::Sprite{"spr_war_attack2"},
    .attack_up1 = rt::Sprite{"spr_war_attack_up1"},
    .attack_up2 = rt::Sprite{"spr_war_attack_up2"},
    .attack_down1 = rt::Sprite{"spr_war_attack_down1"},
    .attack_down2 = rt::Sprite{"spr_war_attack_down2"},
};
} // namespace

warlock::warlock() { sprite = spr_war_stand; }

// The effect classes, sounds and poses are filled in before mage::on_create, so they are in place
// when it runs. The numbers set after it replace whatever it chose.
void warlock::on_create()
{
    kind.blink_se = rt::Class::of<war_blink_se>();
    kind.jump_se = rt::Class::of<war_jump_se>();
    kind.move_se = rt::Class::of<war_move_se>();
    kind.decoy = rt::Class::of<war_decoy>();
    kind.familiar = rt::Class::of<war_familiar>();
    kind.levitate_tint = tint::shader_cyan;
    kind.melee_windup = 4;
    kind.melee_reach = 48;
    kind.grounded_in_tp = false;
    kind.snd_tp = snd_war_tp;
    kind.snd_levitate = snd_war_levitate;
    kind.snd_shield_charge = snd_war_shield_charge;
    kind.snd_shield = snd_war_shield;
    kind.snd_charge = snd_war_charge;
    kind.snd_release = snd_war_attack_release;
    poses = warlock_poses;
    mage::on_create();
    // With each bead counting 1, the two together bring the charge time from 70 down to 40.
    attack_charge_time = 70 - 15 * artifact(art::bead_of_focus) - 15 * artifact(art::bead_of_concentration);
    melee_speed1 = 6 - 2 * artifact(art::quicksilver);
    melee_speed2 = 5 - 2 * artifact(art::quicksilver);
    projectile = {};
    ghost_attacks = 0;
    ghost_attacks_max = 24;
}

void warlock::idle_animation()
{
    sprite = spr_war_idle;
    const int c = idle_timer - idle_start;
    for (const idle_segment& s : idle_segments) {
        if (c < s.from || c > s.to) continue;
        if (s.loop) {
            image = s.frame + static_cast<int>(rt::mod(rt::div(c - s.from, 60), 2));
            // On the last count of a loop there is an even chance to play it again. At count 629
            // the image is 5 + (599 / 60) mod 2 = 6, and a repeat puts the timer one before the
            // loop's first count, so an advance of one starts it at frame 5.
            if (c == s.to && rt::irandom(1) == 0) idle_timer = idle_start + s.from - 1;
        } else {
            image = s.frame + rt::div(c - s.from, 6);
            // The number must match the start of the last row. Once that run is out of frames, the
            // timer goes back to count 30, past the opening, and the image is set to 5 at once so
            // that no frame beyond the sprite is shown.
            if (s.from == 1560 && image >= frames_of(sprite)) {
                idle_timer = idle_start + 30;
                image = 5;
            }
        }
        return;
    }
}

// Can be called again during a charge, since a new indicator is made only while projectile is
// empty. It stands on the side away from his facing: at x 100 and facing 1 it starts at 94.
void warlock::ensure_spell()
{
    if (!projectile)
        projectile = rt::create<war_attack_charge>(x - projectile_x_shift * facing(), y, player_effects_layer);
}

void warlock::release_spell()
{
    // The reference can hold any instance, so the class is tested before the cast. Setting
    // attack_dir is what makes the indicator fire.
    if (auto* p = projectile.get(); p && p->is<war_attack_charge>())
        static_cast<war_attack_charge*>(p)->attack_dir = attack_charge_dir;
    // Letting go here lets the next ensure_spell make a fresh indicator.
    projectile = {};
}

void warlock::melee_sparks(double sx, double sy, double above)
{
    const double f = facing();
    pt::war_fire1->set_direction(80, 100, 0, 45);
    for (int i = 0; i < 2; ++i)
        rt::particles_burst(g::se_system2, sx + (8 + rt::irandom(8)) * f, sy + rt::irandom_range(-3, 3), pt::war_fire1,
                            1);
    // The fan is mirrored by facing: with above at 10 its centre is 20 degrees to the right or 160
    // to the left, and it opens 60 degrees to each side.
    const double centre = (f > 0 ? 0 : 180) + 2 * above * f;
    pt::war_melee->set_direction(centre - 60, centre + 60, 0, 5);
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system2);
    fx::burst(e, fx::line(sx, sy, sx + 27 * f, sy), pt::war_melee, 6);
    rt::particle_emitter_destroy(e);
}

void warlock::teleport_trail()
{
    // The particle type is shared with the melee sparks and the fire wave, so its direction is set
    // again before the burst.
    pt::war_fire1->set_direction(80, 100, 0, 45);
    rt::particles_burst(g::se_system2, x + evade_side * 12, y - 10 + rt::irandom(28), pt::war_fire1, 1);
}

void warlock::retribution_driver()
{
    // The spectre is made far outside the room and then switched to following, together with any
    // that already existed.
    rt::create<war_ghost>(-1000, -1000, player_effects_layer);
    rt::each<war_ghost>([](war_ghost& g) { g.state = war_ghost::following; });
}

MK_CLASS(warlock, mage)
