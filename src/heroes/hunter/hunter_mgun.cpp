// The hunter's Retribution weapon: a machine gun that fires a hit-scan round every 8 steps while Attack is held;
// the hunter may walk while firing. The last of the 18 rounds ends Retribution.
#include "combat/aim.hpp"
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/sparkle.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "heroes/hunter/hunter.hpp"
#include "heroes/hunter/hunter_shots.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cstdlib>

namespace {
const rt::Sprite spr_hunter_walk_mgun_attack{"spr_hunter_walk_mgun_attack"};
const rt::Sprite spr_empty_hitbox_center_square{"spr_empty_hitbox_center_square"};

bool wall_at(double px, double py) { return rt::collision_point<wall>(px, py) != nullptr; }
} // namespace

// Each call moves action_timer on by one: positive values count the firing cycle, negative ones a
// recovery that climbs back to 0 and only then clears `attacking`.
void hunter::retribution_attack()
{
    if (action_timer < 0) {
        if (++action_timer == 0) attacking = false;
        return;
    }
    ++action_timer;
    attack_dir = attack_charge_dir;
    const int stance = aim::stance(attack_dir);
    if (h_move == 0) {
        sprite = ult_poses().attack;
        image = stance + rt::sign(stance - aim::up) + rt::div(action_timer % 8, 2);
    } else {
        sprite = spr_hunter_walk_mgun_attack;
        image = walking_timer;
    }
    xscale = gunners::sign(attack_dir);
    // The counter is raised before this test, so shots fall at 6, 14, 22 and so on. A mercury
    // value of 1 moves them to 5, 13, 21: the first comes sooner, the spacing stays 8.
    if (action_timer % 8 == 6 - gunners::a(art::mercury)) {
        double f = facing();
        rt::create<hunter_ult_shot>(x - 8 * f, y - 8, player_effects_layer);
        rt::play_sound_on(player_emitter, snd_mgun_shot, {.priority = 50, .pitch = rt::random_range(0.9, 1.1)});
        --mgun_bullets;
        // In the air one shot ends the attack, without the recovery steps.
        if (grounded == in_air) {
            attacking = false;
            action_timer = 0;
        }
        if (mgun_bullets <= 0) {
            ult_on = false;
            ult_end = true;
            attacking = false;
            action_timer = 0;
        }
    }
    // `attacking` is tested again because the shot above may have ended the attack. A release
    // before count 8 is put off: at count 3 release_buffer becomes 5, the steps left until 8,
    // which lies past the first shot.
    if (attack_release && attacking) {
        if (action_timer >= 8) {
            action_timer = -4;
            release_buffer = 0;
        } else {
            release_buffer = 8 - action_timer;
        }
    }
}

hunter_ult_hitbox::hunter_ult_hitbox()
{
    // Centred on its point, 16 wide and 20 tall: the line's boxes touch sideways and overlap diagonally.
    sprite = spr_empty_hitbox_center_square;
    yscale = 1.25;
}

// The whole round is settled here: walls are traced first, then the boxes and the tracer are laid
// from the result. Breakables do not shorten the trace, so the line runs on through them to the
// wall.
void hunter_ult_shot::on_create()
{
    timers[gone] = 1;
    player* hero = the_hero();
    shot_side = hero ? hero->attack_dir : 1;
    double f = gunners::sign(shot_side);
    x_shift = x + 16 * f;
    if (aim::stance(shot_side) == aim::side) {
        shot_dist = 16, h_shift = 16 * f, v_shift = 0, y_shift = y + 7;
        dest_x = x_shift + 16 * h_shift, dest_y = y_shift;
        for (int i = 1; i <= 16; ++i) {
            double px = x + 16 * i * f;
            // Both points, 8 px above and below the line, must be in a wall, so a ledge that
            // covers just one of them does not stop the shot.
            if (wall_at(px, y - 8) && wall_at(px, y + 8)) {
                shot_dist = i, wall_hit = true;
                dest_x = px, dest_y = y;
                // Steps of 16 px can end deep in the wall, so the impact point backs out 2 px at a
                // time, at most 32 px, to put the sparks near the face.
                for (int k = 0; k < 16 && wall_at(dest_x, y - 8) && wall_at(dest_x, y + 8); ++k) dest_x -= 2 * f;
                break;
            }
        }
    } else {
        bool up = aim::stance(shot_side) == aim::up;
        shot_dist = 20, h_shift = 8 * f, v_shift = up ? -8 : 8, y_shift = up ? y - 7 : y + 8;
        dest_x = x_shift + 20 * h_shift, dest_y = y_shift + 20 * v_shift;
        for (int i = 1; i <= 20; ++i) {
            double px = x + 8 * i * f, py = y + i * v_shift;
            if (wall_at(px - 4, py - 4) && wall_at(px + 4, py + 4)) {
                shot_dist = i, wall_hit = true;
                dest_x = px, dest_y = py;
                double back_y = -rt::sign(v_shift);
                for (int k = 0; k < 16 && wall_at(dest_x - 4, dest_y - 4) && wall_at(dest_x + 4, dest_y + 4); ++k) {
                    dest_x -= 2 * f;
                    dest_y += 2 * back_y;
                }
                break;
            }
        }
    }
    // shot_dist includes the step that met the wall, so that spot gets a box too. A wall found at
    // i = 3 gives three boxes, a free level shot 16.
    for (int i = 1; i <= shot_dist; ++i) rt::create<hunter_ult_hitbox>(x + i * h_shift, y + i * v_shift, layer());
    double rx = dest_x + rt::irandom_range(-4, 4), ry = dest_y + rt::irandom_range(-4, 4);
    create_sparkle(x_shift, y_shift, rx, ry, 4, rt::make_colour(255, 255, 85), 57);
    create_sparkle((x_shift + rx) / 2, (y_shift + ry) / 2, rx, ry, 4, rt::c_white, 56);
    if (wall_hit) {
        for (int i = 0; i < 4; ++i) {
            double ex = dest_x - h_shift + rt::choose({-1, 1}) * (2 + rt::irandom(6));
            double ey = dest_y - v_shift + rt::choose({-1, 1}) * (2 + rt::irandom(6));
            create_sparkle(dest_x, dest_y, ex, ey, 4, rt::make_colour(255, 255, 85));
        }
        rt::create<shot_hit>(dest_x, dest_y, layer());
    }
}

MK_CLASS(hunter_ult_shot, rt::Instance)
MK_CLASS(hunter_ult_hitbox, charged_hitbox)
