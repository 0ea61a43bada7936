// The limbs: the wings that stab whoever stands under them, and the arms that break out of the ground and close
// the arena's sides.
#include "combat/hero_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

// Runs the dragon's limbs as small state machines. A wing fades in, waits at its rest place,
// tracks a hero who enters its column, stabs down and returns, and it acts only while fully shown.
// An arm is a chain of objects: a moving arm breaks out, puts up a wall and replaces itself with a
// resting one, and the release operation swaps that for a moving arm that plays backwards and
// takes the wall down. The wall outlives the arm that made it, so the retreating arm finds it by
// position.
MK_CLASS(bonedragon_wing, rt::Instance)
MK_CLASS(bonedragon_arm_move, rt::Instance)
MK_CLASS(bonedragon_arm_stable, rt::Instance)

namespace {
constexpr int hidden_above = 1000;
const rt::Sound snd_stone_impact_wing{"snd_stone_impact"};
} // namespace

// ---- A wing

bonedragon_wing::bonedragon_wing()
{
    sprite = spr_bonedragon_wing;
    image_speed = 0;
}

void bonedragon_wing::on_create()
{
    target_x_min = x - 30;
    target_x_max = x + 30;
    target_y = rt::world().room_height() - 32;
    x_default = float_x = x;
    y_default = float_y = y;
    state = idle;
    active = false;
    pattern_frames = pattern_frame = 60;
    dead = false;
    anchor = {{{x - 12 * xscale, y - 6}, {x + 12 * xscale, y + 4}, {x + 24 * xscale, y + 8}}};
    se1 = rt::particle_emitter_create(g::se_system1);
    // This comes last because the rest height and the bone anchors above are taken from the
    // unshifted y.
    y = ystart - hidden_above;
}

bool bonedragon_wing::hero_in_column() const
{
    const rt::Instance* h = combat::hero();
    return h && h->x >= target_x_min && h->x <= target_x_max;
}

// pattern_frame is the fade, 60 hidden and 0 fully shown. A wing switched off in mid-attack stays
// at 0 and keeps acting until it is idle again, and only then fades out.
void bonedragon_wing::on_step()
{
    if (g::monster_pause) return;
    if (active) {
        if (pattern_frame == 60) y = float_y = ystart;
        if (pattern_frame > 0) --pattern_frame;
    } else {
        if (pattern_frame < 60 && state == idle) ++pattern_frame;
        if (pattern_frame == 60) y = float_y = ystart - hidden_above;
    }
    if (pattern_frame == 0) act();
}

void bonedragon_wing::act()
{
    switch (state) {
    case idle:
        ++frame;
        if (frame == 30) y = float_y = y_default + 1;
        if (frame >= 60) {
            y = float_y = y_default;
            frame = 0;
        }
        if (hero_in_column() && !dead) {
            state = warning;
            frame = 0;
        }
        break;
    case warning:
        // Until frame passes frame_warning, a hero who leaves the column calls the stab off. After
        // that the wing is committed and no longer tracks him.
        if (hero_in_column() || frame > frame_warning) {
            ++frame;
            if (frame <= frame_warning) {
                if (const rt::Instance* h = combat::hero()) {
                    // Closes a tenth of the gap each step, so 2 px when the hero is 20 px away,
                    // and snaps to him within 2 px.
                    float_x += 0.1 * (h->x - x);
                    if (std::abs(h->x - float_x) <= 2) float_x = h->x;
                    x = rt::round(float_x);
                }
                float_y -= 0.25;
            } else {
                float_y -= 0.5;
            }
            y = rt::round(float_y);
            if (frame >= frame_activate) {
                state = stab;
                frame = 0;
                y_speed = 12;
            }
        } else {
            state = stab_return;
        }
        break;
    case stab:
        // When the speed has run out, the wing sticks until frame reaches frame_out. A dead wing
        // stays down, since dead stops that count.
        if (y_speed != 0) {
            float_y += y_speed;
            y = rt::round(float_y);
            const rt::Box b = box();
            if (b.bottom >= target_y) {
                // Each step that ends with the lower edge at or past target_y halves the speed:
                // from 12 to 6, 3, 1.5, 0.75 and 0.375, which is then cut to 0. The wing thus digs
                // about 11 px deeper after first contact.
                y_speed /= 2;
                if (pt::bonedragon_wing_sparkle)
                    fx::burst(se1, fx::rectangle(b.left, target_y - 1, b.right, target_y), pt::bonedragon_wing_sparkle,
                              6);
                if (!rt::is_playing(snd_stone_impact_wing))
                    rt::play_sound_at(snd_stone_impact_wing, x, y, {120, 450, 1}, {.priority = 30});
                if (y_speed <= 0.5) y_speed = 0;
            }
        } else if (!dead && ++frame >= frame_out) {
            state = stab_return;
            frame = 0;
        }
        break;
    case stab_return: {
        // The wing slides sideways only once its lower edge is more than 24 px above target_y, so
        // it lifts out before it heads home.
        if (box().bottom < target_y - 24) {
            float_x += 0.1 * (x_default - float_x);
            if (std::abs(x_default - float_x) <= 1) float_x = x_default;
            x = rt::round(float_x);
        }
        if (std::abs(y_default - float_y) > 1)
            float_y += 0.25 * (y_default - float_y);
        else
            float_y = y_default;
        y = rt::round(float_y);
        // x and y come from rt::round, so this match needs a rest position in whole pixels.
        if (x == x_default && y == y_default) {
            state = idle;
            // This also clears the count of a called-off warning, which enters stab_return without
            // resetting it.
            frame = 0;
        }
        break;
    }
    default: break;
    }
    if (!dead) bone_dragon::hurt_on_touch(*this);
}

