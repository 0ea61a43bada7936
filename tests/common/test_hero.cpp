/*
 * Runs a plain hero through one fixed step and sets him up for tests. Each step reads checks into
 * shared movement state, picks a standing or jumping sprite, resolves collisions, then lets
 * walking override that sprite. Preparation must precede loading the room, since it only names the
 * class to place.
 */
#include "test_hero.hpp"

#include "core/globals.hpp"
#include "effects/particles/builders.hpp"
#include "runtime/input/input.hpp"
#include "runtime/numbers.hpp"

namespace {
const rt::Sprite spr_hunter_stand_rifle{"spr_hunter_stand_rifle"};
const rt::Sprite spr_hunter_walk_rifle{"spr_hunter_walk_rifle"};
const rt::Sprite spr_hunter_jump_rifle{"spr_hunter_jump_rifle"};
const rt::Sprite spr_hunter_roll{"spr_hunter_roll"};
} // namespace

test_hero::test_hero() { sprite = spr_hunter_stand_rifle; }

void test_hero::on_create()
{
    player_playable::on_create();
    // Set after the base's creation, so that this single point of health stands.
    hp = hp_check = 1;
}

void test_hero::on_step()
{
    if (++stand_timer >= 2 * idle_cycle_speed) stand_timer = 0;
    player_idle_timer();
    player_grounded_check();
    player_jumping_check();
    player_evade_check();
    player_h_move_check();
    player_hit_stagger();
    player_ult_check();
    player_stances();
    // On the ground, an up or down stance cancels walking before the later routines see h_move.
    if (grounded > in_air && (stance_up || stance_down)) h_move = 0;
    player_attacking_check();
    player_jump_down_platform();
    player_jump_floor();
    player_jump_high();
    player_jump_speed();
    player_fall_start();
    if (!evade) {
        sprite = grounded == in_air ? spr_hunter_jump_rifle : spr_hunter_stand_rifle;
        image = grounded == in_air ? air_frame * 2 : 0;
    }
    player_evade_roll(spr_hunter_roll);
    player_aim();
    player_instant_empower();
    player_horizontal_collision();
    player_vertical_collision();
    if (h_move != 0 && grounded > in_air && !evade) {
        // The timer runs 0 to 27, four steps per image: 27 gives image 6, then it wraps to 0.
        if (++walking_timer >= 7 * 4) walking_timer = 0;
        sprite = spr_hunter_walk_rifle;
        image = rt::div(walking_timer, 4);
    }
    // Cleared only now, because the walking test above still reads it.
    h_move = 0;
    player_invul_check();
    player_action_on_jump_start();
    player_emitter_follow();
}

MK_CLASS(test_hero, player_playable)

void prepare_test_hero()
{
    effects_create_particles();
    g::player_pause = g::monster_pause = false;
    g::character = rt::Class::of<test_hero>();
    rt::input().release_all();
}

void place_hero(player& hero, double x, double y)
{
    hero.x = hero.real_x = x;
    hero.y = hero.real_y = y;
    // Drops any earlier vertical speed, so a fall does not carry over.
    hero.v_move = 0;
}
