/*
 * Drives the wyrm through coiled, rolling_up, rolling, uncoiling and back, with a turn in place
 * when the hero is behind it shortly before an attack. act() picks the step by state, while
 * count() fills attack_cd, whose full value starts the roll and which uncoil() empties again. The
 * two plates go when the wyrm turns or rolls up and are made anew when it is coiled again; armor
 * is 1 from the start of roll_up() to the end of uncoil(). Movement adds up in float_x and float_y
 * and is rounded into x and y, so code that sets x or y directly must copy it back.
 */
#include "monsters/beast/wyrm.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(wyrm, monster)
MK_CLASS(wyrm_appear0, monster_appear)
MK_CLASS(snake_corpse, human_corpse)

namespace {
const rt::Sprite spr_wyrm_coiled{"spr_wyrm_coiled"}, spr_wyrm_coiled_w{"spr_wyrm_coiled_w"};
const rt::Sprite spr_wyrm_turn{"spr_wyrm_turn"}, spr_wyrm_turn_w{"spr_wyrm_turn_w"};
const rt::Sprite spr_wyrm_roll{"spr_wyrm_roll"}, spr_wyrm_roll_w{"spr_wyrm_roll_w"};
const rt::Sprite spr_wyrm_appear{"spr_wyrm_appear"}, spr_snake_corpse02{"spr_snake_corpse02"};

double sign_of(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Angles are in degrees: 60 to 120 throws the sparks up from a floor, 240 to 300 down from a
// ceiling. Without the particle type nothing is thrown.
void spark_burst(rt::PartEmitter e, const fx::Region& where, double lo, double hi, double count)
{
    if (!pt::armor1) return;
    pt::armor1->set_direction(lo, hi);
    fx::burst(e, where, pt::armor1, count);
}
} // namespace

wyrm::wyrm() { sprite = spr_wyrm_coiled; }
wyrm_appear0::wyrm_appear0() { sprite = spr_wyrm_appear; }
snake_corpse::snake_corpse() { sprite = spr_snake_corpse02; }

void wyrm::on_create()
{
    monster::on_create();
    hp_max = hp = 4;
    corpse = rt::Class::of<snake_corpse>();
    corpse_palette = 3;
    destination = y;
    // Starting part-filled at random keeps wyrms made together from rolling in step: a plain one
    // left unhit waits roughly 200 to 260 counts for its first roll, and 320 after each later one.
    attack_cd = 60 + rt::irandom(60);
    attack_cd_max = 320;
    turning_rate = 8;
    roll_time = 150;
    slide_sound = {};
    state = coiled;
    armor1 = armor2 = {};
    se1 = rt::particle_emitter_create(g::se_system1);
    sprite_array = {{spr_wyrm_coiled, spr_wyrm_coiled_w}, {},
                    {spr_wyrm_turn, spr_wyrm_turn_w},     {spr_wyrm_roll, spr_wyrm_roll_w},
                    {spr_wyrm_roll, spr_wyrm_roll_w},     {spr_wyrm_roll, spr_wyrm_roll_w}};
    elite_create();
    if (elite_type == elite::stink) attack_cd_max *= 2; // the stink elite rolls no oftener than a plain wyrm
    armor = 0;
}

void wyrm::on_clean_up()
{
    if (rt::is_playing(slide_sound)) rt::stop(slide_sound);
    rt::particle_emitter_destroy(se1);
    monster::on_clean_up();
}

// A step in which it is hit counts as 31, so blows bring the next roll nearer.
void wyrm::count() { attack_cd = std::min(attack_cd + 1 + (hit ? 30 : 0), attack_cd_max); }

void wyrm::act()
{
    switch (state) {
    case coiled: lie_coiled(); break;
    case turning:
        // The plates keep the facing they were made with, so they are made again only once the
        // turn has brought it back to coiled.
        image = 0;
        enemy_turn(coiled);
        if (state == coiled) wyrm_armor_create(*this);
        break;
    case rolling_up: roll_up(); break;
    case rolling: roll(); break;
    case uncoiling: uncoil(); break;
    default: break;
    }
}

void wyrm::lie_coiled()
{
    image = state_counter / 40;
    if (armor1.id() == 0) wyrm_armor_create(*this); // its first active step
    // With a limit of 320 the turn is allowed from 260. It is tested before the roll, so a wyrm
    // facing away at 320 turns first and launches toward the hero.
    if (state_counter >= 16 && !facing_player_check() && attack_cd >= attack_cd_max - 60) {
        // It turns toward a hero behind it only shortly before it rolls.
        wyrm_armor_destroy(*this);
        enter(turning);
    } else if (attack_cd >= attack_cd_max) {
        enter(rolling_up);
        armor = 1;
    }
}

void wyrm::roll_up()
{
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_chain, {.pitch = 0.75});
    wyrm_armor_destroy(*this);
    image = state_counter / 4;
    // Touching a wall, it edges away a quarter pixel a step; float_x holds the fractions until
    // they round to a whole pixel.
    if (rt::Instance* w = place<wall>(x, y)) {
        float_x += 0.25 * sign_of(x - w->x);
        x = rt::round(float_x);
    }
    // Four steps an image: with six images the launch comes at count 16.
    if (image < frame_count() - 2) return;
    rt::Instance* h = combat::hero();
    const double f = facing();
    // Gravity of 0.2 a step turns -6.1 downward after some 30 steps, about 90 pixels up and 60
    // along.
    if (h && std::abs(h->y - y) > 16) {
        x_speed = 2 * f, y_speed = -6.1; // a hop toward a hero on another floor
    } else {
        x_speed = 4.5 * f, y_speed = 0;
    }
    enter(rolling);
    slide_sound = rt::play_sound_on(monster_emitter, snd_enemy_slide_start);
    destination = h ? h->y : y;
}

