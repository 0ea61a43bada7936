/*
 * Works out the hero's movement on plain numbers, against a terrain map and without touching the
 * world. The limits and the state are copied from the hero in play, and step then advances that
 * state by one step of keys. Its order matters: ground, jump, walking speed, fall speed, sideways
 * move, vertical move, then the spending of jumps, each reading what the earlier ones left.
 * Collisions use the rounded x and y, while real_x and real_y carry the fractions from step to
 * step.
 */
#include "body.hpp"

#include "combat/player.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace pilot {
namespace {

constexpr int buffer_max = 12;
constexpr int walk_limit = 64;

int round(double v) { return static_cast<int>(std::nearbyint(v)); } // half to even, as the game rounds

} // namespace

Moves Moves::of(const player& hero)
{
    Moves m;
    m.speed_limit = hero.move_speed_limit;
    m.speed_delta = hero.move_speed_delta;
    m.jump_speed = hero.jump_speed;
    m.fall_speed = hero.fall_speed;
    m.jump_extend_max = hero.jump_extend_max;
    m.air_jump_max = hero.air_jump_max;
    const rt::Box b = hero.box();
    const int x = round(hero.x), y = round(hero.y);
    m.left = b.left - x, m.top = b.top - y, m.right = b.right - x, m.bottom = b.bottom - y;
    return m;
}

// The two jump flags stay false, so a jump key held in the first step counts as a fresh press.
Body Body::of(const player& hero)
{
    Body b;
    b.x = round(hero.x), b.y = round(hero.y);
    b.real_x = hero.real_x, b.real_y = hero.real_y;
    b.move_speed = hero.move_speed, b.v_move = hero.v_move;
    b.jump_extend = hero.jump_extend, b.jump_length = hero.jump_length;
    b.jump_buffer = hero.jump_buffer, b.grounded_buffer = hero.grounded_buffer;
    b.air_jump = hero.air_jump, b.grounded = hero.grounded;
    return b;
}

// A field that step reads must be compared here too, or two bodies that move on differently would
// pass as one.
bool Body::same_as(const Body& o) const
{
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return x == o.x && y == o.y && bits(real_x) == bits(o.real_x) && bits(real_y) == bits(o.real_y) &&
           bits(move_speed) == bits(o.move_speed) && bits(v_move) == bits(o.v_move) && jump_extend == o.jump_extend &&
           jump_length == o.jump_length && jump_buffer == o.jump_buffer && grounded_buffer == o.grounded_buffer &&
           air_jump == o.air_jump && grounded == o.grounded && jump_start == o.jump_start && jump_held == o.jump_held;
}

// The box's right and bottom are exclusive, hence the -1: with offsets -7 and 7, px 100 tests
// columns 93 to 106.
bool Body::wall_at(const TerrainMap& map, const Moves& m, int px, int py) const
{
    return map.walls.meets(px + m.left, py + m.top, px + m.right - 1, py + m.bottom - 1) != nullptr;
}

// Probes the row just under the feet. The flags add up, so wall and platform together give 3; a
// platform counts only at vertical speed 0, so a hero rising through it is not grounded.
int Body::floor_under(const TerrainMap& map, const Moves& m) const
{
    const rt::Box b = box(m);
    int g = in_air;
    if (map.walls.meets(b.left, b.bottom, b.right - 1, b.bottom)) g += on_wall;
    if (v_move == 0 && map.platforms.meets(b.left, b.bottom, b.right - 1, b.bottom)) g += on_platform;
    return g;
}

bool Body::standing(const TerrainMap& map, const Moves& m) const
{
    return v_move == 0 && floor_under(map, m) != in_air && !wall_at(map, m, x, y);
}

