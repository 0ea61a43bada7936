/*
 * Runs the werewolf's Retribution from its start to its end. The start block counts action_timer,
 * fills the bite budget and, when done, sets ult_on and creates the control. The control keeps a
 * list of marked monsters and sends a wolf after each at intervals; a wolf runs in, bites once and
 * charges the bite to the werewolf's budget. When ult_on falls, the control leaves an end effect
 * and destroys itself. Except for the bite marks, the spirit shapes are drawn on a view-sized mask
 * and recoloured together.
 */
#include "heroes/werewolf/werewolf_ult.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/terrain_classes.hpp"
#include "heroes/werewolf/werewolf.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include "effects/particles/player_types.hpp"
#include "effects/screenflash.hpp"

#include <cmath>

MK_CLASS(werewolf_ult_start, rt::Instance)
MK_CLASS(werewolf_ult_control, rt::Instance)
MK_CLASS(werewolf_ult_wolf, rt::Instance)
MK_CLASS(werewolf_ult_bite, rt::Instance)
MK_CLASS(werewolf_ult_end, rt::Instance)

namespace {
const rt::Sprite spr_ww_ult_start{"spr_ww_ult_start"};
const rt::Sprite spr_werewolf_ult_start{"spr_werewolf_ult_start"};
const rt::Sprite spr_werewolf_ult_end{"spr_werewolf_ult_end"};
const rt::Sprite spr_werewolf_ult_bite{"spr_werewolf_ult_bite"};
// The order matters: place_behind picks by index, from the distance to the prey.
const std::array<rt::Sprite, 4> wolf_sprite{rt::Sprite{"spr_werewolf_ult_wolf1"}, rt::Sprite{"spr_werewolf_ult_wolf2"},
                                            rt::Sprite{"spr_werewolf_ult_wolf3"}, rt::Sprite{"spr_werewolf_ult_wolf4"}};

// The hero himself, not one of the spirit wolves; null when there is no werewolf, so callers test
// it.
werewolf* the_wolf() { return rt::first<werewolf>(); }

/// The werewolf's pose as a shape: its aura or its shade.
void draw_pose(const werewolf& w, double dx, double dy, double scale)
{
    rt::draw_sprite(w.sprite, w.image, dx, dy,
                    {.xscale = w.xscale * scale, .yscale = w.yscale * scale, .palette = {spr_lighten_palette, 3}});
}
} // namespace

void draw_spirit_shapes(rt::Surface& mask, const std::function<void(double, double)>& shapes)
{
    // Tested at each draw, so a mask that has gone is made again before it is used.
    if (!rt::surface_exists(mask)) mask = rt::surface_create(rt::view_width, rt::view_height);
    const rt::View& v = rt::view();
    // A surface has no view: the shapes are drawn at their places less the view's corner.
    rt::set_target(mask);
    // The mask outlives the frame, so without clearing, the old shapes would stay and smear.
    rt::clear_target();
    // With the view's corner at x 320, a shape at x 400 goes to 80 on the mask and comes back to
    // 400 when the mask is drawn at the corner.
    shapes(v.x, v.y);
    // Drawing must return to the screen first, or the mask would be drawn onto itself.
    rt::reset_target();
    rt::recolour(rt::palette_map({spr_werewolf_ult_palette, 1}), mask, v.x, v.y);
}

// ---- The start

void werewolf::ult_start_block()
{
    if (!ult_start) return;
    ult_charge = 0;
    if (action_timer < 0) action_timer = 0;
    sprite = spr_ww_ult_start;
    // Taken before the count goes up, so the 160 steps (20 times an ult_speed of 8) show frames 0
    // to 19.
    image = action_timer / 8;
    ++action_timer;
    // True once for each start, so the pause, the full budget and the effects are set up a single
    // time.
    if (action_timer == 1) {
        g::player_pause = true;
        ult_bites = ult_bites_max;
        rt::create_at_depth<ult_pause>(rt::view().x, rt::view().y, 15);
        rt::create<werewolf_ult_start>(x, y, player_effects_layer);
        ult_sparks_begin(6);
    }
    ult_sparks();
    if (action_timer == 6 * ult_speed) rt::play_sound_on(player_emitter, snd_beast_ult_start);
    if (action_timer >= 20 * ult_speed) {
        // The pause raised on the first step is still on here, and the control and the wolves
        // stand still while it lasts.
        timers[unpause] = 1;
        action_timer = 0;
        ult_start = false;
        ult_on = true;
        rt::particle_emitter_destroy(ult_se);
        rt::each<werewolf_ult_start>([](werewolf_ult_start& s) { s.destroy(); });
        rt::create<werewolf_ult_control>(x, y, player_effects_layer);
    }
}

werewolf_ult_start::werewolf_ult_start() { sprite = spr_werewolf_ult_start; }

void werewolf_ult_start::on_create()
{
    image_speed = 0;
    timers[next_frame] = framerate;
    if (const werewolf* w = the_wolf()) {
        // In the right half of the view the wolf is turned to the left, towards the wider side.
        if (w->x > rt::view().x + rt::view_width / 2.0) xscale = -1;
        set_depth(w->depth() + 1);
    }
    surf_mask = rt::surface_create(rt::view_width, rt::view_height);
}

