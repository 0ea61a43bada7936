/*
 * Steers a brute that rises, then runs until something makes it swipe, leap or turn. act() calls
 * the handler of the current state; run() holds the decisions and tests them in a fixed order:
 * hero in reach, ledge ahead, platform above, leap attack, turn. A swipe leads to a pause in idle,
 * and the pause leads back to running, through a turn if the hero is behind. The entrance marker
 * at the end skips the usual rise by sending its mutant straight into a leap.
 */
#include "monsters/mutant/mutant.hpp"

#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/mutant/mutant_clone.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(mutant, monster)
MK_CLASS(mutant_appear0, monster_appear)
MK_CLASS(mutant_appear1, monster_appear)

namespace {
const rt::Sprite spr_mutant_idle{"spr_mutant_idle"}, spr_mutant_idle_w{"spr_mutant_idle_w"};
const rt::Sprite spr_mutant_move{"spr_mutant_move"}, spr_mutant_move_w{"spr_mutant_move_w"};
const rt::Sprite spr_mutant_turn{"spr_mutant_turn"}, spr_mutant_turn_w{"spr_mutant_turn_w"};
const rt::Sprite spr_mutant_rise{"spr_mutant_rise"}, spr_mutant_rise_w{"spr_mutant_rise_w"};
const rt::Sprite spr_mutant_leap{"spr_mutant_leap"}, spr_mutant_leap_w{"spr_mutant_leap_w"};
const rt::Sprite spr_mutant_swipe{"spr_mutant_swipe"}, spr_mutant_swipe_w{"spr_mutant_swipe_w"};
const rt::Sprite spr_mutant_appear{"spr_mutant_appear"};
} // namespace

mutant::mutant() { sprite = spr_mutant_idle; }
mutant_appear0::mutant_appear0() { sprite = spr_mutant_appear; }
mutant_appear1::mutant_appear1() { sprite = spr_mutant_appear; }

void mutant::on_create()
{
    monster::on_create();
    x_speed = 1.25;
    hp_max = hp = 6;
    corpse = rt::Class::of<human_corpse_big>();
    corpse_palette = 6;
    turning_rate = 8;
    rise_speed = 6;
    rise_time = 72;
    state = rising;
    state_counter = 2 * rise_speed; // the rise starts on its third image
    chase_cd = 0, chase_cd_max = 45;
    idle_cd = 90;
    destination = y;
    attack_cd_max = 240;
    attack_cd = 120 + rt::irandom(120); // drawn before the elite halves the limit: an elite is ready at once
    attack_dir = no_course;
    attack_jump_speed_default = attack_jump_speed = 20;
    attack_jump_distance = 0;
    jump_start = feet();
    scream = true;
    random_max = random_current = 180;
    // No state 4: it never climbs.
    sprite_array = {{spr_mutant_idle, spr_mutant_idle_w},
                    {spr_mutant_move, spr_mutant_move_w},
                    {spr_mutant_turn, spr_mutant_turn_w},
                    {spr_mutant_rise, spr_mutant_rise_w},
                    {},
                    {spr_mutant_leap, spr_mutant_leap_w},
                    {spr_mutant_swipe, spr_mutant_swipe_w}};
    elite_create();
    if (elite_type == elite::clone) clone_spawn = rt::Class::of<mutant_clone_appear>();
}

void mutant::count()
{
    if (chase_cd < chase_cd_max) chase_cd += 1;
    if (attack_cd < attack_cd_max) attack_cd += 1 + (hit ? 30 : 0);
}

void mutant::act()
{
    switch (state) {
    case rising: rise(); break;
    case running: run(); break;
    case idle: stand(); break;
    case turning:
        image = 0;
        enemy_turn(running);
        break;
    case leaping: leap(); break;
    case swiping: swipe(); break;
    default: break;
    }
}

// The counter starts at 12, so the growl sounds on step 13, just after the start, and 60 steps
// remain until rise_time. Once the strip has run out, images 2 and 3 alternate, 6 steps each. The
// mutant faces the hero only on leaving this state, or right if there is none.
void mutant::rise()
{
    constexpr int growl = 13;
    image = state_counter / rise_speed;
    if (image >= frame_count()) image = (state_counter / 6) % 2 + 2; // it shakes its fists until the rise ends
    if (state_counter == growl) rt::play_sound_on(monster_emitter, snd_growl_2);
    if (state_counter >= rise_time) {
        scream = false;
        enter(running);
        rt::Instance* h = combat::hero();
        xscale = h && x > h->x ? -1 : 1;
    }
}

