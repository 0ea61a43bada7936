/*
 * Replaces the shared walk's choices with two attacks of its own, a swipe at an overlapping hero
 * and a tongue lashed from a distance, and releases a parasite when destroyed. tongue_check()
 * fixes the line and stride of the tongue as the attack begins; attack() sets the tongue flag
 * after the wind-up, and move_tongue() clears it once the tip is nearly home, which ends the
 * attack. on_draw() reads the same flag and end points.
 */
#include "monsters/cultist/cultist_host.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/crawler/parasite.hpp"
#include "runtime/colour.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(cultist_host, cultist)
MK_CLASS(cultist_host_appear0, monster_appear)
MK_CLASS(cultist_host_corpse, human_corpse)

namespace {
const rt::Sprite spr_cultist_host_walk{"spr_cultist_host_walk"}, spr_cultist_host_walk_w{"spr_cultist_host_walk_w"};
const rt::Sprite spr_cultist_host_attack{"spr_cultist_host_attack"};
const rt::Sprite spr_cultist_host_attack_w{"spr_cultist_host_attack_w"};
const rt::Sprite spr_cultist_host_climb_up{"spr_cultist_host_climb_up"};
const rt::Sprite spr_cultist_host_climb_up_w{"spr_cultist_host_climb_up_w"};
const rt::Sprite spr_cultist_host_climb_down{"spr_cultist_host_climb_down"};
const rt::Sprite spr_cultist_host_climb_down_w{"spr_cultist_host_climb_down_w"};
const rt::Sprite spr_cultist_host_corpse02{"spr_cultist_host_corpse02"};
constexpr rt::Colour tongue_brown = rt::make_colour(170, 85, 0), tongue_red = rt::make_colour(255, 85, 85);
} // namespace

cultist_host::cultist_host() { sprite = spr_cultist_host_walk; }
cultist_host_corpse::cultist_host_corpse() { sprite = spr_cultist_host_corpse02; }

void cultist_host::on_create()
{
    cultist::on_create();
    hp_max = hp = 3;
    corpse = rt::Class::of<cultist_host_corpse>();
    corpse_palette = 9;
    x_speed = 0.1;
    turning_rate = 8;
    tongue = false;
    tongue_steps = 10, tongue_step = 0;
    tongue_delay_max = 10, tongue_delay_current = 0;
    sprite_array = {{rt::Sprite{}, rt::Sprite{}},
                    {spr_cultist_host_walk, spr_cultist_host_walk_w},
                    {spr_cultist_host_climb_down, spr_cultist_host_climb_down_w},
                    {spr_cultist_host_climb_up, spr_cultist_host_climb_up_w},
                    {spr_cultist_host_climb_down, spr_cultist_host_climb_down_w},
                    {spr_cultist_host_attack, spr_cultist_host_attack_w},
                    {spr_cultist_host_attack, spr_cultist_host_attack_w}};
    elite_create();
}

const cultist_traits& cultist_host::traits() const
{
    // walk_period is the value that matters here: decide() calls none of the shared checks that
    // read the rest of the row.
    static const cultist_traits t{.walk_period = 120, .touch_count = 0, .worship_odds = 0};
    return t;
}

// The swipe comes first, since an overlapping hero may also lie within the tongue's range.
// Climbing and turning are tried before the tongue.
void cultist_host::decide()
{
    if (swipe_check() || climb_toward_hero() || turn_check(chase_cd >= chase_cd_max)) return;
    tongue_check();
}

// The roll comes last, so the 1 in 13 chance applies per deciding step with the hero overlapped,
// faced and open to harm.
bool cultist_host::swipe_check()
{
    rt::Instance* h = combat::hero();
    if (!h || !facing_player_check() || !overlaps(*h) || combat::facts(*h).invul || !rt::one_in(13)) return false;
    enter(swiping);
    return true;
}

bool cultist_host::tongue_check()
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double dir = rt::point_direction(x, y, h->x, h->y), ahead = facing() * (h->x - x);
    // Level means within 30 degrees of straight right or left. Right needs two tests because the
    // angle wraps there: 10 and 350 both pass.
    const bool level = dir < 30 || (dir > 150 && dir < 210) || dir > 330;
    if (!level || ahead <= 20 || ahead >= 104 || combat::wall_on_line(x, y, h->x, h->y) || !rt::one_in(86))
        return false;
    enter(lashing);
    // It always reaches at least 80 px ahead, through a hero close by.
    const double target_x = ahead < 80 ? x + 80 * facing() : h->x, target_y = h->y - 6;
    tongue_x_start = tongue_x = x + 8 * facing();
    tongue_y_start = tongue_y = y - 6;
    // Whole-pixel strides: from x 100 facing right with the hero at 200, the start is 108, 92 / 10
    // rounds to 9, and the tip stops at 198. The target lies at least 72 px from the start, so the
    // x stride is never 0, which the end test in move_tongue() relies on.
    tongue_x_delta = rt::round((target_x - tongue_x_start) / tongue_steps);
    tongue_y_delta = rt::round((target_y - tongue_y_start) / tongue_steps);
    tongue_step = tongue_delay_current = 0;
    return true;
}