void wyrm::stop_sliding()
{
    if (rt::is_playing(slide_sound)) rt::stop(slide_sound);
}

void wyrm::rebound_sideways()
{
    const double d = sign_of(x_speed);
    const bool right = facing() > 0;
    spark_burst(se1, fx::ellipse(std::min(x + 8 * d, x + 12 * d), y - 10, std::max(x + 8 * d, x + 12 * d), y + 2),
                right ? 120 : 0, right ? 180 : 60, 30);
    // Closes the gap a pixel at a time and stops short of the wall; at speed 4.5 it tries at most
    // five pixels.
    for (int i = 0, n = static_cast<int>(std::abs(x_speed)) + 1; i < n && !place_meeting<wall>(x + d, y); ++i) x += d;
    float_x = x;
    double r = 0;
    // The harder the kick, the less speed is left along the floor: 4.5 with r at 0.5 gives 2.25
    // upward and 2.925 back, with r at 1 it gives 4.5 and 1.8. A falling ball gets no kick and
    // keeps nine tenths.
    if (y_speed <= 0) {
        r = rt::random_range(0.5, 1);
        y_speed -= r * std::abs(x_speed); // kicked upward off the wall
    }
    x_speed *= -(0.9 - 0.5 * r);
    xscale = -xscale;
}

void wyrm::rebound_vertically(rt::Instance* floor_platform)
{
    const bool falling = y_speed > 0;
    const double count = std::ceil(std::abs(x_speed) / 2 + std::abs(y_speed));
    if (falling)
        spark_burst(se1, fx::ellipse(x - 4, y + 12, x + 4, y + 16), 60, 120, count);
    else
        spark_burst(se1, fx::ellipse(x - 4, y - 16, x + 4, y - 12), 240, 300, count);
    // A platform is caught by its top edge, so the feet are set level with it instead of stepping
    // down to a wall.
    if (floor_platform) {
        y += floor_platform->y - feet();
    } else {
        const double d = sign_of(y_speed);
        for (int i = 0, n = static_cast<int>(std::abs(y_speed)) + 1; i < n && !place_meeting<wall>(x, y + d); ++i)
            y += d;
    }
    float_y = y;
    // Without this cut-off the bounces would shrink but never end: landing at 3 sends it up at
    // 1.8, landing at 0.5 or less stops it.
    if (y_speed >= 0 && y_speed <= 0.5) {
        y_speed = 0; // it settles and slides
        if (!rt::is_playing(slide_sound))
            slide_sound = rt::play_sound_on(monster_emitter, snd_enemy_slide, {.loop = true});
    } else {
        y_speed *= -0.6;
        stop_sliding();
        rt::play_sound_on(monster_emitter, snd_bark_short);
    }
}

void wyrm::roll()
{
    if (rt::Instance* h = combat::hero()) {
        const rt::Box b = box();
        if (h->meets_rectangle(b.left + 4, b.top + 4, b.right - 5, b.bottom - 5)) combat::hurt_hero(*h);
    }
    if (x_speed != 0) {
        // Tested where the move would put it, in whole pixels, so that it never sinks into the wall.
        if (place_meeting<wall>(rt::round(float_x + x_speed), y)) {
            rebound_sideways();
        } else {
            float_x += x_speed;
            x = rt::round(float_x);
        }
        // After roll_time a free roll at 4.5 drops below 1 in about 75 steps; the stronger brake,
        // which works at any time, then ends it in about 15 more.
        if (state_counter > roll_time) x_speed *= 0.98;
        if (std::abs(x_speed) < 1) x_speed *= 0.92;
        if (std::abs(x_speed) <= 0.2) x_speed = 0;
    }
    y_speed += 0.2;
    // A platform catches it only on the way down, and after a hop only at or below the hero's launch height.
    rt::Instance* crossed = y_speed > 0 ? rt::collision_line<platform>(x, feet(), x, feet() + y_speed)
                                        : static_cast<rt::Instance*>(nullptr);
    // The line covers the whole fall of this step, so a thin platform cannot be skipped. The first
    // 30 counts are exempt from the height test, so a flat roll stays on its platform even when
    // the hero stands slightly lower.
    const bool catching = crossed && (y >= destination || state_counter <= 30);
    if (y_speed > 0 && falls_out_of_room(y_speed)) {
        rest_on_room_bottom(); // over a pit: it comes to rest at the bottom of the room
        y_speed = 0;
    } else if (place_meeting<wall>(x, rt::round(float_y + y_speed)) || catching) {
        rebound_vertically(crossed);
    } else {
        float_y += y_speed;
        y = rt::round(float_y);
        stop_sliding();
    }
    image = frame_count() - 1 - (state_counter % 4) / 2;
    const bool grounded = place_meeting<wall>(x, y + 1) || combat::platform_at(x, feet());
    if (x_speed == 0 && y_speed == 0 && grounded) {
        stop_sliding();
        enter(uncoiling);
    }
}

// Plays the roll-up images backwards, four steps each, from the last but one to 0. The cooldown
// has gone on filling during the roll, so it is emptied here to give a full wait.
void wyrm::uncoil()
{
    image = frame_count() - 2 - state_counter / 4;
    if (image > 0) return;
    image = 0;
    enter(coiled);
    attack_cd = 0;
    armor = 0;
    wyrm_armor_create(*this);
}
