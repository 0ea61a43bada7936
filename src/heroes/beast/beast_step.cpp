// The beast's step in its fixed order, and the poses that follow from the free state.
#include "heroes/beast/beast_hero.hpp"

#include "combat/aim.hpp"
#include "combat/core_link.hpp"
#include "runtime/numbers.hpp"

// The order matters. Poses are written from the weakest to the strongest, so a later call replaces
// the sprite of an earlier one, and movement set by the checks, the pounce or the dash is applied
// once, near the end.
void beast_hero::on_step()
{
    stand_animation();
    player_idle_timer();
    if (idle_timer >= idle_start && !ult_on) idle_pose(idle_timer - idle_start);
    player_grounded_check();
    // Landing refills the air dashes before player_evade_check looks at them.
    if (grounded > in_air) air_evade = air_evade_max;
    player_jumping_check();
    player_evade_check();
    player_h_move_check();
    player_hit_stagger();
    player_ult_check();
    ult_start_block();
    player_stances();
    aiming_poses();
    player_attacking_check();
    player_jump_down_platform();
    player_jump_floor();
    player_jump_high();
    if (!charging) {
        player_jump_speed();
        airborne_pose();
    } else {
        pounce_block();
    }
    if (evade) dash();
    if (evade_cd > 0) --evade_cd;
    attack_direction();
    player_instant_empower();
    leap_start();
    attack_start();
    if (attacking && !breath_branch()) attack_branch();
    if (!charging) {
        player_horizontal_collision();
        player_vertical_collision();
    } else {
        // A pouncing hero passes through walls. The real position keeps the fractions of slow
        // movement, which rounding x and y alone would lose.
        real_x += h_move;
        real_y += v_move;
        x = rt::round(real_x);
        y = rt::round(real_y);
        jump_start = false;
    }
    walking_pose();
    // Cleared after walking_pose, which needs it to know whether the hero moved.
    h_move = 0;
    player_invul_check();
    if (charging && !charged) invul = true; // the leap cannot be hurt
    blood_to_hearts();
    teeth_regeneration();
    upkeep_done();
    // Two a step, so an empower of 400 lasts 200 steps.
    if (empower > 1) empower -= 2;
    player_action_on_jump_start();
    player_emitter_follow();
}

// Runs first as the default pose: two frames, each held for idle_cycle_speed steps.
void beast_hero::stand_animation()
{
    if (++stand_timer >= 2 * idle_cycle_speed) stand_timer = 0;
    sprite = looks().stand;
    image = rt::div(stand_timer, idle_cycle_speed);
}

// Aiming up or down on the ground roots the hero, except during Retribution.
void beast_hero::aiming_poses()
{
    if (grounded == in_air || !(stance_up || stance_down)) return;
    sprite = stance_up ? looks().stand_up : looks().stand_down;
    image = 0;
    if (!ult_on) h_move = 0;
}

void beast_hero::airborne_pose()
{
    if (grounded != in_air || ult_start || ult_end) return;
    if (hit_cd > hit_stagger && v_move == 0) v_move = -jump_speed / 8;
    sprite = stance_up ? looks().jump_up : stance_down ? looks().jump_down : looks().jump;
    // Negative v_move is upward: frame 0 rising, 1 near the top, 2 falling.
    image = v_move > 1 ? 2 : v_move < -1 ? 0 : 1;
}

void beast_hero::attack_direction() { attack_charge_dir = aim::code(facing(), stance_up, stance_down); }

void beast_hero::walking_pose()
{
    if (h_move == 0 || grounded == in_air || evade) return;
    walk_pose();
}

void beast_hero::walk_pose()
{
    // The reptile's own rule; the werewolf walks only when it is not attacking at all.
    if (attacking && !ult_on) return;
    if (!attacking) {
        sprite = looks().walk_by_stance(stance_up, stance_down);
        ++walking_timer;
    }
    ++walking_timer;
    // The wrap leaves out the last frame: 9 frames give 40 counts and images 0 to 7. Free walking
    // adds 2 a step, so that cycle takes 20 steps; attacking in Retribution adds 1 and leaves the
    // image alone.
    const int wrap = std::max(1, (frames_of(looks().walk) - 1) * 5);
    if (walking_timer >= wrap) walking_timer = 0;
    if (!attacking) image = rt::div(walking_timer, 5);
}
