// The parasite's two attacks: the swipe at a hero it touches and the tongue it lashes at one a short way ahead,
// a line from its mouth that stings wherever the hero crosses it.
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/crawler/parasite.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

namespace {
const rt::Sound snd_enemy_crawl{"snd_enemy_crawl"};

void spit_flesh(double x, double y, double facing, double count)
{
    // The direction belongs to the shared particle type, not to one burst, so it is set again
    // before each use. 390 is 30 degrees past a full turn, which keeps the range rising across 0.
    if (!pt::cultist_host_part) return;
    // Aimed forward and a little up.
    if (facing > 0)
        pt::cultist_host_part->set_direction(315, 390);
    else
        pt::cultist_host_part->set_direction(135, 210);
    rt::particles_burst(g::se_system1, x, y, pt::cultist_host_part, count);
}
} // namespace

bool parasite::tongue_trigger() const
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double dir = rt::point_direction(x, y, h->x, h->y);
    // Accepts directions less than 30 degrees off level on either side: 340 and 200 pass, 45 does
    // not.
    const bool flat = dir < 30 || (dir > 150 && dir < 210) || dir > 330;
    const double ahead = facing() * (h->x - x);
    // The hero must be more than 20 and less than 64 px ahead in plain sight. The dice come last,
    // so a chance is drawn only when the lash is possible.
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
    // Whole-pixel steps keep the way out and back equal. At x 100 facing right with root_ahead 4
    // and the hero at 130, the target is 148, the root 104 and the step 44 / 6, rounded to 7, so
    // the tip stops at 146.
    tongue_x_delta = rt::round((tx - tongue_x_start) / tongue_steps);
    tongue_y_delta = rt::round((ty - tongue_y_start) / tongue_steps);
    tongue_step = 0;
    tongue_delay_current = 0;
    enter(tongue_attack);
}

void parasite::lash()
{
    constexpr int wind_up = 40, release = 72;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_crawl);
    // Images 0 to 5 last 8 steps each and the last is held through step 64; then 6 to 9 follow at
    // 5 steps each, so the release at 72 falls on image 7.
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
            // With the starting values the tip goes out on tongue steps 1 to 6, holds on 7 to 16
            // and comes back from 17 on.
            tongue_x += tongue_x_delta, tongue_y += tongue_y_delta;
        } else if (++tongue_delay_current > tongue_delay_max) {
            tongue_x -= tongue_x_delta, tongue_y -= tongue_y_delta;
        }
        // The whole length stings, going out, held and coming back.
        if (rt::Instance* h = combat::hero();
            h && !combat::facts(*h).invul && h->meets_line(tongue_x_start, tongue_y_start, tongue_x, tongue_y))
            combat::hurt_hero(*h);
        // The tongue is gone once its tip is within two steps of the root, at tongue step 20. The
        // sideways distance is enough to tell, since the minimum reach in tongue_setup() keeps the
        // x step from being 0.
        if (tongue_step > tongue_steps && std::abs(tongue_x - tongue_x_start) <= 2 * std::abs(tongue_x_delta))
            tongue = false;
    }
    // The tongue is also out of play during the wind-up, so the count must be past the release as
    // well.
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
    // Two lines one pixel apart make the tongue 2 px thick; the monster is drawn first, so they
    // lie over it.
    rt::draw_line(tongue_x_start, tongue_y_start, tongue_x, tongue_y, rt::ega::brown);
    rt::draw_line(tongue_x_start, tongue_y_start + 1, tongue_x, tongue_y + 1, rt::ega::light_red);
}