void Body::step(const TerrainMap& map, const Moves& m, Keys k)
{
    const bool pressed = k.jump && !jump_held, released = !k.jump && jump_held;
    jump_held = k.jump;

    // Grounded check.
    grounded = floor_under(map, m);
    // Refilled on each grounded step and lowered once below, which leaves 4 for the first step in
    // the air: a late jump still works for four steps.
    if (grounded != in_air) grounded_buffer = 5, air_jump = m.air_jump_max;

    // Jumping check.
    if (pressed) jump_buffer = buffer_max;
    if (jump_buffer > 0 && !wall_at(map, m, x, y - 1)) jump_start = true;
    if (jump_buffer > 0) --jump_buffer;
    if (released) jump_extend = 0, jump_buffer = 0, jump_start = false;

    // Walking: the speed is tested before it grows, so it tops out one delta past the limit.
    if (k.dir != 0 && move_speed <= m.speed_limit) move_speed += m.speed_delta;
    if (k.dir == 0 && move_speed > 0) move_speed -= m.speed_delta;
    double h_move = move_speed * k.dir;
    if (grounded != in_air && k.down) h_move = 0; // crouching

    // Through a floor.
    if (k.down && grounded == on_platform && k.jump) {
        y += 2;
        real_y = y;
        grounded = in_air;
        v_move = -m.jump_speed / 16;
        jump_buffer = 0;
        jump_start = false;
    }
    // The jump off the floor, its held rise and its speed.
    if (jump_start) {
        // A jump left over opens the gate below even after the grace steps have run out.
        if (air_jump > 0) grounded_buffer = 1;
        if (grounded_buffer > 0) {
            v_move = m.jump_speed;
            jump_extend = 1;
            jump_length = 0;
            jump_start = false;
            jump_buffer = 0;
            grounded = in_air;
            // The decrement below leaves 1, by which the end of the step knows a jump and spends
            // it.
            grounded_buffer = 2;
        }
    }
    if (grounded_buffer > 0) --grounded_buffer;
    if (jump_extend > 0 && ++jump_length > m.jump_extend_max) jump_extend = 0;
    if (v_move < 0) {
        // While the jump is held the factor is 1 and the speed stays at -4, for up to 12 steps.
        // After that it is 0.625, giving -2.5, -1.56 and so on, until the eighth such step passes
        // -0.1 and turns the rise into a fall.
        v_move *= 1 + 3.0 * (jump_extend - 1) / 8;
        if (v_move > -0.1) v_move = -v_move;
    }
    if (v_move > 0) v_move = v_move < m.fall_speed ? v_move * 1.2 + 0.05 : m.fall_speed;
    if (grounded == in_air && v_move == 0) v_move = -m.jump_speed / 8;

    // Against the walls, sideways: a step of 2 px is climbed.
    if (h_move != 0 && wall_at(map, m, round(real_x + h_move), y)) {
        if (!wall_at(map, m, round(real_x + h_move), y - 2)) {
            y -= 2;
            real_y = y;
        } else {
            // Backs off one pixel and walks up to the wall. With right 7 and a wall from column
            // 109, a hero at 101 moving 2.25 would reach 103; he goes back to 100 and stops at
            // 102.
            const int side = h_move > 0 ? 1 : -1;
            x -= side;
            for (int i = 0; i < walk_limit && !wall_at(map, m, x + side, y); ++i) x += side;
            real_x = x;
            h_move = 0;
        }
    }
    real_x += h_move;
    x = round(real_x);

    // Up and down: walls from both sides, floors from above.
    if (v_move != 0 && wall_at(map, m, x, round(real_y + v_move))) {
        const int side = v_move > 0 ? 1 : -1;
        y -= side;
        for (int i = 0; i < walk_limit && !wall_at(map, m, x, y + side); ++i) y += side;
        real_y = y;
        const rt::Box b = box(m);
        if (v_move > 0 || map.platforms.meets(b.left, b.bottom, b.right - 1, b.bottom))
            v_move = 0;
        else if (grounded == in_air)
            v_move = std::max(v_move, -0.5);
        else
            v_move = 0;
    }
    const bool through = k.jump && k.down;
    if (v_move > 0) {
        // Looks ahead over the rows this fall will cross, so a fast fall cannot skip a thin
        // platform. With the feet at 96 and a speed of 3.4 it probes 96 to 99; a top at 98 moves
        // him down 2.
        const rt::Box b = box(m);
        if (const rt::Box* p = map.platforms.meets(b.left, b.bottom, b.right - 1,
                                                   b.bottom + static_cast<int>(std::floor(std::max(1.0, v_move))))) {
            y += p->top - b.bottom;
            real_y = y;
            v_move = 0;
        }
    }
    real_y += v_move;
    y = round(real_y);
    if (v_move > 0 && !through) {
        const rt::Box b = box(m);
        if (const rt::Box* p = map.platforms.meets(b.left, b.bottom - 1, b.right - 1, b.bottom - 1)) {
            y += p->top - b.bottom;
            real_y = y;
            v_move = 0;
        }
    }
    jump_start = false;

    // The ground jump is spent by the jump, or by leaving the floor once the grace steps are over.
    if (grounded_buffer > 0 && v_move < 0) {
        grounded_buffer = 0;
        if (air_jump > 0) --air_jump;
    }
    if (grounded_buffer == 0 && v_move != 0 && air_jump >= m.air_jump_max) --air_jump;
}

} // namespace pilot
