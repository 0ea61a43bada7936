/*
 * Fits the shared mage to this hero and links her to her spells. on_create fills kind with her
 * effects, sounds and figures, and the spell methods work through lightning_bolt, a handle that
 * holds a bolt or the chain that replaced it. Releasing a spell gives it a direction and lets go
 * of the handle; the spell then launches itself. The idle animation and its toy steer each other
 * through idle_timer.
 */
#include "heroes/sorceress/sorceress.hpp"

#include "combat/core_link.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/sorceress/sorc_bolt.hpp"
#include "heroes/sorceress/sorc_effects.hpp"
#include "heroes/sorceress/sorc_thunderstorm.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

using combat::artifact;

namespace {
const rt::Sound snd_sorc_tp{"snd_sorc_tp"}, snd_sorc_levitate{"snd_sorc_levitate"},
    snd_sorc_shield_charge{"snd_sorc_shield_charge"}, snd_sorc_shield{"snd_sorc_shield"},
    snd_sorc_charge{"snd_sorc_charge"}, snd_sorc_attack_release{"snd_sorc_attack_release"};
const rt::Sprite spr_sorc_stand{"spr_sorc_stand"};
const rt::Sprite spr_sorc_idle0{"spr_sorc_idle0"}, spr_sorc_idle1{"spr_sorc_idle1"}, spr_sorc_idle2{"spr_sorc_idle2"},
    spr_sorc_idle21{"spr_sorc_idle21"}, spr_sorc_idle3{"spr_sorc_idle3"}, spr_sorc_tetris{"spr_sorc_tetris"};
// The idle counter past the start, by segment of the idle animation.
enum Idle { waking = 0, resting = 18, rest_end = 737, sitting = 738, sit_end = 1937, playing = 1938 };
} // namespace

sorceress::sorceress() { sprite = spr_sorc_stand; }

void sorceress::on_create()
{
    kind.blink_se = rt::Class::of<sorc_blink_se>();
    kind.jump_se = rt::Class::of<sorc_jump_se>();
    kind.move_se = rt::Class::of<sorc_move_se>();
    kind.decoy = rt::Class::of<sorc_decoy>();
    kind.familiar = rt::Class::of<sorc_familiar>();
    kind.levitate_tint = tint::shader_magenta;
    kind.melee_windup = 3;
    kind.melee_reach = 48 + 10 * artifact(art::jackknife);
    kind.grounded_in_tp = true;
    kind.snd_tp = snd_sorc_tp;
    kind.snd_levitate = snd_sorc_levitate;
    kind.snd_shield_charge = snd_sorc_shield_charge;
    kind.snd_shield = snd_sorc_shield;
    kind.snd_charge = snd_sorc_charge;
    kind.snd_release = snd_sorc_attack_release;
    poses.find("spr_sorc_", "charge_move");
    // kind is filled above so that it is ready when the base runs; the values below are set
    // afterwards so that they stay.
    mage::on_create();
    // Each bead takes 12 off the 60, so one of both leaves 36.
    attack_charge_time = 60 - 12 * artifact(art::bead_of_focus) - 12 * artifact(art::bead_of_concentration);
    melee_speed1 = 7 - 2 * artifact(art::quicksilver);
    lightning_bolt = {};
    thundercloud = 0;
    thundercloud_max = 15;
    ult_damage = 2.5;
}

void sorceress::reset_own()
{
    lightning_bolt = {};
    thundercloud = 0;
}

