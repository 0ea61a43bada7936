// Pixel-exact movement against walls and platforms, and the push out of walls that closed on the hero.
#include "combat/player.hpp"

#include "combat/player_input.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

namespace {
const rt::Sound snd_jump_down{"snd_jump_down"};
// Every walk-until-free loop has a bound.
constexpr int walk_limit = 64;
} // namespace

using namespace combat;

// Keeps the fractional position in real_x and rounds it into x, so speeds below one pixel add up
// over several steps. A blocked move ends flush against the wall.
void player::player_horizontal_collision()
{
    if (rooted) h_move = 0;
    if (h_move != 0 && wall_at(rt::round(real_x + h_move), y)) {
        if (!wall_at(rt::round(real_x + h_move), y - 2)) {
            y -= 2; // a step of up to 2 px is climbed
            real_y = y;
        } else {
            double side = rt::sign(h_move);
            // Backs off one pixel, then walks forward until the next pixel is wall. From x = 100
            // with the wall met at 103, x goes to 99 and stops at 102.
            x -= side;
            for (int i = 0; i < walk_limit && !wall_at(x + side, y); ++i) x += side;
            real_x = x;
            h_move = 0;
        }
    }
    real_x += h_move;
    x = rt::round(real_x);
}

// Walls are settled first, then platforms below the feet, then the move itself, and last a
// platform the feet ended up in. Each stop also resets real_y, or the old fraction would carry him
// on in the next step.
void player::player_vertical_collision()
{
    auto land = [&] {
        if (!(held(act_jump) && held(act_down))) rt::play_sound_on(player_emitter, snd_jump_down);
    };
    if (rooted) v_move = 0;
    if (v_move != 0 && wall_at(x, rt::round(real_y + v_move))) {
        double side = rt::sign(v_move);
        y -= side;
        for (int i = 0; i < walk_limit && !wall_at(x, y + side); ++i) y += side;
        real_y = y;
        rt::Box b = box();
        if (v_move > 0 || rt::collision_rectangle<platform>(b.left, b.bottom, b.right - 1, b.bottom)) {
            rt::play_sound_on(player_emitter, snd_jump_down);
            v_move = 0;
        } else if (grounded == in_air) {
            v_move = std::max(v_move, -0.5); // a held rise keeps pressing on against the ceiling
        } else {
            v_move = 0;
        }
    }
    if (v_move > 0) {
        rt::Box b = box();
        // Looks over the whole distance of the fall, so a fast hero can't skip a thin platform.
        // With his bottom at 96, v_move 6 and a platform at 100, y grows by 4.
        if (platform* p =
                rt::collision_rectangle<platform>(b.left, b.bottom, b.right - 1, b.bottom + std::max(1.0, v_move))) {
            y += p->y - b.bottom;
            real_y = y;
            v_move = 0;
            land();
        }
    }
    real_y += v_move;
    y = rt::round(real_y);
    if (v_move > 0 && !(held(act_jump) && held(act_down))) {
        rt::Box b = box();
        // Here the correction goes upward: a bottom at 101 over a platform at 100 moves him by -1.
        // Holding jump and down skips it.
        if (platform* p = rt::collision_rectangle<platform>(b.left, b.bottom - 1, b.right - 1, b.bottom - 1)) {
            y += p->y - b.bottom;
            real_y = y;
            v_move = 0;
        }
    }
    jump_start = false;
}

void player::player_unstuck()
{
    auto in_wall = [](double px, double py) { return rt::collision_point<wall>(px, py) != nullptr; };
    bool stuck = true;
    // Moves one pixel per pass. The pass that finds him free counts too, so he can be pushed at
    // most 31 pixels.
    for (int pass = 0; pass < 32 && stuck; ++pass) {
        rt::Box b = box();
        // Each corner in a wall adds its own bit: 1 top left, 2 top right, 4 bottom left, 8 bottom
        // right. A sum of 7 leaves only the bottom right free, so he moves right and down.
        int sum = (in_wall(b.left, b.top) ? 1 : 0) + (in_wall(b.right - 1, b.top) ? 2 : 0) +
                  (in_wall(b.left, b.bottom - 1) ? 4 : 0) + (in_wall(b.right - 1, b.bottom - 1) ? 8 : 0);
        stuck = true;
        switch (sum) {
        // With all corners free, a wall shorter than the body can still cut into its left or right
        // side.
        case 0:
            if (rt::collision_line<wall>(b.left, b.top, b.left, b.bottom - 1))
                x += 1;
            else if (rt::collision_line<wall>(b.right - 1, b.top, b.right - 1, b.bottom - 1))
                x -= 1;
            else
                stuck = false;
            break;
        case 1:
        case 7: x += 1, y += 1; break;
        case 2:
        case 11: x -= 1, y += 1; break;
        case 4:
        case 13: x += 1, y -= 1; break;
        case 8:
        case 14: x -= 1, y -= 1; break;
        case 3: y += 1; break;
        case 5: x += 1; break;
        case 10: x -= 1; break;
        case 12: y -= 1; break;
        default: break; // all four corners, or two opposite ones: no way out
        }
    }
    // Without this the next collision step would rebuild x and y from the old values and undo the
    // push.
    real_x = x;
    real_y = y;
    // A hero at 0 hp is alive, and is crushed like any other.
    if (stuck && !paused() && hp >= 0) {
        // Hearts and invulnerability are both stripped before the hit, so neither can save him
        // from being crushed.
        hp = 0;
        invul = false;
        take_hit();
    }
}
