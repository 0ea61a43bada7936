// The green cluster and its fire. The cluster swings out against its side, turns over and falls toward it,
// so that successive clusters land on alternate sides; on the floor it becomes a fire that crawls after the
// hero and burns him if he stands in it for more than three steps.
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/scientist/scientist.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "content/mansion/scientist/scientist_sit.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(scientist_cluster_green, breakable)
MK_CLASS(scientist_fire, rt::Instance)

namespace {
constexpr rt::Falloff fire_falloff{120, 400, 1};
constexpr int burning_frames = 16;
} // namespace

// ---- Green cluster

scientist_cluster_green::scientist_cluster_green() { sprite = spr_scientist_cluster_green; }

void scientist_cluster_green::setup(rt::ClassSetup& c) { c.collides<&scientist_cluster_green::touch_wall>(); }

void scientist_cluster_green::on_create()
{
    breakable::on_create();
    hp = hp_max = 4;
    small = true;
    in_background = true;
    // The throne and the scientist each keep their own alternation.
    int* from = nullptr;
    if (scientist_sit* t = rt::first<scientist_sit>(); t && t->shown())
        from = &t->green_side;
    else if (scientist* s = mansion::the_scientist())
        from = &s->green_side;
    side = from ? *from : 1;
    if (from) *from = -*from;
    xscale = side < 0 ? -1 : 1;
    v_speed = -1.5, v_step = 0.05, v_max = 4;
    h_speed = -side, h_step = -side * 0.1, h_limit = 3;
    swinging = true;
    float_x = x, float_y = y;
    step_count = 0;
    mansion::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::cluster_green_burst, 60);
}

void scientist_cluster_green::on_step()
{
    if (g::monster_pause) return;
    step_count += 1;
    image = step_count / 4;
    if (swinging) {
        constexpr double eps = 1e-9;
        if (std::abs(h_speed) < h_limit - eps) {
            h_speed += h_step;
        } else if (rt::sign(h_speed) == -side) {
            // Out as far as it goes: ease back a step and turn over, at half the rate.
            h_speed -= h_step;
            h_step = -h_step / 2;
        } else {
            swinging = false;
        }
    }
    v_speed = std::min(v_speed + v_step, v_max);
    float_x += h_speed;
    float_y += v_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
    mansion::trail(se, x, y, 10, pt::cluster_green_trail, 2);
}

void scientist_cluster_green::touch_wall(wall_stable& w)
{
    if (!exists() || y >= w.y) return;
    if (auto* f = rt::create<scientist_fire>(x, w.y, layer())) f->speed *= side;
    destroy();
}

void scientist_cluster_green::on_destroy()
{
    mansion::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::cluster_green_death, 50);
    on_clean_up();
}

void scientist_cluster_green::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Fire

scientist_fire::scientist_fire()
{
    sprite = spr_scientist_fire;
    image_speed = 0;
}

void scientist_fire::on_create()
{
    speed = 2, speed_limit = 2, steering = 0.1;
    frame_speed = 3;
    extra_cycles = 10;
    step_count = 0;
    contact = 0, contact_threshold = 3;
    float_x = x;
    image = 0;
    mansion::burst(se, fx::rectangle(x - 8, y - 4, x + 8, y), pt::bomb_green_burst, 50);
}

void scientist_fire::on_step()
{
    if (g::monster_pause) return;
    // It crackles on its ninth step; the middle of its life, frames 4-8 (steps 12 to 26), burns on for its extra
    // cycles.
    constexpr int crackle = 9, middle_from = 12, middle_end = 26;
    step_count += 1;
    if (step_count == crackle) rt::play_sound_at(snd_crumble_1, x, y, fire_falloff, {.priority = 30});
    if (step_count == middle_end && extra_cycles > 0) {
        step_count = middle_from;
        extra_cycles -= 1;
    }
    image = step_count / frame_speed;
    if (image >= frame_count()) {
        destroy();
        return;
    }
    rt::Instance* h = combat::hero();
    if (h) speed = std::clamp(speed + steering * rt::sign(h->x - x), -speed_limit, speed_limit);
    if (image < burning_frames) {
        float_x += speed;
        x = rt::round(float_x);
        mansion::burst(se, fx::rectangle(x - 8, y - 6, x + 8, y - 2), pt::fire_green_burn, 1);
        if (h && overlaps(*h) && !combat::facts(*h).invul) {
            if (++contact > contact_threshold) combat::hurt_hero(*h);
        } else {
            contact = 0;
        }
    } else {
        float_x += speed / 2;
        x = rt::round(float_x);
    }
}

void scientist_fire::on_clean_up() { rt::particle_emitter_destroy(se); }
