#include "world/level_camera.hpp"

#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "runtime/numbers.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(level_camera, rt::Instance)

// Boxes are the runtime's: left and top the first pixel inside, right and bottom the first outside, so a body's
// floor line is its box's bottom and a floor's width is a plain difference of edges.

namespace {

double median(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

player* hero() { return the_hero(); }

wall* wall_at(double x, double y) { return rt::collision_point<wall>(x, y); }

} // namespace

void level_camera::on_create()
{
    prev_x_view = float_x_view = rt::view().x;
    prev_y_view = float_y_view = rt::view().y;
    y_anchor = g::view_bot;
    y_wall_shift = rt::world().room_height();
    if (player* h = hero()) {
        char_face = prev_char_face = h->facing();
        char_x = h->x;
    }
}

void level_camera::on_end_step()
{
    player* h = hero();
    if (!h) return;
    float_x_view = prev_x_view;
    float_y_view = prev_y_view;
    follow_facing(*h);
    follow_movement(*h);
    aim_sideways(*h);
    if (h->v_move == 0)
        probe_ground(*h);
    else if (h->v_move > 0) {
        if (h->box().bottom > y_anchor) probe_landing(*h);
        speed_up_fall(*h);
    }

    // The vertical dead zone around the view's centre line.
    double below = h->y - (float_y_view + centre_y);
    if (below > camera_y_field) float_y_view += below - camera_y_field;
    if (below < -camera_y_field) float_y_view += below + camera_y_field;

    double lowest_top = median(g::view_top, g::view_bot - view_height, y_wall_shift);
    float_x_view = median(g::view_l, float_x_view, g::view_r - view_width);
    float_y_view = median(g::view_top, float_y_view, lowest_top);

    double x = float_x_view, y = float_y_view;
    if (instant_camera) {
        instant_camera = false;
    } else {
        x = prev_x_view + (float_x_view - prev_x_view) / camera_speed_x;
        y = prev_y_view + (float_y_view - prev_y_view) / camera_speed_y;
        if (camera_speed_y < camera_speed_y_max) camera_speed_y += 1;
    }
    // The room's edges win over the bounds; in a room narrower than the view, its right edge wins.
    x = std::min(std::max(x, 0.0), rt::world().room_width() - view_width);
    y = std::min(std::max(y, 0.0), rt::world().room_height() - view_height);
    prev_x_view = x;
    prev_y_view = y;

    look_up_and_down(*h, y);
    float_x_view = x;
    float_y_view = y;
    if (camera_speed_x > camera_speed_x_default) camera_speed_x -= 1;
    prev_char_x = h->x;
    if (follow_player) {
        rt::view().x = rt::round(x);
        rt::view().y = rt::round(y);
    }
}

void level_camera::follow_facing(const player& hero)
{
    char_face = hero.facing();
    if (char_face != prev_char_face) camera_speed_x = camera_speed_x_max;
    prev_char_face = char_face;
}

void level_camera::follow_movement(const player& hero)
{
    char_x = hero.x;
    if (char_x != prev_char_x) {
        if (camera_speed_x > 1 && camera_speed_x <= camera_speed_x_default) camera_speed_x -= 0.25;
        if (camera_x_field_delta < camera_x_field_delta_max)
            camera_x_field_delta += 0.25;
        else
            camera_x_field_delta -= 0.25;
    } else if (camera_speed_x < camera_speed_x_default) {
        camera_speed_x = camera_speed_x_default;
    }
}

void level_camera::aim_sideways(const player& hero)
{
    // Facing right the hero may stand from 144 to 160 - d px from the view's left edge; otherwise the target puts
    // him at 160 - d. Facing left, mirrored.
    double f = char_face, d = camera_x_field_delta;
    double boundary = float_x_view + centre_x - f * (camera_x_field + d);
    double far_boundary = float_x_view + centre_x - f * (camera_x_field + camera_x_field_delta_max);
    bool outside = f > 0 ? hero.x > boundary || hero.x < far_boundary : hero.x < boundary || hero.x > far_boundary;
    if (outside) float_x_view += hero.x - boundary;
}

double level_camera::look_down_margin(int direction, const rt::Box& body)
{
    // Scan along the floor away from the hero, row by row downward, until the budget of floor is found.
    double budget = wall_check_distance;
    double c = direction < 0 ? body.right : body.left;
    int stop = 7;
    wall_distance.fill(0);
    for (int r = 0; r < 7; ++r) {
        wall* w = wall_at(c, y_anchor + 16 * r);
        if (!w) continue;
        rt::Box wb = w->box();
        double width = direction < 0 ? std::min(c - wb.left, budget) : std::min(wb.right - c, budget);
        wall_distance[static_cast<std::size_t>(r)] = width;
        budget -= width;
        c = direction < 0 ? wb.left - 1 : wb.right; // the first column past the wall's end
        bool goes_on = wall_at(c, wb.top) || wall_at(c - direction, wb.top - 1);
        bool at_bound = direction < 0 ? c <= g::view_l : c >= g::view_r;
        if (goes_on || at_bound) {
            wall_distance[static_cast<std::size_t>(r)] += budget;
            stop = r;
            break;
        }
        if (budget <= 0) {
            stop = r;
            break;
        }
    }
    double margin = 24, covered = 0;
    for (int i = 0; i < stop; ++i) {
        covered += wall_distance[static_cast<std::size_t>(i)];
        margin += 16 * (wall_check_distance - covered) / wall_check_distance;
    }
    return margin;
}

void level_camera::probe_ground(const player& hero)
{
    rt::Box body = hero.box();
    y_anchor = body.bottom; // the floor line: the row the hero stands on
    double left = look_down_margin(-1, body);
    double right = look_down_margin(+1, body);
    y_wall_shift = std::max(left, right) + y_anchor - view_height;
}

void level_camera::probe_landing(const player& hero)
{
    rt::Box body = hero.box();
    wall* found = nullptr;
    for (int j = 1; body.bottom + 16 * j < g::view_bot; ++j)
        if ((found = wall_at(hero.x, body.bottom + 16 * j))) break;
    if (!found) {
        y_anchor = g::view_bot;
        y_wall_shift = g::view_bot - view_height;
        return;
    }
    rt::Box w = found->box();
    double l = std::min(64.0, static_cast<double>(body.right - w.left));
    if (wall_at(w.left - 1, w.top) || wall_at(w.left, w.top - 1)) l = 64;
    double r = std::min(64.0, static_cast<double>(w.right - body.left));
    if (wall_at(w.right, w.top) || wall_at(w.right - 1, w.top - 1)) r = 64;
    double extra = centre_y - median(1, 1.5 * l, 1.5 * r);
    current_wall_check_distance = extra;
    y_anchor = w.top;
    y_wall_shift = y_anchor + 11 + extra - view_height;
}

void level_camera::speed_up_fall(const player& hero)
{
    // The nearer a falling hero is to the bottom edge, the faster the view follows him down.
    if (y_anchor - hero.y > centre_y)
        camera_speed_y = std::max(2.0, std::ceil((rt::view().y + view_height - hero.y) / 12));
}

void level_camera::look_up_and_down(const player& hero, double& y)
{
    bool grounded = hero.grounded > 0;
    if (hero.stance_up && grounded)
        ++stance_up_counter;
    else if (hero.stance_down && grounded)
        ++stance_down_counter;
    else
        stance_up_counter = stance_down_counter = 0;
    if (hero.attacking && stance_shift == 0) stance_up_counter = stance_down_counter = 0;
    if (stance_up_counter == 0 && stance_down_counter == 0 && stance_shift != 0) {
        stance_shift *= 0.75;
        if (std::abs(stance_shift) <= 1) stance_shift = 0;
    }
    rt::Box body = hero.box();
    if (stance_up_counter > 120 && body.bottom < y + view_height - (32 - stance_shift) &&
        y + stance_shift > g::view_top)
        stance_shift -= 1;
    if (stance_down_counter > 120 && body.top > y + stance_shift + 48 && y + view_height + stance_shift < g::view_bot)
        stance_shift += 1;
    y += stance_shift;
}
