/*
 * The orb, its opening and the open portal form a chain in which each stage creates the next: the
 * orb's destruction makes hell_portal_start, and the end of that animation makes hell_portal_door1
 * on the same spot. The portal takes its destination and camera bounds from the room's beacon
 * once, on creation, and hands them to a player_exit when the hero goes up. The three stages each
 * hold an emitter in g::se_system1 and give it back in on_clean_up, two of them also just before
 * they destroy themselves. The door out is a separate exit_door with its own starting values.
 */
#include "content/hell/hell_portal.hpp"

#include "combat/player.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/elite_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "text/arrow_up_text.hpp"
#include "world/player_exit.hpp"

MK_CLASS(hell_portal_pearl, breakable)
MK_CLASS(hell_portal_start, rt::Instance)
MK_CLASS(hell_portal_door1, rt::Instance)
MK_CLASS(hell_portal_beacon, rt::Instance)
MK_CLASS(hell_portal_door2, exit_door)

namespace {
constexpr int flicker_every = 30;
constexpr double portal_speed = 0.25; // frames a step, for the opening and the open portal

/// Where the portal's sparks rise: the middle of its mouth.
fx::Region mouth(const rt::Instance& i) { return fx::rectangle(i.x + 7, i.y + 15, i.x + 8, i.y + 16); }

// Clearing the handle matters because this can run twice for one object: once before destroy() and
// again from on_clean_up, which must then find nothing left to free.
void free_emitter(rt::PartEmitter& e)
{
    if (rt::particle_emitter_exists(e)) rt::particle_emitter_destroy(e);
    e = {};
}
} // namespace

// ---- The sealed orb

void hell_portal_pearl::on_create()
{
    breakable::on_create();
    hp = hp_max = hits;
    in_background = true;
    image = 0;
    image_speed = 0;
    image_add = 1;
    se = rt::particle_emitter_create(g::se_system1);
    timers[flicker] = flicker_every;
}

void hell_portal_pearl::on_timer(int n)
{
    breakable::on_timer(n);
    if (n != flicker) return;
    // The step changes sign each time, so the picture goes 0, 1, 0, 1. A crack adds 2 and keeps
    // that rhythm, moving the pair to 2 and 3, then to 4 and 5.
    image += image_add;
    image_add = -image_add;
    timers[flicker] = flicker_every;
}

// Whatever the blow, one hp goes: the orb is broken by persistence, not by strength.
void hell_portal_pearl::take_damage()
{
    // At 0 hp the orb still exists until its last flash ends; a blow in that gap is dropped and
    // cannot restart the timer.
    if (hp <= 0) return;
    hp -= 1;
    hit = true;
    // The last blow flashes for one step instead of four, so the orb breaks almost at once.
    timers[hit_flash] = hp <= 0 ? 1 : 4;
    // With 6 hits the thresholds are floor(4.02) = 4 and floor(2.04) = 2, so the orb cracks on the
    // second and the fourth blow.
    if (hp == std::floor(hits * 0.67) || hp == std::floor(hits * 0.34)) image += 2; // a crack
    const rt::Box b = box();
    fx::burst(se, fx::ellipse(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4),
              {{pt::armor1, 18}, {pt::armor2, 5}, {pt::elite_shield_start, 8}});
}

// Death is settled here and not in take_damage, so the last blow still shows its flash. Above 0 hp
// this merely clears the hit and leaves the orb standing.
void hell_portal_pearl::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp > 0) return;
    const rt::Box b = box();
    fx::burst(se, fx::ellipse(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4),
              {{pt::armor1, 50}, {pt::armor2, 12}, {pt::elite_shield_start, 20}});
    free_emitter(se);
    destroy();
}

// The opening hangs on the destruction itself, so the blow code needs no knowledge of the portal.
// The offset lines the new picture up with the orb's.
void hell_portal_pearl::on_destroy() { rt::create<hell_portal_start>(x - 8, y - 11, layer()); }

void hell_portal_pearl::on_clean_up() { free_emitter(se); }

