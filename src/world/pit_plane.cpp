#include "world/pit_plane.hpp"

#include "combat/breakable.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "world/deadly_hazards.hpp"
#include "world/level_camera.hpp"

#include <cmath>

MK_CLASS(retract_plane, rt::Instance)
MK_CLASS(event_retract_plane_set, rt::Instance)

void retract_plane::setup(rt::ClassSetup& c)
{
    c.collides<&retract_plane::touch_hero>();
    c.collides<&retract_plane::touch_breakable>();
}

namespace {
/// Floor somewhere under the hero's feet line: a wall or a platform on the row `bottom`.
bool stands_on_floor(const player& hero)
{
    // With a box from 100 to 116 this tests columns 100 to 115, so a wall that merely touches his
    // right side does not count as floor.
    rt::Box b = hero.box();
    return rt::collision_rectangle<wall>(b.left, b.bottom, b.right - 1, b.bottom) ||
           rt::collision_rectangle<platform>(b.left, b.bottom, b.right - 1, b.bottom);
}
} // namespace

// It always knows where the hero last stood: on a floor, not in the few steps of grace after a ledge, which
// would put him back over the pit.
void retract_plane::on_step()
{
    const player* hero = the_hero();
    if (retract_x <= 0 && hero && hero->grounded > 0 && stands_on_floor(*hero)) {
        dest_x = hero->x;
        dest_y = hero->y;
    }
}

void retract_plane::touch_hero(player_playable& hero)
{
    // Contact can last several steps; without the `active` test each one would set the lift timer
    // back to 3.
    if (active || hero.hp < 0) return;
    active = true;
    if (hero.evade) {
        hero.evade = false;
        hero.action_timer = 0;
    }
    // A beast's charge is cancelled through its own fields; the plain hero has none.
    const std::string& kind = hero.cls().name();
    if (kind == "reptile" || kind == "werewolf") hero.action_timer = 0;
    timers[lift] = 3;
    hold.take(Hold::still, *this);
}

void retract_plane::on_timer(int n)
{
    player* hero = the_hero();
    if (n == lift) {
        if (!hero || hero->hp < 0) return;
        start_x = current_x = hero->x;
        start_y = current_y = hero->y;
        player_sprite = hero->sprite;
        player_image = hero->image;
        player_side = hero->facing();
        moving = true;
        hero->visible = false;
        timers[hop] = move_speed;
        // A positive retract_x marks a fixed return point as set; it also stops on_step from
        // recording.
        if (retract_x > 0) {
            dest_x = retract_x;
            dest_y = retract_y;
        }
        // Short hops advance about 20 px at a time, long ones take about nine parts whatever their
        // length. For d = 100 the move_delta is 1/6; for d = 200 the part is 25 px and move_delta
        // 1/9.
        const double d = std::hypot(dest_x - start_x, dest_y - start_y);
        move_distance = rt::div(d, 20) > 8 ? rt::div(d, 8) : move_distance_default;
        move_delta = 1.0 / (1 + rt::div(d, move_distance));
        move_point = move_delta;
        // The hero is already at the landing spot while the silhouette flies; his speed is cleared
        // so that the fall does not go on there.
        hero->x = hero->real_x = dest_x;
        hero->y = hero->real_y = dest_y;
        hero->h_move = hero->v_move = 0;
        if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max / 2;
    }
    if (n == hop) {
        if (!hero || hero->hp < 0) {
            active = false;
            move_point = 0;
            return;
        }
        if (move_point < 1) {
            current_x = start_x + (dest_x - start_x) * move_point;
            current_y = start_y + (dest_y - start_y) * move_point;
            move_point += move_delta;
            timers[hop] = move_speed;
            return;
        }
        hero->visible = true;
        hold.end();
        active = moving = false;
        move_point = 0;
    }
}

void retract_plane::on_draw()
{
    if (!moving) return;
    rt::draw_sprite(player_sprite, player_image, current_x, current_y,
                    {.xscale = player_side, .flat = rt::Paint(rt::ega::white)});
}

void retract_plane::touch_breakable(breakable& b)
{
    if (destroyer) hazard_kill(b, 100);
}

void event_retract_plane_set::setup(rt::ClassSetup& c) { c.collides<&event_retract_plane_set::touch_hero>(); }

void event_retract_plane_set::on_create()
{
    dest_x = x;
    // The return point lies 80 px above the lower edge of the box: with bottom at 400, dest_y is
    // 320.
    dest_y = box().bottom - 80;
}

void event_retract_plane_set::touch_hero(player&)
{
    if (auto* plane = place<retract_plane>(x, y)) {
        plane->retract_x = dest_x;
        plane->retract_y = dest_y;
    }
}
