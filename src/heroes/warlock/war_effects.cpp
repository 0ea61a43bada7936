/*
 * Sets up the warlock's versions of the mage's one-shot effects, decoy and familiar, mostly by
 * giving each its own sprite. The decoy names war_attack_hit_se as its explosion class, and that
 * effect scatters a single round of fire shortly after it is created.
 */
#include "heroes/warlock/war_effects.hpp"

#include "core/particle_systems.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/mage/mage.hpp"
#include "runtime/random.hpp"

namespace {
const rt::Sprite spr_war_attack_hit_se{"spr_war_attack_hit_se"}, spr_war_blink_se{"spr_war_blink_se"},
    spr_war_jump_se{"spr_war_jump_se"}, spr_war_move_se{"spr_war_move_se"}, spr_war_decoy{"spr_war_decoy"},
    spr_war_familiar1{"spr_war_familiar1"};
const rt::Sound snd_war_blast{"snd_war_blast"};
} // namespace

war_attack_hit_se::war_attack_hit_se() { sprite = spr_war_attack_hit_se; }
void war_attack_hit_se::on_create()
{
    image_speed = 0.5;
    // on_timer does not set this again, so the fire comes once, 5 ticks in.
    timers[0] = 5;
}
void war_attack_hit_se::on_timer(int)
{
    pt::war_fire1->set_direction(0, 359, 0, 45);
    rt::Box b = box();
    for (int i = 0; i < 6; ++i)
        rt::particles_burst(g::se_system2, rt::irandom_range(b.left, b.right - 1),
                            rt::irandom_range(b.top, b.bottom - 1), pt::war_fire1, 1);
}

war_blink_se::war_blink_se() { sprite = spr_war_blink_se; }
war_jump_se::war_jump_se() { sprite = spr_war_jump_se; }
war_move_se::war_move_se() { sprite = spr_war_move_se; }

war_decoy::war_decoy() { sprite = spr_war_decoy; }
void war_decoy::on_create()
{
    // The base runs first so that the explosion class and sound set here are the ones that remain.
    mage_decoy::on_create();
    explosion = rt::Class::of<war_attack_hit_se>();
    sound = snd_war_blast;
}

war_familiar::war_familiar() { sprite = spr_war_familiar1; }

MK_CLASS(war_attack_hit_se, mage_effect_once)
MK_CLASS(war_blink_se, mage_effect_once)
MK_CLASS(war_jump_se, mage_effect_once)
MK_CLASS(war_move_se, mage_effect_once)
MK_CLASS(war_decoy, mage_decoy)
MK_CLASS(war_familiar, mage_familiar)
