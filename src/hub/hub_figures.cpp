/*
 * Animates the heroes who stand about in the hub. The shared base hides a figure whose hero is
 * locked or in play and draws it, lightened while it flashes; the derived figures add their idle
 * cycles. These cycles are small state machines driven by two events, timers running out and
 * animations ending, each of which sets up the next. As the flash runs on a timer too, a derived
 * on_timer() must pass its call on to the base.
 */
#include "hub/hub_figures.hpp"

#include "core/neighbours.hpp"
#include "effects/screenflash.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(hub_player_select, rt::Instance)
MK_CLASS(hub_player_hunter, hub_player_select)
MK_CLASS(hub_player_hunter_items, hub_player_select)
MK_CLASS(hub_player_cowgirl, hub_player_select)
MK_CLASS(hub_player_cowgirl_items, hub_player_select)
MK_CLASS(hub_player_reptile, hub_player_select)
MK_CLASS(hub_player_werewolf, hub_player_reptile)
MK_CLASS(hub_player_sorc, hub_player_select)
MK_CLASS(hub_player_sorc_familiar, hub_player_select)
MK_CLASS(hub_player_warlock, hub_player_select)
MK_CLASS(hub_player_war_familiar, hub_player_select)

namespace {

/// The image speed that shows `per_step` images a step, whatever rate the sprite was baked with.
double images_per_step(rt::Sprite s, double per_step)
{
    // The result times rate / 60 gives per_step again: for 0.125 images a step and a rate of 15 it
    // is 0.125 * 60 / 15 = 0.5. An unknown sprite or a rate of 0 returns per_step unchanged.
    const rt::SpriteData* d = rt::sprite_data(s);
    return d && d->rate > 0 ? per_step * 60 / d->rate : per_step;
}

// Leaves the image index alone, so a caller that switches sprites must also set image to 0 to
// start at the beginning.
void play(rt::Instance& self, rt::Sprite s, double per_step)
{
    self.sprite = s;
    self.image_speed = images_per_step(s, per_step);
}

} // namespace

// ---- The shared figure

void hub_player_select::on_create() { character = core::cls::hero_classes[unlock_number]; }

bool hub_player_select::stands_aside() const
{
    // The first test matters while no hero is chosen: an empty character would otherwise equal an
    // empty g::character and hide the figure.
    return (character && g::character == character) || !hub::hero_unlocked(unlock_number);
}

// Worked out anew each step, so a figure comes back by itself when the selector clears
// g::character.
void hub_player_select::on_step() { visible = !stands_aside(); }

// Starting leaves the figure plain until delay has passed; stopping also clears the flag, or it
// could stay lightened for good.
void hub_player_select::set_flash(bool on, int delay)
{
    if (on) {
        timers[flash_toggle] = delay;
    } else {
        timers[flash_toggle].cancel();
        flash = false;
    }
}

void hub_player_select::on_timer(int n)
{
    if (n == flash_toggle) {
        flash = !flash;
        timers[flash_toggle] = flash_period;
    }
}

void hub_player_select::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (flash) look.palette = {spr_lighten_palette, 1};
    rt::draw_sprite(sprite, image, x, y, look);
}

// ---- The hunter: rests, raises his rifle to look about, holds, lowers it.

hub_player_hunter::hub_player_hunter()
{
    sprite = rt::Sprite("spr_hunter_idle2");
    unlock_number = hub::hunter;
}

void hub_player_hunter::on_create()
{
    hub_player_select::on_create();
    image = 0;
    image_speed = 0;
    phase = resting;
    timers[idle] = 180;
}

// Rising takes 16 steps at 0.125 images a step, which is exactly 2 images, so holding on image 2
// continues without a jump. Lowering sets no timer; the end of the animation finishes it.
void hub_player_hunter::on_timer(int n)
{
    hub_player_select::on_timer(n);
    if (n != idle) return;
    if (phase == resting) {
        phase = rising;
        image_speed = images_per_step(sprite, 0.125);
        timers[idle] = 16;
    } else if (phase == rising) {
        phase = holding;
        image = 2;
        image_speed = 0;
        timers[idle] = 180;
    } else if (phase == holding) {
        phase = lowering;
        image_speed = images_per_step(sprite, 0.125);
    }
}