void bonedragon_wing::on_draw()
{
    if (pattern_frame >= 60) return;
    rt::Look look{.xscale = xscale};
    if (pattern_frame > 0) look.palette = bone_dragon::fade_row(pattern_frame);
    // Each bone adds its share of the wing's offset from rest to a fixed anchor: 20 px sideways
    // moves spr_bonedragon_wing3 by 14.
    const double dx = x - x_default, dy = y - y_default;
    const struct {
        rt::Sprite sprite;
        double share_x, share_y;
        int anchor;
    } bones[] = {{spr_bonedragon_wing4, 0.3, y_mult4, 2},
                 {spr_bonedragon_wing3, 0.7, y_mult3, 1},
                 {spr_bonedragon_wing2, 0.5, y_mult2, 0}};
    for (const auto& b : bones)
        rt::draw_sprite(b.sprite, 0, anchor[b.anchor].first + rt::round(b.share_x * dx),
                        anchor[b.anchor].second + rt::round(b.share_y * dy), look);
    // Set after the loop, so the flash whitens only the main sprite and not the bones.
    if (state == warning && frame >= 20 && frame <= 25) look.flat = rt::Paint(rt::ega::white);
    rt::draw_sprite(sprite, 0, x, y, look);
}

void bonedragon_wing::on_clean_up() { rt::particle_emitter_destroy(se1); }

// ---- An arm in motion

bonedragon_arm_move::bonedragon_arm_move()
{
    sprite = spr_bonedragon_arm_move;
    image_speed = 0;
}

void bonedragon_arm_move::on_step()
{
    if (g::monster_pause) return;
    // At least 1, or a sprite without frames would end the emergence on its first step.
    const int fc = std::max(1, frame_count());
    rt::Instance* h = combat::hero();
    const bool touching = h && overlaps(*h);
    if (in) {
        ++frame;
        if (frame >= 6 * frame_speed && !active) {
            active = true;
            // No wall goes up while the hero overlaps the arm, which keeps it from closing on top
            // of him.
            if (!touching) {
                set_depth(40);
                wall = rt::create<wall_stable>(wall_x(), wall_y(), layer(), [&](wall_stable& w) {
                    w.xscale = xscale;
                    w.yscale = 4;
                });
            }
        } else if (active && !wall && !touching) {
            // The side closes on the first step the hero is clear of the arm.
            set_depth(40);
            wall = rt::create<wall_stable>(wall_x(), wall_y(), layer(), [&](wall_stable& w) {
                w.xscale = xscale;
                w.yscale = 4;
            });
        }
        // The resting arm takes over the place and facing, and the wall is left standing.
        if (frame >= frame_speed * fc) {
            rt::create<bonedragon_arm_stable>(x, y, rt::layer_or_create("Boss_Arms_Stable", 40),
                                              [&](bonedragon_arm_stable& a) { a.xscale = xscale; });
            return destroy();
        }
    } else if (out) {
        --frame;
        // At a frame_speed of 6 the arm stops hurting once frame drops below 30, and from then on
        // it clears the wall.
        if (frame < 5 * frame_speed) active = false;
        if (!active) {
            set_depth(140);
            // A released arm is a new object that never made a wall itself, hence the lookup by
            // point.
            const double px = wall_x() + xscale, py = wall_y();
            if (auto* w = rt::collision_point<wall_stable>(px, py)) w->destroy();
        }
        if (frame <= 0) return destroy();
    }
    image = frame / frame_speed;
    if (active && touching && !combat::facts(*h).invul) {
        combat::hurt_hero(*h);
        // The cast below is valid only for a player; another kind of hero is hurt but not pushed.
        if (h->is<player>())
            if (auto* push = rt::create_at_depth<player_push>(h->x, h->y, 20)) {
                push->character = static_cast<player*>(h);
                push->x_push = -4 * rt::sign(xscale);
                push->y_push = 0;
            }
    }
}

// ---- An arm at rest

bonedragon_arm_stable::bonedragon_arm_stable()
{
    sprite = spr_bonedragon_arm_move;
    image_speed = 0;
}

void bonedragon_arm_stable::on_create() { image = std::max(1, frame_count()) - 1; }

void bonedragon_arm_stable::on_user(int n)
{
    if (n != release_op) return;
    auto* arm = rt::create<bonedragon_arm_move>(x, y, rt::layer_or_create("Boss_Arms_Move", 40),
                                                [&](bonedragon_arm_move& a) { a.xscale = xscale; });
    if (arm) {
        const int fc = std::max(1, arm->frame_count());
        arm->in = false;
        arm->out = true;
        arm->active = true;
        arm->frame_speed = 6;
        // Starts the reverse play inside the last image, matching the resting pose: with 10
        // images, 59 / 6 is about 9.8.
        arm->frame = 6 * fc - 1;
        arm->image = fc - 1;
        if (!rt::is_playing(snd_bonedragon_out)) rt::play_sound(snd_bonedragon_out);
    }
    destroy();
}
