/*
 * Drives a small walker that alternates between standing and walking and looks in both for a
 * chance to hop, turn or attack. count() fills the hop cooldown and act() runs the one method that
 * fits the state. Standing tries a hop before a turn, walking a turn before a hop; in both the
 * swipe comes before the tongue. A hop works toward destination and ends in land(), which returns
 * to standing, while the two attacks end in walking.
 */
#include "monsters/crawler/parasite.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(parasite, monster)

namespace {
const rt::Sprite spr_parasite_idle{"spr_parasite_idle"}, spr_parasite_walk{"spr_parasite_walk"};
const rt::Sprite spr_parasite_turn{"spr_parasite_turn"}, spr_parasite_jump{"spr_parasite_jump"};
const rt::Sprite spr_parasite_attack{"spr_parasite_attack"};
const rt::Sound snd_imp_jump{"snd_imp_jump"};
} // namespace

parasite::parasite() { sprite = spr_parasite_idle; }

void parasite::on_create()
{
    monster::on_create();
    x_speed = 1;
    hp_max = hp = 1;
    small = true;
    destination = y;
    turning_rate = 6;
    state = idle;
    jump_cd = 0, jump_cd_max = 180;
    state_delay = 12;
    idle_walk_timer = 30, idle_walk_timer_max = 240;
    jump_side = false;
    tongue = false;
    tongue_x = tongue_y = tongue_x_start = tongue_y_start = tongue_x_delta = tongue_y_delta = 0;
    tongue_steps = 6, tongue_step = 0;
    tongue_delay_max = 10, tongue_delay_current = 0;
    // One look per state: a parasite shows no wounds, it dies at the first real hit.
    sprite_array = {{spr_parasite_idle, spr_parasite_idle},    {spr_parasite_walk, spr_parasite_walk},
                    {spr_parasite_turn, spr_parasite_turn},    {spr_parasite_jump, spr_parasite_jump},
                    {spr_parasite_jump, spr_parasite_jump},    {spr_parasite_attack, spr_parasite_attack},
                    {spr_parasite_attack, spr_parasite_attack}};
    // Called after the plain values are set, so that nothing above overwrites what it changes.
    elite_create();
}

void parasite::take_damage()
{
    if (hit) return; // nothing lands during a hit flash: an elite loses one point per flash at most
    monster::take_damage();
}

void parasite::count() { jump_cd = std::min(jump_cd + 1, jump_cd_max); }

void parasite::act()
{
    switch (state) {
    case idle: stand(); break;
    case walking: walk(); break;
    case turning:
        image = 0;
        // After a turn it pauses for only about 12 steps before it walks on.
        idle_walk_timer = 12;
        enemy_turn(idle);
        break;
    case hopping_up: hop_up(); break;
    case hopping_down: hop_down(); break;
    case tongue_attack: lash(); break;
    case swipe: claw(); break;
    default: break;
    }
}

bool parasite::hero_ahead() const
{
    rt::Instance* h = combat::hero();
    return h && facing() * (h->x - x) > 0;
}

bool parasite::turn_rule()
{
    // It turns toward a hero just behind it, within 32 px.
    rt::Instance* h = combat::hero();
    // Measured along the facing, so negative means behind. Facing right at x 100, a hero at 80
    // gives -20 and may turn it, while one at 60 gives -40 and does not. With no hero the value 1
    // fails the test.
    const double behind = h ? facing() * (h->x - x) : 1;
    enemy_turn_check(behind <= 0 && behind >= -32);
    return state == turning;
}

void parasite::walk()
{
    float_x += x_speed * facing();
    x = rt::round(float_x);
    image = state_counter / 3;
    // The turn check stands first so that it runs even during the opening delay; stand() waits out
    // the delay before anything else.
    if (turn_rule() || state_counter < state_delay) return;
    rt::Instance* h = combat::hero();
    if (jump_cd >= jump_cd_max) {
        enemy_down_check(2, false);
        enemy_up_check(2, false);
        // The two checks report through state, not through a return value, so the state is read
        // back to learn whether a hop began.
        if (state == hopping_up || state == hopping_down) {
            rt::play_sound_on(monster_emitter, snd_imp_jump);
            // Both hop methods choose their sideways move at count 1, so the count has to start
            // afresh here.
            state_counter = 0;
            jump_cd = 0;
            return;
        }
    }
    if (h && overlaps(*h) && hero_ahead() && !combat::facts(*h).invul && rt::irandom(15) == 0) return enter(swipe);
    if (tongue_trigger()) return tongue_setup(4);
    if (state_counter >= idle_walk_timer) {
        enter(idle);
        // One number times two things: stand() pauses this long, 60 to 300 steps, and the walk
        // after it lasts as long again before a new number is drawn.
        idle_walk_timer = 60 + rt::irandom(idle_walk_timer_max);
    }
}