void werewolf_ult_start::on_timer(int n)
{
    if (n == next_frame) {
        // The first firing only reveals the wolf at its first frame; the later ones advance it.
        if (!show_wolf) {
            show_wolf = true;
        } else {
            image += 1;
            // The image stays at 5 or more from here on, so shade_shown is needed to keep each
            // later frame from starting the growth timer again.
            if (image >= 5 && !shade_shown) {
                show_shade = shade_shown = true;
                timers[grow_shade] = 16;
            }
            if (image >= frame_count() - 1) image -= 6; // the last six frames loop
        }
        timers[next_frame] = framerate;
    } else if (n == grow_shade) {
        shade_scale += 0.05;
        shade_distance += 1;
        if (shade_distance < 3) timers[grow_shade] = 8;
    }
}

void werewolf_ult_start::on_draw()
{
    if (!show_wolf) return;
    draw_spirit_shapes(surf_mask, [&](double vx, double vy) {
        rt::draw_sprite(sprite, image, x - vx, y - vy, {.xscale = xscale});
        const werewolf* w = the_wolf();
        if (show_shade && w) draw_pose(*w, w->x - shade_distance * w->facing() - vx, w->y - 2 - vy, shade_scale);
    });
}

// ---- The control and its marks

void werewolf_ult_control::on_create()
{
    visible = true;
    for (int i = 0; i < targets; ++i) clear_slot(i);
    target_temp = {};
    surf_mask = rt::surface_create(rt::view_width, rt::view_height);
}

// A slot with an empty reference, whose id is 0, is free.
void werewolf_ult_control::clear_slot(int i)
{
    target_array[static_cast<std::size_t>(i)] = {};
    target_cd[static_cast<std::size_t>(i)] = cd_max;
    target_hits[static_cast<std::size_t>(i)] = target_hit_max;
}

// Slot 0 holds the newest mark and the highest slot the oldest. Copying runs downwards so that no
// entry is overwritten before it has moved, and the free slots stay together at the low end.
void werewolf_ult_control::remove_slot(int i)
{
    // The newer marks below it move up by one.
    for (int j = i; j > 0; --j) {
        const auto u = static_cast<std::size_t>(j);
        target_array[u] = target_array[u - 1];
        target_cd[u] = target_cd[u - 1];
        target_hits[u] = target_hits[u - 1];
    }
    clear_slot(0);
}

void werewolf_ult_control::on_step()
{
    werewolf* w = the_wolf();
    // Under a pause the countdowns stand still.
    if (g::player_pause || !w) return;
    if (!w->ult_on) {
        rt::create_at_depth<werewolf_ult_end>(w->x, w->y, w->depth() + 1);
        destroy();
        return;
    }
    const rt::View& v = rt::view();
    // Removing slot i moves the entry from i - 1 into it. That one has already had its turn this
    // step, so going on to i + 1 neither skips a mark nor counts one twice.
    for (int i = 0; i < targets; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (target_array[u].id() == 0) continue;
        breakable* m = target_array[u].get();
        // An id without an instance means the monster is gone, which differs from a slot that was
        // never filled.
        if (!m || m->hp <= 0) {
            remove_slot(i);
            continue;
        }
        const bool in_view = m->x > v.x && m->x < v.right() && m->y > v.y && m->y < v.bottom();
        if (m->armor > 2 || !in_view || (m->summoned && !m->summoned_target)) {
            // The mark is kept with its remaining wolves, but the full delay starts over, so no
            // wolf comes the moment the monster returns to view.
            target_cd[u] = cd_max;
            continue;
        }
        if (--target_cd[u] > 0) continue;
        // The first wolf waits cd_max after the marking, the next ones cd_max_resummon.
        target_cd[u] = cd_max_resummon;
        if (auto* wolf = rt::create_at_depth<werewolf_ult_wolf>(m->x, m->y, 55)) {
            wolf->target = m;
            wolf->place_behind(*m);
        }
        if (--target_hits[u] <= 0) remove_slot(i);
    }
}

void werewolf_ult_control::on_end_step()
{
    if (const werewolf* w = the_wolf()) set_depth(w->depth() + 2);
}

void werewolf_ult_control::on_user(int n)
{
    if (n == mark_target_op) mark_target();
}

// Takes the monster left in target_temp. One that is already marked gets its wolves back, a new
// one takes the highest free slot, and with no slot free the marks shift up, the oldest drops out
// and slot 0 takes the new one.
void werewolf_ult_control::mark_target()
{
    for (int i = 0; i < targets; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (target_array[u].id() == target_temp.id()) {
            target_hits[u] = target_hit_max; // marked again: five wolves more, no delay
            target_temp = {};
            return;
        }
    }
    int slot = -1;
    for (int i = targets - 1; i >= 0 && slot < 0; --i)
        if (target_array[static_cast<std::size_t>(i)].id() == 0) slot = i;
    if (slot < 0) {
        for (int j = targets - 1; j > 0; --j) {
            const auto u = static_cast<std::size_t>(j);
            target_array[u] = target_array[u - 1];
            target_cd[u] = target_cd[u - 1];
            target_hits[u] = target_hits[u - 1];
        }
        slot = 0;
    }
    const auto u = static_cast<std::size_t>(slot);
    target_array[u] = target_temp;
    target_cd[u] = cd_max;
    target_hits[u] = target_hit_max;
    target_temp = {};
}

