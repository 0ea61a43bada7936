/*
 * Starts each piece shut and polls every 30 steps until it is open. While the shut piece is in
 * view, on_step() moves one view bound to just past it and saves the old value; the bound comes
 * back when the piece leaves the view or finishes opening. A poll in view opens the piece if the
 * stretch is empty, and otherwise cuts short timer 0 of the spawn markers on screen.
 */
#include "world/guarded_gates.hpp"

#include "combat/breakable.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "world/level_camera.hpp"

MK_CLASS(gate_nomonster, gate)
MK_CLASS(dawbridge_nomonster, drawbridge)

namespace {
constexpr int check_period = 30;

void glide()
{
    if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max;
}

bool origin_in_view(double x, double y)
{
    const rt::View& v = rt::view();
    return x >= v.x && x <= v.right() && y >= v.y && y <= v.bottom();
}
} // namespace

template <class Piece> void guarded<Piece>::on_create()
{
    Piece::on_create();
    this->start_closed();
    this->timers[clear_check] = check_period;
}

template <class Piece> bool guarded<Piece>::in_view() const { return origin_in_view(this->x, this->y); }

template <class Piece> bool guarded<Piece>::stretch_clear() const
{
    const rt::View& v = rt::view();
    // At x 500 and xscale 1 the stretch runs from 500 back to 116; mirrored, it runs on to 884.
    const double x1 = this->x, x2 = this->x - x_check_range * this->xscale;
    return !rt::collision_rectangle<breakable>(x1, v.y, x2, v.y + 216) &&
           !rt::collision_rectangle<monster_inactive>(x1, v.y, x2, v.y + 216);
}

template <class Piece> void guarded<Piece>::check_area()
{
    // Returning without setting the timer again ends the polling once the piece is open.
    if (this->active) return;
    if (in_view()) {
        if (stretch_clear())
            this->open();
        else
            rt::each<monster_appear>([](monster_appear& m) {
                if (origin_in_view(m.x, m.y)) m.timers[0] = 1;
            });
    }
    this->timers[clear_check] = check_period;
}

template <class Piece> void guarded<Piece>::on_timer(int n)
{
    Piece::on_timer(n);
    if (n == clear_check) check_area();
}

template <class Piece> void guarded<Piece>::on_step()
{
    if (this->active) return;
    if (in_view() && held == none) {
        glide();
        held = hold_side();
        if (held == right_bound) {
            // The old bound is saved before it is overwritten, and held records which one to
            // restore.
            view_border_temp = g::view_r;
            g::view_r = this->x + 16;
        } else {
            view_border_temp = g::view_l;
            g::view_l = this->x - 16;
        }
    } else if (!in_view() && held != none) {
        glide();
        release_bound();
    }
}

template <class Piece> void guarded<Piece>::release_bound()
{
    if (held == right_bound) g::view_r = view_border_temp;
    if (held == left_bound) g::view_l = view_border_temp;
    held = none;
    view_border_temp = -1;
}

template <class Piece> void guarded<Piece>::end_opening()
{
    // Sets active first, so on_step() cannot take hold of a bound again after the release below.
    Piece::end_opening();
    if (held != none) release_bound();
    glide();
}

template struct guarded<gate>;
template struct guarded<drawbridge>;

int gate_nomonster::hold_side() const
{
    const player* hero = the_hero();
    // With no hero the left bound is held.
    return hero && x > hero->x ? right_bound : left_bound;
}