void parasite::stand()
{
    image = state_counter / 40;
    if (state_counter < state_delay) return;
    if (jump_cd >= jump_cd_max) {
        // Up or down a ladder, quietly.
        enemy_down_check(4, true);
        enemy_up_check(4, true);
        if (state == hopping_up || state == hopping_down) {
            state_counter = 0;
            jump_cd = 0;
            return;
        }
    }
    if (turn_rule()) return;
    rt::Instance* h = combat::hero();
    if (h && hero_ahead() && !combat::facts(*h).invul) {
        const rt::Box b = box();
        const double f = 4 * facing();
        // The body's box is moved 4 px forward, so a standing parasite can swipe at a hero just
        // out of touch.
        if (h->meets_rectangle(b.left + f, b.top, b.right - 1 + f, b.bottom - 1) && rt::irandom(12) == 0)
            return enter(swipe);
    }
    if (tongue_trigger()) return tongue_setup(3);
    if (state_counter >= idle_walk_timer) enter(walking);
}

void parasite::land()
{
    enter(idle);
    // A random head start of up to 30 leaves 150 to 180 counts until the next hop, which keeps a
    // group from hopping in time.
    jump_cd = rt::irandom(30);
    idle_walk_timer = 30;
}

void parasite::hop_up()
{
    const double f = facing();
    // Decided once, at the start: it drifts forward only if no wall blocks the next 30 px and a
    // platform lies 20 to 30 px ahead at the target height. Otherwise the hop is straight.
    if (state_counter == 1)
        jump_side = !rt::collision_rectangle<wall>(x, destination - 16, x + 30 * f, y) &&
                    rt::collision_rectangle<platform>(x + 20 * f, destination, x + 30 * f, destination + 16);
    if (jump_side) {
        float_x += 0.5 * f;
        x = rt::round(float_x);
    }
    if (state_counter < 60 && y > destination - 10) {
        // It rises past the platform and then settles on it. From y 148 to destination 100 it
        // takes 24 steps of 2 px, then ten of 1 px up to 90, hangs briefly and comes down 1 px a
        // step.
        y -= y > destination ? 2 : 1;
        image = 0;
        if (y <= destination - 10) state_counter = 60; // the top of the hop
    } else if (state_counter <= 65) {
        image = 1;
    } else if (y < destination) {
        y += 1;
        image = 2;
    }
    float_y = y;
    // The exact comparison works because the descent goes by single pixels, which needs y and
    // destination to be a whole number apart.
    if (state_counter > 66 && y == destination) land();
}

void parasite::hop_down()
{
    const double f = facing();
    if (state_counter == 1)
        jump_side = !rt::collision_rectangle<wall>(x, y, x + 30 * f, destination) &&
                    (rt::collision_rectangle<platform>(x + 20 * f, destination, x + 30 * f, destination + 16) ||
                     rt::collision_rectangle<wall>(x + 20 * f, destination, x + 30 * f, destination + 16));
    if (jump_side) {
        float_x += 0.5 * f;
        x = rt::round(float_x);
    }
    if (state_counter <= 5) {
        // A small hop comes first: 5 px up, a short hang, then 2 px a step down. From y 100 to
        // destination 140 it peaks at 95 and overshoots to 141, which the last branch sets back to
        // 140.
        if (state_counter >= 1) y -= 1;
        image = 0;
    } else if (state_counter <= 11) {
        image = 1;
    } else if (y < destination) {
        y += 2;
        image = 2;
    } else {
        y = destination;
        land();
    }
    float_y = y;
}
