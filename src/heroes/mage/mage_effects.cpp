/*
 * Runs the objects a mage leaves about the field, which look up the hero for themselves and
 * otherwise live on their own. The decoy's timers and contacts all lead to explode(), which makes
 * the blast and removes the decoy. The familiar trails the place where the hero stood a step
 * earlier and picks its sprite from the hero's mana and attack state. The shield flashes work
 * about the hero and remove themselves, so their creator need not keep track of them.
 */
#include "heroes/mage/mage_effects.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hazards.hpp"
#include "combat/hitboxes.hpp"
#include "combat/monster.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/mage/mage.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

namespace {
const rt::Sprite spr_mage_double_shield{"spr_mage_double_shield"};
const rt::Sound snd_sorc_attack2{"snd_sorc_attack2"};
const rt::Falloff near_far{120, 400, 1};
} // namespace

// ---- Decoy

void mage_decoy::setup(rt::ClassSetup& c)
{
    // A hazard sets the decoy off at once, while breakables and monsters have to burn down the
    // fuse first.
    c.collides<&mage_decoy::touch_hazard>();
    c.collides<&mage_decoy::touch_breakable>();
    c.collides<&mage_decoy::touch_monster>();
}

void mage_decoy::on_create()
{
    // The base runs first because the pose, timers and hp set below must replace the values it
    // leaves.
    player::on_create();
    image = 5;
    image_speed = 0;
    if (player* h = the_hero(); h && h != this) xscale = h->facing();
    image_wiggle = false;
    timers[bob] = 30;
    timers[fuse_out] = 180;
    fuse = 0;
    fuse_lenght = 15;
    player_emitter = {};
    hp = 1;
}

void mage_decoy::on_timer(int n)
{
    switch (n) {
    // The bob moves one pixel down for 4 steps, then one pixel up for 15 steps or more.
    // image_wiggle remembers which half is due, so the moves cancel out and the decoy does not
    // drift.
    case bob:
        if (image_wiggle) {
            y -= 1;
            image_wiggle = false;
            timers[bob] = 15 + rt::irandom(15);
        } else {
            y += 1;
            image_wiggle = true;
            timers[bob] = 4;
        }
        break;
    case fuse_out: explode(); break;
    case fuse_reset: fuse = 0; break;
    default: break;
    }
}

void mage_decoy::touch_breakable(breakable&)
{
    // Contact pushes the reset two steps away, so the count lasts while touching goes on and falls
    // to 0 after a gap. touch_monster feeds the same fuse: with fuse_lenght at 15, the fifteenth
    // call from either handler bursts it.
    timers[fuse_reset] = 2;
    if (++fuse >= fuse_lenght) explode();
}

void mage_decoy::touch_monster(monster&)
{
    timers[fuse_reset] = 2;
    if (++fuse >= fuse_lenght) explode();
}

void mage_decoy::explode()
{
    // Several contacts and the timer can call this in one step; the flag keeps it to one blast.
    if (exploded) return;
    exploded = true;
    rt::play_sound_at(sound ? sound : snd_sorc_attack2, x, y, near_far);
    if (auto* hb = rt::create<charged_hitbox>(x, y, layer())) {
        hb->sprite = spr_empty_hitbox_center_round;
        hb->xscale = hb->yscale = 5;
        hb->damage = 2;
        hb->status = breakable::plain;
    }
    if (explosion) explosion.create(x, y, layer());
    destroy();
}

// ---- Familiar

void mage_familiar::on_create()
{
    // The sprite must be set before this runs. Its last character is swapped for 2 and 3 to find
    // the other two states, so a name ending in 1 yields its siblings.
    state1 = sprite;
    const std::string& n = sprite.name();
    if (!n.empty()) {
        state2 = rt::Sprite::find(n.substr(0, n.size() - 1) + "2");
        state3 = rt::Sprite::find(n.substr(0, n.size() - 1) + "3");
    }
    image_speed = per_step(sprite, 0.2);
    player* h = the_hero();
    parent = h;
    if (!h) return;
    x = h->x - h->facing() * x_shift;
    y = y_static = h->y - y_shift;
    x_buffer = h->x;
    y_buffer = h->y;
}

void mage_familiar::on_step()
{
    player* h = parent.get();
    if (!h) return;
    double target = x_buffer - h->facing() * x_shift;
    // A gap of 128 pixels or more, as after a blink, is jumped. A smaller one closes by a tenth
    // per step: 50 pixels moves 5, then 4.5.
    if (std::abs(target - x) >= 128)
        x = target;
    else
        x += 0.1 * (target - x);
    y_shift_delta += y_shift_delta_plus;
    // The sign flips at either limit, so the float swings between about -2 and 2, some 40 steps
    // each way.
    if (std::abs(y_shift_delta) >= y_shift_delta_max) y_shift_delta_plus = -y_shift_delta_plus;
    if (std::abs(y_buffer - y_static) >= 80)
        y_static = y_buffer - y_shift;
    else
        y_static += 0.1 * (y_buffer - y_shift - y_static);
    y = y_static + y_shift_delta;
    x_buffer = h->x;
    y_buffer = h->y;
    const auto* m = h->is<mage>() ? static_cast<const mage*>(h) : nullptr;
    // Too little mana for a blink outranks the melee sign. A hero that is not a mage leaves m null
    // and never shows state3.
    if (m && m->mana < m->evade_manacost)
        sprite = state3;
    else if (h->attack_melee)
        sprite = state2;
    else
        sprite = state1;
    xscale = x < h->x ? 1 : -1;
    set_depth(h->depth() + 2);
}

// ---- Shield flashes

void mage_shieldup::on_create()
{
    if (sound) rt::play_sound(sound);
    se = rt::particle_emitter_create(g::se_system1);
    fx::burst(se, fx::ellipse(x - 3, y - 3, x + 3, y + 3), pt::sorc_attack_particle, 8);
    if (player* h = the_hero()) {
        fx::burst(se, fx::ellipse(h->x - 3, h->y - 3, h->x + 3, h->y + 3), pt::player_hit, 16);
    }
    // The sparks are emitted above in one go, so the object needs to last just until this timer
    // stops, when on_step destroys it and on_clean_up gives back the emitter.
    timers[0] = 1;
}

void mage_shieldup::on_step()
{
    if (!timers[0].running()) destroy();
}

void mage_shieldup::on_clean_up() { rt::particle_emitter_destroy(se); }

mage_double_shield::mage_double_shield() { sprite = spr_mage_double_shield; }

void mage_double_shield::on_step()
{
    player* h = the_hero();
    // Without a hero the bubble stays where it was and still goes when its animation ends.
    if (!h) return;
    x = h->x;
    y = h->y;
    set_depth(h->depth() - 1);
    blend = h->cls().name() == "warlock" ? rt::palette_colours[rt::ega::light_cyan] : rt::c_white;
}

MK_CLASS(mage_decoy, player)
MK_CLASS(mage_familiar, rt::Instance)
MK_CLASS(mage_shieldup, rt::Instance)
MK_CLASS(mage_double_shield, rt::Instance)
MK_CLASS(mage_effect_once, rt::Instance)
