/*
 * Drops lightning on tile columns. A bolt plays a warning, then swaps its sprite and strikes: it
 * sparks on the first wall below, puts out a hitbox, lights the screen and is destroyed when its
 * frames are done. The storm drops bolts on the hero's column at a quickening pace, then makes the
 * slow spawner or, if there is one, shortens its delay. The slow spawner holds back while a storm
 * runs and ends with the boss or its finale.
 */
#include "content/graveyard/baphometh/baph_lightning.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/baphometh/baphometh.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/zaps.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(baph_lightning, rt::Instance)
MK_CLASS(baph_lightning_slow, baph_lightning)
MK_CLASS(baph_lightning_homing1, rt::Instance)
MK_CLASS(baph_lightning_homing2, rt::Instance)

namespace {
constexpr int warning_rate = 3, strike_rate = 2, highlight_steps = 8;
} // namespace

baph_lightning::baph_lightning() { sprite = spr_baph_lightning_prepare; }

void baph_lightning::on_create()
{
    image_speed = 0;
    image = 0;
    splash = rt::particle_emitter_create(g::se_system1);
}

void baph_lightning::on_clean_up()
{
    rt::particle_emitter_destroy(splash);
    rt::surface_free(highlight);
}

int baph_lightning::warning_steps() const
{
    // A sprite of 4 frames played for 2 cycles would warn for 2 * 4 * 3 = 24 steps. Without sprite
    // data it counts as one frame.
    const rt::SpriteData* look = rt::sprite_data(spr_baph_lightning_prepare);
    return cycles * (look ? look->frame_count : 1) * warning_rate;
}

baph_lightning* baph_lightning::at_column(double x, rt::Layer layer, bool slow)
{
    // `floor` keeps the columns evenly spaced left of 0 as well: with 16-px tiles, 37 would give
    // 32 and -5 would give -16, where a cast would give 0.
    const double column = std::floor(x / tile) * tile, top = rt::view().y - 32;
    if (slow) return rt::create<baph_lightning_slow>(column, top, layer);
    return rt::create<baph_lightning>(column, top, layer);
}

void baph_lightning::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (!striking()) {
        image = frame / warning_rate;
        if (frame >= warning_steps()) {
            frame = 0;
            sprite = spr_baph_lightning;
            image = 0;
            strike();
        }
        return;
    }
    image = frame / strike_rate;
    if (frame >= frame_count() * strike_rate) destroy();
}

void baph_lightning::strike()
{
    for (int i = 0; i < column_tiles; ++i) {
        const double top = y + tile * i;
        // Only the sparks depend on this search, and with no wall there are none; the drawn bolt
        // and its hitbox span all `column_tiles` either way.
        if (auto* w = rt::collision_line<wall>(x, top, x, top + tile)) {
            const double floor = w->box().top - 1;
            if (rt::particle_emitter_exists(splash))
                fx::burst(splash, fx::line(x - 4, floor, x + 4, floor), pt::baph_lightning_se, 12);
            rt::particle_emitter_destroy(splash);
            break;
        }
    }
    rt::play_sound(snd_zap_attack_3, {.pitch = 1.2});
    if (auto* bolt = rt::create<monster_hitbox>(x + 4, y, layer())) {
        bolt->xscale = 0.5;
        bolt->yscale = column_tiles;
    }
    // Only the newest strike lights the screen.
    rt::each<baph_lightning>([](baph_lightning& other) { other.show_highlight = false; });
    // Must follow the loop, which clears this bolt's own flag too.
    show_highlight = true;
    timers[highlight_end] = highlight_steps;
}

void baph_lightning::on_timer(int n)
{
    if (n == highlight_end) show_highlight = false;
}

void baph_lightning::on_draw()
{
    if (show_highlight) {
        if (!rt::surface_exists(highlight)) highlight = rt::surface_create(rt::view_width, rt::view_height);
        rt::surface_copy_picture(highlight);
        rt::draw_surface(highlight, rt::view().x, rt::view().y, {.palette = {spr_lighten_palette, 1}});
    }
    for (int i = 0; i < column_tiles; ++i) rt::draw_sprite(sprite, image, x, y + tile * i);
}

// ---- the storm and the slow lightning

void baph_lightning_homing1::on_create()
{
    if (const baphometh* b = rt::first<baphometh>()) lightnings += static_cast<int>(b->dif_mult);
}

void baph_lightning_homing1::on_step()
{
    if (g::monster_pause) return;
    if (++frame == frame_delay) {
        frame = 0;
        if (rt::Instance* h = combat::hero()) baph_lightning::at_column(h->x, layer());
        // Counted even when there is no hero to strike, so the storm still comes to its end. The
        // wait shrinks by 2 after each bolt: from 12 it would go to 10, then 8, and stay there.
        lightnings -= 1;
        if (frame_delay > 8) frame_delay -= 2;
    }
    if (lightnings > 0) return;
    // A storm whose boss is gone hands over to nothing.
    if (rt::exists<baphometh>()) {
        if (auto* slow = rt::first<baph_lightning_homing2>())
            slow->frame_delay -= slow->frame_delay_step;
        else
            rt::create<baph_lightning_homing2>(x, y, layer());
    }
    destroy();
}

void baph_lightning_homing2::on_step()
{
    if (g::monster_pause) return;
    const baphometh* b = rt::first<baphometh>();
    // No boss, or its finale has begun: no more slow strikes over the fight.
    if (!b) return destroy();
    // Read before the strike and acted on after it: a strike due on the step that first sees the
    // finale still falls.
    const bool last_time = b->in_finale();
    if (!rt::exists<baph_lightning_homing1>()) {
        if (++frame >= frame_delay) {
            frame = 0;
            if (rt::Instance* h = combat::hero()) {
                baph_lightning::at_column(h->x, layer(), true);
                if (b->dif_mult > 0) {
                    // The second bolt falls on the other side from the hero: with the view at 0
                    // and the hero at 100, it is aimed between 240 and 336; with the hero at 200,
                    // between 48 and 144.
                    const double mid = rt::view().x + 192;
                    const double far = rt::view().x + (h->x < mid ? 288 : 96) + rt::random_range(-48, 48);
                    baph_lightning::at_column(far, layer(), true);
                }
            }
        }
    } else {
        // The count stands still during a storm, at least 10 short of the delay, so no slow strike
        // is due the moment it ends: with a delay of 60, a count of 57 drops to 50. The storm's
        // end then takes `frame_delay_step` off the delay.
        frame = std::min(frame, frame_delay - 10);
    }
    if (last_time) destroy();
}
