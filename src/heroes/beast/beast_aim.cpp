/*
 * Chooses and marks the landing point of the beast's pounce, and shows two short-lived signs over
 * the hero. While the marker lives, each step copies the hero's position and held direction, then
 * searches a box for the nearest reachable monster, or failing that probes for walls along the
 * default path. The hero's attack code reads the resulting target and destination to decide
 * between a pounce and a swing. The signs follow the hero by themselves and take no part in
 * aiming.
 */
#include "heroes/beast/beast_aim.hpp"

#include "combat/aim.hpp"
#include "combat/core_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include "effects/particles/damage_types.hpp"

#include <cmath>
#include <string>

MK_CLASS(beast_aim, rt::Instance)
MK_CLASS(beast_teeth, rt::Instance)
MK_CLASS(beast_hp_up, rt::Instance)

void beast_aim::on_create()
{
    const std::string room = rt::world().room() ? rt::world().room().name() : std::string();
    check_frame = room == "room_frank_elite" || room == "room_river";
    if (beast_hero* b = beast_in_play()) aim(*b);
}

void beast_aim::on_step()
{
    // Repeated every step because the hero, the held direction and the monsters can all change
    // during the charge; without a hero the last aim stays.
    if (beast_hero* b = beast_in_play()) aim(*b);
}

void beast_aim::aim(const beast_hero& hero)
{
    attack_dir = hero.attack_charge_dir;
    x = hero.x;
    y = hero.y;
    // Cleared first, so a monster that left the box or went behind a wall does not remain the
    // target.
    draw_target = false;
    target = {};

    const double sx = rt::sign(attack_dir);
    const int stance = aim::stance(attack_dir);
    const double sy = stance == aim::up ? -1 : stance == aim::down ? 1 : 0;
    // The box starts 4 px in front of the hero. With x 200 it spans 204 to 344 facing right and 56
    // to 196 facing left.
    const double near = sx > 0 ? x + 4 : x - zone_line - 4;
    zone_l = near;
    zone_r = near + zone_line;
    if (stance == aim::side) {
        zone_top = y - zone_line_width;
        zone_bot = y + zone_line_width;
        destination_x = x + sx * (zone_line + 4);
        destination_y = y - 1;
    } else {
        // With y 100, aiming up covers -8 to 92 and aiming down 108 to 208.
        zone_top = sy < 0 ? y - zone_size - 8 : y + 8;
        zone_bot = zone_top + zone_size;
        destination_x = x + sx * (zone_size + 4);
        destination_y = y + sy * (zone_size + 8);
    }

    monster* best = nullptr;
    double best_distance = 0;
    rt::each<monster>([&](monster& m) {
        if (m.small || m.armor > 10) return;
        if (m.x < zone_l || m.x > zone_r || m.y < zone_top || m.y > zone_bot) return;
        const double d = rt::point_distance(x, y, m.x, m.y);
        // The box's far corners lie beyond the reach, so the straight distance is tested as well.
        if (d > zone_line) return;
        // The line stops 8 px short of the monster, and 4 px short vertically when aiming up or
        // down, so a wall touching its centre does not hide it.
        if (rt::collision_line<wall>(x, y, m.x - 8 * sx, m.y - 4 * sy)) return;
        if (!best || d < best_distance) best = &m, best_distance = d;
    });

    if (best) {
        target = best;
        draw_target = true;
        destination_x = best->x;
        destination_y = best->y;
        // One deeper than the monster, whose own sprite then covers the middle of the red copies
        // and leaves a rim.
        set_depth(best->depth() + 1);
        frame_distance = 1;
        if (check_frame) {
            for (const char* name : alt_frame_monster)
                if (best->cls().name() == name) frame_distance = 2;
        }
        return;
    }
    probe_default_point(sx, sy);
}

void beast_aim::probe_default_point(double sx, double sy)
{
    // Shortened by the first wall ahead; a diagonal leap then climbs along the wall's face.
    double cx = x, cy = y;
    // Multiplying both sides by sx lets one comparison serve left and right. The guard caps the
    // walk at 64 steps of 8 px; a level aim of 144 px needs 18.
    for (int guard = 0; guard < 64 && cx * sx < destination_x * sx; ++guard) {
        cx += 8 * sx;
        cy += 8 * sy;
        // Two feelers, 4 px above and below the path, look 16 px ahead. If neither meets a wall on
        // the way, the default destination stands.
        const bool upper = rt::collision_line<wall>(cx, cy - 4, cx + 16 * sx, cy - 4 + 16 * sy) != nullptr;
        const bool lower = rt::collision_line<wall>(cx, cy + 4, cx + 16 * sx, cy + 4 + 16 * sy) != nullptr;
        if (!upper && !lower) continue;
        if (sy != 0) {
            for (int climb = 0; climb < 64 && cy * sy < destination_y * sy; ++climb) {
                if (rt::collision_line<wall>(cx, cy, cx, cy + 16 * sy)) break;
                cy += 8 * sy;
            }
        }
        // Steps back one stride from where the wall was noticed. From x 200 with a wall face at
        // 260, the feelers hit at cx 248 and the point becomes 240. With the face at 215 it falls
        // back to 200, within the 16 px that make may_pounce refuse the leap.
        destination_x = cx - 8 * sx;
        destination_y = cy - 8 * sy;
        return;
    }
}

void beast_aim::on_draw()
{
    // The monster may have gone since the last step, so the reference is resolved again before
    // drawing.
    monster* m = target.get();
    if (!draw_target || !m) return;
    const rt::Look look{
        .xscale = m->xscale, .yscale = m->yscale, .angle = m->angle, .flat = rt::Paint(rt::ega::light_red)};
    const double d = frame_distance;
    rt::draw_sprite(m->sprite, m->image, m->x, m->y - d, look);
    rt::draw_sprite(m->sprite, m->image, m->x - d, m->y, look);
    rt::draw_sprite(m->sprite, m->image, m->x + d, m->y, look);
}

void beast_teeth::on_draw()
{
    // Placed at draw time, so the teeth keep up with the hero's movement in the same step.
    if (beast_hero* b = beast_in_play()) x = b->x, y = b->y - 24;
    draw_self();
}

void beast_hp_up::on_create()
{
    image_speed = 0.25;
    timers[end] = 60;
    rt::play_sound(snd_beast_hp_up, {.priority = 40});
    const beast_hero* b = beast_in_play();
    const double hp = b ? b->hp : 0;
    const rt::View& v = rt::view();
    // With hp 3 the burst is centred 30 px from the view's left edge.
    const double cx = v.x + 10 * hp, cy = v.y + 21;
    // The arc runs from 120 through 360 to 60 degrees, leaving out the 60 degrees around straight
    // up. Both types are shared globals, so this direction stays on them until something sets it
    // again.
    pt::blood1->set_direction(120, 420);
    pt::blood2->set_direction(120, 420);
    rt::PartEmitter burst = rt::particle_emitter_create(g::se_system2);
    fx::burst(burst, fx::rectangle(cx - 3, cy - 3, cx + 3, cy + 3), {{pt::blood1, 25}, {pt::blood2, 15}});
    rt::particle_emitter_destroy(burst);
}

void beast_hp_up::on_step()
{
    // Integer division lifts the heart 1 px per 4 draws, about 15 px over its 60 steps. The
    // creator has to set beast; while it is empty the heart stays where it was made.
    if (beast_hero* b = beast.get()) x = b->x, y = b->y - 28 - frame / 4;
}

void beast_hp_up::on_draw()
{
    ++frame;
    if (beast_hero* b = beast.get()) x = b->x, y = b->y - 28 - frame / 4;
    draw_self();
}
