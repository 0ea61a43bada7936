/*
 * Slides walls and platforms to a destination and takes the player along. wall_moving_set or a
 * user operation starts a piece; its on_step then finds the rider, calls advance() and moves the
 * rider by the distance the piece really went. The rider has to be found before the move, since
 * afterwards he no longer touches the piece's old top edge. A wall also counts steps of contact
 * between its collision handler and on_end_step to decide when the player is crushed.
 */
#include "world/moving_pieces.hpp"

#include "combat/player_playable.hpp"
#include "core/globals.hpp"
#include "world/level_camera.hpp"

#include "runtime/gfx/draw.hpp"

#include <cmath>

MK_CLASS(wall_moving, wall)
MK_CLASS(platform_moving, platform)
MK_CLASS(wall_pushable, wall)

namespace {

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

/// One axis of a move: speeds up below the top speed (so it may end one gain above it), moves the exact position
/// and shows it rounded up; passing the destination snaps onto it and drops the speed, reaching it exactly does not.
void advance_axis(double& pos, double& exact, double dest, double side, double& speed, double& speed_max, double delta)
{
    if (pos == dest) return;
    if (speed < speed_max) speed += delta;
    // From 100 at rest, with a gain of 0.25 and a top speed of 1, exact runs 100.25, 100.75,
    // 101.5, 102.5 and the shown position 101, 101, 102, 103. Going left, 99.75 still shows as
    // 100.
    exact += speed * side;
    pos = std::ceil(exact);
    if ((side > 0 && pos > dest) || (side < 0 && pos < dest)) {
        pos = dest;
        // With the top speed at 0 this axis cannot speed up again until wall_moving_set gives it a
        // new one.
        speed = speed_max = 0;
    }
}

// Moves the exact and the shown position together so that they stay in step, and frees the player
// after each axis separately.
void carry(player& rider, double dx, double dy)
{
    if (dx != 0) {
        rider.real_x += dx;
        rider.x += dx;
        rider.player_unstuck();
    }
    if (dy != 0) {
        rider.real_y += dy;
        rider.y += dy;
        rider.player_unstuck();
    }
}

bool blinking_mage(const player& hero)
{
    const std::string& name = g::character ? g::character.name() : std::string();
    return hero.evade && (name == "sorceress" || name == "warlock");
}

} // namespace

template <class Terrain> void moving_piece<Terrain>::on_create()
{
    // A piece starts at its own destination, so starting it without a new one gives both sides 0
    // and no motion.
    dest_x = float_x = this->x;
    dest_y = float_y = this->y;
}

template <class Terrain> void moving_piece<Terrain>::on_user(int n)
{
    if (n == start_move_op) start_move();
}

template <class Terrain> void moving_piece<Terrain>::start_move()
{
    active = true;
    // The sides are fixed here and advance_axis uses them to notice that the destination was
    // passed, so after changing dest_x or dest_y start_move() must run again.
    x_side = sign(dest_x - this->x);
    y_side = sign(dest_y - this->y);
}

template <class Terrain> void moving_piece<Terrain>::advance(double& dx, double& dy)
{
    const double x0 = this->x, y0 = this->y;
    advance_axis(this->x, float_x, dest_x, x_side, x_speed, x_speed_max, x_speed_delta);
    advance_axis(this->y, float_y, dest_y, y_side, y_speed, y_speed_max, y_speed_delta);
    // Measured on the shown positions after any snap, so a rider moved by dx and dy keeps his
    // place on the piece.
    dx = this->x - x0;
    dy = this->y - y0;
}

// The member templates are defined in this source file, so a further terrain type needs its own
// line here to link.
template struct moving_piece<wall>;
template struct moving_piece<platform>;

// A moving piece is drawn as its own tiles: the room's tile layers stand still.
static void draw_tiled(const rt::Instance& piece, rt::Sprite tile)
{
    const rt::Box b = piece.box();
    for (int ty = b.top; ty < b.bottom; ty += 16)
        for (int tx = b.left; tx < b.right; tx += 16) rt::draw_sprite(tile, 0, tx, ty);
}

wall_moving::wall_moving()
{
    // The inherited sprite must be saved as the mask before the next line replaces it, or the new
    // picture would become the collision shape.
    mask = sprite;
    sprite = spr_wall_moving;
    visible = true;
    move_sound = snd_moving_wall1;
}

void wall_moving::on_draw() { draw_tiled(*this, sprite); }