void hell_portal_pearl::on_draw()
{
    // The background is drawn without the palette, so a hit lightens the orb alone.
    rt::draw_sprite(spr_hell_portal_pearl_bg, image, x, y);
    rt::draw_sprite(sprite, image, x, y, {.palette = hit ? rt::PaletteRow{spr_lighten_palette, 1} : rt::PaletteRow{}});
}

// ---- The opening

void hell_portal_start::on_create()
{
    image_speed = portal_speed;
    se = rt::particle_emitter_create(g::se_system1);
    fx::burst(se, mouth(*this), pt::elite_shield_start, 8);
    rt::play_sound(snd_hell_portal_open);
}

void hell_portal_start::on_step()
{
    // irandom(1) gives 0 or 1, so a spark rises on about half of the steps.
    if (rt::irandom(1) == 0) fx::burst(se, mouth(*this), pt::elite_shield_start, 1);
}

void hell_portal_start::on_animation_end()
{
    rt::create<hell_portal_door1>(x, y, layer());
    free_emitter(se);
    destroy();
}

void hell_portal_start::on_clean_up() { free_emitter(se); }

// ---- The open portal

void hell_portal_door1::setup(rt::ClassSetup& c) { c.collides<&hell_portal_door1::touch_hero>(); }

void hell_portal_door1::on_create()
{
    image_speed = portal_speed;
    quick_save = true;
    arrow = {};
    whole_room_bounds();
    if (auto* beacon = rt::first<hell_portal_beacon>()) {
        dest_x = beacon->x;
        dest_y = beacon->y;
        camera_view_top = beacon->camera_view_top;
        camera_view_bot = beacon->camera_view_bot;
        camera_view_l = beacon->camera_view_l;
        camera_view_r = beacon->camera_view_r;
    }
    se = rt::particle_emitter_create(g::se_system1);
}

void hell_portal_door1::on_step()
{
    if (++sparks % 2 == 0) fx::burst(se, mouth(*this), pt::elite_shield_start, 1);
}

bool hell_portal_door1::hero_may_go(const player& hero)
{
    // The portal is touched again on every step the hero stands in it; without the transfer test a
    // second player_exit could be made while the first is still at work.
    return hero.stance_up && hero.grounded > 0 && hero.action_timer == 0 && !g::player_pause &&
           !world::transfer_running();
}

void hell_portal_door1::touch_hero(player& hero)
{
    timers[prompt_off] = 5; // armed on every touch, so that leaving after the saving touch re-arms the save too
    // The saving touch does nothing else. The arrow and the way up come with the next touch, a
    // step later if the hero stays.
    if (quick_save) {
        quick_save = false;
        if (game_controller* c = core::level_controller()) c->on_user(game_controller::quick_save_op);
    } else {
        if (!arrow) arrow = rt::create_at_depth<arrow_up>(x + 8, y - 12, 300);
        // A portal placed before its beacon existed, or one whose room has none, leads nowhere.
        if (dest_x >= 0 && hero_may_go(hero)) {
            const rt::Box b = box();
            auto* t = rt::create<player_exit>(b.left + 8, b.bottom - 16,
                                              hero.layer_start ? hero.layer_start : world::players_layer());
            // The cast copies just the Passage part, which carries the route, and leaves the
            // exit's own place and layer as created.
            static_cast<Passage&>(*t) = *this;
            t->quick_save = false;
        }
    }
    core::music_qucksave(0, 1, g::music_index); // a quick-save may have stopped the track: bring it back
}

void hell_portal_door1::on_timer(int n)
{
    // Runs out only after five steps without a touch, since touch_hero keeps setting it back to 5.
    if (n != prompt_off) return;
    arrow.destroy();
    quick_save = true;
}

void hell_portal_door1::on_destroy() { arrow.destroy(); }

void hell_portal_door1::on_clean_up()
{
    arrow.destroy();
    free_emitter(se);
}

// ---- The way out

void hell_portal_door2::on_create()
{
    // The base sets up the door first; the values below must come after it or they could be
    // overwritten.
    exit_door::on_create();
    active = true;
    next_area = false;
    image_speed = 1;
}