void werewolf_ult_control::on_draw()
{
    const werewolf* w = the_wolf();
    // Aura and wolves share one mask, so a single recolouring covers them all.
    draw_spirit_shapes(surf_mask, [&](double vx, double vy) {
        if (w && w->visible) draw_pose(*w, w->x - 4 * w->facing() - vx, w->y - 2 - vy, 1.1);
        rt::each<werewolf_ult_wolf>([&](werewolf_ult_wolf& wolf) {
            rt::draw_sprite(wolf.sprite, wolf.image, wolf.x - vx, wolf.y - vy, {.xscale = wolf.xscale});
        });
    });
}

// ---- The wolves

void werewolf_ult_wolf::on_create()
{
    image = 0;
    image_speed = 0;
    visible = false; // seen only through the control's recolouring
}

void werewolf_ult_wolf::place_behind(const breakable& prey)
{
    x = prey.x;
    y = prey.y;
    double f = rt::choose({-1.0, 1.0});
    x_distance = rt::irandom_range(4, 64);
    // If a wall is on the chosen side, the wolf takes the other one, which is not tested. For prey
    // at x 200 and a distance of 30 it stands at 170 looking right, or at 230 looking left.
    if (rt::collision_point<wall>(x - x_distance * f, y)) f = -f;
    xscale = f;
    x -= x_distance * f; // behind its own facing, looking at the monster
    sprite = x_distance < 12   ? wolf_sprite[2]
             : x_distance < 24 ? wolf_sprite[1]
                               : (rt::choose({0, 1}) == 0 ? wolf_sprite[0] : wolf_sprite[3]);
    // Looks at most 20 pixels down; with no floor that near, the wolf stays in the air.
    for (int i = 0; i < 20 && !place_meeting<wall>(x, y); ++i) y += 1; // drops onto the floor
}

void werewolf_ult_wolf::on_step()
{
    breakable* m = target.get();
    // This holds after the bite too, so a wolf whose prey has died goes at once instead of waiting
    // out vanish_delay.
    if (!m || m->hp <= 0 || std::abs(m->x - x) > 160 || std::abs(m->y - y) > 120) {
        destroy();
        return;
    }
    if (g::player_pause) return;
    if (attack_delay > 0) {
        // Covers an equal share of the way in each step left: from 30 pixels with a delay of 3 it
        // moves 10, 10 and 10, and so arrives exactly even if the monster moves. Height follows by
        // at most one pixel a step.
        x += (m->x - x) / attack_delay;
        y += rt::sign(m->y - y);
        --attack_delay;
    } else if (!bitten) {
        // Set before the bite, so the following steps only count down vanish_delay.
        bitten = true;
        bite_mark = rt::create_at_depth<werewolf_ult_bite>(rt::round(x) + rt::irandom_range(-8, 8),
                                                           y + rt::irandom_range(-8, 8), depth() - 1);
        m->deliver(1.5, m->status);
        // Stops an earlier bite's sound, so several wolves biting together do not pile up.
        rt::stop(snd_werewolf_wolf_bite);
        rt::play_sound_at(snd_werewolf_wolf_bite, x, y, {120, 400, 1},
                          {.priority = 40, .pitch = rt::random_range(0.8, 1.2)});
        // A full budget of 300 pays for 25 bites if nothing else draws on it.
        if (werewolf* w = the_wolf()) w->spend_bites(12);
    } else if (--vanish_delay <= 0) {
        destroy();
        return;
    }
    image = std::min(image + 0.5, static_cast<double>(frame_count() - 1));
}

werewolf_ult_bite::werewolf_ult_bite() { sprite = spr_werewolf_ult_bite; }

void werewolf_ult_bite::on_create()
{
    image_speed = 0;
    timers[next_frame] = 3;
}

void werewolf_ult_bite::on_timer(int)
{
    // Each firing shows one more frame and sets the timer again; the firing after the last frame
    // bursts and ends the mark.
    if (image < frame_count() - 1) {
        image += 1;
        timers[next_frame] = 3;
        return;
    }
    rt::particles_burst(g::se_system2, x + rt::random_range(-2, 2), y + rt::random_range(-2, 2), pt::ww_ult_bite, 8);
    destroy();
}

// ---- The end

werewolf_ult_end::werewolf_ult_end() { sprite = spr_werewolf_ult_end; }

void werewolf_ult_end::on_create()
{
    image_speed = 0.2;
    if (const werewolf* w = the_wolf()) xscale = -w->facing();
    surf_mask = rt::surface_create(rt::view_width, rt::view_height);
}

void werewolf_ult_end::on_draw()
{
    draw_spirit_shapes(
        surf_mask, [&](double vx, double vy) { rt::draw_sprite(sprite, image, x - vx, y - vy, {.xscale = xscale}); });
}
