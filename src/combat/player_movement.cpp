// Reading left and right, the jump with its buffers and variable height, the fall, dropping through platforms,
// the jump's bookkeeping and the idle counter.
#include "combat/player.hpp"

#include "combat/player_input.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

namespace {
const rt::Sound snd_jump_up{"snd_jump_up"};
} // namespace

using namespace combat;

void player::player_idle_timer()
{
    bool busy = paused() || ult_on || invul || move_speed != 0 || v_move != 0 || attacking || stance_up || stance_down;
    idle_timer = busy ? 0 : idle_timer + 1;
}

// The surfaces under the feet are summed, so standing on a wall and a platform at once is not
// equal to `on_platform` and blocks dropping through. A platform counts only at zero vertical
// speed, which lets the hero rise through it.
void player::player_grounded_check()
{
    rt::Box b = box();
    grounded = in_air;
    if (rt::collision_rectangle<wall>(b.left, b.bottom, b.right - 1, b.bottom)) grounded += on_wall;
    if (v_move == 0 && rt::collision_rectangle<platform>(b.left, b.bottom, b.right - 1, b.bottom))
        grounded += on_platform;
    if (grounded > in_air) {
        grounded_buffer = 5;
        air_jump = air_jump_max;
        air_evade = air_evade_max;
    }
}

void player::player_h_move_check()
{
    moving = 0;
    if (!paused()) {
        // With both directions held, -1 and +1 cancel to 0 and the hero stands still, facing
        // right.
        if (held(act_left)) moving = -1, xscale = -1;
        if (held(act_right)) moving += 1, xscale = 1;
    }
    // The test comes before the addition, so the speed tops out one step past the limit, at 2.25.
    if (moving != 0 && move_speed <= move_speed_limit) move_speed += move_speed_delta;
    if (moving == 0 && move_speed > 0) move_speed -= move_speed_delta;
    h_move += move_speed * moving;
}

// A press is remembered for `buffer_max` steps, so one made shortly before landing still counts.
// During an evade that can't be cancelled only `jump_start` is dropped; the buffer keeps running
// and the next step tries again.
void player::player_jumping_check()
{
    if (pressed(act_jump)) jump_buffer = buffer_max;
    if (jump_buffer > 0 && !rooted && !attack_press && !paused() && !wall_at(x, y - 1)) {
        jump_start = true;
        if (evade) {
            if (evade_cancel && (grounded_buffer > 0 || air_jump > 1)) {
                evade = evade_cancel = false;
                action_timer = 0;
            } else {
                jump_start = false;
            }
        }
    }
    if (jump_buffer > 0) --jump_buffer;
    // Letting go ends the rise early and also forgets a jump that has not begun.
    if (released(act_jump) && !paused()) {
        jump_extend = 0;
        jump_buffer = 0;
        jump_start = false;
    }
}

// Must run before `player_jump_floor` in a step: it clears the buffer and `jump_start`, or the
// same press would also jump.
void player::player_jump_down_platform()
{
    if (stance_down && grounded == on_platform && !attacking && held(act_jump) && !paused() && !rooted) {
        y += 2;
        real_y = y;
        grounded = in_air;
        // jump_speed is negative (upwards), so this is a small downward push. Being non-zero, it
        // also keeps the grounded check from catching the platform again.
        v_move = -jump_speed / 16;
        jump_buffer = 0;
        jump_start = false;
    }
}

void player::player_jump_floor()
{
    if (jump_start) {
        // An air jump left over opens the grace window by hand, so the ground jump below serves in
        // mid-air too.
        if (air_jump > 0) grounded_buffer = 1;
        if (grounded_buffer > 0) {
            v_move = jump_speed;
            jump_extend = 1;
            jump_length = 0;
            jump_start = false;
            jump_buffer = 0;
            grounded = in_air;
            // The decrement below leaves 1, which `player_action_on_jump_start` needs to notice
            // the new jump.
            grounded_buffer = 2;
        }
    }
    if (grounded_buffer > 0) --grounded_buffer;
}

void player::player_jump_high()
{
    if (jump_extend > 0) {
        ++jump_length;
        if (jump_length > jump_extend_max) jump_extend = 0;
    }
}

void player::player_jump_speed()
{
    if (v_move < 0) {
        // Unchanged while the rise is held, x 0.625 once it is not.
        v_move *= 1 + 3.0 * (jump_extend - 1) / 8;
        // Scaling alone would never reach zero, so a slow rise is turned into a fall. Released at
        // -0.15: x 0.625 gives -0.094, flipped to 0.094, and the next line makes it about 0.16 in
        // the same call.
        if (v_move > -0.1) v_move = -v_move;
    }
    if (v_move > 0) v_move = v_move < fall_speed ? v_move * 1.2 + 0.05 : fall_speed;
}

// Starts the fall when the ground is gone but no speed is set, as after walking off an edge.
// During the stagger after a hit the hero hangs where he was struck.
void player::player_fall_start()
{
    if (grounded == in_air && !ult_start && !ult_end && hit_cd > hit_stagger && v_move == 0) v_move = -jump_speed / 8;
    air_frame = v_move > 1 ? 2 : v_move < -1 ? 0 : 1;
}

// Runs its effects once per jump, since it zeroes `grounded_buffer` itself. With two jumps the
// first takes `air_jump` from 2 to 1, and the last test, which wants the full count, then doesn't
// charge again.
void player::player_action_on_jump_start()
{
    if (grounded_buffer > 0 && v_move < 0) {
        rt::stop(snd_jump_up);
        rt::play_sound_on(player_emitter, snd_jump_up);
        grounded_buffer = 0;
        jump_puff();
        if (air_jump > 0) --air_jump;
    }
    // Leaving the ground without a jump costs the ground jump once the grace steps are over.
    if (grounded_buffer == 0 && (evade || v_move != 0) && air_jump >= air_jump_max) --air_jump;
}

void player::player_emitter_follow()
{
    if (!rt::emitter_exists(player_emitter)) player_emitter = rt::create_emitter();
    rt::View& v = rt::view();
    // Halfway between the hero and the middle of the 384 x 216 view: with the view at 0 and the
    // hero at x 300, the sound sits at 246.
    rt::set_emitter_position(player_emitter, (v.x + 192 + x) / 2, (v.y + 108 + y) / 2);
}

void player::player_mirror_image()
{
    if (paused()) return;
    if (key_held(act_left)) xscale = -1;
    if (key_held(act_right)) xscale = 1;
}
