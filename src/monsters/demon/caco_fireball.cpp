// The cacodemon's fireball and the body it leaves.
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <string>

MK_CLASS(caco_fireball, monster_projectile)
MK_CLASS(caco_corpse, rt::Instance)

namespace {
const rt::Sprite spr_caco_fireball{"spr_caco_fireball"};
const rt::Sprite spr_caco_corpse{"spr_caco_corpse"};
constexpr rt::Colour light_magenta = rt::make_colour(0xFF, 0x55, 0xFF),
                     dark_magenta = rt::make_colour(0xAA, 0x00, 0xAA);
} // namespace

caco_fireball::caco_fireball()
{
    sprite = spr_caco_fireball;
    visible = true;
}

void caco_fireball::on_create()
{
    image_speed = 0;
    my_speed = 2, my_speed_max = 6;
    new_x = x, new_y = y;
    // Aimed once: the ball flies straight and does not follow the hero afterwards.
    if (rt::Instance* h = combat::hero()) dir = rt::point_direction(x, y, h->x, h->y);
    lightning_array_x.fill(0), lightning_array_y.fill(0);
    lightning_array_x[0] = x, lightning_array_y[0] = y;
    array_rewrite = false;
    se1 = rt::particle_emitter_create(g::se_system1);
}

void caco_fireball::on_step()
{
    if (g::monster_pause) return;
    fx::burst(se1, fx::rectangle(x - 8, y - 3, x, y + 3), pt::caco_se1, 2);
    // Raised before the move, so the first step covers 2.25 px and the sixteenth the full 6.
    if (my_speed < my_speed_max) my_speed += 0.25;
    new_x += rt::lengthdir_x(my_speed, dir);
    new_y += rt::lengthdir_y(my_speed, dir);
    x = rt::round(new_x), y = rt::round(new_y);
    image += 0.25;

    // The trail: every second step the points move one place back; the newest one jitters about the ball.
    array_rewrite = !array_rewrite;
    // Copied from the far end so that no point is overwritten before it has moved on. An x of 0
    // marks a place not yet filled and is passed over, so the trail grows by one point every
    // second step until the array is full.
    if (!array_rewrite)
        for (int i = trail_points - 2; i >= 0; --i)
            if (lightning_array_x[i] != 0) {
                lightning_array_x[i + 1] = lightning_array_x[i];
                lightning_array_y[i + 1] = lightning_array_y[i];
            }
    lightning_array_x[0] = x + rt::irandom_range(-8, 8);
    lightning_array_y[0] = y + rt::irandom_range(-8, 8);

    if (combat::wall_meets(*this, x, y)) impacting = true;
    // An invulnerable hero is passed through; a wall stops the ball regardless.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) impacting = true;
}

void caco_fireball::on_end_step()
{
    // on_step() only raises the flag. The bursts and the removal wait for the end of the step, so
    // the ball still exists throughout the step in which it hits.
    if (!impacting) return;
    rt::particle_emitter_burst(se1, pt::caco_se1, 15);
    rt::particle_emitter_burst(se1, pt::caco_se2, 30);
    destroy();
}

void caco_fireball::on_draw()
{
    for (int i = 0; i < trail_points - 1; ++i) {
        // Places fill in order, so the first empty one ends the trail.
        if (lightning_array_x[i + 1] == 0) break;
        const rt::Colour c = i < 2 ? rt::c_white : i < 4 ? light_magenta : dark_magenta;
        rt::draw_line(lightning_array_x[i], lightning_array_y[i], lightning_array_x[i + 1], lightning_array_y[i + 1],
                      c);
    }
    // Drawn last, to lie over its trail.
    draw_self();
}

void caco_fireball::on_clean_up() { rt::particle_emitter_destroy(se1); }

// ---- caco_corpse

caco_corpse::caco_corpse() { sprite = spr_caco_corpse; }

namespace {
rt::Instance* floor_under(double px, double top, double bottom)
{
    // The probe has no width: it is a vertical line at px. A wall is preferred to a platform in
    // the same band, and null means neither was found.
    if (rt::Instance* w = rt::collision_rectangle<wall_stable>(px, top, px, bottom)) return w;
    return rt::collision_rectangle<platform_stable>(px, top, px, bottom);
}
} // namespace

void caco_corpse::on_create()
{
    x = rt::round(x), y = rt::round(y);
    image_speed = 0;
    frame = 0;
    v_speed = 1;
    layer_id = rt::find_layer("Aftereffects");
    corpse_type = 0;
    const rt::Box b = box();
    // Looks through three bands of 16 px under the body, 48 px in all, for one with floor below
    // both lower corners; right - 1 is the last column inside the box. Even when one is found,
    // irandom(1) gives 0 or 1, so about half of these bodies still burst into gibs.
    for (int i = 0; i < 3; ++i) {
        const double top = b.bottom + 16 * i, bottom = top + 16;
        rt::Instance* left = floor_under(b.left, top, bottom);
        if (left && floor_under(b.right - 1, top, bottom)) {
            corpse_type = rt::irandom(1);
            dest_y = left->y;
            break;
        }
    }
    if (corpse_type == 0) {
        const rt::SpriteData* d = rt::sprite_data(sprite);
        const double top = y - (d ? d->height / 2.0 : 12);
        auto piece = [&](double dx, double dy, double h, double v) {
            if (auto* m = rt::create<meat_gib>(x + dx, top + dy, layer())) m->h_move = h, m->v_move = v;
        };
        piece(-rt::irandom(4), -rt::irandom(4), -1 - rt::random(2), -1 - rt::random(2));
        piece(rt::irandom(4), -rt::irandom(4), 1 + rt::random(2), -2 - rt::random(2));
        piece(-rt::irandom(4), rt::irandom(4), 3 - rt::random(6), -2 + rt::random(3));
        piece(rt::irandom(4), rt::irandom(4), 3 - rt::random(6), -2 + rt::random(3));
        piece(0, 0, -2 + rt::random(4), -4 - rt::random(2));
        destroy();
        return;
    }
    std::string name = sprite.name();
    // The stain's sprite is found by name: spr_caco_corpse becomes spr_caco_splat, the 6 being the
    // length of the word replaced.
    if (const auto at = name.find("corpse"); at != std::string::npos) name.replace(at, 6, "splat");
    splat_sprite = rt::Sprite::find(name);
}

void caco_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / 3;
    if (box().bottom + v_speed < dest_y)
        y += v_speed;
    else
        y = dest_y;
    if (frame >= 3 * frame_count()) {
        // The still is placed at dest_y and not at y, so it lies on the floor even if the
        // animation ends during the fall.
        if (layer_id && splat_sprite)
            rt::add_still(layer_id, rt::Still{.sprite = splat_sprite, .x = x, .y = dest_y, .xscale = xscale});
        destroy();
    }
}