void hub_player_hunter::on_animation_end()
{
    // Only the end of the lowering leads back to rest; an end reported in another phase must not
    // restart the cycle.
    if (phase != lowering) return;
    phase = resting;
    image = 0;
    image_speed = 0;
    timers[idle] = 180;
}

// Sharing the hunter's number makes his things hide and appear together with him.
hub_player_hunter_items::hub_player_hunter_items() { unlock_number = hub::hunter; }

// ---- The cowgirl: breathes a few times, then twirls her revolver, holding it a moment before the end.

hub_player_cowgirl::hub_player_cowgirl()
{
    sprite = rt::Sprite("spr_cow_idle1");
    unlock_number = hub::cowgirl;
}

void hub_player_cowgirl::on_create()
{
    hub_player_select::on_create();
    start_first();
}

// Begins a round of 4 to 7 breaths, counted down in on_animation_end().
void hub_player_cowgirl::start_first()
{
    second = false;
    loops_left = rt::irandom_range(4, 7);
    play(*this, rt::Sprite("spr_cow_idle1"), 0.125);
    image = 0;
}

void hub_player_cowgirl::on_timer(int n)
{
    hub_player_select::on_timer(n);
    if (n == idle) {
        // The halt lasts 240 steps; then idle2 restores the speed and the twirl runs to its end.
        image_speed = 0; // the halt near the twirl's end
        timers[idle2] = 240;
    }
    if (n == idle2) image_speed = images_per_step(sprite, 0.125);
}

void hub_player_cowgirl::on_animation_end()
{
    if (second) {
        start_first();
        return;
    }
    // Counts the loop just finished, so loops_left = 4 gives four full loops before the twirl.
    if (--loops_left > 0) return;
    second = true;
    play(*this, rt::Sprite("spr_cow_idle4"), 0.125);
    image = 0;
    // Times the halt for 2 images before the end: a twirl of 12 images stops after (12 - 2) /
    // 0.125 = 80 steps.
    timers[idle] = static_cast<int>(std::lround((frame_count() - 2) / 0.125));
}

hub_player_cowgirl_items::hub_player_cowgirl_items() { unlock_number = hub::cowgirl; }

// ---- The reptile and the werewolf: play, rest a moment, play again, one time in three slower.

hub_player_reptile::hub_player_reptile()
{
    sprite = rt::Sprite("spr_reptile_idle2");
    unlock_number = hub::reptile;
}

void hub_player_reptile::on_create()
{
    hub_player_select::on_create();
    play(*this, sprite, 0.125);
}

// Rests 2 to 62 steps on the last image, or on the first if restart_from_zero is set; on_timer()
// then plays from image 0.
void hub_player_reptile::on_animation_end()
{
    image_speed = 0;
    image = restart_from_zero ? 0 : frame_count() - 1;
    timers[idle] = 2 + rt::irandom(60);
}

void hub_player_reptile::on_timer(int n)
{
    hub_player_select::on_timer(n);
    if (n != idle) return;
    image = 0;
    image_speed = images_per_step(sprite, rt::irandom(2) == 0 ? 0.1 : 0.125);
}

hub_player_werewolf::hub_player_werewolf()
{
    sprite = rt::Sprite("spr_ww_idle1");
    unlock_number = hub::werewolf;
    restart_from_zero = true;
}

// Calls the shared base directly and so must start the animation itself; the cycle of playing and
// resting is still the reptile's.
void hub_player_werewolf::on_create()
{
    hub_player_select::on_create();
    restart_from_zero = true;
    play(*this, sprite, 0.125);
}

// ---- The mages

hub_player_sorc::hub_player_sorc()
{
    sprite = rt::Sprite("spr_sorc_idle2");
    unlock_number = hub::sorceress;
}

void hub_player_sorc::on_create()
{
    hub_player_select::on_create();
    // 0.2 images a step holds each image for 5 steps.
    play(*this, sprite, 0.2);
}

hub_player_sorc_familiar::hub_player_sorc_familiar() { unlock_number = hub::sorceress; }

hub_player_warlock::hub_player_warlock()
{
    sprite = rt::Sprite("spr_war_idle");
    unlock_number = hub::warlock;
}

// Bound to the warlock's number, so the ghost goes when he does.
hub_player_war_familiar::hub_player_war_familiar()
{
    sprite = rt::Sprite("spr_war_ghost_idle");
    unlock_number = hub::warlock;
}