// The particle type is shared, so its direction is set before each burst. The range to 390 runs
// past 360 to sweep across the right side without a break.
void cultist_host::spit(double px, double py, int n)
{
    const double f = facing();
    if (f > 0)
        pt::cultist_host_part->set_direction(315, 390);
    else
        pt::cultist_host_part->set_direction(135, 210);
    rt::particles_burst(g::se_system1, px, py, pt::cultist_host_part, n);
}

void cultist_host::attack()
{
    constexpr int crawl = 1, lash = 80;
    const int c = state_counter;
    if (c == crawl) rt::play_sound_on(monster_emitter, snd_cultist_host_crawl);
    enemy_image_index(0, 40, 0, 4);
    if (c >= 41 && c <= 72) image = 5;
    enemy_image_index(73, 20, 6, 9);
    if (c == lash) {
        spit(tongue_x_start, tongue_y_start, 6);
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        tongue = true;
    }
    // Runs in the same step that sets the flag, so the tip already moves at count 80.
    if (tongue) move_tongue();
    if (c > lash && !tongue) enter(walking);
}

// With ten steps and a delay of 10, the tip goes out for ten steps, rests for ten and comes back
// for eight, stopping two strides from the start. The whole line is tested against the hero on
// each of these steps, the rest included.
void cultist_host::move_tongue()
{
    tongue_step += 1;
    if (tongue_step <= tongue_steps) {
        tongue_x += tongue_x_delta;
        tongue_y += tongue_y_delta;
    } else if (++tongue_delay_current > tongue_delay_max) {
        tongue_x -= tongue_x_delta;
        tongue_y -= tongue_y_delta;
        if (std::abs(tongue_x - tongue_x_start) <= 2 * std::abs(tongue_x_delta)) tongue = false;
    }
    if (rt::Instance* h = combat::hero(); h && h->meets_line(tongue_x_start, tongue_y_start, tongue_x, tongue_y))
        combat::hurt_hero(*h);
}

void cultist_host::act_other()
{
    if (state == swiping) swipe();
}

// Uses images 4 to 9 of the tongue attack's sheet, so it skips the long wind-up. Both sounds and
// the spit come at once, 14 steps before the hitbox.
void cultist_host::swipe()
{
    constexpr int sound = 1, strike = 15, done = 31;
    enemy_image_index(0, 30, 4, 9);
    if (state_counter == sound) {
        rt::play_sound_on(monster_emitter, snd_zombie_punch);
        spit(x + 8 * facing(), y - 4, 8);
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
    }
    if (state_counter == strike)
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, layer_start)) b->xscale = 2 * facing();
    if (state_counter == done) enter(walking);
}

void cultist_host::on_draw()
{
    monster::on_draw();
    if (!tongue) return;
    rt::draw_line(tongue_x_start, tongue_y_start, tongue_x, tongue_y, tongue_brown);
    rt::draw_line(tongue_x_start, tongue_y_start + 1, tongue_x, tongue_y + 1, tongue_red);
}

void cultist_host::on_destroy()
{
    monster::on_destroy();
    release_parasite();
}

void cultist_host::release_parasite()
{
    auto* p = rt::create<parasite>(x, y - 8, layer_start);
    // Creation may give nothing, or something that no longer exists, and then there is nothing to
    // set up.
    if (!p || !p->exists()) return;
    p->enter(parasite::hopping_down);
    p->jump_side = true;
    // It jumps away from the hero, and never into a wall beside the host.
    const rt::Box b = box();
    rt::Instance* h = combat::hero();
    // The box's right edge is one past its last pixel, so with the -1 both probes lie 20 px beyond
    // the body.
    const bool wall_left = combat::wall_at(b.left - 20, y), wall_right = combat::wall_at(b.right - 1 + 20, y);
    // With the hero to the right and no walls it goes left; a wall on the left sends it right
    // instead. Without a hero it goes right unless a wall stands there.
    p->xscale = (h && h->x > x && !wall_left) || wall_right ? -1 : 1;
    // It ignores hits while it flashes, for its first 15 steps.
    p->hit = true;
    p->timers[breakable::hit_flash] = 15;
    // Rounds the host's feet up the screen to a 16 px line, then takes off the distance from the
    // parasite's origin to its feet. Feet at 200 give 192, and an offset of 4 would give 188.
    p->destination = std::floor(b.bottom / 16) * 16 - (p->box().bottom - p->y);
}