platform_moving::platform_moving()
{
    mask = sprite;
    sprite = spr_platform_moving;
    visible = true;
}

void platform_moving::on_draw() { draw_tiled(*this, sprite); }

void wall_moving::setup(rt::ClassSetup& c) { c.collides<&wall_moving::touch_player>(); }

void wall_moving::on_step()
{
    if (!active || g::monster_pause) return;
    // The rider stands on the row just above the top edge.
    const rt::Box b = box();
    player_playable* rider = rt::collision_line<player_playable>(b.left, y - 1, b.right - 1, y - 1);
    double dx = 0, dy = 0;
    advance(dx, dy);
    // The sound loops, so it is started only when its voice is not already playing.
    if (move_sound && !rt::is_playing(move_voice))
        move_voice = rt::play_sound(move_sound, {.priority = 30, .loop = true});
    if (rider) carry(*rider, dx, dy);
    if (x == dest_x && y == dest_y) {
        active = false;
        rt::stop(move_voice);
    }
}

void wall_moving::touch_player(player& hero)
{
    // Leaves before touched is set, so on_end_step resets the count for a blinking mage.
    if (blinking_mage(hero)) return;
    touched = true;
    const rt::Box b = box();
    const bool beside = hero.x < b.left || hero.x >= b.right;
    const bool over_or_under = hero.y < b.top || hero.y >= b.bottom;
    // A lift moving up or down shoves a player whose x is outside its box; one directly under it,
    // with x_speed 0, goes on to the crush count.
    if ((y_speed != 0 && beside) || (x_speed != 0 && over_or_under)) {
        hero.player_unstuck();
        return;
    }
    // touched is already set, so invulnerability freezes the count instead of clearing it.
    if (hero.invul) return;
    if (++collision_timer >= collision_timer_activate) {
        collision_timer = 0;
        // Five steps of contact in a row reach this point; hp is emptied first, so take_hit()
        // meets a player with none left.
        hero.hp = 0;
        hero.take_hit();
    }
}

void wall_moving::on_end_step()
{
    if (!touched) collision_timer = 0;
    touched = false;
}

// The looping voice would otherwise play on after a piece removed in mid-move.
void wall_moving::on_clean_up() { rt::stop(move_voice); }

void platform_moving::on_step()
{
    if (!active || g::monster_pause) return;
    // The rider stands exactly on it: clear of it now, in it were it 1 px higher.
    const rt::Box b = box();
    // With the top edge at 100, feet at 100 count as standing, 99 is too high and 101 already
    // overlaps. The first match is kept.
    player* rider = nullptr;
    rt::each<player>([&](player& p) {
        const rt::Box r = p.box();
        if (rider || p.overlaps(*this)) return;
        if (r.left < b.right && r.right > b.left && r.top < b.bottom - 1 && r.bottom > b.top - 1) rider = &p;
    });
    double dx = 0, dy = 0;
    advance(dx, dy);
    if (rider) {
        level_camera* cam = rt::first<level_camera>();
        if (dx != 0) {
            carry(*rider, dx, 0);
            // A rider who stands still gets a camera speed of 10; one who walks gets the default
            // back.
            if (cam) cam->camera_speed_x = rider->h_move == 0 ? 10 : cam->camera_speed_x_default;
        }
        if (dy != 0) {
            carry(*rider, 0, dy);
            if (cam) cam->prev_y_view += dy;
        }
    }
    if (x == dest_x && y == dest_y) active = false;
}

void wall_pushable::setup(rt::ClassSetup& c) { c.collides<&wall_pushable::touch_player>(); }

void wall_pushable::touch_player(player& hero) { hero.player_unstuck(); }

void wall_moving_set(rt::Instance* piece, double dest_x, double dest_y, double x_speed_max, double y_speed_max,
                     double x_speed_delta, double y_speed_delta)
{
    auto set = [&](auto& p) {
        p.dest_x = dest_x;
        p.dest_y = dest_y;
        p.x_speed_max = x_speed_max;
        p.y_speed_max = y_speed_max;
        if (x_speed_delta >= 0) p.x_speed_delta = x_speed_delta;
        if (y_speed_delta >= 0) p.y_speed_delta = y_speed_delta;
        // Comes last, because it works out the directions from the destination set above.
        p.start_move();
    };
    if (!piece || !piece->exists()) return;
    if (piece->is<wall_moving>()) set(static_cast<wall_moving&>(*piece));
    if (piece->is<platform_moving>()) set(static_cast<platform_moving&>(*piece));
}
