// The routines every monster kind calls on itself: knock-back, turning, climbing, frame picking, palettes,
// the sound emitter and the rule for monsters left far behind the camera.
#include "combat/elite_markers.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

using combat::platform_at;
using combat::wall_at;
using combat::wall_meets;

// Moves a pixel at a time so that a wall stops it flush, and drops any fraction: -3.7 moves it 3
// left. float_x goes along with x, or a floater's next move would round it back.
void monster::enemy_push_x(double n)
{
    if (!pushable || n == 0) return;
    const double d = rt::sign(n);
    const rt::Box b = box();
    const double edge = n > 0 ? b.right - 1 : b.left; // the last pixel on the leading side, before the push
    for (int i = 0; i < static_cast<int>(std::abs(n)); ++i) {
        if (wall_meets(*this, x + d, y)) return;
        if (!float_ && !wall_at(edge + d, b.bottom + 1) && !platform_at(edge + d, b.bottom + 1)) return;
        x += d;
        float_x += d;
    }
}

void monster::enemy_push_y(double n)
{
    if (!float_ || n == 0) return;
    const double d = rt::sign(n);
    for (int i = 0; i < static_cast<int>(std::abs(n)); ++i) {
        if (wall_meets(*this, x, y + d)) return;
        y += d;
        float_y += d;
    }
}

void monster::enemy_turn_check() { enemy_turn_check(rt::irandom(80) == 0); }

void monster::enemy_turn_check(bool random_turn)
{
    rt::Instance* h = combat::hero();
    const double f = facing();
    const rt::Box b = box();
    auto turn = [&] { enter(turning); };
    if (h) {
        const rt::Box hb = h->box();
        // Hit from behind by a hero at about its own level, it may turn on him, but only with
        // footing 32 px behind it to walk on.
        if (hit && b.bottom >= hb.bottom - 32 && b.bottom < hb.bottom + 32 && rt::irandom(7) > 3 &&
            (x - h->x) * f > 0 && (platform_at(x - f * 32, b.bottom) || wall_at(x - f * 32, b.bottom)))
            return turn();
    }
    if (f > 0) {
        if (wall_meets(*this, x + 2, y) ||
            (!wall_at(b.right - 1, b.bottom + 1) && !platform_at(b.right - 1, b.bottom))) {
            // A wall or a ledge ahead backs it off a pixel before it turns.
            x -= 1, float_x -= 1;
            return turn();
        }
    } else if (wall_meets(*this, x - 2, y) || (!wall_at(b.left, b.bottom + 1) && !platform_at(b.left, b.bottom))) {
        x += 1, float_x += 1;
        return turn();
    }
    // The random turn only ever brings it round towards a hero close behind; walkers also need him
    // within 20 px of their height.
    if (h && random_turn && std::abs(x - h->x) <= 120 && (float_ || std::abs(y - h->y) <= 20) && !facing_player_check())
        turn();
}

// Called each step of the turn, it waits for state_counter to pass turning_rate: at 8, it flips on
// a count of 9.
void monster::enemy_turn(int next_state)
{
    if (state_counter > turning_rate) {
        xscale = -xscale;
        enter(next_state);
    }
}

bool monster::facing_player_check() const
{
    // At x 100 facing right with the hero at 150, -50 * 1 is below 0, so it faces him. At equal x,
    // or with no hero, the answer is false.
    rt::Instance* h = combat::hero();
    return h && (x - h->x) * facing() < 0;
}

namespace {

bool stair_at(double px, double py, bool ladder) { return ladder ? combat::ladder_at(px, py) : platform_at(px, py); }

} // namespace

// Looks for a landing in 16 px rises while the hero stands higher or over 180 px away; only that
// distance lets it climb past his feet. On platforms the highest fit wins, since later ones
// overwrite destination.
void monster::enemy_up_check(int steps, bool use_ladder)
{
    rt::Instance* h = combat::hero();
    if (!h || combat::facts(*h).grounded <= 0) return;
    const rt::Box b = box(), hb = h->box();
    const bool far = std::abs(h->x - x) > 180;
    if (!(b.bottom > hb.bottom || far)) return;
    for (int i = 1; i <= steps; ++i) {
        const int off = 16 * i;
        const bool fits = stair_at(b.left, b.bottom - off, use_ladder) &&
                          stair_at(b.right - 1, b.bottom - off, use_ladder) && !wall_meets(*this, x, y - off) &&
                          (b.bottom - off >= hb.bottom || far);
        if (fits) {
            state = moving_up;
            destination = y - off;
        } else if (use_ladder) {
            // A ladder has to be unbroken: with a gap at 32, a fit at 16 stands and 48 is not
            // tried.
            return;
        }
    }
}

void monster::enemy_down_check(int steps, bool use_ladder)
{
    rt::Instance* h = combat::hero();
    if (!h || combat::facts(*h).grounded <= 0) return;
    const rt::Box b = box(), hb = h->box();
    const bool far = std::abs(h->x - x) > 180;
    if (!(b.bottom < hb.bottom || far)) return;
    // Going down, solid floor counts as footing too, so it can step off the foot of a ladder.
    auto under = [&](double px, double py) { return wall_at(px, py) || stair_at(px, py, use_ladder); };
    for (int i = 1; i <= steps; ++i) {
        const int off = 16 * i;
        const bool fits = under(b.left, b.bottom + off) && under(b.right - 1, b.bottom + off) &&
                          !wall_meets(*this, x, y + off) && (b.bottom + off <= hb.bottom || far);
        if (fits) {
            state = moving_down;
            destination = y + off;
        } else if (use_ladder) {
            return;
        }
    }
}

void monster::enemy_image_index_cycle(int period)
{
    // With 4 frames and a period of 20, a count of 45 gives 4 * 5 / 20, frame 1.
    if (period > 0) image = frame_count() * (state_counter % period) / period;
}

void monster::enemy_image_index(int start, int length, int first, int last)
{
    if (state_counter < start || state_counter >= start + length || length <= 0) return;
    // The extra one gives the last frame its share of the time: frames 2 to 5 over 8 steps have a
    // span of 4, and the eighth step gives 2 + 4 * 7 / 8 = 5. It works backwards too.
    const int span = last - first + (last > first ? 1 : last < first ? -1 : 0);
    image = first + span * (state_counter - start) / length;
}

void monster::enemy_inactive_retreat()
{
    if (active) return;
    // A monster that has been hurt, or has no spawner, stays where it is; a summoned one goes
    // regardless.
    if (!(summoned || (spawner && hp_min >= hp_max))) return;
    inactive_counter += 1;
    if (inactive_counter < 600) return;
    if (summoned) {
        destroy();
        return;
    }
    if (elite_type > 0)
        if (rt::Class marker = elite_marker_class(elite_type)) marker.create(xstart, ystart, layer_start);
    if (rt::Instance* s = spawner.create(xstart, ystart, layer_start)) s->xscale = facing();
    // Marked as summoned so that its removal does not count as a kill.
    summoned = true;
    destroy();
}
