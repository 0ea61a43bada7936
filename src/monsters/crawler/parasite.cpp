#include "monsters/crawler/parasite.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(parasite, monster)
MK_CLASS(parasite_appear0, monster_appear)

namespace {
const rt::Sprite spr_parasite_idle{"spr_parasite_idle"}, spr_parasite_walk{"spr_parasite_walk"};
const rt::Sprite spr_parasite_turn{"spr_parasite_turn"}, spr_parasite_jump{"spr_parasite_jump"};
const rt::Sprite spr_parasite_attack{"spr_parasite_attack"}, spr_parasite_appear{"spr_parasite_appear"};

void spit_flesh(double x, double y, double facing, double count)
{
    if (!pt::cultist_host_part) return;
    // Aimed forward and a little up.
    if (facing > 0)
        pt::cultist_host_part->set_direction(315, 390);
    else
        pt::cultist_host_part->set_direction(135, 210);
    rt::particles_burst(g::se_system1, x, y, pt::cultist_host_part, count);
}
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
    const double behind = h ? facing() * (h->x - x) : 1;
    enemy_turn_check(behind <= 0 && behind >= -32);
    return state == turning;
}

bool parasite::tongue_trigger() const
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double dir = rt::point_direction(x, y, h->x, h->y);
    const bool flat = dir < 30 || (dir > 150 && dir < 210) || dir > 330;
    const double ahead = facing() * (h->x - x);
    return flat && ahead > 20 && ahead < 64 && !combat::wall_on_line(x, y, h->x, h->y) && rt::irandom(85) == 0;
}

void parasite::tongue_setup(double root_ahead)
{
    rt::Instance* h = combat::hero();
    double tx = h ? h->x : x;
    if (std::abs(tx - x) < 48) tx = x + 48 * facing(); // the tongue always reaches its full 48 px
    const double ty = (h ? h->y : y) - 6;
    tongue_x_start = tongue_x = x + root_ahead * facing();
    tongue_y_start = tongue_y = y - 2;
    tongue_x_delta = rt::round((tx - tongue_x_start) / tongue_steps);
    tongue_y_delta = rt::round((ty - tongue_y_start) / tongue_steps);
    tongue_step = 0;
    tongue_delay_current = 0;
    enter(tongue_attack);
}

void parasite::walk()
{
    float_x += x_speed * facing();
    x = rt::round(float_x);
    image = state_counter / 3;
    if (turn_rule() || state_counter < state_delay) return;
    rt::Instance* h = combat::hero();
    if (jump_cd >= jump_cd_max) {
        enemy_down_check(2, false);
        enemy_up_check(2, false);
        if (state == hopping_up || state == hopping_down) {
            rt::play_sound_on(monster_emitter, snd_imp_jump);
            state_counter = 0;
            jump_cd = 0;
            return;
        }
    }
    if (h && overlaps(*h) && hero_ahead() && !combat::facts(*h).invul && rt::irandom(15) == 0) return enter(swipe);
    if (tongue_trigger()) return tongue_setup(4);
    if (state_counter >= idle_walk_timer) {
        enter(idle);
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
        if (h->meets_rectangle(b.left + f, b.top, b.right - 1 + f, b.bottom - 1) && rt::irandom(12) == 0)
            return enter(swipe);
    }
    if (tongue_trigger()) return tongue_setup(3);
    if (state_counter >= idle_walk_timer) enter(walking);
}

void parasite::land()
{
    enter(idle);
    jump_cd = rt::irandom(30);
    idle_walk_timer = 30;
}

void parasite::hop_up()
{
    const double f = facing();
    if (state_counter == 1)
        jump_side = !rt::collision_rectangle<wall>(x, destination - 16, x + 30 * f, y) &&
                    rt::collision_rectangle<platform>(x + 20 * f, destination, x + 30 * f, destination + 16);
    if (jump_side) {
        float_x += 0.5 * f;
        x = rt::round(float_x);
    }
    if (state_counter < 60 && y > destination - 10) {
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

void parasite::lash()
{
    constexpr int wind_up = 40, release = 72;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_crawl);
    if (state_counter < 65)
        image = std::min(state_counter / 8, 5);
    else
        image = std::min(6 + (state_counter - 65) / 5, 9);
    static_assert(wind_up / 8 == 5, "the wind-up ends on the held image");
    if (state_counter == release) {
        spit_flesh(tongue_x_start, tongue_y_start, facing(), 6);
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        tongue = true;
    }
    if (tongue) {
        tongue_step += 1;
        if (tongue_step <= tongue_steps) {
            tongue_x += tongue_x_delta, tongue_y += tongue_y_delta;
        } else if (++tongue_delay_current > tongue_delay_max) {
            tongue_x -= tongue_x_delta, tongue_y -= tongue_y_delta;
        }
        // The whole length stings, going out, held and coming back.
        if (rt::Instance* h = combat::hero();
            h && !combat::facts(*h).invul && h->meets_line(tongue_x_start, tongue_y_start, tongue_x, tongue_y))
            combat::hurt_hero(*h);
        if (tongue_step > tongue_steps && std::abs(tongue_x - tongue_x_start) <= 2 * std::abs(tongue_x_delta))
            tongue = false;
    }
    if (state_counter > release && !tongue) enter(walking);
}

void parasite::claw()
{
    constexpr int lunge = 1, strike = 15, done = 30;
    image = 4 + std::min(state_counter / 5, 5);
    if (state_counter == lunge) {
        rt::play_sound_on(monster_emitter, snd_zombie_punch);
        spit_flesh(x + 8 * facing(), y - 4, facing(), 8);
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
    }
    if (state_counter == strike)
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, layer())) b->xscale = 2 * facing();
    if (state_counter > done) enter(walking);
}

void parasite::on_draw()
{
    monster::on_draw();
    if (!tongue) return;
    rt::draw_line(tongue_x_start, tongue_y_start, tongue_x, tongue_y, rt::ega::brown);
    rt::draw_line(tongue_x_start, tongue_y_start + 1, tongue_x, tongue_y + 1, rt::ega::light_red);
}

// ---- parasite_appear0

parasite_appear0::parasite_appear0() { sprite = spr_parasite_appear; }

void parasite_appear0::on_create()
{
    monster_appear::on_create();
    elite_type = -1; // the plain marker look; an elite marker under it still sets the kind a step later
    arise_distance = 148;
    arise_speed = 12;
    auto_rise = true;
}

void parasite_appear0::on_timer(int n)
{
    if (n != wake) return monster_appear::on_timer(n);
    active = true;
    visible = true;
    rt::play_sound_at(snd_arisen_digout, x, y, {120, 400, 1}, {.priority = 10});
}

void parasite_appear0::on_step()
{
    rt::Instance* h = combat::hero();
    if (auto_rise && !active && h) {
        const rt::View& v = rt::view();
        if (x >= v.x && x < v.right() && y >= v.y && y < v.bottom() &&
            rt::point_distance(x, y, h->x, h->y) < arise_distance && !combat::wall_on_line(x, y, h->x, h->y))
            on_timer(wake);
    }
    if (!active || g::monster_pause) return;
    frame += 1;
    if (!h || !overlaps(*h)) frame += 1; // it digs twice as fast with nobody standing on it
    image = frame / arise_speed;
    if (image >= frame_count()) spawn();
}