void mutant::stand()
{
    enemy_image_index_cycle(80);
    // Each step under a hit counts for 30 more, so striking a resting mutant shortens its pause.
    if (hit) state_counter += 30;
    if (state_counter < idle_cd) return;
    enter(facing_player_check() ? running : turning);
    chase_cd = rt::irandom(30);
}

void mutant::run()
{
    const double f = facing();
    float_x += x_speed * f;
    x = rt::round(float_x);
    enemy_image_index_cycle(30);
    if (state_counter < 10) return;
    rt::Instance* h = combat::hero();
    if (h && h->contains_point(x + 4 * f, y) && !combat::facts(*h).invul) return enter(swiping);

    // The urge to jump grows every step until it is certain.
    const rt::Box b = box();
    // The draw includes its upper bound: the chance is 1 in 181 at first, 1 in 180 on the next
    // step, and certain once random_current is down to 0. Touching a wall or having no floor below
    // forces the jump. The urge starts afresh even if no leap comes of it.
    bool jump = rt::irandom(random_current) == random_current || place_meeting<wall>(x, y) ||
                (!combat::wall_at(x, feet() + 1) && !combat::platform_at(x, feet()));
    if (jump)
        random_current = random_max;
    else
        random_current -= 1;

    const double hero_feet = h ? h->box().bottom : feet();
    // The ledge rule: facing left it takes a ledge whatever the hero's height.
    const double edge = f > 0 ? b.right - 1 + 2 : b.left - 2;
    // The edge of a platform counts as a ledge only where the platform ends, but with the urge to
    // jump the platform itself does too, so the mutant may leap down from the middle of one. If no
    // landing is found it turns back, unless the urge is on: then it goes on to the leaps below.
    const bool ledge = (f < 0 || feet() < hero_feet) && !combat::wall_at(edge, feet() + 1) &&
                       (!combat::platform_at(edge, feet()) || jump);
    if (ledge) {
        if (leap_down()) return;
        if (!jump) {
            enter(turning);
            chase_cd = rt::irandom(30);
            return;
        }
    }
    if (feet() > hero_feet && jump && leap_up()) return;
    if (attack_cd >= attack_cd_max) leap_attack();
    enemy_turn_check(chase_cd >= chase_cd_max);
    // The limit is drawn anew on every step, so once the hero is passed the turn may come from
    // step 75 and is certain by step 135.
    if (h && f * (h->x - x) <= 0 && state_counter >= 75 + rt::irandom(60)) state = turning;
    if (state == turning) chase_cd = rt::irandom(30);
}

void mutant::swipe()
{
    constexpr int strike = 6;
    image = state_counter / 6;
    if (state_counter == strike) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, monster_effects_layer))
            b->xscale = 2.5 * facing();
    }
    if (state_counter >= 6 * frame_count()) {
        enter(idle);
        // Set after enter() so that idle starts from this value: a draw of 70 leaves 20 of the 90
        // steps to wait.
        state_counter = rt::irandom(90); // a pause of 0 to 90 steps
        attack_cd = rt::irandom(attack_cd_max / 4);
    }
}

// ---- mutant_appear1

void mutant_appear1::on_create()
{
    monster_appear::on_create();
    visible = true;
    spawn_speed = 30;
    appear_sound = snd_medium_impact_1;
    elite_type = -1;
}

// Walls are searched first, in 9 steps of 16 px down to 144 px, and platforms only if no wall
// turned up, so a wall wins over a nearer platform. A top of 0 means nothing was found, and the
// mutant is then left as it was created.
void mutant_appear1::on_destroy()
{
    auto* m = dynamic_cast<mutant*>(monster.get());
    if (!m) return;
    // It bursts out and comes down on the first floor below.
    double top = 0;
    for (int pass = 0; pass < 2 && top == 0; ++pass) {
        for (int i = 1; i <= 9; ++i) {
            rt::Instance* floor = pass == 0 ? static_cast<rt::Instance*>(place<wall>(x, y + 16 * i))
                                            : static_cast<rt::Instance*>(place<platform>(x, y + 16 * i));
            if (floor) {
                top = floor->box().top;
                break;
            }
        }
    }
    if (top == 0) return;
    m->burst_out(xscale < 0 ? -1 : 1, top);
}
