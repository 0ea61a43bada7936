// The mutant's leaps: down from a ledge, up onto a platform, at the hero, and the flight and landing swipe
// that every leap shares. The flight itself tests nothing: it comes down on the line it chose at take-off.
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

// Every leap here starts through this. The landing is a height for the feet, not for y, and leap()
// sets the feet on it at the end, so the caller must already have found floor there. The distance
// is signed, negative to the left.
void mutant::take_off(int course, double distance, double landing)
{
    enter(leaping);
    attack_dir = course;
    attack_jump_distance = distance;
    jump_start = feet();
    destination = landing;
}

void mutant::burst_out(double side, double landing)
{
    take_off(course_down, 48 * side, landing);
    state_counter = 15;
}

// Searches 64 pixels ahead, from 16 to 144 pixels below the feet, and takes the nearest floor. The
// sight line stops at py - 1, because the floor itself could otherwise count as a wall in the way.
bool mutant::leap_down()
{
    const double f = facing(), px = x + 64 * f;
    for (int i = 1; i <= 9; ++i) {
        const double py = feet() + 16 * i;
        if ((rt::collision_point<wall_stable>(px, py) || combat::platform_at(px, py)) &&
            !combat::wall_on_line(x, y, px, py - 1) && !place_meeting<hazard>(px, py)) {
            take_off(course_down, 64 * f, py);
            return true;
        }
    }
    return false;
}

bool mutant::leap_up()
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double f = facing(), px = x + 64 * f, hero_feet = h->box().bottom;
    double landing = 0;
    // A higher platform replaces a lower one until the hero's height is reached; if none reaches
    // it, the highest usable one stands. With feet at 200 and the hero's at 150, platforms at 184
    // and 136 give 184 first, then 136, and the search ends.
    for (int i = 1; i <= 5; ++i) {
        const double py = feet() - 16 * i;
        if (!combat::platform_at(px, py) || combat::wall_on_line(x, y, px, py - 40) || place_meeting<hazard>(px, py))
            continue;
        landing = py;
        if (py <= hero_feet) break; // the lowest platform that reaches the hero's height
    }
    if (landing == 0) return false;
    take_off(course_up, 64 * f, landing);
    return true;
}

void mutant::leap_attack()
{
    rt::Instance* h = combat::hero();
    if (!h) return;
    // Signed by the facing, so a hero behind gives a negative value and fails the range test.
    // Facing right at x 100 with him at 180, ahead is 80 and the leap aims for 164.
    const double f = facing(), hero_feet = h->box().bottom, ahead = f * (h->x - x);
    if (std::abs(feet() - hero_feet) > 64 || ahead < 32 || ahead >= 100 || combat::facts(*h).grounded <= 0) return;
    const double short_x = h->x - 16 * f;
    if (!combat::wall_at(short_x, hero_feet) && !combat::platform_at(short_x, hero_feet)) return;
    if (combat::wall_on_line(x, y, h->x, h->y) || place_meeting<wall>(h->x, h->y - 5)) return;
    const int course = feet() > hero_feet ? course_up : feet() < hero_feet ? course_down : course_level;
    take_off(course, rt::round(short_x - x), hero_feet);
}

void mutant::leap()
{
    constexpr int wind_up = 12, pause = 4, crouch = 8, flight = wind_up + pause + crouch;
    if (state_counter == 1) {
        rt::play_sound_on(monster_emitter, snd_zombie_punch);
        // Flight length in steps: 64 pixels across with y 48 from the landing gives (96 + 1280) /
        // 64 = 21.5, cut to 21. The minimum of 10 keeps a short hop from being over in a few
        // steps.
        attack_jump_speed = std::max(
            10, static_cast<int>(rt::div(2 * std::abs(y - destination) + 20 * std::abs(attack_jump_distance), 64)));
    }
    const int J = attack_jump_speed, c = state_counter;
    if (c < wind_up)
        image = c / 3;
    else if (c < flight)
        image = 3;
    else if (c < flight + J)
        image = 4;
    else
        image = std::min(5 + (c - flight - J) / 3, 10);

    if (c >= flight && c < flight + J) {
        float_x += rt::div(attack_jump_distance, J);
        x = rt::round(float_x);
        switch (attack_dir) {
        case course_up: y += c < 40 + J / 4.0 ? (destination - J / 4.0 - jump_start) / J : 1; break;
        case course_level: y += c < flight + J / 2.0 ? -1 : 1; break;
        case course_down: y += c < flight + J / 4.0 ? -1 : (destination - jump_start) / J; break;
        default: break;
        }
        float_y = y;
        if (rt::Instance* h = combat::hero(); h && h->meets_rectangle(x - 4, y - 4, x + 3, y + 3))
            combat::hurt_hero(*h);
    }
    // The rise and fall above need not add up to the drop. Going down 48 with J at 20, five steps
    // up and fifteen of 2.4 down make 31, and this step closes the last 17.
    if (c == flight + J) {
        y += destination - feet(); // set down on its landing line, whatever the flight did
        float_y = y;
    }
    if (c == flight + J + 6) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        if (auto* b = rt::create<monster_hitbox>(x + 6 * facing(), feet() - 40, monster_effects_layer)) {
            b->xscale = 2 * facing();
            b->yscale = 2.5;
            b->timers[0] = 8;
        }
    }
    if (c == flight + J + 18) {
        if (scream) {
            enter(rising);
        } else {
            enemy_turn_check(false);
            if (state != turning) state = idle;
            state_counter = 0;
        }
        attack_cd = rt::irandom(attack_cd_max / 4);
    }
}