void sorceress::idle_animation()
{
    int c = idle_timer - idle_start;
    const double stand_frame = rt::div(stand_timer, idle_cycle_speed);
    if (c < resting) {
        sprite = spr_sorc_idle0, image = rt::div(c, 6);
    } else if (c < sitting) {
        sprite = spr_sorc_idle1, image = stand_frame;
        // The counter must pass through this exact value. Half the time it is moved to 1937, so
        // the next count is 1938, which skips sitting and starts the game with its toy.
        if (c == rest_end && rt::irandom(1) == 0) {
            idle_timer = idle_start + sit_end;
            if (auto* t = rt::create<sorc_tetris>(x + 8 * facing(), y - 6, player_effects_layer)) t->xscale = facing();
        }
    } else if (c < playing) {
        sprite = facing() > 0 ? spr_sorc_idle2 : spr_sorc_idle21, image = stand_frame;
        // Moved to one before resting, so the next count begins the resting part again and the
        // waking frames are not repeated.
        if (c == sit_end) idle_timer = idle_start + resting - 1;
    } else {
        sprite = spr_sorc_idle3, image = stand_frame;
    }
}

void sorceress::ensure_spell()
{
    // A held chain also fills this handle, so no second spell is made beside it.
    if (!lightning_bolt) {
        auto* b = rt::create<sorc_attack>(x, y, player_effects_layer);
        lightning_bolt = b;
    }
}

void sorceress::spell_full_charge()
{
    // The chain is left out because it works out its own figures from spell_level.
    if (auto* b = lightning_bolt.get(); b && b->is<sorc_attack>())
        static_cast<sorc_attack*>(b)->charge = 1 + spell_level;
}

void sorceress::release_spell()
{
    if (rt::Instance* b = lightning_bolt.get()) {
        // The type is tested before the cast, as the handle may hold either spell. The nonzero
        // direction is what the spell's follow timer waits for.
        if (b->is<sorc_attack>()) static_cast<sorc_attack*>(b)->attack_dir = attack_dir;
        if (b->is<sorc_attack_empowered>()) static_cast<sorc_attack_empowered*>(b)->attack_dir = attack_dir;
    }
    // Letting go allows ensure_spell to make the next spell while this one is still in flight.
    lightning_bolt = {};
}

void sorceress::melee_sparks(double sx, double sy, double above)
{
    const double f = facing();
    for (int i = 0; i < 2; ++i)
        sorc_spark_at(sx + (8 + rt::irandom(8)) * f, sy + rt::irandom_range(-3, 3), depth() - 1);
    // Mirrored by facing: with above at 10 the centre is 20 degrees to the right and 160 to the
    // left, so the spray tilts up on both sides.
    const double centre = (f > 0 ? 0 : 180) + 2 * above * f;
    pt::sorc_melee->set_direction(centre - 60, centre + 60, 0, 30);
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system2);
    fx::burst(e, fx::line(sx, sy, sx + 27 * f, sy), pt::sorc_melee, 15);
    // The emitter can go at once, because particles already burst belong to the system and live
    // on.
    rt::particle_emitter_destroy(e);
}

void sorceress::teleport_trail() { sorc_spark_at(x + evade_side * 12, y - 10 + rt::irandom(28), depth() - 1); }

// The strike count is not refilled here, so a driver made this way carries on with the strikes
// that are left.
void sorceress::retribution_driver() { rt::create<sorc_ult_control>(x, y, player_effects_layer); }

MK_CLASS(sorceress, mage)

// ---- The idle toy

sorc_tetris::sorc_tetris() { sprite = spr_sorc_tetris; }

void sorc_tetris::on_create() { image_speed = per_step(sprite, 0.125); }

void sorc_tetris::on_step()
{
    player* h = the_hero();
    // When the idle count falls back below its start, she is no longer idle and the toy goes.
    if (!h || h->idle_timer < h->idle_start) destroy();
}

void sorc_tetris::on_animation_end()
{
    player* h = the_hero();
    // Half the time the game ends and the counter returns to resting; otherwise the toy goes on
    // from frame 10, without its opening frames.
    if (h && rt::irandom(1) == 0) {
        h->idle_timer = h->idle_start + resting;
        destroy();
        return;
    }
    image = 10;
}

MK_CLASS(sorc_tetris, rt::Instance)
