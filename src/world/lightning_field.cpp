/*
 * Strikes an electric arc along a stretched sprite and hurts a hero who stays in it. Timers run
 * the display: orient measures the field, then main_bolt and flicker_bolt arm each other in turn.
 * Contact runs apart from that through touch_hero, which counts touches in limit, hits once
 * threshold is reached, and may create a push remembered in pusher until push_over. shut_down
 * changes the bolts' rhythm and leads to gone, which removes the field.
 */
#include "world/lightning_field.hpp"

#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/player_playable.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

MK_CLASS(lightning_field, rt::Instance)

namespace {
constexpr rt::Colour light_cyan = rt::palette_colours[rt::ega::light_cyan], white = rt::palette_colours[rt::ega::white];
constexpr double segment = 16;
} // namespace

void lightning_field::setup(rt::ClassSetup& c) { c.collides<&lightning_field::touch_hero>(); }

void lightning_field::on_create()
{
    se = rt::particle_emitter_create(g::se_system1);
    orient_field();
    // Measures again after 5 steps, taking in a scale changed since creation; the bolts start only
    // after this pass.
    timers[orient] = 5;
}

void lightning_field::orient_field()
{
    const rt::Box b = box();
    const rt::SpriteData* s = rt::sprite_data(sprite);
    const double w = s ? s->width : 16, h = s ? s->height : 16;
    // A scale of exactly 1 counts as vertical.
    horizontal = xscale > 1;
    vertical = !horizontal;
    if (vertical) {
        // Half the unscaled sprite width: 16 gives x + 8.
        lightning_x1 = lightning_x2 = x + w / 2;
        lightning_y1 = b.top;
        lightning_y2 = b.bottom;
    } else {
        lightning_y1 = lightning_y2 = y + h / 2;
        lightning_x1 = b.left;
        lightning_x2 = b.right;
    }
    part_x1 = b.left, part_x2 = b.right, part_y1 = b.top, part_y2 = b.bottom;
}

bool lightning_field::near_view() const
{
    const rt::Box b = box();
    // The field's whole width must fit: with the view at 1000, strictly between 968 and 1416.
    // Height is not tested.
    return b.left > rt::view().x - 32 && b.right < rt::view().x + 384 + 32;
}

void lightning_field::on_timer(int n)
{
    switch (n) {
    case orient:
        orient_field();
        timers[main_bolt] = 1;
        break;
    case main_bolt:
        if (near_view()) {
            bolt arc{.from = {lightning_x1, lightning_y1},
                     .to = {lightning_x2, lightning_y2},
                     .cycles = l1_cycles,
                     .duration = l1_c_time,
                     .colour = light_cyan,
                     .thickness = 3,
                     .segment = segment,
                     .depth = depth()};
            create_lightning_x(arc);
            arc.colour = white, arc.thickness = 1;
            create_lightning_x(arc);
        }
        // Armed even when no bolt was drawn, or the alternation would stop once the field left the
        // view.
        timers[flicker_bolt] = l1_c_time * l1_cycles + flicker;
        break;
    case flicker_bolt:
        if (near_view())
            create_lightning_x({.from = {lightning_x1, lightning_y1},
                                .to = {lightning_x2, lightning_y2},
                                .cycles = l2_cycles,
                                .duration = l2_c_time,
                                .colour = white,
                                .thickness = 3,
                                .segment = segment});
        timers[main_bolt] = l2_c_time * l2_cycles + flicker;
        break;
    case push_over: pusher.reset(); break;
    case shut_down:
        l1_cycles = 2;
        l2_cycles = 4;
        flicker = 8 + rt::irandom(16);
        timers[gone] = 48;
        break;
    case gone:
        rt::particle_emitter_destroy(se);
        destroy();
        break;
    case contact_lost: limit = 0; break;
    default: break;
    }
}

void lightning_field::touch_hero(player_playable& hero)
{
    // Each touch renews this timer, so limit is cleared only once contact lapses.
    timers[contact_lost] = 2;
    // An invulnerable hero does not raise limit, as the test short-circuits. With a threshold of
    // 3, two touches pass and the third hits.
    if (hero.invul || ++limit < threshold) return;
    limit = 0;
    hero.take_hit();
    // While a push is remembered, further hits still land but bring no new sound, push or sparks.
    if (pusher) return;
    rt::play_sound_at(snd_lightning_field_zap, x, y, {120, 400, 1}, {.priority = 30});
    if (pushing) {
        auto* push = rt::create<player_push>(hero.x, hero.y);
        push->character = &hero;
        if (vertical) {
            // Points away from the bolt and grows with distance: 6 px to its right gives 9.
            push->x_push = rt::round(1.5 * (hero.x - lightning_x1));
            push->y_push = hero.grounded > 0 ? -1 : 0;
        } else {
            push->x_push = 0;
            push->y_push = hero.y - lightning_y1;
        }
        pusher = push;
        timers[push_over] = 8;
    }
    // Sparks where the hero met the bolt.
    const rt::Box hb = hero.box();
    double sx = 0, sy = 0;
    if (vertical) {
        // The sparks sit on the hero's edge that faces the bolt.
        sx = hero.x > lightning_x1 ? hb.left : hb.right;
        sy = hero.y;
    } else {
        sx = hero.x;
        sy = hero.y > lightning_y1 ? hb.top : hb.bottom;
    }
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system1);
    pt::tutorial_field->set_direction(0, 360);
    fx::burst(se, fx::rectangle(sx - 4, sy - 4, sx + 4, sy + 4), pt::tutorial_field, 60);
}
